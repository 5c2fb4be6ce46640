#pragma once
// One run of the program for GUI tests: fresh application state, the real
// windows and every box answered by script. Destroying it is the end of the
// process; a test that holds it in a unique_ptr can start the program again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/initial_menu.h"
#include "gui/shell/main_window.h"
#include "support/scripted_answerer.h"

namespace lks::test {

struct ProgramRun {
  struct CleanState {
    CleanState() {
      App() = AppState();
      Hooks() = ShellHooks();
      ClearCommandHandlers();
    }
  };
  ~ProgramRun() {
    ReleaseSingleInstance();
    ClearCommandHandlers();
    Hooks() = ShellHooks();
  }
  CleanState clean;  // before the shell registers its commands
  gui::GuiShell shell{false};
  ScriptedAnswerer answers;  // installed after the shell's own boxes
};

// Starts a new run and returns its initial menu once shown; nullptr when the
// program ended instead.
inline gui::InitialMenu* StartRun(std::unique_ptr<ProgramRun>& run) {
  run = std::make_unique<ProgramRun>();
  EXPECT_TRUE(StartApplication());
  gui::InitialMenu* menu = run->shell.Menu();
  if (!menu) return nullptr;
  EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::qWait(10);
  return menu;
}

// Presses 『ルクサン』稼動 on the run's initial menu and returns the main
// window once it is active; nullptr when it did not come up or the program
// ended instead.
inline gui::MainWindow* EnterMain(ProgramRun& run, gui::InitialMenu* menu) {
  QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("stt")), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  gui::MainWindow* main = run.shell.Main();
  if (!main || run.shell.Ended()) return nullptr;
  main->activateWindow();
  QApplication::setActiveWindow(main);
  EXPECT_TRUE(QTest::qWaitForWindowActive(main));
  return main;
}

// Both: a new run entered as far as its main window.
inline gui::MainWindow* StartAndEnter(std::unique_ptr<ProgramRun>& run) {
  gui::InitialMenu* menu = StartRun(run);
  return menu ? EnterMain(*run, menu) : nullptr;
}

}  // namespace lks::test
