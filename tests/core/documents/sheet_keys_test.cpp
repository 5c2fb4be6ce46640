// The key rules shared by the screens' sheets.
#include <gtest/gtest.h>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/app_state.h"

using namespace lks;

namespace {

class SheetKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    docs_ = std::make_unique<DocumentSheets>();
  }
  DocumentSheets& docs() { return *docs_; }

  // The detail screen's block: columns 2..18, every row.
  SheetKeyBlock DetailBlock(int pageRows = 10) {
    return {DetailCol::kName1, DetailCol::kCount, 1, docs().Detail().MaxRows(), pageRows};
  }
  static EditCaret Caret(int position, int length) { return {true, position, length}; }
  static bool Press(Sheet& sheet, const SheetKeyBlock& block, int key,
                    Qt::KeyboardModifiers mods = Qt::NoModifier, EditCaret caret = {}) {
    return HandleSheetKey(sheet, block, key, mods, caret);
  }
  static QPair<int, int> Active(const Sheet& s) { return {s.ActiveCol(), s.ActiveRow()}; }

 private:
  std::unique_ptr<DocumentSheets> docs_;
};

using Cell = QPair<int, int>;

}  // namespace

TEST_F(SheetKeys, RightInATextCellMovesTheCaretUntilItStandsAtTheEnd) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kName1, 3);
  // Caret in the middle: the key stays with the cell.
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_Right, Qt::NoModifier, Caret(2, 5)));
  EXPECT_EQ(Active(d), Cell(2, 3));
  // Caret after the last character: on to the next enterable column.
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Right, Qt::NoModifier, Caret(5, 5)));
  EXPECT_EQ(Active(d), Cell(3, 3));
}

TEST_F(SheetKeys, LeftStaysWithTheCellUnlessTheCaretIsAtTheStart) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kUnit, 3);
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_Left, Qt::NoModifier, Caret(1, 2)));
  EXPECT_EQ(Active(d), Cell(5, 3));
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Left, Qt::NoModifier, Caret(0, 2)));
  EXPECT_EQ(Active(d), Cell(4, 3));
  // Column 2 is the first of the block: nothing to the left, the key is used up.
  ActivateCell(d, DetailCol::kName1, 3);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Left, Qt::NoModifier, Caret(0, 0)));
  EXPECT_EQ(Active(d), Cell(2, 3));
}

TEST_F(SheetKeys, RightSkipsLockedColumnsAndHonoursDecimalPlaces) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kUnitPrice, 3);
  // Unit price without decimal places: one before the end is not the end.
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_Right, Qt::NoModifier, Caret(3, 4)));
  d.SetDecimalPlaces(CellRange::Column(DetailCol::kUnitPrice), 2);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Right, Qt::NoModifier, Caret(3, 4)));
  // Column 7 (amount) is locked: the move lands on 摘要.
  EXPECT_EQ(Active(d), Cell(DetailCol::kRemark, 3));
}

TEST_F(SheetKeys, CtrlLeftAndRightGoToTheEndsOfTheRow) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kUnit, 8);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Right, Qt::ControlModifier, Caret(0, 3)));
  EXPECT_EQ(Active(d), Cell(18, 8));
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Left, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(2, 8));
}

TEST_F(SheetKeys, CtrlEndGoesToTheLastShownRowsLastEnterableColumn) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kName1, 1);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(18, 500));

  d.SetRowHidden(500, true);
  d.SetRowHidden(499, true);
  d.SetColumnHidden(18, true);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(17, 498));

  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Home, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(2, 1));
  // Home and End alone belong to the cell's editor.
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_End));
}

