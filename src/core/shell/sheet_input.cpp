/*
 * Judges and normalises the text typed into a sheet cell, by the cell's kind. While the user
 * types, CheckCellInput grades the text as Invalid, Intermediate or Acceptable, and
 * CheckTypedInput relaxes that grade for number cells. When the edit ends, RefusedCellInput
 * decides whether the old value stays, and ShownCellInput gives the form that is stored. Number
 * text passes through PlainNumberText and SplitNumber before ShownNumber rounds and formats it
 * from digit strings. Date and time text is matched against the anchored patterns, and dates are
 * then read through DateTextToNumber.
 */
#include "core/shell/sheet_input.h"

#include <QDate>
#include <QRegularExpression>

#include "core/shell/dates.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// A typed number split into its parts; ok is false for any other character
// or a second sign or point.
struct NumberParts {
  bool ok = true;
  bool negative = false;
  bool point = false;
  QString whole;     // digits before the point
  QString fraction;  // digits after it
};

bool IsNumberKind(CellKind kind) { return kind == CellKind::Decimal || kind == CellKind::Integer; }

// A number as people write amounts: the yen sign before it (¥, ￥, or the
// backslash that Japanese fonts draw as one), 円 after it and blanks
// anywhere are no part of the value.
QString PlainNumberText(const QString& text) {
  // Any Unicode blank counts, so "￥1,200 円" becomes "1,200".
  QString plain;
  plain.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'\u00A5' || u == u'\uFFE5' || u == u'\\' || u == u'円' || c.isSpace()) continue;
    plain += c;
  }
  return plain;
}

// Only ASCII digits count, so full-width digits must already be half-width. A sign is taken only
// at index 0. Commas are dropped wherever they stand before the point: "1,2,3" gives whole "123".
// A comma after the point ends the split as not ok. A lone "-" and the empty text are both ok with
// no digits.
NumberParts SplitNumber(const QString& text, bool commas) {
  NumberParts parts;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isDigit() && c.unicode() < 0x80) {
      (parts.point ? parts.fraction : parts.whole) += c;
    } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
      parts.negative = c == QLatin1Char('-');
    } else if (c == QLatin1Char('.') && !parts.point) {
      parts.point = true;
    } else if (c == QLatin1Char(',') && commas && !parts.point) {
      continue;
    } else {
      parts.ok = false;
      return parts;
    }
  }
  return parts;
}

// No yen sign or blank is stripped here, and Integer cells never take commas. A sign the cell
// cannot take, a point where no decimals are allowed, or too many decimals is Invalid. With no
// digits, the empty text is Acceptable while "-" or "." is Intermediate. A value outside
// minimum..maximum is only Intermediate: with minimum 100, typing "5" must stay possible on the
// way to "500".
InputCheck CheckNumber(const CellFormat& format, const QString& text) {
  const bool decimal = format.kind == CellKind::Decimal;
  const NumberParts parts = SplitNumber(text, decimal && format.thousandsSeparator);
  if (!parts.ok) return InputCheck::Invalid;
  if (parts.negative && format.minimum >= 0) return InputCheck::Invalid;
  if (parts.point && (!decimal || format.decimalPlaces == 0)) return InputCheck::Invalid;
  if (parts.fraction.size() > format.decimalPlaces) return InputCheck::Invalid;
  if (parts.whole.isEmpty() && parts.fraction.isEmpty()) {
    return text.isEmpty() ? InputCheck::Acceptable : InputCheck::Intermediate;
  }
  double value = 0;
  if (!ParseShownNumber(text, &value)) return InputCheck::Intermediate;
  return value >= format.minimum && value <= format.maximum ? InputCheck::Acceptable
                                                            : InputCheck::Intermediate;
}

