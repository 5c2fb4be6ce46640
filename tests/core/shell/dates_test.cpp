/*
 * Tests the date helpers. DateTextToNumber reads a date text into a yyyymmdd integer, or 0 when
 * the text is not a valid date from 1900 to 2100. DateNumberToText writes such a number in one of
 * several styles, with -1 meaning today. FormatPrintDate prints a date text with an era name taken
 * from a five-entry table, or the mask when the date is blank. FakeEnvironment fixes the clock for
 * the "today" cases.
 */
#include "core/shell/dates.h"

#include <gtest/gtest.h>

#include <array>

#include "support/fake_environment.h"
#include "support/qt_printers.h"

using namespace lks;

namespace {

// The era table as a fresh installation has it.
const std::array<EraEntry, 5> kDefaultEras = {EraEntry{19890108, QStringLiteral("平成")},
                                              EraEntry{}, EraEntry{}, EraEntry{}, EraEntry{}};
// Printed as it stands for a blank date, apart from trailing blanks.
const QString kBlankMask = QStringLiteral("        年    月    日");

}  // namespace

TEST(DateTextToNumber, ReadsTheFormsTheSystemWritesAndTyped) {
  struct Case {
    const char* text;
    int number;
  };
  // Separators may be /, -, . or full-width, and digits may be full-width, but both separators
  // must match ("2010/04-01" gives 0). Eight bare digits, era-dated text, trailing text and days
  // the calendar lacks are all refused.
  const Case cases[] = {
      {"2010/12/25", 20101225},
      {"2010/1/5", 20100105},
      {"2010/01/05  ", 20100105},
      {" 2010/01/05\u3000", 20100105},
      {"2010-04-01", 20100401},
      {"2010.4.1", 20100401},
      {"２０１０／０４／０１", 20100401},
      {"2010年01月05日", 20100105},
      {"2010年 1月 5日", 20100105},
      {"2010年 12月 25日", 20101225},
      {"2010年1月5日", 20100105},
      {"1900/01/01", 19000101},
      {"2100/12/31", 21001231},
      // No date, or outside the years the system handles.
      {"", 0},
      {"   ", 0},
      {"1899/12/31", 0},
      {"2101/01/01", 0},
      {"2010/02/30", 0},
      {"2010/13/01", 0},
      {"2010/04-01", 0},
      {"abc", 0},
      {"20100401", 0},
      {"平成22年4月1日", 0},
      {"2010/4/1 x", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateTextToNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(DateTextToNumber, NowInAnyCaseIsToday) {
  // Leap day just before midnight gives 20240229. The word matches in any case and trailing blanks
  // are allowed, but "nowhere" is not a date.
  test::FakeEnvironment env(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
  for (const char* now : {"now", "NOW", "Now ", "nOw"})
    EXPECT_EQ(DateTextToNumber(QString::fromLatin1(now)), 20240229) << now;
  EXPECT_EQ(DateTextToNumber(QStringLiteral("nowhere")), 0);
}

TEST(DateNumberToText, Styles) {
  struct Case {
    int n;
    int style;
    const char* text;
  };
  // Styles 1, 0 and 9 use slashes. Style 2 pads month and day with zeros, and 3 drops the padding.
  // Style 4 pads single digits with a space (" 1月"), and style 5 puts a space before every month
  // and day.
  const Case cases[] = {
      {20101225, 1, "2010/12/25"},
      {20100105, 1, "2010/01/05"},
      {20100105, 0, "2010/01/05"},
      {20100105, 9, "2010/01/05"},
      {20101225, 2, "2010年12月25日"},
      {20100105, 2, "2010年01月05日"},
      {20101225, 3, "2010年12月25日"},
      {20100105, 3, "2010年1月5日"},
      {20101225, 4, "2010年12月25日"},
      {20100105, 4, "2010年 1月 5日"},
      {20101225, 5, "2010年 12月 25日"},
      {20100105, 5, "2010年 1月 5日"},
      {19000101, 1, "1900/01/01"},
      {21001231, 1, "2100/12/31"},
      // Outside the range, or no day of the calendar.
      {0, 1, ""},
      {0, 5, ""},
      {18991231, 1, ""},
      {21010101, 1, ""},
      {20100230, 1, ""},
      {20101300, 2, ""},
      {-2, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateNumberToText(c.n, c.style), QString::fromUtf8(c.text))
        << c.n << " style " << c.style;
}

TEST(DateNumberToText, MinusOneIsToday) {
  test::FakeEnvironment env(QDateTime(QDate(2024, 6, 5), QTime(0, 0)));
  // -1 reads the faked date, 2024-06-05.
  EXPECT_EQ(DateNumberToText(-1, 1), QStringLiteral("2024/06/05"));
  EXPECT_EQ(DateNumberToText(-1, 4), QStringLiteral("2024年 6月 5日"));
}

TEST(FormatPrintDate, EraAndWesternYears) {
  struct Case {
    const char* text;
    bool western;
    const char* printed;
  };
  // The first era starts on 19890108, so that day is year 1 written as 元年. 1989/01/07 comes before
  // any era and prints the western year. Both forms put a space before month and day.
  const Case cases[] = {
      {"1989/01/08", false, "平成元年 1月 8日"},
      {"1989/12/31", false, "平成元年 12月 31日"},
      {"1990/01/01", false, "平成2年 1月 1日"},
      {"1989/01/07", false, "1989年 1月 7日"},
      {"2010/04/01", false, "平成22年 4月 1日"},
      {"2010/04/01", true, "2010年 4月 1日"},
      {"1989/01/08", true, "1989年 1月 8日"},
      {"no date", false, ""},
      {"no date", true, ""},
      {"2010/02/30", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPrintDate(QString::fromUtf8(c.text), c.western, kDefaultEras, kBlankMask),
              QString::fromUtf8(c.printed))
        << c.text << (c.western ? " western" : " era");
}

TEST(FormatPrintDate, BlankDatePrintsTheMaskWithoutTrailingBlanks) {
  EXPECT_EQ(FormatPrintDate(QString(), false, kDefaultEras, kBlankMask),
            QStringLiteral("        年    月    日"));
  // Both half-width and full-width trailing blanks of the mask are dropped.
  EXPECT_EQ(FormatPrintDate(QStringLiteral("  "), true, kDefaultEras,
                            QStringLiteral("  年  月  日\u3000  ")),
            QStringLiteral("  年  月  日"));
  // An empty mask prints nothing.
  EXPECT_EQ(FormatPrintDate(QString(), false, kDefaultEras, QString()), QString());
}

TEST(FormatPrintDate, NewestEraInUseWins) {
  // Entry 2 is a later era; entry 4 is in use too, entries 3 and 5 are not.
  const std::array<EraEntry, 5> eras = {EraEntry{19890108, QStringLiteral("平成")},
                                        EraEntry{20190501, QStringLiteral("令和  ")}, EraEntry{},
                                        EraEntry{20990101, QStringLiteral("未来")}, EraEntry{}};
  struct Case {
    const char* text;
    const char* printed;
  };
  // Trailing blanks of an era name are cut ("令和  " prints as 令和). A date takes the latest in-use
  // era starting on or before it, so 2019/04/30 stays 平成. 1988 precedes every era and prints
  // western.
  const Case cases[] = {
      {"2019/04/30", "平成31年 4月 30日"}, {"2019/05/01", "令和元年 5月 1日"},
      {"2024/06/15", "令和6年 6月 15日"},  {"2099/01/01", "未来元年 1月 1日"},
      {"1988/12/31", "1988年 12月 31日"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPrintDate(QString::fromUtf8(c.text), false, eras, kBlankMask),
              QString::fromUtf8(c.printed))
        << c.text;
}

TEST(FormatPrintDate, EmptyEraTablePrintsWesternYears) {
  // With no era in use the western year is printed.
  EXPECT_EQ(FormatPrintDate(QStringLiteral("2010/04/01"), false, {}, kBlankMask),
            QStringLiteral("2010年 4月 1日"));
}
