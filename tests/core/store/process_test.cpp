// Real processes on one data file: the exclusive write locks others out at
// once and their caller gets the retry box; shared readers coexist; a child
// killed in the middle of a transfer leaves both files whole, with all or
// none of the transfer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <memory>

#include "core/shell/answerer.h"
#include "core/store/file_error.h"
#include "core/store/in_use_wait.h"
#include "core/store/store_error.h"
#include "core/store/transfer.h"
#include "store_fixtures.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

class Child {
 public:
  explicit Child(const QStringList& args) {
    process_.setProgram(QStringLiteral(LKS_STORE_CHILD));
    process_.setArguments(args);
    process_.start();
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  // The next line the child prints ("" after 10 s or at its end).
  QString ReadLine() {
    QElapsedTimer t;
    t.start();
    while (!process_.canReadLine() && t.elapsed() < 10000)
      if (!process_.waitForReadyRead(100) && process_.state() == QProcess::NotRunning) break;
    return QString::fromUtf8(process_.readLine()).trimmed();
  }
  void Release() {
    process_.write("\n");
    process_.waitForBytesWritten(1000);
    process_.waitForFinished(10000);
  }
  void Kill() {
    process_.kill();  // SIGKILL
    process_.waitForFinished(10000);
  }
  int Finish() {
    process_.waitForFinished(60000);
    return process_.exitCode();
  }

 private:
  QProcess process_;
};

// Answers Yes to the first box after the holder let go of the file.
class ReleasingAnswerer final : public Answerer {
 public:
  explicit ReleasingAnswerer(Child& holder) : holder_(holder) { InstallAnswerer(this); }
  ~ReleasingAnswerer() override { InstallAnswerer(nullptr); }
  MsgAnswer Message(const MessageBoxSpec& box) override {
    boxes.append(box);
    if (boxes.size() > 1) return MsgAnswer::No;
    holder_.Release();
    return MsgAnswer::Yes;
  }
  int Select(const SelectionSpec&) override { return -1; }
  QString ChooseFolder(const QString&, const QString&) override { return {}; }
  QString ChooseOpenFile(const FileDialogSpec&) override { return {}; }
  QString ChooseSaveFile(const FileDialogSpec&) override { return {}; }
  QList<MessageBoxSpec> boxes;

 private:
  Child& holder_;
};

TEST(ProcessTest, AnExclusiveWriterLocksOthersOutAtOnceAndTheCallerAsksToRetry) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 1));
  Child writer({"hold", "wx", folder.Group(1)});
  ASSERT_EQ(writer.ReadLine(), QStringLiteral("open ok"));

  for (OpenMode mode : {OpenMode::ReadShared, OpenMode::ReadExclusive, OpenMode::WriteExclusive}) {
    RecordingFeedback feedback;
    QElapsedTimer t;
    t.start();
    DbHandle h;
    EXPECT_FALSE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", mode, false, h));
    EXPECT_EQ(LastStoreError().number, dberr::kFileInUse);
    // A bounded wait with the busy text, then the failure comes back.
    EXPECT_GE(t.elapsed(), kInUseWaitMs);
    EXPECT_LT(t.elapsed(), 10 * kInUseWaitMs);
    EXPECT_EQ(feedback.busyTexts, (QStringList{QStringLiteral("しばらくお待ちください…"), QString()}));
    CloseTable(h, CloseMode::Leave);
  }
  Child other({"hold", "rs", folder.Group(1)});
  EXPECT_EQ(other.ReadLine(), QStringLiteral("open failed %1").arg(dberr::kFileInUse));

  // The caller's retry discipline: the box, the user waits and answers Yes.
  ReleasingAnswerer answers(writer);
  qint64 count = -1;
  bool ok = false;
  while (!(ok = CountDocs(folder.Group(1), count)))
    if (!FileErrorRetry(QStringLiteral("処理"))) break;
  EXPECT_TRUE(ok);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.boxes[0].title, QStringLiteral("■ ファイルエラー ■"));
  // The box says the file is in use, as the system reported.
  EXPECT_EQ(answers.boxes[0].text, FileErrorText(QStringLiteral("処理"), FileFault::InUse));
}

TEST(ProcessTest, AFileHeldForAMomentIsWaitedForWithoutTheRetryBox) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(CreateDataFile(2));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 1));
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;
  // Another PC saving: each file held for a tenth of a second.
  {
    Child writer({"hold", "wx", folder.Group(1), "100"});
    ASSERT_EQ(writer.ReadLine(), QStringLiteral("open ok"));
    qint64 count = -1;
    EXPECT_TRUE(CountDocs(folder.Group(1), count));
    EXPECT_EQ(count, 3);
  }
  {
    Child writer({"hold", "wx", folder.Group(2), "100"});
    ASSERT_EQ(writer.ReadLine(), QStringLiteral("open ok"));
    QStringList newKeys;
    QList<bool> done;
    EXPECT_TRUE(TransferRecords(int(TransferOp::CopyAcross), 1200, folder.Group(1), folder.Group(2),
                                Passwords().dataFiles, "TblDoc", "qIduIDX", DocKeys(1, 3), newKeys, &done));
    EXPECT_EQ(done, QList<bool>(3, true));
  }
  EXPECT_EQ(KeysIn(folder.Group(2)).size(), 3);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_TRUE(feedback.busyTexts.contains(QStringLiteral("しばらくお待ちください…"))) << "the wait was shown";
  EXPECT_FALSE(feedback.busy);
}

