// The list and format screens' events.
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/shell_hooks.h"
#include "events_fixture.h"

using namespace lks;
using lks::test::PositionHost;
using lks::test::ScreenEventsTest;

using ListEvents = ScreenEventsTest;
using FormatEvents = ScreenEventsTest;

TEST_F(ListEvents, DoubleClickOrEnterOpensTheScreenOfTheInitialSettings) {
  Sheet& list = docs().List();
  // Three rows, so row 2 exists to double-click.
  list.SetMaxRows(3);
  const struct {
    int startScreen;
    const char* code;
  } cases[] = {{1, "aaf"}, {2, "aao"}, {3, "aam"}, {4, "aar"}, {0, "aaf"}, {5, "aaf"}};
  for (const auto& c : cases) {
    Settings().Initial.StartScreen = c.startScreen;
    commands.clear();
    list.DoubleClick(1, 2);
    EXPECT_TRUE(list.KeyDown(Qt::Key_Return, Qt::NoModifier));
    EXPECT_TRUE(list.KeyDown(Qt::Key_Enter, Qt::KeypadModifier));
    const QString code = QString::fromLatin1(c.code);
    // The double-click, Return and keypad Enter each issue the code once, hence three copies.
    EXPECT_EQ(commands, QStringList({code, code, code})) << c.startScreen;
  }
}

