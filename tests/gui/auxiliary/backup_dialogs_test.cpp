// "bak" and "res" pressed on the real initial menu, offscreen: the boxes
// through the scripted answerer, the status label, the progress window of
// the copy, and the files that arrive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include "core/auxiliary/backup_fixture.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "gui/shell/gui_fixture.h"
#include "gui/shell/initial_menu.h"
#include "support/screenshot.h"

namespace lks::test {
namespace {

// The real initial menu offscreen, with a medium folder to copy to.
class BackupDialogs : public GuiFixture {
 protected:
  // Watches for the copy's progress window while a button's command runs.
  void WatchProgress() {
    watch_.setInterval(0);
    QObject::connect(&watch_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QProgressDialog*>(w);
        if (!dialog || dialog->objectName() != "BackupProgress" || !dialog->isVisible()) continue;
        progressTitle_ = dialog->windowTitle();
        progressMax_ = dialog->maximum();
        const QString label = dialog->findChild<QLabel*>()->text();
        if (!label.isEmpty() && !progressLabels_.contains(label)) {
          progressLabels_ << label;
          if (progressLabels_.size() == 2) SaveShot(dialog, "backup_progress");
        }
      }
    });
    watch_.start();
  }

  TempFolder media_;
  QTimer watch_;
  QString progressTitle_;
  int progressMax_ = -1;
  QStringList progressLabels_;
};

TEST_F(BackupDialogs, BackupAndRestoreThroughTheInitialMenu) {
  ASSERT_TRUE(MakeDataSet(program_.Path(), 1));
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Find<QWidget>(menu, "bak")->isEnabled());
  const auto saved = SetContent(program_.Path());

  WatchProgress();
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(media_.Path());
  answers_.Answer(MsgAnswer::Yes);
  QTest::mouseClick(Find<QWidget>(menu, "bak"), Qt::LeftButton);
  watch_.stop();
  ASSERT_EQ(answers_.boxes.size(), 3);
  EXPECT_EQ(answers_.boxes[0].title, "■ バックアップ ■");
  EXPECT_EQ(answers_.Last().text, "バックアップを終了しました。");
  EXPECT_EQ(progressTitle_, "■ バックアップ ■");
  EXPECT_EQ(progressMax_, 4);
  ASSERT_FALSE(progressLabels_.isEmpty());
  EXPECT_EQ(progressLabels_.first(), "「lks50x.dt1」をコピーしています…（1/4）");
  EXPECT_EQ(progressLabels_.last(), "「lks50x02.mdb」をコピーしています…（4/4）");
  EXPECT_EQ(Find<QLabel>(menu, "lblStatus")->text(), "「初期メニュ」のメニュを選択してください。");
  EXPECT_EQ(SetContent(media_.Path()), saved);

  // The data change, then the restore brings the backup back.
  ASSERT_TRUE(AddDocs(program_.File("lks50x01.mdb"), 7000, 3, 2));
  ASSERT_NE(SetContent(program_.Path()), saved);
  answers_.boxes.clear();
  progressLabels_.clear();
  WatchProgress();
  for (MsgAnswer a : {MsgAnswer::Ok, MsgAnswer::Yes}) answers_.Answer(a);
  answers_.AnswerFolder(media_.Path());
  for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No}) answers_.Answer(a);
  QTest::mouseClick(Find<QWidget>(menu, "res"), Qt::LeftButton);
  watch_.stop();
  ASSERT_EQ(answers_.boxes.size(), 6);
  EXPECT_EQ(answers_.boxes[0].title, "■ 初期メニュ ■");
  EXPECT_EQ(answers_.Last().title, "■ リストア（復元） ■");
  EXPECT_EQ(answers_.Last().text, "リストア（復元）を終了しました。");
  EXPECT_EQ(progressTitle_, "■ リストア（復元） ■");
  EXPECT_EQ(progressLabels_.size(), 4);
  EXPECT_EQ(SetContent(program_.Path()), saved);
  // CheckCommonDb ran after the restore: the buttons that need CommonDb stay on.
  EXPECT_TRUE(Find<QWidget>(menu, "bak")->isEnabled());
  EXPECT_FALSE(shell_.Ended());
}

// Cancel in the progress window stops the copy: a failure, and nothing of
// the backup is left in the folder.
TEST_F(BackupDialogs, CancelInTheProgressWindowCountsAsAFailure) {
  ASSERT_TRUE(MakeDataSet(program_.Path(), 1));
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  watch_.setInterval(0);
  QObject::connect(&watch_, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible() && d->value() >= 1)
        d->cancel();
  });
  watch_.start();
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(media_.Path());
  answers_.Answer(MsgAnswer::Yes);
  QTest::mouseClick(Find<QWidget>(menu, "bak"), Qt::LeftButton);
  watch_.stop();
  ASSERT_EQ(answers_.boxes.size(), 3);
  EXPECT_EQ(answers_.Last().text,
            "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(QDir(media_.Path()).entryList(QDir::Files), QStringList());
}

}  // namespace
}  // namespace lks::test
