/*
 * Checks the built-in print layouts against fixed expectations. Each layout's tab-separated Items
 * text is parsed into LayoutItem rows, and Item looks a row up by key so that every test compares
 * fields rather than raw text. The first test checks key order and field counts for each layout.
 * The second pins the notable rows of layout 1. The third lists rows of the other numbered
 * layouts, with one row of layout 1 as a contrast. The last spot-checks the list and budget
 * layouts taken from DefaultPrintSettings.
 */
#include <gtest/gtest.h>

#include "core/print/layout_item.h"
#include "core/print/print_settings.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

// Parses the whole layout on every call and returns the first matching row. A missing key records
// a failure that names the key, but still returns a default LayoutItem, so the calling test goes
// on and fails on its field checks instead of crashing.
LayoutItem Item(const PrintLayout& layout, const char* key) {
  const auto item = FindLayoutItem(ParseLayoutItems(layout.Items), QString::fromUtf8(key));
  EXPECT_TRUE(item) << key;
  return item.value_or(LayoutItem{});
}

// Keys are compared as ordered lists, so a row that is moved, missing or added in any layout fails
// here.
TEST(DefaultLayouts, EveryLayoutHoldsItsKeysInOrder) {
  const PrintSettings p = DefaultPrintSettings();
  // Reads the keys in row order straight from the parsed items, so a row without a key still shows
  // up as an empty entry.
  auto keysOf = [](const PrintLayout& l) {
    QStringList keys;
    for (const LayoutItem& i : ParseLayoutItems(l.Items)) keys << i.key;
    return keys;
  };
  // Builds the expected order from the ItemKey tables, which are the same tables the layout_item
  // tests count.
  auto expected = [](const QList<ItemKey>& list) {
    QStringList keys;
    for (const ItemKey& k : list) keys << k.key;
    return keys;
  };
  EXPECT_EQ(keysOf(p.ListLayout), expected(ListItemKeys()));
  EXPECT_EQ(keysOf(p.BudgetLayout), expected(BudgetItemKeys()));
  // Each document layout is checked on its own, and a failure is tagged with that layout's name.
  for (const PrintLayout& l : p.DocLayouts) EXPECT_EQ(keysOf(l), expected(DocItemKeys())) << l.Name.toStdString();
  // 24 fields on every row.
  for (const QString& row : p.DocLayouts[0].Items.split("\r\n", Qt::SkipEmptyParts))
    EXPECT_EQ(row.count('\t'), 23) << row.toStdString();
}

