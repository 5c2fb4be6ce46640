// The backup of a full data folder (CommonDb and 50 groups of 1,200
// document files each, and lks50x.dt1) against a bare copy of the same
// files measured in the same run: QFile::copy (the kernel's copy and, on
// Linux, a data sync of each file), and once more with an explicit sync.
// BM_BackupAgainstBareCopy times both in each iteration and reports the
// ratio.
//
// LKS_BACKUP_BENCH_ROWS sets the detail rows of each document file (10 by default).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "../tests/core/auxiliary/backup_fixture.h"
#include "core/auxiliary/backup_data.h"
#include "core/auxiliary/backup_files.h"
#include "support/fake_environment.h"
#include "support/scripted_answerer.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lks::test {
namespace {

constexpr int kGroups = 50;
constexpr int kDocsPerGroup = 1200;

int Rows() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("LKS_BACKUP_BENCH_ROWS", &ok);
  return ok && n > 0 ? n : 10;
}

struct FullFolder {
  TempFolder data, target;
  bool ok = false;
  qint64 bytes = 0;
  FullFolder() {
    InitLimitsAndTables();
    ok = MakeDataSet(data.Path(), 1, kGroups, kDocsPerGroup, Rows());
    for (const QString& name : BackupSetNames(data.Path())) bytes += QFileInfo(data.File(name)).size();
  }
};

FullFolder& Folder() {
  static FullFolder folder;
  return folder;
}

bool EmptyTarget() {
  QDir dir(Folder().target.Path());
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
    if (!dir.remove(name)) return false;
  return true;
}

bool SyncPath(const QString& path) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
#else
  (void)path;
  return true;
#endif
}

bool CopyBare(const QStringList& names, bool synced) {
  FullFolder& f = Folder();
  for (const QString& name : names) {
    if (!QFile::copy(f.data.File(name), f.target.File(name))) return false;
    if (synced && !SyncPath(f.target.File(name))) return false;
  }
  return true;
}

void BareCopy(benchmark::State& state, bool synced) {
  FullFolder& f = Folder();
  if (!f.ok) return state.SkipWithError("fixture");
  const QStringList names = BackupSetNames(f.data.Path());
  for (auto _ : state) {
    state.PauseTiming();
    if (!EmptyTarget()) return state.SkipWithError("empty target");
    state.ResumeTiming();
    if (!CopyBare(names, synced)) return state.SkipWithError("copy");
  }
  state.SetBytesProcessed(state.iterations() * f.bytes);
  state.counters["files"] = double(names.size());
  state.counters["MB"] = double(f.bytes) / 1e6;
}

void BM_BareFileCopy(benchmark::State& state) { BareCopy(state, false); }
void BM_BareFileCopySynced(benchmark::State& state) { BareCopy(state, true); }

// ShellCopy of the backup: each database file copied under a shared lock,
// checked (password, integrity check) on a second thread, synced, renamed.
void BM_Backup(benchmark::State& state) {
  FullFolder& f = Folder();
  if (!f.ok) return state.SkipWithError("fixture");
  FakeEnvironment env;
  ScriptedAnswerer answers;
  for (auto _ : state) {
    state.PauseTiming();
    if (!EmptyTarget()) return state.SkipWithError("empty target");
    state.ResumeTiming();
    if (!ShellCopy(BackupMode::Backup, f.data.Path(), f.target.Path()))
      return state.SkipWithError("backup failed");
  }
  state.SetBytesProcessed(state.iterations() * f.bytes);
}

// The backup's time; the counters give the bare copy's time of the same
// iteration and the ratio of the two.
void BM_BackupAgainstBareCopy(benchmark::State& state) {
  FullFolder& f = Folder();
  if (!f.ok) return state.SkipWithError("fixture");
  FakeEnvironment env;
  ScriptedAnswerer answers;
  const QStringList names = BackupSetNames(f.data.Path());
  double backupMs = 0, bareMs = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    if (!EmptyTarget()) return state.SkipWithError("empty target");
    t.start();
    if (!CopyBare(names, false)) return state.SkipWithError("copy");
    bareMs += t.nsecsElapsed() / 1e6;
    if (!EmptyTarget()) return state.SkipWithError("empty target");
    t.restart();
    if (!ShellCopy(BackupMode::Backup, f.data.Path(), f.target.Path()))
      return state.SkipWithError("backup failed");
    const double ms = t.nsecsElapsed() / 1e6;
    backupMs += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["bare_copy_ms"] = bareMs / double(state.iterations());
  state.counters["ratio"] = backupMs / bareMs;
}

BENCHMARK(BM_BareFileCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareFileCopySynced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BackupAgainstBareCopy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace lks::test
