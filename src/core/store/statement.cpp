/*
 * Wraps SQLite prepared statements and single values for the store layer and turns SQLite result
 * codes into the layer's error numbers. Statement owns one sqlite3_stmt, finalizing it on
 * destruction or move assignment, and keeps the UTF-8 bytes of bound texts alive because they are
 * bound without a copy. Next records a failure both in failed_ and, through FailSqlite, in the
 * thread's store error; Run and Reset clear failed_ so one prepared statement can be reused.
 * RawValue holds a duplicated engine value shared between its copies.
 */
#include "core/store/statement.h"

#include <sqlite3.h>

#include "core/store/database.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

// Only the low byte is looked at, so an extended code such as an SQLITE_IOERR variant maps like
// its primary code; BUSY, LOCKED and PERM all become kFileInUse.
int ErrorNumberOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return dberr::kFileInUse;
    case SQLITE_CANTOPEN:
      return dberr::kFileNotFound;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return dberr::kUnrecognizedFormat;
    case SQLITE_READONLY:
      return dberr::kReadOnly;
    case SQLITE_CONSTRAINT:
      return dberr::kDuplicateKey;
    case SQLITE_FULL:
      return dberr::kDiskFull;
    case SQLITE_IOERR:
      return dberr::kDiskError;
    case SQLITE_PERM:
      return dberr::kFileInUse;
    default:
      return dberr::kGeneral;
  }
}

}  // namespace

// With a connection, that connection's latest message is appended; without one, only the generic
// text for rc. For what = "bind" the description reads "bind: " followed by the engine text.
bool FailSqlite(sqlite3* db, int rc, const QString& what) {
  QString text = what;
  if (db)
    text += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
  else
    text += QStringLiteral(": ") + QString::fromUtf8(sqlite3_errstr(rc));
  return FailStore(ErrorNumberOf(rc), text);
}

RawValue::RawValue(const sqlite3_value* value) {
  // sqlite3_value_dup makes an independent copy, and the deleter frees it once the last RawValue
  // sharing it is gone; a null input leaves IsSet false.
  if (value) value_.reset(sqlite3_value_dup(value), &sqlite3_value_free);
}

QVariant RawValue::ToVariant() const {
  sqlite3_value* value = value_.get();
  if (!value) return {};
  // INTEGER becomes qint64 here as in Statement::Column, so every integer column reads back as a
  // 64-bit variant whatever its field type.
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_value_double(value));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                                 sqlite3_value_bytes(value)));
    default: {
      // The byte count is taken after the text call because sqlite3_value_bytes reports the size
      // of the form last fetched.
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
      return QVariant(QString::fromUtf8(p, p ? sqlite3_value_bytes(value) : 0));
    }
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The moved-from object keeps db_ but loses its handle, so its destructor finalizes null, which
// SQLite ignores.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), failed_(other.failed_), texts_(std::move(other.texts_)) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    // The statement held here is finalized before taking the other's; texts_ moves with it because
    // the engine still reads those bytes.
    sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = other.stmt_;
    failed_ = other.failed_;
    texts_ = std::move(other.texts_);
    other.stmt_ = nullptr;
  }
  return *this;
}

bool Statement::Bind(int index, const QVariant& value) {
  int rc;
  QByteArray text;
  if (value.isNull()) {
    rc = sqlite3_bind_null(stmt_, index);
  } else {
    // Every listed integer type binds as 64-bit; any type not listed, QString included, is bound
    // as text.
    switch (value.typeId()) {
      case QMetaType::Bool:
        rc = sqlite3_bind_int(stmt_, index, value.toBool() ? 1 : 0);
        break;
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::Short:
      case QMetaType::Long:
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
      case QMetaType::Double:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
      case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the blob at once, since b is a local that dies at
        // the end of this case.
        rc = sqlite3_bind_blob64(stmt_, index, b.constData(), sqlite3_uint64(b.size()),
                                 SQLITE_TRANSIENT);
        break;
      }
      default: {
        // SQLITE_STATIC lets the engine read this buffer in place, so it has to outlive the
        // binding; it is kept in texts_ until the parameter is bound again or the statement goes.
        text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(stmt_, index, text.constData(), sqlite3_uint64(text.size()),
                                 SQLITE_STATIC, SQLITE_UTF8);
        break;
      }
    }
  }
  // Bound anew, the parameter no longer points into the text kept before.
  if (text.isNull()) texts_.remove(index);
  else texts_.insert(index, std::move(text));
  // FailSqlite returns false, so the result is whether rc was SQLITE_OK, with the error recorded
  // otherwise.
  return rc == SQLITE_OK || FailSqlite(db_, rc, QStringLiteral("bind"));
}

bool Statement::BindRaw(int index, const sqlite3_value* value) {
  // sqlite3_bind_value copies the value, so no buffer needs keeping and any text held for this
  // index is released.
  const int rc = sqlite3_bind_value(stmt_, index, value);
  texts_.remove(index);
  return rc == SQLITE_OK || FailSqlite(db_, rc, QStringLiteral("bind"));
}

bool Statement::BindAll(const QVariantList& values) {
  // Parameters are 1-based, so values[0] binds to ?1; binding stops at the first failure and
  // leaves later parameters as they were.
  for (int i = 0; i < values.size(); ++i)
    if (!Bind(i + 1, values[i])) return false;
  return true;
}

bool Statement::Next() {
  StartStatementClock();
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any result other than ROW or DONE sets failed_ and records the error with the statement's SQL
  // as its description.
  failed_ = true;
  FailSqlite(db_, rc, QString::fromUtf8(sqlite3_sql(stmt_)));
  return false;
}

// Steps to DONE or an error, discarding rows, then resets; bindings survive sqlite3_reset, so only
// changed parameters need binding again.
bool Statement::Run() {
  while (Next()) {
  }
  const bool ok = !failed_;
  Reset();
  return ok;
}

// The code returned by sqlite3_reset is not kept; an error of the last step was already recorded
// by Next.
void Statement::Reset() {
  sqlite3_reset(stmt_);
  failed_ = false;
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::ColumnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant Statement::Column(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_BLOB: {
      const void* p = sqlite3_column_blob(stmt_, column);
      return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, column)));
    }
    default:
      return QVariant(ColumnText(column));
  }
}

qint64 Statement::ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

// A NULL column gives an empty QString: p is null and the length 0.
QString Statement::ColumnText(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return QString::fromUtf8(p, p ? sqlite3_column_bytes(stmt_, column) : 0);
}

bool Statement::ColumnIsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// The returned value belongs to the statement and lasts only until the next step, reset or
// finalize; RawValue duplicates it to keep it.
sqlite3_value* Statement::ColumnRaw(int column) const {
  return sqlite3_column_value(stmt_, column);
}

}  // namespace lks
