#pragma once
// The dates of the calendar ("cal") that every date cell and the date of all
// documents open: where it starts, its year steps, and the text it returns.
#include <QDate>
#include <QString>

namespace lks {

// The day the calendar shows first: a date text "yyyy/mm/dd" is read by
// position (year from characters 1..4, month from 6..7, day from the last
// two); an empty text, or one that gives no day of the calendar, is today.
QDate CalendarOpeningDate(const QString& dateText, const QDate& today);

// The same day years later (negative: earlier); 29 February becomes
// 28 February first, so a step never spills into March.
QDate ShiftCalendarYear(const QDate& date, int years);

// "yyyy/mm/dd"; "" for a day outside 1900/01/01..2100/12/31.
QString CalendarDateText(const QDate& date);

}  // namespace lks
