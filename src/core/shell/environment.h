#pragma once
// Today's date, the time of day, the OS version and the program's folder are
// read through one injectable environment so that keys, dates and start-up
// rules can be tested.
#include <QDateTime>
#include <QString>

namespace lks {

class Environment {
 public:
  virtual ~Environment() = default;
  virtual QDateTime Now() const;
  // major.minor of the running system, as a decimal number (6.1, 10.0 ...).
  virtual double OsVersion() const;
  // The per-computer folder of the application, without a trailing separator:
  // the executable's folder when writable, else the per-user data folder.
  virtual QString ProgramFolder() const;
  // Folder of the supplied read-only files (help pages, postal file) when
  // installed system-wide; looked up after ProgramFolder().
  virtual QString InstalledDataFolder() const;
};

const Environment& CurrentEnvironment();
void InstallEnvironment(const Environment* env);  // nullptr restores the real one

}  // namespace lks
