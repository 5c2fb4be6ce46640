// Pasting 250 rows of the row clipboard at row 1 of a full detail sheet of
// 500 rows with a subtotal row every tenth row: the insert, the row headers,
// the look of every pasted row, the subtotals and the tax column. The
// baseline writes the same 250 rows into the sheet bare as clip text.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_row_ops.h"
#include "core/calc/detail_sheet.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace {

constexpr int kRows = 500;
constexpr int kPasted = 250;

QStringList RowCells(int row) {
  QStringList cells;
  const bool subtotal = row % 10 == 0;
  for (int col = 1; col <= lks::DetailCol::kStoredCount; ++col) {
    if (col == lks::DetailCol::kRowType)
      cells << (subtotal ? QStringLiteral("S") : QStringLiteral("+"));
    else if (col == lks::DetailCol::kName1)
      cells << (subtotal ? QStringLiteral("【 小計 】")
                         : QStringLiteral("品名テキスト%1").arg(row));
    else if (subtotal || col == lks::DetailCol::kRemark)
      cells << QString();
    else if (col == lks::DetailCol::kUnit)
      cells << QStringLiteral("式");
    else
      cells << QStringLiteral("%1,%2").arg(row).arg(100 + col);
  }
  return cells;
}

// A full sheet: every row used, a subtotal every tenth row.
void FillFull(lks::Sheet& detail) {
  for (int row = 1; row <= kRows; ++row) {
    const QStringList cells = RowCells(row);
    for (int col = 1; col <= cells.size(); ++col) detail.SetText(col, row, cells.at(col - 1));
    lks::ApplyRowType(detail, row % 10 == 0 ? lks::RowType::Subtotal : lks::RowType::Normal, row);
  }
}

struct Sheets {
  Sheets() {
    lks::InitLimitsAndTables();
    format.SetText(lks::FormatRow::kValueCol, lks::FormatRow::kLinesPerPage, QStringLiteral("20"));
    lks::PrepareDetailSheet(detail);
    for (int row = 1; row <= kPasted; ++row) clip.rows << RowCells(row);
  }
  lks::Sheet detail;
  lks::Sheet format{4, lks::FormatRow::kCount};
  lks::RowClipboard clip;
};

void BM_PasteRowsAtTopOfAFullSheet(benchmark::State& state) {
  Sheets s;
  lks::DetailSheetContext context{s.detail, s.format, {}};
  for (auto _ : state) {
    state.PauseTiming();
    FillFull(s.detail);
    state.ResumeTiming();
    lks::PasteDetailRows(context, 1, s.clip);
  }
  if (s.detail.Text(lks::DetailCol::kName1, kPasted + 1) != QStringLiteral("品名テキスト1"))
    state.SkipWithError("the old row 1 is not below the pasted rows");
}
BENCHMARK(BM_PasteRowsAtTopOfAFullSheet)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteTheSameRowsBare(benchmark::State& state) {
  Sheets s;
  FillFull(s.detail);
  const QString clipText = s.detail.ClipText(1, 1, lks::DetailCol::kStoredCount, kPasted);
  for (auto _ : state) {
    state.PauseTiming();
    FillFull(s.detail);
    state.ResumeTiming();
    s.detail.SetClipText(1, 1, lks::DetailCol::kStoredCount, kPasted, clipText);
  }
}
BENCHMARK(BM_BaselineWriteTheSameRowsBare)->Unit(benchmark::kMillisecond);

}  // namespace