TEST_F(SheetKeys, CtrlHomeOnTheFormatSheetFindsTheFirstEnterableCell) {
  Sheet& f = docs().Format();
  ActivateCell(f, FormatRow::kValueCol, FormatRow::kCompanyStyle);
  EXPECT_TRUE(Press(f, WholeSheet(f), Qt::Key_Home, Qt::ControlModifier));
  EXPECT_EQ(Active(f), Cell(1, 1));
  // Ctrl+End lands on the last row's check box (適格請求書).
  EXPECT_TRUE(Press(f, WholeSheet(f), Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(Active(f), Cell(FormatRow::kValueCol, FormatRow::kQualifiedInvoice));
}

TEST_F(SheetKeys, PageUpAndDownMoveOnePageClampedToTheBlock) {
  Sheet& d = docs().Detail();
  struct Case {
    int from, key, pageRows, to;
  };
  const Case cases[] = {{1, Qt::Key_PageDown, 10, 11},   {495, Qt::Key_PageDown, 10, 500},
                        {500, Qt::Key_PageDown, 10, 500}, {25, Qt::Key_PageUp, 10, 15},
                        {3, Qt::Key_PageUp, 10, 1},       {3, Qt::Key_PageDown, 0, 4}};
  for (const Case& c : cases) {
    ActivateCell(d, DetailCol::kQuantity, c.from);
    EXPECT_TRUE(Press(d, DetailBlock(c.pageRows), c.key));
    EXPECT_EQ(Active(d), Cell(DetailCol::kQuantity, c.to)) << c.from << " " << c.pageRows;
  }
  EXPECT_EQ(PageRows(400, 20, 18), 20);
  EXPECT_EQ(PageRows(30, 20, 18), 1);
}

TEST_F(SheetKeys, UpAndDownSkipHiddenRowsAndLockedCells) {
  Sheet& d = docs().Detail();
  d.SetLocked(CellRange::Cell(DetailCol::kQuantity, 5), true);  // as on a subtotal row
  d.SetRowHidden(6, true);
  ActivateCell(d, DetailCol::kQuantity, 4);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Down));
  EXPECT_EQ(Active(d), Cell(4, 7));
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Up));
  EXPECT_EQ(Active(d), Cell(4, 4));
  // Ctrl: to the first or last shown row.
  d.SetRowHidden(1, true);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Up, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(4, 2));
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Down, Qt::ControlModifier));
  EXPECT_EQ(Active(d), Cell(4, 500));
  // Nothing below the last row: the key is used up, the cell stays.
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Down));
  EXPECT_EQ(Active(d), Cell(4, 500));
}

TEST_F(SheetKeys, UpAndDownOnADropDownStayWithItsList) {
  Sheet& f = docs().Format();
  ActivateCell(f, FormatRow::kValueCol, FormatRow::kTaxKind);
  EXPECT_FALSE(Press(f, WholeSheet(f), Qt::Key_Down));
  EXPECT_EQ(f.ActiveRow(), FormatRow::kTaxKind);
  EXPECT_TRUE(Press(f, WholeSheet(f), Qt::Key_Down, Qt::ControlModifier));
  EXPECT_EQ(f.ActiveRow(), FormatRow::kQualifiedInvoice);
  // From the tax rate the way up passes the tax kind's drop-down as a cell.
  ActivateCell(f, FormatRow::kValueCol, FormatRow::kTaxRate);
  EXPECT_TRUE(Press(f, WholeSheet(f), Qt::Key_Up));
  EXPECT_EQ(f.ActiveRow(), FormatRow::kTaxKind);
}

TEST_F(SheetKeys, DeleteClearsNumberAndDateCellsAndMarksTheDocument) {
  Sheet& d = docs().Detail();
  d.SetText(DetailCol::kQuantity, 2, QStringLiteral("3"));
  d.SetText(DetailCol::kAmount, 2, QStringLiteral("3,000"));
  d.SetText(DetailCol::kName1, 2, QStringLiteral("机"));
  App().DocModified = false;

  ActivateCell(d, DetailCol::kQuantity, 2);
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_Delete));
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 2), QString());
  EXPECT_TRUE(App().DocModified);

  // Text cells delete in their editor; locked cells keep their value.
  App().DocModified = false;
  ActivateCell(d, DetailCol::kName1, 2);
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_Delete));
  EXPECT_EQ(d.Text(DetailCol::kName1, 2), QStringLiteral("机"));
  d.SetActiveCell(DetailCol::kAmount, 2);
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_Delete));
  EXPECT_EQ(d.Text(DetailCol::kAmount, 2), QStringLiteral("3,000"));
  EXPECT_FALSE(App().DocModified);

  Sheet& tab = docs().DocKind(1);
  tab.SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2024/04/01"));
  ActivateCell(tab, header_col::kValue, tab_row::kDate);
  EXPECT_TRUE(Press(tab, WholeSheet(tab), Qt::Key_Delete));
  EXPECT_EQ(tab.Text(header_col::kValue, tab_row::kDate), QString());
  EXPECT_TRUE(App().DocModified);
}

TEST_F(SheetKeys, TypingZeroIntoANumberCellMarksTheDocumentAndIsTyped) {
  Sheet& d = docs().Detail();
  App().DocModified = false;
  ActivateCell(d, DetailCol::kName2, 2);
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_0));
  EXPECT_FALSE(App().DocModified);
  ActivateCell(d, DetailCol::kUnitPrice, 2);
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_0));
  EXPECT_TRUE(App().DocModified);
}

