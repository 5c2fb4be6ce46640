#include "core/print/format_file.h"

#include <QFile>
#include <gtest/gtest.h>

#include "core/print/layout_item.h"
#include "core/shell/text_utils.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString
#include "support/temp_folder.h"

using namespace lks;

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FormatFile, WritesTheSettingsGridAndItemsWithoutKeysInCp932) {
  test::TempFolder dir;
  const PrintLayout one = BuildDefaultDocLayout(1);
  ASSERT_TRUE(WriteFormatFile(dir.File("base"), one));
  const QString fm1 = FromCp932(Bytes(dir.File("base.fm1")));
  EXPECT_EQ(Bytes(dir.File("base.fm1")), ToCp932(fm1));
  EXPECT_EQ(fm1,
            "登録名\t一体型Ａ４縦\t\t印鑑枠罫線\t普通\t\tメモ行のインデント(mm)\t10.0\r\n"
            "覚書\t\t\t明細外枠罫線\t少し太い\t\t一体型１頁のみのページ\t0\r\n"
            "用紙\tＡ４縦\t\t明細内枠罫線\t少し細い\t\t備考上座標\t0\r\n"
            "型式\t一体型\t\t\t\t\t\t\r\n");
  const QStringList rows = FromCp932(Bytes(dir.File("base.fm2"))).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 92);
  for (const QString& row : rows) EXPECT_EQ(row.count('\t'), 22);
  EXPECT_FALSE(rows[0].contains("Stt"));
}

TEST(FormatFile, RoundTripKeepsTheLayout) {
  test::TempFolder dir;
  const PrintLayout four = BuildDefaultDocLayout(4);
  ASSERT_TRUE(WriteFormatFile(dir.File("x"), four));
  PrintLayout read = BuildDefaultDocLayout(1);
  ASSERT_TRUE(ReadFormatFile(dir.File("x"), read));
  EXPECT_EQ(ParseLayoutItems(read.Items), ParseLayoutItems(four.Items));
  for (int cell : {2, 5, 8, 14, 17, 20, 23, 26, 29})
    EXPECT_EQ(ParseLayoutSettings(read.Settings, 9).Cell(cell), ParseLayoutSettings(four.Settings, 9).Cell(cell))
        << cell;
  EXPECT_EQ(read.Name, "一体型Ａ４縦") << "the name field is the screen's to copy";
}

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
  for (int i = 2; i < 92; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(ParseLayoutSettings(layout.Settings, 9).Cell(2), "短い");
  EXPECT_EQ(ParseLayoutSettings(layout.Settings, 9).Cell(20), "");
}

TEST(FormatFile, AMissingFileFailsAndChangesNothing) {
  test::TempFolder dir;
  PrintLayout layout = BuildDefaultDocLayout(2);
  const PrintLayout before = layout;
  EXPECT_FALSE(ReadFormatFile(dir.File("none"), layout));
  EXPECT_EQ(layout, before);
  EXPECT_FALSE(WriteFormatFile(dir.File("no/such/folder/x"), layout));
}

}  // namespace
