/*
 * Binds the master category names to the shared numbered-name routines through one function-local
 * static NameTable for TblCtg. It also supplies the default name function that this table and
 * ApplyCategoryNameDefaults use for unnamed categories.
 */
#include "core/masters/categories_table.h"

#include "core/masters/common_tables.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

const NameTable& CategoriesTable() {
  static const NameTable table{QStringLiteral("TblCtg"),  QStringLiteral("qIdulCtgIDX"),
                               QStringLiteral("lCtg"),    QStringLiteral("qCtg"),
                               &AppState::CategoryNames, &AppState::MaxCategories,
                               DefaultCategoryName};
  return table;
}

}  // namespace

// The category number goes through ToFullWidth and is placed between the fixed opening and closing
// texts; category 3 gives the header's "＜カテゴリ－３＞".
QString DefaultCategoryName(int category) {
  return QStringLiteral("＜カテゴリ－") + ToFullWidth(QString::number(category)) +
         QStringLiteral("＞");
}

void ApplyCategoryNameDefaults() { ApplyNameDefaults(CategoriesTable()); }

bool ReadCategoryNames() { return ReadNameTable(CategoriesTable()); }

CommonTableMapping CategoryNamesMapping() { return NameTableMapping(CategoriesTable()); }

bool WriteCategoryNames() { return WriteNameTable(CategoriesTable()); }

}  // namespace lks
