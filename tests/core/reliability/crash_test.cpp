// Every write operation killed (SIGKILL) at random points, in a child
// process: half of the kills come from outside after a random delay, half
// from the child itself right before a randomly chosen write, sync or
// truncation (so that the short moments of a commit are hit too). After each
// kill the next normal open of each file passes the integrity check and
// finds all or none of the change, and a compaction run first, on a copy of
// the files as the kill left them, loses nothing. A killed first start is
// completed by the next one.
//
// LKS_CRASH_ITERATIONS sets the kills per operation (10 by default).
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include "core/shell/app_state.h"
#include "core/store/compact.h"
#include "core/store/data_files.h"
#include "core/store/store_fixtures.h"  // readable QString parameters
#include "child_run.h"
#include "scenarios.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

int Iterations() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("LKS_CRASH_ITERATIONS", &ok);
  return ok && n > 0 ? n : 10;
}

class CrashTest : public ::testing::TestWithParam<QString> {
 protected:
  CrashTest()
      : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), WithoutSeparator(work_.Path())) {}
  ~CrashTest() override { EnterProgramState(work_.Path()); }

  void SetUp() override {
    scenario_ = FindScenario(GetParam());
    ASSERT_NE(scenario_, nullptr);
    EnterProgramState(work_.Path());
    ASSERT_TRUE(scenario_->prepare());
    ASSERT_TRUE(CopyFolderFiles(work_.Path(), start_.Path()));
    old_ = InspectFiles(*scenario_);
    const ChildRun clean = RunChild(GetParam(), work_.Path(), 0, -1, &runMs_);
    ASSERT_TRUE(clean.finished && clean.reportedOk);
    ops_ = clean.ops;
    ASSERT_GT(ops_, 0);
    new_ = InspectFiles(*scenario_);
    for (const FileState& f : new_) ASSERT_EQ(f.integrity, QStringLiteral("ok"));
  }

  // The files of the scenario in folder, opened normally.
  QList<FileState> Inspect(const QString& folder) {
    QList<FileState> states;
    for (int i : scenario_->files) states << InspectFile(folder + DataFileName(i));
    filesChecked_ += int(states.size());
    return states;
  }

  bool IsOldOrNew(const QList<FileState>& now) {
    if (!scenario_->eachFileOnItsOwn) return now == old_ || now == new_;
    for (int i = 0; i < now.size(); ++i)
      if (!(now[i] == old_[i] || now[i] == new_[i])) return false;
    return true;
  }

  const Scenario* scenario_ = nullptr;
  TempFolder start_, work_, copy_;
  FakeEnvironment env_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  QList<FileState> old_, new_;
  qint64 runMs_ = 0;
  int ops_ = 0;
  int filesChecked_ = 0;
};

TEST_P(CrashTest, AKillAtAnyPointLeavesOldOrNewDataAndCompactionLosesNothing) {
  auto* random = QRandomGenerator::global();
  int survived = 0, killedInside = 0, killedOutside = 0, ranThrough = 0;
  for (int k = 0; k < Iterations(); ++k) {
    ASSERT_TRUE(CopyFolderFiles(start_.Path(), work_.Path()));
    const bool inside = k % 2 == 0;
    const int killAt = inside ? 1 + int(random->bounded(ops_)) : 0;
    const int delay = inside ? -1 : int(random->bounded(int(runMs_ * 12 / 10) + 1));
    const ChildRun r = RunChild(GetParam(), work_.Path(), killAt, delay);
    if (r.finished) {
      ++ranThrough;
    } else {
      ++(inside ? killedInside : killedOutside);
    }
    const QString at = inside ? QStringLiteral("before I/O %1 of %2").arg(killAt).arg(ops_)
                              : QStringLiteral("after %1 ms of %2").arg(delay).arg(runMs_);

    // Compaction first, on the files exactly as the kill left them.
    ASSERT_TRUE(CopyFolderFiles(work_.Path(), copy_.Path()));
    for (int i : scenario_->files) {
      const QString path = copy_.Path() + DataFileName(i);
      if (QFile::exists(path)) {
        EXPECT_TRUE(CompactFile(path, Passwords().dataFiles)) << at.toStdString();
      }
    }
    const QList<FileState> now = Inspect(work_.Path());
    for (const FileState& f : now)
      if (f.integrity != QStringLiteral("absent")) {
        EXPECT_EQ(f.integrity, QStringLiteral("ok")) << at.toStdString();
      }
    EXPECT_TRUE(IsOldOrNew(now)) << at.toStdString() << ": " << Describe(now).toStdString();
    if (r.finished) {
      EXPECT_EQ(now, r.reportedOk ? new_ : old_) << at.toStdString();
    }
    EXPECT_EQ(Inspect(copy_.Path()), now) << "compaction after the kill " << at.toStdString();

    if (scenario_->eachFileOnItsOwn) {
      // The next start completes what the killed one began.
      const ChildRun next = RunChild(GetParam(), work_.Path(), 0, -1);
      EXPECT_TRUE(next.finished && next.reportedOk) << at.toStdString();
      EXPECT_EQ(Inspect(work_.Path()), new_) << "next start after the kill " << at.toStdString();
    }
    if (::testing::Test::HasFailure()) break;
    ++survived;
  }
  RecordProperty("kills_survived", survived);
  RecordProperty("files_checked", filesChecked_);
  std::printf(
      "[ figures  ] %s: %d runs survived (%d killed before a chosen I/O of %d, %d killed "
      "after a delay within %lld ms, %d ran through), %d files checked\n",
      qPrintable(GetParam()), survived, killedInside, ops_, killedOutside, runMs_, ranThrough,
      filesChecked_);
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return ScenarioTestName(info.param); });

}  // namespace
}  // namespace lks::test
