/*
 * Supplies the real environment and the switch that lets another one replace it.
 * CurrentEnvironment returns the object InstallEnvironment last set, or the built-in one. An
 * installed object is only pointed to, so it has to outlive its installation.
 */
#include "core/shell/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QSysInfo>
#include <QVersionNumber>

namespace lks {

QDateTime Environment::Now() const { return QDateTime::currentDateTime(); }

namespace {
// major.minor as a decimal: 6.1 -> 6.1, 5.15 -> 5.15 (not 6.5).
double VersionDecimal(int major, int minor) {
  // The minor number becomes the digits after the point. Minor 1 gives 6.1. Minor 15 is divided
  // down to 0.15, giving 5.15. A minor of 0 or below adds nothing.
  double fraction = minor > 0 ? minor : 0;
  while (fraction >= 1) fraction /= 10;
  return major + fraction;
}
}  // namespace

double Environment::OsVersion() const {
  const auto v = QOperatingSystemVersion::current();
  // An unknown OS type falls back to the kernel version string.
  if (v.majorVersion() >= 0 && v.type() != QOperatingSystemVersion::Unknown)
    return VersionDecimal(v.majorVersion(), v.minorVersion());
  // Linux and others: the kernel version stands for the OS version.
  const QVersionNumber k = QVersionNumber::fromString(QSysInfo::kernelVersion());
  return VersionDecimal(k.majorVersion(), k.minorVersion());
}

QString Environment::ProgramFolder() const {
  const QString exeDir = QCoreApplication::applicationDirPath();
  // The executable's folder is preferred when writable; otherwise the per-user location is created
  // if needed.
  if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable()) return exeDir;
  QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  // Used only when Qt gives no writable per-user location.
  if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.lks50");
  QDir().mkpath(data);
  return data;
}

QString Environment::InstalledDataFolder() const {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lks50"));
}

namespace {
const Environment g_real;
// Points to g_real until InstallEnvironment sets another object; passing nullptr points it back.
const Environment* g_env = &g_real;
}  // namespace

const Environment& CurrentEnvironment() { return *g_env; }
void InstallEnvironment(const Environment* env) { g_env = env ? env : &g_real; }

}  // namespace lks
