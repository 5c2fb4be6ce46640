#pragma once
#include <QDateTime>

#include "core/shell/environment.h"

namespace lks::test {

// A fixed clock, OS version and program folder; installed for its lifetime.
class FakeEnvironment final : public Environment {
 public:
  explicit FakeEnvironment(QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)),
                           QString programFolder = {})
      : now_(std::move(now)), programFolder_(std::move(programFolder)) {
    InstallEnvironment(this);
  }
  ~FakeEnvironment() override { InstallEnvironment(nullptr); }

  QDateTime Now() const override { return now_; }
  double OsVersion() const override { return os_; }
  QString ProgramFolder() const override { return programFolder_; }
  QString InstalledDataFolder() const override { return programFolder_; }

  void SetNow(const QDateTime& now) { now_ = now; }
  void Advance(int seconds) { now_ = now_.addSecs(seconds); }
  void SetOsVersion(double v) { os_ = v; }
  void SetProgramFolder(const QString& f) { programFolder_ = f; }

 private:
  QDateTime now_;
  QString programFolder_;
  double os_ = 6.1;
};

}  // namespace lks::test
