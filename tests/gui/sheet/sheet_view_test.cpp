// A sheet in its view, driven offscreen by keys and clicks: typing, check
// boxes, drop-downs, buttons, resizing, and the sheet's texts and events.
#include "gui/shell/sheet_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/shell/sheet.h"
#include "gui/shell/sheet_model.h"
#include "support/sheet_event_log.h"
#include "support/gui_keys.h"

using namespace lks;
using lks::test::SendKey;
using lks::test::Settle;
using lks::test::Type;

namespace {

// Sends the press and the release straight to the widget. With twice set, it adds a double click
// and a second release, the order in which Qt delivers a double click, so a button cell sees two
// clicks and one double click. Settle lets queued work run before the caller checks anything.
void Click(QWidget* on, const QPoint& at, bool twice = false) {
  const QPointF local(at);
  const QPointF global(on->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(on, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(on, &release);
  if (twice) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(on, &dbl);
    QApplication::sendEvent(on, &release);
  }
  Settle();
}

// One sheet of each cell kind in row 1, kept in edit mode, and the log of its events.
class SheetViewTest : public ::testing::Test {
 protected:
  // Column 1 holds text with a six-byte limit, column 2 a check box, column 3 a drop-down of three
  // TAB-separated items, column 4 a button and column 5 a decimal with two places and thousands
  // separators. The event log is made last, after the view is shown and settled, so events from
  // building the view are not in it.
  void SetUp() override {
    sheet.SetColumnHeading(1, QStringLiteral("品名"));
    sheet.SetColumnHeading(2, QStringLiteral("反映"));
    sheet.SetColumnHeading(3, QStringLiteral("税"));
    sheet.SetColumnHeading(4, QStringLiteral("マスタ"));
    sheet.SetColumnHeading(5, QStringLiteral("金額\r\n（税込額）"));
    sheet.SetByteLimit(CellRange::Column(1), 6);
    sheet.SetKanjiInput(CellRange::Column(1), true);
    sheet.SetKind(CellRange::Column(2), CellKind::CheckBox);
    sheet.SetKind(CellRange::Column(3), CellKind::DropDown);
    sheet.SetItems(CellRange::Column(3), QStringLiteral("外税\t内税\t非課税"));
    sheet.SetKind(CellRange::Column(4), CellKind::Button);
    sheet.SetButtonText(CellRange::Column(4), QStringLiteral("呼出"));
    sheet.SetKind(CellRange::Column(5), CellKind::Decimal);
    sheet.SetDecimalPlaces(CellRange::Column(5), 2);
    sheet.SetThousandsSeparator(CellRange::Column(5), true);
    sheet.SetEditModePermanent(true);
    sheet.SetBeepEnabled(false);
    view = std::make_unique<SheetView>(&sheet);
    view->resize(700, 200);
    view->show();
    QApplication::setActiveWindow(view.get());
    view->setFocus();
    Settle();
    log = std::make_unique<SheetEventLog>(sheet);
  }

  void MoveTo(int col, int row) {
    view->setCurrentIndex(view->IndexOf(col, row));
    Settle();
  }
  QPoint CenterOf(int col, int row) { return view->visualRect(view->IndexOf(col, row)).center(); }
  QLineEdit* LineEditor() { return view->viewport()->findChild<QLineEdit*>(); }

  // The sheet addresses five columns and three rows as (column, row) from 1, while the view's
  // model counts from 0. Sheet column 5 is therefore model column 4, and sheet row 2 is view row
  // 1.
  Sheet sheet{5, 3};
  std::unique_ptr<SheetView> view;
  std::unique_ptr<SheetEventLog> log;
};

}  // namespace

TEST_F(SheetViewTest, TypingEditsAtOnceWithinTheByteLimit) {
  ASSERT_NE(LineEditor(), nullptr);  // edit mode on the active cell from the start
  EXPECT_TRUE(LineEditor()->hasFocus());
  // Five characters are typed, but the six-byte limit lets only the first three in. Each accepted
  // character logs one editChange, and the cell is stored only when the move to row 2 ends the
  // edit.
  Type(QStringLiteral("見積書です"));
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("見積書"));
  EXPECT_EQ(sheet.EditText(), QStringLiteral("見積書"));
  EXPECT_EQ(sheet.Text(1, 1), QString());  // not yet stored
  MoveTo(1, 2);
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("見積書"));
  EXPECT_EQ(log->lines, QStringList({"editChange 1,1", "editChange 1,1", "editChange 1,1",
                                     "changed 1,1", "leave 1,1>1,2", "editMode 1,2"}));
}

