#include "core/store/access.h"

#include <QThread>

#include "core/shell/environment.h"
#include "core/store/data_files.h"
#include "core/store/in_use_wait.h"
#include "core/store/query_recordset.h"
#include "core/store/schema.h"
#include "core/store/store_error.h"
#include "core/store/table_recordset.h"

namespace lks {

namespace {

bool IsReadOnlyMode(OpenMode mode) {
  return mode == OpenMode::ReadShared || mode == OpenMode::ReadExclusive;
}

QString LastDigits(qint64 value, int count) {
  const QString s = QString::number(value).rightJustified(count, QLatin1Char('0'));
  return s.right(count);
}

}  // namespace

bool CheckDataSchema(Database& db, const QString& schema, const QString& password) {
  if (!db.Exec(QStringLiteral("BEGIN"))) return false;
  // The objects are checked in the data files; other files of the store
  // (the postal file) have tables of their own and are only read.
  const bool ok = db.VerifyPassword(schema, password) &&
                  (password != Passwords().dataFiles || CheckSchemaObjects(db, schema));
  db.Exec(QStringLiteral("ROLLBACK"));
  return ok && (db.IsReadOnly() || db.EnsureRollbackJournal(schema));
}

bool BeginMode(Database& db, OpenMode mode) {
  // A read-only connection takes no lock that would need a write: it reads
  // under the shared lock as every reader does.
  if (mode == OpenMode::ReadShared || (mode == OpenMode::ReadExclusive && db.IsReadOnly())) {
    // A deferred transaction whose first read takes the shared lock and
    // keeps it until the file is closed: other readers come in, writers not.
    Statement st = db.Prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    return db.Exec(QStringLiteral("BEGIN")) && st.IsValid() && st.Run();
  }
  return db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

namespace {

std::unique_ptr<Database> OpenDataFileOnce(const QString& path, const QString& password, OpenMode mode) {
  auto db = IsReadOnlyMode(mode) && ReadersReadOnly() ? Database::OpenReadOnly(path)
                                                      : Database::OpenExisting(path);
  if (!db || !CheckDataSchema(*db, QStringLiteral("main"), password)) return nullptr;
  if (!BeginMode(*db, mode)) return nullptr;
  // A group file written before the list index existed gains it with its
  // first write here, in that write's transaction.
  if (mode == OpenMode::WriteExclusive && !EnsureDocListIndex(*db, QStringLiteral("main")))
    return nullptr;
  if (IsReadOnlyMode(mode) && !db->Exec(QStringLiteral("PRAGMA query_only=1"))) return nullptr;
  return db;
}

}  // namespace

std::unique_ptr<Database> OpenDataFile(const QString& path, const QString& password,
                                       OpenMode mode) {
  std::unique_ptr<Database> db;
  RetryWhileInUse([&] { return (db = OpenDataFileOnce(path, password, mode)) != nullptr; });
  return db;
}

bool OpenTable(const QString& path, const QString& password, const QString& tableName,
               OpenMode mode, bool beginTransaction, DbHandle& handle) {
  CloseTable(handle, CloseMode::Leave);  // whatever the handle still held
  ClearStoreError();
  handle.database = OpenDataFile(path, password, mode);
  if (!handle.database) return false;
  handle.writable = !IsReadOnlyMode(mode);
  handle.recordset = TableRecordset::Open(*handle.database, QStringLiteral("main"), tableName,
                                          IsReadOnlyMode(mode));
  if (!handle.recordset) return false;
  handle.transaction = beginTransaction;
  return true;
}

bool OpenQuery(const QString& path, const QString& password, const QString& sqlText, OpenMode mode,
               bool beginTransaction, DbHandle& handle, const QVariantList& values) {
  CloseTable(handle, CloseMode::Leave);  // whatever the handle still held
  ClearStoreError();
  handle.database = OpenDataFile(path, password, mode);
  if (!handle.database) return false;
  handle.writable = !IsReadOnlyMode(mode);
  handle.recordset = QueryRecordset::Open(*handle.database, sqlText, values);
  if (!handle.recordset) return false;
  handle.transaction = beginTransaction;
  return true;
}

bool CloseTable(DbHandle& handle, CloseMode mode) {
  const StoreError kept = LastStoreError();
  handle.recordset.reset();
  bool committed = true;
  StoreError commitError;
  if (handle.database && handle.database->InTransaction()) {
    // Without a transaction of the caller's, the changes of a write are
    // kept, as each of them would have been stored at once.
    const bool commit = handle.transaction ? mode == CloseMode::Commit : handle.writable;
    if (commit) {
      committed = handle.database->Exec(QStringLiteral("COMMIT"));
      if (!committed) commitError = LastStoreError();
      // A failed commit may leave the transaction open: nothing of it stays.
      if (!committed && handle.database->InTransaction())
        handle.database->Exec(QStringLiteral("ROLLBACK"));
    } else {
      handle.database->Exec(QStringLiteral("ROLLBACK"));
    }
  }
  handle.database.reset();
  handle.transaction = false;
  if (!committed) return FailStore(commitError.number, commitError.description);
  FailStore(kept.number, kept.description);
  return true;
}

bool IsReadOk(int errorNumber) {
  if (errorNumber == dberr::kNone) return true;
  if (errorNumber == dberr::kNullToText) {
    ClearStoreError();
    return true;
  }
  return false;
}

bool IsReadOkOrMismatch(int errorNumber) {
  if (errorNumber != dberr::kTypeMismatch) return IsReadOk(errorNumber);
  ClearStoreError();
  return true;
}

SeekResult SeekKey(Recordset& rs, const QString& indexName, const QVariantList& key) {
  if (rs.IsBof() && rs.IsEof()) return SeekResult::NotFound;
  if (!indexName.isEmpty() && !rs.SetIndex(indexName)) return SeekResult::SeekFailed;
  if (!rs.Seek(key)) return SeekResult::SeekFailed;
  if (!rs.NoMatch()) return SeekResult::Found;
  if (!rs.IsBof() && !rs.MoveFirst()) return SeekResult::SeekFailed;
  return SeekResult::NotFound;
}

SeekResult SeekKey(Recordset& rs, const QString& indexName, const QString& key) {
  return SeekKey(rs, indexName, QVariantList{key});
}

QString KeyStem(const QDateTime& now) {
  const qint64 days = QDate(1900, 1, 1).daysTo(now.date());
  const int seconds = now.time().msecsSinceStartOfDay() / 1000;
  return LastDigits(days, 5) + LastDigits(seconds, 5);
}

QString AllocateKey(Recordset& rs, const QString& indexName) {
  if (!indexName.isEmpty() && !rs.SetIndex(indexName)) return {};
  QString tried;
  for (;;) {
    const QString stem = KeyStem(CurrentEnvironment().Now());
    if (stem == tried) {
      // Every key of this second is taken: new ones come with the next second.
      QThread::msleep(5);
      continue;
    }
    for (int n = 0; n <= 99; ++n) {
      const QString candidate = stem + LastDigits(n, 2);
      if (!rs.Seek({candidate})) return {};
      if (rs.NoMatch()) return candidate;
    }
    tried = stem;
  }
}

bool CopyRecordTo(Recordset& source, Recordset& destination, const QString& newKey) {
  if (!destination.AddNew()) return false;
  // Between two tables the values go across as the engine holds them.
  auto* rawSource = dynamic_cast<TableRecordset*>(&source);
  auto* rawDestination = dynamic_cast<TableRecordset*>(&destination);
  QVariant v;
  for (int i = 0; i < source.FieldCount(); ++i) {
    bool ok;
    if (rawSource && rawDestination) {
      const RawValue* raw = rawSource->RawField(i);
      ok = raw && rawDestination->SetRawValue(i, *raw);
    } else {
      ok = source.Fetch(i, v) && destination.SetValue(i, v);
    }
    if (!ok) {
      destination.CancelUpdate();
      return false;
    }
  }
  if (!destination.SetValue(QStringLiteral("qIdu"), newKey) || !destination.Update()) {
    destination.CancelUpdate();
    return false;
  }
  return true;
}

bool DuplicateRecord(Recordset& rs, const QString& newKey) {
  std::unique_ptr<Recordset> clone = rs.Clone();
  return clone && CopyRecordTo(rs, *clone, newKey);
}

}  // namespace lks
