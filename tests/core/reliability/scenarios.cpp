/*
 * Defines the write scenarios that the fault and crash tests replay, along with the helpers those
 * tests share. Build and BuildCommands fill each Scenario with its name, the indexes of the data
 * files it writes, whether each file stands on its own, and the word shown in the error box. Each
 * Scenario also gets three callbacks: prepare makes the starting files, setup puts the process
 * into its starting state, and run performs the write. Scenarios and CommandScenarios each build
 * their list once, and FindScenario searches both. EnterProgramState starts the program state on a
 * folder, and InspectFile reduces a data file to its integrity text and a row digest so that
 * states can be compared.
 */
#include "scenarios.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/auxiliary/backup_data.h"
#include "core/auxiliary/backup_fixture.h"
#include "core/auxiliary/restore_set.h"
#include "core/calc/detail_layout.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/doc_operations.h"
#include "core/masters/default_masters.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/main_entry.h"
#include "core/shell/shell_hooks.h"
#include "core/store/compact.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/store_fixtures.h"
#include "core/store/transfer.h"
#include "support/fake_environment.h"
#include "support/fault_vfs.h"
#include "support/scripted_answerer.h"

namespace lks::test {

namespace {

// Path of data file i: 0 is the common file and i is group file i, matching Scenario::files.
// QList::value gives an empty string for an index it does not hold.
QString Group(int i) { return App().DataFilePaths.value(i); }

// Transfers the given keys between the files of groups 1 and 2. The keys that TransferRecords
// writes to newKeys are thrown away, so the scenario sees only the success flag.
bool Transfer(TransferOp op, const QStringList& keys) {
  QStringList newKeys;
  return TransferRecords(int(op), App().MaxDocsPerGroup, Group(1), Group(2), Passwords().dataFiles,
                         QStringLiteral("TblDoc"), QStringLiteral("qIduIDX"), keys, newKeys);
}

// The document file of the save: the one CreateDocRecord adds at the
// fixed clock, after the fixture documents in key order.
bool SelectNewDoc() {
  // Scans every list row for the key prefix of the record that prepare's CreateDocRecord added;
  // fixture documents are skipped.
  if (!LoadDocList()) return false;
  Sheet& list = Docs().List();
  for (int row = 1; row <= list.MaxRows(); ++row) {
    if (!GetCellText(list, list_col::kKey, row).startsWith(QLatin1String("45456"))) continue;
    // The row is activated first, so the load that follows takes this document into the sheets.
    ActivateCell(list, list_col::kTitle, row);
    if (!LoadDocIntoSheets()) return false;
    // The title cell and 120 detail names are changed in memory, so the save has text to write
    // that differs from the stored document.
    SetCellText(Docs().Format(), 1, 1, QStringLiteral("保存後の案件名"));
    for (int r = 1; r <= 120; ++r)
      SetCellText(Docs().Detail(), DetailCol::kName1, r, QStringLiteral("保存後の品名%1").arg(r));
    return true;
  }
  // No row carries the prefix, so setup fails.
  return false;
}

// The in-process scenarios, in the order the fault tests list them.
QList<Scenario> Build() {
  QList<Scenario> list;
  // Writes group file 1 only. Prepare makes 20 documents from key 1 plus one new record, setup
  // selects and edits that record, and run saves it.
  list.append(
      {QStringLiteral("doc-save"),
       {1},
       false,
       QStringLiteral("保存"),
       [] { return CreateDataFile(1) && AddDocs(Group(1), 1, 20, 30) && CreateDocRecord().ok; },
       SelectNewDoc,
       [] { return SaveData(QStringLiteral("doc")); }});
  // Setup does nothing here: the operation under test is creating the record itself.
  list.append({QStringLiteral("new-doc"),
               {1},
               false,
               QStringLiteral("処理"),
               [] { return CreateDataFile(1) && AddDocs(Group(1), 1, 20, 30); },
               [] { return true; },
               [] { return CreateDocRecord().ok; }});
  // The only scenario on file 0. Its file is created through a callback that does a first db1 save
  // and creates the default masters.
  list.append({QStringLiteral("common-save"),
               {0},
               false,
               QStringLiteral("保存"),
               [] {
                 return CreateDataFile(
                     0, [] { return SaveData(QStringLiteral("db1")) && CreateDefaultMasters(); });
               },
               [] {
                 // Gives every group from 1 to MaxGroups a new name, so the grp save has changed
                 // names to write.
                 for (int i = 1; i <= App().MaxGroups; ++i)
                   App().GroupNames[i] = QStringLiteral("営業所その%1").arg(i);
                 return true;
               },
               [] { return SaveData(QStringLiteral("grp")); }});
  // An empty retry word, and 30 of the 60 documents moved inside group file 1.
  list.append({QStringLiteral("move-within"),
               {1},
               false,
               QString(),
               [] { return CreateDataFile(1) && AddDocs(Group(1), 1, 60, 20); },
               [] { return true; },
               [] { return Transfer(TransferOp::MoveWithin, DocKeys(1, 30)); }});
  // Group 2 gets 10 documents from key 101. That range does not overlap group 1's keys 1 to 60, so
  // the moved keys can join it.
  list.append({QStringLiteral("move-across"),
               {1, 2},
               false,
               QString(),
               [] {
                 return CreateDataFile(1) && CreateDataFile(2) && AddDocs(Group(1), 1, 60, 20) &&
                        AddDocs(Group(2), 101, 10, 20);
               },
               [] { return true; },
               [] { return Transfer(TransferOp::MoveAcross, DocKeys(1, 30)); }});
  // Prepare deletes 40 of the 60 documents first, so CompactFile runs on a file that has had rows
  // removed.
  list.append({QStringLiteral("compact"),
               {1},
               false,
               QStringLiteral("最適化"),
               [] {
                 return CreateDataFile(1) && AddDocs(Group(1), 1, 60, 20) &&
                        Transfer(TransferOp::Delete, DocKeys(1, 40));
               },
               [] { return true; },
               [] { return CompactFile(Group(1), Passwords().dataFiles); }});
  // The first start on an empty folder (two groups, to keep it short).
  list.append({QStringLiteral("first-start"),
               {0, 1, 2},
               true,
               QString(),
               [] { return true; },
               [] {
                 // MaxGroups must be set before the paths are rebuilt, so that DataFilePaths holds
                 // exactly files 0, 1 and 2, the ones this scenario inspects.
                 App().MaxGroups = 2;
                 RebuildDataFilePaths();
                 return true;
               },
               [] {
                 QStringList notReady;
                 // Passes only when the open succeeds and no file is reported as not ready.
                 return OpenDataFiles(QString(), &notReady) && notReady.isEmpty();
               }});
  return list;
}

// The list of group 1 loaded, the file commands registered, the first
// kMovedDocs rows chosen, group 2 chosen and Yes to the question.
bool ReadyMoveDocs() {
  // The list must hold exactly kGroupOneDocs rows; a different fixture count fails setup instead
  // of moving the wrong rows.
  if (!LoadDocList() || Docs().List().MaxRows() != kGroupOneDocs) return false;
  RegisterDocFileCommands();
  // The row chooser ignores its argument and always returns rows 1 to kMovedDocs.
  ChooseDocRows() = [](const QString&) -> std::optional<QList<int>> {
    QList<int> rows;
    for (int r = 1; r <= kMovedDocs; ++r) rows << r;
    return rows;
  };
  // Static, so the answerer and the clock outlive setup and are still in force while run executes
  // the command.
  static ScriptedAnswerer answers;  // takes over from the process's own
  // Keys come 100 a second: a clock that moves on lets 200 files take keys
  // without waiting for the seconds to pass.
  static FakeEnvironment clock(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)),
                               WithoutSeparator(App().DataFolder));
  clock.SetTicking(true);
  // Queues the answers the command will ask for: a selection, then Yes.
  answers.AnswerSelect(1);
  answers.Answer(MsgAnswer::Yes);
  return true;
}

