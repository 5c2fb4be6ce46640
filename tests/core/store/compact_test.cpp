// Compaction of one file and of the whole data folder ("dbc").
#include "core/store/compact.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/store/ensure_files.h"
#include "core/store/transfer.h"
#include "store_fixtures.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

// Title shared by the confirmation box and the closing box of a folder compaction.
const QString kTitle = QStringLiteral("■ ファイル最適化 ■");

TEST(CompactFileTest, ShrinksTheFileKeepsDataAndPasswordAndRemovesTmp) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 40, 50));
  QStringList unused;
  // Removing keys 1 to 35 of the 40 leaves free pages, which is what lets the compacted file drop
  // below half its size. Keys 36 to 40 must remain.
  ASSERT_TRUE(TransferRecords(31, 1200, folder.Group(1), "", Passwords().dataFiles, "TblDoc",
                              "qIduIDX", DocKeys(1, 35), unused));
  const qint64 before = QFileInfo(folder.Group(1)).size();
  ASSERT_TRUE(CompactFile(folder.Group(1), Passwords().dataFiles));
  EXPECT_LT(QFileInfo(folder.Group(1)).size(), before / 2);
  // tmp.mdb must be gone once compaction succeeds.
  EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb")));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(36, 5));
  EXPECT_EQ(IntegrityCheck(folder.Group(1)), QStringLiteral("ok"));
  auto db = Database::OpenExisting(folder.Group(1));
  ASSERT_TRUE(db);
  Statement version = db->Prepare("PRAGMA user_version");
  ASSERT_TRUE(version.Next());
  // The schema version stored in user_version survives the rebuild.
  EXPECT_EQ(version.ColumnInt64(0), kSchemaVersion);
  // The statement is released before its connection so that the connection can close and the
  // password open below sees the file alone.
  version = Statement();
  db.reset();
  DbHandle h;
  // A wrong password is still refused, which shows the compacted file kept its password.
  EXPECT_FALSE(OpenTable(folder.Group(1), "other", "TblDoc", OpenMode::ReadShared, false, h));
  CloseTable(h, CloseMode::Leave);
  // A successful compaction shows no box.
  EXPECT_TRUE(answers.boxes.isEmpty());
}

// Rows of TblDoc whose qAnken a transaction cut off by a crash had changed.
int ChangedRows(const QString& path) {
  auto db = Database::OpenExisting(path);
  if (!db) return -1;
  // The prefix matched here is the one the interrupted UPDATE puts in front of qAnken. Returning
  // -1 on any failure keeps a broken file from passing as 0 changed rows.
  Statement st = db->Prepare("SELECT count(*) FROM TblDoc WHERE qAnken LIKE '変更%'");
  return st.IsValid() && st.Next() ? int(st.ColumnInt64(0)) : -1;
}

TEST(CompactFileTest, AJournalACrashLeftIsRolledBackFirstAndKeptWithItsFile) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 200, 20));
  // The files as a crash inside a transaction leaves them: changed pages
  // already in the database file, their old content in the hot journal.
  TempFolder crashed;
  const QString path = crashed.File(DataFileName(1));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(folder.Group(1).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    // cache_size=2 makes SQLite spill changed pages into the database file before commit while
    // their old content sits in the hot journal. Doubling qClpAamHin1 grows the rows, so many
    // pages change.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size=2; BEGIN; UPDATE TblDoc SET qAnken='変更'||qAnken, "
                           "qClpAamHin1=qClpAamHin1||qClpAamHin1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Both files are copied while the transaction is still open, which freezes the crash state in
    // another folder.
    ASSERT_TRUE(QFile::copy(folder.Group(1), path));
    ASSERT_TRUE(QFile::copy(folder.Group(1) + "-journal", path + "-journal"));
    // Rolling back the original only tidies up; the test works on the copies.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
  }
  // Compaction must replay the hot journal before it copies, otherwise the half-written pages
  // would be carried into the compacted file.
  ASSERT_TRUE(CompactFile(path, Passwords().dataFiles));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
  EXPECT_EQ(KeysIn(path), DocKeys(1, 200));
  // Zero changed rows proves the journal's old pages were put back.
  EXPECT_EQ(ChangedRows(path), 0);
  EXPECT_FALSE(QFile::exists(path + "-journal"));
  EXPECT_FALSE(QFile::exists(crashed.File("tmp.mdb")));
}

