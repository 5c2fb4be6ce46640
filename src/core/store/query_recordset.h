#pragma once
// The recordset of a query: the rows of one SELECT, read when it is opened,
// with moves and field reads. It is read-only; writes go through a
// table-type recordset.
#include <vector>

#include "core/store/database.h"
#include "core/store/recordset.h"

namespace lks {

class QueryRecordset final : public Recordset {
 public:
  // Runs sql with the values bound to its parameters ("?"); nullptr with the
  // store error set when the query fails.
  static std::unique_ptr<QueryRecordset> Open(Database& db, const QString& sql,
                                              const QVariantList& values);

  bool MoveFirst() override { return GoTo(0); }
  bool MoveLast() override { return GoTo(qsizetype(rows_.size()) - 1); }
  bool MoveNext() override;
  bool MovePrevious() override;
  bool IsBof() const override { return pos_ < 0 || rows_.empty(); }
  bool IsEof() const override { return pos_ >= qsizetype(rows_.size()); }
  bool HasCurrent() const override { return !IsBof() && !IsEof(); }
  qint64 RecordCount() override { return qint64(rows_.size()); }
  bool Fetch(int i, QVariant& out) override;

 private:
  QueryRecordset() = default;
  bool GoTo(qsizetype pos);

  std::vector<std::vector<QVariant>> rows_;
  qsizetype pos_ = 0;
};

}  // namespace lks
