/*
 * Gives each shell test a fresh application. The constructor resets the global state, the tables,
 * the hooks and the command handlers in a fixed order. The destructor releases the instance lock
 * and clears the globals again, so no test sees what another one left.
 */
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/shell/app_state.h"
#include "core/store/data_files.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "support/fake_environment.h"
#include "support/qt_printers.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"
#include "core/shell/recording_host.h"

namespace lks::test {

// A fresh application: program folder and settings in temp folders, every
// box scripted, windows recorded, no subsystem procedures registered.
class ShellFixture : public ::testing::Test {
 protected:
  // The data folder is set before RebuildDataFilePaths because the file paths are built from it.
  // program_ is declared before env_, so its path already exists when env_ is made.
  ShellFixture() : env_(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), StripSlash(program_.Path())) {
    App() = AppState();
    InitLimitsAndTables();
    App().DataFolder = program_.Path();
    RebuildDataFilePaths();
    Hooks() = ShellHooks();
    ClearCommandHandlers();
  }
  ~ShellFixture() override {
    // Released so that a start in the next test is not refused as a second instance.
    ReleaseSingleInstance();
    Hooks() = ShellHooks();
    ClearCommandHandlers();
  }

  static QString StripSlash(QString p) {
    if (p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
  }
  // A failing ASSERT here leaves only Touch, not the test that called it.
  static void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  }
  QString ProgramFile(const QString& name) const { return program_.File(name); }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  RecordingHost host_;
};

}  // namespace lks::test
