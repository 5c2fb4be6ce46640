#include "core/auxiliary/restore_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "core/auxiliary/backup_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lks {

namespace {

const QByteArray kJournalHeader = QByteArrayLiteral("lks50x restore 1");

std::function<void()> g_probe;

void Step() {
  if (g_probe) g_probe();
}

QString Entry(const QString& folder, const QString& name) { return AddBackslash(folder) + name; }

// A name of the set as the program spells it; anything else in a journal
// means it is not ours.
bool IsSetName(const QString& name) { return SetMemberName(name, App().MaxGroups) == name; }

// The staging and replaced folders are the program's own: a link in their
// place (anyone may put one in a shared folder) goes as a link, so that
// nothing is ever moved into or removed from where it points.
void RemoveLinkedFolders(const QString& dataFolder) {
  for (const QString& folder :
       {RestoreStagingFolder(dataFolder), RestoreReplacedFolder(dataFolder)})
    if (IsSymbolicLink(folder)) RemoveFolder(folder);
}

QString JournalDraftPath(const QString& dataFolder) {
  return RestoreJournalPath(dataFolder) + QStringLiteral(".new");
}

bool WriteJournal(const QString& dataFolder, const QStringList& names) {
  const QString draft = JournalDraftPath(dataFolder);
  const QString journal = RestoreJournalPath(dataFolder);
  Step();
  QFile::remove(draft);  // a new file: never written through a link left there
  QFile file(draft);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const QByteArray text = kJournalHeader + '\n' + names.join(QLatin1Char('\n')).toUtf8() + '\n';
  bool ok = file.write(text) == text.size() && file.flush();
#ifdef Q_OS_UNIX
  ok = ok && ::fsync(file.handle()) == 0;
#endif
  file.close();
  ok = ok && file.error() == QFileDevice::NoError;
  if (ok) {
    Step();
    ok = ReplaceFile(draft, journal);
  }
  if (ok && !SyncFolder(dataFolder)) {
    QFile::remove(journal);
    ok = false;
  }
  if (!ok) QFile::remove(draft);
  return ok;
}

std::optional<QStringList> ReadJournal(const QString& dataFolder) {
  QFile file(RestoreJournalPath(dataFolder));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QList<QByteArray> lines = file.readAll().split('\n');
  if (lines.isEmpty() || lines.takeFirst() != kJournalHeader) return std::nullopt;
  QStringList names;
  for (const QByteArray& line : lines) {
    if (line.isEmpty()) continue;
    const QString name = QString::fromUtf8(line);
    if (!IsSetName(name)) return std::nullopt;
    names << name;
  }
  return names;
}

// Each name still staged replaces its file: the file and its side files
// move to the replaced folder, the staged file takes the name. A name no
// longer staged is already in place. Runs again from any point it was cut.
bool RollForward(const QString& dataFolder, const QStringList& names) {
  const QString staging = RestoreStagingFolder(dataFolder);
  const QString replaced = RestoreReplacedFolder(dataFolder);
  RemoveLinkedFolders(dataFolder);
  if (!QDir().mkpath(replaced)) return false;
  for (const QString& name : names) {
    const QString staged = Entry(staging, name);
    if (!QFileInfo::exists(staged)) continue;
    for (const QString& file : WithSideFiles(name)) {
      if (!QFileInfo::exists(Entry(dataFolder, file))) continue;
      Step();
      if (!ReplaceFile(Entry(dataFolder, file), Entry(replaced, file))) return false;
    }
    Step();
    if (!ReplaceFile(staged, Entry(dataFolder, name))) return false;
  }
  return SyncFolder(replaced) && SyncFolder(dataFolder);
}

// The journal goes first (the set is whole now), then what it kept.
bool Finish(const QString& dataFolder) {
  Step();
  if (QFileInfo::exists(RestoreJournalPath(dataFolder)) &&
      !QFile::remove(RestoreJournalPath(dataFolder)))
    return false;
  SyncFolder(dataFolder);
  Step();
  RemoveFolder(RestoreReplacedFolder(dataFolder));
  RemoveFolder(RestoreStagingFolder(dataFolder));
  return true;
}

// Undoes a roll-forward of this run that could not be completed: the files
// put in place go back to the staging folder, the replaced ones back to
// their names, then the journal goes. Cut off, the journal still rolls the
// whole set forward.
bool RollBack(const QString& dataFolder, const QStringList& names) {
  const QString staging = RestoreStagingFolder(dataFolder);
  const QString replaced = RestoreReplacedFolder(dataFolder);
  for (const QString& name : names) {
    if (QFileInfo::exists(Entry(staging, name)) || !QFileInfo::exists(Entry(dataFolder, name)))
      continue;
    Step();
    if (!ReplaceFile(Entry(dataFolder, name), Entry(staging, name))) return false;
  }
  const QDir old(replaced);
  for (const QString& file : old.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    Step();
    if (!ReplaceFile(Entry(replaced, file), Entry(dataFolder, file))) return false;
  }
  if (!SyncFolder(dataFolder)) return false;
  return Finish(dataFolder);
}

}  // namespace

