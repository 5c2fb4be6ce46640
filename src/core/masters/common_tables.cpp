/*
 * Reads and writes CommonDb tables on the first data file path with the data-file password.
 * NameTableMapping first pads or cuts the AppState list to the limit plus a placeholder at index
 * 0. It then builds read and write lambdas in which record r addresses list entry r + 1.
 */
#include "core/masters/common_tables.h"

#include "core/store/access.h"
#include "core/store/data_files.h"

namespace lks {

namespace {

// The names 1 .. count, entries the list does not reach with their defaults.
QStringList CompleteNames(const QStringList& names, int count, QString (*defaultName)(int)) {
  // Index 0 holds an empty placeholder so that entry n sits at index n. Example: count 3 and names
  // {"", "A"} give {"", "A", default(2), default(3)}; entries past the count are dropped.
  QStringList complete{QString()};
  for (int n = 1; n <= count; ++n) complete << (n < names.size() ? names.at(n) : defaultName(n));
  return complete;
}

}  // namespace

CommonTableMapping NameTableMapping(const NameTable& table) {
  AppState& a = App();
  QStringList& names = a.*table.names;
  names = CompleteNames(names, a.*table.count, table.defaultName);
  CommonTableMapping m;
  m.tableName = table.tableName;
  m.indexName = table.indexName;
  m.keyFields = {table.numberField};
  m.records = NumberedRecords(a.*table.count);
  // The lambdas capture the AppState list by reference, so each name that is read lands directly
  // in AppState.
  m.read = [&names, field = table.nameField](Recordset& rs, int r) {
    QString name;
    if (!IsReadOk(rs.Read(field, name))) return false;
    // A name is stored only after a successful read; a failed read leaves the entry as it was and
    // returns false.
    names[r + 1] = name;
    return true;
  };
  m.write = [&names, field = table.nameField](Recordset& rs, int r) {
    return rs.SetValue(field, names.at(r + 1));
  };
  return m;
}

bool ReadCommonDb(const CommonTableMapping& mapping) {
  // QList::value(0) returns an empty path when no data file paths are set.
  return ReadCommonRecords(App().DataFilePaths.value(0), Passwords().dataFiles, mapping);
}

bool ReadCommonDb(const QList<CommonTableMapping>& mappings) {
  return ReadCommonRecords(App().DataFilePaths.value(0), Passwords().dataFiles, mappings);
}

bool WriteCommonDb(const CommonTableMapping& mapping) {
  return WriteCommonRecords(App().DataFilePaths.value(0), Passwords().dataFiles, mapping);
}

void ApplyNameDefaults(const NameTable& table) {
  AppState& a = App();
  a.*table.names = CompleteNames({}, a.*table.count, table.defaultName);
}

bool ReadNameTable(const NameTable& table) { return ReadCommonDb(NameTableMapping(table)); }

bool WriteNameTable(const NameTable& table) { return WriteCommonDb(NameTableMapping(table)); }

}  // namespace lks
