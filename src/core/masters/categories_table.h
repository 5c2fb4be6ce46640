#pragma once
// Master category names: App().CategoryNames(1 .. MaxCategories) in memory,
// TblCtg of CommonDb (record lCtg = n, field qCtg) on disk.
#include <QString>

namespace lks {

// "＜カテゴリ－ｎ＞": the name of category n until one is given.
QString DefaultCategoryName(int category);

// Every category name to its default.
void ApplyCategoryNameDefaults();

// TblCtg into App().CategoryNames; a missing record keeps the name in memory.
bool ReadCategoryNames();

// App().CategoryNames into TblCtg, records 1 .. MaxCategories, in one
// transaction; missing records are added.
bool WriteCategoryNames();

}  // namespace lks