TEST_F(ListEvents, AnEmptyListOpensNothing) {
  // No rows were set, so neither the double-click nor Return opens anything.
  docs().List().DoubleClick(1, 1);
  docs().List().KeyDown(Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(commands.isEmpty());
}

TEST_F(ListEvents, KeysMoveTheSelectedRowAndShowThePosition) {
  PositionHost host;
  // The position label's denominator comes from this hook. Labels show thousands separators
  // ("1,200").
  Hooks().ListRowCount = [this] { return docs().List().MaxRows(); };
  Sheet& list = docs().List();
  list.SetMaxRows(1200);
  ActivateCell(list, 1, 1);
  events().SetPageRows(&list, 20);

  EXPECT_TRUE(list.KeyDown(Qt::Key_Down, Qt::NoModifier));
  EXPECT_TRUE(list.KeyDown(Qt::Key_PageDown, Qt::NoModifier));
  EXPECT_TRUE(list.KeyDown(Qt::Key_End, Qt::ControlModifier));
  // Down goes 1 → 2, PageDown adds the 20 page rows (22), and Ctrl+End jumps to the last row,
  // 1,200.
  EXPECT_EQ(host.labels, QStringList({"2/1,200", "22/1,200", "1,200/1,200"}));
  EXPECT_EQ(list.ActiveCol(), list_col::kLastShown);

  // A click on another row (the view moves the active cell) shows it too.
  list.SetActiveCell(1, 7);
  // SetActiveCell moves the active cell without a key, and the label still follows.
  EXPECT_EQ(host.labels.last(), QStringLiteral("7/1,200"));
  Hooks() = ShellHooks{};
}

TEST_F(FormatEvents, MasterButtonsOfTheFirstThreeRows) {
  Sheet& f = docs().Format();
  for (int row = FormatRow::kTitle; row <= FormatRow::kMemo2; ++row) {
    f.PressButton(format_col::kCall, row);
    f.PressButton(format_col::kRegister, row);
  }
  // Two presses per row give six commands, so kTitle through kMemo2 span three rows.
  EXPECT_EQ(commands, QStringList({"mas/cll", "mas/reg", "mas/cll", "mas/reg", "mas/cll",
                                   "mas/reg"}));
}

TEST_F(FormatEvents, ChoosingAStyleWritesItsNameAndNumber) {
  Sheet& f = docs().Format();
  // Twelve names are offered, but the list holds only 10.
  Links().StyleNames = [] {
    QStringList names;
    for (int i = 1; i <= 12; ++i) names << QStringLiteral("スタイル%1").arg(i);
    return names;
  };
  f.SetText(FormatRow::kNumberCol, FormatRow::kCompanyStyle, QStringLiteral("4"));
  // Queues the index the selection dialog will return. Index 6 is the seventh name.
  answerer.AnswerSelect(6);
  f.PressButton(format_col::kChoose, FormatRow::kCompanyStyle);

  ASSERT_EQ(answerer.selections.size(), 1);
  const SelectionSpec& list = answerer.selections.first();
  EXPECT_EQ(list.columnHeader, QStringLiteral("自社名等"));
  EXPECT_EQ(list.prompt, QStringLiteral("自社名等を選択してください。"));
  EXPECT_EQ(list.items.size(), 10);  // MaxStyles
  // The stored number 4 is 1-based, and the dialog index is 0-based: 4 − 1 = 3.
  EXPECT_EQ(list.initialIndex, 3);
  EXPECT_EQ(f.Text(FormatRow::kValueCol, FormatRow::kCompanyStyle), QStringLiteral("スタイル7"));
  // Both the name and the 1-based number are written: 6 + 1 = 7.
  EXPECT_EQ(f.Text(FormatRow::kNumberCol, FormatRow::kCompanyStyle), QStringLiteral("7"));
  EXPECT_TRUE(App().DocModified);
}

TEST_F(FormatEvents, ChoosingAPrintSettingCancelledChangesNothing) {
  Sheet& f = docs().Format();
  Links().PrintSettingNames = [] { return QStringList({"Ａ４統合", "Ａ４分離", "Ｂ５統合"}); };
  f.SetText(FormatRow::kValueCol, FormatRow::kPrintSetting, QStringLiteral("Ａ４分離"));
  f.SetText(FormatRow::kNumberCol, FormatRow::kPrintSetting, QStringLiteral("9"));
  // −1 answers the selection as cancelled.
  answerer.AnswerSelect(-1);
  f.PressButton(format_col::kChoose, FormatRow::kPrintSetting);

  ASSERT_EQ(answerer.selections.size(), 1);
  EXPECT_EQ(answerer.selections.first().columnHeader, QStringLiteral("印刷書式"));
  EXPECT_EQ(answerer.selections.first().prompt, QStringLiteral("印刷書式を選択してください。"));
  // The number 9 is beyond the three names, so the dialog starts at index 0.
  EXPECT_EQ(answerer.selections.first().initialIndex, 0);  // a number out of range: the first
  EXPECT_EQ(f.Text(FormatRow::kValueCol, FormatRow::kPrintSetting), QStringLiteral("Ａ４分離"));
  EXPECT_EQ(f.Text(FormatRow::kNumberCol, FormatRow::kPrintSetting), QStringLiteral("9"));
  EXPECT_FALSE(App().DocModified);
}

TEST_F(FormatEvents, AChoiceWithoutItsNamesSaysItIsNotReady) {
  // No PrintSettingNames link is set in this test, so a message box appears instead of a
  // selection.
  docs().Format().PressButton(format_col::kChoose, FormatRow::kPrintSetting);
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, QStringLiteral("■ 印刷書式 ■"));
  EXPECT_EQ(answerer.Last().text, QStringLiteral("この機能は準備中です。"));
  EXPECT_TRUE(answerer.selections.isEmpty());
}

