/*
 * Tests EncodeInitialSettings and DecodeInitialSettings, which turn InitialSettings into a fixed
 * 5216-byte record and back. Most tests patch raw bytes at known offsets of an encoded default
 * record, decode it, and compare fields. DecodeInitialSettings can also fill a QStringList with
 * the names of the fields whose stored value it refused and replaced, and the tests check that
 * list exactly. Damaged, truncated and garbage records come from fixture files, and Field gives
 * the bytes a text takes in a field of a given width.
 */
#include "core/masters/initial_settings.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"
#include "settings_fixtures.h"
#include "support/qt_printers.h"

using namespace lks;
using test::Field;
using test::Fixture;
using test::Hex;

namespace {

// mid returns fewer bytes when the range runs past the end, so a short record fails the comparison
// instead of reading out of bounds.
QByteArray At(const QByteArray& record, int offset, int size) { return record.mid(offset, size); }

class InitialSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitLimitsAndTables(); }
};

}  // namespace

// Each case compares a slice whose length is half the length of its hex string, so each string
// sets how many bytes are checked.
TEST_F(InitialSettingsTest, DefaultsAreWrittenAtTheirOffsets) {
  const QByteArray r = EncodeInitialSettings(InitialSettings{});
  ASSERT_EQ(r.size(), 5216);
  struct Case {
    int offset;
    const char* hex;
  };
  const Case cases[] = {
      {0, "0a000000"},                     // JumpStep 10
      {4, "01000000"},                     // start screen 書式設定
      {12, "0000"},                        // bEra false: Western years
      {14, "01000000"},                    // lTaxKnd
      {18, "a086010000000000"},            // cTaxRat 10 %, the current standard rate
      {26, "01000000"},                    // lPrf
      {30, "14000000"},                    // lAamLinS 20
      {34, "0000ffff"},                    // bNebGen false, bNebAra true
      {98, "ffff0000"},                    // AddPrefecture, FullWidthZip
      {102, "0100000005000000"},           // lFrcSum, PreviewJumpStep
      {110, "8ce48ca990cf8f9120202020"},   // 御見積書 (kind 1, line 0)
      {170, "928d95b690bf8f91"},           // 注文請書 (kind 2, line 0): kinds run fastest
      {590, "89ba8b4c82cc82c682a882e8"},   // 下記のとおり… (kind 1, line 1)
      {4010, "817920926c88f820817a2020"},  // 【 値引 】
      {4310, "8d7391ae90ab2020"},          // 行属性
      {4550, "00000000ffffffffffffffff"},  // kanji input
      {4562, "0200000001000000010000000200000003000000"},  // digits
      {4582, "ffffffffffff0000"},                          // separators
      {4590, "bc7f2f0125153401"},                          // era 1 19890108, era 2 20190501
      {4598, "00000000"},                                  // era 3 unused
      {4610, "95bd90ac202020202020202020202020"},          // 平成
      {4626, "97df9861202020202020202020202020"},          // 令和
      {5170, "010000000800000001000000"},                  // reserved block numbers
      {5182, "04000000050000000600000007000000"},
      {5206, "0a00000001000000"},  // last reserved number 10, DetailTotalOrder 1
  };
  for (const auto& c : cases)
    EXPECT_EQ(At(r, c.offset, int(strlen(c.hex) / 2)).toHex(), QByteArray(c.hex))
        << "offset " << c.offset;
  // BlankDateText is a 60-byte field at offset 38, compared through Field, so its encoding and
  // padding are checked as well.
  EXPECT_EQ(At(r, 38, 60), Field(QStringLiteral("        年    月    日"), 60));
  EXPECT_EQ(At(r, 3950, 60), QByteArray(60, ' '));          // row type 1: no label
  EXPECT_EQ(At(r, 4690, 480), QByteArray(480, ' '));        // reserved text
  EXPECT_EQ(At(r, 110 + 7 * 60, 60), QByteArray(60, ' '));  // その他 has no title
}

