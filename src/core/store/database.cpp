/*
 * Wraps a SQLite connection to one data file, which can be existing, read-only (optionally
 * immutable through a URI) or new, opened through the configured VFS name. Every connection gets
 * extended result codes, no busy wait and a per-step time limit through a progress handler. It
 * also gets full synchronous writes, normal locking, no memory map and the Japanese collation.
 * Failures are recorded through FailSqlite or FailStore, whose false the boolean results pass on.
 * The password is a check, not encryption: kPasswordTable holds a random salt and the hex SHA-256
 * of the salt plus the password, and VerifyPassword recomputes that hash. The time limit, the VFS
 * and the readers' read-only flag are process-wide settings read when connections open or step.
 */
#include "core/store/database.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <chrono>

#include "core/shell/file_utils.h"
#include "core/store/japanese_collation.h"
#include "core/store/store_error.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lks {

namespace {

// Hashes the raw salt bytes followed by the UTF-8 password and returns lowercase hex, the same
// form that StorePassword writes into qHash.
QByteArray PasswordHash(const QByteArray& salt, const QString& password) {
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(salt);
  h.addData(password.toUtf8());
  return h.result().toHex();
}

// Null makes sqlite3_open_v2 use the engine's default VFS.
const char* g_vfsName = nullptr;
int g_timeLimitMs = kStatementTimeLimitMs;
bool g_readersReadOnly = false;
// The start of the step running on this thread (one connection steps on one
// thread at a time, and a step never runs another one inside it).
thread_local std::chrono::steady_clock::time_point t_stepStart = std::chrono::steady_clock::now();

// Called by the engine every few thousand instructions of a step: non-zero
// interrupts it.
int PastTimeLimit(void*) {
  // Returns 1 once more than g_timeLimitMs has passed since t_stepStart on this thread, which
  // makes the engine stop the statement with an interrupt.
  return std::chrono::steady_clock::now() - t_stepStart > std::chrono::milliseconds(g_timeLimitMs);
}

// A path as an engine URI (for the parameters of a read-only open).
QByteArray FileUri(const QString& path, bool immutable) {
  // Percent-encoding every byte but '/' keeps characters such as '?', '#' and '%' in a path from
  // being read as URI syntax; immutable=1 makes the engine take no locks and assume the file never
  // changes.
  QByteArray uri = "file:" + QUrl::toPercentEncoding(QFile::encodeName(path), "/");
  if (immutable) uri += "?immutable=1";
  return uri;
}

}  // namespace

void SetStatementTimeLimit(int milliseconds) {
  // A zero or negative value puts back the default limit.
  g_timeLimitMs = milliseconds > 0 ? milliseconds : kStatementTimeLimitMs;
}
void StartStatementClock() { t_stepStart = std::chrono::steady_clock::now(); }

void SetReadersReadOnly(bool readOnly) { g_readersReadOnly = readOnly; }
bool ReadersReadOnly() { return g_readersReadOnly; }

void SetStoreVfs(const char* vfsName) { g_vfsName = vfsName; }
const char* StoreVfs() { return g_vfsName; }

// Opening with ReadWrite would create an empty file at a missing path; on Unix fsync forces the
// file's data to disk, and elsewhere the result is QFile::flush.
bool SyncFileToDisk(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_UNIX
  return ::fsync(f.handle()) == 0;
#else
  return f.flush();
#endif
}

