#pragma once
// Compaction of data files. The file is opened the normal way first (SQLite
// rolls back whatever a crash left in its journal) and held exclusively to
// the end. Its content is compacted into tmp.mdb in its folder (VACUUM
// INTO), the copy is checked (PRAGMA integrity_check, the record count of
// every table) and copied back into the file inside one journalled write
// transaction, and tmp.mdb is removed. The file is never renamed, never
// separated from its journal, and is at every moment either the old file or
// the compacted one; tmp.mdb is only ever a copy.
#include <QString>
#include <QStringList>

namespace lks {

enum class CompactResult {
  Done,
  Failed,     // the file is whole (as before, or compacted); the user may go on
  DataInTmp,  // the data are only in tmp.mdb (left by an earlier release); nothing may touch it now
};

// tmp.mdb in the folder of path.
QString CompactTempPath(const QString& path);

bool CompactFile(const QString& path, const QString& password);
CompactResult CompactFileWithResult(const QString& path, const QString& password);

// Undoes a compaction of an earlier release that was cut off (power loss,
// the program killed) while the data of a file in folder were only in
// tmp.mdb, its name in "tmp.mdb.name": tmp.mdb gets the file's name back
// (beside the file's journal, if a crash left one) unless the file is
// already a whole compacted copy. False when the data could not be put back;
// the user has then been told where they are. Runs before every compaction
// and at start-up.
bool RecoverInterruptedCompaction(const QString& folder, const QString& password);

// "dbc": asks first, compacts every existing file of paths with the status
// label "ファイル最適化中です…（j/n）", asks whether to go on after a
// failure and closes with an information box. statusText is put back into
// the status label (idle) at the end.
void CompactFiles(const QString& statusText, const QString& password, const QString& note,
                  const QStringList& paths);

// The note of the initial menu's "dbc".
QString CompactNote();

}  // namespace lks
