/*
 * Owns the list, format, nine header, detail and remarks sheets through unique pointers, names
 * each one after its screen, and lays them all out when constructed. SetUp can run again later: it
 * forgets the stored record and re-runs each sheet's setup on the same objects. StoreColumnWidths
 * copies the kept column widths into the screen settings. The lookups map screen codes, kinds and
 * indices to sheets and back, clamping an out-of-range index instead of failing.
 */
#include "core/documents/document_sheets.h"

#include <algorithm>

#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/masters/settings_files.h"

namespace lks {

DocumentSheets::DocumentSheets()
    : list_(std::make_unique<Sheet>()),
      format_(std::make_unique<Sheet>()),
      detail_(std::make_unique<Sheet>()),
      remarks_(std::make_unique<Sheet>()) {
  // header_ starts as nine empty pointers, so each header sheet must be made here before SetUp
  // lays out header_[i].
  for (auto& sheet : header_) sheet = std::make_unique<Sheet>();
  list_->setObjectName(QStringLiteral("Aas1.Xss1"));
  format_->setObjectName(QStringLiteral("Aaf1.Xss1"));
  // Each header sheet's name carries its index; for example, kind 3 becomes "Aao1.Xss1(3)".
  for (int i = 0; i < int(header_.size()); ++i)
    header_[i]->setObjectName(QStringLiteral("Aao1.Xss1(%1)").arg(i));
  detail_->setObjectName(QStringLiteral("Aam1.Xss1"));
  remarks_->setObjectName(QStringLiteral("Aar1.Xss1"));
  SetUp();
}

DocumentSheets::~DocumentSheets() = default;

void DocumentSheets::SetUp() {
  // The sheets are emptied below, so the record they came from is forgotten as well.
  stored_ = {};
  SetUpListSheet(*list_);
  SetUpFormatSheet(*format_);
  SetUpCustomerSheet(*header_[0]);
  // Index 0 is the customer block and gets its own layout; indices 1..kCount are the document
  // kinds, all laid out the same way.
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) SetUpDocKindSheet(*header_[kind]);
  SetUpDetailSheet(*detail_);
  SetUpRemarksSheet(*remarks_);
}

namespace {

template <std::size_t N>
void StoreWidths(const Sheet& sheet, std::array<float, N>& widths) {
  // ColumnWidths is asked for N columns, but only as many widths as it returns are copied. Widths
  // past that keep their earlier stored values.
  const QList<double> now = ColumnWidths(sheet, int(N));
  for (int i = 0; i < int(now.size()); ++i) widths[i] = float(now.at(i));
}

}  // namespace

void DocumentSheets::StoreColumnWidths() {
  ScreenSettings& screen = Settings().Screen;
  StoreWidths(*list_, screen.ListColumnWidths);
  StoreWidths(*detail_, screen.DetailColumnWidths);
  StoreWidths(*remarks_, screen.RemarksColumnWidths);
}

Sheet& DocumentSheets::DocKind(int kind) {
  // An out-of-range kind is clamped into 1..kCount, so 0 gives kind 1 and never the customer block
  // at index 0.
  return *header_[std::clamp(kind, 1, doc_kind::kCount)];
}

Sheet& DocumentSheets::Header(int index) {
  // Unlike DocKind, this reaches index 0; for example, -1 gives the customer block and 99 gives
  // the last kind.
  return *header_[std::clamp(index, 0, doc_kind::kCount)];
}

Sheet* DocumentSheets::ScreenSheet(const QString& code) {
  if (code == QLatin1String("aas")) return list_.get();
  if (code == QLatin1String("aaf")) return format_.get();
  if (code == QLatin1String("aao")) return header_[0].get();
  if (code == QLatin1String("aam")) return detail_.get();
  if (code == QLatin1String("aar")) return remarks_.get();
  return nullptr;
}

QString DocumentSheets::ScreenOf(const Sheet* sheet) const {
  if (sheet == list_.get()) return QStringLiteral("aas");
  if (sheet == format_.get()) return QStringLiteral("aaf");
  // Any of the nine header sheets maps to "aao", while ScreenSheet("aao") gives back only the
  // customer block.
  if (HeaderIndexOf(sheet) >= 0) return QStringLiteral("aao");
  if (sheet == detail_.get()) return QStringLiteral("aam");
  if (sheet == remarks_.get()) return QStringLiteral("aar");
  return {};
}

int DocumentSheets::HeaderIndexOf(const Sheet* sheet) const {
  for (int i = 0; i < int(header_.size()); ++i)
    if (header_[i].get() == sheet) return i;
  return -1;
}

DocumentSheets& Docs() {
  // The sheets are constructed on the first call, so the AppState limits and tables must already
  // be set by then.
  static DocumentSheets sheets;
  return sheets;
}

}  // namespace lks