// The restore of the set in kRestoreSetFolder over the data folder's own:
// Yes to replacing, and every step of the data folder counted with the
// engine's writes, so that a kill can come right before any of them.
bool ReadyRestore() {
  static ScriptedAnswerer answers;  // takes over from the process's own
  answers.Answer(MsgAnswer::Yes);
  // The probe runs at each restore step and marks the next VFS operation to fail, so each step is
  // counted like one of the engine's writes.
  SetRestoreStepProbe([] { FaultVfs::NextOperationFails(); });
  return true;
}

// Commands that run whole, each one crash-tested in a child process.
QList<Scenario> BuildCommands() {
  return {{QStringLiteral("restore"),
           {0, 1, 2},
           false,
           QString(),
           [] {
             // The backup subfolder must exist before MakeDataSet fills it. The data folder gets a
             // set of its own too, so the restore replaces existing files.
             const QString set = App().DataFolder + kRestoreSetFolder;
             return QDir().mkpath(set) && MakeDataSet(set, 5000, 2, 40, 20) &&
                    MakeDataSet(App().DataFolder, 1, 2, 40, 20);
           },
           ReadyRestore,
           [] {
             // Restore mode copies from the backup subfolder into the data folder itself.
             return ShellCopy(BackupMode::Restore, App().DataFolder + kRestoreSetFolder,
                              App().DataFolder);
           }},
          {QStringLiteral("move-docs"),
           {1, 2},
           false,
           QStringLiteral("処理"),
           [] {
             // Group 2's keys start at 1001, above group 1's keys 1 to 205.
             return CreateDataFile(1) && CreateDataFile(2) &&
                    AddDocs(Group(1), 1, kGroupOneDocs, 3) &&
                    AddDocs(Group(2), 1001, kGroupTwoDocs, 3);
           },
           ReadyMoveDocs,
           [] {
             // RunCommand's result is not used. Success is judged by SelectedDocs: exactly
             // kMovedDocs of its Done flags must be true.
             RunCommand(QStringLiteral("flx"), QStringLiteral("mve"));
             return SelectedDocs().Done.count(true) == kMovedDocs;
           }}};
}

}  // namespace

