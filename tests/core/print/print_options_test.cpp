/*
 * Checks the fixed option tables behind the print settings and the lookups built on them. These
 * cover the drop-down name lists, the order of the three detail total lines, shade colours by
 * area, kind and colour base, pen widths by name, paper size and orientation by name, and
 * conversion between stored colour numbers and QColor. Each function takes only its arguments, so
 * every test stands alone.
 */
#include "core/print/print_options.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

TEST(PrintOptions, ListsHaveTheirCountsAndEnds) {
  // The sizes and sampled entries fix the length and order of each list.
  EXPECT_EQ(ColorBaseNames().size(), 7);
  EXPECT_EQ(ColorBaseNames().last(), "黄色基調");
  EXPECT_EQ(BandShadeNames().size(), 8);
  EXPECT_EQ(BandShadeNames().first(), "グラデーション濃淡濃");
  EXPECT_EQ(TitleShadeNames().size(), 10);
  EXPECT_EQ(TitleShadeNames()[5], "フラット角丸枠薄い");
  EXPECT_EQ(StampBoxNames(), (QStringList{"１枠印字", "２枠印字", "３枠印字", "４枠印字", "５枠印字"}));
  EXPECT_EQ(PresentedTotalFormNames().size(), 13);
  EXPECT_EQ(PresentedTotalFormNames()[8], "＊＊＋円（税抜 ＊＊－円、消費税等 ＊＊円）");
  EXPECT_EQ(DetailTotalOrderNames().size(), 6);
  EXPECT_EQ(DetailTotalOrderNames()[2], "税抜額→税額→税込額");
}

TEST(PrintOptions, DetailTotalLinesFollowTheOrder) {
  struct Case {
    int order;
    std::array<int, 3> lines;
  };
  // Orders 0 and 7 lie outside 1..6 and give the same lines as order 1.
  const Case cases[] = {{1, {1, 2, 3}}, {2, {1, 3, 2}}, {3, {2, 3, 1}}, {4, {2, 1, 3}},
                        {5, {3, 2, 1}}, {6, {3, 1, 2}}, {0, {1, 2, 3}}, {7, {1, 2, 3}}};
  for (const Case& c : cases) EXPECT_EQ(DetailTotalLines(c.order), c.lines) << c.order;
}

TEST(PrintOptions, ShadeColorOfLevelsAndBases) {
  struct Case {
    ShadeArea area;
    int kind, base;
    QColor color;
  };
  // Base 1 yields greys, and bases 2 to 7 push one or two channels to 255. A base outside that
  // range (99) falls back to grey, so Stamp kind 8 gives 112,112,112 where base 2 gives
  // 112,112,255. ShadeArea::Other is white whatever the kind.
  const Case cases[] = {
      {ShadeArea::Title, 1, 1, QColor(240, 240, 240)},  {ShadeArea::Title, 7, 2, QColor(208, 208, 255)},
      {ShadeArea::Title, 10, 3, QColor(112, 255, 112)}, {ShadeArea::Title, 4, 4, QColor(255, 144, 144)},
      {ShadeArea::Stamp, 4, 5, QColor(240, 255, 255)},  {ShadeArea::DetailHeading, 5, 6, QColor(255, 208, 255)},
      {ShadeArea::DetailTotals, 6, 7, QColor(255, 255, 176)}, {ShadeArea::DetailTotals, 7, 1, QColor(144, 144, 144)},
      {ShadeArea::Stamp, 8, 2, QColor(112, 112, 255)},  {ShadeArea::Stamp, 1, 2, QColor(176, 176, 255)},
      {ShadeArea::Stamp, 8, 99, QColor(112, 112, 112)}, {ShadeArea::Other, 8, 2, QColor(255, 255, 255)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShadeColorOf(c.area, c.kind, c.base), c.color) << int(c.area) << " " << c.kind << " " << c.base;
}

TEST(PrintOptions, PenWidthOfNames) {
  // The seven names run from 0.1 to 0.7 mm in steps of 0.1. An empty name, or a single character
  // that is only part of a name, reads as the middle width 0.4.
  const std::pair<const char*, double> cases[] = {
      {"すごく細い", 0.1}, {"細い", 0.2},   {"少し細い", 0.3}, {"普通", 0.4},
      {"少し太い", 0.5},   {"太い", 0.6},   {"すごく太い", 0.7}, {"", 0.4}, {"太", 0.4}};
  for (const auto& [name, mm] : cases) EXPECT_NEAR(PenWidthOf(QString::fromUtf8(name)), mm, 1e-9) << name;
}

TEST(PrintOptions, PaperNames) {
  struct Case {
    const char* name;
    int code;
    bool landscape;
    QSizeF size;
  };
  // Landscape swaps width and height. An empty or unknown name gives code 9 and 210 by 297. An
  // unknown name that ends in the same character as the landscape names still comes out landscape,
  // as the last row shows.
  const Case cases[] = {{"Ａ４縦", 9, false, {210, 297}}, {"Ａ４横", 9, true, {297, 210}},
                        {"Ａ５縦", 11, false, {148, 210}}, {"Ａ３横", 8, true, {420, 297}},
                        {"Ｂ５縦", 13, false, {182, 257}}, {"Ｂ５横", 13, true, {257, 182}},
                        {"Ｂ４縦", 12, false, {257, 364}}, {"", 9, false, {210, 297}},
                        {"Ｃ９横", 9, true, {297, 210}}};
  for (const Case& c : cases) {
    const PaperSpec p = PaperOf(QString::fromUtf8(c.name));
    EXPECT_EQ(p.windowsCode, c.code) << c.name;
    EXPECT_EQ(p.landscape, c.landscape) << c.name;
    EXPECT_EQ(p.SizeMm(), c.size) << c.name;
  }
  // The table above samples seven of the ten names.
  EXPECT_EQ(PaperNames().size(), 10);
}

TEST(PrintOptions, ColourNumbers) {
  // Colour numbers hold red in the low byte, then green, then blue. So 255 is red and 16711680
  // (255 * 65536) is blue, and ColorToNumber packs the same way.
  EXPECT_EQ(ColorFromNumber(255), QColor(255, 0, 0));
  EXPECT_EQ(ColorFromNumber(16711680), QColor(0, 0, 255));
  EXPECT_EQ(ColorFromNumber(16777215), QColor(255, 255, 255));
  EXPECT_EQ(ColorFromNumber(16777184), QColor(224, 255, 255));
  EXPECT_EQ(ColorFromNumber(14745599), QColor(255, 255, 224));
  EXPECT_EQ(ColorFromNumber(kButtonShadowColor), QColor(160, 160, 160));
  EXPECT_EQ(ColorToNumber(QColor(1, 2, 3)), 1 + 2 * 256 + 3 * 65536);
}

}  // namespace
