// The header, detail and remarks screens' events, and what every document
// sheet shares: edit marks, incomplete dates and the select-all tick.
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/documents/shell_links.h"
#include "core/shell/shell_hooks.h"
#include "events_fixture.h"

using namespace lks;
using lks::test::ScreenEventsTest;

using HeaderEvents = ScreenEventsTest;
using DetailEvents = ScreenEventsTest;
using DocumentSheetEvents = ScreenEventsTest;

// Each case presses one customer-sheet button and expects exactly the one command it names, or no
// command at all when the case's command is the empty string.
TEST_F(HeaderEvents, CustomerBlockButtons) {
  Sheet& c = docs().Customer();
  const struct {
    int col, row;
    const char* command;
  } cases[] = {{2, 1, "mas/cll"}, {3, 1, "mas/reg"}, {2, 8, "mas/cll"}, {3, 5, "mas/reg"},
               {4, 1, "atn"},     {4, 2, "zip/zxa"}, {4, 3, "zip/axz"}, {4, 8, "mal"},
               {4, 9, "mas/edt"}, {4, 5, ""},        {2, 9, ""}};
  for (const auto& k : cases) {
    // Cleared per case so the comparison sees only the commands of this one press.
    commands.clear();
    c.PressButton(k.col, k.row);
    // The streamed column and row name the failing case in the test output.
    EXPECT_EQ(commands, *k.command ? QStringList({QString::fromLatin1(k.command)}) : QStringList())
        << k.col << "," << k.row;
  }
}

TEST_F(HeaderEvents, CalendarButtonWritesTheConfirmedDate) {
  Sheet& tab = docs().DocKind(doc_kind::kInvoice);
  tab.SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2024/03/31"));
  QString passed;
  // This handler stands in for a confirmed pick: it records the date the sheet handed to the
  // calendar, then writes a new date and sets confirmed.
  RegisterCommand(QStringLiteral("cal"), [&](const QString&) {
    passed = Calendar().dateText;
    Calendar().dateText = QStringLiteral("2024/04/15");
    Calendar().confirmed = true;
  });
  // The sheet passes the cell's current text in before running the command and copies the date
  // back only on confirmation, as the two checks below show.
  tab.PressButton(header_col::kCalendar, tab_row::kDate);
  EXPECT_EQ(passed, QStringLiteral("2024/03/31"));
  EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QStringLiteral("2024/04/15"));
  EXPECT_TRUE(App().DocModified);

  // Cancelled: the date stays.
  App().DocModified = false;
  // This handler changes the date but never sets confirmed, so the pick counts as cancelled: the
  // cell and the modified flag must stay as they were.
  RegisterCommand(QStringLiteral("cal"), [](const QString&) {
    Calendar().dateText = QStringLiteral("1999/01/01");
  });
  tab.PressButton(header_col::kCalendar, tab_row::kDate);
  EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QStringLiteral("2024/04/15"));
  EXPECT_FALSE(App().DocModified);

  // The clear button empties the date and marks the document without calling the calendar.
  tab.PressButton(header_col::kClear, tab_row::kDate);
  EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QString());
  EXPECT_TRUE(App().DocModified);
}

// On the kOther sheet the call and register buttons of different rows issue their commands in
// press order.
TEST_F(HeaderEvents, DocumentTextButtonsCallAndRegisterMasters) {
  Sheet& tab = docs().DocKind(doc_kind::kOther);
  tab.PressButton(header_col::kCall, tab_row::kDocName);
  tab.PressButton(header_col::kRegister, tab_row::kText7);
  EXPECT_EQ(commands, QStringList({"mas/cll", "mas/reg"}));
}

