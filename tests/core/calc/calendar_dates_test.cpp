/*
 * Checks the calendar date helpers. An opening date is read from yyyy/MM/dd text, with the given
 * today used whenever the text is empty, not a date, or names a day that does not exist. A date
 * moves by whole years. A date turns back into text only for the years 1900 to 2100, and any other
 * year gives empty text.
 */
#include "core/calc/calendar_dates.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace lks {
namespace {

// A fixed today keeps the fallback cases independent of the clock the test runs on.
const QDate kToday(2024, 6, 15);

TEST(CalendarDates, TheOpeningDayIsReadByPositionOrIsToday) {
  const struct {
    const char* text;
    QDate expected;
  } cases[] = {
      {"2023/11/05", QDate(2023, 11, 5)},
      {"1999/01/31", QDate(1999, 1, 31)},
      {"", kToday},
      {"未定", kToday},
      {"2023/02/30", kToday},  // no such day
      {"2023/13/01", kToday},
      {"abcd/ef/gh", kToday},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CalendarOpeningDate(QString::fromUtf8(c.text), kToday), c.expected) << c.text;
}

// The 29 February lands on the 28th both times, even in 2020, which has a leap day of its own.
TEST(CalendarDates, YearStepsKeepTheDayAndTurnLeapDayIntoThe28th) {
  EXPECT_EQ(ShiftCalendarYear(QDate(2024, 2, 29), 1), QDate(2025, 2, 28));
  EXPECT_EQ(ShiftCalendarYear(QDate(2024, 2, 29), -4), QDate(2020, 2, 28));
  EXPECT_EQ(ShiftCalendarYear(QDate(2023, 12, 31), 1), QDate(2024, 12, 31));
}

TEST(CalendarDates, TheTextIsEmptyOutsideTheYearsKept) {
  EXPECT_EQ(CalendarDateText(QDate(2024, 6, 5)), "2024/06/05");
  EXPECT_EQ(CalendarDateText(QDate(1900, 1, 1)), "1900/01/01");
  EXPECT_EQ(CalendarDateText(QDate(2100, 12, 31)), "2100/12/31");
  EXPECT_EQ(CalendarDateText(QDate(1899, 12, 31)), "");
  EXPECT_EQ(CalendarDateText(QDate(2101, 1, 1)), "");
}

}  // namespace
}  // namespace lks
