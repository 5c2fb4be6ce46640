/*
 * Builds and runs the rate calculator sheet. PrepareRateSheet copies the four prices of one detail
 * row, with their number formats, into the value column and adds labels, buttons and row colours.
 * CalcRate and ReverseRate then read that price and the figure typed on the same row. They write
 * the answer, or empty the target cell and return false so that the caller can show
 * ShowRateOverflow. ReflectRate writes a result back into the detail row's unit price and
 * recomputes the detail sheet. The calculations read only the rate sheet, so PrepareRateSheet must
 * run first.
 */
#include "core/calc/rate_calc.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/number_cells.h"
#include "core/calc/parse_number.h"
#include "core/calc/row_type.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

const QString kSubject = QStringLiteral("掛率計算");

// The number look of a detail cell (kind, decimal places, separators, range)
// without its locks and colours.
CellFormat NumberLook(const CellFormat& detailFormat) {
  // The look starts from a default format, so the detail cell's locks and colours are not carried
  // over.
  CellFormat look;
  look.kind = detailFormat.kind;
  look.decimalPlaces = detailFormat.decimalPlaces;
  look.thousandsSeparator = detailFormat.thousandsSeparator;
  look.minimum = detailFormat.minimum;
  look.maximum = detailFormat.maximum;
  look.align = CellAlign::Right;
  return look;
}

// A number cell's value; blank or not a number reads as 0.
Fixed NumberOf(const Sheet& sheet, int col, int row) {
  // Overflowing text and unreadable text both read as 0 here, unlike FigureOf.
  return TryParseFixed(sheet.Text(col, row)).value_or(Fixed());
}

// A figure the user typed: blank reads as 0, and a number too large to
// compute with is none, as an overflow of the calculation is.
std::optional<Fixed> FigureOf(const Sheet& sheet, int col, int row) {
  const QString text = sheet.Text(col, row);
  // trimmed() also drops newlines, which TryParseFixed would reject.
  if (text.trimmed().isEmpty()) return Fixed();
  return TryParseFixed(text);
}

// value × factor, where factor comes from floating point; nullopt on overflow.
std::optional<Fixed> Times(Fixed value, double factor) {
  // The factor is made fixed-point first, then multiplied; either step failing gives nullopt.
  const auto k = Fixed::FromDouble(factor);
  if (!k) return std::nullopt;
  return value.Mul(*k);
}

// Writes the value into the cell, or empties the cell when there is none.
bool Put(Sheet& rate, int col, int row, std::optional<Fixed> value) {
  if (!value) {
    // Clearing the cell keeps an earlier answer from staying visible beside a failed one.
    rate.SetText(col, row, QString());
    return false;
  }
  SetCellNumber(rate, col, row, *value);
  return true;
}

}  // namespace

QColor RateRowColour(int row) {
  // Rows 1 and 3 get one colour, rows 2 and 4 the other.
  return row % 2 == 1 ? QColor(0xF8, 0xFF, 0xFF) : QColor(0xFF, 0xFF, 0xF8);
}

bool IsRateRow(const Sheet& detail, int row) {
  // An unknown code gives nullopt, which never equals Normal.
  return RowTypeOfCode(detail.Text(DetailCol::kRowType, row)) == RowType::Normal;
}

// Row 4, and any row number outside 1..3, shows the gross price.
int RateSourceColumn(int row) {
  switch (row) {
    case 1:
      return DetailCol::kUnitPrice;
    case 2:
      return DetailCol::kListPrice;
    case 3:
      return DetailCol::kCostPrice;
    default:
      return DetailCol::kGrossPrice;
  }
}

