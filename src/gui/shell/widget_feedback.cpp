#include "gui/shell/widget_feedback.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace lks::gui {

WidgetFeedback::~WidgetFeedback() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
}

void PaintStatusLabel(QLabel* label, bool busy) {
  label->setProperty("busy", busy);
  label->setStyleSheet(busy ? QStringLiteral("QLabel { background: #FFD0FF; color: rgb(0,0,160); "
                                             "border: 1px solid #C8A0C8; padding: 2px 6px; }")
                            : QStringLiteral("QLabel { background: #E8E8E8; color: black; "
                                             "border: 1px solid #B8B8B8; padding: 2px 6px; }"));
}

void WidgetFeedback::SetStatusLabel(bool busy, const QString& text) {
  if (!statusLabel_) return;
  statusLabel_->setText(text);
  PaintStatusLabel(statusLabel_, busy);
  statusLabel_->repaint();
}

void WidgetFeedback::ShowBusy(bool on, const QString& text) {
  if (statusBar_) {
    if (on) statusBar_->showMessage(text);
    else statusBar_->clearMessage();
    statusBar_->repaint();
  }
  if (on && !waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!on && waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = on;
}

void WidgetFeedback::Progress(ProgressStep step, int count) {
  if (!progress_) return;
  switch (step) {
    case ProgressStep::Start:
      progress_->setMaximum(qMax(1, count));
      progress_->setValue(0);
      break;
    case ProgressStep::Advance:
      progress_->setValue(qMin(progress_->maximum(), progress_->value() + count));
      break;
    case ProgressStep::Full: progress_->setValue(progress_->maximum()); break;
    case ProgressStep::End: progress_->setValue(0); break;
  }
  progress_->repaint();
}

void WidgetFeedback::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace lks::gui
