#pragma once
#include <QTemporaryDir>

#include "core/shell/settings_registry.h"

namespace lks::test {

// Points the per-user settings ("lks50", section "zzz") at an INI file in a
// fresh folder for its lifetime, so that tests never touch the user's own.
class TempSettings {
 public:
  TempSettings() { UseSettingsFile(dir_.filePath(QStringLiteral("lks50.ini"))); }
  ~TempSettings() { UseSettingsFile(QString()); }
  QString FilePath() const { return dir_.filePath(QStringLiteral("lks50.ini")); }

 private:
  QTemporaryDir dir_;
};

}  // namespace lks::test
