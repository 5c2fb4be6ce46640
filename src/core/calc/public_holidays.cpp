#include "core/calc/public_holidays.h"

#include <algorithm>

namespace lks {

namespace {

// The standard formula: day = int(base + 0.242194 × (year − 1980) − leap
// days), with the leap days counted from 1983 before 1980 and from 1980 after.
int EquinoxDay(int year, double before1980, double from1980, double from2100) {
  const double drift = 0.242194 * (year - 1980);
  if (year < 1980) return int(before1980 + drift - (year - 1983) / 4);
  return int((year < 2100 ? from1980 : from2100) + drift - (year - 1980) / 4);
}

// The nth Monday of a month.
QDate NthMonday(int year, int month, int n) {
  const QDate first(year, month, 1);
  const int firstMonday = 1 + (8 - first.dayOfWeek()) % 7;
  return QDate(year, month, firstMonday + 7 * (n - 1));
}

// The days the law names (国民の祝日), with the days of the special laws
// that stand for them (the days of the imperial ceremonies, and the moved
// holidays of 2020 and 2021).
QList<QDate> NamedHolidays(int year) {
  QList<QDate> days;
  auto add = [&](int month, int day) { days.append(QDate(year, month, day)); };
  if (year >= 1949) {
    add(1, 1);                                               // 元日
    days.append(year < 2000 ? QDate(year, 1, 15) : NthMonday(year, 1, 2));  // 成人の日
    if (year >= 1967) add(2, 11);                            // 建国記念の日
    if (year >= 2020) add(2, 23);                            // 天皇誕生日
    days.append(VernalEquinoxDay(year));                     // 春分の日
    add(4, 29);  // 天皇誕生日, みどりの日 from 1989, 昭和の日 from 2007
    add(5, 3);   // 憲法記念日
    if (year >= 2007) add(5, 4);  // みどりの日
    add(5, 5);                    // こどもの日
  }
  if (year == 2020) {
    add(7, 23);  // 海の日
    add(7, 24);  // スポーツの日
    add(8, 10);  // 山の日
  } else if (year == 2021) {
    add(7, 22);
    add(7, 23);
    add(8, 8);
  } else {
    if (year >= 1996) days.append(year < 2003 ? QDate(year, 7, 20) : NthMonday(year, 7, 3));
    if (year >= 2016) add(8, 11);
    if (year >= 1966) days.append(year < 2000 ? QDate(year, 10, 10) : NthMonday(year, 10, 2));
  }
  if (year >= 1966) days.append(year < 2003 ? QDate(year, 9, 15) : NthMonday(year, 9, 3));
  if (year >= 1948) {
    days.append(AutumnalEquinoxDay(year));  // 秋分の日
    add(11, 3);                             // 文化の日
    add(11, 23);                            // 勤労感謝の日
  }
  if (year >= 1989 && year <= 2018) add(12, 23);  // 天皇誕生日
  for (const QDate& day : {QDate(1959, 4, 10), QDate(1989, 2, 24), QDate(1990, 11, 12),
                           QDate(1993, 6, 9), QDate(2019, 5, 1), QDate(2019, 10, 22)}) {
    if (day.year() == year) days.append(day);
  }
  // The law came into force on 1948/07/20.
  days.removeIf([](const QDate& day) { return day < QDate(1948, 7, 20); });
  std::sort(days.begin(), days.end());
  return days;
}

}  // namespace

QDate VernalEquinoxDay(int year) {
  if (year < 1900 || year > 2150) return {};
  return QDate(year, 3, EquinoxDay(year, 20.8357, 20.8431, 21.8510));
}

QDate AutumnalEquinoxDay(int year) {
  if (year < 1900 || year > 2150) return {};
  return QDate(year, 9, EquinoxDay(year, 23.2588, 23.2488, 24.2488));
}

QList<QDate> PublicHolidays(int year) {
  const QList<QDate> named = NamedHolidays(year);
  QList<QDate> days = named;

  // 振替休日 (from 1973/04/12): a holiday on a Sunday gives the next day off;
  // from 2007 the next day that is no holiday itself.
  QList<QDate> substitutes;
  for (const QDate& day : named) {
    if (day.dayOfWeek() != Qt::Sunday || day < QDate(1973, 4, 12)) continue;
    QDate next = day.addDays(1);
    if (year >= 2007) {
      while (named.contains(next)) next = next.addDays(1);
    } else if (named.contains(next)) {
      continue;
    }
    substitutes.append(next);
  }
  days += substitutes;

  // 国民の休日 (from 1985/12/27): a day between two holidays; until 2006 not
  // on a Sunday or a substitute holiday.
  for (const QDate& day : named) {
    const QDate between = day.addDays(1);
    if (between < QDate(1985, 12, 27) || named.contains(between) ||
        !named.contains(between.addDays(1)))
      continue;
    if (year < 2007 && (between.dayOfWeek() == Qt::Sunday || substitutes.contains(between)))
      continue;
    days.append(between);
  }

  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  days.removeIf([year](const QDate& day) { return day.year() != year; });
  return days;
}

bool IsPublicHoliday(const QDate& day) {
  return day.isValid() && PublicHolidays(day.year()).contains(day);
}

}  // namespace lks
