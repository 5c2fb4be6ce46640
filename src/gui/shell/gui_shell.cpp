/*
 * GuiShell answers the core's ShellHost calls by driving three windows: the initial menu, the main
 * window and the help window. It holds each through a QPointer, so a window deleted by deleteLater
 * or by its owner reads as null afterwards. The constructor installs the answerer, the feedback,
 * itself as host and the subsystems, and the destructor takes these out in reverse order. The
 * usual flow is ShowInitialMenu, then LoadMainWindow, then ShowMainWindow, then EndProgram. Most
 * other calls only forward to the main window and do nothing before it exists.
 */
#include "gui/shell/gui_shell.h"

#include <QApplication>
#include <QStatusBar>

#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/startup.h"
#include "gui/shell/edit_active_control.h"
#include "gui/shell/help_window.h"
#include "gui/shell/initial_menu.h"
#include "gui/shell/main_window.h"
#include "gui/shell/version_dialog.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {
GuiShell::GuiShell(bool quitOnEnd) : quitOnEnd_(quitOnEnd) {
  // The program ends only through its own closing paths (EndProgram). At
  // start-up a message box can be the only visible window for a moment (the
  // initial menu unloaded, the main window not yet shown); closing it must
  // not end the program.
  if (quitOnEnd_) {
    // The application's own setting is kept here so that the destructor can put it back.
    quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
  }
  InstallAnswerer(&answerer_);
  InstallFeedback(&feedback_);
  InstallShellHost(this);
  InstallSubsystems();
}

// The setting is restored and the windows are deleted before the installed host, feedback and
// answerer are taken out, which is the reverse of the constructor's order.
GuiShell::~GuiShell() {
  if (quitOnEnd_) QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
  SetWaitCursor(false);
  // data() is null when the window is already gone, for example after EndProgram's deleteLater has
  // run, and deleting a null pointer does nothing.
  delete help_.data();
  delete main_.data();
  delete menu_.data();
  InstallShellHost(nullptr);
  InstallFeedback(nullptr);
  InstallAnswerer(nullptr);
}

void GuiShell::ShowInitialMenu() {
  menu_ = new InitialMenu;
  // Until LoadMainWindow attaches the main window's status bar, feedback text goes to the menu's
  // status label.
  feedback_.AttachStatusLabel(menu_->StatusLabel());
  menu_->adjustSize();
  // The width is at least 760 pixels after fitting the contents: a 640-pixel fit becomes 760,
  // while an 800-pixel fit stays 800.
  menu_->resize(qMax(menu_->width(), 760), menu_->height());
  CenterForm(menu_, false);
  menu_->show();
  CheckCommonDb();
}

void GuiShell::SetInitialMenuEnabled(bool enabled) {
  if (!menu_) return;
  menu_->setEnabled(enabled);
  // repaint() draws at once, so the enabled or disabled look shows even when the event loop is not
  // running.
  menu_->repaint();
}

void GuiShell::SetCommonDbControlsEnabled(bool enabled) {
  if (menu_) menu_->SetCommonDbControlsEnabled(enabled);
}

bool GuiShell::LoadMainWindow() {
  // The main window is built only once; later calls only attach the feedback again, reapply the
  // stored placement and unload the menu.
  if (!main_) {
    main_ = new MainWindow;
    MountSubsystemScreens(main_);
    // This must follow MountSubsystemScreens, because a placeholder is dropped only when a widget
    // was put in after it.
    main_->DropEmptyScreenPlaceholders();
  }
  feedback_.AttachStatusBar(main_->statusBar());
  feedback_.AttachProgressBar(main_->ProgressBar());
  main_->ApplyStoredPlacement();
  if (menu_) {
    // Unload marks the menu so that its closeEvent does not start the main window a second time;
    // deleteLater frees it once control is back in the event loop.
    menu_->Unload();
    menu_->deleteLater();
  }
  return true;
}

