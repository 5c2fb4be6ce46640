// Text export and import of a document of 500 detail rows, separator ","
// and delimiter '"' (goal: each under 20 ms): the export copies the rows
// from the sheet and writes the CP932 file; the import reads and checks the
// whole file, turns the lines into rows and appends them to an empty detail
// sheet with the subtotals recomputed. The baseline writes and reads the
// same bytes with no conversion at all.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/auxiliary/text_io.h"
#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/sheet_setup.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace {

using namespace lks;
namespace Col = DetailCol;

constexpr int kRows = 500;

// Nine item rows with Japanese names and every number column, then a subtotal.
void FillDocument(Sheet& detail) {
  PrepareDetailSheet(detail);
  for (int row = 1; row <= kRows; ++row) {
    if (row % 10 == 0) {
      ApplyRowType(detail, RowType::Subtotal, row);
      detail.SetText(Col::kName1, row, QStringLiteral("【 小計 】"));
      continue;
    }
    ApplyRowType(detail, RowType::Normal, row);
    detail.SetText(Col::kName1, row, QStringLiteral("配管用炭素鋼鋼管 SGP %1A, 継手付き").arg(row));
    detail.SetText(Col::kName2, row, QStringLiteral("ｽﾃﾝﾚｽ製"));
    detail.SetText(Col::kQuantity, row, QString::number(row % 7 + 1));
    detail.SetText(Col::kUnit, row, QStringLiteral("本"));
    detail.SetText(Col::kUnitPrice, row, QStringLiteral("1,250"));
    detail.SetText(Col::kRemark, row, QStringLiteral("現場搬入"));
    detail.SetText(Col::kCostPrice, row, QStringLiteral("900"));
    CalcDetailRow(detail, DocumentSettings{}, row);
  }
  CalcSubtotals(detail);
}

struct Fixture {
  Fixture() {
    InitLimitsAndTables();
    FillDocument(source);
    path = dir.filePath(QStringLiteral("detail.csv"));
    request.operation = TextOperation::DetailExport;
    request.fileName = path;
    request.separator = 1;
    request.delimiter = 1;
  }
  QTemporaryDir dir;
  QString path;
  Sheet source;
  TextIoRequest request;
};

void BM_ExportFiveHundredDetailRows(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    const TextRows rows = SheetRowsForText(f.source, 1, kRows, DetailTextColumns());
    if (!WriteDelimitedFile(f.path, rows, QLatin1Char(','), QLatin1Char('"')))
      state.SkipWithError("write failed");
  }
  state.counters["bytes"] = double(QFile(f.path).size());
}
BENCHMARK(BM_ExportFiveHundredDetailRows)->Unit(benchmark::kMillisecond);

void BM_ImportFiveHundredDetailRows(benchmark::State& state) {
  Fixture f;
  WriteDelimitedFile(f.path, SheetRowsForText(f.source, 1, kRows, DetailTextColumns()),
                     QLatin1Char(','), QLatin1Char('"'));
  Sheet target;
  Sheet format;
  SetUpFormatSheet(format);
  int appended = 0;
  for (auto _ : state) {
    state.PauseTiming();
    target.SetMaxRows(0);  // an empty document
    PrepareDetailSheet(target);
    state.ResumeTiming();
    const TextReadResult read = ReadDelimitedFile(f.path, QLatin1Char(','), QLatin1Char('"'),
                                                  DetailFileColumns(1), kRows);
    appended = AppendDetailRows(target, format, DetailRowsFromText(read.rows, 1));
  }
  if (appended != kRows) state.SkipWithError("not every row was imported");
  if (target.ClipText(1, 1, Col::kStoredCount, kRows) !=
      f.source.ClipText(1, 1, Col::kStoredCount, kRows))
    state.SkipWithError("the imported rows differ from the exported ones");
}
BENCHMARK(BM_ImportFiveHundredDetailRows)->Unit(benchmark::kMillisecond);

void BM_BaselineWriteAndReadTheSameBytes(benchmark::State& state) {
  Fixture f;
  WriteDelimitedFile(f.path, SheetRowsForText(f.source, 1, kRows, DetailTextColumns()),
                     QLatin1Char(','), QLatin1Char('"'));
  QFile in(f.path);
  in.open(QIODevice::ReadOnly);
  const QByteArray bytes = in.readAll();
  const QString copy = f.dir.filePath(QStringLiteral("copy.csv"));
  for (auto _ : state) {
    QFile out(copy);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    QFile back(copy);
    back.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(back.readAll().size());
  }
}
BENCHMARK(BM_BaselineWriteAndReadTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
