#include "gui/shell/widget_feedback.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "gui/shell/window_helpers.h"

namespace lks::gui {

void WidgetFeedback::SetStatusLabel(bool busy, const QString& text) {
  lks::SetStatusLabel(statusLabel_, busy, text);
}

void WidgetFeedback::ShowBusy(bool on, const QString& text) { lks::ShowBusy(statusBar_, on, text); }

void WidgetFeedback::Progress(ProgressStep step, int count) { lks::Progress(progress_, step, count); }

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
