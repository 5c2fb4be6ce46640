/*
 * Holds the behaviour shared by every recordset: looking up fields by name in fields_, reading
 * values through the subclass's Fetch, and typed reads for loaders that return the store error
 * number. The table operations fail by default with a store error, so a query recordset only needs
 * to override the moves, the position tests, RecordCount and Fetch.
 */
#include "core/store/recordset.h"

#include "core/store/store_error.h"

namespace lks {

namespace {

bool Unsupported(const char* what) {
  return FailStore(dberr::kUnsupported,
                   QStringLiteral("not supported by this recordset: ") + QLatin1String(what));
}

}  // namespace

int Recordset::FieldIndex(const QString& name) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant Recordset::Value(int i) {
  QVariant v;
  // The result of Fetch is dropped. Callers that must tell Null from a failed read use Fetch or
  // Read instead.
  Fetch(i, v);
  return v;
}

QVariant Recordset::Value(const QString& name) {
  const int i = FieldIndex(name);
  if (i < 0) {
    FailStore(dberr::kItemNotFound, QStringLiteral("no field ") + name);
    return {};
  }
  return Value(i);
}

namespace {

// Reads a field into v and returns the error number of the read.
int ReadRaw(Recordset& rs, const QString& name, QVariant& v) {
  const int i = rs.FieldIndex(name);
  if (i < 0) {
    FailStore(dberr::kItemNotFound, QStringLiteral("no field ") + name);
    return dberr::kItemNotFound;
  }
  if (!rs.Fetch(i, v)) return LastStoreError().number;
  // Here Null counts as an error, so a Null field and a missing field both leave out empty: T{}
  // for numbers, an empty string for text.
  if (v.isNull()) {
    FailStore(dberr::kNullToText, QStringLiteral("invalid use of Null: ") + name);
    return dberr::kNullToText;
  }
  return dberr::kNone;
}

template <typename T>
int ReadNumber(Recordset& rs, const QString& name, T& out) {
  QVariant v;
  const int n = ReadRaw(rs, name, v);
  if (n != dberr::kNone) {
    out = T{};
    return n;
  }
  bool ok = false;
  // Values go through toLongLong, so the text "12" reads as 12 and "abc" fails with kTypeMismatch.
  const qint64 x = v.toLongLong(&ok);
  if (!ok) {
    out = T{};
    FailStore(dberr::kTypeMismatch, QStringLiteral("not a number: ") + name);
    return dberr::kTypeMismatch;
  }
  out = T(x);
  return dberr::kNone;
}

}  // namespace

int Recordset::Read(const QString& name, QString& out) {
  QVariant v;
  const int n = ReadRaw(*this, name, v);
  out = n == dberr::kNone ? v.toString() : QString();
  return n;
}

int Recordset::Read(const QString& name, int& out) { return ReadNumber(*this, name, out); }
int Recordset::Read(const QString& name, qint64& out) { return ReadNumber(*this, name, out); }

int Recordset::Read(const QString& name, bool& out) {
  qint64 x = 0;
  const int n = ReadNumber(*this, name, x);
  // Any nonzero number reads as true. On an error ReadNumber has set x to 0, so out is false.
  out = x != 0;
  return n;
}

// By default these fail with kUnsupported, kReadOnly or kUpdateWithoutEdit, so a subclass
// overrides only the operations it supports.
bool Recordset::SetIndex(const QString&) { return Unsupported("index"); }
bool Recordset::Seek(const QVariantList&) { return Unsupported("seek"); }
bool Recordset::AddNew() {
  return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
}
bool Recordset::Edit() {
  return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
}
bool Recordset::SetValue(int, const QVariant&) {
  return FailStore(dberr::kUpdateWithoutEdit, QStringLiteral("not editing"));
}
bool Recordset::Update() {
  return FailStore(dberr::kUpdateWithoutEdit, QStringLiteral("not editing"));
}
bool Recordset::Delete() {
  return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
}

bool Recordset::SetValue(const QString& name, const QVariant& value) {
  // The name is turned into a position here, and the virtual positional SetValue does the work, so
  // a subclass overrides only that one.
  const int i = FieldIndex(name);
  if (i < 0) return FailStore(dberr::kItemNotFound, QStringLiteral("no field ") + name);
  return SetValue(i, value);
}

// Sets kUnsupported and returns nullptr. A caller must check for null.
std::unique_ptr<Recordset> Recordset::Clone() const {
  Unsupported("clone");
  return nullptr;
}

}  // namespace lks
