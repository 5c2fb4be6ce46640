#pragma once
// The records of CommonDb that the masters, the groups and the print settings
// keep: read and written on App().DataFilePaths(0) with the data files'
// password, by the reading and writing patterns of common_records.h (a
// missing record keeps the value in memory; the next write adds it).
#include <QString>
#include <QStringList>

#include "core/shell/app_state.h"
#include "core/store/common_records.h"

namespace lks {

bool ReadCommonDb(const CommonTableMapping& mapping);
bool ReadCommonDb(const QList<CommonTableMapping>& mappings);
bool WriteCommonDb(const CommonTableMapping& mapping);

// A table of numbered names kept in a name list of AppState (TblGrp in
// GroupNames, TblCtg in CategoryNames): record n (numberField = n) holds
// entry n of the list in nameField, for n = 1 .. the limit (index 0 of the
// list is unused).
struct NameTable {
  QString tableName;
  QString indexName;
  QString numberField;
  QString nameField;
  QStringList AppState::*names;
  int AppState::*count;           // the limit: MaxGroups, MaxCategories
  QString (*defaultName)(int n);  // the name of n until one is given
};

// Every name of the list to its default.
void ApplyNameDefaults(const NameTable& table);
// The mapping of the table onto the list (completed with defaults first).
CommonTableMapping NameTableMapping(const NameTable& table);
// The table into the list; a missing record keeps the name in memory. A list
// shorter than the limit is first completed with defaults.
bool ReadNameTable(const NameTable& table);
// The list into the table, records 1 .. the limit, in one transaction.
bool WriteNameTable(const NameTable& table);

}  // namespace lks
