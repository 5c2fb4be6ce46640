// Set-up of the detail and remarks sheets, and the column widths of the
// sheets whose widths the user keeps.
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/documents/sheet_setup_parts.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"

namespace lks {

using namespace setup;

void SetUpDetailSheet(Sheet& sheet) {
  const AppState& a = App();
  const int rows = DetailRowCount();
  Reset(sheet, detail_col::kCount, rows);
  SetColumnHeadings(sheet, {"行属性", "品名１", "品名２", "4:数量", "単位", "6:単価", "7:金額",
                            "摘要", "9:税率", "10:標準", "11:原単", "12:原金", "13:粗単",
                            "14:粗金", "15:粗率", "掛率", "マスタ", "マスタ"});
  // Whole columns, so that rows made later by row insertion get the same set-up.
  CellFormat type = StaticFormat();
  type.align = CellAlign::Center;
  type.backColor = a.RowTypeColors[1];
  sheet.SetFormat(CellRange::Column(detail_col::kRowType), type);
  const QString normalMark = a.RowTypeMarks.value(1, QStringLiteral("+"));
  sheet.SetColumnDefaultText(detail_col::kRowType, normalMark);
  for (int row = 1; row <= rows; ++row) sheet.SetText(detail_col::kRowType, row, normalMark);

  sheet.SetFormat(CellRange::Column(detail_col::kName1), TextFormat(detail_col::kItemNameBytes));
  for (int col : {detail_col::kName2, detail_col::kUnit, detail_col::kRemark})
    sheet.SetFormat(CellRange::Column(col), TextFormat());
  // Decimal places follow the document's digit settings once it is loaded.
  for (int col : {detail_col::kQuantity, detail_col::kUnitPrice})
    sheet.SetFormat(CellRange::Column(col), DecimalFormat(0));
  CellFormat input = DecimalFormat(0);
  input.backColor = sheet_color::kLightCyan;
  sheet.SetFormat(CellRange::Columns(detail_col::kTaxRate, detail_col::kCostUnitPrice), input);
  CellFormat computed = DecimalFormat(0);
  computed.locked = true;
  computed.backColor = a.RowTypeShades[1];
  sheet.SetFormat(CellRange::Column(detail_col::kAmount), computed);
  sheet.SetFormat(CellRange::Columns(detail_col::kCostAmount, detail_col::kGrossRate), computed);

  sheet.SetFormat(CellRange::Column(detail_col::kRateButton), ButtonFormat("掛率"));
  sheet.SetFormat(CellRange::Column(detail_col::kMasterCall), ButtonFormat("呼出"));
  sheet.SetFormat(CellRange::Column(detail_col::kMasterRegister), ButtonFormat("登録"));

  sheet.SetColumnWidth(0, 8);
  ApplyColumnWidths(sheet, StoredWidths(Settings().Screen.DetailColumnWidths));
  sheet.SetActiveCell(detail_col::kName1, 1);
}

QString RemarkRowHeading(int row) {
  const int lines = App().RemarkBlockLines;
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

void ApplyColumnWidths(Sheet& sheet, const QList<double>& widths) {
  for (int i = 0; i < widths.size() && i < sheet.MaxCols(); ++i)
    sheet.SetColumnWidth(i + 1, widths.at(i));
}

QList<double> ColumnWidths(const Sheet& sheet, int count) {
  QList<double> widths;
  for (int col = 1; col <= count && col <= sheet.MaxCols(); ++col)
    widths << sheet.ColumnWidth(col);
  return widths;
}

}  // namespace lks
