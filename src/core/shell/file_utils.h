#pragma once
// File tests with the retry discipline, and path handling. Paths use "/" as
// the separator on every platform (Qt accepts it on Windows too); the
// routines that take paths apart also accept "\".
#include <QByteArray>
#include <QString>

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

// Writes bytes as the whole new content of path: into a new file renamed
// over it, or in place where no file can be made beside it. False when the
// content did not reach the file whole.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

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
