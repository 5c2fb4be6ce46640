#pragma once
// The files of a backup set and the sound copy of each of them. A database
// file is copied byte for byte while the source is held with a shared lock,
// the way every reader holds it, so a PC saving at that moment can neither
// tear the copy nor be torn by it; the copy is checked (password verifier,
// PRAGMA integrity_check) and synced before it counts.
// Other files are written under a temporary name and synced. Copies go to a
// name of the caller's (never one of the set's own names); ReplaceFile then
// puts a checked copy in place with one rename.
#include <QList>
#include <QString>
#include <QStringList>

namespace lks {

struct TableDef;

// "lks50x" + "*.*": the files of a backup set.
QString BackupPattern();

// The program's own spelling of a file of the set, however a medium spelled
// it (LKS50X00.MDB is lks50x00.mdb): a data file of groups 0..maxGroups or
// the initial settings (lks50x.dt1). Empty for every other name.
QString SetMemberName(const QString& name, int maxGroups);
// Every name of a whole set in the program's spelling, sorted.
QStringList FullSetNames(int maxGroups);

// The files of folder matching the pattern, sorted, except the per-computer
// screen settings (lks50x.dt2) and the engine's side files (a journal
// belongs to its file and is never copied on its own).
struct BackupSetListing {
  QStringList names;    // the set's own files, spelled as in the folder
  QStringList foreign;  // any other name, and a second spelling of one name
  QStringList links;    // symbolic links, never followed
};
BackupSetListing ListBackupSet(const QString& folder, int maxGroups);

// The names of the backup set in folder (ListBackupSet's names for the
// groups of App()). Empty when there is none or the folder cannot be listed.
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
  Foreign,      // a data file with tables, views or triggers of another program
  BadSettings,  // a settings file that is not one whole record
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
// Checks a data file: it opens with the password, its integrity check is
// "ok" and it holds every one of tables (when given) and nothing the program
// does not make. Safe on a thread of its own while other files are copied.
CopyFault CheckDatabaseFile(const QString& path, const QString& password,
                            const QList<const TableDef*>& tables = {});
// Checks a copy of the initial settings: one whole record.
CopyFault CheckSettingsFile(const QString& path);

// Renames from to to, replacing a file there in one step. False when the
// rename did not happen.
bool ReplaceFile(const QString& from, const QString& to);
// Makes the entries of a folder (new names, renames) durable.
bool SyncFolder(const QString& folder);
// Removes a folder with everything in it; true when it is gone. A link
// (the folder itself or anything in it) is removed as a link: whatever it
// points at stays as it is.
bool RemoveFolder(const QString& folder);

}  // namespace lks
