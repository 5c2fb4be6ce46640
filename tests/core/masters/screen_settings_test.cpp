/*
 * EncodeScreenSettings lays the fields of ScreenSettings out as a 742-byte record at fixed
 * offsets, and DecodeScreenSettings reads them back. On reading, each out-of-range value is
 * replaced and its field name is added to an optional QStringList. Most tests encode the defaults,
 * patch raw little-endian bytes at an offset, then decode. Fixtures from the test data cover a
 * 740-byte record from an earlier release and a garbage file. Names in the replaced list count
 * from 1, while array indexes count from 0.
 */
#include "core/masters/screen_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"
#include "settings_fixtures.h"
#include "support/qt_printers.h"

using namespace lks;
using test::Field;
using test::Fixture;
using test::Hex;

namespace {

class ScreenSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitLimitsAndTables(); }
};

}  // namespace

// Integers take 4 little-endian bytes and widths are 4-byte floats. Flags take 2 bytes, ffff for
// true and 0000 for false. The last flag sits at 740, which is why the record is 742 bytes.
TEST_F(ScreenSettingsTest, DefaultsAreWrittenAtTheirOffsets) {
  const QByteArray r = EncodeScreenSettings(ScreenSettings{});
  ASSERT_EQ(r.size(), 742);
  struct Case {
    int offset;
    const char* hex;
  };
  const Case cases[] = {
      {0, "0100000000000000ffff"},        // style 1, all categories, learning on
      {490, "010000000300000001000000"},  // ",", no delimiter, no earlier format
      {502, "01000000060000000a000000"},  // sort keys 1, 6, 10
      {514, "010000000100000001000000"},  // ascending
      {526, "8fc200425c8ffa40"},          // list widths 32.19, 7.83
      {582, "3d0a27408fc20042"},          // detail widths 2.61, 32.19
      {646, "3d0aa7403d0aa740"},          // detail button columns 5.22
      {734, "ffff00000000ffff"},          // UseLayoutPaper, zoom 0, ColorPrinting
  };
  // A hex string holds two characters per byte, so mid compares exactly the span that the case
  // gives.
  for (const auto& c : cases)
    EXPECT_EQ(r.mid(c.offset, int(strlen(c.hex) / 2)).toHex(), QByteArray(c.hex))
        << "offset " << c.offset;
  // The 480 bytes from offset 10 hold the text file name, which is all blanks by default.
  EXPECT_EQ(r.mid(10, 480), QByteArray(480, ' '));
}

