/*
 * Writes a print layout to a pair of CP932 files and reads it back. The .fm1 file holds the
 * settings grid and the .fm2 file holds the item rows without their keys. Reading matches item
 * rows to the layout's existing items by position, so keys never come from a file and rows the
 * file lacks keep their values. A file that is too large or out of range, or that is missing,
 * leaves the layout unchanged.
 */
#include "core/print/format_file.h"

#include <QFile>
#include <gtest/gtest.h>

#include "core/print/layout_item.h"
#include "core/shell/text_utils.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString
#include "support/temp_folder.h"

using namespace lks;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file shows up as a failed
// comparison rather than an error.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FormatFile, WritesTheSettingsGridAndItemsWithoutKeysInCp932) {
  test::TempFolder dir;
  const PrintLayout one = BuildDefaultDocLayout(1);
  // The path is a base name, and .fm1 and .fm2 are added to it.
  ASSERT_TRUE(WriteFormatFile(dir.File("base"), one));
  const QString fm1 = FromCp932(Bytes(dir.File("base.fm1")));
  // Decoding and encoding again gives the same bytes, so everything written survives CP932.
  EXPECT_EQ(Bytes(dir.File("base.fm1")), ToCp932(fm1));
  EXPECT_EQ(fm1,
            "登録名\t一体型Ａ４縦\t\t印鑑枠罫線\t普通\t\tメモ行のインデント(mm)\t10.0\r\n"
            "覚書\t\t\t明細外枠罫線\t少し太い\t\t一体型１頁のみのページ\t0\r\n"
            "用紙\tＡ４縦\t\t明細内枠罫線\t少し細い\t\t備考上座標\t0\r\n"
            "型式\t一体型\t\t\t\t\t\t\r\n");
  const QStringList rows = FromCp932(Bytes(dir.File("base.fm2"))).split("\r\n", Qt::SkipEmptyParts);
  // The file has 92 rows of 23 fields, meaning 22 tabs: the key field is dropped.
  ASSERT_EQ(rows.size(), 92);
  for (const QString& row : rows) EXPECT_EQ(row.count('\t'), 22);
  EXPECT_FALSE(rows[0].contains("Stt"));
}

TEST(FormatFile, RoundTripKeepsTheLayout) {
  test::TempFolder dir;
  const PrintLayout four = BuildDefaultDocLayout(4);
  ASSERT_TRUE(WriteFormatFile(dir.File("x"), four));
  // The file is read into layout 1 to show that every item comes from the file while the Name
  // stays the target's.
  PrintLayout read = BuildDefaultDocLayout(1);
  ASSERT_TRUE(ReadFormatFile(dir.File("x"), read));
  EXPECT_EQ(ParseLayoutItems(read.Items), ParseLayoutItems(four.Items));
  // These are the grid's value cells, from the name at 2 to the type at 29.
  for (int cell : {2, 5, 8, 14, 17, 20, 23, 26, 29})
    EXPECT_EQ(ParseLayoutSettings(read.Settings, 9).Cell(cell), ParseLayoutSettings(four.Settings, 9).Cell(cell))
        << cell;
  EXPECT_EQ(read.Name, "一体型Ａ４縦") << "the name field is the screen's to copy";
}

// The .fm1 file holds a single row, and the .fm2 file holds two rows.
TEST(FormatFile, AShorterItemFileChangesOnlyItsRowsAndNeverTheKeys) {
  test::TempFolder dir;
  QFile fm1(dir.File("s.fm1"));
  ASSERT_TRUE(fm1.open(QIODevice::WriteOnly));
  fm1.write(ToCp932("登録名\t短い\r\n"));
  fm1.close();
  QFile fm2(dir.File("s.fm2"));
  ASSERT_TRUE(fm2.open(QIODevice::WriteOnly));
  // Two rows: Stt moves to (20, 30); row 2 (Cor1) gets print "1" and its
  // 24th field "Evil" is beyond the 23 a file may set.
  QStringList cells2;
  for (int f = 1; f <= 24; ++f) cells2 << (f == 1 ? "1" : f == 24 ? "Evil" : "");
  fm2.write(ToCp932("0\t0\t0\t0\t20\t30\r\n" + cells2.join('\t') + "\r\n"));
  fm2.close();
  PrintLayout layout = BuildDefaultDocLayout(1);
  const QList<LayoutItem> before = ParseLayoutItems(layout.Items);
  ASSERT_TRUE(ReadFormatFile(dir.File("s"), layout));
  const QList<LayoutItem> after = ParseLayoutItems(layout.Items);
  ASSERT_EQ(after.size(), 92);
  EXPECT_EQ(after[0].key, "Stt");
  EXPECT_EQ(after[0].x1, 20.f);
  EXPECT_EQ(after[0].y1, 30.f);
  EXPECT_EQ(after[0].fontSize, before[0].fontSize) << "fields the row lacks stay";
  EXPECT_EQ(after[1].key, "Cor1");
  EXPECT_TRUE(after[1].print);
  // Every row past the two given is untouched, as checked item by item.
  for (int i = 2; i < 92; ++i) EXPECT_EQ(after[i], before[i]) << i;
  // A short .fm1 replaces the whole grid: cell 20, the paper cell, is emptied rather than kept.
  EXPECT_EQ(ParseLayoutSettings(layout.Settings, 9).Cell(2), "短い");
  EXPECT_EQ(ParseLayoutSettings(layout.Settings, 9).Cell(20), "");
}

