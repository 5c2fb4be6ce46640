// The user's side of a sheet: typing, limits, picking, pressing, keys and
// resizing, and the events each raises.
#include <gtest/gtest.h>

#include "core/shell/sheet.h"
#include "support/sheet_event_log.h"

using namespace lks;

using EventLog = SheetEventLog;

// Each UpdateEdit raises one editChange, but the cell keeps its old text until CommitEdit, which
// raises changed once.
TEST(SheetEdit, TypingRaisesEditModeEditChangeAndChanged) {
  Sheet sheet(2, 2);
  EventLog log(sheet);
  ASSERT_TRUE(sheet.BeginEdit(2, 1));
  EXPECT_TRUE(sheet.Editing());
  EXPECT_EQ(sheet.UpdateEdit(QStringLiteral("a"), 1), QStringLiteral("a"));
  EXPECT_EQ(sheet.UpdateEdit(QStringLiteral("ab"), 2), QStringLiteral("ab"));
  EXPECT_EQ(sheet.EditCaret(), 2);
  EXPECT_EQ(sheet.Text(2, 1), QString());  // nothing stored before the commit
  EXPECT_TRUE(sheet.CommitEdit());
  EXPECT_FALSE(sheet.Editing());
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("ab"));
  EXPECT_EQ(log.lines,
            QStringList({"editMode 2,1", "editChange 2,1", "editChange 2,1", "changed 2,1"}));
  // Committing the same text again raises no change.
  log.lines.clear();
  sheet.BeginEdit(2, 1);
  sheet.CommitEdit();
  EXPECT_EQ(log.lines, QStringList({"editMode 2,1"}));
}

// The limit counts bytes: a full-width character counts 2 and half-width katakana 1. So "A見ｱ" is
// 1+2+1 = 4, and a limit of 0 cuts nothing. The second write, through SetText, shows that program
// writes ignore the limit.
TEST(SheetEdit, ByteLimitCutsTypedTextButNotProgramWrites) {
  struct Case {
    int limit;
    QString typed, stored;
  };
  const Case cases[] = {
      {60, QString(61, QLatin1Char('a')), QString(60, QLatin1Char('a'))},
      {5, "見積書", "見積"},   // 6 bytes: the last character does not fit
      {5, "ｱｲｳｴｵｶ", "ｱｲｳｴｵ"},  // half-width katakana count 1
      {4, "A見ｱ", "A見ｱ"},     // exactly 4
      {0, QString(300, QLatin1Char('x')), QString(300, QLatin1Char('x'))},
  };
  for (const auto& c : cases) {
    // A fresh sheet for each case, so no earlier text or limit carries over.
    Sheet sheet(1, 1);
    sheet.SetByteLimit(CellRange::Column(1), c.limit);
    sheet.EnterText(1, 1, c.typed);
    EXPECT_EQ(sheet.Text(1, 1), c.stored) << c.typed.toStdString();
    sheet.SetText(1, 1, c.typed);
    EXPECT_EQ(sheet.Text(1, 1), c.typed);
  }
}

// The date cell refuses the 'x'. UpdateEdit returns the previous text and the caret goes back to
// 2, just after it.
TEST(SheetEdit, InvalidKeystrokeKeepsThePreviousEditText) {
  Sheet sheet(1, 1);
  sheet.SetKind(CellRange::Cell(1, 1), CellKind::Date);
  sheet.BeginEdit(1, 1);
  EXPECT_EQ(sheet.UpdateEdit(QStringLiteral("12"), 2), QStringLiteral("12"));
  EXPECT_EQ(sheet.UpdateEdit(QStringLiteral("12x"), 3), QStringLiteral("12"));
  EXPECT_EQ(sheet.EditCaret(), 2);
  sheet.CommitEdit();
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("12"));
}

// Each case starts from a stored "7". A refused text keeps 7 and raises one inputRefused and no
// changed; any other text raises changed once. The beep is turned off so refusals stay quiet.
TEST(SheetEdit, ANumberCellJudgesTheWholeTextWhenTheEditEnds) {
  struct Case {
    QString typed, stored;
    bool refused;
  };
  const Case cases[] = {
      {"1e3", "7", true},     // no key drops out unseen: not 13
      {"12-3", "7", true},    // nor 123
      {"1.5", "2", false},    // a point in an integer cell: rounded as the cell shows it
      {"-", "7", true},       // a sign alone
      {"１２", "12", false},  // full-width digits as the input method gives them
      {"－３", "-3", false},
      {"ー３", "-3", false},  // the long mark typed for a minus with kana input on
      {"＋４", "4", false},
      {"", "", false},        // clearing is no refusal
  };
  for (const auto& c : cases) {
    Sheet sheet(1, 1);
    sheet.SetKind(CellRange::Cell(1, 1), CellKind::Integer);
    sheet.SetBeepEnabled(false);
    sheet.SetText(1, 1, QStringLiteral("7"));
    EventLog log(sheet);
    int refusals = 0;
    QObject::connect(&sheet, &Sheet::inputRefused, [&](int, int) { ++refusals; });
    sheet.BeginEdit(1, 1);
    // The edit shows the half-width form of what was typed, such as "１２" as "12", before the whole
    // text is judged at commit.
    const QString shown = sheet.UpdateEdit(c.typed, int(c.typed.size()));
    EXPECT_EQ(shown, HalfWidthCellInput(sheet.Format(1, 1), c.typed)) << c.typed.toStdString();
    sheet.CommitEdit();
    EXPECT_FALSE(sheet.Editing());
    EXPECT_EQ(sheet.Text(1, 1), c.stored) << c.typed.toStdString();
    EXPECT_EQ(refusals, c.refused ? 1 : 0) << c.typed.toStdString();
    EXPECT_EQ(log.Of("changed").size(), c.refused ? 0 : 1) << c.typed.toStdString();
  }
}

