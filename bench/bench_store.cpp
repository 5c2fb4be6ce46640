// Speed of the data store: creating the data files of an empty folder,
// counting a full group, and moving documents between two group files
// compared with a bare INSERT ... SELECT of the same rows between the same
// two files, measured in the same run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "../tests/core/store/store_fixtures.h"
#include "transfer_fixture.h"
#include "core/store/ensure_files.h"
#include "core/store/transfer.h"
#include "support/fake_environment.h"

namespace {

using namespace lks;
using namespace lks::test;

// Each round builds a fresh empty data folder and later removes it with timing paused, so only
// EnsureDataFiles is measured; the fixed 10 iterations keep the run short.
void BM_CreateAllDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<DataFolderFixture>();
    state.ResumeTiming();
    if (!EnsureDataFiles({}, QString(), false)) state.SkipWithError("creation failed");
    state.PauseTiming();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateAllDataFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CountDocs1200(benchmark::State& state) {
  DataFolderFixture folder;
  // Group 1 gets 1200 documents of 20 detail rows each, made once before timing; if the setup
  // fails, the benchmark stops before any round.
  if (!CreateDataFile(1) || !AddDocs(folder.Group(1), 1, 1200, 20)) {
    state.SkipWithError("fixture failed");
    return;
  }
  qint64 n = 0;
  for (auto _ : state) {
    // A count other than 1200 is reported as an error, like a failed call.
    if (!CountDocs(folder.Group(1), n) || n != 1200) state.SkipWithError("count failed");
  }
}
BENCHMARK(BM_CountDocs1200)->Unit(benchmark::kMillisecond);

void BM_TransferRecords100(benchmark::State& state) {
  TransferFixture f;
  FakeEnvironment clock;
  if (!f.ok) {
    state.SkipWithError("fixture failed");
    return;
  }
  const QStringList keys = DocKeys(1, 100);
  QStringList newKeys;
  double transferMs = 0, bareMs = 0;
  for (auto _ : state) {
    // Both copies start from the same empty group 2 file, restored from the saved copy outside the
    // measured span.
    f.EmptyDestination();
    clock.Advance(1);
    QElapsedTimer t;
    t.start();
    const bool ok = TransferRecords(12, 1200, f.folder.Group(1), f.folder.Group(2),
                                    Passwords().dataFiles, "TblDoc", "qIduIDX", keys, newKeys);
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ok) state.SkipWithError("transfer failed");
    // UseManualTime makes only the transfer's time count as the iteration time, converted from ms
    // to seconds; the bare INSERT ... SELECT is measured afterwards and shows only in the
    // counters.
    state.SetIterationTime(ms / 1000);
    transferMs += ms;

    f.EmptyDestination();
    t.restart();
    if (!f.BareInsertSelect()) state.SkipWithError("bare insert failed");
    bareMs += t.nsecsElapsed() / 1e6;
  }
  const double n = double(state.iterations());
  state.counters["bare_insert_select_ms"] = bareMs / n;
  state.counters["transfer_ms"] = transferMs / n;
  // The counters are averages per iteration; for example, 450 ms of transfers against 150 ms of
  // bare copies over 15 rounds gives 30, 10 and a ratio of 3.
  state.counters["ratio"] = transferMs / bareMs;
}
BENCHMARK(BM_TransferRecords100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