// Built on the first call and kept for the whole process, so the pointers FindScenario returns
// stay valid.
const QList<Scenario>& Scenarios() {
  static const QList<Scenario> list = Build();
  return list;
}

const QList<Scenario>& CommandScenarios() {
  static const QList<Scenario> list = BuildCommands();
  return list;
}

// Searches the in-process list before the command list and returns the first name that matches, or
// nullptr when none does.
const Scenario* FindScenario(const QString& name) {
  for (const QList<Scenario>* list : {&Scenarios(), &CommandScenarios()})
    for (const Scenario& s : *list)
      if (s.name == name) return &s;
  return nullptr;
}

// Names come from Scenarios() alone; CommandScenarios() adds none.
QStringList ScenarioNames() {
  QStringList names;
  for (const Scenario& s : Scenarios()) names << s.name;
  return names;
}

// Works on a copy: every '-' becomes '_' and nothing else changes.
std::string ScenarioTestName(const QString& name) {
  return QString(name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

// Drops one trailing '/', so "/tmp/x/" becomes "/tmp/x". A path without one comes back unchanged.
QString WithoutSeparator(QString path) {
  if (path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path;
}

// The folder gets its separator through AddBackslash before the paths are rebuilt. Hooks are reset
// to a fresh ShellHooks before the two store hooks are set, so no hook left by a previous scenario
// stays in place.
void EnterProgramState(const QString& folder) {
  InitLimitsAndTables();
  App().DataFolder = AddBackslash(folder);
  RebuildDataFilePaths();
  App().CurrentGroup = 1;
  App().DocModified = false;
  App().EventsEnabled = true;
  Hooks() = ShellHooks();
  ClearDataProcedures();
  Hooks().CreateDataFile = CreateDataFile;
  Hooks().FileErrorRetry = FileErrorRetry;
  InstallDataSubsystem();
  Hooks().ApplyDefaults();
  Docs().SetUp();
}

// Opens the file read-write with the default VFS, so SQLite can roll back a hot journal a crash
// left behind, as the program's own open would.
FileState InspectFile(const QString& path) {
  if (!QFileInfo::exists(path)) return {QStringLiteral("absent"), {}};
  sqlite3* db = nullptr;
  FileState state;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
      SQLITE_OK) {
    // Closed even when the open fails, because sqlite3_open_v2 can still hand back a handle.
    sqlite3_close_v2(db);
    return {QStringLiteral("cannot open"), {}};
  }
  // Runs one statement and adds each result row as its column texts, each followed by '\x1f', with
  // NULL written as <null>. Returns false when prepare fails or stepping ends with anything but
  // SQLITE_DONE.
  auto rows = [db](const QString& sql, QStringList& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
      return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      QString row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        // The separator after each column keeps rows such as ("a","bc") and ("ab","c") apart in
        // the digest.
        row += (text ? QString::fromUtf8(text) : QStringLiteral("<null>")) + QLatin1Char('\x1f');
      }
      out << row;
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
  };
  QStringList check;
  // A sound file gives the single row "ok". A check that cannot run is recorded as "failed".
  if (!rows(QStringLiteral("PRAGMA integrity_check"), check)) check << QStringLiteral("failed");
  state.integrity = check.join(QLatin1Char('\n'));
  // The column separators are stripped, leaving the check's plain text.
  state.integrity.remove(QLatin1Char('\x1f'));
  QStringList tables;
  // Leaves out SysPwd and SQLite's internal tables. Ordering by name keeps the digest independent
  // of table order.
  rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name<>'SysPwd' "
                      "AND name NOT LIKE 'sqlite_%' ORDER BY name"),
       tables);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (QString t : tables) {
    // Strips the column separator that rows() appended to the name.
    t.remove(QLatin1Char('\x1f'));
    QStringList content;
    rows(QStringLiteral("SELECT * FROM \"%1\"").arg(t), content);
    // Sorting makes the digest ignore row order. Hashing each table's name and row count before
    // its rows means an empty table still counts, and rows cannot move between tables unnoticed.
    content.sort();
    hash.addData(t.toUtf8());
    hash.addData(QByteArray::number(content.size()));
    for (const QString& r : content) hash.addData(r.toUtf8());
  }
  // Keeps the first 16 hex characters of the SHA-256.
  state.digest = hash.result().toHex().left(16);
  sqlite3_close_v2(db);
  return state;
}

QList<FileState> InspectFiles(const Scenario& s) {
  QList<FileState> states;
  // One state per entry of s.files, in that order.
  for (int i : s.files) states << InspectFile(App().DataFilePaths.value(i));
  return states;
}

QString Describe(const QList<FileState>& states) {
  QStringList parts;
  for (const FileState& f : states)
    parts << f.integrity.left(60) + QLatin1Char(':') + QString::fromLatin1(f.digest);
  return parts.join(QStringLiteral(", "));
}

// Deletes the target's files, hidden ones included, then copies every source file. Stops with
// false at the first failure, possibly leaving the target partly filled. Subfolders are neither
// removed nor copied.
bool CopyFolderFiles(const QString& from, const QString& to) {
  QDir target(to);
  for (const QString& name : target.entryList(QDir::Files | QDir::Hidden))
    if (!target.remove(name)) return false;
  const QDir source(from);
  for (const QString& name : source.entryList(QDir::Files | QDir::Hidden))
    if (!QFile::copy(source.filePath(name), target.filePath(name))) return false;
  return true;
}

}  // namespace lks::test
