/*
 * Carries out record transfers between document tables. TransferRecords turns the operation code
 * into a copy or move within one file, a copy or move across two files, or a delete. The
 * within-file and delete paths open the table through OpenTable in exclusive write mode, then
 * close it with commit or rollback depending on the result. The cross-file path opens the source,
 * attaches the destination as "dst" and drives a single transaction itself. RunWithin and
 * RunAcross walk the keys in order and set per-key processed flags, which Report clears when the
 * operation as a whole fails.
 */
#include "core/store/transfer.h"

#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/in_use_wait.h"
#include "core/store/store_error.h"
#include "core/store/table_recordset.h"

namespace lks {

namespace {

// AllocateKey with the retry box: the user decides whether to try again.
bool AllocateWithRetry(Recordset& rs, QString& key) {
  // Keeps asking until a key is allocated or the user declines; AllocateKey signals failure with
  // an empty key.
  for (;;) {
    key = AllocateKey(rs, QString());
    if (!key.isEmpty()) return true;
    if (!FileErrorRetry(QStringLiteral("処理"))) return false;
  }
}

// Hands the processed flags to the caller: all false when nothing remains of
// the operation (it was rolled back).
bool Report(bool ok, QList<bool>& processed, QList<bool>* done) {
  if (!ok) processed.fill(false);
  if (done) *done = processed;
  return ok;
}

qint64 CountAtEnd(Recordset& rs) {
  // Both BOF and EOF mark an empty set, which is counted without moving. Otherwise the cursor goes
  // to the last record before RecordCount is read, and -1 reports that the move failed.
  if (!(rs.IsBof() && rs.IsEof()) && !rs.MoveLast()) return -1;
  return rs.RecordCount();
}

bool RunWithin(TransferOp op, int limit, Recordset& rs, const QString& indexName,
               const QStringList& keys, QStringList& newKeys, QList<bool>& done) {
  if (!rs.SetIndex(indexName)) return false;
  qint64 count = 0;
  // Only copies need the starting count: a move within duplicates and then deletes each record, so
  // the total does not change.
  if (op == TransferOp::CopyWithin && (count = CountAtEnd(rs)) < 0) return false;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // The test uses the key index i, so skipped keys also use up the limit. With limit 100 and 98
    // records, i=0 gives 99 and i=1 gives 100, while i=2 gives 101, so the loop returns success
    // and done stays false from there on.
    if (op == TransferOp::CopyWithin && count + i + 1 > limit) return true;
    // The key is allocated before the seek, so a key that turns out to be missing still keeps its
    // allocated new key in newKeys.
    if (!AllocateWithRetry(rs, newKeys[i])) return false;
    if (!rs.Seek({keys[i]})) return false;
    if (rs.NoMatch()) continue;
    if (!DuplicateRecord(rs, newKeys[i])) return false;
    // The source is deleted only after its duplicate was written.
    if (op == TransferOp::MoveWithin && !rs.Delete()) return false;
    done[i] = true;
  }
  return true;
}

bool RunAcross(TransferOp op, int limit, Database& db, const QString& tableName,
               const QString& indexName, const QStringList& keys, QList<bool>& done) {
  // Both recordsets work on the same connection, "main" being the source file and "dst" the
  // attached destination, so their writes share the transaction begun in CopyAcrossFiles.
  auto source = TableRecordset::Open(db, QStringLiteral("main"), tableName, false);
  auto destination = TableRecordset::Open(db, QStringLiteral("dst"), tableName, false);
  if (!source || !destination || !source->SetIndex(indexName) || !destination->SetIndex(indexName))
    return false;
  // Counted once, before the loop; the limit test then adds i+1, so a limit of 10 with 10 records
  // already present copies nothing.
  const qint64 count = CountAtEnd(*destination);
  if (count < 0) return false;
  QString key;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (count + i + 1 > limit) return true;
    // The new key stays local, because cross-file callers receive no newKeys.
    if (!AllocateWithRetry(*destination, key)) return false;
    if (!source->Seek({keys[i]})) return false;
    if (source->NoMatch()) continue;
    if (!CopyRecordTo(*source, *destination, key)) return false;
    if (op == TransferOp::MoveAcross && !source->Delete()) return false;
    done[i] = true;
  }
  return true;
}

}  // namespace

