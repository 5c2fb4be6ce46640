#include "core/documents/doc_load.h"

#include <limits>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_settings.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/fixed.h"
#include "core/calc/row_type.h"
#include "core/documents/doc_extra.h"
#include "core/documents/doc_fields.h"
#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

// Reads the fields of the current record; remembers whether every read was
// good (an empty field counts as good).
class FieldSource {
 public:
  explicit FieldSource(Recordset& rs) : rs_(rs) {}
  bool ok() const { return ok_; }
  template <typename T>
  T Get(const QString& name) {
    T value{};
    ok_ = IsReadOkOrMismatch(rs_.Read(name, value)) && ok_;
    return value;
  }
  QString Text(const char* name) { return Get<QString>(QString::fromLatin1(name)); }
  // A number field holding something else reads as a number outside every
  // range, so that it loads as a new document's value.
  qint64 Number(const char* name) {
    qint64 value = 0;
    const int error = rs_.Read(QString::fromLatin1(name), value);
    if (error == dberr::kTypeMismatch) value = std::numeric_limits<qint64>::min();
    ok_ = IsReadOkOrMismatch(error) && ok_;
    return value;
  }
  bool Flag(const char* name) { return Get<bool>(QString::fromLatin1(name)); }

 private:
  Recordset& rs_;
  bool ok_ = true;
};

// A stored column is the clip text of a single column, so a TAB in it can
// only be part of a cell's text (stored before cells were kept to one
// line): it stays in its cell as a blank instead of cutting the cell.
QString ColumnClip(const QString& stored) {
  QString clip = stored;
  clip.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return clip;
}

void FillFormat(FieldSource& in, Sheet& format) {
  constexpr int v = FormatRow::kValueCol;
  SetCellText(format, v, FormatRow::kTitle, in.Text("qAnken"));
  SetCellText(format, v, FormatRow::kMemo1, in.Text("qOboe1"));
  SetCellText(format, v, FormatRow::kMemo2, in.Text("qOboe2"));
  SetCellText(format, v, FormatRow::kEra, in.Flag("bEra") ? QStringLiteral("0") : QStringLiteral("1"));
  for (const ComboField& c : kFormatComboFields)
    SetComboIndex(format, v, c.row, int(in.Number(c.field)), 1);
  // A stored number outside what typing into its cell allows gets the value
  // a new document would have, as a typed one outside it does.
  const InitialSettings& initial = Settings().Initial;
  const Fixed taxRate = Fixed::FromRaw(in.Number("cTaxRat"));
  SetCellText(format, v, FormatRow::kTaxRate,
              (InCellRange(format, v, FormatRow::kTaxRate, taxRate.ToDouble()) ? taxRate
                                                                               : Fixed::FromRaw(initial.cTaxRat))
                  .ToText());
  // Print settings and styles are chosen from lists of MaxPrintSettings and
  // MaxStyles names.
  const auto numbered = [&](int row, const char* field, int count, int fallback) {
    const qint64 stored = in.Number(field);
    const int n = stored >= 1 && stored <= count ? int(stored) : fallback;
    SetCellText(format, v, row, NumberedName(row, n));
    SetCellText(format, FormatRow::kNumberCol, row, QString::number(n));
  };
  numbered(FormatRow::kPrintSetting, "lPrf", App().MaxPrintSettings, initial.lPrf);
  const qint64 lines = in.Number("lAamLinS");
  SetCellText(format, v, FormatRow::kLinesPerPage,
              QString::number(InCellRange(format, v, FormatRow::kLinesPerPage, double(lines))
                                  ? lines
                                  : DetailDefaultsFrom(initial).linesPerPage));
  SetCellText(format, v, FormatRow::kDiscountToCost, in.Flag("bNebGen") ? QStringLiteral("1") : QString());
  SetCellText(format, v, FormatRow::kDiscountToGross, in.Flag("bNebAra") ? QStringLiteral("1") : QString());
  numbered(FormatRow::kCompanyStyle, "lCop", App().MaxStyles, 1);
  SetCellText(format, v, FormatRow::kQualifiedInvoice,
              QualifiedInvoiceOf(in.Text("qExtra")) ? QStringLiteral("1") : QString());
}

void FillHeader(FieldSource& in, DocumentSheets& docs) {
  Sheet& customer = docs.Customer();
  WriteClip(customer, 1, 1, 1, customer_row::kLastValue, 0, QString());
  for (int r = 1; r <= customer_row::kLastValue; ++r)
    SetCellText(customer, header_col::kValue, r, in.Text(kCustomerFields[r - 1]));
  const QStringList fields = HeaderClipFields();
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    Sheet& tab = docs.DocKind(kind);
    WriteClip(tab, 1, 1, 1, tab.MaxRows(), 0, ColumnClip(in.Get<QString>(fields[kind - 1])));
  }
}

