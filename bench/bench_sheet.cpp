// Writing the 15 stored columns of a full detail sheet (500 rows) as clip
// text and reading them back: what loading and saving a document costs the
// sheet. The baseline splits and joins the same text with QString alone.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/shell/sheet.h"

namespace {

constexpr int kCols = 15;
constexpr int kRows = 500;

QString DetailClip() {
  QStringList rows;
  for (int r = 1; r <= kRows; ++r) {
    QStringList cells;
    for (int c = 1; c <= kCols; ++c) {
      if (c == 1)
        cells << QStringLiteral("+");
      else if (c == 2 || c == 3)
        cells << QStringLiteral("品名テキスト%1").arg(r);
      else if (c == 5)
        cells << QStringLiteral("式");
      else if (c == 8)
        cells << QString();
      else
        cells << QStringLiteral("%1,%2.00").arg(r).arg(100 + c);
    }
    rows << cells.join(QLatin1Char('\t'));
  }
  return rows.join(QStringLiteral("\r\n"));
}

void BM_SheetClipWriteAndRead(benchmark::State& state) {
  const QString clip = DetailClip();
  lks::Sheet sheet(18, kRows);
  for (auto _ : state) {
    sheet.SetClipText(1, 1, kCols, kRows, clip);
    QString back = sheet.ClipText(1, 1, kCols, kRows);
    benchmark::DoNotOptimize(back);
    if (back.size() != clip.size()) state.SkipWithError("clip text differs");
  }
}
BENCHMARK(BM_SheetClipWriteAndRead)->Unit(benchmark::kMillisecond);

void BM_BaselineSplitAndJoin(benchmark::State& state) {
  const QString clip = DetailClip();
  for (auto _ : state) {
    QStringList rows = clip.split(QStringLiteral("\r\n"));
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const QString& row : rows) cells.append(row.split(QLatin1Char('\t')));
    QStringList joined;
    joined.reserve(cells.size());
    for (const QStringList& row : cells) joined.append(row.join(QLatin1Char('\t')));
    QString back = joined.join(QStringLiteral("\r\n"));
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_BaselineSplitAndJoin)->Unit(benchmark::kMillisecond);

}  // namespace