TEST_F(InitialSettingsTest, DefaultDocumentTexts) {
  const InitialSettings s;
  EXPECT_EQ(s.DocTexts[0][5], QStringLiteral("有効期限："));
  EXPECT_EQ(s.DocTexts[0][6], QString());
  EXPECT_EQ(s.DocTexts[3][3], QStringLiteral("当座 №12345678"));
  EXPECT_EQ(s.DocTexts[6][0], QStringLiteral("受領書"));
  for (const QString& line : s.DocTexts[7]) EXPECT_TRUE(line.isEmpty());
  EXPECT_EQ(s.DetailColumnNames[14], QStringLiteral("粗利率(%)"));
  EXPECT_EQ(s.Eras[0], (EraEntry{19890108, QStringLiteral("平成")}));
  EXPECT_EQ(s.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
  EXPECT_EQ(s.Eras[2], EraEntry{});
}

// A zeroed second-era date with a blank name is read as an empty entry and is not reported as
// replaced.
TEST_F(InitialSettingsTest, AStoredEraTableWithoutASecondEraIsReadAsStored) {
  QByteArray r = EncodeInitialSettings(InitialSettings{});
  r.replace(4594, 4, Hex("00000000"));
  r.replace(4626, 16, QByteArray(16, ' '));
  QStringList replaced;
  const InitialSettings s = DecodeInitialSettings(r, &replaced);
  EXPECT_EQ(s.Eras[1], EraEntry{});
  EXPECT_TRUE(replaced.isEmpty()) << replaced.join(u',').toStdString();
}

// Every patched value must decode as written and encode back to the identical record, so no field
// may be normalized on the way.
TEST_F(InitialSettingsTest, ValuesPlacedAtTheirOffsetsReadBackAndWriteBackByteForByte) {
  QByteArray r = EncodeInitialSettings(InitialSettings{});
  const auto patch = [&r](int offset, const QByteArray& bytes) {
    r.replace(offset, bytes.size(), bytes);
  };
  patch(0, Hex("f4010000"));           // JumpStep 500
  patch(12, Hex("ffff"));              // bEra: era years
  patch(14, Hex("07000000"));          // 非課税
  patch(18, Hex("a086010000000000"));  // 10 %
  patch(30, Hex("0a000000"));          // 10 lines
  patch(38, Field(QStringLiteral("令和　年　月　日"), 60));
  patch(110 + 9 * 60,
        Field(QStringLiteral("ご注文ありがとうございます。ｶﾅ"), 60));  // kind 2, line 1
  // Detail column names are 16-byte fields from 4310, so this is entry 14.
  patch(4310 + 14 * 16, Field(QStringLiteral("粗利％"), 16));
  patch(4566, Hex("05000000"));  // lKtaTnk 4 decimals
  patch(4588, Hex("ffff"));      // separator for the gross rate
  patch(4594, Hex("25153401"));  // era 2 from 20190501
  patch(4626, Field(QStringLiteral("令和"), 16));
  patch(4690, Field(QStringLiteral("予備"), 480));
  // Offset 5178 is ReservedBlockLongs[2], as the check below shows.
  patch(5178, Hex("02000000"));
  patch(5206, Hex("24000000"));  // reserved 36
  patch(5210, Hex("06000000"));  // DetailTotalOrder 6

  QStringList replaced;
  const InitialSettings s = DecodeInitialSettings(r, &replaced);
  EXPECT_TRUE(replaced.isEmpty()) << replaced.join(u',').toStdString();
  EXPECT_EQ(s.JumpStep, 500);
  EXPECT_TRUE(s.bEra);
  EXPECT_EQ(s.lTaxKnd, 7);
  EXPECT_EQ(s.cTaxRat, 10 * 10000);
  EXPECT_EQ(s.lAamLinS, 10);
  EXPECT_EQ(s.BlankDateText, QStringLiteral("令和　年　月　日"));
  EXPECT_EQ(s.DocTexts[1][1], QStringLiteral("ご注文ありがとうございます。ｶﾅ"));
  EXPECT_EQ(s.DetailColumnNames[14], QStringLiteral("粗利％"));
  EXPECT_EQ(s.lKtaTnk, 5);
  EXPECT_TRUE(s.ThousandsSeparators[3]);
  EXPECT_EQ(s.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
  EXPECT_EQ(s.ReservedText, QStringLiteral("予備"));
  EXPECT_EQ(s.ReservedBlockLongs[2], 2);
  EXPECT_EQ(s.ReservedLongs[6], 36);
  EXPECT_EQ(s.DetailTotalOrder, 6);
  EXPECT_EQ(EncodeInitialSettings(s), r);
}

// Each case writes one out-of-range value, and the decoded field must equal its replacement.
// replaced must name exactly that field, with the first index counted from 1:
// "ReservedBlockLongs[1]" is element 0, and "Eras[2]" is Eras[1].
TEST_F(InitialSettingsTest, OutOfRangeValuesGetTheirReplacements) {
  struct Case {
    int offset;
    const char* hex;
    const char* field;
    int (*get)(const InitialSettings&);
    int expected;
  };
  const Case cases[] = {
      {0, "00000000", "JumpStep", [](const InitialSettings& s) { return s.JumpStep; }, 10},
      {0, "f5010000", "JumpStep", [](const InitialSettings& s) { return s.JumpStep; }, 10},
      {4, "05000000", "StartScreen", [](const InitialSettings& s) { return s.StartScreen; }, 1},
      {8, "ffffffff", "SearchMode", [](const InitialSettings& s) { return s.SearchMode; }, 1},
      {14, "09000000", "lTaxKnd", [](const InitialSettings& s) { return s.lTaxKnd; }, 1},
      {26, "09000000", "lPrf", [](const InitialSettings& s) { return s.lPrf; }, 1},
      {30, "09000000", "lAamLinS", [](const InitialSettings& s) { return s.lAamLinS; }, 20},
      {30, "1a000000", "lAamLinS", [](const InitialSettings& s) { return s.lAamLinS; }, 20},
      {102, "1d000000", "lFrcSum", [](const InitialSettings& s) { return s.lFrcSum; }, 1},
      {106, "64000000", "PreviewJumpStep",
       [](const InitialSettings& s) { return s.PreviewJumpStep; }, 5},
      {4562, "06000000", "lKtaSuu", [](const InitialSettings& s) { return s.lKtaSuu; }, 2},
      {4578, "00000000", "lKtaRit", [](const InitialSettings& s) { return s.lKtaRit; }, 3},
      {5170, "64000000", "ReservedBlockLongs[1]",
       [](const InitialSettings& s) { return s.ReservedBlockLongs[0]; }, 1},
      {5174, "09000000", "ReservedBlockLongs[2]",
       [](const InitialSettings& s) { return s.ReservedBlockLongs[1]; }, 8},
      {5178, "03000000", "ReservedBlockLongs[3]",
       [](const InitialSettings& s) { return s.ReservedBlockLongs[2]; }, 1},
      {5182, "ffffffff", "ReservedLongs[1]",
       [](const InitialSettings& s) { return s.ReservedLongs[0]; }, 4},
      {5206, "25000000", "ReservedLongs[7]",
       [](const InitialSettings& s) { return s.ReservedLongs[6]; }, 10},
      {5210, "07000000", "DetailTotalOrder",
       [](const InitialSettings& s) { return s.DetailTotalOrder; }, 1},
      // A later era outside the years it may start in is dropped.
      {4594, "55063101", "Eras[2]",  // 19990101
       [](const InitialSettings& s) { return s.Eras[1].StartDate; }, 0},
      {4594, "20202020", "Eras[2]", [](const InitialSettings& s) { return s.Eras[1].StartDate; },
       0},
  };
  // Every case starts from a fresh default record, so only the one patched field can be refused.
  for (const auto& c : cases) {
    QByteArray r = EncodeInitialSettings(InitialSettings{});
    const QByteArray v = Hex(c.hex);
    r.replace(c.offset, v.size(), v);
    QStringList replaced;
    const InitialSettings s = DecodeInitialSettings(r, &replaced);
    EXPECT_EQ(c.get(s), c.expected) << c.field << " " << c.hex;
    EXPECT_EQ(replaced, QStringList{QString::fromLatin1(c.field)}) << c.hex;
  }
}

// Tax kind 9 is outside 1 to 7, and 1200 % is above 999.9 %, so both fall back. Kind 1 indexes
// TblKindNames directly, and the rate falls back to 5 %, not the 10 % of a new record.
TEST_F(InitialSettingsTest, TaxKindNineAtTwelveHundredPercentReadsAsFivePercentInclusive) {
  QByteArray r = EncodeInitialSettings(InitialSettings{});
  r.replace(14, 4, Hex("09000000"));
  r.replace(18, 8, Hex("001bb70000000000"));  // 1200 %
  const InitialSettings s = DecodeInitialSettings(r);
  EXPECT_EQ(App().TaxKindNames[s.lTaxKnd], QStringLiteral("内税四捨五入"));
  EXPECT_EQ(s.cTaxRat, 5 * 10000);

  // The limits of the rate are kept: 0 % and 999.9 %; above or below is not.
  r.replace(18, 8, Hex("0000000000000000"));
  EXPECT_EQ(DecodeInitialSettings(r).cTaxRat, 0);
  r.replace(18, 8, Hex("f882980000000000"));  // 9995000: 999.5 %
  EXPECT_EQ(DecodeInitialSettings(r).cTaxRat, 9995000);
  r.replace(18, 8, Hex("9892980000000000"));  // 9999000: 999.9 %
  EXPECT_EQ(DecodeInitialSettings(r).cTaxRat, 9999000);
  // One unit above 9999000 is already refused.
  r.replace(18, 8, Hex("9992980000000000"));  // 9999001
  EXPECT_EQ(DecodeInitialSettings(r).cTaxRat, 5 * 10000);
  r.replace(18, 8, Hex("ffffffffffffffff"));  // negative
  EXPECT_EQ(DecodeInitialSettings(r).cTaxRat, 5 * 10000);
}

// The first era is fixed. Any other stored first entry decodes as 平成 from 19890108 and is reported
// as "Eras[1]".
TEST_F(InitialSettingsTest, AChangedFirstEraIsReadBackAsHeisei) {
  QByteArray r = EncodeInitialSettings(InitialSettings{});
  r.replace(4590, 4, Hex("25153401"));
  r.replace(4610, 16, Field(QStringLiteral("令和"), 16));
  QStringList replaced;
  const InitialSettings s = DecodeInitialSettings(r, &replaced);
  EXPECT_EQ(s.Eras[0], (EraEntry{19890108, QStringLiteral("平成")}));
  EXPECT_EQ(replaced, QStringList{QStringLiteral("Eras[1]")});
}

// A field that cannot be decoded takes its replacement or an empty text, while the neighbouring
// fields keep their stored values.
TEST_F(InitialSettingsTest, DamagedFileKeepsWhatIsReadable) {
  QStringList replaced;
  const InitialSettings s = DecodeInitialSettings(Fixture("damaged.dt1"), &replaced);
  EXPECT_EQ(s.JumpStep, 500);
  EXPECT_EQ(s.StartScreen, 3);
  EXPECT_EQ(s.SearchMode, 1);  // blanks: out of range
  EXPECT_EQ(s.lTaxKnd, 1);
  EXPECT_EQ(s.cTaxRat, 5 * 10000);
  EXPECT_EQ(s.BlankDateText, QStringLiteral("  年  月  日"));
  EXPECT_EQ(s.DocTexts[0][0], QString());  // half a character
  EXPECT_EQ(s.DocTexts[1][0], QStringLiteral("注文請書"));
  EXPECT_EQ(s.DocTexts[2][0], QString());  // control character
  EXPECT_EQ(s.DocTexts[3][0], QString());  // no CP932
  EXPECT_EQ(s.DocTexts[4][0], QString());  // blanks
  EXPECT_EQ(s.DetailColumnNames[0], QString());
  EXPECT_EQ(s.DetailColumnNames[1], QString());
  EXPECT_EQ(s.lKtaSuu, 2);
  EXPECT_EQ(s.lKtaRit, 5);
  EXPECT_EQ(s.Eras[0], (EraEntry{19890108, QStringLiteral("平成")}));
  EXPECT_EQ(s.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
  EXPECT_EQ(s.Eras[2], EraEntry{});
  EXPECT_EQ(s.Eras[3], EraEntry{});
  EXPECT_EQ(s.ReservedLongs[1], 5);
  EXPECT_EQ(s.DetailTotalOrder, 6);
  for (const char* name :
       {"lTaxKnd", "cTaxRat", "DocTexts[1][0]", "DocTexts[3][0]", "DocTexts[4][0]",
        "DetailColumnNames[2]", "lKtaSuu", "Eras[1]", "Eras[3]", "ReservedLongs[2]"})
    EXPECT_TRUE(replaced.contains(QString::fromLatin1(name))) << name;
  // Names count the first index from 1, so "DocTexts[2][0]" is s.DocTexts[1][0], which decoded as
  // 注文請書 and so is not reported.
  EXPECT_FALSE(replaced.contains(QStringLiteral("DocTexts[2][0]")));
  EXPECT_FALSE(replaced.contains(QStringLiteral("Eras[2]")));
}

// Every field that lies wholly inside the shortened file keeps its stored value.
TEST_F(InitialSettingsTest, TruncatedFileIsReadAsFarAsItGoes) {
  const InitialSettings s = DecodeInitialSettings(Fixture("truncated.dt1"));
  const InitialSettings defaults;
  EXPECT_EQ(s.JumpStep, 25);
  EXPECT_EQ(s.StartScreen, 2);
  EXPECT_EQ(s.SearchMode, 4);
  EXPECT_EQ(s.lTaxKnd, 4);
  EXPECT_EQ(s.cTaxRat, 8 * 10000);
  EXPECT_EQ(s.lPrf, 8);
  EXPECT_EQ(s.lAamLinS, 25);
  EXPECT_FALSE(s.bNebAra);
  EXPECT_EQ(s.BlankDateText, QString());
  EXPECT_EQ(s.lFrcSum, 28);
  EXPECT_EQ(s.PreviewJumpStep, 99);
  EXPECT_EQ(s.DocTexts[0][0], QStringLiteral("文0"));
  EXPECT_EQ(s.DocTexts[7][0], QStringLiteral("文7"));
  EXPECT_EQ(s.DocTexts[5][1], QStringLiteral("文13"));
  // The element cut by the end of the file and everything after it: defaults.
  EXPECT_EQ(s.DocTexts[6][1], defaults.DocTexts[6][1]);
  EXPECT_EQ(s.DocTexts[0][2], defaults.DocTexts[0][2]);
  EXPECT_EQ(s.RowTypeLabels, defaults.RowTypeLabels);
  EXPECT_EQ(s.Eras, defaults.Eras);
  EXPECT_EQ(s.DetailTotalOrder, defaults.DetailTotalOrder);
}

// Empty input decodes to the defaults, and bytes after the 5216th are ignored.
TEST_F(InitialSettingsTest, EmptyAndLongerInput) {
  EXPECT_EQ(DecodeInitialSettings(QByteArray()), InitialSettings{});
  QByteArray longer = EncodeInitialSettings(InitialSettings{});
  longer += QByteArray(100, 'x');
  EXPECT_EQ(DecodeInitialSettings(longer), InitialSettings{});
}

// For any input, the decoder keeps these fields in range: the first era is always 19890108, and
// every later era date is 0 or within 2001 to 2099.
TEST_F(InitialSettingsTest, GarbageNeverBreaksTheRecord) {
  const InitialSettings s = DecodeInitialSettings(Fixture("garbage.dt1"));
  EXPECT_GE(s.JumpStep, 1);
  EXPECT_LE(s.JumpStep, 500);
  EXPECT_GE(s.lTaxKnd, 1);
  EXPECT_LE(s.lTaxKnd, 7);
  EXPECT_GE(s.cTaxRat, 0);
  EXPECT_LE(s.cTaxRat, kMaxTaxRate);
  EXPECT_GE(s.lAamLinS, 10);
  EXPECT_LE(s.lAamLinS, 25);
  EXPECT_EQ(s.Eras[0].StartDate, 19890108);
  for (int i = 1; i < 5; ++i)
    EXPECT_TRUE(s.Eras[i].StartDate == 0 ||
                (s.Eras[i].StartDate >= 20010101 && s.Eras[i].StartDate <= 20991231));
  // Whatever was kept writes back into a record that reads the same.
  const QByteArray again = EncodeInitialSettings(s);
  EXPECT_EQ(again.size(), 5216);
  EXPECT_EQ(DecodeInitialSettings(again), s);
}

// QualifiedInvoice is the 2-byte boolean at 5214, the record's last two bytes. A 5214-byte record
// lacks it and decodes it as on, while its other fields are read normally.
TEST_F(InitialSettingsTest, TheQualifiedInvoiceDefaultFollowsTheRecordAndIsOnWithoutIt) {
  InitialSettings off;
  off.QualifiedInvoice = false;
  const QByteArray bytes = EncodeInitialSettings(off);
  EXPECT_EQ(bytes.mid(5214, 2), QByteArray(2, '\0'));
  EXPECT_FALSE(DecodeInitialSettings(bytes).QualifiedInvoice);
  EXPECT_EQ(EncodeInitialSettings(InitialSettings{}).mid(5214, 2), QByteArray(2, '\xff'));
  // A record written before the switch existed: the default of a new installation.
  EXPECT_TRUE(DecodeInitialSettings(bytes.left(5214)).QualifiedInvoice);
  EXPECT_EQ(DecodeInitialSettings(bytes.left(5214)).JumpStep, 10);
}

