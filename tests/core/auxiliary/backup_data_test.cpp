// "bak" and "res": the questions and boxes, the copies of the set, the
// refusal of a damaged set, the failures a user must hear about, and the
// restore finished at the next start after it was cut off at any step.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "backup_fixture.h"
#include "core/auxiliary/backup_data.h"
#include "core/auxiliary/backup_files.h"
#include "core/auxiliary/restore_set.h"
#include "core/shell/app_state.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/database.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

// The caution sentence that sits between the first line and the closing question in the opening
// box of both a backup and a restore, so any change to its wording must hold for both.
const QString kNote =
    "（注意：他のＰＣ（パソコン）で『ルクサン 5.0』が稼動されていないことを確認してから実行してください）";

// Each test starts from a fresh AppState whose data folder is data_, so DataFilePaths[0] onward
// point at files in data_. env_ is given a fixed date and time and data_'s folder.
class BackupDataTest : public ::testing::Test {
 protected:
  // env_ reads data_ in its initializer, which works only because data_ is declared before env_.
  // RebuildDataFilePaths must come after DataFolder is set, or the paths would lead elsewhere.
  BackupDataTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), data_.Folder()) {
    App() = AppState();
    InitLimitsAndTables();
    App().DataFolder = data_.Path();
    RebuildDataFilePaths();
    Hooks() = ShellHooks();
  }
  // The restore step probe is global, so a throwing probe set by one test would otherwise fire
  // inside the next test.
  ~BackupDataTest() override { SetRestoreStepProbe(nullptr); }

  // Answers of a backup into folder: Yes, the folder, Yes to the medium,
  // and Yes to replacing when asked.
  void AnswerBackup(const QString& folder, bool replace = false) {
    // The answerer hands these out in queue order: the first question, the folder dialog, then the
    // medium question. The optional fourth Yes is only used when the medium already holds a set
    // and replacing is asked.
    answers_.Answer(MsgAnswer::Yes);
    answers_.AnswerFolder(folder);
    answers_.Answer(MsgAnswer::Yes);
    if (replace) answers_.Answer(MsgAnswer::Yes);
  }
  // Answers of a restore from folder: OK, Yes, the folder, Yes to the
  // medium, Yes to replacing, then No to the next medium.
  void AnswerRestore(const QString& folder) {
    // Six answers in order: the warning, the first question, the folder, the medium, the question
    // about replacing, and No to going on with another medium.
    answers_.Answer(MsgAnswer::Ok);
    answers_.Answer(MsgAnswer::Yes);
    answers_.AnswerFolder(folder);
    answers_.Answer(MsgAnswer::Yes);
    answers_.Answer(MsgAnswer::Yes);
    answers_.Answer(MsgAnswer::No);
  }
  // Every box text recorded since answers_.boxes was last cleared, in the order shown, so indexes
  // count from the first box of the current run.
  QStringList Texts() const {
    QStringList t;
    for (const MessageBoxSpec& b : answers_.boxes) t << b.text;
    return t;
  }
  // Every file of a folder with its bytes.
  static QMap<QString, QByteArray> FolderBytes(const QString& folder) {
    // A QMap keyed by name compares two folders file by file in name order. An unreadable file
    // gets marker bytes, so it still shows up instead of silently dropping out.
    QMap<QString, QByteArray> bytes;
    // QDir::Hidden makes dot-files count too, so a stray hidden file would show up in a
    // comparison.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
      QFile f(AddBackslash(folder) + name);
      bytes.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return bytes;
  }
  // Files and folders whose names start with "~". A copy is written under such a name first: the
  // unwritable-target test blocks "~lks50x00.mdb" to make the copy fail. An empty list therefore
  // means no unfinished copy was left behind.
  QStringList Leftovers(const QString& folder) const {
    return QDir(folder).entryList({"~*"}, QDir::AllEntries | QDir::Hidden);
  }

  // data_ is the program's data folder, media_ the chosen backup medium, and other_ a scratch
  // folder for spare sets and copies.
  TempFolder data_, media_, other_;
  FakeEnvironment env_;
  TempSettings settings_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
};

// The smooth backup: three boxes (first question, medium, done), with the folder dialog recorded
// apart in dialogTitles.
TEST_F(BackupDataTest, BackupAsksCopiesTheSetAndSaysSo) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  AnswerBackup(media_.Path());
  BackupData(BackupMode::Backup);

  // The folder dialog is not a message box, so only three boxes are recorded.
  ASSERT_EQ(answers_.boxes.size(), 3);
  for (const MessageBoxSpec& b : answers_.boxes) EXPECT_EQ(b.title, "■ バックアップ ■");
  EXPECT_EQ(answers_.boxes[0].text, "バックアップを実行します。\r" + kNote + "\r\rよろしいですか？");
  EXPECT_EQ(answers_.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(answers_.dialogTitles,
            QStringList{"バックアップ先を指定してください。（\"マイネットワーク\"や"
                        "\"ネットワークコンピュータ\"は絶対使用しないでください）"});
  EXPECT_EQ(answers_.boxes[1].text,
            "バックアップするメディアをドライブにセットしてください。\r（フロッピーディスクなどの小容量"
            "メディアは、バックアップには不適切です）\r\r「" +
                media_.Path() +
                "」フォルダに『ルクサン 5.0』データをバックアップします。\r\rよろしいですか？");
  EXPECT_EQ(answers_.boxes[2].text, "バックアップを終了しました。");
  EXPECT_EQ(answers_.boxes[2].icon, MsgIcon::Information);
  // The status line shows the busy text while copying, then goes back to the menu prompt.
  EXPECT_EQ(feedback_.statusTexts,
            (QStringList{"バックアップ中です…", "「初期メニュ」のメニュを選択してください。"}));
  EXPECT_FALSE(feedback_.lastBusy);

  // CommonDb, both groups and lks50x.dt1; nothing of the program's folder.
  EXPECT_EQ(QDir(media_.Path()).entryList(QDir::Files),
            (QStringList{"lks50x.dt1", "lks50x00.mdb", "lks50x01.mdb", "lks50x02.mdb"}));
  // SetContent compares what the files hold, so this holds even though the copies are new files.
  EXPECT_EQ(SetContent(media_.Path()), SetContent(data_.Path()));
}

