#pragma once
// What core code shows while it works, on the real windows: the status label
// of the window in front, the main window's status bar with the wait
// cursor, and its thin progress bar.
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include "core/shell/feedback.h"

namespace lks::gui {

class WidgetFeedback final : public Feedback {
 public:
  void SetStatusLabel(bool busy, const QString& text) override;
  void ShowBusy(bool on, const QString& text) override;
  void Progress(ProgressStep step, int count) override;
  void ProcessEvents() override;
  void Pause(int ms) override;
  void Beep() override;
  void ShowRefusal(const QString& text) override;

  // The windows register their parts as they are built.
  void AttachStatusLabel(QLabel* label) { statusLabel_ = label; }
  void AttachStatusBar(QStatusBar* bar) { statusBar_ = bar; }
  void AttachProgressBar(QProgressBar* bar) { progress_ = bar; }

 private:
  QPointer<QLabel> statusLabel_;
  QPointer<QStatusBar> statusBar_;
  QPointer<QProgressBar> progress_;
  QElapsedTimer sinceShown_;  // since the bar last changed
  int pendingAdvance_ = 0;    // advanced since then, not shown yet
};

// The shortest time between two changes of the progress bar while a loop
// advances it.
inline constexpr int kProgressIntervalMs = 50;

}  // namespace lks::gui
