#include "core/auxiliary/backup_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <deque>
#include <future>
#include <thread>
#include <future>

#include "core/auxiliary/backup_files.h"
#include "core/auxiliary/backup_progress.h"
#include "core/auxiliary/restore_set.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/shell/outside_programs.h"
#include "core/shell/shell_host.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/schema.h"

namespace lks {

namespace {

const QString kBreak = QStringLiteral("\r");
const QString kBlank = QStringLiteral("\r\r");

// The name a backup copy has until every copy is whole: outside the set's
// pattern, so that a copy cut off never counts as part of a set.
QString BackupDraftName(const QString& name) { return QStringLiteral("~") + name; }

bool IsSameFolder(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void ShowCopyError(BackupMode mode, const QString& text) {
  QString message = text;
  if (mode == BackupMode::Restore)
    message += kBlank + QStringLiteral("現在のデータは変更されていません。");
  ShowInfo(BackupOperationName(mode), message, MsgIcon::Error);
}

void ShowFileFault(BackupMode mode, const QString& name, CopyFault fault) {
  if (fault == CopyFault::Cancelled) return;  // the closing box says it
  ShowCopyError(mode, QStringLiteral("「") + name + QStringLiteral("」を") +
                          BackupOperationName(mode) + QStringLiteral("できませんでした。") + kBreak +
                          CopyFaultText(fault));
}

QString NameList(const QStringList& names) { return names.join(QStringLiteral("、")); }

// A set without a file of the data folder (a medium may hold part of a set)
// leaves that file as it is: asked, naming them.
bool MayKeepMissing(const QString& fromFolder, const QString& dataFolder,
                    const QStringList& members) {
  QStringList missing;
  for (const QString& name : FullSetNames(App().MaxGroups))
    if (!members.contains(name) && QFileInfo::exists(AddBackslash(dataFolder) + name))
      missing << name;
  if (missing.isEmpty()) return true;
  return AskYesNo(BackupOperationName(BackupMode::Restore),
                  QStringLiteral("「") + fromFolder +
                      QStringLiteral("」フォルダには、次のファイルがありません。") + kBreak +
                      NameList(missing) + kBlank +
                      QStringLiteral("これらのファイルは、現在のデータのまま残ります。") + kBreak +
                      QStringLiteral("リストア（復元）を続けますか？"),
                  MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes;
}

QString Megabytes(qint64 bytes) {
  return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral("MB");
}

// The copies are written beside the files they replace (drafts on the
// medium, the staging folder in the data folder), so the target needs room
// for the whole set before anything is copied.
bool HasRoomFor(BackupMode mode, const QString& fromFolder, const QString& toFolder,
                const QStringList& names) {
  qint64 needed = 0;
  for (const QString& name : names) needed += QFileInfo(AddBackslash(fromFolder) + name).size();
  const QStorageInfo volume(toFolder);
  const qint64 free = volume.isValid() ? volume.bytesAvailable() : -1;
  if (free < 0 || free >= needed) return true;
  ShowCopyError(mode, QStringLiteral("「") + toFolder +
                          QStringLiteral("」フォルダのディスクの空き容量が不足しています。") + kBlank +
                          QStringLiteral("必要な空き容量：") + Megabytes(needed) + kBreak +
                          QStringLiteral("現在の空き容量：") + Megabytes(free) + kBlank +
                          QStringLiteral("（") + BackupOperationName(mode) +
                          QStringLiteral("中は、新しいファイルが元のファイルと並んで置かれるため、"
                                         "データと同じ大きさの空き容量が必要です）"));
  return false;
}

// The question before files of the same names are replaced.
bool MayReplace(BackupMode mode, const QString& toFolder, const QStringList& names) {
  bool any = false;
  for (const QString& name : names) any = any || QFileInfo::exists(AddBackslash(toFolder) + name);
  if (!any) return true;
  return AskYesNo(BackupOperationName(mode),
                  QStringLiteral("「") + toFolder +
                      QStringLiteral("」フォルダには、同じ名前のファイルがすでにあります。") +
                      kBlank + QStringLiteral("上書きしてもよろしいですか？"),
                  MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes;
}

// The checks of database copies, each on a thread of its own while the
// next files are copied; a check that passes ends with the sync of its copy,
// waiting on the medium, so twice as many run at once as the computer has
// processors. The first fault in the order of the files is the one told.
class CopyChecks {
 public:
  explicit CopyChecks(QString password)
      : password_(std::move(password)), width_(2 * std::max(1u, std::thread::hardware_concurrency())) {}
  ~CopyChecks() { Finish(nullptr); }

  // Starts the check of path, the copy of name that must hold tables, once a
  // thread is free. The first fault of the checks ended so far.
  CopyFault Start(const QString& name, const QString& path, QList<const TableDef*> tables) {
    while (pending_.size() >= width_ && fault_ == CopyFault::None) TakeOldest();
    if (fault_ == CopyFault::None)
      pending_.push_back({name, std::async(std::launch::async, [path, password = password_,
                                                                tables = std::move(tables)] {
                            const CopyFault f = CheckDatabaseFile(path, password, tables);
                            return f == CopyFault::None ? SyncCopy(path) : f;
                          })});
    return fault_;
  }
  // Waits for every check: the first fault, its name into *failed.
  CopyFault Finish(QString* failed) {
    while (!pending_.empty()) TakeOldest();
    if (failed && fault_ != CopyFault::None) *failed = failedName_;
    return fault_;
  }

 private:
  void TakeOldest() {
    const CopyFault f = pending_.front().second.get();
    if (fault_ == CopyFault::None && f != CopyFault::None) {
      fault_ = f;
      failedName_ = pending_.front().first;
    }
    pending_.pop_front();
  }

  QString password_;
  size_t width_;
  std::deque<std::pair<QString, std::future<CopyFault>>> pending_;
  CopyFault fault_ = CopyFault::None;
  QString failedName_;
};

// Copies every name of fromFolder to copyPath(name) with the progress
// window; another process holding a file gets the retry box. Each database
// copy is checked and synced while the next files are copied, the other
// files are synced at the end: none counts before all of them are checked
// and on the medium. *failed: the name whose copy failed.
CopyFault CopyEach(BackupMode mode, const QStringList& names, const QString& fromFolder,
                   const std::function<QString(const QString&)>& copyPath, QString* failed) {
  CopyProgress& progress = CurrentCopyProgress();
  progress.Begin(BackupOperationName(mode), int(names.size()));
  const QString password = Passwords().dataFiles;
  CopyChecks checks(password);
  CopyFault fault = CopyFault::None;
  for (int i = 0; i < names.size() && fault == CopyFault::None; ++i) {
    const QString& name = names[i];
    *failed = name;
    if (!progress.Step(i, name)) {
      fault = CopyFault::Cancelled;
      break;
    }
    const QString from = AddBackslash(fromFolder) + name;
    const QString to = copyPath(name);
    for (;;) {
      fault = IsDatabaseName(name) ? CopyDatabaseBytes(from, to, password) : CopyPlainFile(from, to);
      if (fault != CopyFault::InUse || !FileErrorRetry(QStringLiteral("処理"))) break;
    }
    if (fault != CopyFault::None) break;
    // A restored file must be one the program opens as it is.
    if (IsDatabaseName(name))
      fault = checks.Start(name, to, DataFileTables(DataFileIndex(name, App().MaxGroups)));
    else if (mode == BackupMode::Restore)
      fault = CheckSettingsFile(to);
  }
  // A failed check of an earlier file is told before a later fault.
  if (const CopyFault checked = checks.Finish(failed); checked != CopyFault::None) fault = checked;
  for (int i = 0; i < names.size() && fault == CopyFault::None; ++i) {
    if (IsDatabaseName(names[i])) continue;  // synced by its check
    fault = SyncCopy(copyPath(names[i]));
    if (fault != CopyFault::None) *failed = names[i];
  }
  progress.End();
  return fault;
}

bool Backup(const QString& fromFolder, const QString& toFolder, const QStringList& names) {
  const QString to = AddBackslash(toFolder);
  auto draft = [&to](const QString& name) -> QString { return to + BackupDraftName(name); };
  auto removeDrafts = [&] {
    for (const QString& name : names) QFile::remove(draft(name));
  };
  QString name;
  const CopyFault fault = CopyEach(BackupMode::Backup, names, fromFolder, draft, &name);
  if (fault != CopyFault::None) {
    removeDrafts();
    ShowFileFault(BackupMode::Backup, name, fault);
    return false;
  }
  // Every copy is whole: now they take their names, one quick pass.
  for (const QString& n : names) {
    if (!ReplaceFile(draft(n), to + n)) {
      removeDrafts();
      ShowFileFault(BackupMode::Backup, n, CopyFault::CannotWrite);
      return false;
    }
  }
  if (!SyncFolder(to)) {
    ShowFileFault(BackupMode::Backup, names.last(), CopyFault::CannotWrite);
    return false;
  }
  return true;
}

// The set's names in the program's spelling (a medium may spell them in
// capitals): the names they replace in the data folder.
QStringList MemberNames(const QStringList& names) {
  QStringList members;
  for (const QString& name : names) members << SetMemberName(name, App().MaxGroups);
  return members;
}

bool Restore(const QString& fromFolder, const QString& dataFolder, const QStringList& names) {
  const QString staging = RestoreStagingFolder(dataFolder);
  if (!PrepareRestoreStaging(dataFolder)) {
    ShowCopyError(BackupMode::Restore, QStringLiteral("「") + dataFolder +
                                           QStringLiteral("」フォルダに書き込みできません。"));
    return false;
  }
  QString name;
  const CopyFault fault = CopyEach(
      BackupMode::Restore, names, fromFolder,
      [&staging](const QString& n) -> QString { return staging + SetMemberName(n, App().MaxGroups); },
      &name);
  if (fault != CopyFault::None) {
    DiscardRestoreStaging(dataFolder);
    ShowFileFault(BackupMode::Restore, name, fault);
    return false;
  }
  switch (CommitRestoreSet(dataFolder, MemberNames(names))) {
    case RestoreCommit::Done:
      return true;
    case RestoreCommit::NotStarted:
    case RestoreCommit::RolledBack:
      ShowCopyError(BackupMode::Restore,
                    QStringLiteral("「") + dataFolder +
                        QStringLiteral("」フォルダのファイルを置き換えられませんでした。") + kBreak +
                        CopyFaultText(CopyFault::CannotWrite));
      return false;
    case RestoreCommit::LeftForNextStart:
      ShowInfo(BackupOperationName(BackupMode::Restore),
               QStringLiteral("「") + dataFolder +
                   QStringLiteral("」フォルダのファイルを置き換えられませんでした。") + kBreak +
                   CopyFaultText(CopyFault::CannotWrite) + kBlank +
                   QStringLiteral("リストア（復元）は、次回の稼動時に完了します。"),
               MsgIcon::Error);
      return false;
  }
  return false;
}

}  // namespace

QString BackupOperationName(BackupMode mode) {
  return mode == BackupMode::Backup ? QStringLiteral("バックアップ")
                                    : QStringLiteral("リストア（復元）");
}

QString BackupFolderPrompt() {
  return QStringLiteral("バックアップ先を指定してください。（\"マイネットワーク\"や"
                        "\"ネットワークコンピュータ\"は絶対使用しないでください）");
}

bool ShellCopy(BackupMode mode, const QString& fromFolder, const QString& toFolder) {
  const QString dataFolder = mode == BackupMode::Backup ? fromFolder : toFolder;
  // A restore cut off earlier is finished first: never copy or replace a mixture.
  if (!RecoverInterruptedRestore(dataFolder)) return false;
  if (IsSameFolder(fromFolder, toFolder)) {
    ShowInfo(BackupOperationName(mode),
             QStringLiteral("「") + toFolder +
                 QStringLiteral("」フォルダは、データフォルダそのものです。") + kBreak +
                 QStringLiteral("別のフォルダを指定してください。"),
             MsgIcon::Error);
    return false;
  }
  const BackupSetListing set = ListBackupSet(fromFolder, App().MaxGroups);
  if (!set.links.isEmpty()) {
    ShowCopyError(mode, QStringLiteral("「") + fromFolder +
                            QStringLiteral("」フォルダの次のファイルはリンク（シンボリックリンク）のため、") +
                            BackupOperationName(mode) + QStringLiteral("できません。") + kBreak +
                            NameList(set.links));
    return false;
  }
  if (mode == BackupMode::Restore && !set.foreign.isEmpty()) {
    ShowCopyError(mode, QStringLiteral("「") + fromFolder + QStringLiteral("」フォルダには、") +
                            App().ProductTitle +
                            QStringLiteral("のデータではないファイルがあります。") + kBreak +
                            NameList(set.foreign) + kBlank +
                            QStringLiteral("バックアップしたファイルだけがあるフォルダを指定してください。"));
    return false;
  }
  const QStringList& names = set.names;
  if (names.isEmpty()) {
    ShowInfo(BackupOperationName(mode),
             QStringLiteral("「") + fromFolder + QStringLiteral("」フォルダに、") +
                 App().ProductTitle + QStringLiteral("のデータがありません。"),
             MsgIcon::Error);
    return false;
  }
  if (!QFileInfo(toFolder).isDir()) {
    ShowInfo(BackupOperationName(mode),
             QStringLiteral("「") + toFolder + QStringLiteral("」フォルダが見つかりません。"),
             MsgIcon::Error);
    return false;
  }
  const QStringList targets = mode == BackupMode::Restore ? MemberNames(names) : names;
  if (mode == BackupMode::Restore && !MayKeepMissing(fromFolder, toFolder, targets)) return false;
  if (!MayReplace(mode, toFolder, targets)) return false;
  if (!HasRoomFor(mode, fromFolder, toFolder, names)) return false;
  return mode == BackupMode::Backup ? Backup(fromFolder, toFolder, names)
                                    : Restore(fromFolder, toFolder, names);
}

bool ClearFileAttributes(const QString& folder, const QString& pattern) {
  const QDir dir(folder);
  if (!dir.exists()) return false;
  bool ok = true;
  for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
    const QString path = dir.filePath(name);
    const QFileDevice::Permissions now = QFile::permissions(path);
    const QFileDevice::Permissions writable =
        now | QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
        QFileDevice::WriteUser;
    if (now != writable && !QFile::setPermissions(path, writable)) ok = false;
  }
  return ok;
}

void BackupData(BackupMode mode) {
  const AppState& a = App();
  const QString op = BackupOperationName(mode);
  const bool restore = mode == BackupMode::Restore;
  auto run = [&]() -> void {
    if (restore)
      ShowInfo(QStringLiteral("初期メニュ"),
               QStringLiteral("リストア（復元）は、既存データを上書きします。") + kBlank +
                   QStringLiteral("一度上書きされたデータを元に戻す方法はありません。") + kBlank +
                   QStringLiteral("そのことをご理解の上、実行してください。"),
               MsgIcon::Warning);
    if (AskYesNo(op, op + QStringLiteral("を実行します。") + kBreak +
                         QStringLiteral("（注意：他のＰＣ（パソコン）で") + a.ProductTitle +
                         QStringLiteral("が稼動されていないことを確認してから実行してください）") +
                         kBlank + QStringLiteral("よろしいですか？")) != MsgAnswer::Yes)
      return;
    const QString folder = BrowseFolder(BackupFolderPrompt());
    if (folder.isEmpty()) return;
    auto copy = [&](const QString& busyText, const QString& from, const QString& to) {
      Host().SetWaitCursor(true);
      CurrentFeedback().SetStatusLabel(true, busyText);
      CurrentFeedback().ProcessEvents();
      const bool ok = ShellCopy(mode, from, to);
      CurrentFeedback().SetStatusLabel(false, InitialMenuStatusText());
      Host().SetWaitCursor(false);
      return ok;
    };
    bool ok = false;
    if (!restore) {
      if (AskYesNo(op, QStringLiteral("バックアップするメディアをドライブにセットしてください。") +
                           kBreak +
                           QStringLiteral("（フロッピーディスクなどの小容量メディアは、"
                                          "バックアップには不適切です）") +
                           kBlank + QStringLiteral("「") + folder + QStringLiteral("」フォルダに") +
                           a.ProductTitle + QStringLiteral("データをバックアップします。") + kBlank +
                           QStringLiteral("よろしいですか？")) != MsgAnswer::Yes)
        return;
      ok = copy(QStringLiteral("バックアップ中です…"), a.DataFolder, folder);
    } else {
      if (AskYesNo(op, QStringLiteral("バックアップしたメディアをドライブにセットしてください。") +
                           kBlank + QStringLiteral("よろしいですか？")) != MsgAnswer::Yes)
        return;
      for (;;) {
        ok = copy(QStringLiteral("リストア中です…"), folder, a.DataFolder);
        if (!ok) break;
        if (AskYesNo(op,
                     QStringLiteral("現在のバックアップメディア分のリストアを終了しました。") +
                         kBlank +
                         QStringLiteral("バックアップメディアを交換してリストアを続行しますか？") +
                         kBreak +
                         QStringLiteral("（バックアップメディアが複数あって続行する場合、"
                                        "別のバックアップメディアと交換してください）"),
                     MsgIcon::Question, MsgAnswer::No) != MsgAnswer::Yes)
          break;
      }
    }
    if (ok)
      ShowInfo(op, op + QStringLiteral("を終了しました。"));
    else
      ShowInfo(op,
               QStringLiteral("ユーザ様による中断かエラーのため、") + op +
                   QStringLiteral("を完了できませんでした。"),
               MsgIcon::Warning);
  };
  run();
  if (restore) ClearFileAttributes(a.DataFolder, BackupPattern());
}

}  // namespace lks
