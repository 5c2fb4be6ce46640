/*
 * Converts between calendar dates and their "yyyy/mm/dd" texts and moves a date by whole years.
 * When an opening text cannot be read, it falls back to today.
 */
#include "core/calc/calendar_dates.h"

#include "core/shell/dates.h"

namespace lks {

QDate CalendarOpeningDate(const QString& dateText, const QDate& today) {
  if (dateText.size() < 8) return today;
  bool okYear = false, okMonth = false, okDay = false;
  const int year = dateText.mid(0, 4).toInt(&okYear);
  // Fields are read by position, so "2024/1/05" fails on the month text "1/" and gives today.
  const int month = dateText.mid(5, 2).toInt(&okMonth);
  const int day = dateText.right(2).toInt(&okDay);
  const QDate date(year, month, day);
  return okYear && okMonth && okDay && date.isValid() ? date : today;
}

QDate ShiftCalendarYear(const QDate& date, int years) {
  if (!date.isValid()) return date;
  // Without the change to 28, 29 February moved to a non-leap year would build an invalid QDate.
  const int day = date.month() == 2 && date.day() == 29 ? 28 : date.day();
  return QDate(date.year() + years, date.month(), day);
}

QString CalendarDateText(const QDate& date) {
  if (!date.isValid()) return QString();
  return DateNumberToText(date.year() * 10000 + date.month() * 100 + date.day(), 1);
}

}  // namespace lks
