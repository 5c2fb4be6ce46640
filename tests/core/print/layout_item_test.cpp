/*
 * Parses layout text. ParseLayoutItems turns CRLF-ended, tab-separated rows of up to 24 fields
 * into LayoutItem values, and LayoutItemFields writes one back. FindLayoutItem finds an item by
 * key, and ParseLayoutSettings spreads the settings text over a grid of cells read by index from
 * 1. Malformed text never fails; missing or unreadable fields read as zero, false or empty.
 */
#include "core/print/layout_item.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

// Builds one item row, always ending it with CRLF, since parsing only takes rows that end in CR.
QString Row(const QStringList& fields) { return fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n"); }

TEST(ParseLayoutItems, ReadsEveryField) {
  // The field order is: four flags; x1, y1, x2, y2, width, pitch and a spare number; spare text, a
  // whole number and colour; two display fields; font name; a display field; font size; bold,
  // italic and underline; more spare text; and the key.
  const QString text = Row({"1", "1", "1", "1", "5.5", "6", "7", "8", "9.25", "10", "11", "x12", "13",
                            "255", "sw", "btn", "ＭＳ 明朝", "fb", "12", "1", "1", "1", "s23", "Stt"});
  const QList<LayoutItem> items = ParseLayoutItems(text);
  ASSERT_EQ(items.size(), 1);
  const LayoutItem& i = items[0];
  EXPECT_TRUE(i.print && i.firstPageOnly && i.shaded && i.spareFlag);
  EXPECT_EQ((std::array{i.x1, i.y1, i.x2, i.y2, i.width, i.pitch, i.spareNumber}),
            (std::array{5.5f, 6.f, 7.f, 8.f, 9.25f, 10.f, 11.f}));
  EXPECT_EQ(i.spareText, "x12");
  EXPECT_EQ(i.spareWhole, 13);
  EXPECT_EQ(i.color, 255);
  EXPECT_EQ(i.fontName, "ＭＳ 明朝");
  EXPECT_EQ(i.fontSize, 12.f);
  EXPECT_TRUE(i.bold && i.italic && i.underline);
  EXPECT_EQ(i.spareText2, "s23");
  EXPECT_EQ(i.key, "Stt");
  // Written back field for field, but for the display-only fields 15, 16, 18.
  QStringList back = LayoutItemFields(i);
  EXPECT_EQ(back[4], "5.5");
  EXPECT_EQ(back[13], "255");
  // Parsing the written fields again gives equal items, so nothing is lost. For example, 5.5 keeps
  // its decimal.
  EXPECT_EQ(ParseLayoutItems(Row(back)), items);
}

TEST(ParseLayoutItems, MalformedRowsNeverFail) {
  struct Case {
    const char* name;
    QString text;
    int count;
    QString firstKey;
    bool firstPrint;
  };
  // A row exists only once a CR ends it, and an LF on its own is dropped. A flag is true only for
  // the exact text "1".
  const Case cases[] = {
      {"empty", "", 0, "", false},
      {"no CR: no item", "1\t0", 0, "", false},
      {"short row: missing fields 0/empty", "1\t0\t0\r\n", 1, "", true},
      {"flag other than exact 1", "yes\r\n", 1, "", false},
      {"LF alone is skipped", "1\n\r\n", 1, "", true},
      {"CR without LF ends a row", "1\r0\r", 2, "", true},
  };
  for (const Case& c : cases) {
    const QList<LayoutItem> items = ParseLayoutItems(c.text);
    ASSERT_EQ(items.size(), c.count) << c.name;
    if (c.count) {
      EXPECT_EQ(items[0].key, c.firstKey) << c.name;
      EXPECT_EQ(items[0].print, c.firstPrint) << c.name;
      EXPECT_EQ(items[0].x1, 0.f) << c.name;
      EXPECT_EQ(items[0].fontName, "") << c.name;
    }
  }
}

// A row with more than 24 fields keeps its first 24; the next row stays the
// next item, so no item is lost or shifted.
TEST(ParseLayoutItems, FieldsBeyondTheTwentyFourthAreDropped) {
  QStringList long_;
  for (int f = 1; f <= 23; ++f) long_ << "0";
  long_ << "Pge" << "extra" << "more";
  QStringList next;
  for (int f = 1; f <= 23; ++f) next << "1";
  next << "Nbr";
  const QList<LayoutItem> items = ParseLayoutItems(Row(long_) + Row(next));
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].key, "Pge");
  EXPECT_EQ(items[1].key, "Nbr");
  EXPECT_TRUE(items[1].print);
}

TEST(ParseLayoutItems, NumbersAreReadWithTheSharedParser) {
  // Fields 5 to 9 are read this way: text and empty read as 0, a thousands comma is accepted, and
  // 1e1 reads as 10.
  const QString text = Row({"1", "0", "0", "0", "abc", "", "1,000", "-2.5", "1e1"});
  const LayoutItem i = ParseLayoutItems(text).value(0);
  EXPECT_EQ((std::array{i.x1, i.y1, i.x2, i.y2, i.width}), (std::array{0.f, 0.f, 1000.f, -2.5f, 10.f}));
}

