/*
 * Checks the table that decides which menu and toolbar controls are enabled on each of the five
 * screens. It also checks UpdateScreenControls, which applies that table through the host and
 * lights only the shown screen's indicator.
 */
#include "core/shell/screen_controls.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

// Each control with the screens (L F O M R) on which it must be enabled.
const struct { const char* id; const char* on; } kCases[] = {
    {"mnuU", "FOMR"},        {"mnuR", "MR"},          {"mnuF", "LFOMR"},       {"mnuH", "LFOMR"},
    {"mnu_aas", "FOMR"},     {"mnu_aaf", "LOMR"},     {"mnu_aar", "LFOM"},     {"mnu_sve", "FOMR"},
    {"tbr_sve", "FOMR"},     {"tbr_cut", "FOMR"},     {"tbr_del", "FOMR"},     {"tbr_msc", "FOMR"},
    {"mnu_mas_edt", "FOMR"}, {"mnu_pge", "FOMR"},     {"mnu_grs", "L"},        {"mnu_fil_cpy", "L"},
    {"mnu_fil_del", "L"},    {"mnu_flx", "L"},        {"mnu_tio_aso", "L"},    {"mnu_srt", "L"},
    {"mnu_upd", "L"},        {"tbr_fdl", "L"},        {"tbr_flx", "L"},        {"mnu_tio_ami", "M"},
    {"mnu_tio_amo", "M"},    {"mnu_fnd", "LMR"},      {"tbr_fnx", "LMR"},      {"mnu_atn", "O"},
    {"mnu_zip_zxa", "O"},    {"mnu_mal", "O"},        {"tbr_dts", "O"},        {"mnu_rat", "M"},
    {"mnu_gtx", "M"},        {"mnu_r01", "M"},        {"mnu_r11", "M"},        {"mnu_r18", "M"},
    {"mnu_r26", "M"},        {"mnu_r31", "M"},        {"mnu_nxp", "M"},        {"tbr_r04", "M"},
    {"tbr_r21", "M"},        {"tbr_nxp", "M"},        {"tbr_fit", "M"},        {"mnu_r41", "MR"},
    {"tbr_r41", "MR"},       {"mnu_fil_new", "LFOMR"}, {"mnu_prn", "LFOMR"},   {"tbr_prv", "LFOMR"},
    {"tbr_ini", "LFOMR"},    {"mnu_m01", "LFOMR"},    {"tbr_ste", "LFOMR"},
};

// Maps each letter used in kCases to its screen code.
const struct { char letter; const char* code; } kScreens[] = {
    {'L', "aas"}, {'F', "aaf"}, {'O', "aao"}, {'M', "aam"}, {'R', "aar"}};

TEST(ScreenControls, EachControlIsEnabledOnItsScreensOnly) {
  // Each control is checked on all five screens: it must be enabled exactly where its letter
  // string holds the screen's letter, so mnuR is enabled on aam and aar and off on the rest.
  for (const auto& c : kCases)
    for (const auto& s : kScreens)
      EXPECT_EQ(ScreenControlEnabled(c.id, s.code), QString(c.on).contains(QChar(s.letter)))
          << c.id << " on " << s.code;
}

// Controls missing from kCases, such as mnu_r04 and tbr_fnd, are also off on these screens.
TEST(ScreenControls, EdgeCasesOfTheListAndHeaderScreens) {
  EXPECT_FALSE(ScreenControlEnabled("mnu_sve", "aas"));
  EXPECT_FALSE(ScreenControlEnabled("mnu_r04", "aas"));
  EXPECT_FALSE(ScreenControlEnabled("mnu_fnd", "aao"));
  EXPECT_FALSE(ScreenControlEnabled("tbr_fnd", "aao"));
}

// Needs only the fixture's recording host.
class UpdateControls : public ShellFixture {};

// On aam the menu entry for aam itself is disabled and the one for aas is enabled. Five indicators
// are set and only aam's is on. Switching to aas reverses the screen-specific controls and moves
// the lit indicator.
TEST_F(UpdateControls, AppliesTheTableAndLightsTheShownScreensIndicator) {
  UpdateScreenControls("aam");
  EXPECT_TRUE(host_.enabled.value("tbr_r01"));
  EXPECT_FALSE(host_.enabled.value("mnu_grs"));
  EXPECT_FALSE(host_.enabled.value("mnu_aam"));
  EXPECT_TRUE(host_.enabled.value("mnu_aas"));
  EXPECT_EQ(host_.indicators.size(), 5);
  for (const QString& code : ScreenCodes()) EXPECT_EQ(host_.indicators.value(code), code == "aam");

  UpdateScreenControls("aas");
  EXPECT_FALSE(host_.enabled.value("tbr_r01"));
  EXPECT_TRUE(host_.enabled.value("mnu_grs"));
  EXPECT_TRUE(host_.indicators.value("aas"));
  EXPECT_FALSE(host_.indicators.value("aam"));
}

}  // namespace
