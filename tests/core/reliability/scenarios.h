#pragma once
// The write operations whose data must survive a failing disk and a killed
// process, each as a scenario: the files it starts from, the state of the
// process before it runs, and the operation itself. The fault tests run them
// in-process through the fault VFS; the crash tests run them in a child
// process (helpers/) and kill it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace lks::test {

struct Scenario {
  QString name;
  QList<int> files;  // the data files it writes (0 CommonDb, i GroupDb i)
  // Files that are created, not changed: each one on its own is absent or
  // complete. Otherwise the files together hold the old or the new data.
  bool eachFileOnItsOwn = false;
  QString retryWord;              // the word of the file error box a failure shows
  std::function<bool()> prepare;  // the starting files in App().DataFolder
  std::function<bool()> setup;    // the process's state before the operation (reads only)
  std::function<bool()> run;      // the operation: true when it reports success
};

const QList<Scenario>& Scenarios();
// Commands run whole in a child process, each with a crash test of its own;
// FindScenario finds them too.
const QList<Scenario>& CommandScenarios();
const Scenario* FindScenario(const QString& name);
// The names of every scenario, and one as a test name ("doc-save": "doc_save").
QStringList ScenarioNames();
std::string ScenarioTestName(const QString& name);

// A temp folder's path without its last separator, as a program folder.
QString WithoutSeparator(QString path);

// The state of a freshly started program on the data folder folder (its
// program folder too): limits, defaults, the data subsystem and the store's
// hooks, group 1, fresh sheets. The clock is the caller's.
void EnterProgramState(const QString& folder);

// What the next normal open of a data file finds (the platform's own VFS;
// SQLite rolls back a journal a crash left): "absent", or the integrity
// check's text and a digest of every table's rows (in any row order).
struct FileState {
  QString integrity;
  QByteArray digest;
  bool operator==(const FileState& o) const {
    return integrity == o.integrity && digest == o.digest;
  }
};
FileState InspectFile(const QString& path);
QList<FileState> InspectFiles(const Scenario& s);
QString Describe(const QList<FileState>& states);

// "move-docs": MoveDocs ("flx" / "mve") of the first kMovedDocs of
// kGroupOneDocs documents of group 1 into group 2, which holds kGroupTwoDocs.
inline constexpr int kMovedDocs = 200;
inline constexpr int kGroupOneDocs = 205;
inline constexpr int kGroupTwoDocs = 10;

// "restore": the backup set in this subfolder of the data folder restored
// over the data folder's own set.
inline const QString kRestoreSetFolder = QStringLiteral("backup-set/");

// Replaces every file of folder to by the files of folder from.
bool CopyFolderFiles(const QString& from, const QString& to);

}  // namespace lks::test
