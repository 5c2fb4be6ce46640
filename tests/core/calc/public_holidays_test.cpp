#include "core/calc/public_holidays.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/qt_printers.h"

using namespace lks;

namespace {

// "mm/dd" of every day off of a year.
QStringList Days(int year) {
  QStringList out;
  for (const QDate& day : PublicHolidays(year)) out << day.toString(QStringLiteral("MM/dd"));
  return out;
}

}  // namespace

TEST(PublicHolidays, WholeYearsAsPublished) {
  struct Case {
    int year;
    const char* days;
  };
  const Case cases[] = {
      // Happy Mondays, holidays on Sundays moved to Mondays, 国民の休日 9/22.
      {2026,
       "01/01 01/12 02/11 02/23 03/20 04/29 05/03 05/04 05/05 05/06 07/20 08/11 09/21 09/22 "
       "09/23 10/12 11/03 11/23"},
      {2024,
       "01/01 01/08 02/11 02/12 02/23 03/20 04/29 05/03 05/04 05/05 05/06 07/15 08/11 08/12 "
       "09/16 09/22 09/23 10/14 11/03 11/04 11/23"},
      // The accession: 5/1 and 10/22, 4/30 and 5/2 between holidays, no 天皇誕生日.
      {2019,
       "01/01 01/14 02/11 03/21 04/29 04/30 05/01 05/02 05/03 05/04 05/05 05/06 07/15 08/11 "
       "08/12 09/16 09/23 10/14 10/22 11/03 11/04 11/23"},
      // The holidays moved for the games; 山の日 on a Sunday moves on to Monday.
      {2020,
       "01/01 01/13 02/11 02/23 02/24 03/20 04/29 05/03 05/04 05/05 05/06 07/23 07/24 08/10 "
       "09/21 09/22 11/03 11/23"},
      {2021,
       "01/01 01/11 02/11 02/23 03/20 04/29 05/03 05/04 05/05 07/22 07/23 08/08 08/09 09/20 "
       "09/23 11/03 11/23"},
      // Before the Happy Mondays: fixed days, 5/4 a 国民の休日, 天皇誕生日 on 12/23.
      {1998,
       "01/01 01/15 02/11 03/21 04/29 05/03 05/04 05/05 07/20 09/15 09/23 10/10 11/03 11/23 "
       "12/23"},
      // The year of two emperors' birthdays and the state funeral; 1/1 and
      // 1/15 on Sundays.
      {1989,
       "01/01 01/02 01/15 01/16 02/11 02/24 03/21 04/29 05/03 05/04 05/05 09/15 09/23 10/10 "
       "11/03 11/23 12/23"},
      // The first substitute holiday: 4/29 on a Sunday, 4/30 off.
      {1973, "01/01 01/15 02/11 03/21 04/29 04/30 05/03 05/05 09/15 09/23 09/24 10/10 11/03 11/23"},
      // The year the law came into force: from 7/20 only.
      {1948, "09/23 11/03 11/23"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Days(c.year).join(QLatin1Char(' ')), QString::fromLatin1(c.days)) << c.year;
  }
  EXPECT_TRUE(PublicHolidays(1947).isEmpty());
}

TEST(PublicHolidays, SubstituteAndCitizensHolidaysFollowTheRulesOfTheirTime) {
  // 5/3 on a Sunday: until 2006 the Monday after; from 2007 the first day
  // after 5/3..5/5 that is no holiday.
  EXPECT_TRUE(IsPublicHoliday(QDate(1998, 5, 4)));
  EXPECT_FALSE(IsPublicHoliday(QDate(1998, 5, 6)));
  EXPECT_TRUE(IsPublicHoliday(QDate(2009, 5, 6)));
  EXPECT_TRUE(IsPublicHoliday(QDate(2015, 5, 6)));
  // 国民の休日 between 敬老の日 and 秋分の日.
  EXPECT_TRUE(IsPublicHoliday(QDate(2009, 9, 22)));
  EXPECT_TRUE(IsPublicHoliday(QDate(2015, 9, 22)));
  EXPECT_FALSE(IsPublicHoliday(QDate(2014, 9, 22)));
  // No 国民の休日 before the rule (5/4 of 1985 was a Saturday between two holidays).
  EXPECT_FALSE(IsPublicHoliday(QDate(1985, 5, 4)));
  EXPECT_TRUE(IsPublicHoliday(QDate(1988, 5, 4)));
  // No substitute holiday before 1973/04/12 (1/15 of 1967 was a Sunday).
  EXPECT_FALSE(IsPublicHoliday(QDate(1967, 1, 16)));
  EXPECT_FALSE(IsPublicHoliday(QDate()));
  EXPECT_FALSE(IsPublicHoliday(QDate(2026, 12, 13)));
}

TEST(PublicHolidays, EquinoxDaysByTheStandardFormula) {
  struct Case {
    int year;
    int vernal;
    int autumnal;
  };
  const Case cases[] = {{1900, 21, 23}, {1960, 20, 23}, {1978, 21, 23}, {1979, 21, 24},
                        {1980, 20, 23}, {2012, 20, 22}, {2023, 21, 23}, {2024, 20, 22},
                        {2025, 20, 23}, {2044, 20, 22}, {2092, 19, 22}, {2100, 20, 23}};
  for (const Case& c : cases) {
    EXPECT_EQ(VernalEquinoxDay(c.year), QDate(c.year, 3, c.vernal)) << c.year;
    EXPECT_EQ(AutumnalEquinoxDay(c.year), QDate(c.year, 9, c.autumnal)) << c.year;
  }
  EXPECT_FALSE(VernalEquinoxDay(1899).isValid());
  EXPECT_FALSE(AutumnalEquinoxDay(2151).isValid());
}
