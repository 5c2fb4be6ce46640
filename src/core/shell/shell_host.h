#pragma once
// What the shell's procedures ask of the windows: the initial menu, the main
// window and its five screens. The GUI installs the real windows; tests of
// core procedures install a recording one. Until one is installed, a host
// without windows answers every call with "nothing shown".
#include <QString>

namespace lks {

class Sheet;

// What a label shows: its text, its back colour ("#FFD0FF"; empty: the
// label's own) and whether it is shown.
struct LabelLook {
  QString text;
  QString backColour;
  bool visible = true;
};

class ShellHost {
 public:
  virtual ~ShellHost() = default;

  // Initial menu.
  virtual void ShowInitialMenu() {}
  virtual void SetInitialMenuEnabled(bool enabled) { (void)enabled; }
  // The buttons "grp", "dbc", "bak" and the group label (CheckCommonDb).
  virtual void SetCommonDbControlsEnabled(bool enabled) { (void)enabled; }

  // Loads the main window minimised with its five screens hidden, in the
  // stored placement, and unloads the initial menu. False if it failed.
  virtual bool LoadMainWindow() { return false; }
  virtual void ShowMainWindow() {}
  // Unloads every window; the program ends when control returns to the loop.
  virtual void EndProgram() {}
  virtual void SetWaitCursor(bool on) { (void)on; }

  // Screens of the main window: "aas", "aaf", "aao", "aam", "aar"; "" none.
  virtual QString ShownScreen() const { return {}; }
  virtual void HideShownScreen() {}
  virtual void ShowScreen(const QString& code) { (void)code; }
  virtual void SetControlEnabled(const QString& controlId, bool enabled) {
    (void)controlId;
    (void)enabled;
  }
  // The indicator (bright or dark green) and the pressed state of a screen button.
  virtual void SetScreenIndicator(const QString& code, bool active) {
    (void)code;
    (void)active;
  }
  // The group label of the window in front (initial menu or main window).
  virtual void SetGroupLabel(const QString& text) { (void)text; }
  // The main window's group label as a whole, to show a busy text on it and
  // give it back afterwards.
  virtual LabelLook GroupLabelLook() const { return {}; }
  virtual void SetGroupLabelLook(const LabelLook& look) { (void)look; }
  virtual void SetPositionLabel(const QString& text) { (void)text; }
  virtual void SetListSheetVisible(bool visible) { (void)visible; }
  // Stops or resumes repainting of the shown screen's sheet.
  virtual void SetScreenUpdates(bool on) { (void)on; }

  // CommitEdit: the focus to the left pane and pending events run, so that a
  // sheet ends its cell edit. RestoreFocus gives it back to the active
  // control of the shown screen.
  virtual void CommitEdit() {}
  virtual void RestoreFocus() {}
  // Gives the focus to the view of a sheet on the shown screen.
  virtual void FocusSheet(const Sheet& sheet) { (void)sheet; }
  // 1 undo, 11 cut, 12 copy, 13 paste, 14 delete, 21 select all.
  virtual void EditActiveControl(int operation) { (void)operation; }

  virtual void ShowHelpPage(const QString& path) { (void)path; }
  virtual void ShowVersionDialog() {}
  // Stores the main window's state and placement (SaveWindowPlacement).
  virtual void SaveMainWindowPlacement() {}
};

ShellHost& Host();
void InstallShellHost(ShellHost* host);  // nullptr restores the host without windows

}  // namespace lks
