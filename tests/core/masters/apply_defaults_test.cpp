#include "core/masters/apply_defaults.h"

#include <gtest/gtest.h>

#include "core/masters/categories_table.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"

using namespace lks;

TEST(ApplyDefaults, EverySettingNameStyleAndPrintSettingGetsItsDefault) {
  InitLimitsAndTables();
  Settings().Initial.JumpStep = 99;
  Settings().Screen.AdoptedStyle = 4;
  App().GroupNames = {"", "営業部"};
  App().CategoryNames.clear();
  CompanyStyles().clear();
  CurrentPrintSettings().qFntNme = QStringLiteral("ＭＳ 明朝");
  CurrentPrintSettings().DocLayouts[15].Name.clear();

  ApplyDefaults();

  EXPECT_EQ(Settings().Initial, InitialSettings());
  EXPECT_EQ(Settings().Screen, ScreenSettings());
  ASSERT_EQ(App().GroupNames.size(), 51);
  EXPECT_EQ(App().GroupNames[1], "＜グループ－１＞");
  EXPECT_EQ(App().GroupNames[50], "＜グループ－５０＞");
  ASSERT_EQ(App().CategoryNames.size(), 11);
  EXPECT_EQ(App().CategoryNames[10], DefaultCategoryName(10));
  EXPECT_EQ(CompanyStyles(), DefaultCompanyStyles(10));
  EXPECT_EQ(CurrentPrintSettings(), DefaultPrintSettings());
  EXPECT_EQ(CurrentPrintSettings().DocLayouts[15].Name, "＜印刷書式１６＞");
}
