// The detail calculation on a full detail sheet (500 rows, 25 pages of 20
// lines): what one keystroke in an amount column costs (the row and all
// subtotal rows), and the page and document totals with mixed per-row rates.
// The baseline reads the same cells as texts without any arithmetic.
#include <benchmark/benchmark.h>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/detail_triggers.h"
#include "core/calc/document_totals.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace {

using namespace lks;

constexpr int kRows = 500;

void DropDown(Sheet& format, int row, const QStringList& table, int number) {
  const CellRange cell = CellRange::Cell(FormatRow::kValueCol, row);
  format.SetKind(cell, CellKind::DropDown);
  format.SetItems(cell, table.mid(1).join(QLatin1Char('\t')));
  format.SetItemIndex(FormatRow::kValueCol, row, number - 1);
}

// 外税四捨五入 10 %, 20 lines per page, the initial settings' digits.
void MakeFormat(Sheet& format) {
  format.SetMaxCols(4);
  format.SetMaxRows(FormatRow::kCount);
  DropDown(format, FormatRow::kTaxKind, App().TaxKindNames, 4);
  const int digits[] = {2, 1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    DropDown(format, FormatRow::kDigitsQuantity + i, App().DigitOptionNames, digits[i]);
  }
  format.SetText(FormatRow::kValueCol, FormatRow::kTaxRate, QStringLiteral("10"));
  format.SetText(FormatRow::kValueCol, FormatRow::kLinesPerPage, QStringLiteral("20"));
  format.SetChecked(FormatRow::kValueCol, FormatRow::kDiscountToGross, true);
}

// Items on every row, a discount every 7th row, a subtotal every 10th, a
// mid-total every 50th and a grand total on the last; per-row rates blank,
// 8, 10 and -1 in turn.
void MakeDetail(Sheet& detail, const Sheet& format) {
  PrepareDetailSheet(detail);
  RefreshDetailSheet(detail, format, DetailSheetDefaults(),
                     DetailRefresh::RowHeaders | DetailRefresh::Digits | DetailRefresh::TaxColumn);
  const char* rates[] = {"", "8.0", "10.0", "-1.0"};
  for (int row = 1; row <= kRows; ++row) {
    if (row == kRows)
      ApplyRowType(detail, RowType::GrandTotal, row);
    else if (row % 50 == 0)
      ApplyRowType(detail, RowType::MidTotal, row);
    else if (row % 10 == 0)
      ApplyRowType(detail, RowType::Subtotal, row);
    else if (row % 7 == 0) {
      ApplyRowType(detail, RowType::Discount, row);
      detail.SetText(DetailCol::kUnitPrice, row, QStringLiteral("%1").arg(row));
    } else {
      detail.SetText(DetailCol::kName1, row, QStringLiteral("品名 %1").arg(row));
      detail.SetText(DetailCol::kQuantity, row, QStringLiteral("%1.5").arg(row % 9 + 1));
      detail.SetText(DetailCol::kUnitPrice, row,
                     QStringLiteral("1,%1").arg(row % 1000, 3, 10, QLatin1Char('0')));
      detail.SetText(DetailCol::kCostPrice, row, QStringLiteral("%1").arg(700 + row));
      detail.SetText(DetailCol::kRowTaxRate, row, QString::fromLatin1(rates[row % 4]));
    }
    CalcDetailRow(detail, format, row);
  }
  CalcSubtotals(detail);
}

struct Document {
  Document() {
    InitLimitsAndTables();
    MakeFormat(format);
    MakeDetail(detail, format);
  }
  Sheet format;
  Sheet detail;
};

// A quantity typed in row 123: the row, then every subtotal row.
void BM_KeystrokeRowAndSubtotals(benchmark::State& state) {
  Document doc;
  const QString quantities[] = {QStringLiteral("3.0"), QStringLiteral("4.5")};
  int i = 0;
  for (auto _ : state) {
    doc.detail.SetText(DetailCol::kQuantity, 123, quantities[i++ & 1]);
    DetailCellChanged(doc.detail, doc.format, DetailCol::kQuantity, 123);
  }
  if (doc.detail.Text(DetailCol::kAmount, kRows).isEmpty()) state.SkipWithError("no grand total");
}
BENCHMARK(BM_KeystrokeRowAndSubtotals)->Unit(benchmark::kMicrosecond);

void BM_DocumentTotals25Pages(benchmark::State& state) {
  Document doc;
  for (auto _ : state) {
    DocumentTotals totals = CalcDocumentTotals(doc.detail, doc.format);
    benchmark::DoNotOptimize(totals);
    if (!totals.ok || totals.totals.PageCount() != 25) state.SkipWithError("wrong totals");
  }
}
BENCHMARK(BM_DocumentTotals25Pages)->Unit(benchmark::kMicrosecond);

// Baseline: the texts the totals read (row type, rate, three amounts), no arithmetic.
void BM_BaselineReadCells(benchmark::State& state) {
  Document doc;
  const int cols[] = {DetailCol::kRowType, DetailCol::kRowTaxRate, DetailCol::kAmount,
                      DetailCol::kCostAmount, DetailCol::kGrossAmount};
  for (auto _ : state) {
    qsizetype length = 0;
    for (int row = 1; row <= kRows; ++row) {
      for (int col : cols) length += doc.detail.Text(col, row).size();
    }
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_BaselineReadCells)->Unit(benchmark::kMicrosecond);

}  // namespace