TEST_F(HeaderEvents, AnIncompleteDateIsCleared) {
  Sheet& tab = docs().DocKind(doc_kind::kEstimate);
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"2024/04", ""}, {"2024/4/1", "2024/04/01"}, {"2024/", ""}, {"", ""}};
  for (const auto& c : cases) {
    // Each case starts from a valid date, so an empty result proves the entry replaced it rather
    // than leaving the old text.
    tab.SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2000/01/01"));
    tab.EnterText(header_col::kValue, tab_row::kDate, QString::fromLatin1(c.typed));
    EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QString::fromLatin1(c.kept))
        << c.typed;
  }
}

TEST_F(HeaderEvents, ADateOutside1900To2100IsRefusedWithABeep) {
  Sheet& tab = docs().DocKind(doc_kind::kEstimate);
  const struct {
    const char* typed;
    const char* kept;
    int beeps;
  } cases[] = {
      {"２０２６／１２／３１", "2026/12/31", 0},  // full-width, as the input method gives it
      {"1900/01/01", "1900/01/01", 0},
      {"2100/12/31", "2100/12/31", 0},
      {"0001/01/01", "2000/01/01", 1},
      {"9999/12/31", "2000/01/01", 1},
      {"1899/12/31", "2000/01/01", 1},
      {"2101/01/01", "2000/01/01", 1},
      {"2010/02/30", "2000/01/01", 1},
  };
  // The range is inclusive at both ends. Full-width digits and slashes are converted to ASCII.
  // 2010/02/30 is no real day and is refused like an out-of-range year. A refused entry restores
  // the previous text and beeps once.
  for (const auto& c : cases) {
    tab.SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2000/01/01"));
    // The fixture's beep counter runs on across cases, so each case compares the difference.
    const int beeps = feedback.beeps;
    tab.EnterText(header_col::kValue, tab_row::kDate, QString::fromUtf8(c.typed));
    EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QString::fromLatin1(c.kept))
        << c.typed;
    EXPECT_EQ(feedback.beeps - beeps, c.beeps) << c.typed;
  }
}

// KeyDown returns true in every case here. A request is counted only when the key would leave the
// sheet's edge. Down from row 3 stays inside and moves to row 4, while Down from kMaster requests
// the tab control. On the kDelivery sheet, Up from kDate requests it, and Up from kText1 moves to
// kDocName.
TEST_F(HeaderEvents, KeysAtTheEdgesLeadToTheTabControl) {
  int requests = 0;
  QObject::connect(&events(), &ScreenEvents::tabControlFocusRequested, [&] { ++requests; });
  Sheet& c = docs().Customer();
  ActivateCell(c, header_col::kValue, 3);
  EXPECT_TRUE(c.KeyDown(Qt::Key_Down, Qt::NoModifier));
  EXPECT_EQ(c.ActiveRow(), 4);
  EXPECT_EQ(requests, 0);
  ActivateCell(c, header_col::kValue, customer_row::kMaster);
  EXPECT_TRUE(c.KeyDown(Qt::Key_Down, Qt::NoModifier));
  EXPECT_EQ(requests, 1);

  Sheet& tab = docs().DocKind(doc_kind::kDelivery);
  ActivateCell(tab, header_col::kValue, tab_row::kDate);
  EXPECT_TRUE(tab.KeyDown(Qt::Key_Up, Qt::NoModifier));
  EXPECT_EQ(requests, 2);
  ActivateCell(tab, header_col::kValue, tab_row::kText1);
  EXPECT_TRUE(tab.KeyDown(Qt::Key_Up, Qt::NoModifier));
  EXPECT_EQ(tab.ActiveRow(), tab_row::kDocName);
  EXPECT_EQ(requests, 2);
}

// Rows 4 and 500 both issue commands, so these buttons work on any row, including the sheet's last
// row (500, as the Ctrl+End test shows).
TEST_F(DetailEvents, ButtonsOfTheLastThreeColumns) {
  Sheet& d = docs().Detail();
  d.PressButton(DetailCol::kRateButton, 4);
  d.PressButton(DetailCol::kMasterCall, 4);
  d.PressButton(DetailCol::kMasterStore, 500);
  EXPECT_EQ(commands, QStringList({"rat", "mas/cll", "mas/reg"}));
}

