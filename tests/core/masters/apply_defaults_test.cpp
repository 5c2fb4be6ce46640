/*
 * Checks that ApplyDefaults resets each piece of state set here to its default: the settings, the
 * group and category names, the company styles, the print settings, the detail-row clipboard, the
 * document selection, the find text, and the master and calendar choices. Each is first moved away
 * from its default, so a pass shows a real reset and not a value that was never changed.
 */
#include "core/masters/apply_defaults.h"

#include <gtest/gtest.h>

#include "core/calc/detail_row_ops.h"
#include "core/documents/document_links.h"
#include "core/files/doc_operations.h"
#include "core/files/find_text.h"
#include "core/masters/categories_table.h"
#include "core/masters/master_lists.h"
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
  DetailRowClipboard().rows = {{"+", "品名"}};
  SelectedDocs().SelectedRows = {3};
  SelectedDocs().SelectedKeys = {"000000000003"};
  CurrentFind() = {QStringLiteral("配管"), true};
  Master().Kind = 301;
  Master().Confirmed = true;
  Master().ChosenClip = QStringLiteral("\t品名");
  Calendar().dateText = QStringLiteral("2024/06/15");
  Calendar().confirmed = true;

  // Every value set above differs from its default, so each expectation below shows that this call
  // reset it.
  ApplyDefaults();

  EXPECT_EQ(Settings().Initial, InitialSettings());
  EXPECT_EQ(Settings().Screen, ScreenSettings());
  // Although only two group entries were set, the reset rebuilds all 51: entry 0 plus fifty
  // groups. The categories get 11: entry 0 plus ten.
  ASSERT_EQ(App().GroupNames.size(), 51);
  EXPECT_EQ(App().GroupNames[1], "＜グループ－１＞");
  EXPECT_EQ(App().GroupNames[50], "＜グループ－５０＞");
  ASSERT_EQ(App().CategoryNames.size(), 11);
  EXPECT_EQ(App().CategoryNames[10], DefaultCategoryName(10));
  // The cleared styles come back as the ten default company styles.
  EXPECT_EQ(CompanyStyles(), DefaultCompanyStyles(10));
  EXPECT_EQ(CurrentPrintSettings(), DefaultPrintSettings());
  EXPECT_EQ(CurrentPrintSettings().DocLayouts[15].Name, "＜印刷書式１６＞");
  EXPECT_TRUE(DetailRowClipboard().IsEmpty());
  EXPECT_TRUE(SelectedDocs().SelectedRows.isEmpty());
  EXPECT_TRUE(SelectedDocs().SelectedKeys.isEmpty());
  EXPECT_TRUE(CurrentFind().text.isEmpty());
  EXPECT_FALSE(CurrentFind().fuzzy);
  EXPECT_EQ(Master().Kind, 0);
  EXPECT_FALSE(Master().Confirmed);
  EXPECT_TRUE(Master().ChosenClip.isEmpty());
  EXPECT_TRUE(Calendar().dateText.isEmpty());
  EXPECT_FALSE(Calendar().confirmed);
}