// With 2 places and a separator, "1234.5" is stored as "1,234.50". Column 2's range of 10 to 25
// does not stop 30 from being stored.
TEST(SheetEdit, NumberCellsStoreTheShownForm) {
  Sheet sheet(2, 1);
  sheet.SetKind(CellRange::Column(1), CellKind::Decimal);
  sheet.SetDecimalPlaces(CellRange::Column(1), 2);
  sheet.SetThousandsSeparator(CellRange::Column(1), true);
  sheet.SetKind(CellRange::Column(2), CellKind::Integer);
  sheet.SetNumberRange(CellRange::Column(2), 10, 25);
  sheet.EnterText(1, 1, QStringLiteral("1234.5"));
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("1,234.50"));
  // Out of range is stored: the screen decides what to do with it.
  sheet.EnterText(2, 1, QStringLiteral("30"));
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("30"));
}

// Cells 1 to 3 are closed in three different ways while cell 4 is plain. Row 0 and column 0 are
// headings. None of the refused entries raises an event.
TEST(SheetEdit, LockedStaticAndButtonCellsCannotBeEdited) {
  Sheet sheet(4, 1);
  sheet.SetLocked(CellRange::Cell(1, 1), true);
  sheet.SetKind(CellRange::Cell(2, 1), CellKind::Static);
  sheet.SetKind(CellRange::Cell(3, 1), CellKind::Button);
  EventLog log(sheet);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_FALSE(sheet.CanEdit(c, 1)) << c;
    EXPECT_FALSE(sheet.EnterText(c, 1, QStringLiteral("x"))) << c;
    EXPECT_EQ(sheet.Text(c, 1), QString()) << c;
  }
  EXPECT_TRUE(sheet.CanEdit(4, 1));
  EXPECT_FALSE(sheet.CanEdit(0, 1));  // headings
  EXPECT_FALSE(sheet.CanEdit(4, 0));
  EXPECT_TRUE(log.lines.isEmpty());
}

// Items are counted from 0: index 1 is 降順 and 2 lies past the end, so that pick fails and keeps
// the text. Only the first pick changes anything, which gives the single changed event.
TEST(SheetEdit, PickItemChangesTextAndRaisesChangedOnce) {
  Sheet sheet(1, 1);
  sheet.SetKind(CellRange::Cell(1, 1), CellKind::DropDown);
  sheet.SetItems(CellRange::Cell(1, 1), QStringLiteral("昇順\t降順"));
  EventLog log(sheet);
  EXPECT_TRUE(sheet.PickItem(1, 1, 1));
  EXPECT_TRUE(sheet.PickItem(1, 1, 1));  // the same item: no change
  EXPECT_FALSE(sheet.PickItem(1, 1, 2));
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("降順"));
  EXPECT_EQ(sheet.ItemIndex(1, 1), 1);
  EXPECT_EQ(log.lines, QStringList({"changed 1,1"}));
  // Typed text must be one of the items.
  EXPECT_EQ(sheet.CheckInput(1, 1, QStringLiteral("昇順")), InputCheck::Acceptable);
  EXPECT_EQ(sheet.CheckInput(1, 1, QStringLiteral("昇")), InputCheck::Invalid);
}

// A button raises only button. A check box flips between "1" and "0" and raises changed before
// button. A locked check box keeps its text and raises nothing.
TEST(SheetEdit, PressButtonAndCheckBox) {
  Sheet sheet(3, 1);
  sheet.SetKind(CellRange::Cell(1, 1), CellKind::Button);
  sheet.SetKind(CellRange::Cell(2, 1), CellKind::CheckBox);
  sheet.SetKind(CellRange::Cell(3, 1), CellKind::CheckBox);
  sheet.SetLocked(CellRange::Cell(3, 1), true);
  EventLog log(sheet);
  sheet.PressButton(1, 1);
  sheet.PressButton(2, 1);
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("1"));
  sheet.PressButton(2, 1);
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("0"));
  sheet.PressButton(3, 1);  // locked
  EXPECT_EQ(sheet.Text(3, 1), QString());
  EXPECT_EQ(log.lines,
            QStringList({"button 1,1", "changed 2,1", "button 2,1", "changed 2,1", "button 2,1"}));
}

