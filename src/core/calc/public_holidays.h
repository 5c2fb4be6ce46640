#pragma once
// The days off of the national holiday law (国民の祝日に関する法律), as the
// calendar marks them: the holidays themselves, the substitute holidays
// (振替休日) and the citizens' holidays (国民の休日) between two holidays.
// The law holds from 1948/07/20; earlier days have none. The vernal and
// autumnal equinox days follow the standard formula.
#include <QDate>
#include <QList>

namespace lks {

// The vernal (春分の日) and autumnal (秋分の日) equinox days of a year, by the
// standard formula for 1900..2150; an invalid date outside those years.
QDate VernalEquinoxDay(int year);
QDate AutumnalEquinoxDay(int year);

// Every day off of the law in year, in date order.
QList<QDate> PublicHolidays(int year);

// Whether day is one of PublicHolidays(day.year()).
bool IsPublicHoliday(const QDate& day);

}  // namespace lks
