#pragma once
#include <QTemporaryDir>

#include "core/shell/file_utils.h"

namespace lks::test {

// A fresh folder removed at the end of the test; Path() ends in "/".
class TempFolder {
 public:
  TempFolder() { dir_.setAutoRemove(true); }
  QString Path() const { return AddBackslash(dir_.path()); }
  // The path without the final "/", as the program names its own folder.
  QString Folder() const { return dir_.path(); }
  QString File(const QString& name) const { return Path() + name; }
  bool IsValid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace lks::test
