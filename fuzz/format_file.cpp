// A document layout's pair of format files read into a layout, whose
// settings and items are then taken apart as printing takes them. The input
// is base.fm1, a NUL byte, and base.fm2.
#include <QFile>

#include "core/calc/parse_number.h"
#include "core/print/format_file.h"
#include "core/print/layout_item.h"
#include "core/print/print_options.h"
#include "core/print/print_settings.h"
#include "fuzz_support.h"

using namespace lks;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    fuzz::Fail("cannot write a scratch file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input = fuzz::Bytes(data, size);
  const qsizetype nul = input.indexOf('\0');
  const QString base = fuzz::ScratchFolder() + QStringLiteral("/format");
  Write(base + QStringLiteral(".fm1"), nul < 0 ? input : input.left(nul));
  Write(base + QStringLiteral(".fm2"), nul < 0 ? QByteArray() : input.mid(nul + 1));

  static const PrintLayout kDefault = BuildDefaultDocLayout(1);
  PrintLayout layout = kDefault;
  bool unreadable = false;
  if (!ReadFormatFile(base, layout, &unreadable)) fuzz::Fail("a written pair cannot be read");
  const QList<LayoutItem> items = ParseLayoutItems(layout.Items);
  for (const LayoutItem& item : items) LayoutItemFields(item);
  LayoutItemsText(items);
  // The cells a document's print run takes from the settings.
  const LayoutSettingsCells cells = ParseLayoutSettings(layout.Settings, 9);
  PaperOf(cells.Cell(20));
  ParseDouble(cells.Cell(8));
  for (int i = 0; i <= 4 * 9; ++i) cells.Cell(i);
  return 0;
}