void PrepareRateSheet(Sheet& rate, const Sheet& detail, int detailRow,
                      const QStringList& columnHeadings) {
  rate.SetMaxCols(RateCol::kCount);
  rate.SetMaxRows(kRateRows);
  const CellFormat unitPrice = NumberLook(detail.Format(DetailCol::kUnitPrice, detailRow));
  const CellFormat amount = NumberLook(detail.Format(DetailCol::kAmount, detailRow));
  CellFormat percent = NumberLook(detail.Format(DetailCol::kGrossRate, detailRow));
  // The rate keeps the gross-rate column's places and range but is always entered as a decimal.
  percent.kind = CellKind::Decimal;

  for (int row = 1; row <= kRateRows; ++row) {
    const int source = RateSourceColumn(row);
    // Headings are indexed from 0 for column 1; value() gives an empty heading for a missing
    // index.
    rate.SetRowHeading(row, TrimTrailing(columnHeadings.value(source - 1)));
  }
  rate.SetFormat(CellRange::Column(RateCol::kValue), unitPrice);
  // Row 2 overrides the column-wide unit-price format with the amount format, so this line must
  // follow the column-wide one.
  rate.SetFormat(CellRange::Cell(RateCol::kValue, 2), amount);
  rate.SetLocked(CellRange::Column(RateCol::kValue), true);
  for (int row = 1; row <= kRateRows; ++row) {
    // A detail price that is not a number shows as 0.
    SetCellNumber(rate, RateCol::kValue, row, NumberOf(detail, RateSourceColumn(row), detailRow));
  }

  auto label = [&rate](int col, const QString& text) {
    rate.SetKind(CellRange::Column(col), CellKind::Static);
    // A label column holds the same static text on every row.
    for (int row = 1; row <= kRateRows; ++row) rate.SetText(col, row, text);
  };
  label(RateCol::kYenTimes, QStringLiteral("円 ×"));
  label(RateCol::kPercent, QStringLiteral("％"));
  label(RateCol::kYen, QStringLiteral("円"));
  auto button = [&rate](int col, const QString& text) {
    rate.SetKind(CellRange::Column(col), CellKind::Button);
    rate.SetButtonText(CellRange::Column(col), text);
  };
  button(RateCol::kCalc, QStringLiteral("計算"));
  button(RateCol::kReverse, QStringLiteral("逆算"));
  button(RateCol::kReflect, QStringLiteral("反映"));
  rate.SetFormat(CellRange::Column(RateCol::kRate), percent);
  rate.SetFormat(CellRange::Column(RateCol::kResult), amount);
  // Formats first: each replaces the colour of its cells.
  for (int row = 1; row <= kRateRows; ++row)
    rate.SetBackColor(CellRange::Row(row), RateRowColour(row));
  // The value column's colour must be set after the row colours, which would otherwise cover it.
  rate.SetBackColor(CellRange::Column(RateCol::kValue), kButtonFaceColor);
  rate.SetActiveCell(RateCol::kRate, 1);
}

bool CalcRate(Sheet& rate, int row) {
  const Fixed v = NumberOf(rate, RateCol::kValue, row);
  const std::optional<Fixed> k = FigureOf(rate, RateCol::kRate, row);
  std::optional<Fixed> result = k;
  // A zero rate yields 0 and an unreadable rate clears the cell; otherwise price 1000 at rate 80
  // gives 1000 × 0.8 = 800.
  if (k && !k->IsZero()) result = Times(v, k->ToDouble() / 100);
  return Put(rate, RateCol::kResult, row, result);
}

bool ReverseRate(Sheet& rate, int row) {
  const Fixed v = NumberOf(rate, RateCol::kValue, row);
  const std::optional<Fixed> x = FigureOf(rate, RateCol::kResult, row);
  std::optional<Fixed> result = x ? std::optional<Fixed>(Fixed()) : std::nullopt;
  // Result 800 over price 1000 gives 800 / 1000 × 100 = 80; a zero price leaves the rate at 0.
  if (x && !v.IsZero()) result = Fixed::FromDouble(x->ToDouble() / v.ToDouble() * 100);
  return Put(rate, RateCol::kRate, row, result);
}

void ShowRateOverflow() {
  ShowInfo(kSubject,
           QStringLiteral("計算に使用する桁数が大きすぎるため、結果がエラーになります。") +
               QStringLiteral("\r\r") +
               QStringLiteral("申し訳ございませんが、許容範囲内に桁数を抑えてください。"),
           MsgIcon::Error);
}

void ShowRateNotNormalRow() {
  ShowInfo(kSubject, QStringLiteral("ここでは（通常行ではないため）掛率計算機能を使用できません。"),
           MsgIcon::Error);
}

void ReflectRate(Sheet& detail, const Sheet& format, int detailRow, const QString& resultText) {
  SetCellNumber(detail, DetailCol::kUnitPrice, detailRow,
                TryParseFixed(resultText).value_or(Fixed()));
  // The row is recomputed before the subtotal rows, which are computed from the rows.
  CalcDetailRow(detail, format, detailRow);
  CalcSubtotals(detail);
  App().DocModified = true;
}

}  // namespace lks