// A folder reached through a very short path, as a USB stick's root or
// /mnt/x is: a link of two or three characters below /tmp to the real one.
class ShortPath {
 public:
  // Tries a single letter a to z first, then two letters. For i >= 26 the name is letters[i % 26]
  // followed by letters[i / 26]; for example, i = 27 gives "/tmp/bb". That makes 26 + 650 = 676
  // names, and the loop stops at the first link made.
  explicit ShortPath(const QString& target) {
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < letters.size() * letters.size() && link_.isEmpty(); ++i) {
      const QString name = QStringLiteral("/tmp/") + letters.at(i % letters.size()) +
                           (i < letters.size() ? QString() : QString(letters.at(i / letters.size())));
      // QFile::link fails when the name is already taken, so a name in use is passed over.
      if (QFile::link(target, name)) link_ = name;
    }
  }
  // Only the link is removed. The target folder stays, and its TempFolder cleans it up.
  ~ShortPath() {
    if (!link_.isEmpty()) QFile::remove(link_);
  }
  QString Path() const { return link_; }

 private:
  QString link_;
};

// The copies go through the short link, yet they are checked at the real folder behind it, and no
// "~" copies may be left there.
TEST_F(BackupDataTest, BackupIntoAFolderWithAVeryShortPathCopiesTheWholeSet) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  const ShortPath medium(media_.Folder());
  ASSERT_FALSE(medium.Path().isEmpty()) << "no short name free below /tmp";
  AnswerBackup(medium.Path());
  BackupData(BackupMode::Backup);
  // On failure, prints every box text to show where the run turned off.
  ASSERT_EQ(answers_.boxes.size(), 3) << Texts().join("\n").toStdString();
  EXPECT_EQ(answers_.boxes[2].text, "バックアップを終了しました。");
  EXPECT_EQ(SetContent(media_.Path()), SetContent(data_.Path()));
  EXPECT_TRUE(Leftovers(media_.Path()).isEmpty());
}

