#pragma once
// Putting a backup set in place in the data folder as one step. The files
// of the set are first copied and checked in a staging folder beside the
// data files ("~restore.new"). Then a journal ("~restore.journal") naming
// the set is written, synced and renamed into place: from that moment the
// restore is decided. Each file of the data folder that a file of the set
// replaces (with its engine side files, so that an old journal can never be
// rolled into a new file) is moved to "~restore.old", and the staged file
// takes its name. Only when the last one is in place does the journal go,
// and with it the replaced files.
//
// A restore cut off at any point is finished by FinishInterruptedRestore,
// which start-up and every backup and restore run first: with a journal it
// rolls forward (the staged files are whole and checked), without one it
// rolls back (the data files were never touched) and removes what is left
// of the staging. The data folder thus always holds the old set or the new
// one, never a mixture.
#include <QString>
#include <QStringList>
#include <functional>

namespace lks {

QString RestoreStagingFolder(const QString& dataFolder);   // "~restore.new/"
QString RestoreReplacedFolder(const QString& dataFolder);  // "~restore.old/"
QString RestoreJournalPath(const QString& dataFolder);     // "~restore.journal"

// An empty staging folder (what an earlier run left is removed first).
bool PrepareRestoreStaging(const QString& dataFolder);
// Removes the staging folder of a restore that is given up before its journal.
void DiscardRestoreStaging(const QString& dataFolder);

// Writes the journal of names (every one staged and checked) and puts the
// staged files in place. False when the journal could not be written (the
// data folder is unchanged, the staging removed) or a file could not be put
// in place (the old files are then put back; if even that fails, the
// journal stays and the next start finishes the restore).
enum class RestoreCommit { Done, NotStarted, RolledBack, LeftForNextStart };
RestoreCommit CommitRestoreSet(const QString& dataFolder, const QStringList& names);

enum class RestoreRecovery { Nothing, RolledBack, RolledForward, Failed };
// Finishes a restore that was cut off, as described above. Failed: the
// journal stays and the data are in the two folders named above.
RestoreRecovery FinishInterruptedRestore(const QString& dataFolder);

// Start-up: FinishInterruptedRestore, telling the user when it failed
// (the program must then not open the folder). True when the folder holds
// a whole set.
bool RecoverInterruptedRestore(const QString& dataFolder);

// Called before every rename, removal and journal write of the data folder
// (crash tests stop the process there). nullptr: nothing.
void SetRestoreStepProbe(std::function<void()> probe);

}  // namespace lks
