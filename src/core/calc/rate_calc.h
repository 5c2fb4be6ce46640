#pragma once
// The rate calculator (Rat1): four rows, one for each price of the active
// detail row (単価, 標準価格（定価）, 原価単価, 粗利単価). On each row a price
// times a rate in percent gives a result (計算), a result over the price gives
// the rate back (逆算), and the result can be written into the row's 単価
// (反映). The sheet is data; the dialog only shows it.
#include <QColor>
#include <QString>
#include <QStringList>

namespace lks {

class Sheet;

namespace RateCol {
inline constexpr int kValue = 1;     // the price of the detail row (read-only)
inline constexpr int kYenTimes = 2;  // "円 ×"
inline constexpr int kRate = 3;      // the rate in percent (input)
inline constexpr int kPercent = 4;   // "％"
inline constexpr int kCalc = 5;      // button 計算
inline constexpr int kReverse = 6;   // button 逆算
inline constexpr int kResult = 7;    // 計算結果 (input)
inline constexpr int kYen = 8;       // "円"
inline constexpr int kReflect = 9;   // button 反映
inline constexpr int kCount = 9;
}  // namespace RateCol

inline constexpr int kRateRows = 4;

// Only a normal row has prices to work on.
bool IsRateRow(const Sheet& detail, int row);

// Rows alternate between these back colours.
QColor RateRowColour(int row);

// The detail column whose price row r (1..4) of the calculator shows.
int RateSourceColumn(int row);

// Lays the calculator out for `row` of the detail sheet: headings from the
// detail column headings (index 0 = column 1; trailing blanks removed), the
// four prices in the detail sheet's formats, labels, buttons, the input
// cells and the alternating row colours; the cursor on the rate of row 1.
void PrepareRateSheet(Sheet& rate, const Sheet& detail, int detailRow,
                      const QStringList& columnHeadings);

// 計算 on row r: result = price × rate ÷ 100. 逆算 on row r: rate = result
// ÷ price × 100, 0 for a price of 0. false when the figures overflow, the
// typed figure among them (one too large to be a number here is the same
// overflow): the target cell is then emptied (the caller tells the user).
bool CalcRate(Sheet& rate, int row);
bool ReverseRate(Sheet& rate, int row);

// The box shown when CalcRate or ReverseRate overflowed.
void ShowRateOverflow();

// The error box of "rat" on a row that is not a normal row.
void ShowRateNotNormalRow();

// Writes `resultText` into 単価 of the detail row, recomputes the row and
// the subtotal rows and marks the document changed.
void ReflectRate(Sheet& detail, const Sheet& format, int detailRow, const QString& resultText);

}  // namespace lks
