/*
 * Reads and writes the numbered records of one CommonDb table by seeking each record's key, which
 * is CommonIdu followed by the record's key values, on the mapping's index. Reading opens the file
 * shared with no transaction, so an empty table or a missing record keeps the caller's value.
 * Writing opens the file exclusively in one transaction, edits each found record, adds each
 * missing one, and commits only when all of them succeeded. The field work for each record is left
 * to the mapping's read and write callbacks, which get the record's position.
 */
#include "core/store/common_records.h"

#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/table_recordset.h"

namespace lks {

namespace {

// For TblGrp record {3} this gives {CommonIdu(), 3}; a record with no key values seeks on
// {CommonIdu()} alone.
QVariantList SeekKeyOf(const QVariantList& record) {
  QVariantList key{CommonIdu()};
  key.append(record);
  return key;
}

}  // namespace

// NumberedRecords(3) gives {{1}, {2}, {3}}; an n of zero or less gives an empty list.
QList<QVariantList> NumberedRecords(int n) {
  QList<QVariantList> records;
  for (int i = 1; i <= n; ++i) records.append(QVariantList{i});
  return records;
}

bool ReadCommonRecords(const QString& path, const QString& password,
                       const CommonTableMapping& mapping) {
  return ReadCommonRecords(path, password, QList<CommonTableMapping>{mapping});
}

bool ReadCommonRecords(const QString& path, const QString& password,
                       const QList<CommonTableMapping>& mappings) {
  DbHandle h;
  // An empty mappings list fails without opening any file.
  bool ok = !mappings.isEmpty() &&
            OpenTable(path, password, mappings.first().tableName, OpenMode::ReadShared, false, h);
  for (qsizetype m = 0; ok && m < mappings.size(); ++m) {
    const CommonTableMapping& mapping = mappings.at(m);
    if (m > 0) {
      // Later tables use the connection that is already open, so the file is opened and locked
      // once; assigning h.recordset here replaces the previous table's recordset.
      h.recordset = TableRecordset::Open(*h.database, QStringLiteral("main"), mapping.tableName,
                                         true);
      ok = h.recordset != nullptr;
    }
    ok = ok && h.recordset->SetIndex(mapping.indexName);
    if (!ok) break;
    Recordset& rs = *h.recordset;
    // The empty test is made once per table, before any seek moves the recordset; on an empty
    // table no record is read and each one keeps its in-memory value.
    const bool empty = rs.IsBof() && rs.IsEof();
    for (int r = 0; ok && !empty && r < mapping.records.size(); ++r) {
      ok = rs.Seek(SeekKeyOf(mapping.records[r]));
      if (ok && !rs.NoMatch()) ok = mapping.read(rs, r);
    }
  }
  // The result is ignored because this read began no transaction, so there is nothing to commit.
  CloseTable(h, CloseMode::Leave);
  return ok;
}

bool WriteCommonRecords(const QString& path, const QString& password,
                        const CommonTableMapping& mapping) {
  DbHandle h;
  bool ok = OpenTable(path, password, mapping.tableName, OpenMode::WriteExclusive, true, h) &&
            h.recordset->SetIndex(mapping.indexName);
  for (int r = 0; ok && r < mapping.records.size(); ++r) {
    Recordset& rs = *h.recordset;
    // The test runs for every record, so after the first record is added to an empty table the
    // later records go through Seek; a missing record is added after MoveFirst, and a found one is
    // edited in place.
    if (rs.IsBof() && rs.IsEof()) {
      ok = rs.AddNew();
    } else {
      ok = rs.Seek(SeekKeyOf(mapping.records[r]));
      if (ok) ok = rs.NoMatch() ? rs.MoveFirst() && rs.AddNew() : rs.Edit();
    }
    // qIdu and the key fields are set on edited and added records alike, so an added record gets
    // its full seek key; value(k) yields an invalid QVariant when a record holds fewer values than
    // keyFields.
    ok = ok && rs.SetValue(QStringLiteral("qIdu"), CommonIdu());
    for (int k = 0; ok && k < mapping.keyFields.size(); ++k)
      ok = rs.SetValue(mapping.keyFields[k], mapping.records[r].value(k));
    ok = ok && mapping.write(rs, r) && rs.Update();
  }
  // Any failure rolls back the whole table; a failed commit turns a true ok into false.
  return CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
}

}  // namespace lks
