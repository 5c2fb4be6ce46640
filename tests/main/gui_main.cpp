// Test main for GUI tests: the real widgets, offscreen unless a display is
// asked for, with the application set up as the program sets itself up.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/shell/app_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lks::gui::SetUpApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