// KeyDown and KeyPress return whether a handler set *consumed, or false when none is connected.
// Here only Ctrl+End and '0' are consumed, yet the keyDown handler sees both End presses.
TEST(SheetEdit, KeyHandlersMayConsumeTheKey) {
  Sheet sheet(1, 1);
  EXPECT_FALSE(sheet.KeyDown(Qt::Key_Left, Qt::NoModifier));  // nobody listens
  QList<int> seen;
  QObject::connect(&sheet, &Sheet::keyDown,
                   [&](int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
                     seen << key;
                     if (key == Qt::Key_End && modifiers == Qt::ControlModifier) *consumed = true;
                   });
  QObject::connect(&sheet, &Sheet::keyPress,
                   [&](int code, bool* consumed) { *consumed = code == '0'; });
  EXPECT_TRUE(sheet.KeyDown(Qt::Key_End, Qt::ControlModifier));
  EXPECT_FALSE(sheet.KeyDown(Qt::Key_End, Qt::NoModifier));
  EXPECT_EQ(seen, QList<int>({Qt::Key_End, Qt::Key_End}));
  EXPECT_TRUE(sheet.KeyPress('0'));
  EXPECT_FALSE(sheet.KeyPress('1'));
}

// Drags narrower than 3 are floored at 3, so 0, 1 and 2.9 all give 3, while wider ones are kept.
// Every drag raises exactly one width event, floored or not.
TEST(SheetEdit, UserResizeHasAFloorAndRaisesWidthChanged) {
  struct Case {
    double dragged, kept;
  };
  const Case cases[] = {{1, 3}, {0, 3}, {2.9, 3}, {3, 3}, {15.5, 15.5}};
  for (const auto& c : cases) {
    Sheet sheet(2, 1);
    EventLog log(sheet);
    sheet.ResizeColumnByUser(2, c.dragged);
    EXPECT_EQ(sheet.ColumnWidth(2), c.kept) << c.dragged;
    EXPECT_EQ(log.lines, QStringList({"width 2"}));
  }
  // The program may set any width.
  Sheet sheet(1, 1);
  sheet.SetColumnWidth(1, 1);
  EXPECT_EQ(sheet.ColumnWidth(1), 1);
}

// Moving away commits the edit first: changed comes before leave, and the leaveCell handler
// already reads "x" in the old cell.
TEST(SheetEdit, MovingTheActiveCellCommitsThePendingEdit) {
  Sheet sheet(2, 2);
  EventLog log(sheet);
  QObject::connect(&sheet, &Sheet::leaveCell, [&](int oc, int orow, int, int) {
    log.lines << QStringLiteral("text then %1").arg(sheet.Text(oc, orow));
  });
  sheet.BeginEdit(1, 1);
  sheet.UpdateEdit(QStringLiteral("x"), 1);
  sheet.SetActiveCell(2, 2);
  EXPECT_EQ(log.lines, QStringList({"editMode 1,1", "editChange 1,1", "changed 1,1",
                                    "leave 1,1>2,2", "text then x"}));
}

// A SetText during an edit also replaces the edit text. CommitEdit then returns false, and the
// cell stays empty.
TEST(SheetEdit, ProgramWriteReplacesTheEditText) {
  Sheet sheet(1, 1);
  sheet.BeginEdit(1, 1);
  sheet.UpdateEdit(QStringLiteral("12"), 2);
  sheet.SetText(1, 1, QString());  // a handler clears the cell
  EXPECT_EQ(sheet.EditText(), QString());
  EXPECT_FALSE(sheet.CommitEdit());
  EXPECT_EQ(sheet.Text(1, 1), QString());
}

// A request made before BeginEdit is dropped. Only the one made while editing is emitted.
TEST(SheetEdit, SelectEditTextOnlyWhileEditing) {
  Sheet sheet(1, 1);
  QList<QList<int>> requests;
  QObject::connect(&sheet, &Sheet::editSelectionRequested, [&](int start, int length) {
    requests.append({start, length});
  });
  sheet.SelectEditText(0, 4);
  sheet.BeginEdit(1, 1);
  sheet.SelectEditText(0, 6);
  EXPECT_EQ(requests, QList<QList<int>>({{0, 6}}));
}

// Each call raises one event, and the log keeps them in call order.
TEST(SheetEdit, DoubleClickAndFocusEvents) {
  Sheet sheet(1, 1);
  EventLog log(sheet);
  sheet.DoubleClick(1, 1);
  sheet.ReceiveFocus();
  EXPECT_EQ(log.lines, QStringList({"double 1,1", "focus"}));
}