// Numbers beyond what the settings screen lets be typed read as 0: a
// stored 1e30 must not reach the painter.
TEST(ParseLayoutItems, NumbersOutsideWhatTheScreenTakesReadAsZero) {
  struct Case {
    const char* value;
    float mm, fontSize;
  };
  const Case cases[] = {
      {"9999.99", 9999.99f, 0}, {"-9999.99", -9999.99f, 0}, {"10000", 0, 0}, {"-10000", 0, 0},
      {"1e30", 0, 0},           {"-1e30", 0, 0},            {"inf", 0, 0},   {"nan", 0, 0},
      {"999.9", 999.9f, 999.9f}, {"1000", 1000, 0},          {"-1", -1, 0},
  };
  // Fields 5 to 11 and 19 get the same value. Lengths keep anything within ±9999.99, while font
  // sizes keep only 0..999.9, so 1000 survives as a length and -1 becomes a font size of 0.
  for (const Case& c : cases) {
    QStringList fields{"1", "0", "0", "0"};
    for (int f = 5; f <= 11; ++f) fields << c.value;
    for (int f = 12; f <= 18; ++f) fields << "";
    fields << c.value;
    const LayoutItem i = ParseLayoutItems(Row(fields)).value(0);
    EXPECT_EQ((std::array{i.x1, i.y1, i.x2, i.y2, i.width, i.pitch, i.spareNumber}),
              (std::array{c.mm, c.mm, c.mm, c.mm, c.mm, c.mm, c.mm}))
        << c.value;
    EXPECT_EQ(i.fontSize, c.fontSize) << c.value;
  }
}

TEST(FindLayoutItem, KeysMatchWithoutRegardToCase) {
  // The first case-insensitive match wins, so the later "stt" with x1 99 is never returned. An
  // empty key finds nothing.
  QList<LayoutItem> items(3);
  items[0].key = "Stt";
  items[1].key = "AamFra";
  items[2].key = "stt";
  items[2].x1 = 99;
  for (const char* key : {"stt", "STT", "Stt"}) {
    const auto found = FindLayoutItem(items, QString::fromUtf8(key));
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(found->x1, 0.f) << "the first match: " << key;
  }
  EXPECT_TRUE(FindLayoutItem(items, "aamfra"));
  EXPECT_FALSE(FindLayoutItem(items, "AamHed"));
  EXPECT_FALSE(FindLayoutItem(items, ""));
}

// Cells are filled in order from 1, and each new line starts at the next row after the last cell
// written. For example, 7 fields in 6 columns fill cells 1..7, so the next line begins at 13.
// Lines past the grid are ignored.
TEST(ParseLayoutSettings, CellsByIndex) {
  struct Case {
    const char* name;
    QString text;
    int columns;
    std::map<int, QString> cells;
  };
  const Case cases[] = {
      {"document rows",
       "登録名\tA\t\t印鑑枠罫線\t普通\t\tメモ\t10.0\r\n覚書\t\t\t明細外枠罫線\t少し太い\t\t一体\t1\r\n"
       "用紙\tＢ５縦\t\t明細内枠罫線\t少し細い\t\t備考\t1\r\n型式\t分離型\r\n",
       9,
       {{2, "A"}, {5, "普通"}, {8, "10.0"}, {14, "少し太い"}, {17, "1"}, {20, "Ｂ５縦"}, {23, "少し細い"},
        {26, "1"}, {29, "分離型"}, {30, ""}, {37, ""}}},
      {"list rows", "登録名\t＜一覧＞\t\t１頁書類数\t10\r\n覚書\t\t\t外枠罫線\t少し太い\r\n用紙\tＡ４横\t\t内枠罫線\t普通\r\n",
       6,
       {{5, "10"}, {11, "少し太い"}, {14, "Ａ４横"}, {17, "普通"}, {19, ""}}},
      {"fewer rows leave cells empty", "登録名\tX\r\n", 9, {{2, "X"}, {14, ""}, {20, ""}, {29, ""}}},
      {"a long row runs into the next", "a\tb\tc\td\te\tf\tg\r\nh\r\n", 6, {{6, "f"}, {7, "g"}, {13, "h"}}},
      {"text beyond the grid is ignored", "1\r\n2\r\n3\r\n4\r\n", 6, {{1, "1"}, {7, "2"}, {13, "3"}, {18, ""}}},
      {"LF inside is skipped", "a\nb\tc\r\n", 6, {{1, "ab"}, {2, "c"}}},
  };
  // Nine columns give four rows of cells and six columns give three, whatever the text holds.
  for (const Case& c : cases) {
    const LayoutSettingsCells cells = ParseLayoutSettings(c.text, c.columns);
    EXPECT_EQ(cells.Size(), c.columns == 6 ? 18 : 36) << c.name;
    for (const auto& [index, value] : c.cells) EXPECT_EQ(cells.Cell(index), value) << c.name << " " << index;
  }
}

// The document keys are counted, and their table order is checked at both ends and where the
// qualified-invoice items begin.
TEST(ItemKeys, CountsAndOrder) {
  EXPECT_EQ(DocItemKeys().size(), 92);
  EXPECT_EQ(ListItemKeys().size(), 21);
  EXPECT_EQ(BudgetItemKeys().size(), 41);
  EXPECT_STREQ(DocItemKeys().first().key, "Stt");
  EXPECT_STREQ(DocItemKeys()[87].key, "AarCon");
  // Then the items of qualified invoices.
  EXPECT_STREQ(DocItemKeys()[88].key, "Trn");
  EXPECT_STREQ(DocItemKeys().last().key, "RedLgd");
  QStringList hidden;
  // The keys with hidden labels are collected in table order, so the list also pins where they
  // sit.
  for (const ItemKey& k : DocItemKeys())
    if (IsHiddenItemLabel(QString::fromUtf8(k.label))) hidden << k.key;
  EXPECT_EQ(hidden, (QStringList{"Lin1", "Lin2", "Lin3", "Lin4", "Obo1", "Obo2", "AaoDocX", "Rit", "Hyo",
                                 "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"}));
}

}  // namespace
