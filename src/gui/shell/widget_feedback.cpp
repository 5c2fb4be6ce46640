#include "gui/shell/widget_feedback.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <utility>

#include "gui/shell/window_helpers.h"

namespace lks::gui {

void WidgetFeedback::SetStatusLabel(bool busy, const QString& text) {
  lks::SetStatusLabel(statusLabel_, busy, text);
}

void WidgetFeedback::ShowBusy(bool on, const QString& text) { lks::ShowBusy(statusBar_, on, text); }

void WidgetFeedback::Progress(ProgressStep step, int count) {
  if (!progress_) return;
  if (step == ProgressStep::Advance) {
    // A loop advances once per item: the bar follows at most every
    // kProgressIntervalMs, with what was advanced meanwhile.
    pendingAdvance_ += std::max(0, count);
    if (sinceShown_.isValid() && sinceShown_.elapsed() < kProgressIntervalMs) return;
    count = std::exchange(pendingAdvance_, 0);
  } else {
    pendingAdvance_ = 0;
  }
  sinceShown_.start();
  // A progress bar repaints itself at once when its value changes; with
  // updates held it is painted with the window's next paint instead, so the
  // work it follows is not slowed down by painting.
  progress_->setUpdatesEnabled(false);
  lks::Progress(progress_, step, count);
  progress_->setUpdatesEnabled(true);
}

void WidgetFeedback::ProcessEvents() { QCoreApplication::processEvents(); }

void WidgetFeedback::Pause(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
}

void WidgetFeedback::Beep() { QApplication::beep(); }

void WidgetFeedback::ShowRefusal(const QString& text) {
  if (statusBar_) statusBar_->showMessage(text, 10000);
}

}  // namespace lks::gui
