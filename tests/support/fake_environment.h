#pragma once
#include <QDateTime>
#include <QTemporaryDir>
#include <optional>

#include "core/shell/environment.h"

namespace lks::test {

// A fixed clock, OS version and program folder; installed for its lifetime.
// Without a program folder of its own it has a fresh, empty one: an empty
// folder name would make every file of the program folder (lks50x.dt2, the
// data folder's default with lks50x.dt1 and the databases, *.tmp) a path
// relative to the working directory, that is into the source tree when a
// test binary is run from there.
class FakeEnvironment final : public Environment {
 public:
  explicit FakeEnvironment(QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)),
                           QString programFolder = {})
      : now_(std::move(now)), programFolder_(std::move(programFolder)) {
    // Made only when needed: a crash test's child names its folder and ends
    // by SIGKILL, which would leave a folder of its own behind every time.
    if (programFolder_.isEmpty()) programFolder_ = ownFolder_.emplace().path();
    InstallEnvironment(this);
  }
  ~FakeEnvironment() override { InstallEnvironment(nullptr); }

  QDateTime Now() const override {
    if (ticking_) now_ = now_.addSecs(1);
    return now_;
  }
  double OsVersion() const override { return os_; }
  QString ProgramFolder() const override { return programFolder_; }
  QString InstalledDataFolder() const override { return programFolder_; }

  void SetNow(const QDateTime& now) { now_ = now; }
  void Advance(int seconds) { now_ = now_.addSecs(seconds); }
  // Every reading of the clock one second later than the one before, so that
  // an operation that waits for the next second never waits.
  void SetTicking(bool on) { ticking_ = on; }
  void SetOsVersion(double v) { os_ = v; }
  void SetProgramFolder(const QString& f) { programFolder_ = f; }

 private:
  std::optional<QTemporaryDir> ownFolder_;  // declared first: programFolder_ may name it
  mutable QDateTime now_;
  bool ticking_ = false;
  QString programFolder_;
  double os_ = 6.1;
};

}  // namespace lks::test
