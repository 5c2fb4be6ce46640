#pragma once
// An SQLite VFS over the platform's own that counts the openings of the
// database files and the bytes read from them (not their journals), and counts the writes,
// syncs and truncations of every file it opens (database, journal,
// super-journal) and can fail the n-th of them the way a full or failing
// disk does: a write reports SQLITE_FULL, a sync SQLITE_IOERR_FSYNC, a
// truncation SQLITE_IOERR_TRUNCATE. Instead of failing, it can also end the process
// with SIGKILL right before the n-th operation (crash tests).
//
// While a FaultVfs object lives, the store opens every data file through it
// (SetStoreVfs); afterwards the store is back on the default VFS.
#include <QMutex>
#include <QStringList>
#include <QtGlobal>
#include <atomic>

namespace lks::test {

class FaultVfs {
 public:
  enum class Mode {
    FailOnce,     // only the n-th operation fails
    FailOnwards,  // the n-th and every later one fail (the disk stays full)
    Kill,         // the process is killed with SIGKILL before the n-th one
  };
  static constexpr const char* kName = "lks-fault";

  FaultVfs();
  ~FaultVfs();
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // Counting starts again at 0; n = 0 never fails.
  void Arm(int n, Mode mode = Mode::FailOnce);
  void Disarm() { Arm(0); }
  // Operations seen since Arm, and whether the n-th one was reached.
  int Count() const { return count_.load(); }
  bool Fired() const { return fired_.load(); }

  // Bytes read from database files since the last ResetReadBytes.
  qint64 ReadBytes() const { return readBytes_.load(); }
  void ResetReadBytes() { readBytes_ = 0; }

  // How often the database file of that name (without its folder) was
  // opened since this object was made.
  int Opens(const QString& fileName) const;

  // Called by the file methods: true when this operation must fail.
  static bool NextOperationFails();
  static void CountRead(qint64 bytes);
  static void CountOpen(const char* path);

 private:
  std::atomic<int> count_{0};
  std::atomic<int> failAt_{0};
  std::atomic<bool> fired_{false};
  std::atomic<qint64> readBytes_{0};
  Mode mode_ = Mode::FailOnce;
  mutable QMutex openedLock_;
  QStringList opened_;  // file names of the database files opened
};

}  // namespace lks::test
