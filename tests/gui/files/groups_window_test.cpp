// The groups through the real windows offscreen: the group information over
// real group files, the choice of the current group from the main window and
// from the initial menu, and a damaged group file that must not keep the user
// from the other groups.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/settings_registry.h"
#include "core/store/file_error.h"
#include "core/store/store_fixtures.h"
#include "gui/files/group_info_dialog.h"
#include "gui/shell/window_helpers.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

// What the group information showed, read while it was open.
struct ShownInfo {
  QString title;
  QStringList names, counts;
  QList<QColor> colours;
  QString total;
  QString totalStyle;
  // True only when the close button is the default button and reads 閉じる.
  bool closeIsDefault = false;
  int height = 0;
  bool smallestIsSet = false;
  // Read after the click: the window is no longer visible.
  bool closed = false;
};

class GroupsWindowTest : public ::testing::Test {
 protected:
  // env_ takes program_.Folder(), so program_ must stay declared first.
  GroupsWindowTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}

  gui::InitialMenu* Start() { return StartRun(run_); }

  // Presses "stt" of the initial menu; the main window, or null when the
  // program ended instead.
  gui::MainWindow* Enter(gui::InitialMenu* menu) { return EnterMain(*run_, menu); }

  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
  }

  // The initial menu and the main window each carry a label named lblGroup.
  static QString GroupLabel(QWidget* window) {
    return window->findChild<QLabel*>(QStringLiteral("lblGroup"))->text();
  }

  // Replaces the file's content with 8,192 'x' bytes, so the file can no longer be read as a group
  // file.
  static void Garble(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, 'x'));
  }

  // Triggers "grp" and reads the window it opens, then presses 閉じる.
  static ShownInfo ShowGroupInfoOf(gui::MainWindow* main) {
    ShownInfo shown;
    // The command lets pending events run before it counts, so the check
    // waits for the window rather than for the next turn of the loop.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&shown, &poll] {
      auto* dialog = qobject_cast<gui::GroupInfoDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll.stop();
      shown.title = dialog->windowTitle();
      QTableWidget* sheet = dialog->Sheet();
      // Column 0 holds the group name, column 1 the count, whose colour is also kept.
      for (int r = 0; r < sheet->rowCount(); ++r) {
        shown.names << sheet->item(r, 0)->text();
        shown.counts << sheet->item(r, 1)->text();
        shown.colours << sheet->item(r, 1)->foreground().color();
      }
      shown.total = dialog->TotalLabel()->text();
      shown.totalStyle = dialog->TotalLabel()->styleSheet();
      auto* close = dialog->findChild<QPushButton*>(QStringLiteral("close"));
      shown.closeIsDefault = close->isDefault() && close->text() == "閉じる";
      shown.height = dialog->height();
      shown.smallestIsSet = dialog->minimumSize() == QSize(TwipsToPixelsX(dialog, 5400),
                                                           TwipsToPixelsY(dialog, 4200));
      SaveShot(dialog, QStringLiteral("group_info"));
      close->click();
      shown.closed = !dialog->isVisible();
    });
    poll.start();
    main->findChild<QAction*>(QStringLiteral("tbr_grp"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(poll.isActive()) << "the group information did not open";
    return shown;
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(GroupsWindowTest, TheGroupInformationCountsTheRealGroupFiles) {
  gui::MainWindow* main = Enter(Start());
  ASSERT_NE(main, nullptr);  // group 1 holds the first document file now
  // Index 2 is group 2, given 1,034 documents.
  ASSERT_TRUE(AddDocs(App().DataFilePaths[2], 1, 1034, 1));
  App().GroupNames[2] = QStringLiteral("第二営業部");
  // Counting the groups must raise no box.
  const int boxes = int(run_->answers.boxes.size());

  const ShownInfo shown = ShowGroupInfoOf(main);
  EXPECT_TRUE(shown.closed);
  EXPECT_EQ(run_->answers.boxes.size(), boxes);
  EXPECT_EQ(shown.title, "■ グループ情報表示 ■");
  ASSERT_EQ(shown.counts.size(), 50);
  EXPECT_EQ(shown.names[0], "＜グループ－１＞");
  EXPECT_EQ(shown.names[1], "第二営業部");
  EXPECT_EQ(shown.counts[0], "1 / 1,200");
  EXPECT_EQ(shown.counts[1], "1,034 / 1,200");
  // Black marks a counted group with documents, grey an empty one.
  EXPECT_EQ(shown.colours[1], QColor(0, 0, 0));
  for (int i = 2; i < 50; ++i) {
    EXPECT_EQ(shown.counts[i], "0 / 1,200") << i;
    EXPECT_EQ(shown.colours[i], QColor(128, 128, 128)) << i;
  }
  // The total is 1 + 1,034 = 1,035, out of 50 groups × 1,200 = 60,000.
  EXPECT_EQ(shown.total, " 書類ファイル数合計： 1,035 / 60,000 ");
  EXPECT_TRUE(shown.totalStyle.contains("#F8FFF8"));
  EXPECT_TRUE(shown.closeIsDefault);
  const QRect area = main->screen()->availableGeometry();
  // The height is 95% of the available height of the main window's screen.
  EXPECT_EQ(shown.height, area.height() * 95 / 100);
  EXPECT_TRUE(shown.smallestIsSet);
  Close(main);
}

TEST_F(GroupsWindowTest, NoToTheRetryBoxShowsTheUncountedGroupsAndTheTotalInRed) {
  gui::MainWindow* main = Enter(Start());
  ASSERT_NE(main, nullptr);
  // Group 3's file is damaged; the No answers the retry box that the count raises for it.
  Garble(App().DataFilePaths[3]);
  run_->answers.Answer(MsgAnswer::No);
  const int boxes = int(run_->answers.boxes.size());

  const ShownInfo shown = ShowGroupInfoOf(main);
  ASSERT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(run_->answers.Last().text, FileErrorText("処理"));
  ASSERT_EQ(shown.counts.size(), 50);
  // Groups 1 and 2 are counted before the damaged file; from group 3 on every count, and the
  // total, show "?" in red, so counting stops there.
  EXPECT_EQ(shown.counts[0], "1 / 1,200");
  EXPECT_EQ(shown.counts[1], "0 / 1,200");
  for (int i = 2; i < 50; ++i) {
    EXPECT_EQ(shown.counts[i], "? / 1,200") << i;
    EXPECT_EQ(shown.colours[i], QColor(255, 0, 0)) << i;
  }
  EXPECT_EQ(shown.total, " 書類ファイル数合計： ? / 60,000 ");
  EXPECT_TRUE(shown.totalStyle.contains("#ff0000"));
  Close(main);
}

TEST_F(GroupsWindowTest, ChangingTheGroupInTheMainWindowShowsThatGroupsListAndIsKept) {
  gui::MainWindow* main = Enter(Start());
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(AddDocs(App().DataFilePaths[2], 1, 3, 1));
  App().GroupNames[2] = QStringLiteral("第二営業部");

  // Index -1 cancels the choice: the group and its one-row list stay.
  run_->answers.AnswerSelect(-1);  // cancel: the list stays
  main->findChild<QAction*>(QStringLiteral("mnu_grs"))->trigger();
  EXPECT_EQ(App().CurrentGroup, 1);
  EXPECT_EQ(Docs().List().MaxRows(), 1);

  run_->answers.AnswerSelect(1);
  main->findChild<QAction*>(QStringLiteral("mnu_grs"))->trigger();
  EXPECT_EQ(run_->answers.selections.last().prompt, "グループを選択してください。");
  EXPECT_EQ(App().CurrentGroup, 2);
  EXPECT_EQ(GroupLabel(main), "第二営業部");
  EXPECT_EQ(Docs().List().MaxRows(), 3);
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kTitle, 3), "案件3");
  Close(main);
  // The chosen group is kept under "grp" after the program closes.
  EXPECT_EQ(RegistryGet(QStringLiteral("grp")), "2");
}

