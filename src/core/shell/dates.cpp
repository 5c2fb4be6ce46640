/*
 * Converts between date texts and yyyymmdd integers, and formats dates for printing.
 * DateTextToNumber normalises the text and matches one of two patterns. DateNumberToText goes
 * through DateOf, which rejects numbers outside 1900..2100 or not on the calendar. FormatPrintDate
 * parses the text first, then looks for an era, falling back to style 5. Today is read from
 * CurrentEnvironment, so an installed environment fixes the date.
 */
#include "core/shell/dates.h"

#include <QDate>
#include <QRegularExpression>

#include "core/shell/environment.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// Today as yyyymmdd: 1 April 2010 gives 2010*10000 + 4*100 + 1 = 20100401.
int Today() {
  const QDate d = CurrentEnvironment().Now().date();
  return d.year() * 10000 + d.month() * 100 + d.day();
}

// Year, month and day of n when n is a day of the calendar within the years
// the system handles; an invalid QDate otherwise.
QDate DateOf(int n) {
  // The bounds are 19000101 and 21001231. Inside them QDate still yields an invalid date for a day
  // such as 20100230.
  if (n < kFirstYear * 10000 + 101 || n > kLastYear * 10000 + 1231) return {};
  return QDate(n / 10000, n / 100 % 100, n % 100);
}

}  // namespace

int DateTextToNumber(const QString& text) {
  // NFKC turns full-width digits, "／", "－" and "．" into their ASCII forms.
  const QString t = TrimTrailing(text).trimmed().normalized(QString::NormalizationForm_KC);
  if (t.isEmpty()) return 0;
  if (t.compare(QLatin1String("now"), Qt::CaseInsensitive) == 0) return Today();

  // Year, month and day with blanks allowed between them; the final 日 may be left off, so "2010年
  // 4月 1" also gives 2010, 4, 1.
  static const QRegularExpression withMarks(
      QStringLiteral("^(\\d{1,4})\\s*年\\s*(\\d{1,2})\\s*月\\s*(\\d{1,2})\\s*日?$"));
  // The \2 back-reference requires both separators to be the same: "2010/4/1" matches, "2010/4-1"
  // does not.
  static const QRegularExpression withSeparators(
      QStringLiteral("^(\\d{1,4})\\s*([/.-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{1,2})$"));
  int y = 0, m = 0, d = 0;
  if (const auto match = withMarks.match(t); match.hasMatch()) {
    y = match.captured(1).toInt();
    m = match.captured(2).toInt();
    d = match.captured(3).toInt();
  } else if (const auto match2 = withSeparators.match(t); match2.hasMatch()) {
    y = match2.captured(1).toInt();
    m = match2.captured(3).toInt();
    d = match2.captured(4).toInt();
  } else {
    return 0;
  }
  // Years below 1900 pass the pattern but are refused here, and QDate validity rejects 2010年2月30日.
  if (y < kFirstYear || y > kLastYear || !QDate(y, m, d).isValid()) return 0;
  return y * 10000 + m * 100 + d;
}

QString DateNumberToText(int n, int style) {
  // -1 means today; any other number goes through DateOf, so 0 gives "".
  const QDate date = DateOf(n == -1 ? Today() : n);
  if (!date.isValid()) return {};
  const QString y = QString::number(date.year());
  const int m = date.month();
  const int d = date.day();
  const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  // two pads with a zero ("05"); aligned pads with a blank (" 5").
  const auto aligned = [](int v) { return QStringLiteral("%1").arg(v, 2); };
  switch (style) {
    case 2:
      return y + u"年" + two(m) + u"月" + two(d) + u"日";
    case 3:
      return y + u"年" + QString::number(m) + u"月" + QString::number(d) + u"日";
    case 4:
      return y + u"年" + aligned(m) + u"月" + aligned(d) + u"日";
    case 5:
      return y + u"年 " + QString::number(m) + u"月 " + QString::number(d) + u"日";
    default:
      return y + u'/' + two(m) + u'/' + two(d);
  }
}

QString FormatPrintDate(const QString& dateText, bool westernYears, std::span<const EraEntry> eras,
                        const QString& blankDateMask) {
  if (TrimTrailing(dateText).isEmpty()) return TrimTrailing(blankDateMask);
  const int n = DateTextToNumber(dateText);
  if (!westernYears && n != 0) {
    // Walks the era table from its last entry backwards, so the last entry in use that starts on
    // or before n wins.
    for (auto era = eras.rbegin(); era != eras.rend(); ++era) {
      if (era->StartDate == 0 || era->StartDate > n) continue;
      // The era year counts calendar years from 1: n = 20100401 in an era starting 19890108 gives
      // 2010 - 1989 + 1 = 22.
      const int eraYear = n / 10000 - era->StartDate / 10000 + 1;
      const QString year =
          eraYear == 1 ? QStringLiteral("元年 ") : QString::number(eraYear) + u"年 ";
      return TrimTrailing(era->Name) + year + QString::number(n / 100 % 100) + u"月 " +
             QString::number(n % 100) + u"日";
    }
  }
  // Reached for Western years, when no era fits, or when n is 0, which DateNumberToText turns into
  // "".
  return DateNumberToText(n, 5);
}

}  // namespace lks