// A round trip: back up, change the data, restore. The data folder must end up exactly as backed
// up.
TEST_F(BackupDataTest, BackupThenChangesThenRestoreGivesBackTheBackupSet) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  AnswerBackup(media_.Path());
  BackupData(BackupMode::Backup);
  ASSERT_EQ(answers_.Last().text, "バックアップを終了しました。");
  const auto backedUp = SetContent(media_.Path());

  // Documents added and removed, the settings changed.
  ASSERT_TRUE(AddDocs(App().DataFilePaths[1], 9000, 7, 3));
  {
    // Deletes every document with an even rowid from the group file at index 2. The handle is
    // closed when the block ends, before the restore runs.
    auto db = Database::OpenExisting(App().DataFilePaths[2]);
    ASSERT_TRUE(db && db->Exec("DELETE FROM TblDoc WHERE rowid % 2 = 0"));
  }
  // dt1 is part of the set, so its change must be undone by the restore.
  ASSERT_TRUE(WriteBytes(data_.File("lks50x.dt1"), "changed"));
  // Without a real difference, the equality check after the restore would prove nothing.
  ASSERT_NE(SetContent(data_.Path()), backedUp);

  // Drops the backup's boxes so the restore's boxes index from 0.
  answers_.boxes.clear();
  AnswerRestore(media_.Path());
  BackupData(BackupMode::Restore);
  const QStringList texts = Texts();
  // Six boxes: the warning, the first question, the medium, replacing, going on with another
  // medium, and done.
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(answers_.boxes[0].title, "■ 初期メニュ ■");
  EXPECT_EQ(answers_.boxes[0].icon, MsgIcon::Warning);
  EXPECT_EQ(answers_.boxes[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(texts[0],
            "リストア（復元）は、既存データを上書きします。\r\r一度上書きされたデータを元に戻す方法は"
            "ありません。\r\rそのことをご理解の上、実行してください。");
  for (int i = 1; i < 6; ++i) EXPECT_EQ(answers_.boxes[i].title, "■ リストア（復元） ■");
  EXPECT_EQ(texts[1], "リストア（復元）を実行します。\r" + kNote + "\r\rよろしいですか？");
  EXPECT_EQ(texts[2], "バックアップしたメディアをドライブにセットしてください。\r\rよろしいですか？");
  EXPECT_EQ(texts[3], "「" + data_.Path() +
                          "」フォルダには、同じ名前のファイルがすでにあります。\r\r上書きしてもよろしい"
                          "ですか？");
  EXPECT_EQ(texts[4],
            "現在のバックアップメディア分のリストアを終了しました。\r\rバックアップメディアを交換して"
            "リストアを続行しますか？\r（バックアップメディアが複数あって続行する場合、別のバックアップ"
            "メディアと交換してください）");
  // The question about another medium defaults to No.
  EXPECT_EQ(answers_.boxes[4].defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(texts[5], "リストア（復元）を終了しました。");
  // Skips the two status texts the backup left at the front.
  EXPECT_EQ(feedback_.statusTexts.mid(2),
            (QStringList{"リストア中です…", "「初期メニュ」のメニュを選択してください。"}));

  EXPECT_EQ(SetContent(data_.Path()), backedUp);
  EXPECT_EQ(Leftovers(data_.Path()), QStringList());
  // The screen settings of this computer stay as they were.
  QFile dt2(data_.File("lks50x.dt2"));
  // lks50x.dt2 is not among the set's files on the medium, so the restore leaves this computer's
  // copy as it was.
  ASSERT_TRUE(dt2.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(dt2.readAll()), "画面設定 1");
}

// Answers Yes to going on with another medium once, so the same folder is read a second time.
// Eight boxes: warning, question, medium, replace, go on, replace, go on, done.
TEST_F(BackupDataTest, RestoreFromTwoMediaCopiesAgainFromTheSameFolder) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000));
  answers_.Answer(MsgAnswer::Ok);
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(media_.Path());
  for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No})
    answers_.Answer(a);
  BackupData(BackupMode::Restore);
  const QStringList texts = Texts();
  ASSERT_EQ(texts.size(), 8);
  EXPECT_TRUE(texts[4].startsWith("現在のバックアップメディア分のリストアを終了しました。"));
  EXPECT_TRUE(texts[5].endsWith("上書きしてもよろしいですか？"));
  EXPECT_TRUE(texts[6].startsWith("現在のバックアップメディア分のリストアを終了しました。"));
  EXPECT_EQ(texts[7], "リストア（復元）を終了しました。");
  auto expected = SetContent(media_.Path());
  EXPECT_EQ(SetContent(data_.Path()), expected);
}

// A set with one damaged file is refused as a whole: the data folder keeps
// every byte, whatever the damage.
TEST_F(BackupDataTest, RestoreFromASetWithOneDamagedFileRefusesAndChangesNothing) {
  // Each case damages the group-2 file on the medium and names the reason line its error box must
  // carry.
  const struct {
    const char* what;
    std::function<bool(const QString&)> damage;
    const char* reason;
  } cases[] = {
      {"garbage in a page of its table",
       [](const QString& p) {
         QFile f(p);
         // Needs at least five 4096-byte blocks. It writes 3000 bytes from 3 × 4096 + 100 = 12388
         // to 15388, all inside the fourth block, so the file's start stays whole and only a later
         // page is garbled.
         if (!f.open(QIODevice::ReadWrite) || f.size() < 5 * 4096) return false;
         f.seek(3 * 4096 + 100);
         return f.write(QByteArray(3000, '\x5a')) == 3000;
       },
       "ファイルが壊れているか、データファイルではありません。"},
      {"cut short",
       [](const QString& p) {
         QFile f(p);
         // Halving the size keeps a valid start but loses the rest of the file.
         return f.open(QIODevice::ReadWrite) && f.resize(f.size() / 2);
       },
       "ファイルが壊れているか、データファイルではありません。"},
      {"not a database", [](const QString& p) { return WriteBytes(p, QByteArray(8192, 'x')); },
       "ファイルが壊れているか、データファイルではありません。"},
      {"another password",
       [](const QString& p) {
         // A file with the right tables that was made with another password.
         QFile::remove(p);
         return CreateDatabaseFile(p, "other-password", DataFileTables(2));
       },
       "データファイルのパスワードが一致しません。"},
  };
  // Both folders hold a whole set; the medium's set is built with different arguments.
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000, 2, 60, 30));
  const QString damaged = media_.File("lks50x02.mdb");
  // whole.mdb keeps an undamaged copy, so each case damages a fresh file instead of adding to the
  // last case's damage.
  ASSERT_TRUE(QFile::copy(damaged, other_.File("whole.mdb")));
  const auto before = SetContent(data_.Path());
  // A byte-level snapshot as well as SetContent, so files outside the set and unchanged bytes are
  // checked too.
  const QMap<QString, QByteArray> bytesBefore = FolderBytes(data_.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The medium's file is put back from whole.mdb before each case.
    QFile::remove(damaged);
    ASSERT_TRUE(QFile::copy(other_.File("whole.mdb"), damaged));
    ASSERT_TRUE(c.damage(damaged));
    answers_.boxes.clear();
    AnswerRestore(media_.Path());
    BackupData(BackupMode::Restore);
    const QStringList texts = Texts();
    // Six boxes; the fifth is the error naming the file, and the sixth the closing box for a
    // failed restore.
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(answers_.boxes[4].icon, MsgIcon::Error);
    EXPECT_EQ(texts[4], QString("「lks50x02.mdb」をリストア（復元）できませんでした。\r") + c.reason +
                            "\r\r現在のデータは変更されていません。");
    EXPECT_EQ(texts[5], "ユーザ様による中断かエラーのため、リストア（復元）を完了できませんでした。");
    EXPECT_EQ(answers_.boxes[5].icon, MsgIcon::Warning);
    EXPECT_EQ(SetContent(data_.Path()), before);
    EXPECT_EQ(FolderBytes(data_.Path()), bytesBefore);
    EXPECT_EQ(Leftovers(data_.Path()), QStringList());
    while (answers_.PendingAnswers() > 0) answers_.Message({});
  }
}

