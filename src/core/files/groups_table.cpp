#include "core/files/groups_table.h"

#include "core/masters/common_tables.h"
#include "core/shell/app_state.h"

namespace lks {

namespace {

// The names 1 .. MaxGroups, whatever the list held before.
QStringList& GroupNamesInMemory() {
  AppState& a = App();
  a.GroupNames = CompleteNames(a.GroupNames, a.MaxGroups, DefaultGroupName);
  return a.GroupNames;
}

CommonTableMapping GroupsMapping() {
  return NumberedNamesMapping(QStringLiteral("TblGrp"), QStringLiteral("qIdulGrpIDX"),
                              QStringLiteral("lGrp"), QStringLiteral("qGrp"),
                              GroupNamesInMemory());
}

}  // namespace

void ApplyGroupNameDefaults() {
  App().GroupNames = CompleteNames({}, App().MaxGroups, DefaultGroupName);
}

bool ReadGroupNames() { return ReadCommonDb(GroupsMapping()); }

bool WriteGroupNames() { return WriteCommonDb(GroupsMapping()); }

}  // namespace lks
