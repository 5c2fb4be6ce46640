/*
 * Creates the documents subsystem on first use and mounts its screens into a main window. A
 * function-local static holds the event handling and the screens. The first call builds both from
 * Docs() and fills the shell hooks, and every call mounts the screens.
 */
#include "gui/documents/install_documents.h"

#include <QObject>
#include <QWidget>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/documents/screen_events.h"
#include "core/documents/shell_links.h"
#include "gui/documents/document_screens.h"

namespace lks {

namespace {

struct Installed {
  std::unique_ptr<ScreenEvents> events;
  std::unique_ptr<DocumentScreens> screens;
};

Installed& Program() {
  static Installed installed;
  return installed;
}

}  // namespace

DocumentScreens& InstallDocumentScreens(QWidget* mainWindow) {
  Installed& p = Program();
  if (!p.screens) {
    p.events = std::make_unique<ScreenEvents>(Docs());
    p.screens = std::make_unique<DocumentScreens>(Docs(), *p.events);
    InstallDocumentShellHooks(Docs());
  }
  p.screens->MountInto(mainWindow);
  // The screens go with the window they live in, while the application still runs.
  if (mainWindow)
    QObject::connect(mainWindow, &QObject::destroyed, [] {
      // The screens were given a reference to the events, so they are released before the events.
      Program().screens.reset();
      Program().events.reset();
    });
  return *p.screens;
}

DocumentScreens* ProgramScreens() { return Program().screens.get(); }

}  // namespace lks
