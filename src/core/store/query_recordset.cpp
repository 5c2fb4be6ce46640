/*
 * Open runs the whole query at once and copies every row into rows_. Each field gets an untyped
 * definition named after its result column. The moves then change only pos_, where -1 is before
 * the first row and rows_.size() is past the last.
 */
#include "core/store/query_recordset.h"

#include "core/store/store_error.h"

namespace lks {

std::unique_ptr<QueryRecordset> QueryRecordset::Open(Database& db, const QString& sql,
                                                     const QVariantList& values) {
  Statement st = db.Prepare(sql);
  if (!st.IsValid() || !st.BindAll(values)) return nullptr;
  std::unique_ptr<QueryRecordset> rs(new QueryRecordset);
  const int n = st.ColumnCount();
  for (int i = 0; i < n; ++i) rs->fields_ << FieldDef{st.ColumnName(i), FieldType::Any};
  while (st.Next()) {
    std::vector<QVariant> row(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) row[size_t(i)] = st.Column(i);
    rs->rows_.push_back(std::move(row));
  }
  // A failure partway through throws away the rows read so far instead of returning part of the
  // result.
  if (st.HasFailed()) return nullptr;
  return rs;
}

bool QueryRecordset::GoTo(qsizetype pos) {
  const qsizetype n = qsizetype(rows_.size());
  // With 3 rows, GoTo(5) lands on 3 (EOF) and GoTo(-4) on -1 (BOF). On an empty set the position
  // stays 0, which counts as both BOF and EOF.
  pos_ = n == 0 ? 0 : std::clamp(pos, qsizetype(-1), n);
  return true;
}

bool QueryRecordset::MoveNext() {
  // A move from past the end fails instead of staying put.
  if (IsEof()) return FailStore(dberr::kNoCurrentRecord, QStringLiteral("no current record"));
  return GoTo(pos_ + 1);
}

bool QueryRecordset::MovePrevious() {
  if (IsBof()) return FailStore(dberr::kNoCurrentRecord, QStringLiteral("no current record"));
  return GoTo(pos_ - 1);
}

bool QueryRecordset::Fetch(int i, QVariant& out) {
  out = QVariant();
  if (i < 0 || i >= fields_.size())
    return FailStore(dberr::kItemNotFound, QStringLiteral("no field %1").arg(i));
  if (!HasCurrent()) return FailStore(dberr::kNoCurrentRecord, QStringLiteral("no current record"));
  out = rows_[size_t(pos_)][size_t(i)];
  return true;
}

}  // namespace lks