TEST_F(FormatEvents, LinesPerPageOutsideTheRangeBeepAndShowTheDefault) {
  Sheet& f = docs().Format();
  Sheet& d = docs().Detail();
  // 18 is the value shown whenever an entry is refused.
  Settings().Initial.lAamLinS = 18;
  const int col = FormatRow::kValueCol;
  const int row = FormatRow::kLinesPerPage;
  const struct {
    const char* typed;
    int shown;
    int beeps;
  } cases[] = {{"30", 18, 1}, {"15", 15, 0}, {"9", 18, 1}, {"25", 25, 0}, {"10", 10, 0},
               {"26", 18, 1}};
  for (const auto& c : cases) {
    // Reset per case, so the count compares absolutely.
    feedback.beeps = 0;
    f.EnterText(col, row, QString::fromLatin1(c.typed));
    EXPECT_EQ(f.Text(col, row), QString::number(c.shown)) << c.typed;
    EXPECT_EQ(feedback.beeps, c.beeps) << c.typed;
    // The detail sheet's row headings follow the lines per page shown.
    EXPECT_EQ(d.RowHeading(c.shown + 1), QStringLiteral("P02-01")) << c.typed;
    // For example, for 15 the heading of row 16 is "P02-01" and row 15 shows six spaces and then
    // 15.
    EXPECT_EQ(d.RowHeading(c.shown), QStringLiteral("      %1").arg(c.shown)) << c.typed;
  }

  // Delete there: the cell is empty, which is outside the range as well.
  feedback.beeps = 0;
  ActivateCell(f, col, row);
  EXPECT_TRUE(f.KeyDown(Qt::Key_Delete, Qt::NoModifier));
  // The refused empty cell shows the default 18, the detail headings follow it (row 19), and the
  // document is marked.
  EXPECT_EQ(f.Text(col, row), QStringLiteral("18"));
  EXPECT_EQ(feedback.beeps, 1);
  EXPECT_EQ(d.RowHeading(19), QStringLiteral("P02-01"));
  EXPECT_TRUE(App().DocModified);
}

TEST_F(FormatEvents, DropDownsAndCheckBoxesMarkTheDocument) {
  Sheet& f = docs().Format();
  const int col = FormatRow::kValueCol;
  for (int row : {FormatRow::kEra, FormatRow::kTaxKind, FormatRow::kDigitsQuantity,
                  FormatRow::kDiscountToCost, FormatRow::kResult, FormatRow::kPresentedRounding}) {
    App().DocModified = false;
    // The kind is checked at run time. A check box is toggled by a press, and any other cell picks
    // item 2.
    if (f.Kind(col, row) == CellKind::CheckBox) f.PressButton(col, row);
    else f.PickItem(col, row, 2);
    EXPECT_TRUE(App().DocModified) << row;
  }
}

TEST_F(FormatEvents, DigitSettingsReshapeTheDetailSheet) {
  Sheet& f = docs().Format();
  Sheet& d = docs().Detail();
  d.EnterText(DetailCol::kQuantity, 1, QStringLiteral("3"));
  d.EnterText(DetailCol::kUnitPrice, 1, QStringLiteral("1250"));
  // 3 × 1250 = 3750, shown with no places and no separator.
  EXPECT_EQ(d.Text(DetailCol::kAmount, 1), QStringLiteral("3750"));
  // 金額の桁 小数桁２: amounts show two places.
  f.PickItem(FormatRow::kValueCol, FormatRow::kDigitsAmount, 2);
  // Picking item 2 on kDigitsAmount gives amounts two places and a thousands separator.
  EXPECT_EQ(d.Format(DetailCol::kAmount, 1).decimalPlaces, 2);
  EXPECT_EQ(d.Text(DetailCol::kAmount, 1), QStringLiteral("3,750.00"));
}

