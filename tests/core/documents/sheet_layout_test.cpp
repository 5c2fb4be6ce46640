// The layouts of the five screens' sheets: sizes, headings, cell kinds,
// locks, limits and colours, as the screens set them up.
#include <gtest/gtest.h>

#include "core/documents/doc_load.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"

using namespace lks;

namespace {

// SetUp calls InitLimitsAndTables before building DocumentSheets, so every sheet is laid out from
// the same limits and tables; TearDown calls it again after tests such as
// LinesPerPageFollowTheLimits, which write MinPageLines and MaxPageLines into App().
class SheetLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    docs_ = std::make_unique<DocumentSheets>();
  }
  void TearDown() override { InitLimitsAndTables(); }
  DocumentSheets& docs() { return *docs_; }

 private:
  std::unique_ptr<DocumentSheets> docs_;
};

// Expected back colours: F8F8F8 and F0F0F0 alternate on list rows, F0F0F0 also shades button and
// check box cells, and FFFFF0 and F0FFFF mark date, name and remarks cells.
const QColor kF0F0F0(0xF0, 0xF0, 0xF0);
const QColor kF8F8F8(0xF8, 0xF8, 0xF8);
const QColor kFFFFF0(0xFF, 0xFF, 0xF0);
const QColor kF0FFFF(0xF0, 0xFF, 0xFF);

}  // namespace

// The list starts with no rows and only gets them from SetMaxRows. The rows then alternate by
// parity: rows 1 and 3 are F8F8F8 and row 2 is F0F0F0.
TEST_F(SheetLayout, ListHasFifteenReadOnlyColumnsWithTheKeyHidden) {
  Sheet& list = docs().List();
  EXPECT_EQ(list.MaxCols(), 15);
  EXPECT_EQ(list.MaxRows(), 0);
  EXPECT_EQ(list.ColumnHeading(list_col::kTitle), QStringLiteral("案件名"));
  EXPECT_EQ(list.ColumnHeading(list_col::kNumber), QStringLiteral("№"));
  EXPECT_EQ(list.ColumnHeading(list_col::kUpdated), QStringLiteral("更新日"));
  EXPECT_EQ(list.ColumnHeading(list_col::kKey), QStringLiteral("<Idu>"));
  EXPECT_TRUE(list.ColumnHidden(list_col::kKey));
  EXPECT_FALSE(list.ColumnHidden(list_col::kUpdated));

  // Rows made by loading a list alternate their colours and cannot be edited.
  list.SetMaxRows(3);
  // Checks every column from 1 through list_col::kCount on an even row, so the read-only rule is
  // not just a property of the hidden key column.
  for (int col = 1; col <= list_col::kCount; ++col) EXPECT_FALSE(list.CanEdit(col, 2)) << col;
  EXPECT_EQ(list.EffectiveBackColor(1, 1), kF8F8F8);
  EXPECT_EQ(list.EffectiveBackColor(1, 2), kF0F0F0);
  EXPECT_EQ(list.EffectiveBackColor(9, 3), kF8F8F8);
  EXPECT_EQ(list.EffectiveForeColor(1, 1), QColor(Qt::black));
}