TEST_F(ScreenSettingsTest, ValuesPlacedAtTheirOffsetsReadBackAndWriteBackByteForByte) {
  QByteArray r = EncodeScreenSettings(ScreenSettings{});
  // replace overwrites the same number of bytes it inserts, so every patch keeps the record at 742
  // bytes.
  const auto patch = [&r](int offset, const QByteArray& b) { r.replace(offset, b.size(), b); };
  patch(0, Hex("0a000000"));  // style 10
  patch(4, Hex("0a000000"));  // category 10
  patch(8, Hex("0000"));      // learning off
  // The folder is stored as CP932 bytes, with the rest of the field left as blank padding; the
  // decoded name expected below carries no trailing blanks.
  const QByteArray folder = ToCp932(QStringLiteral("/home/利用者/テキスト/"));
  patch(10, folder);
  patch(494, Hex("02000000"));
  patch(510, Hex("0f000000"));           // third sort key: column 15
  patch(518, Hex("02000000"));           // second level descending
  patch(526 + 13 * 4, Hex("0000c942"));  // list column 14: 100.5
  patch(666 + 9 * 4, Hex("3d0a2740"));   // page totals column 10: 2.61 exactly
  patch(730, Hex("0000803f"));           // last reserved width: 1.0 (becomes 2.61)
  patch(736, Hex("08000000"));
  patch(740, Hex("0000"));

  QStringList replaced;
  const ScreenSettings s = DecodeScreenSettings(r, &replaced);
  // Only the width at 730 is out of range. Its replacement is reported as ReservedWidths[7], which
  // is array index 6.
  EXPECT_EQ(replaced, QStringList{QStringLiteral("ReservedWidths[7]")});
  EXPECT_EQ(s.AdoptedStyle, 10);
  EXPECT_EQ(s.MasterCategory, 10);
  EXPECT_FALSE(s.MasterLearning);
  EXPECT_EQ(s.TextFileName, QStringLiteral("/home/利用者/テキスト/"));
  EXPECT_EQ(s.TextDelimiter, 2);
  EXPECT_EQ(s.SortKey, (std::array<int, 3>{1, 6, 15}));
  EXPECT_EQ(s.SortDir, (std::array<int, 3>{1, 2, 1}));
  EXPECT_EQ(s.ListColumnWidths[13], 100.5f);
  EXPECT_EQ(s.PageTotalsColumnWidths[9], 2.61f);
  EXPECT_EQ(s.ReservedWidths[6], 2.61f);
  EXPECT_EQ(s.PreviewZoomIndex, 8);
  EXPECT_FALSE(s.ColorPrinting);

  // Putting 2.61's bytes back where 1.0 was makes the record match what encoding the decoded
  // settings must write, so every other byte has to round-trip unchanged.
  patch(730, Hex("3d0a2740"));  // what the reader made of 1.0
  EXPECT_EQ(EncodeScreenSettings(s), r);
}

// Each case patches one field with a value out of its range, then expects the replacement and only
// that field's name. Style 11 or 0 becomes 1, and category 11 or −1 becomes 0. Separator 4 becomes
// 1, delimiter 0 becomes 3, and zoom 9 becomes 0. A bad sort key becomes its own position, 1, 2 or
// 3, rather than the default keys 1, 6 and 10.
TEST_F(ScreenSettingsTest, OutOfRangeValuesGetTheirReplacements) {
  struct Case {
    int offset;
    const char* hex;
    const char* field;
    int (*get)(const ScreenSettings&);
    int expected;
  };
  const Case cases[] = {
      {0, "0b000000", "AdoptedStyle", [](const ScreenSettings& s) { return s.AdoptedStyle; }, 1},
      {0, "00000000", "AdoptedStyle", [](const ScreenSettings& s) { return s.AdoptedStyle; }, 1},
      {4, "0b000000", "MasterCategory", [](const ScreenSettings& s) { return s.MasterCategory; },
       0},
      {4, "ffffffff", "MasterCategory", [](const ScreenSettings& s) { return s.MasterCategory; },
       0},
      {490, "04000000", "TextSeparator", [](const ScreenSettings& s) { return s.TextSeparator; },
       1},
      {494, "00000000", "TextDelimiter", [](const ScreenSettings& s) { return s.TextDelimiter; },
       3},
      {498, "04000000", "OldDetailFormat",
       [](const ScreenSettings& s) { return s.OldDetailFormat; }, 1},
      {502, "10000000", "SortKey[1]", [](const ScreenSettings& s) { return s.SortKey[0]; }, 1},
      {506, "00000000", "SortKey[2]", [](const ScreenSettings& s) { return s.SortKey[1]; }, 2},
      {510, "10000000", "SortKey[3]", [](const ScreenSettings& s) { return s.SortKey[2]; }, 3},
      {518, "03000000", "SortDir[2]", [](const ScreenSettings& s) { return s.SortDir[1]; }, 1},
      {736, "09000000", "PreviewZoomIndex",
       [](const ScreenSettings& s) { return s.PreviewZoomIndex; }, 0},
  };
  for (const auto& c : cases) {
    QByteArray r = EncodeScreenSettings(ScreenSettings{});
    const QByteArray v = Hex(c.hex);
    r.replace(c.offset, v.size(), v);
    QStringList replaced;
    EXPECT_EQ(c.get(DecodeScreenSettings(r, &replaced)), c.expected) << c.field << " " << c.hex;
    EXPECT_EQ(replaced, QStringList{QString::fromLatin1(c.field)}) << c.hex;
  }
}

