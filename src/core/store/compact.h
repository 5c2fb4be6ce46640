#pragma once
// Compaction of data files. The file is renamed to tmp.mdb in its folder,
// compacted from there into a new file under its own name (VACUUM INTO),
// and the new file is checked (PRAGMA integrity_check, the record count of
// every table) before tmp.mdb is removed. When anything fails, the new file
// is removed and tmp.mdb gets its name back; if even that fails, tmp.mdb is
// kept and the user is told that the data are there.
#include <QString>
#include <QStringList>

namespace lks {

enum class CompactResult {
  Done,
  Failed,     // the file is as before (or missing); the user may go on
  DataInTmp,  // the data are only in tmp.mdb; nothing may touch it now
};

// tmp.mdb in the folder of path.
QString CompactTempPath(const QString& path);

bool CompactFile(const QString& path, const QString& password);
CompactResult CompactFileWithResult(const QString& path, const QString& password);

// Undoes a compaction of a file in folder that was cut off (power loss,
// the program killed) while its data were only in tmp.mdb: tmp.mdb gets the
// file's name back unless the file is already a whole compacted copy. False
// when the data could not be put back; the user has then been told where
// they are. Runs before every compaction and at start-up.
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
