// The document sheets' own costs: laying out every sheet of the five screens
// (start-up), the key a user holds down longest on the detail sheet, and
// finding the next free row of a full-length detail sheet. Baselines in the
// same run: a bare 18 × 500 sheet made and filled with its normal-row marks,
// a plain move of the active cell, and reading every text of the sheet once.
#include <benchmark/benchmark.h>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"

namespace {

using namespace lks;

void Prepare() {
  InitLimitsAndTables();
  ApplySettingsDefaults();
}

void BM_SetUpAllSheets(benchmark::State& state) {
  Prepare();
  DocumentSheets sheets;
  for (auto _ : state) sheets.SetUp();
}
BENCHMARK(BM_SetUpAllSheets)->Unit(benchmark::kMillisecond);

void BM_BaselineBareDetailSheet(benchmark::State& state) {
  for (auto _ : state) {
    Sheet sheet(DetailCol::kCount, 500);
    for (int row = 1; row <= 500; ++row) sheet.SetText(1, row, QStringLiteral("+"));
    benchmark::DoNotOptimize(sheet.MaxRows());
  }
}
BENCHMARK(BM_BaselineBareDetailSheet)->Unit(benchmark::kMillisecond);

// Ctrl+Home and Ctrl+End in turn on the detail sheet: each scans for the
// first or last enterable cell and moves there.
void BM_DetailCtrlHomeEnd(benchmark::State& state) {
  Prepare();
  DocumentSheets sheets;
  Sheet& detail = sheets.Detail();
  const SheetKeyBlock block{DetailCol::kName1, DetailCol::kCount, 1, 500, 25};
  bool end = true;
  for (auto _ : state) {
    HandleSheetKey(detail, block, end ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier, {});
    end = !end;
  }
  if (detail.ActiveRow() != 1 && detail.ActiveRow() != 500) state.SkipWithError("no move");
}
BENCHMARK(BM_DetailCtrlHomeEnd)->Unit(benchmark::kMicrosecond);

void BM_BaselineSetActiveCell(benchmark::State& state) {
  Prepare();
  DocumentSheets sheets;
  Sheet& detail = sheets.Detail();
  bool end = true;
  for (auto _ : state) {
    detail.SetActiveCell(end ? DetailCol::kCount : DetailCol::kName1, end ? 500 : 1);
    end = !end;
  }
}
BENCHMARK(BM_BaselineSetActiveCell)->Unit(benchmark::kMicrosecond);

// An empty document: the scan reads every cell before it finds nothing.
void BM_LastRowHoldingDataEmpty(benchmark::State& state) {
  Prepare();
  DocumentSheets sheets;
  for (auto _ : state) benchmark::DoNotOptimize(LastRowHoldingData(sheets.Detail()));
}
BENCHMARK(BM_LastRowHoldingDataEmpty)->Unit(benchmark::kMicrosecond);

void BM_BaselineReadEveryText(benchmark::State& state) {
  Prepare();
  DocumentSheets sheets;
  const Sheet& detail = sheets.Detail();
  for (auto _ : state) {
    qsizetype total = 0;
    for (int row = 1; row <= detail.MaxRows(); ++row)
      for (int col = 1; col <= detail.MaxCols(); ++col) total += detail.Text(col, row).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BaselineReadEveryText)->Unit(benchmark::kMicrosecond);

}  // namespace
