#include "core/masters/common_tables.h"

#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"

namespace lks {

bool ReadCommonDb(const CommonTableMapping& mapping) {
  return ReadCommonRecords(App().DataFilePaths.value(0), Passwords().dataFiles, mapping);
}

bool WriteCommonDb(const CommonTableMapping& mapping) {
  return WriteCommonRecords(App().DataFilePaths.value(0), Passwords().dataFiles, mapping);
}

CommonTableMapping NumberedNamesMapping(const QString& tableName, const QString& indexName,
                                        const QString& numberField, const QString& nameField,
                                        QStringList& names) {
  CommonTableMapping m;
  m.tableName = tableName;
  m.indexName = indexName;
  m.keyFields = {numberField};
  m.records = NumberedRecords(int(names.size()) - 1);
  m.read = [&names, nameField](Recordset& rs, int r) {
    QString name;
    if (!IsReadOk(rs.Read(nameField, name))) return false;
    names[r + 1] = name;
    return true;
  };
  m.write = [&names, nameField](Recordset& rs, int r) {
    return rs.SetValue(nameField, names.at(r + 1));
  };
  return m;
}

QStringList CompleteNames(const QStringList& names, int count, QString (*defaultName)(int)) {
  QStringList complete{QString()};
  for (int n = 1; n <= count; ++n)
    complete << (n < names.size() ? names.at(n) : defaultName(n));
  return complete;
}

}  // namespace lks
