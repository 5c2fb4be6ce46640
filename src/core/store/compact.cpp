#include "core/store/compact.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "core/store/file_error.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

const QString kSubject = QStringLiteral("ファイル最適化");

using TableCounts = QMap<QString, qint64>;

// The record count of every table of a schema; false on an error.
bool CountTables(Database& db, const QString& schema, TableCounts& counts) {
  counts.clear();
  Statement tables = db.Prepare(QStringLiteral("SELECT name FROM ") + QuoteName(schema) +
                                QStringLiteral(".sqlite_master WHERE type='table' AND name NOT "
                                               "LIKE 'sqlite_%'"));
  QStringList names;
  while (tables.IsValid() && tables.Next()) names << tables.ColumnText(0);
  if (!tables.IsValid() || tables.HasFailed()) return false;
  for (const QString& t : names) {
    Statement c = db.Prepare(QStringLiteral("SELECT count(*) FROM ") + QuoteName(schema) +
                             QLatin1Char('.') + QuoteName(t));
    if (!c.IsValid() || !c.Next()) return false;
    counts.insert(t, c.ColumnInt64(0));
  }
  return true;
}

// PRAGMA integrity_check of a schema is "ok", and its tables hold the counts.
bool IsWholeWith(Database& db, const QString& schema, const TableCounts& expected) {
  Statement check = db.Prepare(QStringLiteral("PRAGMA ") + QuoteName(schema) +
                               QStringLiteral(".integrity_check"));
  if (!check.IsValid() || !check.Next() || check.ColumnText(0) != QStringLiteral("ok"))
    return FailStore(dberr::kUnrecognizedFormat,
                     QStringLiteral("integrity check failed: ") + schema);
  check = Statement();
  TableCounts counts;
  if (!CountTables(db, schema, counts)) return false;
  if (counts != expected)
    return FailStore(dberr::kGeneral, QStringLiteral("record counts differ in ") + schema);
  return true;
}

// The file at path is whole and holds as many records in every table as tmp.
bool IsCompleteCopy(const QString& tmp, const QString& path, const QString& password) {
  auto fresh = Database::OpenExisting(path);
  if (!fresh || !CheckDataSchema(*fresh, QStringLiteral("main"), password) ||
      !fresh->Attach(tmp, QStringLiteral("old")))
    return false;
  TableCounts old;
  return CountTables(*fresh, QStringLiteral("old"), old) &&
         IsWholeWith(*fresh, QStringLiteral("main"), old);
}

// Copies the whole content of source into destination through SQLite's
// backup: one write transaction on destination, journalled like any other,
// so that a failure or a crash leaves it as before or as after.
bool CopyContent(Database& source, Database& destination) {
  sqlite3_backup* backup =
      sqlite3_backup_init(destination.Handle(), "main", source.Handle(), "main");
  if (!backup)
    return FailSqlite(destination.Handle(), sqlite3_errcode(destination.Handle()),
                      QStringLiteral("backup"));
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE)
    return FailSqlite(nullptr, step, QStringLiteral("backup into ") + destination.Path());
  if (finish != SQLITE_OK)
    return FailSqlite(destination.Handle(), finish,
                      QStringLiteral("backup into ") + destination.Path());
  return true;
}

// One compaction of path through its compacted copy at tmp. The file is
// opened the normal way first, so that SQLite rolls back any transaction a
// crash left in its journal, and it stays locked exclusively to the end.
// The copy is written with VACUUM INTO, checked (integrity, record counts),
// and copied back into the file inside one journalled write transaction:
// the file is never renamed, never separated from its journal, and is at
// every moment either the old file or the compacted one.
bool CompactThroughCopy(const QString& path, const QString& tmp, const QString& password) {
  auto db = Database::OpenExisting(path);
  if (!db || !db->Exec(QStringLiteral("PRAGMA main.locking_mode=EXCLUSIVE")) ||
      !CheckDataSchema(*db, QStringLiteral("main"), password) ||
      !db->Exec(QStringLiteral("BEGIN EXCLUSIVE")) || !db->Exec(QStringLiteral("COMMIT")))
    return false;
  db->LiftTimeLimit();
  TableCounts counts;
  if (!CountTables(*db, QStringLiteral("main"), counts)) return false;
  {
    Statement vacuum = db->Prepare(QStringLiteral("VACUUM main INTO ?"));
    if (!vacuum.IsValid() || !vacuum.Bind(1, tmp) || !vacuum.Run()) return false;
  }
  if (!SyncFileToDisk(tmp))
    return FailStore(dberr::kDiskError, QStringLiteral("cannot sync ") + tmp);
  auto copy = Database::OpenExisting(tmp);
  if (copy) copy->LiftTimeLimit();
  if (!copy || !CheckDataSchema(*copy, QStringLiteral("main"), password) ||
      !IsWholeWith(*copy, QStringLiteral("main"), counts) || !CopyContent(*copy, *db) ||
      !IsWholeWith(*db, QStringLiteral("main"), counts))
    return false;
  // Back to normal locking: the next access lets go of the lock and removes
  // the journal, which exclusive locking keeps between transactions.
  Statement release = db->Prepare(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
  return db->Exec(QStringLiteral("PRAGMA main.locking_mode=NORMAL")) && release.IsValid() &&
         release.Run();
}

// Removes the compacted copy (a copy only: the file itself is whole).
bool RemoveCopy(const QString& tmp) {
  if (!DeleteFileRetry(tmp)) return false;
  QFile::remove(tmp + QStringLiteral("-journal"));
  return true;
}

// An earlier release renamed the file to tmp.mdb while compacting it, and
// "tmp.mdb.name" beside it held the name of the file the data belong to.
QString MarkerPath(const QString& tmp) { return tmp + QStringLiteral(".name"); }

// Gives tmp the name path back. A partial file under the name goes first;
// a journal under the name stays: it belongs to the data in tmp, which are
// whole again only together with it.
bool PutBack(const QString& tmp, const QString& path) {
  if (QFileInfo::exists(path) && !QFile::remove(path)) return false;
  return QFile::rename(tmp, path);
}

void TellDataInTmp(const QString& tmp, const QString& path) {
  ShowInfo(kSubject,
           QStringLiteral("ファイル最適化に失敗しました。") + QStringLiteral("\r\r") +
               QStringLiteral("データは次のファイルに残っています。") + QStringLiteral("\r") + tmp +
               QStringLiteral("\r\r") + QStringLiteral("このファイルの名前を「") +
               QFileInfo(path).fileName() + QStringLiteral("」に戻してから、") +
               App().ProductTitle + QStringLiteral("を稼動してください。"),
           MsgIcon::Error);
}

}  // namespace

