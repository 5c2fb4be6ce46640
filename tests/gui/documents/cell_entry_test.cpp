// Typing into the detail screen as a person does, keys sent to the open
// editor and read back from it: where the caret stands on entering a cell
// (F2, Left, Right, Home, End), Enter and Tab going on to the next cell, and
// what number and date cells make of full-width and malformed input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/documents/document_screens.h"
#include "gui/shell/sheet_view.h"
#include "support/gui_keys.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

using namespace lks;
using lks::test::SendKey;
using lks::test::Settle;
using lks::test::Type;

namespace {

class CellEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    sheets_ = std::make_unique<DocumentSheets>();
    events_ = std::make_unique<ScreenEvents>(*sheets_);
    screens_ = std::make_unique<DocumentScreens>(*sheets_, *events_);
  }
  void TearDown() override {
    screens_.reset();
    events_.reset();
    sheets_.reset();
    ApplySettingsDefaults();
    App().DocModified = false;
  }

  // Shows a screen with the focus in its sheet, on the given cell.
  SheetView* Open(const QString& code, int col, int row) {
    QWidget* screen = screens_->Screen(code);
    screen->resize(1000, 600);
    screen->show();
    QApplication::setActiveWindow(screen);
    SheetView* view = screens_->View(code);
    view->setFocus();
    Settle();
    view->setCurrentIndex(view->IndexOf(col, row));
    Settle();
    return view;
  }
  QLineEdit* Editor(SheetView* view) { return view->viewport()->findChild<QLineEdit*>(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendKey(QApplication::focusWidget(), key, QString(), modifiers);
  }
  QPair<int, int> Active(const Sheet& sheet) {
    return qMakePair(sheet.ActiveCol(), sheet.ActiveRow());
  }
  Sheet& Detail() { return sheets_->Detail(); }

  test::ScriptedAnswerer answerer;
  test::RecordingFeedback feedback;
  std::unique_ptr<DocumentSheets> sheets_;
  std::unique_ptr<ScreenEvents> events_;
  std::unique_ptr<DocumentScreens> screens_;
};

}  // namespace

TEST_F(CellEntryTest, EnteringACellSelectsItsTextWithTheCaretAtTheStart) {
  Detail().SetText(DetailCol::kName2, 3, QStringLiteral("見積ab"));
  SheetView* view = Open(QStringLiteral("aam"), DetailCol::kName1, 3);
  Key(Qt::Key_Right);  // from the empty cell to the one holding text
  ASSERT_EQ(Active(Detail()), qMakePair(DetailCol::kName2, 3));
  QLineEdit* edit = Editor(view);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("見積ab"));
  EXPECT_EQ(edit->cursorPosition(), 0);
  EXPECT_EQ(Detail().EditCaret(), 0);
}

TEST_F(CellEntryTest, F2TogglesBetweenTheWholeTextAndTheCaretAtTheEnd) {
  Detail().SetText(DetailCol::kName1, 2, QStringLiteral("abc"));
  SheetView* view = Open(QStringLiteral("aam"), DetailCol::kName1, 2);
  QLineEdit* edit = Editor(view);
  ASSERT_NE(edit, nullptr);
  struct Step {
    int caret;
    const char* selected;
  };
  const Step steps[] = {{3, ""}, {0, "abc"}, {3, ""}, {0, "abc"}};
  for (const Step& s : steps) {
    Key(Qt::Key_F2);
    ASSERT_EQ(Editor(view), edit);
    EXPECT_EQ(edit->cursorPosition(), s.caret);
    EXPECT_EQ(edit->selectedText(), QString::fromUtf8(s.selected));
  }
  EXPECT_EQ(Active(Detail()), qMakePair(DetailCol::kName1, 2));
}

TEST_F(CellEntryTest, LeftAndRightFollowTheCaretFromTheMomentACellIsEntered) {
  Sheet& d = Detail();
  d.SetText(DetailCol::kName2, 4, QStringLiteral("abc"));
  SheetView* view = Open(QStringLiteral("aam"), DetailCol::kName2, 4);
  // Caret at the start: one Left leaves the cell.
  Key(Qt::Key_Left);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName1, 4));

  // Right just after entering a non-empty cell stays in it, and moves the
  // caret up to the end; only there does Right leave.
  Key(Qt::Key_Right);
  ASSERT_EQ(Active(d), qMakePair(DetailCol::kName2, 4));
  int presses = 0;
  while (Active(d).first == DetailCol::kName2 && presses < 10) {
    Key(Qt::Key_Right);
    ++presses;
  }
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kQuantity, 4));
  EXPECT_GE(presses, 2);  // the caret went through the text first
  EXPECT_LE(presses, 4);

  // End puts the caret after the text: Right leaves at once. Home puts it
  // at the start: Left leaves at once.
  view->setCurrentIndex(view->IndexOf(DetailCol::kName2, 4));
  Settle();
  Key(Qt::Key_End);
  EXPECT_EQ(Editor(view)->cursorPosition(), 3);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName2, 4));
  Key(Qt::Key_Right);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kQuantity, 4));
  view->setCurrentIndex(view->IndexOf(DetailCol::kName2, 4));
  Settle();
  Key(Qt::Key_End);
  Key(Qt::Key_Home);
  EXPECT_EQ(Editor(view)->cursorPosition(), 0);
  EXPECT_EQ(Editor(view)->selectedText(), QString());
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName2, 4));
  Key(Qt::Key_Left);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName1, 4));

  // An empty cell: its caret is at the start and at the end.
  ASSERT_TRUE(d.Text(DetailCol::kName1, 4).isEmpty());
  Key(Qt::Key_Right);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName2, 4));
}

