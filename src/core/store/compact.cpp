#include "core/store/compact.h"

#include <QFile>
#include <QFileInfo>

#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/store/access.h"
#include "core/store/database.h"
#include "core/store/file_error.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

const QString kSubject = QStringLiteral("ファイル最適化");

// Every table of the new file holds as many records as in the old one.
bool SameCounts(Database& fresh) {
  Statement tables = fresh.Prepare(QStringLiteral(
      "SELECT name FROM main.sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
  QStringList names;
  while (tables.IsValid() && tables.Next()) names << tables.ColumnText(0);
  if (!tables.IsValid() || tables.HasFailed()) return false;
  for (const QString& t : names) {
    Statement c = fresh.Prepare(QStringLiteral("SELECT (SELECT count(*) FROM main.") +
                                QuoteName(t) + QStringLiteral("), (SELECT count(*) FROM old.") +
                                QuoteName(t) + QLatin1Char(')'));
    if (!c.IsValid() || !c.Next()) return false;
    if (c.ColumnInt64(0) != c.ColumnInt64(1))
      return FailStore(dberr::kGeneral, QStringLiteral("record count differs in ") + t);
  }
  return true;
}

bool IsCompleteCopy(const QString& tmp, const QString& path, const QString& password);

// Compacts tmp into a new file at path and checks it.
bool CompactInto(const QString& tmp, const QString& path, const QString& password) {
  {
    auto db = Database::OpenExisting(tmp);
    if (!db || !CheckDataSchema(*db, QStringLiteral("main"), password)) return false;
    Statement vacuum = db->Prepare(QStringLiteral("VACUUM main INTO ?"));
    if (!vacuum.IsValid() || !vacuum.Bind(1, path) || !vacuum.Run()) return false;
  }
  if (!SyncFileToDisk(path))
    return FailStore(dberr::kDiskError, QStringLiteral("cannot sync ") + path);
  return IsCompleteCopy(tmp, path, password);
}

// The file at path is whole and holds as many records in every table as tmp.
bool IsCompleteCopy(const QString& tmp, const QString& path, const QString& password) {
  auto fresh = Database::OpenExisting(path);
  if (!fresh || !CheckDataSchema(*fresh, QStringLiteral("main"), password) ||
      !fresh->Attach(tmp, QStringLiteral("old")))
    return false;
  Statement check = fresh->Prepare(QStringLiteral("PRAGMA main.integrity_check"));
  if (!check.IsValid() || !check.Next() || check.ColumnText(0) != QStringLiteral("ok"))
    return FailStore(dberr::kUnrecognizedFormat, QStringLiteral("integrity check failed: ") + path);
  return SameCounts(*fresh);
}

// After a failed compaction: the new file goes, tmp gets the name back.
bool PutBack(const QString& tmp, const QString& path) {
  if (QFileInfo::exists(path) && !QFile::remove(path)) return false;
  QFile::remove(path + QStringLiteral("-journal"));
  return QFile::rename(tmp, path);
}

// While the data live in tmp.mdb, "tmp.mdb.name" beside it holds the name
// of the file they belong to, so that an interrupted compaction can be undone.
QString MarkerPath(const QString& tmp) { return tmp + QStringLiteral(".name"); }

bool WriteMarker(const QString& tmp, const QString& path) {
  QFile f(MarkerPath(tmp));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray name = QFileInfo(path).fileName().toUtf8();
  const bool ok = f.write(name) == name.size();
  f.close();
  return ok && SyncFileToDisk(MarkerPath(tmp));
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
    if (!DeleteFileRetry(tmp)) return CompactResult::Failed;
    if (!WriteMarker(tmp, path)) {
      QFile::remove(MarkerPath(tmp));
      return CompactResult::Failed;
    }
    if (!QFile::rename(path, tmp)) {
      QFile::remove(MarkerPath(tmp));
      return CompactResult::Failed;
    }
    if (CompactInto(tmp, path, password)) {
      DeleteFileRetry(tmp);
      if (!QFileInfo::exists(tmp)) QFile::remove(MarkerPath(tmp));
      return CompactResult::Done;
    }
    if (!PutBack(tmp, path)) {
      TellDataInTmp(tmp, path);
      return CompactResult::DataInTmp;
    }
    QFile::remove(MarkerPath(tmp));
    if (!FileErrorRetry(QStringLiteral("最適化"))) return CompactResult::Failed;
  }
}

bool RecoverInterruptedCompaction(const QString& folder, const QString& password) {
  const QString tmp = AddBackslash(folder) + QStringLiteral("tmp.mdb");
  QFile marker(MarkerPath(tmp));
  if (!marker.exists()) return true;
  if (!marker.open(QIODevice::ReadOnly)) return false;
  const QString name = QString::fromUtf8(marker.readAll()).trimmed();
  marker.close();
  if (!QFileInfo::exists(tmp) || name.isEmpty()) {
    marker.remove();
    return true;
  }
  const QString target = AddBackslash(folder) + name;
  // A whole compacted file beside a copy of its data: the copy may go.
  if (QFileInfo::exists(target) && IsCompleteCopy(tmp, target, password)) {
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