// Doubles each embedded double quote, so my"t becomes "my""t", which is safe to splice into SQL as
// an identifier.
QString QuoteName(const QString& name) {
  QString q = name;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// Rolls back an open transaction explicitly before closing; sqlite3_close_v2 defers the actual
// close until the remaining statements are finalized.
Database::~Database() {
  if (!db_) return;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
}

// Only OpenReadOnly with immutable sets SQLITE_OPEN_URI. A failed open can still return a handle
// that carries the error, so the error is reported first and the handle closed after.
std::unique_ptr<Database> Database::Open(const QString& path, int flags, bool existing) {
  sqlite3* db = nullptr;
  const bool uri = flags & SQLITE_OPEN_URI;
  const QByteArray name = uri ? FileUri(path, true) : QFile::encodeName(path);
  const int rc = sqlite3_open_v2(name.constData(), &db, flags, g_vfsName);
  if (rc != SQLITE_OK) {
    FailSqlite(db, rc, QStringLiteral("open ") + path);
    sqlite3_close_v2(db);
    return nullptr;
  }
  // With a busy timeout of 0, a file locked by another connection fails at once with SQLITE_BUSY,
  // leaving any waiting to the callers; the handler runs every 10000 virtual-machine instructions.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 0);
  sqlite3_progress_handler(db, 10000, PastTimeLimit, nullptr);
  // Only files that already exist get defensive mode, which blocks writes that could corrupt the
  // file, and an untrusted schema, so SQL stored in the file may call only innocuous functions.
  if (existing) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  }
  // From here the unique_ptr owns the handle, so the failure returns below close it through the
  // destructor.
  std::unique_ptr<Database> d(new Database(db, path));
  d->readOnly_ = flags & SQLITE_OPEN_READONLY;
  if (!RegisterJapaneseCollation(db)) {
    FailStore(dberr::kGeneral, QStringLiteral("Japanese collation unavailable"));
    return nullptr;
  }
  if (!d->ConfigureSchema(QStringLiteral("main"))) return nullptr;
  return d;
}

namespace {

// An existing data file at path, and no link in its place (the engine's own
// refusal of links also refuses a folder reached through one).
bool IsPlainFile(const QString& path) {
  if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
    return FailStore(dberr::kFileNotFound, QStringLiteral("file not found: ") + path);
  // Links are refused even when they lead to a regular file.
  if (IsSymbolicLink(path))
    return FailStore(dberr::kFileNotFound, QStringLiteral("a link, not a file: ") + path);
  return true;
}

}  // namespace

std::unique_ptr<Database> Database::OpenExisting(const QString& path) {
  if (!IsPlainFile(path)) return nullptr;
  return Open(path, SQLITE_OPEN_READWRITE, true);
}

std::unique_ptr<Database> Database::OpenReadOnly(const QString& path, bool immutable) {
  if (!IsPlainFile(path)) return nullptr;
  return Open(path, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), true);
}

// Any existing entry at path is refused, so this never opens or overwrites a file.
std::unique_ptr<Database> Database::CreateNew(const QString& path) {
  if (QFileInfo::exists(path)) {
    FailStore(dberr::kGeneral, QStringLiteral("file exists: ") + path);
    return nullptr;
  }
  return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, false);
}

bool Database::WriteFileMarks() {
  return Exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)) &&
         Exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
}

// synchronous=FULL syncs at every commit, locking_mode=NORMAL lets go of the lock after each
// transaction so others can open the file, and mmap_size=0 keeps every access on ordinary file
// reads and writes; Open applies this to main and Attach to each alias.
bool Database::ConfigureSchema(const QString& schema) {
  const QString s = QuoteName(schema) + QLatin1Char('.');
  return Exec(QStringLiteral("PRAGMA ") + s + QStringLiteral("synchronous=FULL")) &&
         Exec(QStringLiteral("PRAGMA ") + s + QStringLiteral("locking_mode=NORMAL")) &&
         Exec(QStringLiteral("PRAGMA ") + s + QStringLiteral("mmap_size=0"));
}

// The path is bound as a parameter and the alias quoted; unlike OpenExisting, a link is not
// refused here.
bool Database::Attach(const QString& path, const QString& alias) {
  if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
    return FailStore(dberr::kFileNotFound, QStringLiteral("file not found: ") + path);
  Statement st = Prepare(QStringLiteral("ATTACH DATABASE ? AS ") + QuoteName(alias));
  if (!st.IsValid() || !st.Bind(1, path) || !st.Run()) return false;
  return ConfigureSchema(alias);
}