TEST_F(ScreenSettingsTest, ColumnWidthsBelowTheLeastOrNoNumberBecomeTheLeast) {
  for (const char* hex : {"00000000", "0000803f", "3c0a2740", "000080bf", "0000c07f", "0000807f",
                          "000080ff"}) {  // 0, 1, just below 2.61, -1, NaN, ±inf
    QByteArray r = EncodeScreenSettings(ScreenSettings{});
    // Offset 582 + 4 is the second detail width, index 1; each bad value there must read as the
    // least width, 2.61.
    r.replace(582 + 4, 4, Hex(hex));  // detail column 2
    const ScreenSettings s = DecodeScreenSettings(r);
    EXPECT_EQ(s.DetailColumnWidths[1], 2.61f) << hex;
  }
}

// The fixture is 740 bytes and lacks the ColorPrinting flag, which then reads as true. The missing
// flag is not listed as replaced, while four stored values out of range are.
TEST_F(ScreenSettingsTest, RecordOfAnEarlierReleaseTurnsColourPrintingOn) {
  QStringList replaced;
  const ScreenSettings s = DecodeScreenSettings(Fixture("old740.dt2"), &replaced);
  EXPECT_TRUE(s.ColorPrinting);
  EXPECT_EQ(s.AdoptedStyle, 3);
  EXPECT_EQ(s.MasterCategory, 0);
  EXPECT_TRUE(s.MasterLearning);
  EXPECT_EQ(s.TextFileName, QStringLiteral("C:\\データ\\テキスト\\"));
  EXPECT_EQ(s.TextSeparator, 3);
  EXPECT_EQ(s.TextDelimiter, 1);
  EXPECT_EQ(s.OldDetailFormat, 2);
  EXPECT_EQ(s.SortKey, (std::array<int, 3>{2, 7, 3}));
  EXPECT_EQ(s.SortDir, (std::array<int, 3>{2, 1, 2}));
  EXPECT_EQ(s.ListColumnWidths[0], 2.61f);
  EXPECT_EQ(s.ListColumnWidths[13], 23.0f);
  EXPECT_EQ(s.ReservedWidths[6], 3.5f);
  EXPECT_FALSE(s.UseLayoutPaper);
  EXPECT_EQ(s.PreviewZoomIndex, 8);
  EXPECT_EQ(replaced,
            QStringList({"MasterCategory", "SortKey[3]", "SortDir[2]", "ListColumnWidths[1]"}));

  // The same record with the last field: the stored value holds.
  QByteArray full = Fixture("old740.dt2") + Hex("0000");
  EXPECT_FALSE(DecodeScreenSettings(full).ColorPrinting);
  full.replace(740, 2, Hex("ffff"));
  EXPECT_TRUE(DecodeScreenSettings(full).ColorPrinting);
}

// Garbage must still decode within range: style 1 to 10, finite detail widths of at least 2.61,
// and sort keys 1 to 15. Re-encoding and decoding must then give the same settings, so a repaired
// record stays stable.
TEST_F(ScreenSettingsTest, GarbageNeverBreaksTheRecord) {
  const ScreenSettings s = DecodeScreenSettings(Fixture("garbage.dt2"));
  EXPECT_GE(s.AdoptedStyle, 1);
  EXPECT_LE(s.AdoptedStyle, 10);
  for (float w : s.DetailColumnWidths) EXPECT_TRUE(std::isfinite(w) && w >= 2.61f);
  for (int k : s.SortKey) EXPECT_TRUE(k >= 1 && k <= 15);
  EXPECT_EQ(DecodeScreenSettings(EncodeScreenSettings(s)), s);
}