TEST_F(FormatEvents, FewerDecimalsThatWouldRoundAskAndNoPutsTheChoiceBack) {
  Sheet& f = docs().Format();
  Sheet& d = docs().Detail();
  const int col = FormatRow::kValueCol;
  f.PickItem(col, FormatRow::kDigitsQuantity, 3);  // 小数桁３
  d.EnterText(DetailCol::kQuantity, 1, QStringLiteral("1.255"));
  d.EnterText(DetailCol::kUnitPrice, 1, QStringLiteral("1000"));
  // 1.255 × 1000 = 1255. No box is shown yet, because three places hold 1.255 exactly.
  ASSERT_EQ(d.Text(DetailCol::kAmount, 1), QStringLiteral("1,255"));
  ASSERT_TRUE(answerer.boxes.isEmpty());

  // The No answer is queued before the pick that triggers the question.
  answerer.Answer(MsgAnswer::No);
  f.PickItem(col, FormatRow::kDigitsQuantity, 1);  // 小数桁１ would make 1.255 1.3
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, QStringLiteral("■ 桁設定 ■"));
  // No puts the choice back to item 3 and leaves the detail sheet's format and texts unchanged.
  EXPECT_EQ(f.ItemIndex(col, FormatRow::kDigitsQuantity), 3);
  EXPECT_EQ(d.Format(DetailCol::kQuantity, 1).decimalPlaces, 3);
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 1), QStringLiteral("1.255"));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 1), QStringLiteral("1,255"));

  answerer.Answer(MsgAnswer::Yes);
  f.PickItem(col, FormatRow::kDigitsQuantity, 1);
  EXPECT_EQ(f.ItemIndex(col, FormatRow::kDigitsQuantity), 1);
  // Yes rounds 1.255 to 1.3 and recomputes the amount: 1.3 × 1000 = 1,300.
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 1), QStringLiteral("1.3"));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 1), QStringLiteral("1,300"));
}

TEST_F(FormatEvents, ATaxFreeDocumentLocksThePerRowTaxRate) {
  Sheet& f = docs().Format();
  Sheet& d = docs().Detail();
  d.SetText(DetailCol::kRowTaxRate, 2, QStringLiteral("8"));
  // Item 6 locks the per-row rate and clears its value.
  f.PickItem(FormatRow::kValueCol, FormatRow::kTaxKind, 6);  // 非課税
  EXPECT_TRUE(d.Locked(DetailCol::kRowTaxRate, 2));
  EXPECT_EQ(d.Text(DetailCol::kRowTaxRate, 2), QString());
  // Item 3 unlocks the cell again.
  f.PickItem(FormatRow::kValueCol, FormatRow::kTaxKind, 3);  // 外税四捨五入
  EXPECT_FALSE(d.Locked(DetailCol::kRowTaxRate, 2));
}

TEST_F(FormatEvents, DiscountSwitchesShowTheDiscountInCostAndGross) {
  Sheet& f = docs().Format();
  Sheet& d = docs().Detail();
  // A "-" row with a negative unit price. SetText raises no event, so nothing is computed until
  // the switch changes.
  d.SetText(DetailCol::kRowType, 4, QStringLiteral("-"));
  d.SetText(DetailCol::kUnitPrice, 4, QStringLiteral("-500"));
  // The first press turns the switch on: the discount shows in the cost amount, and the gross
  // stays empty.
  f.PressButton(FormatRow::kValueCol, FormatRow::kDiscountToCost);
  EXPECT_EQ(d.Text(DetailCol::kCostAmount, 4), QStringLiteral("-500"));
  EXPECT_EQ(d.Text(DetailCol::kGrossAmount, 4), QString());
  // The second press turns it off and clears the cost amount.
  f.PressButton(FormatRow::kValueCol, FormatRow::kDiscountToCost);
  EXPECT_EQ(d.Text(DetailCol::kCostAmount, 4), QString());
}

TEST_F(FormatEvents, NothingHappensWhileEventsAreOff) {
  Sheet& f = docs().Format();
  // While events are off, presses, entries and picks only store their values.
  App().EventsEnabled = false;
  f.PressButton(format_col::kCall, FormatRow::kTitle);
  f.EnterText(FormatRow::kValueCol, FormatRow::kLinesPerPage, QStringLiteral("30"));
  f.PickItem(FormatRow::kValueCol, FormatRow::kTaxKind, 3);
  App().EventsEnabled = true;
  EXPECT_TRUE(commands.isEmpty());
  // "30" stays although it is outside 10 to 25, with no beep. Turning events back on replays
  // nothing.
  EXPECT_EQ(f.Text(FormatRow::kValueCol, FormatRow::kLinesPerPage), QStringLiteral("30"));
  EXPECT_EQ(feedback.beeps, 0);
  EXPECT_FALSE(App().DocModified);
}