QString CompactTempPath(const QString& path) {
  const PathParts parts = SplitPath(path);
  return AddBackslash(parts.drive + parts.folder) + QStringLiteral("tmp.mdb");
}

CompactResult CompactFileWithResult(const QString& path, const QString& password) {
  switch (CheckFileExists(path)) {
    case FileCheck::Missing:
      ShowInfo(QStringLiteral("ファイル非存在"), QStringLiteral("ファイルが存在しません。"),
               MsgIcon::Warning);
      return CompactResult::Failed;
    case FileCheck::GaveUp:
      return CompactResult::Failed;
    case FileCheck::Exists:
      break;
  }
  const QString tmp = CompactTempPath(path);
  const PathParts parts = SplitPath(path);
  for (;;) {
    // A tmp.mdb that still holds the only copy of a file is never deleted.
    if (!RecoverInterruptedCompaction(parts.drive + parts.folder, password))
      return CompactResult::DataInTmp;
    if (!RemoveCopy(tmp)) return CompactResult::Failed;
    ClearStoreError();
    const bool ok = CompactThroughCopy(path, tmp, password);
    if (!RemoveCopy(tmp) || ok) return ok ? CompactResult::Done : CompactResult::Failed;
    if (!FileErrorRetry(QStringLiteral("最適化"))) return CompactResult::Failed;
  }
}

bool RecoverInterruptedCompaction(const QString& folder, const QString& password) {
  const QString tmp = AddBackslash(folder) + QStringLiteral("tmp.mdb");
  QFile marker(MarkerPath(tmp));
  if (!marker.exists() && !IsSymbolicLink(marker.fileName())) return true;
  // Only a plain marker naming one of the data files, beside a plain
  // tmp.mdb, is one of an earlier release: anything else (a link, a path, a
  // name of another file) was put there by someone else and is dropped
  // without touching what it names.
  int index = -1;
  if (!IsSymbolicLink(marker.fileName())) {
    if (!marker.open(QIODevice::ReadOnly)) return false;
    index = DataFileIndex(QString::fromUtf8(marker.read(256)).trimmed(), App().MaxGroups);
    marker.close();
  }
  if (index < 0 || IsSymbolicLink(tmp) || !QFileInfo(tmp).isFile()) {
    marker.remove();
    return true;
  }
  const QString target = AddBackslash(folder) + DataFileName(index);
  // A whole compacted file beside a copy of its data: the copy may go. With
  // a journal under the name, the data in tmp are the file's (and opening
  // the name would roll that journal into the wrong file).
  if (QFileInfo::exists(target) && !QFileInfo::exists(target + QStringLiteral("-journal")) &&
      IsCompleteCopy(tmp, target, password)) {
    marker.remove();
    return true;
  }
  if (!PutBack(tmp, target)) {
    TellDataInTmp(tmp, target);
    return false;
  }
  marker.remove();
  return true;
}

bool CompactFile(const QString& path, const QString& password) {
  return CompactFileWithResult(path, password) == CompactResult::Done;
}

QString CompactNote() {
  return QStringLiteral("（注意：他のＰＣ（パソコン）で") + App().ProductTitle +
         QStringLiteral("が使用されていないことを確認してから実行してください）");
}

void CompactFiles(const QString& statusText, const QString& password, const QString& note,
                  const QStringList& paths) {
  const qsizetype n = paths.size();
  QString question = QStringLiteral("ファイル最適化を実行します。");
  if (!note.isEmpty()) question += QStringLiteral("\r") + note;
  question += QStringLiteral("\r\r") + QStringLiteral("よろしいですか？");
  if (AskYesNo(kSubject, question) == MsgAnswer::Yes) {
    CurrentFeedback().ShowBusy(true, QString());
    CurrentFeedback().ProcessEvents();
    int j = 0;
    bool leftEarly = false;
    for (const QString& path : paths) {
      if (CheckFileExists(path) != FileCheck::Exists) continue;
      ++j;
      QString label = QStringLiteral("ファイル最適化中です…");
      if (n > 1) label += QStringLiteral("（%1/%2）").arg(j).arg(n);
      CurrentFeedback().SetStatusLabel(true, label);
      const CompactResult r = CompactFileWithResult(path, password);
      // With the data only in tmp.mdb, the next file's compaction would
      // remove it: stop here.
      if (r == CompactResult::DataInTmp ||
          (r == CompactResult::Failed &&
           AskYesNo(kSubject, QStringLiteral("ファイル最適化を続行しますか？")) !=
               MsgAnswer::Yes)) {
        leftEarly = true;
        break;
      }
    }
    if (!leftEarly) ShowInfo(kSubject, QStringLiteral("ファイル最適化を終了しました。"));
  }
  CurrentFeedback().SetStatusLabel(false, statusText);
  CurrentFeedback().ShowBusy(false, QString());
}

}  // namespace lks
