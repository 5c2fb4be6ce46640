// Copying 100 document files of 500 detail rows into another group as the
// copy command does it (the destination counted, the limit checked, the
// records copied in one transaction over both files), against one bare
// INSERT ... SELECT of the same rows between the same two files, measured
// in the same run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "core/files/doc_operations.h"
#include "core/shell/app_state.h"
#include "support/fake_environment.h"
#include "support/scripted_answerer.h"
#include "transfer_fixture.h"

namespace {

using namespace lks;
using namespace lks::test;

void BM_CopyDocsToGroup100(benchmark::State& state) {
  InitLimitsAndTables();
  TransferFixture f;
  FakeEnvironment clock;
  ScriptedAnswerer answers;  // a box would mean a failure: No to all
  if (!f.ok) {
    state.SkipWithError("fixture failed");
    return;
  }
  App().CurrentGroup = 1;
  DocSelection& selection = SelectedDocs();
  double copyMs = 0, bareMs = 0;
  for (auto _ : state) {
    f.EmptyDestination();
    clock.Advance(1);  // keys of a new second: no waiting for the next one
    selection.SelectedKeys = DocKeys(1, 100);
    QElapsedTimer t;
    t.start();
    const bool ok = CopyToGroup(2);
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ok || selection.Done.count(true) != 100 || !answers.boxes.isEmpty())
      state.SkipWithError("copy failed");
    state.SetIterationTime(ms / 1000);
    copyMs += ms;

    f.EmptyDestination();
    t.restart();
    if (!f.BareInsertSelect()) state.SkipWithError("bare insert failed");
    bareMs += t.nsecsElapsed() / 1e6;
  }
  const double n = double(state.iterations());
  state.counters["bare_insert_select_ms"] = bareMs / n;
  state.counters["copy_ms"] = copyMs / n;
  state.counters["ratio"] = copyMs / bareMs;
}
BENCHMARK(BM_CopyDocsToGroup100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
