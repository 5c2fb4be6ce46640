#pragma once
// The progress window of a backup or restore copy, with its cancel button.
// The GUI installs a progress dialog; until then (and in tests) nothing is
// shown and nothing is cancelled.
#include <QString>

namespace lks {

class CopyProgress {
 public:
  virtual ~CopyProgress() = default;
  virtual void Begin(const QString& title, int fileCount) {
    (void)title;
    (void)fileCount;
  }
  // Before file number done + 1 of the count; false when the user cancelled.
  virtual bool Step(int done, const QString& fileName) {
    (void)done;
    (void)fileName;
    return true;
  }
  virtual void End() {}
};

CopyProgress& CurrentCopyProgress();
void InstallCopyProgress(CopyProgress* progress);  // nullptr restores the silent one

}  // namespace lks