// The check of a copy runs while the next files are copied: a damaged file
// early in the set is still the one named, and nothing of the set counts on
// the medium, not even the files after it that copied well.
TEST_F(BackupDataTest, ADamagedFileBeforeWholeOnesIsNamedAndNoCopyCounts) {
  // The damage is made in the data folder itself, so the backup meets it while copying
  // lks50x01.mdb.
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1, 4, 60, 30));
  {
    QFile f(data_.File("lks50x01.mdb"));
    // Same offsets as the damage case above: 3000 bytes written from 12388, inside the fourth
    // 4096-byte block.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.size() > 5 * 4096);
    f.seek(3 * 4096 + 100);
    ASSERT_EQ(f.write(QByteArray(3000, '\x5a')), 3000);
  }
  AnswerBackup(media_.Path());
  BackupData(BackupMode::Backup);
  const QStringList texts = Texts();
  // Four boxes: the question, the medium, the error, and the closing box for a failed backup.
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[2], "「lks50x01.mdb」をバックアップできませんでした。\r"
                      "ファイルが壊れているか、データファイルではありません。");
  EXPECT_EQ(answers_.boxes[2].icon, MsgIcon::Error);
  EXPECT_EQ(texts[3], "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  // With Hidden included, this shows that neither finished nor temporary copies remain on the
  // medium.
  EXPECT_EQ(QDir(media_.Path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A medium that is really full: a small memory file system mounted as the
// target (this needs the right to mount; without it the test says so).
class SmallMedium {
 public:
  // Mounts a tmpfs of the given size over the folder through the shell, discarding stderr. system
  // returns 0 only when mount succeeds. Files written before the mount are hidden under it, so the
  // test fills the folder afterwards.
  explicit SmallMedium(const QString& folder, int kilobytes) : folder_(folder) {
    const QByteArray command = "mount -t tmpfs -o size=" + QByteArray::number(kilobytes) +
                               "k tmpfs " + QFile::encodeName(folder) + " 2>/dev/null";
    mounted_ = std::system(command.constData()) == 0;
  }
  // Unmounts only what it mounted; the files written while mounted go away with the file system.
  ~SmallMedium() {
    if (mounted_) std::system(QByteArray("umount " + QFile::encodeName(folder_)).constData());
  }
  bool Mounted() const { return mounted_; }

 private:
  QString folder_;
  bool mounted_ = false;
};

// The size of the files of a set.
qint64 SetSize(const QString& folder) {
  // Adds up the sizes of the files BackupSetNames reports, the figure the disk-full box gives as
  // the room needed.
  qint64 size = 0;
  for (const QString& name : BackupSetNames(folder)) size += QFileInfo(AddBackslash(folder) + name).size();
  return size;
}

// Divides by 1048576 and keeps one decimal: 1572864 bytes gives "1.5MB". It must match the
// program's own format in the box.
QString Megabytes(qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 1) + "MB"; }

// A medium too small for the set is told before anything is copied, with
// the room the copies need.
TEST_F(BackupDataTest, ADiskFullDuringBackupIsToldAndLeavesTheEarlierBackupAsItWas) {
  // A 200 KB medium that the set does not fit on.
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1, 2, 60, 30));
  SmallMedium medium(media_.Path(), 200);
  if (!medium.Mounted()) GTEST_SKIP() << "no right to mount a small file system here";
  // Written after the mount, so it stands for an earlier backup on the small medium itself.
  ASSERT_TRUE(WriteBytes(media_.File("lks50x.dt1"), "earlier backup"));
  // replace is true because the medium already holds lks50x.dt1, so replacing is asked.
  AnswerBackup(media_.Path(), true);
  BackupData(BackupMode::Backup);
  const QStringList texts = Texts();
  // Five boxes: question, medium, replace, disk full, and the closing box.
  ASSERT_EQ(texts.size(), 5);
  EXPECT_TRUE(texts[3].startsWith("「" + media_.Path() +
                                  "」フォルダのディスクの空き容量が不足しています。\r\r必要な空き容量：" +
                                  Megabytes(SetSize(data_.Path())) + "\r現在の空き容量："))
      << texts[3].toStdString();
  EXPECT_EQ(answers_.boxes[3].icon, MsgIcon::Error);
  EXPECT_EQ(texts[4], "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  // The earlier file is the only one left: nothing was copied, and nothing was removed.
  EXPECT_EQ(QDir(media_.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lks50x.dt1"});
  QFile earlier(media_.File("lks50x.dt1"));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier backup");
}

TEST_F(BackupDataTest, AnUnwritableTargetIsToldAndNothingCounts) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  // A folder where the copy of CommonDb must be written.
  ASSERT_TRUE(QDir(media_.Path()).mkdir("~lks50x00.mdb"));
  AnswerBackup(media_.Path());
  BackupData(BackupMode::Backup);
  const QStringList texts = Texts();
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[2],
            "「lks50x00.mdb」をバックアップできませんでした。\r書き込みできません。（書き込み禁止の"
            "メディアか、フォルダに書き込む権限がありません）");
  EXPECT_EQ(texts[3], "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  // BackupSetNames finds no set file on the medium.
  EXPECT_EQ(BackupSetNames(media_.Path()), QStringList());

  // A folder that is gone by the time of the copy.
  answers_.boxes.clear();
  // The answered folder does not exist, so the backup fails with a not-found box.
  AnswerBackup(media_.File("gone"));
  BackupData(BackupMode::Backup);
  ASSERT_EQ(Texts().size(), 4);
  EXPECT_EQ(Texts()[2], "「" + media_.File("gone") + "」フォルダが見つかりません。");
}

TEST_F(BackupDataTest, AFileHeldByAnotherProcessGetsTheRetryBox) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  auto writer = Database::OpenExisting(App().DataFilePaths[1]);
  // An exclusive transaction, held until writer is destroyed at the test's end, keeps group 1
  // locked during the backup.
  ASSERT_TRUE(writer && writer->Exec("BEGIN EXCLUSIVE"));
  AnswerBackup(media_.Path());
  BackupData(BackupMode::Backup);
  const QStringList texts = Texts();
  // Five boxes: question, medium, the file-error box, the failure naming lks50x01.mdb, and the
  // closing box.
  ASSERT_EQ(texts.size(), 5);
  EXPECT_EQ(answers_.boxes[2].title, "■ ファイルエラー ■");
  EXPECT_EQ(texts[3], "「lks50x01.mdb」をバックアップできませんでした。\rファイルが他のプロセスで使用中です。");
  EXPECT_EQ(texts[4], "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  EXPECT_EQ(BackupSetNames(media_.Path()), QStringList());
}

// With nothing queued, the first question ends the backup at once; each case below stops one step
// later.
TEST_F(BackupDataTest, NoOrCancelEndsWithoutAClosingBox) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  // No to the first question.
  BackupData(BackupMode::Backup);
  EXPECT_EQ(Texts().size(), 1);
  // The folder dialog cancelled.
  answers_.boxes.clear();
  answers_.Answer(MsgAnswer::Yes);
  BackupData(BackupMode::Backup);
  EXPECT_EQ(Texts().size(), 1);
  // No to the medium.
  answers_.boxes.clear();
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder(media_.Path());
  BackupData(BackupMode::Backup);
  // Two boxes, the question and the medium, and no copies were made.
  EXPECT_EQ(Texts().size(), 2);
  EXPECT_EQ(BackupSetNames(media_.Path()), QStringList());
  // A network path: the folder dialog's refusal, and nothing else.
  answers_.boxes.clear();
  answers_.Answer(MsgAnswer::Yes);
  // A network path answered to the folder dialog is refused by a box titled for folder browsing,
  // and nothing follows.
  answers_.AnswerFolder("\\\\server\\share");
  BackupData(BackupMode::Backup);
  ASSERT_EQ(Texts().size(), 2);
  EXPECT_EQ(answers_.boxes[1].title, "■ フォルダの参照 ■");
}

TEST_F(BackupDataTest, NoToReplacingCountsAsAFailureAndKeepsTheFiles) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000));
  const auto earlier = SetContent(media_.Path());
  AnswerBackup(media_.Path());
  // No to replacing the set already on the medium.
  answers_.Answer(MsgAnswer::No);
  BackupData(BackupMode::Backup);
  ASSERT_EQ(Texts().size(), 4);
  // The replace question defaults to No.
  EXPECT_EQ(answers_.boxes[2].defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(Texts()[3], "ユーザ様による中断かエラーのため、バックアップを完了できませんでした。");
  EXPECT_EQ(SetContent(media_.Path()), earlier);
}

