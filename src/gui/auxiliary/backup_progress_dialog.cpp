/*
 * Shows backup and restore copy progress in a Qt progress dialog. Begin creates a window-modal
 * dialog whose range is the file count, and Step updates the label and value for each file and
 * reports whether the user cancelled. End fills the bar and disposes of the dialog.
 * InstallBackupProgressDialog registers one static instance for the whole program.
 */
#include "gui/auxiliary/backup_progress_dialog.h"

#include <QCoreApplication>

#include "core/shell/answerer.h"
#include "gui/shell/widget_answerer.h"

namespace lks::gui {

void BackupProgressDialog::Begin(const QString& title, int fileCount) {
  // Any dialog left from an earlier copy is ended first, so only one exists.
  End();
  count_ = fileCount;
  dialog_ = new QProgressDialog(DialogOwner());
  dialog_->setObjectName(QStringLiteral("BackupProgress"));
  dialog_->setWindowTitle(FrameTitle(title));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setCancelButtonText(QStringLiteral("キャンセル"));
  dialog_->setMinimumDuration(0);
  dialog_->setMinimumWidth(420);
  dialog_->setRange(0, fileCount);
  dialog_->setValue(0);
  dialog_->show();
  // Processing events here lets the dialog paint before the first file is copied.
  QCoreApplication::processEvents();
}

bool BackupProgressDialog::Step(int done, const QString& fileName) {
  if (!dialog_) return true;
  // done counts finished files, so the label shows done+1: at done 0 of 5 it reads (1/5).
  dialog_->setLabelText(QStringLiteral("「") + fileName + QStringLiteral("」をコピーしています…") +
                        QStringLiteral("（%1/%2）").arg(done + 1).arg(count_));
  dialog_->setValue(done);
  QCoreApplication::processEvents();
  return !dialog_->wasCanceled();
}

void BackupProgressDialog::End() {
  if (!dialog_) return;
  dialog_->setValue(dialog_->maximum());
  dialog_->close();
  dialog_->deleteLater();
  dialog_ = nullptr;
}

void InstallBackupProgressDialog() {
  static BackupProgressDialog dialog;
  InstallCopyProgress(&dialog);
}

}  // namespace lks::gui