void FillDetailAndRemarks(FieldSource& in, DocumentSheets& docs) {
  Sheet& detail = docs.Detail();
  const int rows = DetailRowCount();
  detail.SetMaxRows(0);
  detail.SetMaxRows(rows);
  detail.SetByteLimit(CellRange::Column(DetailCol::kName1), App().MemoRowBytes);
  const QStringList fields = DetailClipFields();
  // The rows were just made as blank normal rows. A document file that was
  // never saved stores no row types; clearing column 1 would leave rows of
  // no type, which compute nothing, so its codes are written over the
  // fresh rows instead.
  const QString types = ColumnClip(in.Get<QString>(fields[DetailCol::kRowType - 1]));
  if (!types.isEmpty())
    detail.SetClipText(DetailCol::kRowType, 1, DetailCol::kRowType, rows, types);
  for (int col = DetailCol::kRowType + 1; col <= DetailCol::kStoredCount; ++col)
    WriteClip(detail, col, col, 1, rows, 0, ColumnClip(in.Get<QString>(fields[col - 1])));
  Sheet& remarks = docs.Remarks();
  WriteClip(remarks, 1, 1, 1, RemarkRowCount(), 0, ColumnClip(in.Text("qClpAar")));
}

// Every loaded sheet held to what typing allows.
void FitLoadedSheets(DocumentSheets& docs) {
  Sheet& format = docs.Format();
  FitLoadedCells(format, FormatRow::kValueCol, 1, FormatRow::kValueCol, format.MaxRows());
  FitLoadedCells(docs.Customer(), header_col::kValue, 1, header_col::kValue, customer_row::kLastValue);
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    Sheet& tab = docs.DocKind(kind);
    FitLoadedCells(tab, 1, 1, 1, tab.MaxRows());
  }
  Sheet& detail = docs.Detail();
  FitLoadedCells(detail, DetailCol::kRowType + 1, 1, DetailCol::kStoredCount, detail.MaxRows());
  FitLoadedCells(docs.Remarks(), 1, 1, 1, docs.Remarks().MaxRows());
}

}  // namespace

bool LoadDocIntoSheets() {
  DocumentSheets& docs = Docs();
  const QString key = GetCellText(docs.List(), list_col::kKey, docs.List().ActiveRow());
  App().EventsEnabled = false;
  DbHandle h;
  bool ok = !key.isEmpty() &&
            OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::ReadShared, false, h) &&
            SeekKey(*h.recordset, QStringLiteral("qIduIDX"), key) == SeekResult::Found;
  if (ok) {
    FieldSource in(*h.recordset);
    FillFormat(in, docs.Format());
    FillHeader(in, docs);
    FillDetailAndRemarks(in, docs);
    FitLoadedSheets(docs);
    ok = in.ok();
  }
  // Read in the same transaction as the fields, so that it is the version
  // the sheets now hold.
  docs.Stored() = {key, ok ? StoredDocDigest(*h.database, key) : QByteArray()};
  CloseTable(h, CloseMode::Leave);
  App().EventsEnabled = true;
  return ok;
}

void PrepareLoadedDoc(DocumentSheets& docs) {
  const InitialSettings& initial = Settings().Initial;
  Sheet& format = docs.Format();
  Sheet& detail = docs.Detail();
  const bool events = App().EventsEnabled;
  App().EventsEnabled = false;
  SetTaxRateDigits(format);
  docs.Customer().SetKanjiInput(CellRange::Row(customer_row::kNumber), initial.KanjiInput[0]);
  docs.Customer().SetKanjiInput(CellRange::Row(customer_row::kZip), initial.KanjiInput[1]);
  RefreshDetailSheet(detail, format, DetailDefaultsFrom(initial),
                     DetailRefresh::RowHeaders | DetailRefresh::ColumnHeadings |
                         DetailRefresh::InputModes | DetailRefresh::Digits);
  FitDetailDefaultWidths(detail);
  for (int row = 1; row <= detail.MaxRows(); ++row) {
    if (const auto type = RowTypeOfCode(GetCellText(detail, DetailCol::kRowType, row)))
      ApplyRowType(detail, *type, row);
  }
  // After the row types: the tax column decides which of their rates are open.
  RefreshDetailSheet(detail, format, DetailDefaultsFrom(initial), DetailRefresh::TaxColumn);
  const int last = FindLastDetailRow(detail, 0).lastRow;
  if (last < detail.MaxRows())
    detail.SetByteLimit(CellRange::Block(DetailCol::kName1, last + 1, DetailCol::kName1,
                                         detail.MaxRows()),
                        kDetailItemNameBytes);
  ActivateCell(detail, DetailCol::kName1, 1);
  ActivateCell(docs.Remarks(), remarks_col::kText, 1);
  App().EventsEnabled = events;
}

}  // namespace lks