TEST_F(BackupDataTest, ARestoreEndedAtAnyQuestionStillMakesTheFilesWritable) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  const QString common = App().DataFilePaths[0];
  // Leaves only read bits, so the common file is not writable before the restore starts.
  ASSERT_TRUE(QFile::setPermissions(common, QFileDevice::ReadOwner | QFileDevice::ReadUser));
  answers_.Answer(MsgAnswer::Ok);
  // No to the first question, after the warning's OK.
  answers_.Answer(MsgAnswer::No);
  BackupData(BackupMode::Restore);
  EXPECT_EQ(Texts().size(), 2);
  // Even a restore ended at its first question makes the common file writable again.
  EXPECT_TRUE(QFile::permissions(common) & QFileDevice::WriteOwner);
}

TEST_F(BackupDataTest, TheDataFolderItselfIsRefusedAsTheTarget) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  const auto before = SetContent(data_.Path());
  AnswerBackup(data_.Path());
  BackupData(BackupMode::Backup);
  ASSERT_EQ(Texts().size(), 4);
  // Choosing the data folder as the target is refused by name, and the data is left alone.
  EXPECT_EQ(Texts()[2], "「" + data_.Path() +
                            "」フォルダは、データフォルダそのものです。\r別のフォルダを指定してください。");
  EXPECT_EQ(SetContent(data_.Path()), before);
}