bool TransferRecords(int operation, int limit, const QString& path, const QString& path2,
                     const QString& password, const QString& tableName, const QString& indexName,
                     const QStringList& keys, QStringList& newKeys, QList<bool>* done) {
  // The integer is cast without checking; a value outside the enum matches no case and reaches the
  // FailStore error below.
  const auto op = TransferOp(operation);
  switch (op) {
    case TransferOp::CopyWithin:
    case TransferOp::MoveWithin:
      return CopyWithinFile(op, limit, path, password, tableName, indexName, keys, newKeys, done);
    case TransferOp::CopyAcross:
    case TransferOp::MoveAcross:
      return CopyAcrossFiles(op, limit, path, path2, password, tableName, indexName, keys, done);
    case TransferOp::Delete:
      return DeleteRecords(path, password, tableName, indexName, keys, done);
  }
  return FailStore(dberr::kGeneral, QStringLiteral("unknown transfer %1").arg(operation));
}

bool CopyWithinFile(TransferOp op, int limit, const QString& path, const QString& password,
                    const QString& tableName, const QString& indexName, const QStringList& keys,
                    QStringList& newKeys, QList<bool>* done) {
  // newKeys is sized to keys before anything can fail, so every return leaves one entry per key,
  // empty where no key was allocated.
  newKeys = QStringList(keys.size(), QString());
  QList<bool> processed(keys.size(), false);
  DbHandle h;
  bool ok = OpenTable(path, password, tableName, OpenMode::WriteExclusive, true, h) &&
            RunWithin(op, limit, *h.recordset, indexName, keys, newKeys, processed);
  // CloseTable runs even when opening or the run failed, committing only on success; the result is
  // false if either the run or the close failed.
  ok = CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
  return Report(ok, processed, done);
}

bool CopyAcrossFiles(TransferOp op, int limit, const QString& path, const QString& path2,
                     const QString& password, const QString& tableName, const QString& indexName,
                     const QStringList& keys, QList<bool>* done) {
  ClearStoreError();
  QList<bool> processed(keys.size(), false);
  std::unique_ptr<Database> db;
  // Opening, attaching, checking both schemas and entering exclusive write mode are retried as one
  // unit, with db replaced on each attempt.
  const bool opened = RetryWhileInUse([&] {
    db = Database::OpenExisting(path);
    return db && db->Attach(path2, QStringLiteral("dst")) &&
           CheckDataSchema(*db, QStringLiteral("main"), password) &&
           CheckDataSchema(*db, QStringLiteral("dst"), password) && BeginMode(*db, OpenMode::WriteExclusive);
  });
  if (!opened) return Report(false, processed, done);
  // One transaction over both files: SQLite commits it atomically through a
  // super-journal, so a crash leaves both files as before or both as after.
  bool ok = RunAcross(op, limit, *db, tableName, indexName, keys, processed);
  // COMMIT is tried only after a successful run. ROLLBACK is issued only while a transaction is
  // still open, which covers a failed run and a COMMIT that failed without ending it.
  ok = ok && db->Exec(QStringLiteral("COMMIT"));
  if (!ok && db->InTransaction()) db->Exec(QStringLiteral("ROLLBACK"));
  return Report(ok, processed, done);
}

bool DeleteRecords(const QString& path, const QString& password, const QString& tableName,
                   const QString& indexName, const QStringList& keys, QList<bool>* done) {
  QList<bool> processed(keys.size(), false);
  DbHandle h;
  bool ok = OpenTable(path, password, tableName, OpenMode::WriteExclusive, true, h) &&
            h.recordset->SetIndex(indexName);
  // The loop stops at the first failure. processed[i] takes Delete's result, so a missing key
  // stays false.
  for (qsizetype i = 0; ok && i < keys.size(); ++i) {
    ok = h.recordset->Seek({keys[i]});
    if (ok && !h.recordset->NoMatch()) ok = processed[i] = h.recordset->Delete();
  }
  ok = CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
  return Report(ok, processed, done);
}

bool CountDocs(const QString& path, qint64& count) {
  count = 0;
  DbHandle h;
  // The file is opened read-exclusive with the data-file password. The Leave close below ignores
  // its own result, so only the open, the index and the count decide the return value, and count
  // is 0 on failure.
  bool ok = OpenTable(path, Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::ReadExclusive, false, h) &&
            h.recordset->SetIndex(QStringLiteral("qIduIDX"));
  if (ok) {
    count = CountAtEnd(*h.recordset);
    ok = count >= 0;
    if (!ok) count = 0;
  }
  CloseTable(h, CloseMode::Leave);
  return ok;
}

}  // namespace lks
