// Set-up of the list, format and header sheets.
#include "core/documents/sheet_setup.h"

#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup_parts.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"

namespace lks {

using namespace setup;

int DetailRowCount() { return App().MaxDetailRows; }

int RemarkBlockCount() {
  const AppState& a = App();
  // This is a ceiling division: 25 rows with at least 10 lines a page give (25 + 9) ÷ 10 = 3
  // blocks. A MinPageLines of zero or less gives no blocks.
  return a.MinPageLines > 0 ? (a.MaxDetailRows + a.MinPageLines - 1) / a.MinPageLines : 0;
}

// The count is read anew on every call, so it tracks AppState's limits as they are now.
int RemarkRowCount() { return RemarkBlockCount() * App().RemarkBlockLines; }

QString PageLinesNote() {
  const AppState& a = App();
  return QStringLiteral("(") + QString::number(a.MinPageLines) + QStringLiteral("～") +
         QString::number(a.MaxPageLines) + QStringLiteral(")");
}

void SetUpListSheet(Sheet& sheet) {
  // The list starts empty; loading the group's list sizes it.
  Reset(sheet, list_col::kCount, 0);
  // There are fifteen headings, one per list column in list_col order; the last one sits over the
  // hidden key column.
  SetColumnHeadings(sheet, {"案件名", "覚書１", "覚書２", "受注結果", "№", "名前１", "名前２",
                            "名前３", "見積日", "明細頁数", "税込額", "税抜額", "税額", "更新日",
                            "<Idu>"});
  // Read-only: every cell locked, the user only moves the active row.
  CellFormat text = TextFormat();
  // Locking every column keeps typing out. The centred and right-aligned formats below are copies
  // of this locked text format, so they stay locked too.
  text.locked = true;
  sheet.SetFormat(CellRange::Columns(1, list_col::kCount), text);
  CellFormat centred = text;
  centred.align = CellAlign::Center;
  sheet.SetFormat(CellRange::Column(list_col::kResult), centred);
  CellFormat figures = text;
  figures.align = CellAlign::Right;
  sheet.SetFormat(CellRange::Columns(list_col::kPages, list_col::kTax), figures);
  sheet.SetAlternateRowColors(sheet_color::kListOddRow, sheet_color::kListEvenRow);
  sheet.SetColumnHidden(list_col::kKey, true);
  sheet.SetColumnWidth(0, 5);
  // The stored widths are applied first. FitDefaultWidths then widens only the columns still at
  // their default, so a width the user dragged survives.
  ApplyColumnWidths(sheet, StoredWidths(Settings().Screen.ListColumnWidths));
  // The sample is ten half-width characters, 11 units by TextWidth, so both date columns fit a
  // full date even where the heading is narrower.
  const QString date = QStringLiteral("0000/00/00");
  FitDefaultWidths(sheet, StoredWidths(ScreenSettings().ListColumnWidths),
                   {{list_col::kEstimateDate, date}, {list_col::kUpdated, date}});
}

void SetUpFormatSheet(Sheet& sheet) {
  const AppState& a = App();
  // The sheet gets four columns: the value, notes or buttons in column 2, buttons in column 3, and
  // the hidden number column 4. It gets one row per FormatRow.
  Reset(sheet, format_col::kCount, FormatRow::kCount);
  SetRowHeadings(sheet, {"案件名", "覚書１", "覚書２", "西暦／和暦", "消費税種類", "消費税率",
                         "印刷書式", "明細１頁行数", "数量の桁", "単価の桁", "金額の桁",
                         "税率の桁", "率の桁", "値引額→原価金額", "値引額→粗利金額", "受注結果",
                         "提示額の整数端数処理", "自社名等", "適格請求書"});
  // Columns 2..4 show notes and buttons only.
  sheet.SetFormat(CellRange::Columns(format_col::kCall, FormatRow::kNumberCol), StaticFormat());

  // This formats only the value cell of a row; the notes and buttons beside it are set separately.
  auto value = [&](int row, const CellFormat& format) {
    sheet.SetFormat(CellRange::Cell(FormatRow::kValueCol, row), format);
  };
  // Rows kTitle..kMemo2 take 60-byte texts, as they are stored, with call and register buttons
  // beside them.
  for (int row = FormatRow::kTitle; row <= FormatRow::kMemo2; ++row) {
    value(row, TextFormat(kStoredTextBytes));
    sheet.SetFormat(CellRange::Cell(format_col::kCall, row), ButtonFormat("呼出"));
    sheet.SetFormat(CellRange::Cell(format_col::kRegister, row), ButtonFormat("登録"));
  }
  value(FormatRow::kEra, CheckBoxFormat("西暦使用"));
  // OptionItems drops the first entry of the AppState table before it becomes the drop-down's
  // items.
  value(FormatRow::kTaxKind, DropDownFormat(OptionItems(a.TaxKindNames)));
  // One decimal place until the document's tax-rate digits are applied.
  value(FormatRow::kTaxRate, DecimalFormat(1));
  sheet.SetText(format_col::kNote, FormatRow::kTaxRate, QStringLiteral("％"));
  // These two values are static, so they cannot be typed into; each row gets a 選択 button in column
  // 2.
  for (int row : {FormatRow::kPrintSetting, FormatRow::kCompanyStyle}) {
    value(row, StaticFormat());
    sheet.SetFormat(CellRange::Cell(format_col::kChoose, row), ButtonFormat("選択"));
  }
  // The lines per page are held to MinPageLines..MaxPageLines, the same range the note beside the
  // cell shows.
  value(FormatRow::kLinesPerPage, IntegerFormat(a.MinPageLines, a.MaxPageLines));
  sheet.SetText(format_col::kNote, FormatRow::kLinesPerPage, PageLinesNote());
  for (int row = FormatRow::kDigitsQuantity; row <= FormatRow::kDigitsRate; ++row)
    value(row, DropDownFormat(OptionItems(a.DigitOptionNames)));
  value(FormatRow::kDiscountToCost, CheckBoxFormat("反映"));
  value(FormatRow::kDiscountToGross, CheckBoxFormat("反映"));
  value(FormatRow::kResult, DropDownFormat(OptionItems(a.ResultMarks)));
  value(FormatRow::kPresentedRounding, DropDownFormat(OptionItems(a.RoundingUnitNames)));
  value(FormatRow::kQualifiedInvoice, CheckBoxFormat("発行"));

  sheet.SetColumnHidden(FormatRow::kNumberCol, true);
  // The rows say what they hold; the columns need no headings.
  sheet.SetRowHidden(0, true);
  sheet.SetColumnWidth(0, 22);
  ApplyColumnWidths(sheet, {40, 8, 8, 4});
}

void SetUpCustomerSheet(Sheet& sheet) {
  // The sheet gets four columns and nine rows: values in column 1, call and register buttons in
  // columns 2 and 3, and per-row actions in column 4.
  Reset(sheet, header_col::kCustomerCount, customer_row::kCount);
  SetRowHeadings(sheet, {"№", "郵便番号", "住所１", "住所２", "名前１", "名前２", "名前３",
                         "メールアドレス", "＜顧客マスタ＞"});
  // Columns 2..4 are made static first; the buttons set below then replace single cells of them.
  sheet.SetFormat(CellRange::Columns(header_col::kCall, header_col::kAction), StaticFormat());
  // Rows 1..8 are the stored 60-byte lines. Row 9 (kMaster) carries only a caption and its action
  // button.
  for (int row = 1; row <= customer_row::kLastValue; ++row) {
    sheet.SetFormat(CellRange::Cell(header_col::kValue, row), TextFormat(kStoredTextBytes));
    sheet.SetFormat(CellRange::Cell(header_col::kCall, row), ButtonFormat("呼出"));
    sheet.SetFormat(CellRange::Cell(header_col::kRegister, row), ButtonFormat("登録"));
  }
  sheet.SetFormat(CellRange::Cell(header_col::kValue, customer_row::kMaster), StaticFormat());
  sheet.SetText(header_col::kValue, customer_row::kMaster,
                QStringLiteral("＜郵便番号／住所／名前／メールアドレスのマスタ＞"));
  const struct {
    int row;
    const char* text;
  } actions[] = {{customer_row::kNumber, "簡易自動連番"},
                 {customer_row::kZip, "郵便番号→住所"},
                 {customer_row::kAddress1, "住所→郵便番号"},
                 {customer_row::kMail, "メーラ起動"},
                 {customer_row::kMaster, "顧客マスタ 編集"}};
  // Only the five rows listed get a button in column 4; rows 4..7 keep the static format there.
  for (const auto& action : actions)
    sheet.SetFormat(CellRange::Cell(header_col::kAction, action.row),
                    ButtonFormat(QString::fromUtf8(action.text)));
  sheet.SetRowHidden(0, true);
  sheet.SetColumnWidth(0, 16);
  ApplyColumnWidths(sheet, {48, 6, 6, 16});
}

void SetUpDocKindSheet(Sheet& sheet) {
  Reset(sheet, header_col::kTabCount, tab_row::kCount);
  QStringList headings{QStringLiteral("日付"), QStringLiteral("印刷書類名")};
  // i runs from 1 to 7, and U+FF10 + i gives the full-width digits １..７ used in the headings.
  for (int i = 1; i <= tab_row::kText7 - tab_row::kText1 + 1; ++i)
    headings << QStringLiteral("印刷書類文") + QChar(0xFF10 + i);
  SetRowHeadings(sheet, headings);
  // Column 1 is text throughout; the date row then gets its own date format.
  sheet.SetFormat(CellRange::Column(header_col::kValue), TextFormat());
  CellFormat date = DateFormat();
  date.backColor = sheet_color::kLightYellow;
  sheet.SetFormat(CellRange::Cell(header_col::kValue, tab_row::kDate), date);
  // Only the colour of the name cell changes; it keeps the text format of column 1.
  sheet.SetBackColor(CellRange::Cell(header_col::kValue, tab_row::kDocName),
                     sheet_color::kLightCyan);
  sheet.SetFormat(CellRange::Cell(header_col::kCalendar, tab_row::kDate), ButtonFormat("カレンダ"));
  sheet.SetFormat(CellRange::Cell(header_col::kClear, tab_row::kDate), ButtonFormat("クリア"));
  // The call and register buttons run from the name row through the last text row. In the date
  // row, columns 2 and 3 hold カレンダ and クリア instead.
  sheet.SetFormat(CellRange::Block(header_col::kCall, tab_row::kDocName, header_col::kCall,
                                   tab_row::kText7),
                  ButtonFormat("呼出"));
  sheet.SetFormat(CellRange::Block(header_col::kRegister, tab_row::kDocName,
                                   header_col::kRegister, tab_row::kText7),
                  ButtonFormat("登録"));
  sheet.SetRowHidden(0, true);
  sheet.SetColumnWidth(0, 16);
  ApplyColumnWidths(sheet, {64, 8, 8});
}

}  // namespace lks
