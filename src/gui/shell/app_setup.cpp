/*
 * Sets the application names and then the Japanese UI; SetApplicationNames alone also serves runs
 * without windows.
 */
#include "gui/shell/app_setup.h"

#include <QApplication>

#include "gui/shell/japanese_ui.h"

namespace lks::gui {

void SetApplicationNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("lks50"));
  QCoreApplication::setApplicationName(QStringLiteral("lks50"));
}

void SetUpApplication(QApplication& app) {
  SetApplicationNames();
  SetUpJapaneseUi(app);
}

}  // namespace lks::gui
