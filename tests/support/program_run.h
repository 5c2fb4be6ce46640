#pragma once
// One run of the program for GUI tests: fresh application state, the real
// windows and every box answered by script. Destroying it is the end of the
// process; a test that holds it in a unique_ptr can start the program again.
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "gui/shell/gui_shell.h"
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

}  // namespace lks::test
