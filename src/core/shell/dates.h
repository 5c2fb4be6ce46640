#pragma once
// Dates as the system keeps them: integers yyyymmdd (0 = no date), shown in
// Western form or, on printed documents, with the Japanese era of the era table.
#include <QString>
#include <span>

namespace lks {

// One entry of the era table: the first day of the era as yyyymmdd (0 = the
// entry is not in use) and its name ("平成").
struct EraEntry {
  int StartDate = 0;
  QString Name;
  bool operator==(const EraEntry&) const = default;
};

// The text as yyyymmdd. Blanks around the text are cut; "now" in any case is
// today (CurrentEnvironment().Now()). Read are year, month and day separated
// by "/", "-" or "." or written with 年, 月 and 日 ("2010/4/1", "2010年 4月 1日"),
// full-width digits and separators too. An empty text, a text that is no
// date, an impossible day (2010/02/30) or a year outside 1900..2100 gives 0.
int DateTextToNumber(const QString& text);

// n as text; n = -1 is today. n outside 19000101..21001231, or a number that
// is no day of the calendar, gives "". Styles:
//   1 (and any value not listed) "2010/01/05"
//   2 "2010年01月05日"
//   3 "2010年1月5日"
//   4 "2010年 1月 5日"   (month and day right-aligned in two characters)
//   5 "2010年 1月 5日"   (a blank after 年 and after 月; "2010年 12月 25日")
QString DateNumberToText(int n, int style);

// The date as printed on documents. An empty (or blank) text prints the
// blank date mask without its trailing blanks. Unless westernYears (the
// format sheet's check box 西暦使用) is ticked, the newest era entry in use
// that began on or before the date gives "平成22年 4月 1日" ("平成元年 1月 8日"
// in the first year); otherwise, and before every era, style 5. A text that is
// no date prints as "".
QString FormatPrintDate(const QString& dateText, bool westernYears, std::span<const EraEntry> eras,
                        const QString& blankDateMask);

}  // namespace lks
