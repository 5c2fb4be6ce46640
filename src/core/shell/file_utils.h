#pragma once
// File tests with the retry discipline, and path handling. Paths use "/" as
// the separator on every platform (Qt accepts it on Windows too); the
// routines that take paths apart also accept "\".
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

class QSaveFile;

namespace lks {

enum class FileCheck { Exists, Missing, GaveUp };

// An empty path does not exist. A search pattern ("*.mdb") in the file name
// part is allowed: exists when something matches.
FileCheck CheckFileExists(const QString& path);

// Missing -> true; gave up -> false; exists -> delete with the retry box.
bool DeleteFileRetry(const QString& path);

// True when a file can be made in the existing folder: tried, since the
// permission bits do not tell for every file system and user.
bool CanWriteInFolder(const QString& folder);
// The retry box of a folder no file can be written to ("書き込みできません。");
// true when the user answers 再試行 (Yes).
bool RetryFolderNotWritable(const QString& folder);

// Why a file could not be written, as the system reported it.
enum class FileFault {
  None,
  DiskFull,      // no space left (or the user's quota is used up)
  NoPermission,  // a read-only file, folder or medium, or no right to write there
  InUse,         // held by another process
  Missing,       // the folder is not there (a drive or share not connected)
  Other,
};

// The cause of an errno value (0 or an unknown number: Other).
FileFault FileFaultOfErrno(int error);

// What the user reads about a fault, as "（原因：…）"; empty for None and
// Other, where the system said nothing the user could act on.
QString FileFaultNote(FileFault fault);

// A new content for a file that takes the file's name only once it is
// whole on the disk: until Commit the old file stays as it was, and a new
// content that is dropped (Cancel, or destruction without Commit) leaves
// nothing behind. There is no writing in place: where no new file can be
// made beside the old one, the write fails and says why.
class WholeFileWrite {
 public:
  explicit WholeFileWrite(const QString& path);
  ~WholeFileWrite();
  WholeFileWrite(const WholeFileWrite&) = delete;
  WholeFileWrite& operator=(const WholeFileWrite&) = delete;

  // Writes bytes as the new content and waits until the disk has them.
  FileFault Write(const QByteArray& bytes);
  // The new content takes the file's name.
  FileFault Commit();
  void Cancel();

 private:
  std::unique_ptr<QSaveFile> file_;
  FileFault fault_ = FileFault::None;
  bool written_ = false;
};

// Writes bytes as the whole new content of path (a WholeFileWrite written
// and committed). False, with the cause in *fault when given, when the
// content did not reach the file whole; the old file is then unchanged.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, FileFault* fault = nullptr);

// The calls through which WholeFileWrite reaches the disk: writing bytes
// (-1 with errno set on an error) and syncing what was written to the disk
// (false with errno set). Tests install calls that fail as a full disk or a
// lost connection does, for as long as the DiskCallsForTest object lives.
struct DiskCalls {
  qint64 (*write)(QFileDevice& file, const char* data, qint64 size);
  bool (*sync)(QFileDevice& file);
};
DiskCalls SystemDiskCalls();
class DiskCallsForTest {
 public:
  explicit DiskCallsForTest(DiskCalls calls);
  ~DiskCallsForTest();
  DiskCallsForTest(const DiskCallsForTest&) = delete;
  DiskCallsForTest& operator=(const DiskCallsForTest&) = delete;

 private:
  DiskCalls saved_;
};

// The path with a separator appended when it is not blank and has none at the end.
QString AddBackslash(const QString& path);

// The trimmed path taken apart: a drive "C:" when the second character is
// ":", the extension after the last "." of the file name (a "." in a folder
// name is no extension), the folder before the last separator and the base
// name after it. "C:\data\lks50x01.mdb" -> "C:", "\data", "lks50x01", "mdb".
struct PathParts {
  QString drive, folder, baseName, extension;
};
PathParts SplitPath(const QString& path);

// Ascending Shell sort by character codes (UTF-16 code units; gaps 1, 4, 13,
// 40 ..., starting with the largest gap below the count). A list always
// starts at index 0, so the sort always runs and reports success.
bool SortStrings(QStringList& items);

// A symbolic link at path: the entry itself is looked at, never what it
// points to (a folder shared by every PC may hold links anyone put there).
bool IsSymbolicLink(const QString& path);

}  // namespace lks
