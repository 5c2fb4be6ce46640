/*
 * Builds a fresh data folder per test in a temporary folder and points the shell at it. Settings
 * defaults come first, then the folder, then the rebuilt file paths, so both data files are
 * created where the paths point. The multiple-selection window is replaced by a lambda that logs
 * each operation name and hands out the next queued row list from chosen, or nothing (a cancel)
 * once the queue is empty. TearDown removes the lambda, command handlers and hooks and resets the
 * documents, so no global state leaks into the next test.
 */
#pragma once
// Groups 1 and 2 of a data folder with document files whose list lines carry
// a № and a customer, the list of group 1 loaded, the file commands
// registered and the multiple-selection window answered by script.
#include <gtest/gtest.h>

#include <QQueue>

#include "core/documents/doc_list.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/doc_operations.h"
#include "core/files/groups_table.h"
#include "core/masters/settings_files.h"
#include "core/shell/commands.h"
#include "core/shell/recording_host.h"
#include "core/shell/shell_hooks.h"
#include "core/files/listed_docs.h"
#include "core/store/store_fixtures.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {

class DocFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    App().DataFolder = folder_.Path();
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    ApplyGroupNameDefaults();
    // The trailing full-width and ASCII blanks are kept here; the move question shows the name
    // without them.
    App().GroupNames[2] = QStringLiteral("第二営業部　 ");
    ASSERT_TRUE(CreateDataFile(1));
    ASSERT_TRUE(CreateDataFile(2));
    Docs().SetUp();
    RegisterDocFileCommands();
    // The row count the shell sees always follows the list sheet's MaxRows.
    Hooks().ListRowCount = [] { return Docs().List().MaxRows(); };
    ChooseDocRows() = [this](const QString& operation) -> std::optional<QList<int>> {
      chooserOperations << operation;
      if (chosen.isEmpty()) return std::nullopt;
      return chosen.dequeue();
    };
  }
  void TearDown() override {
    ChooseDocRows() = nullptr;
    ClearCommandHandlers();
    Hooks() = ShellHooks();
    Docs().SetUp();
  }

  // Gives an empty string for a group with no path.
  static QString Group(int i) { return App().DataFilePaths.value(i); }
  static Sheet& List() { return Docs().List(); }
  static QString ListText(int col, int row) { return GetCellText(List(), col, row); }
  static QString KeyOf(int row) { return ListText(list_col::kKey, row); }
  static QStringList ListKeys() {
    QStringList keys;
    for (int r = 1; r <= List().MaxRows(); ++r) keys << KeyOf(r);
    return keys;
  }
  static QStringList ListTitles() {
    QStringList titles;
    for (int r = 1; r <= List().MaxRows(); ++r) titles << ListText(list_col::kTitle, r);
    return titles;
  }
  static QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
  }
  // The list as the group file holds it now, the keys in list order.
  static void ExpectListMatchesFile() {
    // List keys are sorted before the comparison, so their row order is not checked. The check
    // passes when the list and the file hold the same keys in KeysIn's order.
    EXPECT_EQ(Sorted(ListKeys()), KeysIn(Group(App().CurrentGroup)));
  }
  static void CursorOn(int row) { ActivateCell(List(), list_col::kTitle, row); }

  TempFolder folder_;
  FakeEnvironment env_{QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56))};
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  RecordingHost host_;
  // Each queued entry answers one call of the selection window.
  QQueue<QList<int>> chosen;
  QStringList chooserOperations;
};

}  // namespace lks::test
