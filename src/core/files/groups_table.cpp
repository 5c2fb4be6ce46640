/*
 * Binds the group names to the shared numbered-name routines: one function-local static NameTable
 * names TblGrp, its index, number and name fields, the AppState list and limit, and the
 * default-name function. Each public function hands that table to the matching generic routine in
 * common_tables.
 */
#include "core/files/groups_table.h"

#include "core/masters/common_tables.h"

namespace lks {

namespace {

const NameTable& GroupsTable() {
  static const NameTable table{QStringLiteral("TblGrp"), QStringLiteral("qIdulGrpIDX"),
                               QStringLiteral("lGrp"),   QStringLiteral("qGrp"),
                               &AppState::GroupNames,    &AppState::MaxGroups,
                               DefaultGroupName};
  return table;
}

}  // namespace

void ApplyGroupNameDefaults() { ApplyNameDefaults(GroupsTable()); }

bool ReadGroupNames() { return ReadNameTable(GroupsTable()); }

CommonTableMapping GroupNamesMapping() { return NameTableMapping(GroupsTable()); }

bool WriteGroupNames() { return WriteNameTable(GroupsTable()); }

}  // namespace lks
