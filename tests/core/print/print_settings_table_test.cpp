/*
 * Checks that the print settings round-trip through the single record of TblPrs in the common
 * database. An empty table reads as the defaults, and a save stores every field and stamps the
 * update day. Stored drop-down numbers outside their lists read back as the screen's fallback.
 * Failed reads and saves leave the memory and the table as they were. ReadPrintSettings and
 * WritePrintSettings act on the global CurrentPrintSettings, and CommonDbTest supplies the
 * database, the clock and the Records and Stored helpers.
 */
#include "core/print/print_settings_table.h"

#include "core/masters/common_db_fixture.h"
#include "core/print/print_settings.h"

using namespace lks;

namespace {

using PrintSettingsTableTest = test::CommonDbTest;

// Every field changed from its default.
PrintSettings Changed() {
  // Every field differs from its default, so a column that is not saved or not read shows up as a
  // mismatch.
  PrintSettings p = DefaultPrintSettings();
  p.qFntNme = QStringLiteral("ＭＳ 明朝");
  p.qHedAdd = QStringLiteral("＝");
  p.lGraCorLT = 1, p.lGraCorRT = 2, p.lGraCorLB = 3, p.lGraCorRB = 7;
  p.lGraLinTop = 1, p.lGraLinBtm = 2, p.lGraLinLft = 3, p.lGraLinRit = 4;
  // Each logo path carries its index, so qFilLgo[11] must land in column qFilLgo12 and swapped
  // columns would show.
  for (int k = 0; k < kLogoFiles; ++k) p.qFilLgo[k] = QStringLiteral("/ロゴ/logo%1.bmp").arg(k + 1);
  p.lNetStamp = 1, p.lClrStamp = 3, p.lNetDoc = 6, p.lClrDoc = 4;
  p.lNetAamHed = 2, p.lClrAamHed = 5, p.lNetAamSum = 7, p.lClrAamSum = 6;
  p.qHon1 = QStringLiteral(" 殿"), p.qHon2 = QStringLiteral(" 御中"), p.qHon3 = QStringLiteral(" 様");
  p.lStampS = 5;
  p.qStampHed = {"社長", "部長", "課長", "係長", "担当"};
  p.qMinus = QStringLiteral("△");
  p.qAamFront = QStringLiteral("$");
  p.qPutFront = QStringLiteral("金");
  p.qPutBack = QStringLiteral("－");
  p.lPutKnd = 13;
  p.qEndRow = QStringLiteral("以下余白");
  p.qNxtPge = QStringLiteral("次頁へ");
  p.qMnyInc = QStringLiteral("合計");
  p.qMnyNon = QStringLiteral("小計");
  p.qMnyTax = QStringLiteral("税");
  p.qAarHed = QStringLiteral("備考");
  p.ListLayout = {QStringLiteral("一覧Ｂ"), QStringLiteral("s\t1\r\n"), QStringLiteral("1\tStt\r\n")};
  p.BudgetLayout = {QStringLiteral("予算Ｂ"), QStringLiteral("s\t2\r\n"), QStringLiteral("1\tTtl\r\n")};
  // Each document layout's name and texts carry its number, so layout 16 is checked in the columns
  // ending in 16.
  for (int k = 0; k < kDocLayouts; ++k)
    p.DocLayouts[k] = {QStringLiteral("書式%1").arg(k + 1), QStringLiteral("settings %1\r\n").arg(k + 1),
                       QStringLiteral("1\t\t\t\t5.0\r\n%1\r\n").arg(k + 1)};
  p.qExtraClp = QStringLiteral("予備\r\n");
  return p;
}

TEST_F(PrintSettingsTableTest, AnEmptyTableReadsAsTheDefaults) {
  // An empty table still counts as a successful read.
  ASSERT_TRUE(ReadPrintSettings());
  EXPECT_EQ(CurrentPrintSettings(), DefaultPrintSettings());
}

TEST_F(PrintSettingsTableTest, EveryFieldReadsBackAndTheSaveIsDatedToday) {
  CurrentPrintSettings() = Changed();
  ASSERT_TRUE(WritePrintSettings());
  // The save stamps lDteUpd from the fixture's clock as a yyyymmdd number, both in memory and in
  // the record.
  EXPECT_EQ(CurrentPrintSettings().lDteUpd, 20240615);
  EXPECT_EQ(Records("TblPrs"), 1);
  EXPECT_EQ(Stored("TblPrs", {}, "lDteUpd").toInt(), 20240615);
  EXPECT_EQ(Stored("TblPrs", {}, "qExtra").toString(), "");
  EXPECT_EQ(Stored("TblPrs", {}, "qPx3Nme16").toString(), "書式16");
  EXPECT_EQ(Stored("TblPrs", {}, "qPx3Clp116").toString(), "settings 16\r\n");
  EXPECT_EQ(Stored("TblPrs", {}, "qFilLgo12").toString(), "/ロゴ/logo12.bmp");

  // The globals are reset before reading, so every value checked comes from the record and not
  // from leftover memory.
  BuildDefaultPrintSettings();
  ASSERT_TRUE(ReadPrintSettings());
  PrintSettings expected = Changed();
  expected.lDteUpd = 20240615;
  EXPECT_EQ(CurrentPrintSettings(), expected);

  // A second save edits the one record.
  env_.SetNow(QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
  CurrentPrintSettings().qMinus = QStringLiteral("▲");
  ASSERT_TRUE(WritePrintSettings());
  // There is still one record: the second save edits it in place, and the stamp follows the moved
  // clock.
  EXPECT_EQ(Records("TblPrs"), 1);
  EXPECT_EQ(Stored("TblPrs", {}, "qMinus").toString(), "▲");
  EXPECT_EQ(Stored("TblPrs", {}, "lDteUpd").toInt(), 20250102);
}

// A drop-down number outside the items the screen offers reads as the item
// the screen shows for it; one inside stays.
TEST_F(PrintSettingsTableTest, ChoicesOutsideTheirListsReadAsTheScreenShowsThem) {
  CurrentPrintSettings() = Changed();
  ASSERT_TRUE(WritePrintSettings());
  struct Case {
    const char* field;
    int stored;
    int PrintSettings::*member;
    int want;
  };
  // Fallbacks differ by field. lGraCorRB 8 reads as 1 while 7 stays. lNetStamp -3 reads as 6, and
  // the int extremes give 3 for lStampS and 7 for lPutKnd, the same items the form shows.
  const Case cases[] = {
      {"lGraCorLT", 0, &PrintSettings::lGraCorLT, 1},       {"lGraCorRB", 8, &PrintSettings::lGraCorRB, 1},
      {"lGraCorRB", 7, &PrintSettings::lGraCorRB, 7},       {"lNetStamp", -3, &PrintSettings::lNetStamp, 6},
      {"lNetDoc", 11, &PrintSettings::lNetDoc, 7},          {"lStampS", 2147483647, &PrintSettings::lStampS, 3},
      {"lStampS", 5, &PrintSettings::lStampS, 5},           {"lPutKnd", -2147483647 - 1, &PrintSettings::lPutKnd, 7},
      {"lClrAamSum", 100000000, &PrintSettings::lClrAamSum, 1},
  };
  for (const Case& c : cases) {
    DbHandle h;
    // Each case writes one raw number straight into the record, without going through
    // WritePrintSettings, and then reads it back.
    ASSERT_TRUE(OpenTable(CommonDbPath(), Passwords().dataFiles, "TblPrs", OpenMode::WriteExclusive, true, h));
    ASSERT_TRUE(h.recordset->Edit());
    ASSERT_TRUE(h.recordset->SetValue(QString::fromLatin1(c.field), c.stored));
    ASSERT_TRUE(h.recordset->Update());
    ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
    ASSERT_TRUE(ReadPrintSettings());
    EXPECT_EQ(CurrentPrintSettings().*c.member, c.want) << c.field << " " << c.stored;
  }
}

TEST_F(PrintSettingsTableTest, AFailedReadLeavesTheSettingsAsTheyWere) {
  CurrentPrintSettings() = Changed();
  // Removing the database file makes both the read and the write fail.
  ASSERT_TRUE(QFile::remove(CommonDbPath()));
  EXPECT_FALSE(ReadPrintSettings());
  EXPECT_FALSE(WritePrintSettings());
  EXPECT_EQ(CurrentPrintSettings(), Changed());
}

TEST_F(PrintSettingsTableTest, AFieldTooLongForItsColumnFailsTheSaveAndStoresNothing) {
  // 61 characters are too long for the qPutBack column. The save fails, stores no record and
  // leaves lDteUpd unstamped.
  CurrentPrintSettings().qPutBack = QString(61, QChar(u'円'));
  EXPECT_FALSE(WritePrintSettings());
  EXPECT_EQ(Records("TblPrs"), 0);
  EXPECT_EQ(CurrentPrintSettings().lDteUpd, 0);
}

}  // namespace
