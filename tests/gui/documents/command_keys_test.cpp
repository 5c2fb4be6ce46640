// The shortcuts of the main window's commands with a cell editor open on the
// detail screen, sent as the keyboard sends them to the focused editor: each
// runs its command whatever the platform binds the key to in a line editor
// (on X11 desktops Ctrl+E is "end of line").
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/calc/detail_row_ops.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

class CommandKeysTest : public ::testing::Test {
 protected:
  CommandKeysTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~CommandKeysTest() override {
    run_.reset();
    DetailRowClipboard() = RowClipboard{};
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  bool OpenDetailScreen() {
    main_ = StartAndEnter(run_);
    if (!main_) return false;
    QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
    Settle();
    run_->answers.boxes.clear();  // those of the start
    return main_->ShownScreen() == "aam";
  }
  // The line editor open on the cell, as typing a character opens it.
  static QLineEdit* EditCell(int col, int row) {
    ActivateCell(Docs().Detail(), col, row);
    Settle();
    QWidget* focus = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(focus)) {
      QTest::keyClick(focus, Qt::Key_A);
      Settle();
    }
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  gui::MainWindow* main_ = nullptr;
};

// Every enabled command with a shortcut, its key pressed in an open editor:
// the command's entry is triggered, nothing else is (the commands themselves
// are disconnected, so that none opens its window).
TEST_F(CommandKeysTest, EveryCommandShortcutWinsInsideAnOpenCellEditor) {
  ASSERT_TRUE(OpenDetailScreen());
  QList<QAction*> commands;
  for (QAction* action : main_->findChildren<QAction*>()) {
    if (action->shortcut().isEmpty() || !action->isEnabled() ||
        action->shortcutContext() == Qt::WidgetShortcut)
      continue;
    commands << action;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
  }
  ASSERT_FALSE(commands.isEmpty());
  bool ctrlE = false;
  for (QAction* action : commands) {
    const QKeyCombination key = action->shortcut()[0];
    ctrlE |= key == QKeyCombination(Qt::ControlModifier, Qt::Key_E);
    SCOPED_TRACE(action->objectName().toStdString() + " " +
                 action->shortcut().toString().toStdString());
    QLineEdit* editor = EditCell(Col::kName1, 3);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("品名"));
    editor->setCursorPosition(0);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(editor, key.key(), key.keyboardModifiers());
    Settle();
    EXPECT_EQ(triggered.count(), 1);
    // The editor did not act on the key as well.
    if (QApplication::focusWidget() == editor) {
      EXPECT_EQ(editor->text(), "品名");
      EXPECT_EQ(editor->cursorPosition(), 0);
    }
  }
  EXPECT_TRUE(ctrlE) << "明細行貼り付け has its Ctrl+E";
}

// Ctrl+E in an open editor runs 明細行貼り付け itself: asked, then pasted.
TEST_F(CommandKeysTest, CtrlEInAnOpenCellEditorPastesTheCopiedRow) {
  ASSERT_TRUE(OpenDetailScreen());
  Sheet& detail = Docs().Detail();
  detail.EnterText(Col::kName1, 1, QStringLiteral("写す行"));
  DetailRowClipboard() = ClipOfDetailRows(detail, {1});
  QLineEdit* editor = EditCell(Col::kName1, 3);
  ASSERT_NE(editor, nullptr);
  run_->answers.Answer(MsgAnswer::Yes);
  QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(run_->answers.Last().title, "■ 明細行貼り付け ■");
  EXPECT_EQ(detail.Text(Col::kName1, 3), "写す行");
}

// The same keys under a real X server, where the desktop's key bindings of
// a line editor apply (Ctrl+E there is "end of line").
TEST(CommandKeysUnderX11, TheShortcutsWinWithTheX11KeyBindings) {
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    GTEST_SKIP() << "already running under X11";
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfbRun.isEmpty()) GTEST_SKIP() << "xvfb-run is missing (scripts/setup installs it)";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("DISPLAY"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(xvfbRun, {QStringLiteral("-a"), QCoreApplication::applicationFilePath(),
                      QStringLiteral("--gtest_filter=CommandKeysTest.*")});
  ASSERT_TRUE(run.waitForFinished(240000)) << "the run under X11 did not finish";
  const QString output = QString::fromUtf8(run.readAll());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  for (const char* test : {"EveryCommandShortcutWinsInsideAnOpenCellEditor",
                           "CtrlEInAnOpenCellEditorPastesTheCopiedRow"})
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] CommandKeysTest.") +
                                QString::fromLatin1(test)))
        << output.toStdString();
}

}  // namespace
}  // namespace lks::test
