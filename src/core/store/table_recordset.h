#pragma once
// The table-type recordset: a cursor over one table of an open database (or
// of an attached one), ordered by its current index, with seek "=" through
// that index and add, edit and delete of single records.
#include <QHash>
#include <map>
#include <vector>

#include "core/store/database.h"
#include "core/store/recordset.h"

namespace lks {

class TableRecordset final : public Recordset {
 public:
  // Opens tableName of schema ("main" or an attached alias); nullptr with
  // the store error set when the table does not exist.
  static std::unique_ptr<TableRecordset> Open(Database& db, const QString& schema,
                                              const QString& tableName, bool readOnly);

  bool MoveFirst() override;
  bool MoveLast() override;
  bool MoveNext() override;
  bool MovePrevious() override;
  bool IsBof() const override { return bof_; }
  bool IsEof() const override { return eof_; }
  bool HasCurrent() const override { return editMode_ != EditMode::None || current_ >= 0; }
  qint64 RecordCount() override;
  bool Fetch(int i, QVariant& out) override;

  bool SetIndex(const QString& indexName) override;
  QString CurrentIndex() const override { return indexName_; }
  bool Seek(const QVariantList& key) override;
  bool NoMatch() const override { return noMatch_; }
  bool AddNew() override;
  bool Edit() override;
  bool SetValue(int i, const QVariant& value) override;
  using Recordset::SetValue;
  bool Update() override;
  void CancelUpdate() override;
  bool Delete() override;
  std::unique_ptr<Recordset> Clone() const override;
  bool IsReadOnly() const override { return readOnly_; }

  // The current record's field as the engine holds it, and setting an edit
  // buffer field from such a value (checked like SetValue): a record copy
  // without text conversions.
  const RawValue* RawField(int i);
  bool SetRawValue(int i, const RawValue& value);

  const QString& TableName() const { return table_; }
  const QStringList& IndexFields() const { return indexFields_; }

 private:
  enum class EditMode { None, Add, Edit };
  TableRecordset(Database& db, QString schema, QString table, bool readOnly)
      : db_(db), schema_(std::move(schema)), table_(std::move(table)), readOnly_(readOnly) {}

  QString Qualified() const;
  bool LoadFields();
  bool FindIndexFields(const QString& indexName, QStringList& fields);
  bool EnsureOrder();
  bool PrepareEnds();
  bool GoToEnd(bool last);
  bool GoTo(qsizetype pos);
  bool LoadRow();
  bool CheckValue(int i, const QVariant& in, QVariant& out) const;
  void StartBuffer();
  bool BindBuffer(Statement& st, int param, int i);
  // The UPDATE of just these fields of the current record, prepared once.
  Statement* UpdateStatement(const QList<int>& fields);

  Database& db_;
  QString schema_, table_;
  bool readOnly_;
  QString indexName_;
  QStringList indexFields_;

  // Cursor: rowid of the current record or -1; order_ holds the rowids in
  // index order, valid while the connection has made no change since.
  qint64 current_ = -1;
  bool bof_ = true, eof_ = true, noMatch_ = false;
  bool afterDelete_ = false;
  qsizetype deletedPos_ = 0;
  std::vector<qint64> order_;
  QHash<qint64, qsizetype> positions_;
  qint64 orderStamp_ = -1;

  std::vector<RawValue> row_;
  bool rowLoaded_ = false;
  EditMode editMode_ = EditMode::None;
  // The edit buffer: a field holds either a raw value or a QVariant; set_
  // marks the fields given a value since AddNew or Edit.
  std::vector<QVariant> buffer_;
  std::vector<RawValue> rawBuffer_;
  std::vector<bool> set_;

  Statement selectRow_, seek_, insert_, exists_, delete_, count_, first_, last_;
  std::map<QString, Statement> updates_;
  int seekKeyCount_ = 0;
};

}  // namespace lks
