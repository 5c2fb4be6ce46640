/*
 * A cursor over one SQLite table, moving through rows by rowid either in rowid order or in the
 * order of a chosen index. Open loads the field list, prepares the fixed statements and stands on
 * the first row. The ends are reached through one-row queries; MoveNext and MovePrevious use a
 * full rowid order that is rebuilt only when the connection's change count moves. Fields are read
 * through one prepared row query and cached per position; writes go through AddNew or Edit, values
 * checked against the field types into buffers, then Update binds those buffers to an INSERT or a
 * cached UPDATE.
 */
#include "core/store/table_recordset.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <limits>

#include "core/store/store_error.h"

namespace lks {

namespace {

// Only TEXT(n) sizes are recovered from a declared type: TEXT(60) followed by a collation gives
// Text of size 60, while TEXT, INTEGER or no type give Any, which CheckValue passes through
// unchecked.
FieldDef FieldFromDeclaration(const QString& name, const QString& declared) {
  static const QRegularExpression textN(QStringLiteral("^\\s*TEXT\\s*\\(\\s*(\\d+)\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = textN.match(declared);
  if (m.hasMatch()) return {name, FieldType::Text, m.captured(1).toInt()};
  return {name, FieldType::Any};
}

bool NoCurrent() { return FailStore(dberr::kNoCurrentRecord, QStringLiteral("no current record")); }

}  // namespace

// Null with the store error set when the table has no columns, a statement cannot be prepared or
// the first row cannot be read; an empty table still opens, with bof and eof both set.
std::unique_ptr<TableRecordset> TableRecordset::Open(Database& db, const QString& schema,
                                                     const QString& tableName, bool readOnly) {
  std::unique_ptr<TableRecordset> rs(new TableRecordset(db, schema, tableName, readOnly));
  if (!rs->LoadFields()) return nullptr;
  if (!rs->MoveFirst()) return nullptr;
  return rs;
}

QString TableRecordset::Qualified() const {
  return QuoteName(schema_) + QLatin1Char('.') + QuoteName(table_);
}

bool TableRecordset::LoadFields() {
  // table_info returns one row per column, its name in column 1 and its declared type in column 2.
  Statement info =
      db_.Prepare(QStringLiteral("PRAGMA ") + QuoteName(schema_) + QStringLiteral(".table_info(") +
                  QuoteName(table_) + QLatin1Char(')'));
  if (!info.IsValid()) return false;
  QList<FieldDef> found;
  while (info.Next()) found << FieldFromDeclaration(info.ColumnText(1), info.ColumnText(2));
  if (info.HasFailed()) return false;
  // table_info of a missing table returns no rows rather than an error, so an empty list is how
  // absence shows.
  if (found.isEmpty()) return FailStore(dberr::kNoSuchTable, QStringLiteral("no table ") + table_);
  // The tables of the data files take their types from their description.
  if (const TableDef* def = FindTableDef(table_); def && def->fields.size() == found.size()) {
    bool same = true;
    for (int i = 0; i < found.size() && same; ++i)
      same = def->fields[i].name.compare(found[i].name, Qt::CaseInsensitive) == 0;
    if (same) {
      // The file's declaration keeps the last word on text sizes.
      for (int i = 0; i < found.size(); ++i) {
        const int declaredSize = found[i].size;
        found[i] = def->fields[i];
        // A file declaring qAnken as TEXT(80) keeps size 80 while taking type and japaneseSort
        // from the description; a described Memo or number ignores the declared size.
        if (found[i].type == FieldType::Text && declaredSize > 0) found[i].size = declaredSize;
      }
    }
  }
  fields_ = found;

  QStringList cols, marks;
  for (const FieldDef& f : fields_) {
    cols << QuoteName(f.name);
    marks << QStringLiteral("?");
  }
  const QString q = Qualified();
  // The column list and the ? marks follow fields_ order, so insert parameter i + 1 is field i.
  selectRow_ = db_.Prepare(QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM ") + q + QStringLiteral(" WHERE rowid=?"));
  count_ = db_.Prepare(QStringLiteral("SELECT count(*) FROM ") + q);
  if (!selectRow_.IsValid() || !count_.IsValid() || !PrepareEnds()) return false;
  // The writing statements are prepared only for a writable recordset; on a read-only one AddNew,
  // Edit and Delete refuse before reaching them.
  if (!readOnly_) {
    insert_ = db_.Prepare(QStringLiteral("INSERT INTO ") + q + QStringLiteral(" (") +
                          cols.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                          marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    exists_ = db_.Prepare(QStringLiteral("SELECT 1 FROM ") + q + QStringLiteral(" WHERE rowid=?"));
    delete_ = db_.Prepare(QStringLiteral("DELETE FROM ") + q + QStringLiteral(" WHERE rowid=?"));
    if (!insert_.IsValid() || !exists_.IsValid() || !delete_.IsValid()) return false;
  }
  return true;
}

// Looks for the name first in index_list, which holds indexes made by CREATE INDEX, then as the
// primary key constraint named in the table's sql.
bool TableRecordset::FindIndexFields(const QString& indexName, QStringList& fields) {
  fields.clear();
  const QString s = QuoteName(schema_);
  // An index made by CREATE INDEX.
  Statement list = db_.Prepare(QStringLiteral("PRAGMA ") + s + QStringLiteral(".index_list(") +
                               QuoteName(table_) + QLatin1Char(')'));
  if (!list.IsValid()) return false;
  QString found;
  // Names are compared without case, but found keeps the stored spelling for the index_info call.
  while (list.Next())
    if (list.ColumnText(1).compare(indexName, Qt::CaseInsensitive) == 0) found = list.ColumnText(1);
  if (!found.isEmpty()) {
    Statement info = db_.Prepare(QStringLiteral("PRAGMA ") + s + QStringLiteral(".index_info(") +
                                 QuoteName(found) + QLatin1Char(')'));
    while (info.IsValid() && info.Next()) fields << info.ColumnText(2);
    return !fields.isEmpty();
  }
  // The primary key, named by its constraint in the table's definition.
  Statement sql = db_.Prepare(QStringLiteral("SELECT sql FROM ") + s +
                              QStringLiteral(".sqlite_master WHERE type='table' AND name=?"));
  if (!sql.IsValid() || !sql.Bind(1, table_) || !sql.Next()) return false;
  // Matches CONSTRAINT name PRIMARY KEY (list) with optional double quotes around the name, as
  // CreateTableSql writes it; the list runs to the first closing parenthesis.
  static const QRegularExpression pk(
      QStringLiteral("CONSTRAINT\\s+\"?(\\w+)\"?\\s+PRIMARY\\s+KEY\\s*\\(([^)]*)\\)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pk.match(sql.ColumnText(0));
  if (!m.hasMatch() || m.captured(1).compare(indexName, Qt::CaseInsensitive) != 0) return false;
  // Each entry is trimmed and stripped of double quotes, so a quoted qIdu, lSs list gives qIdu and
  // lSs.
  for (QString f : m.captured(2).split(QLatin1Char(','))) {
    f = f.trimmed();
    f.remove(QLatin1Char('"'));
    fields << f;
  }
  return true;
}

// On success the cursor switches to the index order and stands on its first row; when the index is
// not found or the seek cannot be prepared, the previous index is left in place.
bool TableRecordset::SetIndex(const QString& indexName) {
  QStringList fields;
  if (!FindIndexFields(indexName, fields))
    return FailStore(dberr::kNoSuchIndex, QStringLiteral("'") + indexName +
                                              QStringLiteral("' is not an index of ") + table_);
  QStringList where, order;
  for (const QString& f : fields) {
    where << QuoteName(f) + QStringLiteral("=?");
    order << QuoteName(f);
  }
  // The seek matches every index field by equality and takes the first row SQLite returns.
  Statement seek =
      db_.Prepare(QStringLiteral("SELECT rowid FROM ") + Qualified() + QStringLiteral(" WHERE ") +
                  where.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"));
  if (!seek.IsValid()) return false;
  indexName_ = indexName;
  indexFields_ = fields;
  seek_ = std::move(seek);
  seekKeyCount_ = int(fields.size());
  // -1 never equals a change count, so the next EnsureOrder rebuilds the order for the new index.
  orderStamp_ = -1;
  return PrepareEnds() && MoveFirst();
}

// sqlite3_total_changes64 counts rows changed on this connection, so the cached order is reused
// until this connection inserts, updates or deletes; changes by other connections do not move the
// stamp.
bool TableRecordset::EnsureOrder() {
  const qint64 stamp = sqlite3_total_changes64(db_.Handle());
  if (stamp == orderStamp_) return true;
  QString sql = QStringLiteral("SELECT rowid FROM ") + Qualified() + QStringLiteral(" ORDER BY ");
  if (indexFields_.isEmpty()) {
    sql += QStringLiteral("rowid");
  } else {
    QStringList order;
    for (const QString& f : indexFields_) order << QuoteName(f);
    sql += order.join(QLatin1Char(','));
  }
  Statement st = db_.Prepare(sql);
  if (!st.IsValid()) return false;
  order_.clear();
  positions_.clear();
  while (st.Next()) {
    // positions_ maps each rowid to its place in order_, so finding the current row's neighbour is
    // a hash lookup.
    positions_.insert(st.ColumnInt64(0), qsizetype(order_.size()));
    order_.push_back(st.ColumnInt64(0));
  }
  if (st.HasFailed()) return false;
  orderStamp_ = stamp;
  return true;
}

// A negative position is BOF, one at or past the end is EOF and an empty order is both; in those
// cases current_ stays -1.
bool TableRecordset::GoTo(qsizetype pos) {
  afterDelete_ = false;
  rowLoaded_ = false;
  current_ = -1;
  const qsizetype n = qsizetype(order_.size());
  bof_ = n == 0 || pos < 0;
  eof_ = n == 0 || pos >= n;
  if (!bof_ && !eof_) current_ = order_[size_t(pos)];
  return true;
}

// Without an index the ends are found by rowid; with one, by the index fields in ascending and
// descending order.
bool TableRecordset::PrepareEnds() {
  QStringList asc, desc;
  if (indexFields_.isEmpty()) {
    asc << QStringLiteral("rowid");
    desc << QStringLiteral("rowid DESC");
  }
  for (const QString& f : indexFields_) {
    asc << QuoteName(f);
    desc << QuoteName(f) + QStringLiteral(" DESC");
  }
  const QString base =
      QStringLiteral("SELECT rowid FROM ") + Qualified() + QStringLiteral(" ORDER BY ");
  Statement first = db_.Prepare(base + asc.join(QLatin1Char(',')) + QStringLiteral(" LIMIT 1"));
  Statement last = db_.Prepare(base + desc.join(QLatin1Char(',')) + QStringLiteral(" LIMIT 1"));
  if (!first.IsValid() || !last.IsValid()) return false;
  first_ = std::move(first);
  last_ = std::move(last);
  return true;
}

// The first or last record through a one-row query: opening a recordset and
// seeking never read the whole order.
bool TableRecordset::GoToEnd(bool last) {
  // Moving discards any pending AddNew or Edit.
  CancelUpdate();
  Statement& st = last ? last_ : first_;
  // Reset before the step so the query starts over, and again after it so the statement does not
  // hold a read on the table.
  st.Reset();
  const bool found = st.Next();
  const qint64 rowid = found ? st.ColumnInt64(0) : -1;
  const bool failed = st.HasFailed();
  st.Reset();
  if (failed) return false;
  afterDelete_ = false;
  rowLoaded_ = false;
  current_ = rowid;
  // An empty table leaves both bof and eof set with no current row.
  bof_ = eof_ = !found;
  return true;
}

bool TableRecordset::MoveFirst() { return GoToEnd(false); }
bool TableRecordset::MoveLast() { return GoToEnd(true); }

bool TableRecordset::MoveNext() {
  CancelUpdate();
  // After a delete eof may be stale, so the deleted position decides instead.
  if (eof_ && !afterDelete_) return NoCurrent();
  if (!EnsureOrder()) return false;
  // The row after the deleted one has moved into deletedPos_, and min clamps to the end, giving
  // EOF after the last row is deleted. Deleting position 2 of 5 leaves 4 rows, and MoveNext goes
  // to the new position 2.
  if (afterDelete_) return GoTo(std::min(deletedPos_, qsizetype(order_.size())));
  // With no current row only a cursor at BOF can step forward, to position 0.
  if (current_ < 0) return bof_ ? GoTo(0) : NoCurrent();
  const auto it = positions_.constFind(current_);
  // A current rowid that is no longer in the rebuilt order counts as no current record.
  if (it == positions_.constEnd()) return NoCurrent();
  return GoTo(it.value() + 1);
}

bool TableRecordset::MovePrevious() {
  CancelUpdate();
  if (bof_ && !afterDelete_) return NoCurrent();
  if (!EnsureOrder()) return false;
  // After a delete the previous row is still at deletedPos_ - 1; deleting position 0 gives -1,
  // which is BOF.
  if (afterDelete_) return GoTo(deletedPos_ - 1);
  if (current_ < 0) return eof_ ? GoTo(qsizetype(order_.size()) - 1) : NoCurrent();
  const auto it = positions_.constFind(current_);
  if (it == positions_.constEnd()) return NoCurrent();
  return GoTo(it.value() - 1);
}

// -1 when the count query fails; the count is of the whole table.
qint64 TableRecordset::RecordCount() {
  qint64 n = -1;
  if (count_.Next()) n = count_.ColumnInt64(0);
  count_.Reset();
  return n;
}

// The current row is read at most once per position; row_ is reused until the cursor moves or an
// Update completes.
bool TableRecordset::LoadRow() {
  if (rowLoaded_) return true;
  if (current_ < 0) return NoCurrent();
  selectRow_.Reset();
  if (!selectRow_.Bind(1, current_)) return false;
  if (!selectRow_.Next()) {
    const bool failed = selectRow_.HasFailed();
    selectRow_.Reset();
    return failed ? false : NoCurrent();  // deleted meanwhile
  }
  row_.resize(size_t(fields_.size()));
  // Each column value is duplicated into a RawValue before the reset, because the engine's values
  // last only until then.
  for (int i = 0; i < fields_.size(); ++i) row_[size_t(i)] = RawValue(selectRow_.ColumnRaw(i));
  selectRow_.Reset();
  rowLoaded_ = true;
  return true;
}

bool TableRecordset::Fetch(int i, QVariant& out) {
  out = QVariant();
  if (i < 0 || i >= fields_.size())
    return FailStore(dberr::kItemNotFound, QStringLiteral("no field %1").arg(i));
  // During AddNew every field reads from the buffer, unset ones as null; during Edit only the
  // fields set do, and the rest come from the stored row.
  if (editMode_ == EditMode::Add || (editMode_ == EditMode::Edit && set_[size_t(i)])) {
    const RawValue& raw = rawBuffer_[size_t(i)];
    // A raw value stored by SetRawValue comes first; SetRawValue clears buffer_ for that field.
    out = raw.IsSet() ? raw.ToVariant() : buffer_[size_t(i)];
    return true;
  }
  if (!LoadRow()) return false;
  out = row_[size_t(i)].ToVariant();
  return true;
}

const RawValue* TableRecordset::RawField(int i) {
  // Null during an edit, so callers copy only stored values; the pointer lasts until row_ is
  // loaded again.
  if (i < 0 || i >= fields_.size() || editMode_ != EditMode::None || !LoadRow()) return nullptr;
  return &row_[size_t(i)];
}

// Takes the engine value as it is when it already fits the field, skipping the QString conversion;
// outside an edit, SetValue reports the not-editing error.
bool TableRecordset::SetRawValue(int i, const RawValue& raw) {
  if (editMode_ == EditMode::None || i < 0 || i >= fields_.size() || !raw.IsSet())
    return SetValue(i, raw.ToVariant());
  auto* value = const_cast<sqlite3_value*>(raw.Get());
  const FieldDef& f = fields_[i];
  const int type = sqlite3_value_type(value);
  bool fits = type == SQLITE_NULL || f.type == FieldType::Any;
  if (!fits && type == SQLITE_TEXT) {
    fits = f.type == FieldType::Memo ||
           (f.type == FieldType::Text && sqlite3_value_bytes16(value) / 2 <= f.size);
  } else if (!fits && type == SQLITE_INTEGER) {
    const qint64 v = sqlite3_value_int64(value);
    // For a Long field 2147483648 does not fit and goes to SetValue, which reports the overflow;
    // Currency takes any 64-bit integer.
    fits = f.type == FieldType::Currency || (f.type == FieldType::Boolean && (v == 0 || v == 1)) ||
           (f.type == FieldType::Long && v >= std::numeric_limits<qint32>::min() &&
            v <= std::numeric_limits<qint32>::max());
  }
  // Anything else takes the checked path with its conversions and errors.
  if (!fits) return SetValue(i, raw.ToVariant());
  rawBuffer_[size_t(i)] = raw;
  buffer_[size_t(i)] = QVariant();
  set_[size_t(i)] = true;
  return true;
}

// A miss sets noMatch_ and current_ to -1 but leaves bof_ and eof_ as they were; a hit clears
// both.
bool TableRecordset::Seek(const QVariantList& key) {
  CancelUpdate();
  if (indexFields_.isEmpty())
    return FailStore(dberr::kNoSuchIndex, QStringLiteral("no current index on ") + table_);
  // More key values than index fields is a type mismatch; a shorter key fails in the loop with
  // kUnsupported.
  if (key.isEmpty() || key.size() > seekKeyCount_)
    return FailStore(dberr::kTypeMismatch, QStringLiteral("seek key does not fit the index"));
  // Leading fields not given match anything: a prefix seek.
  seek_.Reset();
  for (int i = 0; i < seekKeyCount_; ++i) {
    if (i >= key.size()) return FailStore(dberr::kUnsupported, QStringLiteral("partial seek key"));
    if (!seek_.Bind(i + 1, key[i])) return false;
  }
  afterDelete_ = false;
  rowLoaded_ = false;
  const bool found = seek_.Next();
  const bool failed = seek_.HasFailed();
  current_ = found ? seek_.ColumnInt64(0) : -1;
  seek_.Reset();
  if (failed) return false;
  noMatch_ = !found;
  if (found) bof_ = eof_ = false;
  return true;
}

// The buffer starts with every field unset and null, so fields never set are inserted as NULL.
bool TableRecordset::AddNew() {
  if (readOnly_) return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
  StartBuffer();
  editMode_ = EditMode::Add;
  return true;
}

void TableRecordset::StartBuffer() {
  buffer_.assign(size_t(fields_.size()), QVariant());
  rawBuffer_.assign(size_t(fields_.size()), RawValue());
  set_.assign(size_t(fields_.size()), false);
}

bool TableRecordset::Edit() {
  if (readOnly_) return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
  CancelUpdate();
  if (current_ < 0) return NoCurrent();
  // The record is not read: only the fields set are written back, so that
  // editing one field of a record with a long text does not copy that text.
  exists_.Reset();
  // The existence check stops Edit from starting on a row deleted since the cursor reached it.
  if (!exists_.Bind(1, current_)) return false;
  const bool found = exists_.Next();
  const bool failed = exists_.HasFailed();
  exists_.Reset();
  if (failed) return false;
  if (!found) return NoCurrent();  // deleted meanwhile
  StartBuffer();
  editMode_ = EditMode::Edit;
  return true;
}

// Null passes for every type. Long and Currency take anything toLongLong converts, and a bool as 0
// or 1; a Long outside 32 bits, such as 3000000000, fails with kNumericOverflow.
bool TableRecordset::CheckValue(int i, const QVariant& in, QVariant& out) const {
  const FieldDef& f = fields_[i];
  if (in.isNull()) {
    out = QVariant();
    return true;
  }
  switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
      const QString s = in.toString();
      if (f.type == FieldType::Text && s.size() > f.size)
        return FailStore(dberr::kFieldTooSmall,
                         QStringLiteral("text longer than %1 characters: ").arg(f.size) + f.name);
      out = s;
      return true;
    }
    case FieldType::Boolean:
      out = QVariant(qint64(in.toBool() ? 1 : 0));
      return true;
    case FieldType::Long:
    case FieldType::Currency: {
      bool ok = false;
      const qint64 v = in.typeId() == QMetaType::Bool ? qint64(in.toBool()) : in.toLongLong(&ok);
      if (in.typeId() != QMetaType::Bool && !ok)
        return FailStore(dberr::kTypeMismatch, QStringLiteral("not a number: ") + f.name);
      if (f.type == FieldType::Long &&
          (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
        return FailStore(dberr::kNumericOverflow,
                         QStringLiteral("numeric field overflow: ") + f.name);
      out = QVariant(v);
      return true;
    }
    case FieldType::Any:
      out = in;
      return true;
  }
  return false;
}

// A checked value replaces any raw value held for the field, so the later of SetValue and
// SetRawValue wins.
bool TableRecordset::SetValue(int i, const QVariant& value) {
  if (editMode_ == EditMode::None)
    return FailStore(dberr::kUpdateWithoutEdit, QStringLiteral("not editing"));
  if (i < 0 || i >= fields_.size())
    return FailStore(dberr::kItemNotFound, QStringLiteral("no field %1").arg(i));
  QVariant checked;
  if (!CheckValue(i, value, checked)) return false;
  buffer_[size_t(i)] = checked;
  rawBuffer_[size_t(i)] = RawValue();
  set_[size_t(i)] = true;
  return true;
}

bool TableRecordset::BindBuffer(Statement& st, int param, int i) {
  const RawValue& raw = rawBuffer_[size_t(i)];
  return raw.IsSet() ? st.BindRaw(param, raw.Get()) : st.Bind(param, buffer_[size_t(i)]);
}

// Prepared UPDATEs are cached per set of field positions, keyed by text such as "0,3,7,"; Update
// lists positions in ascending order, so one set always maps to one statement.
Statement* TableRecordset::UpdateStatement(const QList<int>& fields) {
  QString key;
  for (int i : fields) key += QString::number(i) + QLatin1Char(',');
  auto it = updates_.find(key);
  if (it == updates_.end()) {
    QStringList sets;
    for (int i : fields) sets << QuoteName(fields_[i].name) + QStringLiteral("=?");
    Statement st = db_.Prepare(QStringLiteral("UPDATE ") + Qualified() + QStringLiteral(" SET ") +
                               sets.join(QLatin1Char(',')) + QStringLiteral(" WHERE rowid=?"));
    if (!st.IsValid()) return nullptr;
    it = updates_.emplace(key, std::move(st)).first;
  }
  return &it->second;
}

bool TableRecordset::Update() {
  if (editMode_ == EditMode::None)
    return FailStore(dberr::kUpdateWithoutEdit, QStringLiteral("update without AddNew or Edit"));
  // An insert binds every field, unset ones as null; the cursor stays where it was and the new row
  // does not become current.
  if (editMode_ == EditMode::Add) {
    insert_.Reset();
    for (int i = 0; i < fields_.size(); ++i)
      if (!BindBuffer(insert_, i + 1, i)) return false;
    if (!insert_.Run()) return false;
  } else {
    QList<int> fields;
    for (int i = 0; i < fields_.size(); ++i)
      if (set_[size_t(i)]) fields << i;
    if (!fields.isEmpty()) {
      Statement* st = UpdateStatement(fields);
      if (!st) return false;
      st->Reset();
      for (int k = 0; k < fields.size(); ++k)
        if (!BindBuffer(*st, k + 1, fields[k])) return false;
      // The rowid is the parameter after the SET values.
      if (!st->Bind(int(fields.size()) + 1, current_) || !st->Run()) return false;
      // sqlite3_changes is the number of rows this update touched; zero means the row was gone.
      if (sqlite3_changes(db_.Handle()) != 1) return NoCurrent();  // deleted meanwhile
    }
  }
  // Clearing rowLoaded_ makes the next read fetch the row as written.
  CancelUpdate();
  rowLoaded_ = false;
  return true;
}

void TableRecordset::CancelUpdate() {
  editMode_ = EditMode::None;
  buffer_.clear();
  rawBuffer_.clear();
  set_.clear();
}

bool TableRecordset::Delete() {
  if (readOnly_) return FailStore(dberr::kReadOnly, QStringLiteral("read-only recordset"));
  CancelUpdate();
  if (current_ < 0) return NoCurrent();
  if (!EnsureOrder()) return false;
  // The position is taken before deleting so MoveNext and MovePrevious can continue from it; a row
  // missing from the order gives -1, which is later stored as 0.
  const qsizetype pos = positions_.value(current_, -1);
  delete_.Reset();
  if (!delete_.Bind(1, current_) || !delete_.Run()) return false;
  if (pos >= 0) {
    order_.erase(order_.begin() + pos);
    positions_.remove(current_);
    // Rows after the deleted one shift down by one, so their positions are renumbered.
    for (size_t k = size_t(pos); k < order_.size(); ++k) positions_[order_[k]] = qsizetype(k);
    // The stamp is advanced past this delete, so the patched order is kept instead of being
    // rebuilt.
    orderStamp_ = sqlite3_total_changes64(db_.Handle());
  }
  current_ = -1;
  rowLoaded_ = false;
  afterDelete_ = true;
  deletedPos_ = pos < 0 ? 0 : pos;
  return true;
}

// The clone is a separate recordset on the same connection, standing on the first row of the same
// index rather than at this recordset's current row.
std::unique_ptr<Recordset> TableRecordset::Clone() const {
  auto copy = Open(db_, schema_, table_, readOnly_);
  if (copy && !indexName_.isEmpty() && !copy->SetIndex(indexName_)) return nullptr;
  return copy;
}

}  // namespace lks
