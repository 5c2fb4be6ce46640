#pragma once
// The initial menu's one-step backup of the data folder to a folder the
// user chooses ("bak") and its restore ("res").
#include <QString>

namespace lks {

enum class BackupMode { Backup = 1, Restore = 2 };

// The whole command with its questions, the folder dialog, the status
// label, the copy and the closing box. After a restore, however it ended,
// the files of the data folder are made writable again.
void BackupData(BackupMode mode);

// Copies the backup set of fromFolder into toFolder, with the progress
// window and a question before files of the same names are replaced (No
// or a cancel counts as a failure). A backup puts each copy in place only
// when every copy is whole; a restore replaces the data folder's files as
// one set (see restore_set.h). Every failure has been shown to the user
// when it returns false.
bool ShellCopy(BackupMode mode, const QString& fromFolder, const QString& toFolder);

// Makes every file of folder matching pattern readable and writable for its
// owner (files restored from a read-only medium). False if listing or
// changing failed.
bool ClearFileAttributes(const QString& folder, const QString& pattern);

// The texts of the command.
QString BackupOperationName(BackupMode mode);  // "バックアップ" / "リストア（復元）"
QString BackupFolderPrompt();

}  // namespace lks
