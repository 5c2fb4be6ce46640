/*
 * Checks and deletes files with a retry box, writes whole files through QSaveFile so the old
 * content survives any failure, and takes paths apart. CheckFileExists tests a plain name with
 * std::filesystem and a wildcard name by listing its folder; on a failure it asks ErrorRetry and
 * loops while the user retries. WholeFileWrite writes, syncs and commits through the DiskCalls
 * held in one static, which DiskCallsForTest swaps and restores. Write must succeed before Commit;
 * a failed step records its FileFault and cancels the temporary file.
 */
#include "core/shell/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/shell/messages.h"

namespace lks {

namespace {

// Error numbers of the file routines; the description is what the user reads.
constexpr int kPathNotFound = 76;
constexpr int kPermissionDenied = 70;

bool HasWildcard(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

}  // namespace

FileCheck CheckFileExists(const QString& path) {
  // A blank path is Missing without asking the user.
  if (path.trimmed().isEmpty()) return FileCheck::Missing;
  for (;;) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!HasWildcard(name)) {
      // A name that is not there is no error; a search that cannot be made
      // (unreadable folder, a name too long, a loop of links) is.
      std::error_code ec;
      const auto status = std::filesystem::status(path.toStdU16String(), ec);
      // not_found is checked before ec, so a missing name counts as Missing whatever ec holds.
      if (status.type() == std::filesystem::file_type::not_found) return FileCheck::Missing;
      if (!ec) return FileCheck::Exists;
      // On 再試行 the whole check runs again from the top; otherwise the result is GaveUp.
      if (ErrorRetry(kPathNotFound, QStringLiteral("ファイルを検索できません。\r") + path +
                                        QStringLiteral("\r") +
                                        QString::fromLocal8Bit(ec.message())))
        continue;
      return FileCheck::GaveUp;
    }
    // For a wildcard name the folder must exist and be readable. Entries matching the pattern are
    // then listed, hidden ones and folders included.
    QDir dir = info.dir();
    if (!dir.exists() || !dir.isReadable()) {
      if (ErrorRetry(kPathNotFound, QStringLiteral("パスが見つかりません。\r") + dir.path()))
        continue;
      return FileCheck::GaveUp;
    }
    const QStringList found =
        dir.entryList({name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return found.isEmpty() ? FileCheck::Missing : FileCheck::Exists;
  }
}

bool DeleteFileRetry(const QString& path) {
  // A missing file already counts as deleted, and a check the user gave up on fails the delete.
  switch (CheckFileExists(path)) {
    case FileCheck::Missing:
      return true;
    case FileCheck::GaveUp:
      return false;
    case FileCheck::Exists:
      break;
  }
  for (;;) {
    // A new QFile is made for each attempt, so errorString describes the latest try.
    QFile file(path);
    if (file.remove()) return true;
    if (!ErrorRetry(kPermissionDenied, QStringLiteral("書き込みできません。\r") + path +
                                           QStringLiteral("\r") + file.errorString()))
      return false;
  }
}

bool CanWriteInFolder(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  // A real file is created and removed when probe goes out of scope; XXXXXX makes the name unique.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("lks50_XXXXXX.tmp")));
  return probe.open();
}

bool RetryFolderNotWritable(const QString& folder) {
  return ErrorRetry(kPermissionDenied, QStringLiteral("書き込みできません。\r") + folder);
}

// errno values not listed here, 0 included, map to Other.
FileFault FileFaultOfErrno(int error) {
  switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return FileFault::DiskFull;
    case EACCES:
    case EPERM:
#ifdef EROFS
    case EROFS:
#endif
      return FileFault::NoPermission;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return FileFault::InUse;
    case ENOENT:
    case ENOTDIR:
      return FileFault::Missing;
    default:
      return FileFault::Other;
  }
}

QString FileFaultNote(FileFault fault) {
  switch (fault) {
    case FileFault::DiskFull:
      return QStringLiteral("（原因：ディスクの空き容量が不足しています。"
                            "不要なファイルを削除するなどして、空き容量を確保してください）");
    case FileFault::NoPermission:
      return QStringLiteral("（原因：書き込みが許可されていません。"
                            "ファイルやフォルダの読み取り専用の設定、アクセス権、"
                            "メディアの書き込み禁止を確認してください）");
    case FileFault::InUse:
      return QStringLiteral("（原因：ファイルが他のプロセスで使用中です。"
                            "他のＰＣ（パソコン）の処理が終わるまで、少し時間をおいてください）");
    case FileFault::Missing:
      return QStringLiteral("（原因：フォルダが見つかりません。"
                            "ネットワークドライブやメディアが接続されているか確認してください）");
    case FileFault::None:
    case FileFault::Other:
      break;
  }
  return {};
}

namespace {

qint64 SystemWrite(QFileDevice& file, const char* data, qint64 size) {
  // The device is opened unbuffered, so this may write fewer bytes than asked; Write loops for the
  // rest.
  return file.write(data, size);
}

// Buffers alone are not enough: on a network share or a nearly full disk the
// error may only come when the data are written out, and a file renamed over
// the old one before that would be empty.
bool SystemSync(QFileDevice& file) {
  if (!file.flush()) return false;
#ifdef Q_OS_UNIX
  // fsync runs only on Unix; elsewhere a successful flush counts as synced.
  return ::fsync(file.handle()) == 0;
#else
  return true;
#endif
}

DiskCalls& CurrentDiskCalls() {
  // Copied from SystemDiskCalls on first use; DiskCallsForTest overwrites this object and restores
  // it.
  static DiskCalls calls = SystemDiskCalls();
  return calls;
}

}  // namespace

WholeFileWrite::WholeFileWrite(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {
  // Without the direct-write fallback, QSaveFile fails instead of writing in place when no
  // temporary file can be made beside the target.
  file_->setDirectWriteFallback(false);
}

WholeFileWrite::~WholeFileWrite() = default;

FileFault WholeFileWrite::Write(const QByteArray& bytes) {
  // A second Write after a success is refused, and a recorded fault is returned again without
  // touching the disk.
  if (written_) return FileFault::Other;  // one content per new file
  if (fault_ != FileFault::None) return fault_;
  const DiskCalls& calls = CurrentDiskCalls();
  // errno is cleared before each system step so the fault reflects that step. A failed open leaves
  // ok false and skips the loop.
  errno = 0;
  bool ok = file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // Loops over short writes; a return of 0 or -1 stops the loop as a failure.
  for (qint64 done = 0; ok && done < bytes.size();) {
    errno = 0;
    const qint64 n = calls.write(*file_, bytes.constData() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += n;
  }
  if (ok) {
    errno = 0;
    ok = calls.sync(*file_);
  }
  if (!ok) {
    // If errno is still 0 here, as after a write returning 0, the fault is Other.
    fault_ = FileFaultOfErrno(errno);
    // Drops the temporary file; the target is untouched.
    file_->cancelWriting();
    return fault_;
  }
  written_ = true;
  return FileFault::None;
}

FileFault WholeFileWrite::Commit() {
  // Commit without a successful Write returns the recorded fault, or Other when none was recorded.
  if (!written_) return fault_ == FileFault::None ? FileFault::Other : fault_;
  // Cleared first, so each successful Write allows one Commit.
  written_ = false;
  errno = 0;
  if (!file_->commit()) fault_ = FileFaultOfErrno(errno);
  return fault_;
}

void WholeFileWrite::Cancel() {
  // After Cancel, Commit returns Other unless a fault had been recorded.
  written_ = false;
  file_->cancelWriting();
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, FileFault* fault) {
  WholeFileWrite file(path);
  FileFault result = file.Write(bytes);
  // Commit runs only after a clean Write, so the first fault is the result.
  if (result == FileFault::None) result = file.Commit();
  if (fault) *fault = result;
  return result == FileFault::None;
}

DiskCalls SystemDiskCalls() { return {SystemWrite, SystemSync}; }

// Saves the calls in use before replacing them, so nested objects restore in reverse order.
DiskCallsForTest::DiskCallsForTest(DiskCalls calls) : saved_(CurrentDiskCalls()) {
  CurrentDiskCalls() = calls;
}

DiskCallsForTest::~DiskCallsForTest() { CurrentDiskCalls() = saved_; }

QString AddBackslash(const QString& path) {
  // A blank path comes back unchanged; a path already ending in either separator is returned as
  // is.
  if (path.trimmed().isEmpty()) return path;
  if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return path;
  return path + QLatin1Char('/');
}

PathParts SplitPath(const QString& path) {
  PathParts p;
  QString rest = path.trimmed();
  // A drive is taken only when ':' is the second character: "C:\data\x.mdb" gives "C:", while
  // "data:1" gives no drive.
  if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':')) {
    p.drive = rest.left(2);
    rest = rest.mid(2);
  }
  const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
  const qsizetype sepBeforeDot =
      std::max(rest.lastIndexOf(QLatin1Char('\\')), rest.lastIndexOf(QLatin1Char('/')));
  // A dot before the last separator belongs to a folder name, so "\data.v2\file" has no extension.
  if (dot >= 0 && dot > sepBeforeDot) {
    p.extension = rest.mid(dot + 1);
    rest = rest.left(dot);
  }
  // Searched again because the extension may have been cut off. The folder excludes the separator:
  // "\data\lks50x01" gives "\data" and "lks50x01".
  const qsizetype sep =
      std::max(rest.lastIndexOf(QLatin1Char('\\')), rest.lastIndexOf(QLatin1Char('/')));
  if (sep >= 0) {
    p.folder = rest.left(sep);
    p.baseName = rest.mid(sep + 1);
  } else {
    p.baseName = rest;
  }
  return p;
}

bool SortStrings(QStringList& items) {
  const qsizetype n = items.size();
  qsizetype gap = 1;
  while (gap * 3 + 1 < n) gap = gap * 3 + 1;
  for (; gap > 0; gap /= 3) {
    for (qsizetype i = gap; i < n; ++i) {
      QString v = items[i];
      qsizetype j = i;
      // An insertion sort over every gap-th item. The strict > leaves equal strings unmoved
      // relative to each other within one chain.
      while (j >= gap && QString::compare(items[j - gap], v, Qt::CaseSensitive) > 0) {
        items[j] = items[j - gap];
        j -= gap;
      }
      items[j] = v;
    }
  }
  return true;
}

bool IsSymbolicLink(const QString& path) {
  std::error_code error;
  QByteArray name = QFile::encodeName(path);
  while (name.size() > 1 && name.endsWith('/')) name.chop(1);  // "dir/" would name the target
  // symlink_status does not follow the link; on an error the status is not a symlink, so the
  // result is false.
  return std::filesystem::is_symlink(
      std::filesystem::symlink_status(std::filesystem::path(name.toStdString()), error));
}

}  // namespace lks
