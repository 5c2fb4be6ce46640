// 明細行貼り付け on the detail screen of the real main window offscreen: rows
// that would run past the sheet's last row are asked about first.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/calc/detail_row_ops.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// program_ is declared before env_ because env_'s initializer uses program_.Folder(), and members
// are built in declaration order. The destructor ends the run first. It then resets the row
// clipboard, the documents and the settings, which outlive a single test.
class RowPasteTest : public ::testing::Test {
 protected:
  RowPasteTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~RowPasteTest() override {
    run_.reset();
    DetailRowClipboard() = RowClipboard{};
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // The detail screen with rows 1..count named "行1".. and copied as rows.
  bool OpenDetailWithCopiedRows(int count) {
    // The program is started and its opening steps passed; Ctrl+F12 then moves to the detail
    // screen, named "aam".
    main_ = StartAndEnter(run_);
    if (!main_) return false;
    QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
    Sheet& detail = Docs().Detail();
    QList<int> rows;
    for (int row = 1; row <= count; ++row) {
      detail.EnterText(Col::kName1, row, QStringLiteral("行%1").arg(row));
      rows << row;
    }
    // The row clipboard is filled directly from rows 1..count rather than through the copy menu.
    DetailRowClipboard() = ClipOfDetailRows(detail, rows);
    Settle();
    Answers().boxes.clear();  // those of the start
    return main_->ShownScreen() == "aam";
  }
  void Trigger(const char* name) {
    auto* action = main_->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
    Settle();
  }
  ScriptedAnswerer& Answers() { return run_->answers; }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  gui::MainWindow* main_ = nullptr;
};

// Three rows pasted before row 499 fit only as 499 and 500. The third would run past the sheet's
// last row, so the question comes first.
TEST_F(RowPasteTest, RowsPastedPastTheLastRowAreWarnedAboutFirst) {
  ASSERT_TRUE(OpenDetailWithCopiedRows(3));
  Sheet& detail = Docs().Detail();
  ActivateCell(detail, Col::kName1, 499);
  Settle();
  const QString question =
      "カーソルのある行（４９９行目）の前に３行のデータを貼り付けると、最後の方の行が消失します。"
      "\r\r行貼り付けを実行してよろしいですか？";

  // With No, row 499 stays empty.
  Answers().Answer(MsgAnswer::No);
  Trigger("mnu_r03");
  ASSERT_EQ(Answers().boxes.size(), 1);
  EXPECT_EQ(Answers().Last().title, "■ 明細行貼り付け ■");
  EXPECT_EQ(Answers().Last().text, question);
  EXPECT_EQ(detail.Text(Col::kName1, 499), "");

  Answers().Answer(MsgAnswer::Yes);
  Trigger("mnu_r03");
  ASSERT_EQ(Answers().boxes.size(), 2);
  EXPECT_EQ(Answers().Last().text, question);
  // With Yes, the first two copied rows land in 499 and 500, and the sheet stays at 500 rows.
  EXPECT_EQ(detail.Text(Col::kName1, 499), "行1");
  EXPECT_EQ(detail.Text(Col::kName1, 500), "行2");
  EXPECT_EQ(detail.MaxRows(), 500);
}

}  // namespace
}  // namespace lks::test