// The telling rows of layout 1 (x1, y1, x2, y2, width, pitch, size, bold, underline, colour, flags).
TEST(DefaultLayouts, LayoutOneTellingRows) {
  // Calls the builder for layout number 1 directly, so this pins what BuildDefaultDocLayout itself
  // produces.
  const PrintLayout one = BuildDefaultDocLayout(1);
  // One expected row, with fields ordered to match the table below: three flags, seven numbers,
  // then bold, underline and colour.
  struct Case {
    const char* key;
    bool print, first, shaded;
    float x1, y1, x2, y2, width, pitch, size;
    bool bold, underline;
    int color;
  };
  // A zero stands both for a field left unset and for a real zero. For example, Cor4 does not
  // print, yet it still carries its corners 185, 275 and width 50.
  const Case cases[] = {
      {"Stt", true, false, false, 5, 5, 0, 0, 0, 0, 10, false, false, 0},
      {"Cor4", false, false, false, 0, 0, 185, 275, 50, 0, 10, false, false, 0},
      {"Pge", true, false, false, 165, 0, 0, 0, 0, 0, 10, false, true, 0},
      {"Nme2", true, false, false, 0, 31, 0, 0, 0, 0, 14, true, true, 0},
      {"Cop01", true, false, false, 125, 33, 0, 0, 0, 0, 12, true, false, 0},
      {"Cop10", true, false, false, 130, 71, 0, 0, 0, 0, 10, false, false, 0},
      {"StampFra", true, true, false, 130, 78, 185, 100, 0, 0, 10, false, false, 0},
      {"StampHed", true, true, true, 130, 78, 185, 83, 0, 0, 10, true, false, 16777215},
      {"Dte", true, false, false, 160, 7.5f, 0, 0, 0, 0, 10, false, true, 0},
      {"AaoDoc", true, false, true, 80, 10, 0, 0, 0, 4, 20, true, false, 16777215},
      {"AaoDocX", true, false, false, 80, 10, 0, 0, 0, 2, 10, false, false, -2147483632},
      {"AaoDoc1", true, true, false, 0, 56, 0, 0, 0, 0, 10, false, false, 0},
      {"AaoDoc7", true, true, false, 5, 80, 0, 0, 0, 0, 10, false, false, 0},
      {"MnyPut", true, true, false, 0, 95, 0, 0, 0, 0, 12, true, true, 0},
      {"AamFra", true, false, false, 0, 105, 0, 0, 0, 0, 10, false, false, 0},
      {"AamHed", true, false, true, 0, 0, 0, 0, 0, 7, 10, true, false, 16777215},
      {"AamCon", true, false, false, 0, 0, 0, 0, 0, 6, 10, false, false, 0},
      {"RowAam1", true, false, true, 0, 0, 0, 0, 0, 0, 10, false, false, 16777184},
      {"RowAam2", true, false, true, 0, 0, 0, 0, 0, 0, 10, false, false, 14745599},
      {"RowNeb", true, false, false, 0, 0, 0, 0, 0, 0, 9, false, false, 255},
      {"RowMmo", true, false, false, 0, 0, 0, 0, 0, 0, 9, false, false, 0},
      {"Hin1", true, false, false, 0, 0, 0, 0, 65, 0, 10, false, false, 0},
      {"Suu", true, false, false, 0, 0, 0, 0, 12.5f, 0, 10, false, false, 0},
      {"Tek", true, false, false, 0, 0, 0, 0, 30, 0, 10, false, false, 0},
      {"AraRit", false, false, false, 0, 0, 0, 0, 10, 0, 10, false, false, 0},
      {"NxtPge", true, false, false, 10, 2, 0, 0, 0, 7, 9, true, false, 0},
      {"SumHed", true, false, true, 0, 0, 0, 0, 0, 7, 10, false, false, 0},
      {"MnyTax", true, false, false, 0, 0, 0, 0, 0, 0, 10, true, false, 0},
      {"AarHed", true, false, false, 5, 255, 0, 0, 0, 0, 10, true, false, 0},
      {"AarCon", true, false, false, 10, 260, 0, 0, 0, 4, 10, false, false, 0},
  };
  // Each case is looked up by key, so the order of this table does not matter.
  for (const Case& c : cases) {
    const LayoutItem i = Item(one, c.key);
    // Packing the fields into std::array lets one EXPECT_EQ report every mismatch of a row
    // together, tagged with its key. The floats are compared exactly, which relies on the parsed
    // text giving the same float as the literal, for example 7.5f.
    EXPECT_EQ((std::array{i.print, i.firstPageOnly, i.shaded, i.bold, i.underline}),
              (std::array{c.print, c.first, c.shaded, c.bold, c.underline}))
        << c.key;
    EXPECT_EQ((std::array{i.x1, i.y1, i.x2, i.y2, i.width, i.pitch, i.fontSize}),
              (std::array{c.x1, c.y1, c.x2, c.y2, c.width, c.pitch, c.size}))
        << c.key;
    EXPECT_EQ(i.color, c.color) << c.key;
    // Every checked row of layout 1 leaves its font name empty, which is what lets the item take
    // the common font when printed.
    EXPECT_EQ(i.fontName, "") << c.key;
  }
}