// The format sheet is a vertical form: the rows are the settings and FormatRow::kValueCol holds
// each value.
TEST_F(SheetLayout, FormatRowsHoldTheirSettingsKinds) {
  const AppState& a = App();
  Sheet& f = docs().Format();
  EXPECT_EQ(f.MaxRows(), 19);
  EXPECT_EQ(f.MaxCols(), 4);
  EXPECT_TRUE(f.ColumnHidden(FormatRow::kNumberCol));
  // Row 0 is the column-heading row, hidden here, so only the row headings label the settings.
  EXPECT_TRUE(f.RowHidden(0));  // no column headings

  struct Row {
    int row;
    const char* heading;
    CellKind kind;
    QStringList items;
  };
  // Each drop-down's items are the matching App() table with its first entry cut off by mid(1).
  // Entry 0 of a table is therefore never offered in the list.
  const Row rows[] = {
      {FormatRow::kTitle, "案件名", CellKind::Text, {}},
      {FormatRow::kEra, "西暦／和暦", CellKind::CheckBox, {}},
      {FormatRow::kTaxKind, "消費税種類", CellKind::DropDown, a.TaxKindNames.mid(1)},
      {FormatRow::kTaxRate, "消費税率", CellKind::Decimal, {}},
      {FormatRow::kPrintSetting, "印刷書式", CellKind::Static, {}},
      {FormatRow::kLinesPerPage, "明細１頁行数", CellKind::Integer, {}},
      {FormatRow::kDigitsQuantity, "数量の桁", CellKind::DropDown, a.DigitOptionNames.mid(1)},
      {FormatRow::kDigitsRate, "率の桁", CellKind::DropDown, a.DigitOptionNames.mid(1)},
      {FormatRow::kDiscountToGross, "値引額→粗利金額", CellKind::CheckBox, {}},
      {FormatRow::kResult, "受注結果", CellKind::DropDown, a.ResultMarks.mid(1)},
      {FormatRow::kPresentedRounding, "提示額の整数端数処理", CellKind::DropDown,
       a.RoundingUnitNames.mid(1)},
      {FormatRow::kCompanyStyle, "自社名等", CellKind::Static, {}},
      {FormatRow::kQualifiedInvoice, "適格請求書", CellKind::CheckBox, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.heading);
    EXPECT_EQ(f.RowHeading(r.row), QString::fromUtf8(r.heading));
    EXPECT_EQ(f.Kind(FormatRow::kValueCol, r.row), r.kind);
    EXPECT_EQ(f.Items(FormatRow::kValueCol, r.row), r.items);
    // Only drop-down rows get the F8F8F8 check; the other kinds keep whatever back colour their
    // layout gives.
    if (r.kind == CellKind::DropDown) {
      EXPECT_EQ(f.EffectiveBackColor(FormatRow::kValueCol, r.row), kF8F8F8);
    }
  }
  // These fix the table sizes after the first entry is dropped: seven tax kinds, starting with
  // 内税四捨五入, and 28 rounding units.
  EXPECT_EQ(f.Items(FormatRow::kValueCol, FormatRow::kTaxKind).size(), 7);
  EXPECT_EQ(f.Items(FormatRow::kValueCol, FormatRow::kPresentedRounding).size(), 28);
  EXPECT_EQ(f.Items(FormatRow::kValueCol, FormatRow::kTaxKind).first(), QStringLiteral("内税四捨五入"));
}

// Title and the two memo rows each carry a 呼出 and a 登録 button, with a 60-byte limit on the value.
// Print setting and company style are chosen through a 選択 button instead.
TEST_F(SheetLayout, FormatButtonsCheckBoxesAndTheLinesPerPageRange) {
  Sheet& f = docs().Format();
  for (int row : {FormatRow::kTitle, FormatRow::kMemo1, FormatRow::kMemo2}) {
    EXPECT_EQ(f.Kind(format_col::kCall, row), CellKind::Button);
    EXPECT_EQ(f.Format(format_col::kCall, row).buttonText, QStringLiteral("呼出"));
    EXPECT_EQ(f.Format(format_col::kRegister, row).buttonText, QStringLiteral("登録"));
    EXPECT_EQ(f.EffectiveBackColor(format_col::kRegister, row), kF0F0F0);
    EXPECT_EQ(f.Format(FormatRow::kValueCol, row).byteLimit, 60);
  }
  for (int row : {FormatRow::kPrintSetting, FormatRow::kCompanyStyle}) {
    EXPECT_EQ(f.Kind(format_col::kChoose, row), CellKind::Button);
    EXPECT_EQ(f.Format(format_col::kChoose, row).buttonText, QStringLiteral("選択"));
    // The value cell of a 選択 row cannot be edited, even though its kind is Static rather than
    // locked text.
    EXPECT_FALSE(f.CanEdit(FormatRow::kValueCol, row));
  }
  // A check box keeps its caption in buttonText, like a button: 西暦使用 for the era row and 反映 for
  // the discount-to-cost row.
  EXPECT_EQ(f.Format(FormatRow::kValueCol, FormatRow::kEra).buttonText, QStringLiteral("西暦使用"));
  EXPECT_EQ(f.Format(FormatRow::kValueCol, FormatRow::kDiscountToCost).buttonText,
            QStringLiteral("反映"));
  EXPECT_EQ(f.EffectiveBackColor(FormatRow::kValueCol, FormatRow::kEra), kF0F0F0);

  // The default page-line range is 10 to 25. The same bounds are written into the note column as
  // "(10～25)", so the two must stay in step.
  const CellFormat& lines = f.Format(FormatRow::kValueCol, FormatRow::kLinesPerPage);
  EXPECT_EQ(lines.minimum, 10);
  EXPECT_EQ(lines.maximum, 25);
  EXPECT_EQ(f.Text(format_col::kNote, FormatRow::kLinesPerPage), QStringLiteral("(10～25)"));
  EXPECT_EQ(f.Text(format_col::kNote, FormatRow::kTaxRate), QStringLiteral("％"));
  // Cells without a role cannot be entered.
  EXPECT_EQ(f.Kind(format_col::kCall, FormatRow::kEra), CellKind::Static);
  EXPECT_EQ(f.Kind(format_col::kRegister, FormatRow::kPrintSetting), CellKind::Static);
}

