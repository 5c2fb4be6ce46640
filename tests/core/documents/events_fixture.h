/*
 * A fixture builds fresh document sheets and their screen event handler for each test. It routes
 * every code in kCodes to a recorder, so tests can check which commands the screens raised.
 * PositionHost installs itself as the shell host for its own lifetime and collects position
 * labels. TearDown reverses SetUp and puts the settings defaults back.
 */
#pragma once
// The document sheets with their screens' event handling, the answerer and
// feedback recorders, and recording procedures for the commands the screens
// raise.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "core/documents/document_links.h"
#include "core/documents/document_sheets.h"
#include "core/documents/screen_events.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_host.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {

// Records the position label of the main window.
class PositionHost final : public ShellHost {
 public:
  PositionHost() { InstallShellHost(this); }
  ~PositionHost() override { InstallShellHost(nullptr); }
  void SetPositionLabel(const QString& text) override { labels << text; }
  QStringList labels;
};

class ScreenEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    docs_ = std::make_unique<DocumentSheets>();
    events_ = std::make_unique<ScreenEvents>(*docs_);
    for (const char* code : kCodes) {
      const QString c = QString::fromLatin1(code);
      // A command with a sub-argument is recorded as code/sub; one without is recorded as the bare
      // code.
      RegisterCommand(c, [this, c](const QString& sub) {
        commands << (sub.isEmpty() ? c : c + QLatin1Char('/') + sub);
      });
    }
    // Each test starts with the document unmodified.
    App().DocModified = false;
  }
  void TearDown() override {
    for (const char* code : kCodes) RegisterCommand(QString::fromLatin1(code), {});
    Links() = DocumentLinks{};
    // events_ was built on *docs_, so it is reset before the sheets it refers to.
    events_.reset();
    docs_.reset();
    App().EventsEnabled = true;
    ApplySettingsDefaults();
  }

  DocumentSheets& docs() { return *docs_; }
  ScreenEvents& events() { return *events_; }

  static constexpr const char* kCodes[] = {"aaf", "aao", "aam", "aar", "mas", "rat",
                                           "atn", "zip", "mal", "cal"};
  QStringList commands;
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;

 private:
  std::unique_ptr<DocumentSheets> docs_;
  std::unique_ptr<ScreenEvents> events_;
};

}  // namespace lks::test