TEST_F(SheetKeys, CtrlAAndF2SelectTheWholeText) {
  Sheet& d = docs().Detail();
  QList<QPair<int, int>> selections;
  QObject::connect(&d, &Sheet::editSelectionRequested,
                   [&](int start, int length) { selections << qMakePair(start, length); });
  d.SetText(DetailCol::kName1, 2, QStringLiteral("机ab"));
  ActivateCell(d, DetailCol::kName1, 2);
  d.BeginEdit(DetailCol::kName1, 2);

  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_A, Qt::ControlModifier, CaretOf(d)));
  // The selection counts Shift_JIS bytes: 机 is two.
  EXPECT_EQ(selections.last(), qMakePair(0, 4));
  // F2 with the caret at the start: to the end; with the caret at the end: all again.
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_F2, Qt::NoModifier, Caret(0, 3)));
  EXPECT_EQ(selections.last(), qMakePair(3, 0));
  EXPECT_TRUE(Press(d, DetailBlock(), Qt::Key_F2, Qt::NoModifier, Caret(3, 3)));
  EXPECT_EQ(selections.last(), qMakePair(0, 4));
  // Plain A is typed.
  EXPECT_FALSE(Press(d, DetailBlock(), Qt::Key_A));
}

TEST_F(SheetKeys, TheListMovesOverItsReadOnlyRows) {
  Sheet& list = docs().List();
  list.SetMaxRows(30);
  SheetKeyBlock block{1, list_col::kLastShown, 1, 30, 10, true};
  ActivateCell(list, 1, 5);
  EXPECT_TRUE(Press(list, block, Qt::Key_Down));
  EXPECT_EQ(Active(list), Cell(1, 6));
  EXPECT_TRUE(Press(list, block, Qt::Key_PageDown));
  EXPECT_EQ(Active(list), Cell(1, 16));
  EXPECT_TRUE(Press(list, block, Qt::Key_End, Qt::ControlModifier));
  EXPECT_EQ(Active(list), Cell(14, 30));
  EXPECT_TRUE(Press(list, block, Qt::Key_Left));
  EXPECT_EQ(Active(list), Cell(13, 30));
  // Delete does nothing to a list row.
  list.SetText(13, 30, QStringLiteral("1,000"));
  EXPECT_FALSE(Press(list, block, Qt::Key_Delete));
  EXPECT_EQ(list.Text(13, 30), QStringLiteral("1,000"));
}

TEST_F(SheetKeys, CaretOfReadsTheSheetsOwnEdit) {
  Sheet& d = docs().Detail();
  ActivateCell(d, DetailCol::kName1, 2);
  EXPECT_FALSE(CaretOf(d).editing);
  d.BeginEdit(DetailCol::kName1, 2);
  d.UpdateEdit(QStringLiteral("abc"), 1);
  const EditCaret caret = CaretOf(d);
  EXPECT_TRUE(caret.editing);
  EXPECT_EQ(caret.position, 1);
  EXPECT_EQ(caret.length, 3);
}

TEST_F(SheetKeys, EnterAndTabCommitAndGoOnToTheNextEnterableCell) {
  Sheet& format = docs().Format();
  const SheetKeyBlock block = WholeSheet(format);
  // 案件名 is followed by its two buttons; the end of the row wraps to the
  // value of the next row, Shift goes back over the wrap.
  ActivateCell(format, FormatRow::kValueCol, FormatRow::kTitle);
  format.BeginEdit(FormatRow::kValueCol, FormatRow::kTitle);
  format.UpdateEdit(QStringLiteral("新築工事"), 4);
  EXPECT_TRUE(Press(format, block, Qt::Key_Return));
  EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kTitle), QStringLiteral("新築工事"));
  EXPECT_EQ(Active(format), Cell(format_col::kCall, FormatRow::kTitle));
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    Cell to;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, {format_col::kRegister, FormatRow::kTitle}},
      {Qt::Key_Enter, Qt::KeypadModifier, {FormatRow::kValueCol, FormatRow::kMemo1}},
      {Qt::Key_Backtab, Qt::ShiftModifier, {format_col::kRegister, FormatRow::kTitle}},
      {Qt::Key_Return, Qt::ShiftModifier, {format_col::kCall, FormatRow::kTitle}},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(Press(format, block, s.key, s.mods));
    EXPECT_EQ(Active(format), s.to) << s.key;
  }
  // The last cell of the block: the entry is committed, the cell stays.
  const int last = format.MaxRows();
  ActivateCell(format, FormatRow::kValueCol, last);
  EXPECT_TRUE(Press(format, block, Qt::Key_Tab));
  EXPECT_EQ(Active(format).second, last);
  // Ctrl+Tab is left to others.
  EXPECT_FALSE(Press(format, block, Qt::Key_Tab, Qt::ControlModifier));
}
