// Every write operation under a failing disk: the fault VFS fails the n-th
// write, sync or truncation, for n = 1, 2, 3 … until the operation runs
// through without meeting the fault. For every n the operation reports
// failure or success truthfully, every file passes the integrity check, and
// the files hold exactly the old or exactly the new data.
#include <gtest/gtest.h>

#include <QFile>

#include "core/shell/app_state.h"
#include "core/store/file_error.h"
#include "core/store/store_fixtures.h"  // readable QString parameters
#include "scenarios.h"
#include "support/fake_environment.h"
#include "support/fault_vfs.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

class FaultTest : public ::testing::TestWithParam<QString> {
 protected:
  FaultTest()
      : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), WithoutSeparator(work_.Path())) {}
  ~FaultTest() override { EnterProgramState(work_.Path()); }

  // The files as the operation finds them, the program as it was started.
  void Fresh() {
    ASSERT_TRUE(CopyFolderFiles(start_.Path(), work_.Path()));
    EnterProgramState(work_.Path());
    ASSERT_TRUE(scenario_->setup());
    answers_.boxes.clear();
  }

  void SetUp() override {
    scenario_ = FindScenario(GetParam());
    ASSERT_NE(scenario_, nullptr);
    EnterProgramState(work_.Path());
    ASSERT_TRUE(scenario_->prepare());
    ASSERT_TRUE(CopyFolderFiles(work_.Path(), start_.Path()));
    old_ = InspectFiles(*scenario_);
    Fresh();
    ASSERT_TRUE(scenario_->run());
    new_ = InspectFiles(*scenario_);
    for (const FileState& f : new_) ASSERT_EQ(f.integrity, QStringLiteral("ok"));
  }

  // Each file, or the files together, hold the old or the new data.
  void ExpectOldOrNew(const QList<FileState>& now, bool reportedOk, int n) {
    for (const FileState& f : now)
      if (f.integrity != QStringLiteral("absent")) {
        EXPECT_EQ(f.integrity, "ok") << "n=" << n;
      }
    if (scenario_->eachFileOnItsOwn) {
      for (int i = 0; i < now.size(); ++i)
        EXPECT_TRUE(now[i] == new_[i] || (!reportedOk && now[i] == old_[i]))
            << "n=" << n << " file " << scenario_->files[i] << ": "
            << Describe({now[i]}).toStdString();
      return;
    }
    // Success means the new data; failure means nothing of it.
    EXPECT_TRUE(reportedOk ? now == new_ : now == old_)
        << "n=" << n << (reportedOk ? " reported success" : " reported failure") << ": "
        << Describe(now).toStdString() << " old " << Describe(old_).toStdString() << " new "
        << Describe(new_).toStdString();
  }

  // Fails the n-th operation for n = 1, 2, … and returns the number tried.
  int RunEveryFaultPoint(FaultVfs::Mode mode) {
    FaultVfs vfs;
    for (int n = 1; n < 20000; ++n) {
      Fresh();
      vfs.Arm(n, mode);
      const bool ok = scenario_->run();
      const bool fired = vfs.Fired();
      vfs.Disarm();
      ExpectOldOrNew(InspectFiles(*scenario_), ok, n);
      if (!ok && !scenario_->retryWord.isEmpty()) {
        bool asked = false;
        // A failed write is a full disk and says so; a failed sync or
        // truncation leaves the cause open.
        for (const MessageBoxSpec& box : answers_.boxes)
          asked = asked || box.text == FileErrorText(scenario_->retryWord) ||
                  box.text == FileErrorText(scenario_->retryWord, FileFault::DiskFull);
        EXPECT_TRUE(asked) << "n=" << n << ": no file error box";
      }
      if (::testing::Test::HasFailure()) return n;
      if (!fired) {
        EXPECT_TRUE(ok) << "n=" << n << ": failed without a fault";
        return n;
      }
    }
    ADD_FAILURE() << "the operation never got past the faults";
    return 0;
  }

  const Scenario* scenario_ = nullptr;
  TempFolder start_, work_;
  FakeEnvironment env_;
  ScriptedAnswerer answers_;  // No to every retry
  RecordingFeedback feedback_;
  QList<FileState> old_, new_;
};

TEST_P(FaultTest, EveryFailingWriteSyncOrTruncationLeavesOldOrNewData) {
  const int once = RunEveryFaultPoint(FaultVfs::Mode::FailOnce);
  const int onwards = RunEveryFaultPoint(FaultVfs::Mode::FailOnwards);
  RecordProperty("fault_points", once + onwards);
  std::printf(
      "[ figures  ] %s: %d fault points (failing once), %d (disk full from there), %d "
      "files checked each\n",
      qPrintable(GetParam()), once, onwards, int(scenario_->files.size()));
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return ScenarioTestName(info.param); });

}  // namespace
}  // namespace lks::test
