#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QListWidget>

#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "gui/shell/gui_shell.h"
#include "support/fake_environment.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {

// A clean start of the real windows, offscreen: program folder and settings
// in temp folders, every box scripted.
class GuiFixture : public ::testing::Test {
 protected:
  struct CleanState {
    CleanState() {
      App() = AppState();
      Hooks() = ShellHooks();
      ClearCommandHandlers();
    }
  };

  GuiFixture() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~GuiFixture() override {
    ReleaseSingleInstance();
    ClearCommandHandlers();
    Hooks() = ShellHooks();
  }

  // Starts the program and waits for the initial menu.
  gui::InitialMenu* Start() {
    EXPECT_TRUE(StartApplication());
    gui::InitialMenu* menu = shell_.Menu();
    EXPECT_NE(menu, nullptr);
    if (menu) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    }
    QTest::qWait(10);  // the first activation runs
    return menu;
  }

  // Starts and presses "stt"; returns the main window, shown and active.
  gui::MainWindow* Enter() {
    gui::InitialMenu* menu = Start();
    if (!menu) return nullptr;
    QTest::mouseClick(menu->findChild<QWidget*>("stt"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::MainWindow* main = shell_.Main();
    EXPECT_NE(main, nullptr);
    if (!main) return nullptr;
    main->activateWindow();
    QApplication::setActiveWindow(main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    return main;
  }

  template <typename T = QObject>
  static T* Find(QObject* root, const QString& name) {
    return root->findChild<T*>(name);
  }

  // Enabled state of a control by id: an action or a widget.
  static bool Enabled(QObject* root, const QString& id) {
    QObject* o = root->findChild<QObject*>(id);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isEnabled();
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    ADD_FAILURE() << "no control " << id.toStdString();
    return false;
  }

  CleanState clean_;
  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  gui::GuiShell shell_{false};
  ScriptedAnswerer answers_;
};

}  // namespace lks::test