TEST_F(GroupsWindowTest, ADamagedCurrentGroupFileLeavesTheOtherGroupsReachable) {
  gui::MainWindow* main = Enter(Start());
  ASSERT_NE(main, nullptr);
  // Group 2 gets two documents; the program is closed before group 1's file is damaged.
  ASSERT_TRUE(AddDocs(App().DataFilePaths[2], 1, 2, 1));
  Close(main);
  Garble(App().DataFilePaths[1]);

  // The current group cannot be listed: after No the program ends.
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  // No answers the question raised because the current group cannot be listed, and the program
  // ends instead of showing the main window.
  run_->answers.Answer(MsgAnswer::No);
  EXPECT_EQ(Enter(menu), nullptr);
  EXPECT_TRUE(run_->shell.Ended());
  EXPECT_EQ(run_->answers.Last().title, "■ 強制終了 ■");
  // The run is dropped and the sheets set up again before the next start.
  run_.reset();
  Docs().SetUp();

  // The next start chooses another group without touching the damaged file.
  menu = Start();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GroupLabel(menu), "＜前回終了時のグループ＞");
  run_->answers.AnswerSelect(1);
  QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("grp")), Qt::LeftButton);
  // Choosing group 2 raises no box, so the damaged file of group 1 is not opened.
  EXPECT_TRUE(run_->answers.boxes.isEmpty());
  ASSERT_EQ(run_->answers.selections.size(), 1);
  // The choice opened with its first entry selected.
  EXPECT_EQ(run_->answers.selections[0].initialIndex, 0);
  EXPECT_EQ(App().CurrentGroup, 2);
  EXPECT_EQ(GroupLabel(menu), "＜グループ－２＞");

  main = Enter(menu);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(run_->answers.boxes.isEmpty());
  EXPECT_EQ(GroupLabel(main), "＜グループ－２＞");
  // Group 2's two documents are listed.
  EXPECT_EQ(Docs().List().MaxRows(), 2);
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kTitle, 1), "案件1");
  Close(main);
  EXPECT_EQ(RegistryGet(QStringLiteral("grp")), "2");
}

}  // namespace
}  // namespace lks::test
