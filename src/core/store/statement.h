#pragma once
// A prepared SQLite statement: values are bound by position, never written
// into the SQL text.
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace lks {

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool IsValid() const { return stmt_ != nullptr; }

  // Binds a value to the 1-based parameter. A null QVariant binds NULL,
  // bool binds 0/1, integers bind INTEGER, QByteArray binds a BLOB.
  bool Bind(int index, const QVariant& value);
  bool BindRaw(int index, const sqlite3_value* value);
  bool BindAll(const QVariantList& values);

  // One step: true with a row, false at the end or on an error
  // (HasFailed tells which; the error is recorded in the store error).
  bool Next();
  bool HasFailed() const { return failed_; }
  // Runs a statement that returns no rows to its end.
  bool Run();
  void Reset();

  int ColumnCount() const;
  QString ColumnName(int column) const;
  QVariant Column(int column) const;
  qint64 ColumnInt64(int column) const;
  QString ColumnText(int column) const;
  bool ColumnIsNull(int column) const;
  sqlite3_value* ColumnRaw(int column) const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
  // The UTF-8 texts bound by parameter index: the engine reads them in place
  // until the parameter is bound again, so a long text is converted once and
  // never copied.
  QHash<int, QByteArray> texts_;
};

// A copy of one SQLite value, kept as the engine holds it (no conversion),
// so that a record can be copied field by field without passing every text
// through QString.
class RawValue {
 public:
  RawValue() = default;
  explicit RawValue(const sqlite3_value* value);

  bool IsSet() const { return value_ != nullptr; }
  const sqlite3_value* Get() const { return value_.get(); }
  QVariant ToVariant() const;

 private:
  // Copies of a RawValue share one engine value: a record copied field by
  // field copies each text once.
  std::shared_ptr<sqlite3_value> value_;
};

// Records the error of the connection (code rc) as a store error; returns false.
bool FailSqlite(sqlite3* db, int rc, const QString& what);

}  // namespace lks