// Row 9 worked through: amount 3 × 1000 = 3000, cost amount 3 × 700 = 2100, gross 3000 − 2100 =
// 900.
TEST_F(DetailEvents, AChangedInputColumnRecomputesItsRow) {
  Sheet& d = docs().Detail();
  d.EnterText(DetailCol::kQuantity, 9, QStringLiteral("3"));
  EXPECT_TRUE(App().DocModified);
  d.EnterText(DetailCol::kUnitPrice, 9, QStringLiteral("1000"));
  d.EnterText(DetailCol::kCostPrice, 9, QStringLiteral("700"));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 9), QStringLiteral("3000"));
  EXPECT_EQ(d.Text(DetailCol::kCostAmount, 9), QStringLiteral("2100"));
  EXPECT_EQ(d.Text(DetailCol::kGrossAmount, 9), QStringLiteral("900"));
  // A subtotal row below follows at once.
  d.SetText(DetailCol::kRowType, 10, QStringLiteral("S"));
  d.EnterText(DetailCol::kQuantity, 9, QStringLiteral("4"));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 10), QStringLiteral("4000"));
  // Text columns recompute nothing.
  d.SetText(DetailCol::kAmount, 9, QStringLiteral("1"));
  d.EnterText(DetailCol::kName1, 9, QStringLiteral("机"));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 9), QStringLiteral("1"));
}

// Deleting the unit price leaves the amount empty rather than 0, and it marks the document again
// after the flag was reset.
TEST_F(DetailEvents, DeleteInAnInputColumnClearsAndRecomputes) {
  Sheet& d = docs().Detail();
  d.EnterText(DetailCol::kQuantity, 6, QStringLiteral("3"));
  d.EnterText(DetailCol::kUnitPrice, 6, QStringLiteral("1000"));
  App().DocModified = false;
  ActivateCell(d, DetailCol::kUnitPrice, 6);
  EXPECT_TRUE(d.KeyDown(Qt::Key_Delete, Qt::NoModifier));
  EXPECT_EQ(d.Text(DetailCol::kUnitPrice, 6), QString());
  EXPECT_EQ(d.Text(DetailCol::kAmount, 6), QString());
  EXPECT_TRUE(App().DocModified);

  // A locked input cell (a subtotal row's quantity) keeps its value.
  d.SetLocked(CellRange::Cell(DetailCol::kQuantity, 7), true);
  d.SetText(DetailCol::kQuantity, 7, QStringLiteral("2"));
  d.SetActiveCell(DetailCol::kQuantity, 7);
  // On a locked cell the key is not handled, so KeyDown returns false and the value stays.
  EXPECT_FALSE(d.KeyDown(Qt::Key_Delete, Qt::NoModifier));
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 7), QStringLiteral("2"));
}