bool Database::Exec(const QString& sql) {
  char* message = nullptr;
  StartStatementClock();
  // The engine's message text is freed unread; FailSqlite gets the handle and the code.
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
  sqlite3_free(message);
  return rc == SQLITE_OK || FailSqlite(db_, rc, sql);
}

Statement Database::Prepare(const QString& sql) {
  sqlite3_stmt* stmt = nullptr;
  const QByteArray text = sql.toUtf8();
  // Passing the byte length spares the engine a scan for the terminator; a failure returns an
  // invalid Statement, which callers must test with IsValid.
  const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    FailSqlite(db_, rc, sql);
    sqlite3_finalize(stmt);
    return Statement();
  }
  return Statement(db_, stmt);
}

// Removing the progress handler lets long steps, such as a compaction, run past the time limit.
void Database::LiftTimeLimit() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }

bool Database::InTransaction() const { return !sqlite3_get_autocommit(db_); }

bool Database::VerifyPassword(const QString& schema, const QString& password) {
  Statement st = Prepare(QStringLiteral("SELECT name FROM ") + QuoteName(schema) +
                         QStringLiteral(".sqlite_master WHERE type='table' AND name=?"));
  if (!st.IsValid() || !st.Bind(1, QString::fromLatin1(kPasswordTable))) return false;
  // A missing verifier table gives kUnrecognizedFormat, while a failed query returns false with
  // the store error its step already set.
  if (!st.Next())
    return st.HasFailed() ? false
                          : FailStore(dberr::kUnrecognizedFormat,
                                      QStringLiteral("not a data file of this system: ") + path_);
  st = Prepare(QStringLiteral("SELECT qSalt, qHash FROM ") + QuoteName(schema) + QLatin1Char('.') +
               QString::fromLatin1(kPasswordTable));
  if (!st.IsValid()) return false;
  if (!st.Next()) return !st.HasFailed();  // no verifier: no password
  // The salt is stored as hex text and turned back into raw bytes, because the hash covers the
  // bytes.
  const QByteArray salt = QByteArray::fromHex(st.ColumnText(0).toLatin1());
  if (PasswordHash(salt, password) != st.ColumnText(1).toLatin1())
    return FailStore(dberr::kBadPassword, QStringLiteral("not a valid password"));
  return true;
}

// Replaces any earlier verifier: the table is created if missing and emptied, and an empty
// password leaves it empty, which VerifyPassword takes as no password.
bool Database::StorePassword(const QString& password) {
  if (!Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + QString::fromLatin1(kPasswordTable) +
            QStringLiteral(" (qSalt TEXT, qHash TEXT)")) ||
      !Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(kPasswordTable)))
    return false;
  if (password.isEmpty()) return true;
  QByteArray salt(16, Qt::Uninitialized);
  // 16 bytes of salt, filled as four 32-bit words from the system generator.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
  Statement st = Prepare(QStringLiteral("INSERT INTO ") + QString::fromLatin1(kPasswordTable) +
                         QStringLiteral(" (qSalt, qHash) VALUES (?, ?)"));
  return st.IsValid() && st.Bind(1, QString::fromLatin1(salt.toHex())) &&
         st.Bind(2, QString::fromLatin1(PasswordHash(salt, password))) && st.Run();
}

// Only a WAL file is switched to DELETE mode; an empty answer to the query counts as success, and
// any other mode is left as it is.
bool Database::EnsureRollbackJournal(const QString& schema) {
  Statement st =
      Prepare(QStringLiteral("PRAGMA ") + QuoteName(schema) + QStringLiteral(".journal_mode"));
  if (!st.IsValid()) return false;
  if (!st.Next()) return !st.HasFailed();
  const bool wal = st.ColumnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
  st = Statement();
  if (!wal) return true;
  return Exec(QStringLiteral("PRAGMA ") + QuoteName(schema) +
              QStringLiteral(".journal_mode=DELETE"));
}

}  // namespace lks