// Changing App() limits has no effect on the built sheets until docs().SetUp() runs again. With a
// minimum of 12, both the range and the note text change, and so does the remarks row count.
TEST_F(SheetLayout, LinesPerPageFollowTheLimits) {
  App().MinPageLines = 12;
  App().MaxPageLines = 30;
  docs().SetUp();
  const CellFormat& lines = docs().Format().Format(FormatRow::kValueCol, FormatRow::kLinesPerPage);
  EXPECT_EQ(lines.minimum, 12);
  EXPECT_EQ(lines.maximum, 30);
  EXPECT_EQ(docs().Format().Text(format_col::kNote, FormatRow::kLinesPerPage),
            QStringLiteral("(12～30)"));
  // ⌈500 ÷ 12⌉ = 42 remark blocks of three lines.
  EXPECT_EQ(docs().Remarks().MaxRows(), 126);
}

// The customer sheet has nine rows. Rows 1 through customer_row::kLastValue hold editable values
// with call and register buttons, and the master row holds a fixed read-only caption.
TEST_F(SheetLayout, CustomerBlockButtons) {
  Sheet& c = docs().Customer();
  EXPECT_EQ(c.MaxRows(), 9);
  EXPECT_EQ(c.RowHeading(customer_row::kMail), QStringLiteral("メールアドレス"));
  EXPECT_EQ(c.RowHeading(customer_row::kMaster), QStringLiteral("＜顧客マスタ＞"));
  EXPECT_EQ(c.Text(header_col::kValue, customer_row::kMaster),
            QStringLiteral("＜郵便番号／住所／名前／メールアドレスのマスタ＞"));
  EXPECT_FALSE(c.CanEdit(header_col::kValue, customer_row::kMaster));
  for (int row = 1; row <= customer_row::kLastValue; ++row) {
    EXPECT_TRUE(c.CanEdit(header_col::kValue, row));
    EXPECT_EQ(c.Format(header_col::kCall, row).buttonText, QStringLiteral("呼出"));
    EXPECT_EQ(c.Format(header_col::kRegister, row).buttonText, QStringLiteral("登録"));
  }
  const struct {
    int row;
    const char* text;
  } actions[] = {{1, "簡易自動連番"}, {2, "郵便番号→住所"}, {3, "住所→郵便番号"},
                 {4, ""},             {8, "メーラ起動"},     {9, "顧客マスタ 編集"}};
  for (const auto& a : actions) {
    EXPECT_EQ(c.Format(header_col::kAction, a.row).buttonText, QString::fromUtf8(a.text)) << a.row;
    // A row whose action text is empty must not be a Button, so row 4 is expected to have no
    // action. Any other listed row must be one.
    EXPECT_EQ(c.Kind(header_col::kAction, a.row) == CellKind::Button, *a.text != 0) << a.row;
  }
  EXPECT_EQ(c.Kind(header_col::kCall, customer_row::kMaster), CellKind::Static);
}

