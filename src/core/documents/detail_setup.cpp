// Set-up of the detail and remarks sheets, and the column widths of the
// sheets whose widths the user keeps.
#include <algorithm>
#include <cmath>

#include "core/calc/detail_sheet.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/documents/sheet_setup_parts.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"

namespace lks {

using namespace setup;

// Reset sizes the sheet first; PrepareDetailSheet then lays down the calculation's columns, and
// the headings, button texts and stored widths set here go on top of it.
void SetUpDetailSheet(Sheet& sheet) {
  Reset(sheet, DetailCol::kCount, DetailRowCount());
  // Columns, kinds, locks, shades and the blank normal rows are the
  // calculation's; the screen adds the headings at design and the buttons' texts.
  PrepareDetailSheet(sheet);
  SetColumnHeadings(sheet, {"行属性", "品名１", "品名２", "4:数量", "単位", "6:単価", "7:金額",
                            "摘要", "9:税率", "10:標準", "11:原単", "12:原金", "13:粗単",
                            "14:粗金", "15:粗率", "掛率", "マスタ", "マスタ"});
  sheet.SetButtonText(CellRange::Column(DetailCol::kRateButton), QStringLiteral("掛率"));
  sheet.SetButtonText(CellRange::Column(DetailCol::kMasterCall), QStringLiteral("呼出"));
  sheet.SetButtonText(CellRange::Column(DetailCol::kMasterStore), QStringLiteral("登録"));
  // Column 0 is the row-heading column; the stored widths start at column 1.
  sheet.SetColumnWidth(0, 8);
  ApplyColumnWidths(sheet, StoredWidths(Settings().Screen.DetailColumnWidths));
  sheet.SetActiveCell(DetailCol::kName1, 1);
}

QString RemarkRowHeading(int row) {
  const int lines = App().RemarkBlockLines;
  // Rows below 1 or a block size below 1 give an empty heading instead of dividing by zero.
  if (row < 1 || lines < 1) return {};
  const int block = (row - 1) / lines + 1;
  const int line = (row - 1) % lines + 1;
  if (line == 1)
    return QStringLiteral("P") + QString::number(block).rightJustified(2, QLatin1Char('0')) +
           QStringLiteral("-1");
  return QString(7, QLatin1Char(' ')) + QString::number(line);
}

void SetUpRemarksSheet(Sheet& sheet) {
  const AppState& a = App();
  const int rows = RemarkRowCount();
  Reset(sheet, remarks_col::kCount, rows);
  SetColumnHeadings(sheet, {"備考", "マスタ", "マスタ"});
  sheet.SetFormat(CellRange::Column(remarks_col::kText), TextFormat(a.RemarkLineBytes));
  sheet.SetFormat(CellRange::Column(remarks_col::kCall), ButtonFormat("呼出"));
  sheet.SetFormat(CellRange::Column(remarks_col::kRegister), ButtonFormat("登録"));
  const int lines = a.RemarkBlockLines;
  // Blocks alternate light yellow (odd) and light cyan (even), over the text column only.
  for (int block = 1; block <= RemarkBlockCount(); ++block) {
    const int first = (block - 1) * lines + 1;
    sheet.SetBackColor(CellRange::Block(remarks_col::kText, first, remarks_col::kText,
                                        first + lines - 1),
                       block % 2 == 1 ? sheet_color::kLightYellow : sheet_color::kLightCyan);
  }
  for (int row = 1; row <= rows; ++row) sheet.SetRowHeading(row, RemarkRowHeading(row));
  sheet.SetColumnWidth(0, 7);
  ApplyColumnWidths(sheet, StoredWidths(Settings().Screen.RemarksColumnWidths));
}

// widths[0] goes to column 1; widths past MaxCols are ignored, and columns without a stored width
// keep theirs.
void ApplyColumnWidths(Sheet& sheet, const QList<double>& widths) {
  for (int i = 0; i < widths.size() && i < sheet.MaxCols(); ++i)
    sheet.SetColumnWidth(i + 1, widths.at(i));
}

// One more than the Shift-JIS byte length.
double TextWidth(const QString& text) { return ShiftJisLength(text) + 1; }

// Widens only columns whose width still equals the default, so a width the user set is left alone;
// a column is never narrowed here.
void FitDefaultWidths(Sheet& sheet, const QList<double>& defaults,
                      const QList<std::pair<int, QString>>& samples) {
  for (int col = 1; col <= defaults.size() && col <= sheet.MaxCols(); ++col) {
    const double width = sheet.ColumnWidth(col);
    // Stored widths are floats: equal within their precision.
    if (std::abs(width - defaults.at(col - 1)) > 0.005) continue;
    // The needed width is the widest of the heading and every sample for this column: a 4-byte
    // heading and a 9-byte sample give max(5, 10) = 10.
    double needed = TextWidth(sheet.ColumnHeading(col));
    for (const auto& [sampleCol, text] : samples) {
      if (sampleCol == col) needed = std::max(needed, TextWidth(text));
    }
    if (needed > width) sheet.SetColumnWidth(col, needed);
  }
}

// Only columns with a digit-setting row contribute the changed row's text as a sample; the other
// columns fit their headings only.
void FitDetailDefaultWidths(Sheet& detail, int row) {
  QList<double> defaults = StoredWidths(ScreenSettings().DetailColumnWidths);
  // Only the stored columns have headings of their own; the buttons keep theirs.
  defaults = defaults.mid(0, DetailCol::kStoredCount);
  QList<std::pair<int, QString>> samples;
  // An out-of-range row gives no samples, so only the headings are fitted.
  if (row >= 1 && row <= detail.MaxRows()) {
    for (int col = 1; col <= DetailCol::kStoredCount; ++col) {
      if (DigitSettingRowOf(col) != 0) samples.append({col, detail.Text(col, row)});
    }
  }
  FitDefaultWidths(detail, defaults, samples);
}

// Reads widths from column 1, stopping at count or MaxCols, whichever is smaller.
QList<double> ColumnWidths(const Sheet& sheet, int count) {
  QList<double> widths;
  for (int col = 1; col <= count && col <= sheet.MaxCols(); ++col)
    widths << sheet.ColumnWidth(col);
  return widths;
}

}  // namespace lks
