// The number and date texts of sheet cells: a text typed into a cell goes
// the way an edit takes it (half-width digits, the checks while typing and
// when the edit ends, the stored form), and the stored or imported text is
// then read as a number or a date by everything that reads cells. The first
// byte chooses the cell's kind, decimal places, separator and range; the rest
// is the typed text in UTF-8.
#include <QDate>

#include "core/calc/calendar_dates.h"
#include "core/calc/decimal_text.h"
#include "core/calc/number_cells.h"
#include "core/calc/parse_number.h"
#include "core/masters/initial_settings.h"
#include "core/shell/dates.h"
#include "core/shell/sheet_input.h"
#include "fuzz_support.h"

using namespace lks;

namespace {

CellFormat FormatOfChoice(std::uint8_t byte) {
  static constexpr CellKind kKinds[] = {CellKind::Decimal, CellKind::Integer, CellKind::Date,
                                        CellKind::Time};
  CellFormat format;
  format.kind = kKinds[byte % 4];
  format.decimalPlaces = byte / 4 % 5;
  format.thousandsSeparator = byte & 0x20;
  if (byte & 0x40) format.minimum = 0;
  if (byte & 0x80) format.byteLimit = 14;
  return format;
}

void ReadAsNumber(const QString& text, int decimals) {
  for (const QChar kind : {u'i', u'l', u'c', u's', u'd'}) ParseNumber(kind, text);
  SplitDecimal(true, 0, text);
  SplitDecimal(false, 18, text);
  for (const RoundingMode mode : {RoundingMode::HalfUp, RoundingMode::Truncate, RoundingMode::RoundUp})
    FormatDecimal(false, true, 14, decimals, 16, 20, true, mode, text);
  FormatFixedDecimal(true, decimals, text);
  if (const std::optional<Fixed> value = TryParseFixed(text)) {
    RoundFixed(*value, decimals, RoundingMode::HalfUp);
    CellFormat shown;
    shown.kind = CellKind::Decimal;
    shown.decimalPlaces = decimals;
    shown.thousandsSeparator = true;
    NumberCellText(shown, *value);
  }
  double value = 0;
  ParseShownNumber(text, &value);
}

void ReadAsDate(const QString& text) {
  const int n = DateTextToNumber(text);
  for (int style = 1; style <= 5; ++style) DateNumberToText(n, style);
  const InitialSettings settings;
  FormatPrintDate(text, false, settings.Eras, settings.BlankDateText);
  FormatPrintDate(text, true, settings.Eras, settings.BlankDateText);
  const QDate opening = CalendarOpeningDate(text, QDate(2024, 2, 29));
  CalendarDateText(ShiftCalendarYear(opening, -1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Choice in = fuzz::SplitChoice(data, size);
  const CellFormat format = FormatOfChoice(in.byte);
  const QString typed = HalfWidthCellInput(format, QString::fromUtf8(in.rest));
  CheckTypedInput(format, typed);
  CheckCellInput(format, typed);
  const QString stored = RefusedCellInput(format, typed) ? typed : ShownCellInput(format, typed);
  if (format.kind == CellKind::Date && stored != typed && DateTextToNumber(stored) == 0)
    fuzz::Fail("a completed date that reads as no date");
  for (const QString& text : {typed, stored}) {
    ReadAsNumber(text, format.decimalPlaces);
    ReadAsDate(text);
  }
  return 0;
}