TEST(ProcessTest, SharedReadersDoNotBlockEachOtherButKeepWritersOut) {
  DataFolderFixture folder;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 2, 1));
  Child reader1({"hold", "rs", folder.Group(1)});
  Child reader2({"hold", "rs", folder.Group(1)});
  ASSERT_EQ(reader1.ReadLine(), QStringLiteral("open ok"));
  ASSERT_EQ(reader2.ReadLine(), QStringLiteral("open ok"));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 2));

  DbHandle h;
  EXPECT_FALSE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                         true, h));
  EXPECT_EQ(LastStoreError().number, dberr::kFileInUse);
  CloseTable(h, CloseMode::Rollback);
  Child counter({"count", folder.Group(1)});
  EXPECT_EQ(counter.ReadLine(), QStringLiteral("failed %1").arg(dberr::kFileInUse));

  reader1.Release();
  reader2.Release();
  EXPECT_TRUE(OpenTable(folder.Group(1), Passwords().dataFiles, "TblDoc", OpenMode::WriteExclusive,
                        true, h));
  CloseTable(h, CloseMode::Commit);
}

class CrashTest : public ::testing::Test {
 protected:
  static constexpr int kDocs = 1000;
  void SetUp() override {
    ASSERT_TRUE(CreateDataFile(1));
    ASSERT_TRUE(CreateDataFile(2));
    ASSERT_TRUE(AddDocs(folder.Group(1), 1, kDocs, 20));  // ~7 MB: more than the page cache
    ASSERT_TRUE(QFile::copy(folder.Group(1), folder.File("src.orig")));
    ASSERT_TRUE(QFile::copy(folder.Group(2), folder.File("dst.orig")));
  }
  void Restore() {
    for (const QString& f : {folder.Group(1), folder.Group(2)}) {
      QFile::remove(f);
      QFile::remove(f + "-journal");
    }
    ASSERT_TRUE(QFile::copy(folder.File("src.orig"), folder.Group(1)));
    ASSERT_TRUE(QFile::copy(folder.File("dst.orig"), folder.Group(2)));
  }
  QStringList TransferArgs(const QString& pauseAt = "0") {
    return {"transfer", "22", folder.Group(1), folder.Group(2), "1", QString::number(kDocs),
            pauseAt};
  }
  // Both files pass the integrity check and hold all or none of the move.
  // Returns 0 for none, 1 for all.
  int CheckAllOrNone() {
    EXPECT_EQ(IntegrityCheck(folder.Group(1)), QStringLiteral("ok"));
    EXPECT_EQ(IntegrityCheck(folder.Group(2)), QStringLiteral("ok"));
    bool ok1 = false, ok2 = false;
    const QStringList src = KeysIn(folder.Group(1), &ok1);
    const QStringList dst = KeysIn(folder.Group(2), &ok2);
    EXPECT_TRUE(ok1 && ok2);
    if (src == DocKeys(1, kDocs) && dst.isEmpty()) return 0;
    EXPECT_TRUE(src.isEmpty()) << src.size();
    EXPECT_EQ(dst.size(), kDocs);
    return 1;
  }

  DataFolderFixture folder;
};

TEST_F(CrashTest, AKilledMoveAcrossFilesLeavesBothFilesWholeWithAllOrNone) {
  {
    // Killed with half of the records moved inside the open transaction.
    Child child(TransferArgs("500"));
    ASSERT_EQ(child.ReadLine(), QStringLiteral("started"));
    ASSERT_EQ(child.ReadLine(), QStringLiteral("paused"));
    child.Kill();
    // The kill hit a transaction that had already written into the files.
    EXPECT_TRUE(QFile::exists(folder.Group(2) + "-journal"));
    EXPECT_GT(QFileInfo(folder.Group(2)).size(), QFileInfo(folder.File("dst.orig")).size());
    EXPECT_EQ(CheckAllOrNone(), 0);
  }
  // An uninterrupted run moves everything and tells how long a run takes.
  Restore();
  QElapsedTimer t;
  {
    Child child(TransferArgs());
    ASSERT_EQ(child.ReadLine(), QStringLiteral("started"));
    t.start();
    EXPECT_EQ(child.ReadLine(), QStringLiteral("done ok"));
  }
  const qint64 runMs = std::max<qint64>(t.elapsed(), 20);
  EXPECT_EQ(CheckAllOrNone(), 1);
  // Kills at random moments, the commit included.
  int outcomes[2] = {0, 0};
  for (int round = 0; round < 6; ++round) {
    Restore();
    Child child(TransferArgs());
    ASSERT_EQ(child.ReadLine(), QStringLiteral("started"));
    QThread::msleep(QRandomGenerator::global()->bounded(int(runMs * 11 / 10)));
    child.Kill();
    outcomes[CheckAllOrNone()]++;
  }
  RecordProperty("none", outcomes[0]);
  RecordProperty("all", outcomes[1]);
}

}  // namespace
}  // namespace lks::test
