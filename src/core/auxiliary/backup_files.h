#pragma once
// The files of a backup set and the sound copy of each of them. A database
// file is copied byte for byte while the source is held with a shared lock,
// the way every reader holds it, so a PC saving at that moment can neither
// tear the copy nor be torn by it; the copy is checked (password verifier,
// PRAGMA integrity_check) and synced before it counts.
// Other files are written under a temporary name and synced. Copies go to a
// name of the caller's (never one of the set's own names); ReplaceFile then
// puts a checked copy in place with one rename.
#include <QString>
#include <QStringList>

namespace lks {

// "lks50x" + "*.*": the files of a backup set.
QString BackupPattern();

// The names of the backup set in folder, sorted: every file matching the
// pattern except the per-computer screen settings (lks50x.dt2) and the
// engine's side files (a journal belongs to its file and is never copied
// on its own). Empty when there is none or the folder cannot be listed.
QStringList BackupSetNames(const QString& folder);

// A file name with the names of the engine's side files that belong to it
// (its journal, its WAL files).
QStringList WithSideFiles(const QString& name);

// A database file of the set (".mdb").
bool IsDatabaseName(const QString& name);

enum class CopyFault {
  None,
  Cancelled,    // the user stopped the copy
  Missing,      // the source file or folder is not there
  InUse,        // another process holds the file
  Damaged,      // not a whole data file of this system (integrity check, format)
  BadPassword,  // a data file of another password
  DiskFull,
  CannotWrite,  // the target folder or medium does not take the file
  CannotRead,
};

// The reason of a fault as the user reads it.
QString CopyFaultText(CopyFault fault);

// Copies the data file from into a new file to (removed first if a copy of
// an earlier run is there), byte for byte, unsynced and unchecked.
CopyFault CopyDatabaseBytes(const QString& from, const QString& to, const QString& password);
// Copies any other file byte for byte into to, unsynced.
CopyFault CopyPlainFile(const QString& from, const QString& to);
// Makes a copy durable on its medium: a copy counts only once synced.
CopyFault SyncCopy(const QString& path);
// Checks a data file: it opens with the password and its integrity check is
// "ok". Safe on a thread of its own while other files are copied.
CopyFault CheckDatabaseFile(const QString& path, const QString& password);

// Renames from to to, replacing a file there in one step. False when the
// rename did not happen.
bool ReplaceFile(const QString& from, const QString& to);
// Makes the entries of a folder (new names, renames) durable.
bool SyncFolder(const QString& folder);
// Removes a folder with everything in it; true when it is gone.
bool RemoveFolder(const QString& folder);

}  // namespace lks
