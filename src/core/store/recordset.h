#pragma once
// A recordset: a cursor over one table (table-type: current index, seek "=",
// add, edit, delete) or over the rows of one query. Fields are read and
// written by position or by name; Null stays Null (a null QVariant). Every
// operation reports failure as false (or a null value) with the store error
// set; nothing throws.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "core/store/schema.h"

namespace lks {

class Recordset {
 public:
  virtual ~Recordset() = default;

  // --- Position. An empty recordset is at both beginning and end.
  virtual bool MoveFirst() = 0;
  virtual bool MoveLast() = 0;
  virtual bool MoveNext() = 0;
  virtual bool MovePrevious() = 0;
  virtual bool IsBof() const = 0;
  virtual bool IsEof() const = 0;
  virtual bool HasCurrent() const = 0;
  // The number of records; -1 on an error.
  virtual qint64 RecordCount() = 0;

  // --- Fields of the current record (of the edit buffer during AddNew/Edit).
  int FieldCount() const { return int(fields_.size()); }
  QString FieldName(int i) const { return fields_.value(i).name; }
  const FieldDef& Field(int i) const { return fields_[i]; }
  int FieldIndex(const QString& name) const;  // -1 when absent
  QVariant Value(int i);
  QVariant Value(const QString& name);
  // The value of field i; false (store error set) without a current record.
  virtual bool Fetch(int i, QVariant& out) = 0;

  // Reads a field for a loader and returns the engine error number:
  // 0 read, 94 the field is Null (out gets the empty value), 3021 no current
  // record, 3265 no such field, 3421 not convertible. Pair with IsReadOk.
  int Read(const QString& name, QString& out);
  int Read(const QString& name, int& out);
  int Read(const QString& name, qint64& out);
  int Read(const QString& name, bool& out);

  // --- Table-type operations. A query recordset refuses them (3251).
  virtual bool SetIndex(const QString& indexName);
  virtual QString CurrentIndex() const { return {}; }
  // Seek "=" on the current index with the leading index field values.
  // A match becomes the current record; otherwise NoMatch() is true and
  // there is no current record.
  virtual bool Seek(const QVariantList& key);
  virtual bool NoMatch() const { return true; }
  virtual bool AddNew();
  virtual bool Edit();
  // Sets a field of the edit buffer; checks its type and Text(n) length.
  virtual bool SetValue(int i, const QVariant& value);
  bool SetValue(const QString& name, const QVariant& value);
  // Stores the edit buffer. After AddNew the current record stays what it was.
  virtual bool Update();
  virtual void CancelUpdate() {}
  // Deletes the current record; MoveNext then goes to the record after it.
  virtual bool Delete();
  // A second cursor on the same table with the same index, on its first record.
  virtual std::unique_ptr<Recordset> Clone() const;
  virtual bool IsReadOnly() const { return true; }

 protected:
  QList<FieldDef> fields_;
};

}  // namespace lks