// Every document kind from 1 through doc_kind::kCount gets the same nine-row layout. The date is
// yellowish, the printed name is cyan and the text rows are white.
TEST_F(SheetLayout, DocumentKindSheetsColourDateAndName) {
  for (int kind = 1; kind <= doc_kind::kCount; ++kind) {
    Sheet& s = docs().DocKind(kind);
    SCOPED_TRACE(kind);
    EXPECT_EQ(s.MaxRows(), 9);
    EXPECT_EQ(s.Kind(header_col::kValue, tab_row::kDate), CellKind::Date);
    EXPECT_EQ(s.EffectiveBackColor(header_col::kValue, tab_row::kDate), kFFFFF0);
    EXPECT_EQ(s.EffectiveBackColor(header_col::kValue, tab_row::kDocName), kF0FFFF);
    EXPECT_EQ(s.EffectiveBackColor(header_col::kValue, tab_row::kText1), QColor(Qt::white));
    EXPECT_EQ(s.Format(header_col::kCalendar, tab_row::kDate).buttonText, QStringLiteral("カレンダ"));
    EXPECT_EQ(s.Format(header_col::kClear, tab_row::kDate).buttonText, QStringLiteral("クリア"));
    EXPECT_EQ(s.Format(header_col::kCall, tab_row::kText7).buttonText, QStringLiteral("呼出"));
    EXPECT_EQ(s.RowHeading(tab_row::kDocName), QStringLiteral("印刷書類名"));
    EXPECT_EQ(s.RowHeading(tab_row::kText1), QStringLiteral("印刷書類文１"));
    EXPECT_EQ(s.RowHeading(tab_row::kText7), QStringLiteral("印刷書類文７"));
  }
  // Header(0) is the customer sheet and Header(k) is DocKind(k); both return the same object
  // rather than a copy.
  EXPECT_EQ(&docs().Header(0), &docs().Customer());
  EXPECT_EQ(&docs().Header(3), &docs().DocKind(3));
}

// The detail sheet has 500 rows and 18 columns. Every row starts as type "+", shaded C0C0FF.
// Columns 7 and 12 to 15 are locked and shaded RowTypeShades[1]. Columns 9 to 11 stay editable but
// get the F0FFFF shade.
TEST_F(SheetLayout, DetailColumnsLocksShadesAndButtons) {
  const AppState& a = App();
  Sheet& d = docs().Detail();
  EXPECT_EQ(d.MaxCols(), 18);
  EXPECT_EQ(d.MaxRows(), 500);
  // Sampling the first, middle and last rows shows that the set-up covers the whole sheet, not
  // just the visible page.
  for (int row : {1, 250, 500}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(d.Text(DetailCol::kRowType, row), QStringLiteral("+"));
    EXPECT_EQ(d.EffectiveBackColor(DetailCol::kRowType, row), QColor(0xC0, 0xC0, 0xFF));
    for (int col : {7, 12, 13, 14, 15}) {
      EXPECT_TRUE(d.Locked(col, row)) << col;
      EXPECT_EQ(d.EffectiveBackColor(col, row), a.RowTypeShades[1]) << col;
    }
    for (int col : {2, 3, 4, 5, 6, 8, 9, 10, 11}) EXPECT_TRUE(d.CanEdit(col, row)) << col;
    for (int col : {9, 10, 11}) EXPECT_EQ(d.EffectiveBackColor(col, row), kF0FFFF) << col;
    EXPECT_EQ(d.Format(DetailCol::kName1, row).byteLimit, 60);
    EXPECT_EQ(d.Format(DetailCol::kRateButton, row).kind, CellKind::Button);
    EXPECT_EQ(d.Format(DetailCol::kMasterStore, row).kind, CellKind::Button);
    EXPECT_EQ(d.EffectiveBackColor(DetailCol::kMasterCall, row), kF0F0F0);
    EXPECT_EQ(d.Format(DetailCol::kRateButton, row).buttonText, QStringLiteral("掛率"));
    EXPECT_EQ(d.Format(DetailCol::kMasterCall, row).buttonText, QStringLiteral("呼出"));
    EXPECT_EQ(d.Format(DetailCol::kMasterStore, row).buttonText, QStringLiteral("登録"));
    EXPECT_FALSE(d.CanEdit(DetailCol::kRowType, row));
  }
  EXPECT_EQ(d.Kind(DetailCol::kQuantity, 1), CellKind::Decimal);
  EXPECT_EQ(d.Kind(DetailCol::kUnit, 1), CellKind::Text);
  EXPECT_EQ(d.ColumnHeading(DetailCol::kQuantity), QStringLiteral("4:数量"));
  EXPECT_EQ(d.ColumnHeading(DetailCol::kGrossRate), QStringLiteral("15:粗率"));
  EXPECT_EQ(d.ColumnHeading(DetailCol::kRateButton), QStringLiteral("掛率"));
  EXPECT_EQ(d.ColumnHeading(DetailCol::kMasterStore), QStringLiteral("マスタ"));
  // The active cell starts at column 2, row 1, the first enterable cell; column 1 holds the row
  // type and cannot be edited.
  EXPECT_EQ(d.ActiveCol(), 2);
  EXPECT_EQ(d.ActiveRow(), 1);

  // Rows made later by row insertion are blank normal rows of the same set-up.
  d.InsertRows(3, 1);
  EXPECT_EQ(d.Text(DetailCol::kRowType, 3), QStringLiteral("+"));
  EXPECT_TRUE(d.Locked(DetailCol::kAmount, 3));
}