TEST(CompactFileTest, AMissingFileShowsItsBox) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  // Group 4 was never created, so the only result is the warning box.
  EXPECT_FALSE(CompactFile(folder.Group(4), Passwords().dataFiles));
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ ファイル非存在 ■"));
  EXPECT_EQ(answers.Last().text, QStringLiteral("ファイルが存在しません。"));
  EXPECT_EQ(answers.Last().icon, MsgIcon::Warning);
}

TEST(CompactFileTest, AFailureGivesTheFileItsNameBackAndAsksToRetry) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  // Bytes of the file before the attempt, compared again after the failure.
  const QByteArray original = [&] {
    QFile f(folder.Group(1));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // The wrong password makes the engine refuse the compaction after the rename.
  answers.Answer(MsgAnswer::Yes);  // retry once, then No
  // Two error boxes appear. The first is answered Yes and retries; the retry fails again, and the
  // unscripted answer No ends it.
  EXPECT_FALSE(CompactFile(folder.Group(1), "wrong"));
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.boxes[0].title, QStringLiteral("■ ファイルエラー ■"));
  EXPECT_TRUE(
      answers.boxes[0].text.contains(QStringLiteral("ファイルエラーのため、最適化できません。")));
  QFile f(folder.Group(1));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Byte-identical content shows the file came back under its own name unchanged.
  EXPECT_EQ(f.readAll(), original);
  EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb")));
}

TEST(CompactFileTest, ATmpThatCannotBeRemovedStopsBeforeTheFileIsTouched) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  RecordingFeedback feedback;
  ASSERT_TRUE(CreateDataFile(1));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 3, 2));
  const QString tmp = folder.File("tmp.mdb");
  ASSERT_TRUE(QDir().mkpath(tmp + "/keep"));  // a folder: cannot be deleted as a file
  answers.Answer(MsgAnswer::Yes);             // run
  answers.Answer(MsgAnswer::No);              // the error box of the delete: give up
  answers.Answer(MsgAnswer::No);              // do not go on
  // The same file is listed twice, so after the first failure there is a next file to ask about.
  CompactFiles("元", Passwords().dataFiles, "", {folder.Group(1), folder.Group(1)});
  ASSERT_EQ(answers.boxes.size(), 3);
  EXPECT_EQ(answers.boxes[1].title, QStringLiteral("■ エラー ■"));
  EXPECT_EQ(answers.boxes[2].text, QStringLiteral("ファイル最適化を続行しますか？"));
  // The data file was never touched, so all three keys are still there.
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 3));
  EXPECT_TRUE(QFileInfo(tmp).isDir());
}