TEST_F(CellEntryTest, EnterAndTabCommitAndGoOnToTheNextCell) {
  Sheet& d = Detail();
  Open(QStringLiteral("aam"), DetailCol::kName1, 1);
  Type(QStringLiteral("TABテスト"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName2, 1));
  Type(QStringLiteral("X"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kQuantity, 1));
  Type(QStringLiteral("Y"));
  EXPECT_EQ(d.Text(DetailCol::kName1, 1), QStringLiteral("TABテスト"));
  EXPECT_EQ(d.Text(DetailCol::kName2, 1), QStringLiteral("X"));

  // Back with Shift, the text kept; the typed text replaces the selected one.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName2, 1));
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName1, 1));
  EXPECT_EQ(d.Text(DetailCol::kName2, 1), QStringLiteral("X"));

  // Locked and hidden cells are passed over; the end of the row wraps to the
  // first enterable cell of the next row, and Shift goes back over the wrap.
  ActivateCell(d, DetailCol::kUnitPrice, 1);
  Settle();
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kRemark, 1));  // past the locked amount
  ActivateCell(d, DetailCol::kMasterStore, 1);
  Settle();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kName1, 2));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Active(d), qMakePair(DetailCol::kMasterStore, 1));
}

TEST_F(CellEntryTest, EnterOnTheListStillOpensTheDocument) {
  Sheet& list = sheets_->List();
  list.SetMaxRows(3);
  const QStringList codes = {"aaf", "aao", "aam", "aar"};
  QStringList opened;
  for (const QString& code : codes)
    RegisterCommand(code, [&opened, code](const QString&) { opened << code; });
  screens_->View(QStringLiteral("aas"))->show();  // shown once a list is loaded
  Open(QStringLiteral("aas"), 1, 2);
  Key(Qt::Key_Return);
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(Active(list), qMakePair(1, 2));
  for (const QString& code : codes) RegisterCommand(code, {});
}

TEST_F(CellEntryTest, NumberCellsTakeFullWidthInputAndRefuseWhatIsNoNumber) {
  Sheet& d = Detail();
  d.SetDecimalPlaces(CellRange::Column(DetailCol::kQuantity), 2);
  d.SetThousandsSeparator(CellRange::Column(DetailCol::kUnitPrice), true);
  SheetView* view = Open(QStringLiteral("aam"), DetailCol::kQuantity, 1);
  // Typed with the input method on: full-width digits, minus and point.
  Type(QStringLiteral("－１２．５"));
  EXPECT_EQ(Editor(view)->text(), QStringLiteral("-12.5"));
  Key(Qt::Key_Return);
  EXPECT_EQ(d.Text(DetailCol::kQuantity, 1), QStringLiteral("-12.50"));
  EXPECT_EQ(feedback.beeps, 0);

  // Pasted.
  ActivateCell(d, DetailCol::kUnitPrice, 1);
  Settle();
  QApplication::clipboard()->setText(QStringLiteral("１，０００"));
  Editor(view)->paste();
  EXPECT_EQ(Editor(view)->text(), QStringLiteral("1,000"));
  Key(Qt::Key_Tab);
  EXPECT_EQ(d.Text(DetailCol::kUnitPrice, 1).remove(QLatin1Char(',')).toDouble(), 1000.0);
  EXPECT_EQ(d.Text(DetailCol::kAmount, 1).remove(QLatin1Char(',')).toDouble(), -12500.0);

  // No number: refused with the beep, the old value kept.
  const QString before = d.Text(DetailCol::kQuantity, 1);
  for (const char* typed : {"1e3", "12-3", "1.2.3"}) {
    ActivateCell(d, DetailCol::kQuantity, 1);
    Settle();
    Type(QString::fromLatin1(typed));
    EXPECT_EQ(Editor(view)->text(), QString::fromLatin1(typed));
    const int beeps = feedback.beeps;
    Key(Qt::Key_Return);
    EXPECT_EQ(d.Text(DetailCol::kQuantity, 1), before) << typed;
    EXPECT_EQ(feedback.beeps, beeps + 1) << typed;
  }
}
