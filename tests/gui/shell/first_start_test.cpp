// The first start, with the real event loop and real message boxes: the box
// "■ 書類ファイル新規作成 ■" is the only visible window for a moment (the
// initial menu is unloaded, the main window not yet shown), and answering it
// must not end the program. Also the real executable under a real X server.
#include <gtest/gtest.h>

#include "test_paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/data_files.h"
#include "gui/shell/gui_shell.h"
#include "support/fake_environment.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

struct CleanState {
  CleanState() {
    App() = AppState();
    Hooks() = ShellHooks();
    ClearCommandHandlers();
  }
  ~CleanState() {
    ReleaseSingleInstance();
    ClearCommandHandlers();
    Hooks() = ShellHooks();
  }
};

QString Chopped(QString path) {
  path.chop(1);
  return path;
}

// A person at the screen, looking several times a second: presses 稼動 on the
// initial menu, OK on every box, and closes the main window once it is up.
// Every press is queued, as a click is, so that the look never blocks.
class Person : public QObject {
 public:
  explicit Person(gui::GuiShell& shell) : shell_(shell) {
    connect(&look_, &QTimer::timeout, this, [this] { Look(); });
    look_.start(20);
  }

  QStringList boxes;          // titles of the boxes answered
  bool mainWindowUp = false;  // the main window was seen shown and not minimised
  bool closeAsked = false;    // the person asked the main window to close

 private:
  void Look() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (box == answered_) return;
      answered_ = box;
      boxes << box->windowTitle();
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
      return;
    }
    if (QWidget* menu = shell_.Menu(); menu && !started_ && menu->isVisible()) {
      auto* start = menu->findChild<QAbstractButton*>(QStringLiteral("stt"));
      if (start && start->isEnabled()) {
        started_ = true;
        QMetaObject::invokeMethod(start, &QAbstractButton::click, Qt::QueuedConnection);
      }
      return;
    }
    QWidget* main = shell_.Main();
    if (main && main->isVisible() && !main->isMinimized() && !closeAsked) {
      mainWindowUp = true;
      closeAsked = true;
      QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
    }
  }

  gui::GuiShell& shell_;
  QTimer look_;
  QPointer<QMessageBox> answered_;
  bool started_ = false;
};

TEST(FirstStart, AnsweringTheNewDocumentBoxKeepsTheProgramRunning) {
  TempFolder program;
  CleanState clean;  // gives the instance lock back before the folder goes
  FakeEnvironment env(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), Chopped(program.Path()));
  TempSettings settings;
  {
    gui::GuiShell shell;  // the shell of the executable: its own boxes, and it ends the loop
    Person person(shell);
    bool timedOut = false;
    QTimer::singleShot(0, [] { StartApplication(); });
    QTimer::singleShot(60000, [&] {
      timedOut = true;
      QCoreApplication::quit();
    });
    QApplication::exec();

    EXPECT_FALSE(timedOut);
    EXPECT_EQ(person.boxes, QStringList{QStringLiteral("■ 書類ファイル新規作成 ■")});
    EXPECT_TRUE(person.mainWindowUp) << "the main window was never seen";
    EXPECT_TRUE(person.closeAsked);
    // The loop ended through the program's own closing path.
    EXPECT_TRUE(shell.Ended());
  }
  EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed()) << "the shell gives the setting back";
  EXPECT_TRUE(QFileInfo::exists(program.File(DataFileName(0))));
}

// The real executable in a fresh program folder (where it keeps its data
// files) with a fresh HOME, driven through a real X server by mouse clicks.
TEST(FirstStart, TheRealProgramShowsItsMainWindowAfterTheFirstBox) {
  const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xvfbRun.isEmpty() || xdotool.isEmpty())
    GTEST_SKIP() << "xvfb-run and xdotool are missing (scripts/setup installs them)";
  const QString built = QStringLiteral(LKS_BINARY_DIR "/src/lks50");
  ASSERT_TRUE(QFileInfo::exists(built)) << "build the target lks50 first";
  const QString driver = QStringLiteral(LKS_TEST_DATA_DIR "/shell/drive_first_start.sh");

  TempFolder root;
  ASSERT_TRUE(QDir(root.Path()).mkpath(QStringLiteral("program")));
  ASSERT_TRUE(QDir(root.Path()).mkpath(QStringLiteral("home")));
  const QString folder = root.File(QStringLiteral("program/"));
  const QString exe = folder + QStringLiteral("lks50");
  ASSERT_TRUE(QFile::copy(built, exe));
  const QString home = root.File(QStringLiteral("home"));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  const QString shot = qEnvironmentVariable("LKS_FIRST_START_SHOT");
  run.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"),
                      QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("bash"), driver,
                      exe, root.File(QStringLiteral("windows.log")), shot});
  ASSERT_TRUE(run.waitForFinished(240000)) << "the drive did not finish";
  const QString output = QString::fromUtf8(run.readAll());
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("main window up"))) << output.toStdString();
  for (int i = 0; i <= 50; ++i)
    EXPECT_TRUE(QFileInfo::exists(folder + DataFileName(i))) << i;
}

}  // namespace
}  // namespace lks::test