// The restore cut off before each of its steps (the probe throws there, as
// if the process had died) and then finished the way the next start does:
// before the journal the folder holds the old set, from the journal on the
// new one, and nothing of the restore is left beside it.
TEST_F(BackupDataTest, ARestoreCutOffAtAnyStepIsFinishedToAWholeSet) {
  // A type of this test only, so the catch below stops nothing but the probe's throw.
  struct CutOff {};
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000, 2, 20, 4));
  // An old journal of a crashed write beside one of the files it replaces.
  ASSERT_TRUE(WriteBytes(data_.File("lks50x01.mdb-journal"), QByteArray()));
  // other_ keeps a copy of the old set to put back before each cut.
  ASSERT_TRUE(MakeDataSet(other_.Path(), 1));  // the old set, to put back each round
  const auto oldSet = SetContent(other_.Path());
  const auto newSet = SetContent(media_.Path());
  int steps = 0;
  // A first full run counts the probe's calls, giving the number of steps to cut at.
  SetRestoreStepProbe([&steps] { ++steps; });
  answers_.Answer(MsgAnswer::Yes);
  // Calls ShellCopy directly; the queued Yes goes to its question about replacing.
  ASSERT_TRUE(ShellCopy(BackupMode::Restore, media_.Path(), data_.Path()));
  ASSERT_EQ(SetContent(data_.Path()), newSet);
  EXPECT_FALSE(QFile::exists(data_.File("lks50x01.mdb-journal")));
  // More than 8 steps, so the cuts fall at many points of the restore.
  ASSERT_GT(steps, 8);
  int rolledBack = 0, rolledForward = 0;
  // cut runs from 1 to steps, and the probe throws on its cut-th call. For example, cut = 1 stops
  // the restore before its first step.
  for (int cut = 1; cut <= steps; ++cut) {
    SCOPED_TRACE(cut);
    // Each round starts from the old set and a fresh stale journal.
    for (const QString& name : BackupSetNames(data_.Path())) QFile::remove(data_.File(name));
    for (const QString& name : BackupSetNames(other_.Path()))
      ASSERT_TRUE(QFile::copy(other_.File(name), data_.File(name)));
    ASSERT_TRUE(WriteBytes(data_.File("lks50x01.mdb-journal"), QByteArray()));
    int step = 0;
    SetRestoreStepProbe([&step, cut] {
      if (++step == cut) throw CutOff{};
    });
    answers_.Answer(MsgAnswer::Yes);
    bool cutOff = false;
    try {
      ShellCopy(BackupMode::Restore, media_.Path(), data_.Path());
    } catch (const CutOff&) {
      cutOff = true;
    }
    SetRestoreStepProbe(nullptr);
    ASSERT_TRUE(cutOff);
    // Whether the restore journal was already written when the cut came.
    const bool decided = QFile::exists(RestoreJournalPath(data_.Path()));
    // Finishes the restore the way the next start does; it must not report a failure.
    EXPECT_NE(FinishInterruptedRestore(data_.Path()), RestoreRecovery::Failed);
    const auto now = SetContent(data_.Path());
    // The folder must hold exactly one of the two sets, never part of each.
    if (now == newSet) {
      ++rolledForward;
    } else if (now == oldSet) {
      ++rolledBack;
    } else {
      ADD_FAILURE() << "a mixture of both sets";
    }
    // Once the journal exists, finishing must go forward to the new set.
    if (decided) {
      EXPECT_EQ(now, newSet);
    }
    EXPECT_EQ(Leftovers(data_.Path()), QStringList());
  }
  // Both outcomes occurred, so the cuts fell on both sides of the journal.
  EXPECT_GT(rolledBack, 0);
  EXPECT_GT(rolledForward, 0);
}

TEST_F(BackupDataTest, StartUpFinishesARestoreThatWasCutOff) {
  struct CutOff {};
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000));
  const auto newSet = SetContent(media_.Path());
  int step = 0;
  SetRestoreStepProbe([&step] {
    // Cut at the sixth step; the next lines require that the journal exists by then while the set
    // is still not the new one.
    if (++step == 6) throw CutOff{};
  });
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_THROW(ShellCopy(BackupMode::Restore, media_.Path(), data_.Path()), CutOff);
  SetRestoreStepProbe(nullptr);
  ASSERT_TRUE(QFile::exists(RestoreJournalPath(data_.Path())));
  ASSERT_NE(SetContent(data_.Path()), newSet);

  // Puts the data folder under "net" before the start, in place of the folder set by the fixture.
  RegistrySet("net", data_.Path());
  ASSERT_TRUE(StartApplication());
  ReleaseSingleInstance();
  // The start itself brought the folder to the new set and removed every "~" entry.
  EXPECT_EQ(SetContent(data_.Path()), newSet);
  EXPECT_EQ(Leftovers(data_.Path()), QStringList());
}