// Rounds half up on the first dropped digit using strings, not a double. Whole and fraction are
// joined before the increment, so a carry can run into the whole part and lengthen it. Only the
// last places digits are split off as the fraction. Example with whole "001234", fraction "5", 2
// places and the separator: fraction "50", digits "00123450", whole "1234", result "1,234.50".
QString ShownNumber(const NumberParts& parts, int places, bool separator) {
  QString fraction = parts.fraction;
  bool roundUp = false;
  if (fraction.size() > places) {
    roundUp = fraction.at(places) >= QLatin1Char('5');
    fraction.truncate(places);
  }
  fraction = fraction.leftJustified(places, QLatin1Char('0'));
  QString digits = parts.whole + fraction;
  if (roundUp) digits = IncrementDigits(digits);
  QString whole = digits.left(digits.size() - places);
  fraction = digits.right(places);
  qsizetype zeros = 0;
  while (zeros < whole.size() - 1 && whole.at(zeros) == QLatin1Char('0')) ++zeros;
  whole.remove(0, zeros);
  if (whole.isEmpty()) whole = QStringLiteral("0");
  if (separator)
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
  // A value that rounds to zero loses its sign: "-0.001" with 2 places is shown as "0.00".
  const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
  QString shown = parts.negative && !zero ? QStringLiteral("-") : QString();
  shown += whole;
  if (places > 0) shown += QLatin1Char('.') + fraction;
  return shown;
}

// Matches every prefix of yyyy/mm/dd, including "" and "2010/", so a date still being typed is
// only Intermediate.
const QRegularExpression& PartialDate() {
  static const QRegularExpression re(QStringLiteral("^\\d{0,4}(/\\d{0,2}(/\\d{0,2})?)?$"));
  return re;
}
const QRegularExpression& FullDate() {
  static const QRegularExpression re(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
  return re;
}
const QRegularExpression& PartialTime() {
  static const QRegularExpression re(QStringLiteral("^\\d{0,2}(:\\d{0,2})?$"));
  return re;
}
const QRegularExpression& FullTime() {
  static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
  return re;
}

// A day of the calendar within the years the system handles.
QDate CompleteDate(const QString& text) {
  if (!FullDate().match(text).hasMatch()) return QDate();
  const int n = DateTextToNumber(text);
  return n == 0 ? QDate() : QDate(n / 10000, n / 100 % 100, n % 100);
}


// The hour may have one digit or two, the minute exactly two: "7:05" passes, "24:00" and "7:5" do
// not. The hour and minute are written out even when they are out of range.
bool CompleteTime(const QString& text, int* hour, int* minute) {
  const auto m = FullTime().match(text);
  if (!m.hasMatch()) return false;
  *hour = m.captured(1).toInt();
  *minute = m.captured(2).toInt();
  return *hour < 24 && *minute < 60;
}

// A full match that is no real value, such as "2010/02/30", still matches the partial pattern and
// so stays Intermediate while typing; RefusedCellInput decides it at the end of the edit.
InputCheck CheckPattern(const QString& text, const QRegularExpression& partial, bool complete) {
  if (text.isEmpty() || complete) return InputCheck::Acceptable;
  return partial.match(text).hasMatch() ? InputCheck::Intermediate : InputCheck::Invalid;
}

}  // namespace

InputCheck CheckCellInput(const CellFormat& format, const QString& text) {
  // The byte limit is checked before the kind, so over-long text is Invalid even in a Text cell.
  if (format.byteLimit > 0 && ShiftJisLength(text) > format.byteLimit) return InputCheck::Invalid;
  int hour = 0, minute = 0;
  switch (format.kind) {
    case CellKind::Text:
      return InputCheck::Acceptable;
    case CellKind::Decimal:
    case CellKind::Integer:
      return CheckNumber(format, text);
    case CellKind::Date:
      return CheckPattern(text, PartialDate(), CompleteDate(text).isValid());
    case CellKind::Time:
      return CheckPattern(text, PartialTime(), CompleteTime(text, &hour, &minute));
    case CellKind::DropDown:
      return text.isEmpty() || format.items.contains(text) ? InputCheck::Acceptable
                                                           : InputCheck::Invalid;
    case CellKind::CheckBox:
      return text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("1")
                 ? InputCheck::Acceptable
                 : InputCheck::Invalid;
    // Static and Button cells take no input, so they fall through to Invalid.
    case CellKind::Static:
    case CellKind::Button:
      break;
  }
  return InputCheck::Invalid;
}