TEST_F(SheetViewTest, EnteringACellSelectsItsWholeTextAndTypingReplacesIt) {
  sheet.SetText(1, 2, QStringLiteral("ab"));
  // Entering a cell whose text is already stored opens the editor with all of that text selected,
  // so the typed x replaces "ab" instead of being added to it.
  MoveTo(1, 2);
  ASSERT_NE(LineEditor(), nullptr);
  EXPECT_EQ(LineEditor()->selectedText(), QStringLiteral("ab"));
  Type(QStringLiteral("x"));
  SendKey(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("x"));
  // Enter keeps the sheet in edit mode on the same cell.
  ASSERT_NE(LineEditor(), nullptr);
  EXPECT_EQ(sheet.ActiveRow(), 2);
  EXPECT_EQ(LineEditor()->selectedText(), QStringLiteral("x"));
}

TEST_F(SheetViewTest, ScreensMayAskForASelection) {
  sheet.SetText(1, 1, QStringLiteral("見積書"));
  MoveTo(1, 2);
  MoveTo(1, 1);
  ASSERT_NE(LineEditor(), nullptr);
  // The caret is put at 1 first, so the selection checked afterwards can only have come from
  // SelectEditText.
  LineEditor()->setCursorPosition(1);
  sheet.SelectEditText(0, 6);  // a byte length: longer than the text
  EXPECT_EQ(LineEditor()->selectedText(), QStringLiteral("見積書"));
}

TEST_F(SheetViewTest, NumberCellValidatesTypingAndStoresTheShownForm) {
  MoveTo(5, 1);
  // The editor turns the full-width digits into ASCII ones. The stored text gains the thousands
  // separator, so "1234.56" becomes "1,234.56".
  Type(QStringLiteral("１２34.56"));
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("1234.56"));
  MoveTo(5, 2);
  EXPECT_EQ(sheet.Text(5, 1), QStringLiteral("1,234.56"));
  // A text that is no number stays in the editor as typed, and the cell
  // refuses it when the edit ends: the editor shows the old value again.
  MoveTo(5, 1);
  Type(QStringLiteral("12a34"));
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("12a34"));
  MoveTo(5, 2);
  EXPECT_EQ(sheet.Text(5, 1), QStringLiteral("1,234.56"));
  MoveTo(5, 1);
  ASSERT_NE(LineEditor(), nullptr);
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("1,234.56"));
}

TEST_F(SheetViewTest, CheckBoxTicksByClickAndSpace) {
  // One click ticks the check box ("1") and makes column 2 active. The log is then cleared, so
  // only the events of the space key are compared.
  Click(view->viewport(), CenterOf(2, 1));
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("1"));
  EXPECT_EQ(sheet.ActiveCol(), 2);
  log->lines.clear();
  SendKey(view.get(), Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("0"));
  EXPECT_EQ(log->lines, QStringList({"changed 2,1", "button 2,1"}));
}

TEST_F(SheetViewTest, DropDownPicksAnItem) {
  // The index starts at 0, the first item, so Down moves to index 1, the second of the three
  // items. The change is logged at once, and leaving the cell adds no second one.
  sheet.SetItemIndex(3, 1, 0);
  MoveTo(3, 1);
  auto* combo = view->viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  log->lines.clear();
  SendKey(combo, Qt::Key_Down);
  EXPECT_EQ(sheet.Text(3, 1), QStringLiteral("内税"));
  EXPECT_EQ(sheet.ItemIndex(3, 1), 1);
  EXPECT_EQ(log->lines, QStringList({"changed 3,1"}));
  MoveTo(3, 2);
  EXPECT_EQ(sheet.Text(3, 1), QStringLiteral("内税"));
  EXPECT_EQ(log->Of("changed"), QStringList({"changed 3,1"}));
}

