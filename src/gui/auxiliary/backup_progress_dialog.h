#pragma once
// The progress window of the backup and restore copies: a modal progress
// dialog with the file being copied and a cancel button.
#include <QPointer>
#include <QProgressDialog>

#include "core/auxiliary/backup_progress.h"

namespace lks::gui {

class BackupProgressDialog final : public CopyProgress {
 public:
  void Begin(const QString& title, int fileCount) override;
  bool Step(int done, const QString& fileName) override;
  void End() override;

  // The dialog while a copy runs (tests look at it); nullptr otherwise.
  QProgressDialog* Dialog() const { return dialog_; }

 private:
  QPointer<QProgressDialog> dialog_;
  int count_ = 0;
};

// Installs the dialog as the copies' progress window (once, for the program).
void InstallBackupProgressDialog();

}  // namespace lks::gui
