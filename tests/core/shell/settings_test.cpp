/*
 * Checks the helpers that keep single values in one settings file and turn window placement into
 * stored keys and back. Values go in through RegistrySet and come out through RegistryGet.
 * LoadWindowPlacement turns the stored keys into a state and a rectangle kept on the screen, and
 * SaveWindowPlacement writes them back.
 */
#include <QSettings>

#include "core/shell/settings_registry.h"
#include "support/temp_settings.h"
#include <gtest/gtest.h>

using namespace lks;

namespace {

// A 1920 x 1080 pixel screen at 15 twips per pixel, task bar 40 pixels.
const QSize kScreen(28800, 16200);
const QRect kWorkArea(0, 0, 28800, 15600);

class Settings : public ::testing::Test {
 protected:
  // Writes all five placement keys, so each loop case replaces every value the previous case left
  // behind.
  void Store(const char* win, const char* lft, const char* top, const char* wid, const char* hei) {
    RegistrySet("win", win);
    RegistrySet("lft", lft);
    RegistrySet("top", top);
    RegistrySet("wid", wid);
    RegistrySet("hei", hei);
  }
  test::TempSettings settings_;
};

TEST_F(Settings, ValuesLiveInSectionZzzOfTheSettingsFile) {
  RegistrySet("net", "/data/");
  EXPECT_EQ(RegistryGet("net"), "/data/");
  // A key that was never set reads back as an empty string rather than failing.
  EXPECT_EQ(RegistryGet("missing"), "");
  QSettings file(settings_.FilePath(), QSettings::IniFormat);
  EXPECT_EQ(file.value("zzz/net").toString(), "/data/");
}

TEST_F(Settings, StateOtherThanNormalOpensMaximised) {
  // Only "0" means normal; any other value, whether empty, "1" or not a number, gives state 2.
  const struct { const char* win; int state; } cases[] = {
      {"0", 0}, {"2", 2}, {"1", 2}, {"", 2}, {"x", 2}};
  for (const auto& c : cases) {
    RegistrySet("win", c.win);
    EXPECT_EQ(LoadWindowPlacement(kWorkArea, kScreen).state, c.state) << c.win;
  }
}

TEST_F(Settings, NothingStoredCentresTheDefaultSize) {
  const WindowPlacement p = LoadWindowPlacement(kWorkArea, kScreen);
  // With nothing stored, the default 9600 x 6800 is centred in the work area, not the screen: left
  // (28800 - 9600) / 2 = 9600, top (15600 - 6800) / 2 = 4400.
  EXPECT_EQ(p.width, 9600);
  EXPECT_EQ(p.height, 6800);
  EXPECT_EQ(p.left, (28800 - 9600) / 2);
  EXPECT_EQ(p.top, (15600 - 6800) / 2);
}

TEST_F(Settings, EdgesArePulledBackOntoTheScreen) {
  // Edges are pulled back by the screen size, while a missing top is centred in the work area.
  // Left 40000 becomes 28800 - 12000 = 16800 and top 30000 becomes 7200, a negative edge becomes
  // 0, and an empty top gives (15600 - 9000) / 2 = 3300.
  const struct { const char* lft; const char* top; int left; int top_; } cases[] = {
      {"1500", "900", 1500, 900},
      {"40000", "30000", 28800 - 12000, 16200 - 9000},  // right and bottom edges meet the screen's
      {"-600", "-15", 0, 0},
      {"abc", "", 0, (15600 - 9000) / 2},
  };
  for (const auto& c : cases) {
    Store("0", c.lft, c.top, "12000", "9000");
    const WindowPlacement p = LoadWindowPlacement(kWorkArea, kScreen);
    EXPECT_EQ(p.left, c.left) << c.lft;
    EXPECT_EQ(p.top, c.top_) << c.top;
    EXPECT_EQ(p.width, 12000);
    EXPECT_EQ(p.height, 9000);
  }
}

TEST_F(Settings, NormalWindowStoresItsPlacementAndAMaximisedOneOnlyItsState) {
  SaveWindowPlacement({0, 1200, 600, 12000, 9000});
  EXPECT_EQ(RegistryGet("win"), "0");
  EXPECT_EQ(RegistryGet("lft"), "1200");
  EXPECT_EQ(RegistryGet("top"), "600");
  EXPECT_EQ(RegistryGet("wid"), "12000");
  EXPECT_EQ(RegistryGet("hei"), "9000");

  // Saving a maximised window writes only "win", so the last normal position and size stay stored
  // for the next normal start.
  SaveWindowPlacement({2, 0, 0, 30000, 16000});
  EXPECT_EQ(RegistryGet("win"), "2");
  EXPECT_EQ(RegistryGet("lft"), "1200");
  EXPECT_EQ(RegistryGet("wid"), "12000");
}

TEST_F(Settings, MakersWebAddressIsASetting) {
  EXPECT_TRUE(MakerWebAddress().startsWith("https://"));
  RegistrySet("web", "https://maker.example/");
  EXPECT_EQ(MakerWebAddress(), "https://maker.example/");
}

}  // namespace