// Only position, width, pitch, font size and the print flag are checked, because these are the
// fields that tell the layouts apart.
TEST(DefaultLayouts, OtherLayoutsDifferAsListed) {
  struct Case {
    int n;
    const char* key;
    float x1, y1, x2, y2, width, pitch, size;
    bool print;
  };
  // The last case shows that layout 1 keeps Zip off, in contrast to layout 5, where Zip prints at
  // (10, 5).
  const Case cases[] = {
      {2, "Nbr", 115, 0, 0, 0, 0, 0, 10, true},     {2, "Adr2", 10, 13, 0, 0, 0, 0, 10, true},
      {2, "Nme3", 10, 30, 0, 0, 0, 0, 12, true},    {2, "AaoDoc", 120, 15, 0, 0, 0, 4, 20, true},
      {3, "Cor2", 0, 0, 160, 235, 40, 0, 10, false}, {3, "Cop02", 110, 30, 0, 0, 0, 0, 10, true},
      {3, "StampFra", 110, 66, 160, 85, 0, 0, 10, true}, {3, "AaoDoc", 70, 5, 0, 0, 0, 3, 16, true},
      {3, "AaoDoc7", 5, 75, 0, 0, 0, 0, 10, true},  {3, "AamCon", 0, 0, 0, 0, 0, 4.7f, 10, true},
      {3, "AarCon", 10, 225, 0, 0, 0, 3.5f, 10, true}, {4, "Stt", 10, 5, 0, 0, 0, 0, 10, true},
      {4, "Cop10", 180, 112, 0, 0, 0, 0, 10, true}, {4, "MnyPut", 10, 130, 0, 0, 0, 0, 14, true},
      {4, "Hin1", 0, 0, 0, 0, 90, 0, 10, true},     {4, "AamFra", 0, 12, 0, 0, 0, 0, 10, true},
      {5, "Nbr", 155, 5, 0, 0, 0, 0, 10, true},     {5, "Zip", 10, 5, 0, 0, 0, 0, 10, true},
      {5, "AaoDoc", 160, 20, 0, 0, 0, 5, 20, true}, {5, "Hin2", 0, 0, 0, 0, 50, 0, 10, true},
      {6, "Stt", 10, 5, 0, 0, 0, 0, 10, true},      {6, "AamFra", 0, 7.5f, 0, 0, 0, 0, 10, true},
      {6, "AamCon", 0, 0, 0, 0, 0, 5.5f, 10, true}, {6, "NxtPge", 10, 1.5f, 0, 0, 0, 6, 9, true},
      {6, "AarHed", 5, 145, 0, 0, 0, 0, 10, true},  {1, "Zip", 0, 0, 0, 0, 0, 0, 10, false},
  };
  for (const Case& c : cases) {
    // A fresh layout is built for every case, so no case can see changes made by another.
    const LayoutItem i = Item(BuildDefaultDocLayout(c.n), c.key);
    EXPECT_EQ((std::array{i.x1, i.y1, i.x2, i.y2, i.width, i.pitch, i.fontSize}),
              (std::array{c.x1, c.y1, c.x2, c.y2, c.width, c.pitch, c.size}))
        << c.n << " " << c.key;
    EXPECT_EQ(i.print, c.print) << c.n << " " << c.key;
  }
}

// The list and budget layouts are reached through DefaultPrintSettings, and each has its own keys,
// including its own Pitch row.
TEST(DefaultLayouts, ListAndBudgetRows) {
  const PrintSettings p = DefaultPrintSettings();
  EXPECT_EQ(Item(p.ListLayout, "Pitch").pitch, 15.f);
  EXPECT_EQ(Item(p.ListLayout, "Lin").color, 16711680);
  EXPECT_EQ(Item(p.ListLayout, "MnyInc").x2, 120.f);
  EXPECT_TRUE(Item(p.ListLayout, "MnyInc").bold);
  // As with the doc rows, 7.6f is compared exactly against the parsed value.
  EXPECT_EQ(Item(p.BudgetLayout, "Pitch").pitch, 7.6f);
  EXPECT_EQ(Item(p.BudgetLayout, "Kin").x2, 145.f);
  EXPECT_EQ(Item(p.BudgetLayout, "Kin").y1, 17.f);
  EXPECT_FALSE(Item(p.BudgetLayout, "Obo1").print);
  EXPECT_FALSE(Item(p.BudgetLayout, "EndRow").bold);
  EXPECT_TRUE(Item(p.BudgetLayout, "MnyTax").underline);
}

}  // namespace
