#include "core/auxiliary/backup_files.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/masters/initial_settings.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "core/store/schema.h"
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

// The endings of the engine's side files of a database file.
constexpr const char* kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};

bool IsSideFileName(const QString& name) {
  for (const char* suffix : kSideFileSuffixes)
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
    case dberr::kForeignObject:
      return CopyFault::Foreign;
    default:
      return CopyFault::CannotRead;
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

// Writes what read hands out (a count of bytes, 0 at the end, -1 on a read
// error) into the new file to. Not synced here: SyncCopy does it once the
// other copies are written too, so that the medium writes while copying
// and checking go on.
CopyFault WriteCopy(const QString& to, const std::function<qint64(char*, qint64)>& read) {
  QFile target(to);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return CopyFault::CannotWrite;
  CopyFault fault = CopyFault::None;
  QByteArray buffer(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 n = read(buffer.data(), buffer.size());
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
#ifdef Q_OS_LINUX
  // The medium starts writing now, while the next files are copied and
  // checked; SyncCopy then waits for what is left.
  if (fault == CopyFault::None)
    ::sync_file_range(target.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  target.close();
  if (fault == CopyFault::None && target.error() != QFileDevice::NoError)
    fault = CopyFault::CannotWrite;
  return fault;
}

// The bytes of source's file, read through the engine's own handle of it:
// a second handle of this process would drop the process's locks on the
// file when it is closed. While source holds its shared lock no writer
// changes the file, so the bytes are one whole state of it.
CopyFault CopyFileBytes(Database& source, const QString& to) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(source.Handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
          SQLITE_OK ||
      !file || !file->pMethods)
    return CopyFault::CannotRead;
  sqlite3_int64 size = 0;
  if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) return CopyFault::CannotRead;
  sqlite3_int64 offset = 0;
  return WriteCopy(to, [&](char* data, qint64 capacity) -> qint64 {
    const qint64 n = std::min<qint64>(capacity, size - offset);
    if (n <= 0) return 0;
    if (file->pMethods->xRead(file, data, int(n), offset) != SQLITE_OK) return -1;
    offset += n;
    return n;
  });
}

std::filesystem::path FsPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Every table of tables is in the open file.
bool HasTables(Database& db, const QList<const TableDef*>& tables) {
  for (const TableDef* table : tables) {
    Statement st = db.Prepare(
        QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type='table' AND name=?"));
    if (!st.IsValid() || !st.Bind(1, table->name) || !st.Next()) return false;
  }
  return true;
}

bool RemoveCopy(const QString& to) {
  QFile::remove(to + QStringLiteral("-journal"));
  return !QFileInfo::exists(to) || QFile::remove(to);
}

}  // namespace

QString BackupPattern() { return QStringLiteral("lks50x") + QStringLiteral("*.*"); }

QString SetMemberName(const QString& name, int maxGroups) {
  const int i = DataFileIndex(name, maxGroups);
  if (i >= 0) return DataFileName(i);
  const QString settings = QString::fromLatin1(kInitialSettingsFileName);
  return name.compare(settings, Qt::CaseInsensitive) == 0 ? settings : QString();
}

QStringList FullSetNames(int maxGroups) {
  QStringList names{QString::fromLatin1(kInitialSettingsFileName)};
  for (int i = 0; i <= maxGroups; ++i) names << DataFileName(i);
  SortStrings(names);
  return names;
}

BackupSetListing ListBackupSet(const QString& folder, int maxGroups) {
  const QDir dir(folder);
  BackupSetListing listing;
  // Links too (a dangling one is no file to QDir), so that each is named.
  const QDir::Filters filter = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System;
  QStringList names = dir.entryList({BackupPattern()}, filter);
  // The program's own spelling first: of two spellings of one name, the
  // other one is the stranger.
  std::stable_sort(names.begin(), names.end(), [maxGroups](const QString& a, const QString& b) {
    return (SetMemberName(a, maxGroups) == a) > (SetMemberName(b, maxGroups) == b);
  });
  QStringList members;
  for (const QString& name : names) {
    if (name.compare(kScreenSettingsName, Qt::CaseInsensitive) == 0 || IsSideFileName(name))
      continue;
    const QString member = SetMemberName(name, maxGroups);
    if (IsSymbolicLink(dir.filePath(name))) {
      listing.links << name;
    } else if (member.isEmpty() || members.contains(member) ||
               !QFileInfo(dir.filePath(name)).isFile()) {
      listing.foreign << name;
    } else {
      members << member;
      listing.names << name;
    }
  }
  SortStrings(listing.names);
  SortStrings(listing.foreign);
  SortStrings(listing.links);
  return listing;
}

QStringList BackupSetNames(const QString& folder) {
  return ListBackupSet(folder, App().MaxGroups).names;
}

QStringList WithSideFiles(const QString& name) {
  QStringList files{name};
  for (const char* suffix : kSideFileSuffixes) files << name + QLatin1String(suffix);
  return files;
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
    case CopyFault::Foreign:
      return QStringLiteral("データファイルに、このシステムが作らない定義（トリガー、ビュー、"
                            "ほかの表や索引）が含まれています。");
    case CopyFault::BadSettings:
      return QStringLiteral("設定ファイルの大きさが正しくありません。（壊れているか、"
                            "設定ファイルではありません）");
  }
  return {};
}

