#pragma once
// What core code shows while it works: the status label of a window, the
// main window's status bar with the wait cursor, and the thin progress bar.
// The GUI installs the widget implementation; tests record the calls.
#include <QString>

namespace lks {

enum class ProgressStep { Start, Advance, Full, End };

class Feedback {
 public:
  virtual ~Feedback() = default;
  // The status label of the window in front: busy colours or idle colours.
  virtual void SetStatusLabel(bool busy, const QString& text) { (void)busy; (void)text; }
  // Status bar text and wait cursor of the main window.
  virtual void ShowBusy(bool on, const QString& text) { (void)on; (void)text; }
  // "stt" count / "ing" count / "max" / "end".
  virtual void Progress(ProgressStep step, int count) { (void)step; (void)count; }
  // Let pending window events run (repaint, cell edits ending).
  virtual void ProcessEvents() {}
  // Keep what is shown (a full progress bar) for ms milliseconds.
  virtual void Pause(int ms) { (void)ms; }
  // The system's warning sound, for a value a screen refuses.
  virtual void Beep() {}
  // Tells, where the eye is, that a typed value was refused (the sound may
  // be off).
  virtual void ShowRefusal(const QString& text) { (void)text; }
};

// The status bar text of a wait: "しばらくお待ちください…".
QString BusyWaitText();

Feedback& CurrentFeedback();
void InstallFeedback(Feedback* feedback);  // nullptr restores the silent one

}  // namespace lks
