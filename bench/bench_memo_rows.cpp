// The memo-row editor's wrap of 500 lines of mixed full- and half-width text
// into lines of at most 80 CP932 bytes (goal: under 5 ms). The baseline
// only splits the same text at its line breaks.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "core/calc/memo_rows.h"

namespace {

constexpr int kLines = 500;

// Lines of 20 to 60 characters, full-width and half-width mixed, so that
// the longer ones with many full-width characters run past 80 bytes and wrap.
QString MixedText() {
  const QString full = QStringLiteral("見積明細の備考です");
  const QString half = QStringLiteral("ABC-123 ｶﾀｶﾅ ");
  QStringList lines;
  for (int i = 0; i < kLines; ++i) {
    QString line;
    const int chars = 20 + (i * 7) % 41;
    for (int c = 0; line.size() < chars; ++c)
      line += (c + i) % 2 ? full.left(3 + c % 5) : half.left(4 + c % 6);
    lines << line.left(chars);
  }
  return lines.join(QStringLiteral("\r\n"));
}

void BM_WrapFiveHundredMixedLines(benchmark::State& state) {
  const QString text = MixedText();
  qsizetype count = 0;
  for (auto _ : state) {
    const QStringList lines = lks::WrapMemoLines(text, 80);
    count = lines.size();
    benchmark::DoNotOptimize(count);
  }
  if (count <= kLines) state.SkipWithError("no line was wrapped");
  state.counters["lines"] = double(count);
}
BENCHMARK(BM_WrapFiveHundredMixedLines)->Unit(benchmark::kMillisecond);

void BM_BaselineSplitAtLineBreaks(benchmark::State& state) {
  const QString text = MixedText();
  for (auto _ : state) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    benchmark::DoNotOptimize(lines.size());
  }
}
BENCHMARK(BM_BaselineSplitAtLineBreaks)->Unit(benchmark::kMillisecond);

}  // namespace
