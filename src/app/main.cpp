#include <QApplication>

#include "core/shell/startup.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/japanese_ui.h"
#include "gui/shell/window_log.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("lks50"));
  QApplication::setApplicationName(QStringLiteral("lks50"));
  lks::gui::SetUpJapaneseUi(app);
  lks::gui::StartWindowLogFromEnvironment();

  lks::gui::GuiShell shell;
  if (!lks::StartApplication() || shell.Ended()) return 0;
  return app.exec();
}