void GuiShell::ShowMainWindow() {
  if (!main_ || ended_) return;
  // StorePlacement writes state 2 for a maximized window; every other state, including 1 for
  // minimized, shows the window normally.
  if (main_->StoredState() == 2) main_->showMaximized();
  else main_->showNormal();
  main_->activateWindow();
  main_->RestoreFocus();
}

void GuiShell::EndProgram() {
  // A second call does nothing, and ended_ also keeps ShowMainWindow from showing the window
  // again.
  if (ended_) return;
  ended_ = true;
  SetWaitCursor(false);
  if (help_) help_->close();
  if (menu_) {
    menu_->Unload();
    menu_->deleteLater();
  }
  if (main_) {
    // CloseForEnd closes without asking RequestCloseMainWindow.
    main_->CloseForEnd();
    main_->deleteLater();
  }
  // The call is queued, so the loop quits after control returns to it. With quitOnLastWindowClosed
  // turned off, this is the only way the loop ends.
  if (quitOnEnd_) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void GuiShell::SetWaitCursor(bool on) {
  // Only a change of state reaches SetCursorState, so repeated calls with the same value do
  // nothing.
  if (on == waitCursor_) return;
  waitCursor_ = on;
  SetCursorState(on ? CursorState::Wait : CursorState::Normal);
}

QString GuiShell::ShownScreen() const { return main_ ? main_->ShownScreen() : QString(); }

void GuiShell::HideShownScreen() {
  if (main_) main_->HideShownScreen();
}

void GuiShell::ShowScreen(const QString& code) {
  if (main_) main_->ShowScreen(code);
}

void GuiShell::SetControlEnabled(const QString& controlId, bool enabled) {
  if (main_) main_->SetControlEnabled(controlId, enabled);
}

void GuiShell::SetScreenIndicator(const QString& code, bool active) {
  if (main_) main_->SetScreenIndicator(code, active);
}

void GuiShell::SetGroupLabel(const QString& text) {
  if (main_) main_->SetGroupLabel(text);
  else if (menu_) menu_->SetGroupLabel(text);
}

LabelLook GuiShell::GroupLabelLook() const { return main_ ? main_->GroupLabelLook() : LabelLook(); }

void GuiShell::SetGroupLabelLook(const LabelLook& look) {
  if (main_) main_->SetGroupLabelLook(look);
}

void GuiShell::SetPositionLabel(const QString& text) {
  if (main_) main_->SetPositionLabel(text);
}

void GuiShell::SetListSheetVisible(bool visible) {
  if (main_) main_->SetListSheetVisible(visible);
}

void GuiShell::SetScreenUpdates(bool on) {
  if (main_) main_->SetScreenUpdates(on);
}

void GuiShell::CommitEdit() {
  if (main_) main_->CommitEdit();
}

void GuiShell::RestoreFocus() {
  if (main_) main_->RestoreFocus();
}

void GuiShell::FocusSheet(const Sheet& sheet) {
  if (main_) main_->FocusSheet(sheet);
}

void GuiShell::EditActiveControl(int operation) {
  if (!main_) return;
  // Only the focus widget of the shown screen is edited; when Screen returns null, nothing
  // happens.
  if (QWidget* screen = main_->Screen(main_->ShownScreen())) EditControl(screen->focusWidget(), operation);
}

void GuiShell::ShowHelpPage(const QString& path) {
  if (!help_) help_ = new HelpWindow;
  // activeModalWidget is null when no modal dialog is open, and the help window then has no owner.
  help_->UseBeside(QApplication::activeModalWidget());
  help_->ShowPage(path);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void GuiShell::ShowVersionDialog() {
  SetWaitCursor(true);
  VersionDialog dialog(DialogOwner());
  dialog.adjustSize();
  CenterForm(&dialog, false);
  // The wait cursor is cleared before exec(), because exec() blocks until the dialog is closed.
  SetWaitCursor(false);
  dialog.exec();
}

void GuiShell::SaveMainWindowPlacement() {
  if (main_) main_->StorePlacement();
}

}  // namespace lks::gui
