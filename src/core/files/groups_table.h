#pragma once
// Group names: App().GroupNames(1 .. MaxGroups) in memory, TblGrp of
// CommonDb (record lGrp = i, field qGrp) on disk. Until a name is read or
// given, group i is named "＜グループ－ｉ＞" (DefaultGroupName).
#include "core/store/common_records.h"

namespace lks {

// Every group name to its default.
void ApplyGroupNameDefaults();

// TblGrp into App().GroupNames. A missing record, or an empty table, keeps
// the name in memory; a read error fails (the names read so far stay).
bool ReadGroupNames();
// The reading of ReadGroupNames, to be read with other tables of the file.
CommonTableMapping GroupNamesMapping();

// App().GroupNames into TblGrp, records 1 .. MaxGroups, in one transaction:
// missing records are added. False (nothing changed) on any error.
bool WriteGroupNames();

}  // namespace lks