// The 150 rows form 50 three-line blocks. The first line of a block is headed Pnn-1, and the other
// two are headed by padded numbers.
TEST_F(SheetLayout, RemarksBlocksHeadingsAndColours) {
  Sheet& r = docs().Remarks();
  EXPECT_EQ(r.MaxRows(), 150);
  EXPECT_EQ(r.MaxCols(), 3);
  const struct {
    int row;
    const char* heading;
    QColor back;
  } rows[] = {{1, "P01-1", kFFFFF0},   {2, "       2", kFFFFF0}, {3, "       3", kFFFFF0},
              {4, "P02-1", kF0FFFF},   {6, "       3", kF0FFFF}, {7, "P03-1", kFFFFF0},
              {148, "P50-1", kF0FFFF}, {150, "       3", kF0FFFF}};
  // Blocks alternate in colour: odd blocks FFFFF0, even blocks F0FFFF. Row 148 starts block 50 (3
  // × 49 + 1), so it is F0FFFF.
  for (const auto& row : rows) {
    EXPECT_EQ(r.RowHeading(row.row), QString::fromUtf8(row.heading)) << row.row;
    EXPECT_EQ(r.EffectiveBackColor(remarks_col::kText, row.row), row.back) << row.row;
  }
  EXPECT_EQ(r.Format(remarks_col::kText, 10).byteLimit, 80);
  EXPECT_EQ(r.Kind(remarks_col::kCall, 10), CellKind::Button);
  EXPECT_EQ(r.Kind(remarks_col::kRegister, 150), CellKind::Button);
  EXPECT_EQ(r.ColumnHeading(remarks_col::kText), QStringLiteral("備考"));
}

// Collects all sheets, including every Header from 0 through doc_kind::kCount, and requires each
// to have its beep off and its edit mode permanent.
TEST_F(SheetLayout, EverySheetIsQuietAndStaysInEditMode) {
  std::vector<Sheet*> sheets = {&docs().List(), &docs().Format(), &docs().Detail(),
                                &docs().Remarks()};
  for (int i = 0; i <= doc_kind::kCount; ++i) sheets.push_back(&docs().Header(i));
  for (Sheet* s : sheets) {
    EXPECT_FALSE(s->BeepEnabled()) << s->objectName().toStdString();
    EXPECT_TRUE(s->EditModePermanent()) << s->objectName().toStdString();
  }
}

// Dirties several kinds of state: text, row type, lock, hidden row, column width and a format
// value. SetUp must put each one back to its initial layout.
TEST_F(SheetLayout, SetUpEmptiesAUsedDocument) {
  Sheet& d = docs().Detail();
  d.SetText(DetailCol::kName1, 7, QStringLiteral("机"));
  d.SetText(DetailCol::kRowType, 8, QStringLiteral("S"));
  d.SetLocked(CellRange::Cell(DetailCol::kQuantity, 8), true);
  d.SetRowHidden(9, true);
  d.SetColumnWidth(DetailCol::kName1, 50);
  docs().Format().SetText(FormatRow::kValueCol, FormatRow::kTitle, QStringLiteral("案件"));

  docs().SetUp();
  EXPECT_EQ(d.Text(DetailCol::kName1, 7), QString());
  EXPECT_EQ(d.Text(DetailCol::kRowType, 8), QStringLiteral("+"));
  EXPECT_FALSE(d.Locked(DetailCol::kQuantity, 8));
  EXPECT_FALSE(d.RowHidden(9));
  EXPECT_FALSE(d.RowHidden(0));
  // The settings width arrays are zero-based while sheet columns start at 1, hence kName1 - 1.
  EXPECT_EQ(d.ColumnWidth(DetailCol::kName1),
            double(Settings().Screen.DetailColumnWidths[DetailCol::kName1 - 1]));
  EXPECT_EQ(docs().Format().Text(FormatRow::kValueCol, FormatRow::kTitle), QString());
}

