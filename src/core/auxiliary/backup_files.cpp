#include "core/auxiliary/backup_files.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/shell/file_utils.h"
#include "core/store/access.h"
#include "core/store/database.h"
#include "core/store/store_error.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lks {

namespace {

// The per-computer settings file of the program's folder; it lies in the
// data folder too when that is the program's folder, and stays out of a set.
const QString kScreenSettingsName = QStringLiteral("lks50x.dt2");

bool IsSideFileName(const QString& name) {
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
  return false;
}

CopyFault FaultOfStoreError() {
  switch (LastStoreError().number) {
    case dberr::kFileNotFound:
      return CopyFault::Missing;
    case dberr::kFileInUse:
      return CopyFault::InUse;
    case dberr::kBadPassword:
      return CopyFault::BadPassword;
    case dberr::kUnrecognizedFormat:
      return CopyFault::Damaged;
    default:
      return CopyFault::CannotRead;
  }
}

CopyFault FaultOfBackupCode(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return CopyFault::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return CopyFault::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return CopyFault::Damaged;
    default:
      return CopyFault::CannotWrite;
  }
}

CopyFault FaultOfWriteErrno(int error) {
#ifdef Q_OS_UNIX
  if (error == ENOSPC || error == EDQUOT) return CopyFault::DiskFull;
#else
  (void)error;
#endif
  return CopyFault::CannotWrite;
}

// The whole content of source into the new, private file target, through
// the engine's backup: one pass while source keeps its shared lock.
CopyFault CopyThroughBackup(Database& source, const QString& to) {
  auto target = Database::CreateNew(to);
  if (!target) return CopyFault::CannotWrite;
  // The copy has no reader until it is checked and renamed: it is written
  // without a journal and made durable by one sync afterwards.
  if (!target->Exec(QStringLiteral("PRAGMA journal_mode=OFF")) ||
      !target->Exec(QStringLiteral("PRAGMA synchronous=OFF")))
    return CopyFault::CannotWrite;
  sqlite3_backup* backup = sqlite3_backup_init(target->Handle(), "main", source.Handle(), "main");
  if (!backup) return FaultOfBackupCode(sqlite3_errcode(target->Handle()));
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) return FaultOfBackupCode(step);
  if (finish != SQLITE_OK) return FaultOfBackupCode(finish);
  return CopyFault::None;
}

bool RemoveCopy(const QString& to) {
  QFile::remove(to + QStringLiteral("-journal"));
  return !QFileInfo::exists(to) || QFile::remove(to);
}

}  // namespace

QString BackupPattern() { return QStringLiteral("lks50x") + QStringLiteral("*.*"); }

QStringList BackupSetNames(const QString& folder) {
  const QDir dir(folder);
  QStringList names;
  for (const QString& name : dir.entryList({BackupPattern()}, QDir::Files | QDir::Hidden | QDir::System)) {
    if (name.compare(kScreenSettingsName, Qt::CaseInsensitive) == 0 || IsSideFileName(name))
      continue;
    names << name;
  }
  SortStrings(names);
  return names;
}

bool IsDatabaseName(const QString& name) {
  return name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

QString CopyFaultText(CopyFault fault) {
  switch (fault) {
    case CopyFault::None:
      return {};
    case CopyFault::Cancelled:
      return QStringLiteral("ユーザ様により中断されました。");
    case CopyFault::Missing:
      return QStringLiteral("ファイルが見つかりません。");
    case CopyFault::InUse:
      return QStringLiteral("ファイルが他のプロセスで使用中です。");
    case CopyFault::Damaged:
      return QStringLiteral("ファイルが壊れているか、データファイルではありません。");
    case CopyFault::BadPassword:
      return QStringLiteral("データファイルのパスワードが一致しません。");
    case CopyFault::DiskFull:
      return QStringLiteral("ディスクの空き容量が不足しています。");
    case CopyFault::CannotWrite:
      return QStringLiteral("書き込みできません。（書き込み禁止のメディアか、"
                            "フォルダに書き込む権限がありません）");
    case CopyFault::CannotRead:
      return QStringLiteral("読み込みできません。");
  }
  return {};
}

CopyFault CheckDatabaseFile(const QString& path, const QString& password) {
  ClearStoreError();
  auto db = OpenDataFile(path, password, OpenMode::ReadShared);
  if (!db) return FaultOfStoreError();
  Statement check = db->Prepare(QStringLiteral("PRAGMA main.integrity_check"));
  if (!check.IsValid() || !check.Next() || check.ColumnText(0) != QStringLiteral("ok") ||
      check.Next())
    return CopyFault::Damaged;
  return CopyFault::None;
}

CopyFault CopyDatabaseFile(const QString& from, const QString& to, const QString& password) {
  if (!QFileInfo(from).isFile()) return CopyFault::Missing;
  if (!RemoveCopy(to)) return CopyFault::CannotWrite;
  ClearStoreError();
  CopyFault fault = CopyFault::None;
  {
    // The same open and shared lock as every reader of the store: a writer
    // on another PC either finished before or waits until the copy is done.
    auto source = OpenDataFile(from, password, OpenMode::ReadShared);
    if (!source) return FaultOfStoreError();
    fault = CopyThroughBackup(*source, to);
  }
  if (fault == CopyFault::None && !SyncFileToDisk(to)) fault = CopyFault::CannotWrite;
  if (fault == CopyFault::None) fault = CheckDatabaseFile(to, password);
  if (fault != CopyFault::None) RemoveCopy(to);
  return fault;
}

CopyFault CopyPlainFile(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.exists()) return CopyFault::Missing;
  if (!source.open(QIODevice::ReadOnly)) return CopyFault::CannotRead;
  if (!RemoveCopy(to)) return CopyFault::CannotWrite;
  QFile target(to);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return CopyFault::CannotWrite;
  CopyFault fault = CopyFault::None;
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 n = source.read(buffer.data(), buffer.size());
    if (n < 0) {
      fault = CopyFault::CannotRead;
      break;
    }
    if (n == 0) break;
    errno = 0;
    if (target.write(buffer.constData(), n) != n) {
      fault = FaultOfWriteErrno(errno);
      break;
    }
  }
#ifdef Q_OS_UNIX
  if (fault == CopyFault::None && ::fsync(target.handle()) != 0) fault = FaultOfWriteErrno(errno);
#else
  if (fault == CopyFault::None && !target.flush()) fault = CopyFault::CannotWrite;
#endif
  target.close();
  if (fault == CopyFault::None && target.error() != QFileDevice::NoError)
    fault = CopyFault::CannotWrite;
  if (fault != CopyFault::None) RemoveCopy(to);
  return fault;
}

bool ReplaceFile(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                          std::filesystem::path(QFile::encodeName(to).toStdString()), error);
  return !error;
}

bool SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
#else
  (void)folder;  // the file system keeps its own entries in order
  return true;
#endif
}

bool RemoveFolder(const QString& folder) {
  QDir dir(folder);
  if (!dir.exists()) return true;
  dir.removeRecursively();
  return !dir.exists();
}

}  // namespace lks