TEST_F(SheetViewTest, ButtonCellClicksAndDoubleClicks) {
  Click(view->viewport(), CenterOf(4, 2));
  EXPECT_EQ(log->Of("button"), QStringList({"button 4,2"}));
  log->lines.clear();
  // A double click arrives as two clicks plus a double click, so the log holds two button events
  // and one double event for cell (4,3).
  Click(view->viewport(), CenterOf(4, 3), true);
  EXPECT_EQ(log->Of("button"), QStringList({"button 4,3", "button 4,3"}));
  EXPECT_EQ(log->Of("double"), QStringList({"double 4,3"}));
  // A locked button does nothing.
  sheet.SetLocked(CellRange::Cell(4, 1), true);
  log->lines.clear();
  Click(view->viewport(), CenterOf(4, 1));
  EXPECT_TRUE(log->Of("button").isEmpty());
}

TEST_F(SheetViewTest, KeyDownHandlerConsumesKeysBeforeTheEditor) {
  sheet.SetText(1, 1, QStringLiteral("abc"));
  MoveTo(1, 2);
  MoveTo(1, 1);
  // The handler consumes Down and X. On Down it moves the active cell to row 3 itself, so the view
  // landing on row 3 and not row 2 shows that the view made no move of its own.
  QObject::connect(&sheet, &Sheet::keyDown, [&](int key, Qt::KeyboardModifiers, bool* consumed) {
    if (key == Qt::Key_Down) {
      *consumed = true;
      sheet.SetActiveCell(1, 3);  // a screen's own move
    }
    if (key == Qt::Key_X) *consumed = true;
  });
  Type(QStringLiteral("x"));  // swallowed
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("abc"));
  SendKey(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(view->currentIndex(), view->IndexOf(1, 3));
  EXPECT_EQ(sheet.ActiveRow(), 3);
}

TEST_F(SheetViewTest, LockedAndStaticCellsOpenNoEditor) {
  sheet.SetLocked(CellRange::Cell(1, 2), true);
  sheet.SetText(1, 2, QStringLiteral("固定"));
  MoveTo(1, 2);
  // No editor opens on the locked cell, and the typed z leaves its text as it was set.
  EXPECT_EQ(LineEditor(), nullptr);
  Type(QStringLiteral("z"));
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("固定"));
}

TEST_F(SheetViewTest, UserResizeSpringsBackToThreeCharacters) {
  // Four pixels is narrower than three characters, so the sheet resets the width to 3 and the view
  // to the pixels of 3 characters, logging one width event.
  view->horizontalHeader()->resizeSection(0, 4);
  Settle();
  EXPECT_EQ(sheet.ColumnWidth(1), 3);
  EXPECT_EQ(view->columnWidth(0), view->ColumnPixels(3));
  EXPECT_EQ(log->Of("width"), QStringList({"width 1"}));
  view->horizontalHeader()->resizeSection(1, view->ColumnPixels(12));
  // Widths are in characters and are compared as doubles: a section sized to the pixels of 12
  // characters reads back as 12.
  EXPECT_DOUBLE_EQ(sheet.ColumnWidth(2), 12);
}

TEST_F(SheetViewTest, LayoutHeadingsAndColoursFollowTheSheet) {
  sheet.SetColumnHidden(5, true);
  sheet.SetRowHidden(2, true);
  sheet.SetColumnWidth(1, 20);
  sheet.SetRowHeading(3, QStringLiteral("P01-03"));
  sheet.SetBackColor(CellRange::Cell(1, 3), QColor(0xF0, 0xFF, 0xFF));
  sheet.SetBold(CellRange::Cell(1, 3), true);
  Settle();
  EXPECT_TRUE(view->isColumnHidden(4));
  EXPECT_TRUE(view->isRowHidden(1));
  EXPECT_EQ(view->columnWidth(0), view->ColumnPixels(20));
  QAbstractItemModel* model = view->model();
  // The heading's "\r\n" appears in the model as a single "\n". Row 1 keeps its number as its
  // heading, and row 3 shows the heading that was set.
  EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("金額\n（税込額）"));
  EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("P01-03"));
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  const QModelIndex cell = view->IndexOf(1, 3);
  EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(0xF0, 0xFF, 0xFF));
  EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(view->IndexOf(4, 1).data().toString(), QStringLiteral("呼出"));
}

