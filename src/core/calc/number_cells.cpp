#include "core/calc/number_cells.h"

#include "core/calc/decimal_text.h"
#include "core/calc/parse_number.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

// A plain number text (no exponent) in the form a cell of this format shows.
QString ShownForm(const CellFormat& format, QStringView plain) {
  switch (format.kind) {
    case CellKind::Decimal:
      return FormatFixedDecimal(format.thousandsSeparator, format.decimalPlaces, plain);
    case CellKind::Integer:
      return FormatFixedDecimal(false, 0, plain);
    default:
      return plain.toString();
  }
}

}  // namespace

QString NumberCellText(const CellFormat& format, Fixed value) {
  if (value.IsZero()) return QString();
  return ShownForm(format, value.ToText());
}

Fixed CellNumber(const Sheet& sheet, int col, int row) {
  const QString text = sheet.Text(col, row);
  return text.isEmpty() ? Fixed() : ParseFixed(text);
}

void SetCellTextIfChanged(Sheet& sheet, int col, int row, const QString& text) {
  if (sheet.Text(col, row) != text) sheet.SetText(col, row, text);
}

void SetCellNumber(Sheet& sheet, int col, int row, Fixed value) {
  SetCellTextIfChanged(sheet, col, row, NumberCellText(sheet.Format(col, row), value));
}

void ReshowCellNumber(Sheet& sheet, int col, int row) {
  const QString text = sheet.Text(col, row);
  if (text.isEmpty()) return;
  const auto value = TryParseFixed(text);
  if (!value) return;
  // Rounded from the digits as written (a zero stays a visible 0); a text
  // with an exponent is taken by its value.
  const bool plain = !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
  const QString shown = ShownForm(sheet.Format(col, row), plain ? text : value->ToText());
  SetCellTextIfChanged(sheet, col, row, shown);
}

}  // namespace lks
