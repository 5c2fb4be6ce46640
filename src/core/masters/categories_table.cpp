#include "core/masters/categories_table.h"

#include "core/masters/common_tables.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

QStringList& CategoryNamesInMemory() {
  AppState& a = App();
  a.CategoryNames = CompleteNames(a.CategoryNames, a.MaxCategories, DefaultCategoryName);
  return a.CategoryNames;
}

CommonTableMapping CategoriesMapping() {
  return NumberedNamesMapping(QStringLiteral("TblCtg"), QStringLiteral("qIdulCtgIDX"),
                              QStringLiteral("lCtg"), QStringLiteral("qCtg"),
                              CategoryNamesInMemory());
}

}  // namespace

QString DefaultCategoryName(int category) {
  return QStringLiteral("＜カテゴリ－") + ToFullWidth(QString::number(category)) +
         QStringLiteral("＞");
}

void ApplyCategoryNameDefaults() {
  App().CategoryNames = CompleteNames({}, App().MaxCategories, DefaultCategoryName);
}

bool ReadCategoryNames() { return ReadCommonDb(CategoriesMapping()); }

bool WriteCategoryNames() { return WriteCommonDb(CategoriesMapping()); }

}  // namespace lks