TEST_F(SheetViewTest, ExtendedSelectionReachesTheSheet) {
  // With permanent edit mode off and multi-row select on, ClearAndSelect and then Select with the
  // Rows flag select rows 1 and 3, which the sheet reports counting from 1.
  sheet.SetEditModePermanent(false);
  sheet.SetMultiRowSelect(true);
  Settle();
  auto* selection = view->selectionModel();
  selection->select(view->IndexOf(1, 1),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selection->select(view->IndexOf(1, 3), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(sheet.SelectedRows(), QList<int>({1, 3}));
  // Setting the rows from the sheet replaces the view's selection, so only sheet row 2 (model row
  // 1) stays selected.
  sheet.SetSelectedRows({2});
  EXPECT_EQ(selection->selectedRows().size(), 1);
  EXPECT_EQ(selection->selectedRows().value(0).row(), 1);
}

TEST_F(SheetViewTest, AKeyTheEditorPassesOnReachesTheSheetOnce) {
  int downs = 0;
  // Counting the Down keys shows that each one reaches keyDown exactly once, whether it goes to
  // the line editor, which passes it to the view, or to the view directly.
  QObject::connect(&sheet, &Sheet::keyDown, [&](int key, Qt::KeyboardModifiers, bool*) {
    if (key == Qt::Key_Down) ++downs;
  });
  ASSERT_NE(LineEditor(), nullptr);
  SendKey(LineEditor(), Qt::Key_Down);  // the line edit leaves it to the view, which moves
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(sheet.ActiveRow(), 2);
  SendKey(view.get(), Qt::Key_Down);  // straight to the view
  EXPECT_EQ(downs, 2);
}

TEST_F(SheetViewTest, ProgramWritesReachTheOpenEditor) {
  ASSERT_NE(LineEditor(), nullptr);
  Type(QStringLiteral("ab"));
  // A block write covering the edited cell: the editor shows the new text.
  sheet.SetClipText(1, 1, 2, 2, QStringLiteral("新\t\r\nx\t"));
  // The block write starts at (1,1), and its first piece, "新", replaces the typed "ab" in the open
  // editor.
  EXPECT_EQ(LineEditor()->text(), QStringLiteral("新"));
  // A row operation ends the edit: the editor reopens on the moved text, and
  // typing there is stored.
  sheet.InsertRows(1, 1);
  // Inserting one row at row 1 moves "新" down to row 2. The editor reopens on the new, empty row
  // 1, and the y typed there is stored once the cell is left.
  Settle();
  ASSERT_NE(LineEditor(), nullptr);
  EXPECT_EQ(LineEditor()->text(), QString());
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("新"));
  Type(QStringLiteral("y"));
  MoveTo(1, 3);
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("y"));
}

TEST_F(SheetViewTest, FocusComingFromOutsideIsReportedOnce) {
  // Another window takes the focus first, so that handing it back to the view counts as focus
  // coming from outside.
  QLineEdit elsewhere;
  elsewhere.show();
  QApplication::setActiveWindow(&elsewhere);
  elsewhere.setFocus();
  Settle();
  ASSERT_TRUE(elsewhere.hasFocus());
  QApplication::setActiveWindow(view.get());
  view->setFocus();
  Settle();
  EXPECT_EQ(log->Of("focus"), QStringList({"focus"}));
  // Moving between cells, editors opening and closing, is no new focus.
  MoveTo(1, 2);
  MoveTo(3, 2);
  EXPECT_EQ(log->Of("focus"), QStringList({"focus"}));
}
