// The backup of a full data folder (CommonDb and 50 groups of 1,200
// document files each, and lks50x.dt1) against a bare copy of the same
// files measured in the same run: once as a plain file copy, once with
// every copy synced to the disk as a sound backup must be.
//
// LKS_BACKUP_BENCH_ROWS sets the detail rows of each document file (10 by default).
#include <benchmark/benchmark.h>

#include <QDir>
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

void BareCopy(benchmark::State& state, bool synced) {
  FullFolder& f = Folder();
  if (!f.ok) return state.SkipWithError("fixture");
  const QStringList names = BackupSetNames(f.data.Path());
  for (auto _ : state) {
    state.PauseTiming();
    if (!EmptyTarget()) return state.SkipWithError("empty target");
    state.ResumeTiming();
    for (const QString& name : names) {
      if (!QFile::copy(f.data.File(name), f.target.File(name)))
        return state.SkipWithError("copy");
      if (synced && !SyncPath(f.target.File(name))) return state.SkipWithError("sync");
    }
  }
  state.SetBytesProcessed(state.iterations() * f.bytes);
  state.counters["files"] = double(names.size());
  state.counters["MB"] = double(f.bytes) / 1e6;
}

void BM_BareFileCopy(benchmark::State& state) { BareCopy(state, false); }
void BM_BareFileCopySynced(benchmark::State& state) { BareCopy(state, true); }

// ShellCopy of the backup: each database file through the engine's backup
// under a shared lock, synced, checked (password, integrity check), renamed.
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

BENCHMARK(BM_BareFileCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareFileCopySynced)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace lks::test