QString HalfWidthCellInput(const CellFormat& format, const QString& text) {
  switch (format.kind) {
    case CellKind::Date:
    case CellKind::Time:
    case CellKind::Decimal:
    case CellKind::Integer:
      return ToHalfWidthNumerals(text);
    default:
      return text;
  }
}

InputCheck CheckTypedInput(const CellFormat& format, const QString& text) {
  // Only a number cell's Invalid is softened, and only while the text is within the byte limit:
  // "1e3" in an Integer cell is Intermediate while typed and is refused at the end of the edit.
  const InputCheck check = CheckCellInput(format, text);
  if (check == InputCheck::Invalid && IsNumberKind(format.kind) &&
      (format.byteLimit <= 0 || ShiftJisLength(text) <= format.byteLimit))
    return InputCheck::Intermediate;
  return check;
}

// The empty text is never refused, so a cell can always be cleared. Unlike ShownCellInput, commas
// here count only in a Decimal cell with a separator, so "1,000" in an Integer cell is refused. A
// date is refused only when it is complete; "2010/1" stays as typed.
bool RefusedCellInput(const CellFormat& format, const QString& text) {
  if (text.isEmpty()) return false;
  if (IsNumberKind(format.kind)) {
    // More decimals than the cell shows are rounded when stored, not refused.
    const bool commas = format.kind == CellKind::Decimal && format.thousandsSeparator;
    const NumberParts parts = SplitNumber(PlainNumberText(text), commas);
    if (!parts.ok || (parts.whole.isEmpty() && parts.fraction.isEmpty())) return true;
    return parts.negative && format.minimum >= 0;
  }
  if (format.kind == CellKind::Date)
    return FullDate().match(text).hasMatch() && !CompleteDate(text).isValid();
  return false;
}

QString ShownCellInput(const CellFormat& format, const QString& text) {
  switch (format.kind) {
    case CellKind::Decimal:
    case CellKind::Integer: {
      const bool decimal = format.kind == CellKind::Decimal;
      // Commas are accepted here in every number kind, because RefusedCellInput has already judged
      // the text.
      const NumberParts parts = SplitNumber(PlainNumberText(text), true);
      if (!parts.ok || (parts.whole.isEmpty() && parts.fraction.isEmpty())) return QString();
      return decimal ? ShownNumber(parts, format.decimalPlaces, format.thousandsSeparator)
                     : ShownNumber(parts, 0, false);
    }
    case CellKind::Date: {
      const QDate date = CompleteDate(text);
      // "2010/1/5" is stored as "2010/01/05". Text that is no complete date is kept as it was
      // typed.
      return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : text;
    }
    case CellKind::Time: {
      int hour = 0, minute = 0;
      if (!CompleteTime(text, &hour, &minute)) return text;
      // "7:05" is stored as "07:05".
      return QStringLiteral("%1:%2")
          .arg(hour, 2, 10, QLatin1Char('0'))
          .arg(minute, 2, 10, QLatin1Char('0'));
    }
    default:
      return text;
  }
}

// Surrounding blanks and every comma are removed, but no yen sign. *value is left untouched when
// the text is no number.
bool ParseShownNumber(const QString& text, double* value) {
  QString plain = text.trimmed();
  plain.remove(QLatin1Char(','));
  if (plain.isEmpty()) return false;
  bool ok = false;
  const double v = plain.toDouble(&ok);
  if (ok) *value = v;
  return ok;
}

}  // namespace lks
