// The restore of a backup set over the data folder's own, in a child
// process killed (SIGKILL) at random moments: half of the kills come right
// before a randomly chosen step (a journal write, a rename or removal in the
// data folder), half from outside after a random delay, which also lands
// while the set is copied and checked. After every kill,
// the next start's recovery leaves a folder whose files all open with the
// password, pass the integrity check and hold either the whole old set or
// the whole new one, with nothing of the restore left beside them.
//
// LKS_RESTORE_KILLS sets the number of kills (50 by default).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "child_run.h"
#include "core/auxiliary/backup_files.h"
#include "core/auxiliary/backup_fixture.h"
#include "core/auxiliary/restore_set.h"
#include "core/shell/app_state.h"
#include "scenarios.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

const QString kScenario = QStringLiteral("restore");

int Kills() { return KillCount("LKS_RESTORE_KILLS", 50); }

class RestoreCrashTest : public ::testing::Test {
 protected:
  RestoreCrashTest()
      : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), WithoutSeparator(work_.Path())) {}
  ~RestoreCrashTest() override { EnterProgramState(work_.Path()); }

  void SetUp() override {
    const Scenario* scenario = FindScenario(kScenario);
    ASSERT_NE(scenario, nullptr);
    EnterProgramState(work_.Path());
    ASSERT_TRUE(scenario->prepare());
    ASSERT_TRUE(CopyFolderFiles(work_.Path(), start_.Path()));
    old_ = SetContent(work_.Path());
    new_ = SetContent(work_.Path() + kRestoreSetFolder);
    ASSERT_NE(old_, new_);
    ASSERT_EQ(old_.keys(), new_.keys());
    const ChildRun clean = RunChild(kScenario, work_.Path(), 0, -1, &runMs_);
    ASSERT_TRUE(clean.finished && clean.reportedOk);
    ops_ = clean.ops;
    ASSERT_GT(ops_, 10);
    ASSERT_EQ(SetContent(work_.Path()), new_);
  }

  // The old set back, and nothing of an earlier restore.
  bool Reset() {
    RemoveFolder(RestoreStagingFolder(work_.Path()));
    RemoveFolder(RestoreReplacedFolder(work_.Path()));
    QFile::remove(RestoreJournalPath(work_.Path()));
    return CopyFolderFiles(start_.Path(), work_.Path()) && SetContent(work_.Path()) == old_;
  }

  TempFolder start_, work_;
  FakeEnvironment env_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  QMap<QString, QByteArray> old_, new_;
  qint64 runMs_ = 0;
  int ops_ = 0;
};

TEST_F(RestoreCrashTest, AKillAtAnyMomentLeavesTheOldSetOrTheNewOne) {
  QElapsedTimer clock;
  clock.start();
  int killedInside = 0, killedOutside = 0, ranThrough = 0, restored = 0, kept = 0, decided = 0;
  for (int k = 0; k < Kills(); ++k) {
    ASSERT_TRUE(Reset());
    const KillRun kill = RunKill(kScenario, work_.Path(), k, ops_, runMs_, QStringLiteral("step"));
    const ChildRun& r = kill.run;
    if (r.finished) ++ranThrough;
    else ++(kill.inside ? killedInside : killedOutside);
    const std::string at = kill.at.toStdString();
    // What the next start does first.
    const bool journal = QFile::exists(RestoreJournalPath(work_.Path()));
    if (journal) ++decided;
    EXPECT_NE(FinishInterruptedRestore(work_.Path()), RestoreRecovery::Failed) << at;
    const auto now = SetContent(work_.Path());
    if (now == new_) {
      ++restored;
    } else if (now == old_) {
      ++kept;
      EXPECT_FALSE(journal) << at << ": the journal was written, yet the old set stayed";
    } else {
      ADD_FAILURE() << at << ": neither the old set nor the new one";
    }
    for (const QString& name : now.keys()) {
      if (IsDatabaseName(name)) {
        EXPECT_EQ(CheckDatabaseFile(work_.File(name), Passwords().dataFiles), CopyFault::None)
            << at << " " << name.toStdString();
      }
    }
    EXPECT_EQ(QDir(work_.Path()).entryList({"~*"}, QDir::AllEntries | QDir::Hidden), QStringList())
        << at;
    if (r.finished) {
      EXPECT_EQ(now, r.reportedOk ? new_ : old_) << at;
    }
    if (::testing::Test::HasFailure()) break;
  }
  std::printf(
      "[ figures  ] restore: %d kills (%d before a chosen step of %d, %d after a delay within "
      "%lld ms, %d ran through); journal found %d times; afterwards %d restored, %d kept; %.1f s\n",
      Kills(), killedInside, ops_, killedOutside, runMs_, ranThrough, decided, restored, kept,
      clock.elapsed() / 1000.0);
  EXPECT_GT(killedInside + killedOutside, 0);
}

}  // namespace
}  // namespace lks::test
