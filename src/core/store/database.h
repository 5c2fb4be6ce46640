#pragma once
// One SQLite connection to a data file, set up the way every data file is
// used: rollback journal (never WAL), synchronous FULL, normal locking, no
// memory mapping, busy timeout 0 (a file another process holds fails at once),
// and the Japanese collation registered. An existing file is opened without
// the create flag, so a missing file is an error, never a new empty database.
#include <QString>
#include <memory>

#include "core/store/statement.h"

struct sqlite3;

namespace lks {

// Kept in every data file (PRAGMA user_version), so that a later release can
// recognise and migrate older files inside a transaction.
inline constexpr int kSchemaVersion = 1;
// PRAGMA application_id of the data files: "LKS5".
inline constexpr int kApplicationId = 0x4C4B5335;

class Database {
 public:
  ~Database();  // rolls back a transaction still open, then closes
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // An existing file, read-write at the engine level; nullptr with the store
  // error set when it cannot be opened. Nothing is read yet. An existing file
  // may come from anywhere: it is opened defensively (no writes to the
  // schema or the pages behind the engine's back, no functions or virtual
  // tables of the schema trusted) and no statement runs past the time limit.
  // A link in place of the file is refused (kFileNotFound), never followed.
  static std::unique_ptr<Database> OpenExisting(const QString& path);
  // The same, read-only at the engine level: nothing is ever written, not
  // even a journal rolled back or a WAL file merged. immutable: the file is
  // one nobody changes while it is open (no locks, no side files looked for).
  static std::unique_ptr<Database> OpenReadOnly(const QString& path, bool immutable = false);
  // A new, empty file; fails when something already exists at path. The
  // caller writes its tables and the file marks (WriteFileMarks).
  static std::unique_ptr<Database> CreateNew(const QString& path);
  // Application id and schema version of a new file.
  bool WriteFileMarks();

  // Attaches another existing file under schema name alias, set up like the main one.
  bool Attach(const QString& path, const QString& alias);

  bool Exec(const QString& sql);
  Statement Prepare(const QString& sql);
  bool InTransaction() const;
  sqlite3* Handle() const { return db_; }
  const QString& Path() const { return path_; }
  bool IsReadOnly() const { return readOnly_; }

  // The password verifier of a schema: a salted SHA-256 of the password.
  // A file without a verifier has no password and opens with any.
  bool VerifyPassword(const QString& schema, const QString& password);
  bool StorePassword(const QString& password);

  // No time limit for the steps of this connection: the whole-file work of
  // maintenance (integrity checks, compaction) on a file whose schema has
  // been checked, run while no other PC works.
  void LiftTimeLimit();

  // Switches a schema found in WAL mode back to the rollback journal.
  bool EnsureRollbackJournal(const QString& schema);

 private:
  Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
  static std::unique_ptr<Database> Open(const QString& path, int flags, bool existing);
  bool ConfigureSchema(const QString& schema);

  sqlite3* db_ = nullptr;
  QString path_;
  bool readOnly_ = false;
};

// The table holding the password verifier in every data file.
inline constexpr const char* kPasswordTable = "SysPwd";

// The SQLite VFS every data file is opened through: nullptr (the default) is
// the platform's own. Tests point it at a VFS that injects I/O faults.
void SetStoreVfs(const char* vfsName);
const char* StoreVfs();

// The longest one step of a statement may run (a query a damaged or hostile
// file makes endless would otherwise hold the file's lock for good); it then
// fails as interrupted. Every step starts the clock again (StartStatementClock).
inline constexpr int kStatementTimeLimitMs = 60000;
void SetStatementTimeLimit(int milliseconds);  // tests; 0: the default
void StartStatementClock();

// A process that only reads (the PDF mode) opens the files of every read
// access read-only (Database::OpenReadOnly); false (the default): as usual.
void SetReadersReadOnly(bool readOnly);
bool ReadersReadOnly();

// Flushes a closed file's content to the disk (fsync).
bool SyncFileToDisk(const QString& path);

// Quotes an identifier for SQL text: only names of tables, fields, indexes
// and schemas go through here, never values.
QString QuoteName(const QString& name);

}  // namespace lks