// The state a compaction cut off after the rename leaves behind: the data in
// tmp.mdb, its owner's name beside it, and under the file's name whatever
// the compaction had written so far (nothing, or a part).
void CutOffCompaction(DataFolderFixture& folder, int group, const QByteArray* partial) {
  // ASSERT failures in this void helper end only the helper; the calling test goes on and checks
  // the results itself.
  ASSERT_TRUE(QFile::rename(folder.Group(group), folder.File("tmp.mdb")));
  QFile marker(folder.File("tmp.mdb.name"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  // The marker holds the bare file name of the file tmp.mdb belongs to, not a path.
  marker.write(DataFileName(group).toUtf8());
  marker.close();
  if (partial) {
    QFile f(folder.Group(group));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*partial);
  }
}

TEST(CompactRecoveryTest, StartUpGivesTheDataBackInsteadOfCreatingAnEmptyFile) {
  // A SQLite header followed by zeros stands for a compaction that had begun writing, and nullptr
  // for one that had written nothing. Both must recover the same way.
  const QByteArray part = QByteArray("SQLite format 3") + QByteArray(5000, '\0');
  for (const QByteArray* partial : {static_cast<const QByteArray*>(nullptr), &part}) {
    DataFolderFixture folder;
    ScriptedAnswerer answers;
    ASSERT_TRUE(EnsureDataFiles({}, QString(), false));
    ASSERT_TRUE(AddDocs(folder.Group(4), 1, 6, 2));
    CutOffCompaction(folder, 4, partial);
    // The second start must move tmp.mdb back under group 4's name rather than keep the partial
    // file or create an empty group 4.
    ASSERT_TRUE(EnsureDataFiles({}, QString(), false));
    EXPECT_EQ(KeysIn(folder.Group(4)), DocKeys(1, 6));
    EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb")));
    EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb.name")));
    EXPECT_TRUE(answers.boxes.isEmpty());
  }
}

TEST(CompactRecoveryTest, TheNextCompactionRestoresFirstAndDropsOnlyAStaleCopy) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  for (int i : {1, 2}) ASSERT_TRUE(CreateDataFile(i));
  ASSERT_TRUE(AddDocs(folder.Group(1), 1, 4, 2));
  CutOffCompaction(folder, 1, nullptr);
  // Compacting another file of the folder must not delete group 1's data.
  ASSERT_TRUE(CompactFile(folder.Group(2), Passwords().dataFiles));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 4));

  // Cut off after the compacted file was complete: tmp.mdb is only a copy.
  ASSERT_TRUE(QFile::copy(folder.Group(1), folder.File("tmp.mdb")));
  QFile marker(folder.File("tmp.mdb.name"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("lks50x01.mdb");
  marker.close();
  // Here group 1 is complete, so the stale tmp.mdb and its marker are dropped and group 1 keeps
  // keys 1 to 4.
  ASSERT_TRUE(CompactFile(folder.Group(2), Passwords().dataFiles));
  EXPECT_EQ(KeysIn(folder.Group(1)), DocKeys(1, 4));
  EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb")));
  EXPECT_FALSE(QFile::exists(folder.File("tmp.mdb.name")));
}

// Only groups 0, 3 and 50 exist among the 51 paths. The counter runs from 1 to 3 over the existing
// files while the total stays 51, and the status text passed in comes back at the end.
TEST(CompactFilesTest, CountsOnlyExistingFilesAndEndsWithItsBox) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  RecordingFeedback feedback;
  for (int i : {0, 3, 50}) ASSERT_TRUE(CreateDataFile(i));
  answers.Answer(MsgAnswer::Yes);
  CompactFiles("「初期メニュ」のメニュを選択してください。", Passwords().dataFiles, CompactNote(),
               App().DataFilePaths);
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.boxes[0].title, kTitle);
  EXPECT_EQ(answers.boxes[0].text,
            QStringLiteral(
                "ファイル最適化を実行します。\r（注意：他のＰＣ（パソコン）で『ルクサン "
                "5.0』が使用されていないことを確認してから実行してください）\r\rよろしいですか？"));
  EXPECT_EQ(answers.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(answers.boxes[1].title, kTitle);
  EXPECT_EQ(answers.boxes[1].text, QStringLiteral("ファイル最適化を終了しました。"));
  EXPECT_EQ(
      feedback.statusTexts,
      (QStringList{"ファイル最適化中です…（1/51）", "ファイル最適化中です…（2/51）",
                   "ファイル最適化中です…（3/51）", "「初期メニュ」のメニュを選択してください。"}));
  // The busy state is off after the run.
  EXPECT_FALSE(feedback.lastBusy);
  for (int i : {0, 3, 50}) EXPECT_EQ(IntegrityCheck(folder.Group(i)), QStringLiteral("ok"));
}

TEST(CompactFilesTest, NoDoesNothingAndAFailureAsksWhetherToGoOn) {
  DataFolderFixture folder;
  ScriptedAnswerer answers;
  RecordingFeedback feedback;
  ASSERT_TRUE(CreateDataFile(1));
  // No answer is scripted, so the default No ends the run after the confirmation. Nothing is
  // compacted and only the passed status text is restored.
  CompactFiles("元", Passwords().dataFiles, "", {folder.Group(1)});
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.boxes[0].text,
            QStringLiteral("ファイル最適化を実行します。\r\rよろしいですか？"));
  EXPECT_EQ(feedback.statusTexts, QStringList{"元"});

  answers.boxes.clear();
  answers.Answer(MsgAnswer::Yes);  // run
  answers.Answer(MsgAnswer::No);   // the retry box of the failed file
  answers.Answer(MsgAnswer::No);   // do not go on
  // A wrong password fails the first of the two listed files. No to its retry box and No to going
  // on stop the run before the second file.
  CompactFiles("元", "wrong", "", {folder.Group(1), folder.Group(1)});
  ASSERT_EQ(answers.boxes.size(), 3);
  EXPECT_EQ(answers.boxes[1].title, QStringLiteral("■ ファイルエラー ■"));
  EXPECT_EQ(answers.boxes[2].title, kTitle);
  EXPECT_EQ(answers.boxes[2].text, QStringLiteral("ファイル最適化を続行しますか？"));
  EXPECT_EQ(feedback.statusTexts.last(), QStringLiteral("元"));
}

}  // namespace
}  // namespace lks::test
