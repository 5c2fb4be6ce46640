// The open editor of a cell: a TAB or a line break typed or pasted into it
// becomes a blank, in the editor as in the cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "core/shell/sheet.h"
#include "gui/shell/sheet_view.h"
#include "support/gui_keys.h"

using namespace lks;
using lks::test::SendKey;
using lks::test::Settle;
using lks::test::Type;

namespace {

// Keeps a sheet in permanent edit mode, so its active cell has an open line editor from the start,
// with beeps switched off.
class CellPasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.SetEditModePermanent(true);
    sheet.SetBeepEnabled(false);
    view = std::make_unique<SheetView>(&sheet);
    view->resize(500, 200);
    view->show();
    QApplication::setActiveWindow(view.get());
    view->setFocus();
    Settle();
  }
  // Returns null when the active cell has no open editor, which is why each test asserts against
  // null before using it.
  QLineEdit* Editor() { return view->viewport()->findChild<QLineEdit*>(); }
  void MoveTo(int col, int row) {
    view->setCurrentIndex(view->IndexOf(col, row));
    Settle();
  }

  Sheet sheet{2, 3};
  std::unique_ptr<SheetView> view;
};

TEST_F(CellPasteTest, PastedTabsAndLineBreaksBecomeBlanksInTheOneCell) {
  // Each break character becomes its own blank, so "\r\n" turns into two blanks and a trailing
  // break stays as trailing blanks; the text keeps its length.
  const struct {
    QString pasted, kept;
  } cases[] = {
      {QStringLiteral("品名\t数量"), QStringLiteral("品名 数量")},
      {QStringLiteral("一行目\r\n二行目\r\n"), QStringLiteral("一行目  二行目  ")},
      {QStringLiteral("a\nb"), QStringLiteral("a b")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted.toStdString());
    MoveTo(1, 1);
    ASSERT_NE(Editor(), nullptr);
    QApplication::clipboard()->setText(c.pasted);
    // Selecting all first makes the paste replace the whole text, so the one cell (1,1) can serve
    // every case in turn.
    Editor()->selectAll();
    Editor()->paste();
    Settle();
    EXPECT_EQ(Editor()->text(), c.kept);
    EXPECT_EQ(sheet.EditText(), c.kept);
    // Leaving the cell stores the editor's text. The checks after it show that the pasted breaks
    // did not spill into row 2 or column 2.
    MoveTo(1, 2);
    EXPECT_EQ(sheet.Text(1, 1), c.kept);
    EXPECT_EQ(sheet.Text(1, 2), QString()) << "the next row keeps its text";
    EXPECT_EQ(sheet.Text(2, 1), QString()) << "the next column keeps its text";
  }
}

TEST_F(CellPasteTest, TypedTabInTheEditorTextBecomesABlank) {
  MoveTo(2, 1);
  ASSERT_NE(Editor(), nullptr);
  Type(QStringLiteral("ab"));
  // A TAB reaching the editor's text (an input method, a paste shortcut of
  // the platform) is kept as a blank.
  Editor()->insert(QStringLiteral("\t"));
  Type(QStringLiteral("c"));
  Settle();
  EXPECT_EQ(sheet.EditText(), QStringLiteral("ab c"));
  MoveTo(2, 2);
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("ab c"));
}

TEST_F(CellPasteTest, TheCaretStaysAfterAPasteWhoseBreaksBecameBlanks) {
  MoveTo(1, 1);
  ASSERT_NE(Editor(), nullptr);
  Type(QStringLiteral("abcd"));
  Editor()->setCursorPosition(2);
  QApplication::clipboard()->setText(QStringLiteral("x\ty"));
  Editor()->paste();
  Settle();
  EXPECT_EQ(Editor()->text(), QStringLiteral("abx ycd"));
  // The caret was at 2, and the pasted "x\ty" stays three characters with the TAB kept as one
  // blank. The caret therefore ends at 2 + 3 = 5, and the typed Z lands between y and c.
  EXPECT_EQ(Editor()->cursorPosition(), 5);
  Type(QStringLiteral("Z"));
  EXPECT_EQ(sheet.EditText(), QStringLiteral("abx yZcd"));
}

}  // namespace