// ASSERT in a void helper only returns from the helper, so a failed write is reported but the test
// goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A format file is outside input: one larger than a layout can need, or an
// item number the screen would not take, is refused with the file (and the
// line) named, and the layout stays as it was.
TEST(FormatFile, TooLargeFilesAndOutOfRangeNumbersAreRefusedWithTheLineNamed) {
  test::TempFolder dir;
  const PrintLayout good = BuildDefaultDocLayout(1);
  ASSERT_TRUE(WriteFormatFile(dir.File("good"), good));
  const QByteArray fm1 = Bytes(dir.File("good.fm1"));
  const QByteArray fm2 = Bytes(dir.File("good.fm2"));
  // Splitting on LF leaves each CR on its row, and joining with LF restores the bytes, so an
  // edited copy differs only in the replaced field.
  QList<QByteArray> rows = fm2.split('\n');
  // Line 3 of the item file with a value in field `field`.
  const auto withValue = [&rows](int field, const QByteArray& value) {
    QList<QByteArray> copy = rows;
    QList<QByteArray> cells = copy[2].split('\t');
    // Fields are numbered from 1, as in the item rows.
    cells[field - 1] = value;
    copy[2] = cells.join('\t');
    return copy.join('\n');
  };
  struct Case {
    const char* name;
    QByteArray fm1, fm2;
    QString refusal;  // what the text must contain
  };
  const QString big = QStringLiteral("」は大きすぎるため、取り込めません。");
  const QString line3 = QStringLiteral("」の３行目の値「");
  // The fields tested are x1 (5), y2 (8), pitch (10) and font size (19). Lengths are limited to
  // ±9999.99 and font sizes to 999.9, so 10000 and 1000 are just over those limits.
  const QList<Case> cases{
      {"big fm2", fm1, fm2 + QByteArray(int(kMaxFormatFileBytes), '0'), dir.File("x.fm2") + big},
      {"big fm1", QByteArray(int(kMaxFormatFileBytes) + 1, '\t'), fm2, dir.File("x.fm1") + big},
      {"x1 1e30", fm1, withValue(5, "1e30"), dir.File("x.fm2") + line3 + QStringLiteral("1e30」は範囲外")},
      {"y2 10000", fm1, withValue(8, "10000"), line3 + QStringLiteral("10000」")},
      {"pitch text", fm1, withValue(10, "abc"), line3 + QStringLiteral("abc」")},
      {"font -1", fm1, withValue(19, "-1"), line3 + QStringLiteral("-1」")},
      {"font 1000", fm1, withValue(19, "1000"), line3 + QStringLiteral("1000」")},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.File("x.fm1"), c.fm1);
    WriteBytes(dir.File("x.fm2"), c.fm2);
    PrintLayout layout = BuildDefaultDocLayout(2);
    const PrintLayout before = layout;
    QString refusal;
    EXPECT_FALSE(ReadFormatFile(dir.File("x"), layout, nullptr, &refusal)) << c.name;
    EXPECT_TRUE(refusal.contains(c.refusal)) << c.name << ": " << refusal.toStdString();
    EXPECT_EQ(layout, before) << c.name;
  }
  // The limits themselves are taken.
  WriteBytes(dir.File("x.fm1"), fm1);
  // The lowest length the file may set is accepted. The file's third line lands in item index 2.
  WriteBytes(dir.File("x.fm2"), withValue(5, "-9999.99"));
  PrintLayout layout = BuildDefaultDocLayout(2);
  QString refusal;
  EXPECT_TRUE(ReadFormatFile(dir.File("x"), layout, nullptr, &refusal)) << refusal.toStdString();
  EXPECT_EQ(ParseLayoutItems(layout.Items).value(2).x1, -9999.99f);
}

// Writing into a folder that does not exist fails rather than creating it.
TEST(FormatFile, AMissingFileFailsAndChangesNothing) {
  test::TempFolder dir;
  PrintLayout layout = BuildDefaultDocLayout(2);
  const PrintLayout before = layout;
  EXPECT_FALSE(ReadFormatFile(dir.File("none"), layout));
  EXPECT_EQ(layout, before);
  EXPECT_FALSE(WriteFormatFile(dir.File("no/such/folder/x"), layout));
}

}  // namespace