TEST_F(BackupDataTest, AJournalThatCannotBeFinishedStopsTheStartWithItsBox) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  // A journal whose content cannot be carried out.
  ASSERT_TRUE(WriteBytes(RestoreJournalPath(data_.Path()), "something else\n"));
  RegistrySet("net", data_.Path());
  // The start fails, and the journal's box is the only box shown.
  EXPECT_FALSE(StartApplication());
  ReleaseSingleInstance();
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ リストア（復元） ■");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_TRUE(answers_.Last().text.startsWith(
      "前回のリストア（復元）が中断されたままになっていますが、完了できませんでした。"));
}

TEST_F(BackupDataTest, ATooSmallDataVolumeIsToldBeforeTheRestoreCopiesAnything) {
  // Mounted over the data folder before the set is made, so the data lives on a 1 MB volume.
  SmallMedium volume(data_.Path(), 1024);
  if (!volume.Mounted()) GTEST_SKIP() << "no right to mount a small file system here";
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1, 1, 2, 2));
  // The medium's set is made larger than the volume's free room.
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000, 2, 120, 30));
  const auto before = SetContent(data_.Path());
  AnswerRestore(media_.Path());
  BackupData(BackupMode::Restore);
  const QStringList texts = Texts();
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(answers_.boxes[4].icon, MsgIcon::Error);
  EXPECT_TRUE(texts[4].startsWith("「" + data_.Path() +
                                  "」フォルダのディスクの空き容量が不足しています。\r\r必要な空き容量：" +
                                  Megabytes(SetSize(media_.Path())) + "\r現在の空き容量："))
      << texts[4].toStdString();
  // The box ends by saying the current data was not changed, and the check after it confirms so.
  EXPECT_TRUE(texts[4].endsWith("現在のデータは変更されていません。"));
  EXPECT_EQ(texts[5], "ユーザ様による中断かエラーのため、リストア（復元）を完了できませんでした。");
  EXPECT_EQ(SetContent(data_.Path()), before);
  EXPECT_EQ(Leftovers(data_.Path()), QStringList());
}

// A medium written on another system may spell the names in capitals: they
// are the same files, and they replace the data files of their names.
TEST_F(BackupDataTest, ASetSpelledInCapitalsReplacesTheDataFilesOfItsNames) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000));
  const auto expected = SetContent(media_.Path());
  ASSERT_NE(SetContent(data_.Path()), expected);
  for (const QString& name : BackupSetNames(media_.Path()))
    ASSERT_TRUE(QFile::rename(media_.File(name), media_.File(name.toUpper())));
  AnswerRestore(media_.Path());
  BackupData(BackupMode::Restore);
  EXPECT_EQ(answers_.Last().text, "リストア（復元）を終了しました。");
  EXPECT_EQ(SetContent(data_.Path()), expected);
  // Only lower-case names remain, so no upper-case copies were added beside the data files.
  EXPECT_EQ(QDir(data_.Path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"lks50x.dt1", "lks50x.dt2", "lks50x00.mdb", "lks50x01.mdb", "lks50x02.mdb"}));
}

// Runs sql on a file as another program would.
bool RunRaw(const QString& path, const QString& sql) {
  // Opens the file with sqlite3 itself, read-write and without creating it, so a missing file
  // fails. Returns false if either the open or the statement fails. The handle is closed in both
  // cases, and sqlite3_close_v2 does nothing for a null handle.
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                                  nullptr) == SQLITE_OK &&
                  sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close_v2(db);
  return ok;
}

