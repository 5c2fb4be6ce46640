// Every subsystem in this build registers its commands and its procedures
// for the shell here, once, before the initial menu appears. A subsystem
// adds one call: its Register...() function, which calls RegisterCommand for
// its codes and fills in its entries of Hooks().
#include "core/shell/screens.h"
#include "gui/shell/gui_shell.h"

namespace lks::gui {

void InstallSubsystems() {
  RegisterShellCommands();
}

}  // namespace lks::gui
