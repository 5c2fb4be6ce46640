/*
 * Stands in for the windowed shell host: each override either appends a word to calls or stores
 * the value it received in a public field for tests to read. LoadMainWindow returns
 * loadMainWindowResult, and ShownScreen returns whatever ShowScreen last set. The constructor
 * installs the object as the current host and the destructor installs null, so destroying any
 * instance clears the host even if another was installed later.
 */
#pragma once
#include <QHash>
#include <QStringList>

#include "core/shell/shell_host.h"

namespace lks::test {

// A shell host without windows that records what the procedures asked for;
// installed for its lifetime.
class RecordingHost final : public ShellHost {
 public:
  RecordingHost() { InstallShellHost(this); }
  ~RecordingHost() override { InstallShellHost(nullptr); }

  void ShowInitialMenu() override { calls << "ShowInitialMenu"; }
  void SetInitialMenuEnabled(bool e) override { calls << QStringLiteral("MenuEnabled %1").arg(e); }
  // Counts calls so a test can tell whether the common db controls were updated at all, not just
  // their last state.
  void SetCommonDbControlsEnabled(bool e) override { commonDbEnabled = e; ++commonDbChecks; }
  bool LoadMainWindow() override {
    calls << "LoadMainWindow";
    return loadMainWindowResult;
  }
  void ShowMainWindow() override { calls << "ShowMainWindow"; }
  // Both logs the call and sets ended; tests that start twice reset ended by hand.
  void EndProgram() override {
    calls << "EndProgram";
    ended = true;
  }
  void SetWaitCursor(bool on) override { waitCursor = on; }
  QString ShownScreen() const override { return shown; }
  // Clears shown without logging, whereas ShowScreen both sets shown and logs it, so commands that
  // check the current screen see the last one shown.
  void HideShownScreen() override { shown.clear(); }
  void ShowScreen(const QString& code) override {
    shown = code;
    calls << "ShowScreen " + code;
  }
  void SetControlEnabled(const QString& id, bool e) override { enabled[id] = e; }
  void SetScreenIndicator(const QString& code, bool active) override { indicators[code] = active; }
  void SetGroupLabel(const QString& t) override { groupLabel = t; }
  void SetPositionLabel(const QString& t) override { positionLabel = t; }
  void SetListSheetVisible(bool v) override { listSheetVisible = v; }
  void SetScreenUpdates(bool on) override { calls << QStringLiteral("Updates %1").arg(on); }
  void CommitEdit() override { calls << "CommitEdit"; }
  void RestoreFocus() override { calls << "RestoreFocus"; }
  void EditActiveControl(int op) override { calls << QStringLiteral("Edit %1").arg(op); }
  void ShowHelpPage(const QString& path) override { calls << "Help " + path; }
  void ShowVersionDialog() override { calls << "Version"; }
  void SaveMainWindowPlacement() override { calls << "SavePlacement"; }

  QStringList calls;
  QString shown;
  QHash<QString, bool> enabled;
  QHash<QString, bool> indicators;
  QString groupLabel, positionLabel;
  // Starts true, so a test sees false only if the code turned the list sheet off.
  bool listSheetVisible = true;
  bool commonDbEnabled = true;
  int commonDbChecks = 0;
  // Tests set this to false to make the main window load fail.
  bool loadMainWindowResult = true;
  bool waitCursor = false;
  bool ended = false;
};

}  // namespace lks::test
