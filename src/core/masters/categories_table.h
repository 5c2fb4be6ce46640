#pragma once
// Master category names: App().CategoryNames(1 .. MaxCategories) in memory,
// TblCtg of CommonDb (record lCtg = n, field qCtg) on disk.
#include <QString>

#include "core/store/common_records.h"

namespace lks {

// "＜カテゴリ－ｎ＞": the name of category n until one is given.
QString DefaultCategoryName(int category);

// Every category name to its default.
void ApplyCategoryNameDefaults();

// TblCtg into App().CategoryNames; a missing record keeps the name in memory.
bool ReadCategoryNames();
// The reading of ReadCategoryNames, to be read with other tables of the file.
CommonTableMapping CategoryNamesMapping();

// App().CategoryNames into TblCtg, records 1 .. MaxCategories, in one
// transaction; missing records are added.
bool WriteCategoryNames();

}  // namespace lks