// With 25 rows per page, PageDown from row 1 lands on row 26. Left from kName1 does not move, so
// kName1 is the leftmost reachable column. Ctrl+End goes to the last column, kMasterStore, and the
// last row, 500.
TEST_F(DetailEvents, KeysStayWithinColumnsTwoToEighteen) {
  Sheet& d = docs().Detail();
  events().SetPageRows(&d, 25);
  ActivateCell(d, DetailCol::kName1, 1);
  EXPECT_TRUE(d.KeyDown(Qt::Key_Left, Qt::NoModifier));
  EXPECT_EQ(d.ActiveCol(), DetailCol::kName1);
  EXPECT_TRUE(d.KeyDown(Qt::Key_PageDown, Qt::NoModifier));
  EXPECT_EQ(d.ActiveRow(), 26);
  EXPECT_TRUE(d.KeyDown(Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(d.ActiveCol(), DetailCol::kMasterStore);
  EXPECT_EQ(d.ActiveRow(), 500);
}

TEST_F(DetailEvents, RemarksButtonsAndKeys) {
  Sheet& r = docs().Remarks();
  r.PressButton(remarks_col::kCall, 40);
  r.PressButton(remarks_col::kRegister, 41);
  EXPECT_EQ(commands, QStringList({"mas/cll", "mas/reg"}));
  ActivateCell(r, remarks_col::kText, 1);
  // On the remarks sheet, Ctrl+End reaches the kRegister column of row 150, its last row.
  EXPECT_TRUE(r.KeyDown(Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(r.ActiveCol(), remarks_col::kRegister);
  EXPECT_EQ(r.ActiveRow(), 150);
}

TEST_F(DocumentSheetEvents, EveryKeystrokeMarksTheDocument) {
  std::vector<Sheet*> sheets = {&docs().Format(), &docs().Customer(), &docs().DocKind(5),
                                &docs().Detail(), &docs().Remarks()};
  for (Sheet* s : sheets) {
    App().DocModified = false;
    // The bool adds 1 for the detail sheet only, so it edits column 2 and every other sheet edits
    // column 1, all on row 2.
    ASSERT_TRUE(s->BeginEdit(1 + (s == &docs().Detail()), 2));
    // One typed character marks the document before the edit is committed. CancelEdit ends the
    // edit so the next sheet starts outside edit mode.
    s->UpdateEdit(QStringLiteral("x"), 1);
    EXPECT_TRUE(App().DocModified) << s->objectName().toStdString();
    s->CancelEdit();
  }
  // The list is no document: it cannot be edited at all.
  docs().List().SetMaxRows(1);
  EXPECT_FALSE(docs().List().BeginEdit(1, 1));
}

TEST_F(DocumentSheetEvents, EnteringEditModeSelectsTheWholeTextOneTickLater) {
  Sheet& d = docs().Detail();
  QList<QPair<int, int>> selections;
  QObject::connect(&d, &Sheet::editSelectionRequested,
                   [&](int start, int length) { selections << qMakePair(start, length); });
  d.SetText(DetailCol::kName1, 3, QStringLiteral("事務机A"));
  ASSERT_TRUE(d.BeginEdit(DetailCol::kName1, 3));
  // The selection is requested only after the event loop runs, not during BeginEdit.
  EXPECT_TRUE(selections.isEmpty());
  QCoreApplication::processEvents();
  // 事務机 are two bytes each in Shift_JIS.
  ASSERT_EQ(selections.size(), 1);
  // The length counts Shift_JIS bytes, not characters: 3 × 2 + 1 for the A = 7.
  EXPECT_EQ(selections.first(), qMakePair(0, 7));
}

TEST_F(DocumentSheetEvents, TheShellReachesTheListAndTheCustomer) {
  InstallDocumentShellHooks(docs());
  ShellHooks& hooks = Hooks();
  // Before the list has rows, both the row count and the selected row read 0.
  EXPECT_EQ(hooks.ListRowCount(), 0);
  EXPECT_EQ(hooks.ListSelectedRow(), 0);
  docs().List().SetMaxRows(40);
  hooks.SelectListRow(33);
  EXPECT_EQ(hooks.ListRowCount(), 40);
  EXPECT_EQ(hooks.ListSelectedRow(), 33);
  docs().Customer().SetText(header_col::kValue, customer_row::kMail,
                            QStringLiteral("info@example.jp"));
  EXPECT_EQ(hooks.CustomerMailAddress(), QStringLiteral("info@example.jp"));
  docs().Remarks().SetColumnWidth(1, 44);
  hooks.StoreColumnWidths();
  // The width of remarks column 1 is stored at index 0 of the settings array.
  EXPECT_EQ(Settings().Screen.RemarksColumnWidths[0], 44.0f);
  // The hooks are reset so later tests do not see hooks bound to this fixture's sheets.
  hooks = ShellHooks{};
}