QString RestoreStagingFolder(const QString& dataFolder) {
  return AddBackslash(dataFolder) + QStringLiteral("~restore.new/");
}

QString RestoreReplacedFolder(const QString& dataFolder) {
  return AddBackslash(dataFolder) + QStringLiteral("~restore.old/");
}

QString RestoreJournalPath(const QString& dataFolder) {
  return AddBackslash(dataFolder) + QStringLiteral("~restore.journal");
}

bool PrepareRestoreStaging(const QString& dataFolder) {
  const QString staging = RestoreStagingFolder(dataFolder);
  return RemoveFolder(staging) && QDir().mkpath(staging);
}

void DiscardRestoreStaging(const QString& dataFolder) {
  RemoveFolder(RestoreStagingFolder(dataFolder));
}

RestoreCommit CommitRestoreSet(const QString& dataFolder, const QStringList& names) {
  if (!SyncFolder(RestoreStagingFolder(dataFolder)) || !WriteJournal(dataFolder, names)) {
    DiscardRestoreStaging(dataFolder);
    return RestoreCommit::NotStarted;
  }
  if (RollForward(dataFolder, names)) {
    Finish(dataFolder);
    return RestoreCommit::Done;
  }
  return RollBack(dataFolder, names) ? RestoreCommit::RolledBack : RestoreCommit::LeftForNextStart;
}

RestoreRecovery FinishInterruptedRestore(const QString& dataFolder) {
  if (dataFolder.trimmed().isEmpty()) return RestoreRecovery::Nothing;
  QFile::remove(JournalDraftPath(dataFolder));  // never became the journal
  RemoveLinkedFolders(dataFolder);
  if (!QFileInfo::exists(RestoreJournalPath(dataFolder))) {
    const bool leftOver = QFileInfo::exists(RestoreStagingFolder(dataFolder)) ||
                          QFileInfo::exists(RestoreReplacedFolder(dataFolder));
    if (!leftOver) return RestoreRecovery::Nothing;
    // Without a journal the data files were never touched.
    RemoveFolder(RestoreStagingFolder(dataFolder));
    RemoveFolder(RestoreReplacedFolder(dataFolder));
    return RestoreRecovery::RolledBack;
  }
  const std::optional<QStringList> names = ReadJournal(dataFolder);
  if (!names || !RollForward(dataFolder, *names) || !Finish(dataFolder))
    return RestoreRecovery::Failed;
  return RestoreRecovery::RolledForward;
}

bool RecoverInterruptedRestore(const QString& dataFolder) {
  if (FinishInterruptedRestore(dataFolder) != RestoreRecovery::Failed) return true;
  const QString title = App().ProductTitle;
  ShowInfo(QStringLiteral("リストア（復元）"),
           QStringLiteral("前回のリストア（復元）が中断されたままになっていますが、"
                          "完了できませんでした。") +
               QStringLiteral("\r\r") + QStringLiteral("リストアしたデータは次のフォルダにあります。") +
               QStringLiteral("\r") + RestoreStagingFolder(dataFolder) + QStringLiteral("\r") +
               QStringLiteral("置き換え前のデータは次のフォルダにあります。") + QStringLiteral("\r") +
               RestoreReplacedFolder(dataFolder) + QStringLiteral("\r\r") +
               QStringLiteral("フォルダに書き込めることを確認してから、") + title +
               QStringLiteral("を稼動してください。"),
           MsgIcon::Error);
  return false;
}

void SetRestoreStepProbe(std::function<void()> probe) { g_probe = std::move(probe); }

}  // namespace lks
