// Ctrl+V on a cell of the detail screen, in the real main window offscreen:
// a clip of several cells copied from a spreadsheet fills rows and columns
// from the active cell, the rows that do not fit asked about first; a clip of
// one line stays the cell editor's own paste.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "gui/shell/sheet_view.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

class SheetPasteTest : public ::testing::Test {
 protected:
  SheetPasteTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~SheetPasteTest() override {
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // The detail screen with the editor open on the cell.
  QLineEdit* OpenDetailAt(int col, int row) {
    main_ = StartAndEnter(run_);
    if (!main_) return nullptr;
    QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(main_->ShownScreen(), "aam");
    ActivateCell(Docs().Detail(), col, row);
    Settle();
    Answers().boxes.clear();  // those of the start
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
  }
  // Ctrl+V as the keyboard gives it, shortcut handling and all.
  static void PressPaste() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    Settle();
  }
  static QString Rows(int first, int last) {
    return Docs().Detail().ClipText(1, first, Col::kStoredCount, last);
  }
  ScriptedAnswerer& Answers() { return run_->answers; }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  gui::MainWindow* main_ = nullptr;
};

QString SpreadsheetRows(int count) {
  QString clip;
  for (int i = 1; i <= count; ++i)
    clip += QStringLiteral("品目%1\t仕様1\t2\t個\t1500\r\n").arg(i, 3, 10, QLatin1Char('0'));
  return clip;
}

TEST_F(SheetPasteTest, ASpreadsheetClipFillsRowsAndColumnsFromTheActiveCell) {
  ASSERT_NE(OpenDetailAt(Col::kName1, 1), nullptr);
  Sheet& detail = Docs().Detail();
  ASSERT_TRUE(detail.EnterText(Col::kName1, 3, QStringLiteral("既存の行")));
  ActivateCell(detail, Col::kName1, 1);
  Settle();
  QApplication::clipboard()->setText(SpreadsheetRows(2));
  Answers().boxes.clear();
  App().DocModified = false;
  PressPaste();
  EXPECT_TRUE(Answers().boxes.isEmpty()) << "rows that fit need no question";
  for (int row = 1; row <= 2; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(detail.Text(Col::kName1, row), QStringLiteral("品目00%1").arg(row));
    EXPECT_EQ(detail.Text(Col::kName2, row), "仕様1");
    EXPECT_EQ(detail.Text(Col::kQuantity, row), "2.0");
    EXPECT_EQ(detail.Text(Col::kUnit, row), "個");
    EXPECT_EQ(detail.Text(Col::kUnitPrice, row), "1,500");
    EXPECT_EQ(detail.Text(Col::kAmount, row), "3,000");  // computed as when typed
  }
  EXPECT_EQ(detail.Text(Col::kName1, 3), "既存の行");
  EXPECT_EQ(detail.Text(Col::kRemark, 1), "");
  EXPECT_TRUE(App().DocModified);
  // The open editor shows the active cell's new text.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "品目001");
  EXPECT_EQ(detail.ActiveRow(), 1);

  // The toolbar's 貼付 pastes the same way.
  ActivateCell(detail, Col::kName2, 4);
  Settle();
  QApplication::clipboard()->setText(QStringLiteral("仕様X\t5\r\n仕様Y\r\n"));
  auto* paste = main_->findChild<QAction*>(QStringLiteral("tbr_pst"));
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  Settle();
  EXPECT_EQ(detail.Text(Col::kName2, 4), "仕様X");
  EXPECT_EQ(detail.Text(Col::kQuantity, 4), "5.0");
  EXPECT_EQ(detail.Text(Col::kName2, 5), "仕様Y");
  EXPECT_TRUE(Answers().boxes.isEmpty());
}

TEST_F(SheetPasteTest, SixHundredRowsAskFirstAndFillTheSheetToItsLastRow) {
  ASSERT_NE(OpenDetailAt(Col::kName1, 1), nullptr);
  Sheet& detail = Docs().Detail();
  QApplication::clipboard()->setText(SpreadsheetRows(600));
  const QString before = Rows(1, 500);
  const QString question =
      "カーソルのある行（１行目）から６００行のデータを貼り付けると、最後の方の行が消失します。"
      "\r\r貼り付けを実行してよろしいですか？";

  // No: nothing pasted, not even into the edited cell.
  Answers().Answer(MsgAnswer::No);
  PressPaste();
  ASSERT_EQ(Answers().boxes.size(), 1);
  EXPECT_EQ(Answers().Last().title, "■ 貼り付け ■");
  EXPECT_EQ(Answers().Last().text, question);
  EXPECT_EQ(int(Answers().Last().buttons), int(MsgButtons::YesNo));
  EXPECT_EQ(Rows(1, 500), before);

  Answers().Answer(MsgAnswer::Yes);
  PressPaste();
  ASSERT_EQ(Answers().boxes.size(), 2);
  EXPECT_EQ(detail.Text(Col::kName1, 1), "品目001");
  EXPECT_EQ(detail.Text(Col::kName1, 500), "品目500");
  EXPECT_EQ(detail.Text(Col::kAmount, 500), "3,000");
  EXPECT_EQ(detail.Text(Col::kName2, 250), "仕様1");
}

TEST_F(SheetPasteTest, AClipOfOneLineStaysTheCellEditorsOwnPaste) {
  QLineEdit* editor = OpenDetailAt(Col::kName1, 2);
  ASSERT_NE(editor, nullptr);
  Sheet& detail = Docs().Detail();
  // A line copied with its line break, as a cell of a spreadsheet is.
  for (const QString& clip : {QStringLiteral("1/2\" パイプ"), QStringLiteral("1/2\" パイプ\r\n")}) {
    SCOPED_TRACE(clip.toStdString());
    ActivateCell(detail, Col::kName1, 2);
    Settle();
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("型"));
    editor->setCursorPosition(1);
    QApplication::clipboard()->setText(clip);
    PressPaste();
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("型1/2\" パイプ"))) << editor->text().toStdString();
    EXPECT_EQ(detail.Text(Col::kName1, 3), "");
    EXPECT_EQ(detail.Text(Col::kName2, 2), "");
  }
  EXPECT_TRUE(Answers().boxes.isEmpty());
}

}  // namespace
}  // namespace lks::test
