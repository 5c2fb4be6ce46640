#pragma once
// The windows of the shell behind the core's ShellHost: the initial menu,
// the main window with its five screens, the help window and the version
// dialog. Creating a GuiShell installs it, the message boxes and the
// feedback of the real windows, and registers every subsystem's commands.
#include <QPointer>
#include <memory>

#include "core/shell/shell_host.h"
#include "gui/shell/help_window.h"
#include "gui/shell/initial_menu.h"
#include "gui/shell/main_window.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/widget_feedback.h"

namespace lks::gui {

class GuiShell final : public ShellHost {
 public:
  // quitOnEnd: ending the program also leaves the application's event loop
  // (tests keep the loop and look at Ended()), and it is then the only way
  // the loop ends: closing the last visible window does not quit.
  explicit GuiShell(bool quitOnEnd = true);
  ~GuiShell() override;

  InitialMenu* Menu() const { return menu_; }
  MainWindow* Main() const { return main_; }
  HelpWindow* Help() const { return help_; }
  bool Ended() const { return ended_; }

  void ShowInitialMenu() override;
  void SetInitialMenuEnabled(bool enabled) override;
  void SetCommonDbControlsEnabled(bool enabled) override;
  bool LoadMainWindow() override;
  void ShowMainWindow() override;
  void EndProgram() override;
  void SetWaitCursor(bool on) override;
  QString ShownScreen() const override;
  void HideShownScreen() override;
  void ShowScreen(const QString& code) override;
  void SetControlEnabled(const QString& controlId, bool enabled) override;
  void SetScreenIndicator(const QString& code, bool active) override;
  void SetGroupLabel(const QString& text) override;
  LabelLook GroupLabelLook() const override;
  void SetGroupLabelLook(const LabelLook& look) override;
  void SetPositionLabel(const QString& text) override;
  void SetListSheetVisible(bool visible) override;
  void SetScreenUpdates(bool on) override;
  void CommitEdit() override;
  void RestoreFocus() override;
  void FocusSheet(const Sheet& sheet) override;
  void EditActiveControl(int operation) override;
  void ShowHelpPage(const QString& path) override;
  void ShowVersionDialog() override;
  void SaveMainWindowPlacement() override;

 private:
  WidgetAnswerer answerer_;
  WidgetFeedback feedback_;
  QPointer<InitialMenu> menu_;
  QPointer<MainWindow> main_;
  QPointer<HelpWindow> help_;
  bool quitOnEnd_;
  bool quitOnLastWindowClosed_ = true;
  bool ended_ = false;
  bool waitCursor_ = false;
};

// Registers the commands and procedures of every subsystem in this build.
void InstallSubsystems();
// Puts the subsystems' screens into the main window's containers.
void MountSubsystemScreens(MainWindow* main);

}  // namespace lks::gui