CopyFault CheckDatabaseFile(const QString& path, const QString& password,
                            const QList<const TableDef*>& tables) {
  ClearStoreError();
  auto db = OpenDataFile(path, password, OpenMode::ReadShared);
  if (!db) return FaultOfStoreError();
  db->LiftTimeLimit();
  // The check reads every page once: mapped, they are read in place instead
  // of each being copied into the page cache. The file is a private copy
  // that nothing else writes while it is checked.
  const qint64 size = QFileInfo(path).size();
  if (size > 0 && !db->Exec(QStringLiteral("PRAGMA main.mmap_size=%1").arg(size)))
    return CopyFault::CannotRead;
  Statement check = db->Prepare(QStringLiteral("PRAGMA main.integrity_check"));
  if (!check.IsValid() || !check.Next() || check.ColumnText(0) != QStringLiteral("ok") ||
      check.Next())
    return CopyFault::Damaged;
  check = Statement();
  return HasTables(*db, tables) ? CopyFault::None : CopyFault::Damaged;
}

CopyFault CheckSettingsFile(const QString& path) {
  return QFileInfo(path).size() == kInitialSettingsBytes ? CopyFault::None : CopyFault::BadSettings;
}

CopyFault CopyDatabaseBytes(const QString& from, const QString& to, const QString& password) {
  if (!QFileInfo(from).isFile()) return CopyFault::Missing;
  if (!RemoveCopy(to)) return CopyFault::CannotWrite;
  ClearStoreError();
  CopyFault fault = CopyFault::None;
  {
    // The same open and shared lock as every reader of the store: a writer
    // on another PC either finished before or waits until the copy is done.
    auto source = OpenDataFile(from, password, OpenMode::ReadShared);
    if (!source) return FaultOfStoreError();
    fault = CopyFileBytes(*source, to);
  }
  if (fault != CopyFault::None) RemoveCopy(to);
  return fault;
}

CopyFault SyncCopy(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return CopyFault::CannotWrite;
#ifdef Q_OS_UNIX
  // A medium that runs full may say so only now, when the blocks are given.
  if (::fsync(file.handle()) != 0) return FaultOfWriteErrno(errno);
#else
  if (!file.flush()) return CopyFault::CannotWrite;
#endif
  return CopyFault::None;
}

CopyFault CopyPlainFile(const QString& from, const QString& to) {
  QFile source(from);
  if (!source.exists()) return CopyFault::Missing;
  if (!source.open(QIODevice::ReadOnly)) return CopyFault::CannotRead;
  if (!RemoveCopy(to)) return CopyFault::CannotWrite;
  const CopyFault fault =
      WriteCopy(to, [&source](char* data, qint64 capacity) { return source.read(data, capacity); });
  if (fault != CopyFault::None) RemoveCopy(to);
  return fault;
}

bool ReplaceFile(const QString& from, const QString& to) {
  std::error_code error;
  std::filesystem::rename(FsPath(from), FsPath(to), error);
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
  // remove_all looks at each entry itself (symlink_status): a link goes as
  // a link, and nothing outside the folder is ever reached.
  std::error_code error;
  std::filesystem::path path = FsPath(folder);
  if (!path.has_filename()) path = path.parent_path();  // "dir/" names dir
  std::filesystem::remove_all(path, error);
  return !std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace lks
