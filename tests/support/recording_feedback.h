/*
 * A Feedback that stores every status text, busy text, progress step and beep in public fields for
 * a test to read. It is installed for its lifetime, and it tracks progress as a running value
 * clamped to the maximum last given by Start.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "core/shell/feedback.h"

namespace lks::test {

// Records every status text and progress call; installed for its lifetime.
class RecordingFeedback final : public Feedback {
 public:
  RecordingFeedback() { InstallFeedback(this); }
  ~RecordingFeedback() override { InstallFeedback(nullptr); }

  void SetStatusLabel(bool busy, const QString& text) override {
    statusTexts.append(text);
    lastBusy = busy;
  }
  // Turning busy off records an empty text, so busyTexts keeps the on/off order.
  void ShowBusy(bool on, const QString& text) override {
    busyTexts.append(on ? text : QString());
    busy = on;
  }
  void Progress(ProgressStep step, int count) override {
    switch (step) {
      case ProgressStep::Start: progressMax = count; progressValue = 0; break;
      // Example: Start with 10, then Advance by 4 three times gives 4, 8, then 10 (clamped, not
      // 12).
      case ProgressStep::Advance: progressValue = std::min(progressMax, progressValue + count); break;
      case ProgressStep::Full: progressValue = progressMax; break;
      case ProgressStep::End: progressValue = 0; break;
    }
    // This counts every step kind, End included.
    ++progressCalls;
  }
  void Beep() override { ++beeps; }

  QStringList statusTexts;
  QStringList busyTexts;
  bool lastBusy = false;
  bool busy = false;
  int progressMax = 0;
  int progressValue = 0;
  int progressCalls = 0;
  int beeps = 0;
};

}  // namespace lks::test
