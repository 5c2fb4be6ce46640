// MoveDocs of 200 document files from group 1 into group 2, in a child
// process killed (SIGKILL) at random moments: half of the kills come right
// before a randomly chosen write, sync or truncation of the child, half from
// outside after a random delay. After every kill both group files pass the
// integrity check, every document file is in exactly one of them (none lost,
// none doubled), and the files hold all of the move or none of it.
//
// LKS_MOVE_DOCS_KILLS sets the number of kills (200 by default).
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "child_run.h"
#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_fixtures.h"
#include "scenarios.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

const QString kScenario = QStringLiteral("move-docs");

int Kills() { return KillCount("LKS_MOVE_DOCS_KILLS", 200); }

// The titles (qAnken) of the document files of a group file, in any order;
// *ok false when it cannot be read.
QStringList Titles(const QString& path, bool* ok) {
  DbHandle h;
  QStringList titles;
  bool good = OpenQuery(path, Passwords().dataFiles, QStringLiteral("SELECT [qAnken] FROM TblDoc;"),
                        OpenMode::ReadShared, false, h);
  while (good && !h.recordset->IsEof()) {
    titles << h.recordset->Value(0).toString();
    good = h.recordset->MoveNext();
  }
  CloseTable(h, CloseMode::Leave);
  *ok = good;
  return titles;
}

class DocMoveCrashTest : public ::testing::Test {
 protected:
  DocMoveCrashTest()
      : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), WithoutSeparator(work_.Path())) {}
  ~DocMoveCrashTest() override { EnterProgramState(work_.Path()); }

  void SetUp() override {
    scenario_ = FindScenario(kScenario);
    ASSERT_NE(scenario_, nullptr);
    EnterProgramState(work_.Path());
    ASSERT_TRUE(scenario_->prepare());
    ASSERT_TRUE(CopyFolderFiles(work_.Path(), start_.Path()));
    for (int n = 1; n <= kGroupOneDocs; ++n) all_ << QStringLiteral("案件%1").arg(n);
    for (int n = 1001; n < 1001 + kGroupTwoDocs; ++n) all_ << QStringLiteral("案件%1").arg(n);
    all_.sort();
    const ChildRun clean = RunChild(kScenario, work_.Path(), 0, -1, &runMs_);
    ASSERT_TRUE(clean.finished && clean.reportedOk);
    ops_ = clean.ops;
    ASSERT_GT(ops_, 0);
    int one = 0;
    ASSERT_TRUE(CheckFiles(QStringLiteral("the run without a kill"), &one));
    ASSERT_EQ(one, kGroupOneDocs - kMovedDocs);
  }

  // Both files intact, every document file once; *groupOne: the files group 1 holds.
  bool CheckFiles(const QString& at, int* groupOne) {
    QStringList titles;
    for (int group : {1, 2}) {
      const QString path = App().DataFilePaths.value(group);
      const FileState state = InspectFile(path);
      EXPECT_EQ(state.integrity, QStringLiteral("ok")) << "group " << group << ", " << at.toStdString();
      bool ok = false;
      const QStringList these = Titles(path, &ok);
      EXPECT_TRUE(ok) << "group " << group << ", " << at.toStdString();
      if (group == 1) *groupOne = int(these.size());
      titles << these;
    }
    titles.sort();
    EXPECT_EQ(titles, all_) << at.toStdString();
    return !::testing::Test::HasFailure();
  }

  const Scenario* scenario_ = nullptr;
  TempFolder start_, work_;
  FakeEnvironment env_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  QStringList all_;
  qint64 runMs_ = 0;
  int ops_ = 0;
};

TEST_F(DocMoveCrashTest, AKillAtAnyMomentLeavesEveryDocumentFileInExactlyOnePlace) {
  QElapsedTimer clock;
  clock.start();
  int killedInside = 0, killedOutside = 0, ranThrough = 0, moved = 0, stayed = 0;
  for (int k = 0; k < Kills(); ++k) {
    ASSERT_TRUE(CopyFolderFiles(start_.Path(), work_.Path()));
    const KillRun kill = RunKill(kScenario, work_.Path(), k, ops_, runMs_, QStringLiteral("I/O"));
    const ChildRun& r = kill.run;
    if (r.finished) ++ranThrough;
    else ++(kill.inside ? killedInside : killedOutside);
    const QString& at = kill.at;
    int one = -1;
    if (!CheckFiles(at, &one)) break;
    // All of the move or none of it.
    if (one == kGroupOneDocs - kMovedDocs) ++moved;
    else if (one == kGroupOneDocs) ++stayed;
    else ADD_FAILURE() << at.toStdString() << ": group 1 holds " << one;
    if (r.finished) {
      EXPECT_EQ(one, r.reportedOk ? kGroupOneDocs - kMovedDocs : kGroupOneDocs) << at.toStdString();
    }
    if (::testing::Test::HasFailure()) break;
  }
  std::printf(
      "[ figures  ] move-docs: %d kills (%d before a chosen I/O of %d, %d after a delay within "
      "%lld ms, %d ran through); afterwards %d moved, %d not moved; %.1f s\n",
      Kills(), killedInside, ops_, killedOutside, runMs_, ranThrough, moved, stayed,
      clock.elapsed() / 1000.0);
  EXPECT_GT(killedInside + killedOutside, 0);
}

}  // namespace
}  // namespace lks::test