// Before a restore counts, every file of the set must be one the program
// opens as it is; a set with anything else is refused whole, and the data
// folder keeps every byte.
TEST_F(BackupDataTest, ASetWithAFileTheProgramWouldNotOpenIsRefusedAndChangesNothing) {
  // The reason line expected for the trigger case.
  const QString foreignText =
      "データファイルに、このシステムが作らない定義（トリガー、ビュー、ほかの表や索引）が含まれています。";
  // Each case changes a fresh copy of a whole set; elsewhere is a folder outside the set. said is
  // text that the error box must contain.
  const struct {
    const char* what;
    std::function<bool(const QString& set, const QString& elsewhere)> change;
    QString said;
  } cases[] = {
      {"the common file without a table",
       [](const QString& set, const QString&) { return RunRaw(set + "lks50x00.mdb", "DROP TABLE TblPrs"); },
       "「lks50x00.mdb」をリストア（復元）できませんでした。\rファイルが壊れているか、データファイルではありません。"},
      {"a trigger in a group file",
       [](const QString& set, const QString&) {
         // A trigger the program's own tables never have.
         return RunRaw(set + "lks50x02.mdb",
                       "CREATE TRIGGER t BEFORE UPDATE ON TblDoc BEGIN SELECT 1; END");
       },
       "「lks50x02.mdb」をリストア（復元）できませんでした。\r" + foreignText},
      {"a settings file that is no whole record",
       [](const QString& set, const QString&) { return WriteBytes(set + "lks50x.dt1", "short"); },
       "「lks50x.dt1」をリストア（復元）できませんでした。\r設定ファイルの大きさが正しくありません。"},
      {"a text file beside the set",
       [](const QString& set, const QString&) { return WriteBytes(set + "lks50xZZ.txt", "x"); },
       "のデータではないファイルがあります。\rlks50xZZ.txt\r\r"},
      {"a file of a group that does not exist",
       [](const QString& set, const QString&) {
         // A file for a group number beyond those in the set, as a copy of a real group file.
         return QFile::copy(set + "lks50x01.mdb", set + "lks50x99.mdb");
       },
       "のデータではないファイルがあります。\rlks50x99.mdb\r\r"},
      {"a file in two spellings",
       [](const QString& set, const QString&) {
         // On a file system that tells case apart, both spellings exist side by side.
         return QFile::copy(set + "lks50x01.mdb", set + "LKS50X01.MDB");
       },
       "のデータではないファイルがあります。\rLKS50X01.MDB\r\r"},
      {"the settings file a link to a file elsewhere",
       [](const QString& set, const QString& elsewhere) {
         // Writes kInitialSettingsBytes bytes so the size alone would pass; the file is refused
         // only for being a link.
         return WriteBytes(elsewhere + "hostname", QByteArray(kInitialSettingsBytes, 'h')) &&
                QFile::remove(set + "lks50x.dt1") &&
                QFile::link(elsewhere + "hostname", set + "lks50x.dt1");
       },
       "」フォルダの次のファイルはリンク（シンボリックリンク）のため、リストア（復元）できません。\r"
       "lks50x.dt1"},
  };
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1));
  // other_ holds the untouched set that each case copies from.
  ASSERT_TRUE(MakeDataSet(other_.Path(), 5000));
  const auto before = SetContent(data_.Path());
  const QMap<QString, QByteArray> bytesBefore = FolderBytes(data_.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // New folders for each case, removed when the round ends.
    TempFolder set, elsewhere;
    for (const QString& name : BackupSetNames(other_.Path()))
      ASSERT_TRUE(QFile::copy(other_.File(name), set.File(name)));
    ASSERT_TRUE(c.change(set.Path(), elsewhere.Path()));
    answers_.boxes.clear();
    AnswerRestore(set.Path());
    BackupData(BackupMode::Restore);
    const QStringList texts = Texts();
    // Some refusals come before the question about replacing, so the count varies. The error box
    // is always second to last and the closing box last.
    ASSERT_GE(texts.size(), 5);
    const QString& said = texts[texts.size() - 2];
    EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    EXPECT_TRUE(said.endsWith("現在のデータは変更されていません。")) << said.toStdString();
    EXPECT_EQ(answers_.boxes[texts.size() - 2].icon, MsgIcon::Error);
    EXPECT_EQ(texts.last(), "ユーザ様による中断かエラーのため、リストア（復元）を完了できませんでした。");
    EXPECT_EQ(SetContent(data_.Path()), before);
    EXPECT_EQ(FolderBytes(data_.Path()), bytesBefore);
    EXPECT_EQ(Leftovers(data_.Path()), QStringList());
    while (answers_.PendingAnswers() > 0) answers_.Message({});
  }
}

// A medium may hold part of a set: a file of the data folder that the set
// lacks stays as it is, which the user decides, told its name.
TEST_F(BackupDataTest, ASetWithoutAGroupFileOfTheDataFolderAsksNamingIt) {
  ASSERT_TRUE(MakeDataSet(data_.Path(), 1, 3));
  ASSERT_TRUE(MakeDataSet(media_.Path(), 5000, 3));
  // The medium's set lacks lks50x02.mdb, which the data folder has.
  ASSERT_TRUE(QFile::remove(media_.File("lks50x02.mdb")));
  const auto before = SetContent(data_.Path());
  const QString question = "「" + media_.Path() +
                           "」フォルダには、次のファイルがありません。\rlks50x02.mdb\r\r"
                           "これらのファイルは、現在のデータのまま残ります。\r"
                           "リストア（復元）を続けますか？";
  // No: nothing changes.
  for (MsgAnswer a : {MsgAnswer::Ok, MsgAnswer::Yes}) answers_.Answer(a);
  answers_.AnswerFolder(media_.Path());
  for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) answers_.Answer(a);
  BackupData(BackupMode::Restore);
  // Five boxes: warning, question, medium, the missing-file question, and the closing box.
  ASSERT_EQ(Texts().size(), 5);
  EXPECT_EQ(Texts()[3], question);
  // The missing-file question defaults to No.
  EXPECT_EQ(answers_.boxes[3].defaultAnswer, MsgAnswer::No);
  EXPECT_EQ(Texts()[4], "ユーザ様による中断かエラーのため、リストア（復元）を完了できませんでした。");
  EXPECT_EQ(SetContent(data_.Path()), before);

  // Yes: the set is restored, group 2 stays as it was.
  answers_.boxes.clear();
  // Yes to the missing-file question and to replacing, then No to another medium: seven boxes in
  // all.
  for (MsgAnswer a : {MsgAnswer::Ok, MsgAnswer::Yes}) answers_.Answer(a);
  answers_.AnswerFolder(media_.Path());
  for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No}) answers_.Answer(a);
  BackupData(BackupMode::Restore);
  ASSERT_EQ(Texts().size(), 7);
  EXPECT_EQ(Texts()[3], question);
  EXPECT_EQ(Texts().last(), "リストア（復元）を終了しました。");
  auto expected = SetContent(media_.Path());
  // The expected result is the medium's set plus the data folder's own lks50x02.mdb as it was.
  expected.insert("lks50x02.mdb", before.value("lks50x02.mdb"));
  EXPECT_EQ(SetContent(data_.Path()), expected);
}

}  // namespace
}  // namespace lks::test
