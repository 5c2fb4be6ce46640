#pragma once
// Reading and writing the numbered records of a CommonDb table (TblGrp 1..50,
// TblCtg, TblCop, TblMas by kind and category, TblPrs's single record).
// Each record is found by seek "=" with (CommonIdu, key fields...):
// - reading: an empty table or a missing record keeps the value in memory
//   (the default); an error, or a field read that IsReadOk rejects, fails;
// - writing: a found record is edited, a missing one is added, so missing
//   records appear with the next save; all in one transaction, committed
//   only when every record was stored.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace lks {

class Recordset;

struct CommonTableMapping {
  QString tableName;            // "TblGrp"
  QString indexName;            // "qIdulGrpIDX"
  QStringList keyFields;        // the key fields after qIdu: {"lGrp"}, {"lKnd", "lCtg"}, {}
  QList<QVariantList> records;  // key values of every record, in order
  // Reads the fields of record r (a position in records) from the current
  // record; false when a read fails (use IsReadOk on each read).
  std::function<bool(Recordset& rs, int r)> read;
  // Sets the fields of record r other than qIdu and the key fields.
  std::function<bool(Recordset& rs, int r)> write;
};

// records = {1}, {2} .. {n}: the numbered tables.
QList<QVariantList> NumberedRecords(int n);

bool ReadCommonRecords(const QString& path, const QString& password,
                       const CommonTableMapping& mapping);
// The tables of several mappings in turn, in one opening of the file; stops
// at the first failure.
bool ReadCommonRecords(const QString& path, const QString& password,
                       const QList<CommonTableMapping>& mappings);
bool WriteCommonRecords(const QString& path, const QString& password,
                        const CommonTableMapping& mapping);

}  // namespace lks
