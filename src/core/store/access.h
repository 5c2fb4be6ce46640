#pragma once
// Opening a data file with one table or query in one of three access modes,
// closing it with commit or roll-back, seeking by key, allocating keys and
// copying single records. No file stays open between two operations: every
// operation opens its file, works, and closes it again, and every write holds
// the file exclusively inside one transaction. That is how several PCs share
// one data folder.
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <memory>

#include "core/store/database.h"
#include "core/store/recordset.h"

namespace lks {

enum class OpenMode : int {
  ReadShared = 1,       // readers do not block each other; a writer cannot get in
  ReadExclusive = -1,   // read-only, nobody else may open the file meanwhile
  WriteExclusive = -2,  // writable, nobody else may open the file meanwhile
};

enum class CloseMode : int {
  Leave = 0,  // after reading: nothing to decide
  Commit = 1,
  Rollback = 2,
};

// An open data file and its recordset. Its destructor closes both and rolls
// back whatever was not committed, so an early return can never leave a
// file locked or half written.
struct DbHandle {
  std::unique_ptr<Database> database;
  std::unique_ptr<Recordset> recordset;
  bool transaction = false;  // begun at the caller's request
  bool writable = false;
};

// Opens path (never creating it) with the password, checks the password
// verifier and takes the lock of the mode; then opens tableName as a
// table-type recordset on its first record. On false the store error tells
// why: 3024 missing, 3343 not a data file, 3031 wrong password, 3045 held by
// another process (after the bounded wait of RetryWhileInUse), 3078 no such
// table. Call CloseTable in both cases.
bool OpenTable(const QString& path, const QString& password, const QString& tableName,
               OpenMode mode, bool beginTransaction, DbHandle& handle);

// The same with a query; values are bound to the "?" parameters of sqlText.
// The query recordset is read-only.
bool OpenQuery(const QString& path, const QString& password, const QString& sqlText, OpenMode mode,
               bool beginTransaction, DbHandle& handle, const QVariantList& values = {});

// Commit (1), roll back (2) or leave (0) the caller's transaction, then close
// the recordset and the file. A write opened without a transaction keeps its
// changes; a transaction left open is rolled back. False when a commit
// failed (the file grows at the commit, so a full disk shows up here): the
// transaction is then rolled back and the store error tells why. Every
// writer must take this result into its own.
bool CloseTable(DbHandle& handle, CloseMode mode);

// Opens the data file for an operation of its own (the transfers):
// password checked, WAL switched off, lock of the mode taken; a file in use
// is waited for as RetryWhileInUse says. A read mode opens the file read-only
// when ReadersReadOnly().
std::unique_ptr<Database> OpenDataFile(const QString& path, const QString& password, OpenMode mode);
// Checks the password of a schema (main or attached) and that a data file
// holds nothing this system does not make (CheckSchemaObjects), and switches a
// WAL file back to the rollback journal (not in a read-only connection).
// Runs outside a transaction.
bool CheckDataSchema(Database& db, const QString& schema, const QString& password);
// Takes the lock of the mode on every file of the connection.
bool BeginMode(Database& db, OpenMode mode);

// True for 0 and for 94 (a Null field read as empty text; the pending error
// is cleared); false for every other error number.
bool IsReadOk(int errorNumber);
// IsReadOk that also takes a number field holding something else (text or
// bytes from a damaged or foreign file), read as 0 with the pending error
// cleared: for readers that hold what they read to its range afterwards.
bool IsReadOkOrMismatch(int errorNumber);

enum class SeekResult { Found, NotFound, SeekFailed };

// Seek "=" on indexName (empty: the current index). On an empty table
// NotFound; without a match the recordset moves to its first record.
SeekResult SeekKey(Recordset& rs, const QString& indexName, const QVariantList& key);
SeekResult SeekKey(Recordset& rs, const QString& indexName, const QString& key);

// The first free 12-digit key: 5 digits of the day count since 1900-01-01,
// 5 digits of the second of the day, then 00..99. When all 100 candidates of
// this second exist, it waits for the clock's next second. The clock is
// CurrentEnvironment().Now(). Empty text on an error.
QString AllocateKey(Recordset& rs, const QString& indexName);
// The key candidates of one moment without the two last digits ("4545645296").
QString KeyStem(const QDateTime& now);

// Adds a copy of source's current record to destination, field by position
// (Null stays Null), with qIdu := newKey.
bool CopyRecordTo(Recordset& source, Recordset& destination, const QString& newKey);
// The same into a clone of rs, so that rs stays on its current record.
bool DuplicateRecord(Recordset& rs, const QString& newKey);

}  // namespace lks
