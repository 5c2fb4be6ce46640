// The detail rows' text import: the file's bytes read as the import reads
// them, turned into detail rows and written into a detail sheet. The first
// byte chooses the separator, the text delimiter and the file layout as the
// dialog Tio1 would.
#include "core/auxiliary/text_io.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/sheet_setup.h"
#include "core/shell/sheet.h"
#include "fuzz_support.h"

using namespace lks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Choice in = fuzz::SplitChoice(data, size);
  const int separator = in.byte % 3 + 1;
  const int delimiter = in.byte / 3 % 3 + 1;
  const int layout = in.byte / 9 % 3 + 1;
  const int columns = DetailFileColumns(layout);
  const TextReadResult read =
      ParseDelimitedText(in.rest, TextSeparatorChar(separator), TextDelimiterChar(delimiter),
                         columns, 600);
  if (!read.ok()) return 0;
  for (const QStringList& row : read.rows)
    if (row.size() != columns) fuzz::Fail("a row without exactly the expected fields");
  Sheet detail;
  PrepareDetailSheet(detail);
  Sheet format;
  SetUpFormatSheet(format);
  AppendDetailRows(detail, format, DetailRowsFromText(read.rows, layout));
  return 0;
}