// Settings().Screen is shared state, so it is copied into before and restored at the end. Index 13
// feeds list column 14. Detail column 1 keeps 2.61, because only index 1 was changed.
TEST_F(SheetLayout, ColumnWidthsComeFromAndGoBackToTheScreenSettings) {
  ScreenSettings& screen = Settings().Screen;
  const ScreenSettings before = screen;
  screen.ListColumnWidths[13] = 12.5f;
  screen.DetailColumnWidths[1] = 40.0f;
  screen.RemarksColumnWidths[0] = 70.0f;
  docs().SetUp();
  EXPECT_EQ(docs().List().ColumnWidth(14), 12.5);
  EXPECT_EQ(docs().Detail().ColumnWidth(2), 40.0);
  EXPECT_EQ(docs().Remarks().ColumnWidth(1), 70.0);
  EXPECT_EQ(docs().Detail().ColumnWidth(1), double(2.61f));

  // ResizeColumnByUser on the list with width 1 is stored as 3.0, the floor. StoreColumnWidths
  // writes every sheet's widths back, so the remarks width of 70 survives the round trip.
  docs().Detail().ResizeColumnByUser(3, 20.25);
  docs().List().ResizeColumnByUser(1, 1);  // springs back to the floor
  docs().StoreColumnWidths();
  EXPECT_EQ(screen.DetailColumnWidths[2], 20.25f);
  EXPECT_EQ(screen.ListColumnWidths[0], 3.0f);
  EXPECT_EQ(screen.RemarksColumnWidths[0], 70.0f);
  screen = before;
}

// Columns still at their default width are widened to fit their heading or a full date: 受注結果 gives
// 9.0 and a date gives 11.0. A width the user set, or one already wide enough, is kept.
TEST_F(SheetLayout, ColumnsAtTheirDefaultWidthFitTheirHeadingsAndDates) {
  ScreenSettings& screen = Settings().Screen;
  const ScreenSettings before = screen;
  screen.ListColumnWidths[list_col::kUpdated - 1] = 9.0f;  // set by the user: kept
  docs().SetUp();
  const Sheet& list = docs().List();
  EXPECT_EQ(list.ColumnWidth(list_col::kResult), 9.0);        // 受注結果
  EXPECT_EQ(list.ColumnWidth(list_col::kPages), 9.0);         // 明細頁数
  EXPECT_EQ(list.ColumnWidth(list_col::kEstimateDate), 11.0);  // 2026/12/31
  EXPECT_EQ(list.ColumnWidth(list_col::kUpdated), 9.0);
  EXPECT_EQ(list.ColumnWidth(list_col::kTitle), double(32.19f));  // wide enough already

  // The detail headings are those of the initial settings, in place once a
  // document is shown.
  screen.DetailColumnWidths[DetailCol::kGrossRate - 1] = 5.0f;
  // The detail headings only take effect after PrepareLoadedDoc. Without it the fitted widths
  // would not be checked against the headings of the initial settings.
  docs().SetUp();
  PrepareLoadedDoc(docs());
  const Sheet& detail = docs().Detail();
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kRowType), 7.0);      // 行属性
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kRowTaxRate), 12.0);  // 個別税率(%)
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kListPrice), 17.0);   // 標準価格（定価）
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kName1), double(32.19f));
  // A width the user set is kept even when it is narrower than the heading, 5.0 here for the gross
  // rate.
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kGrossRate), 5.0);
  EXPECT_EQ(detail.ColumnWidth(DetailCol::kMasterStore), double(5.22f));
  screen = before;
}
