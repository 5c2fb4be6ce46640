// Child process of the crash tests:
//   run <scenario> <folder> [killAt]
// readies the program's state on the data folder, prints "started", runs
// the scenario's operation and prints "done ok" or "done failed", then
// "ops <n>": the writes, syncs and truncations it made. With killAt > 0 it
// ends with SIGKILL right before the killAt-th of them.
#include <QGuiApplication>
#include <cstdio>

#include "scenarios.h"
#include "support/fake_environment.h"
#include "support/fault_vfs.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  using namespace lks::test;
  const QStringList a = app.arguments().mid(1);
  const Scenario* scenario = a.size() >= 3 ? FindScenario(a[1]) : nullptr;
  if (a.value(0) != QStringLiteral("run") || !scenario) {
    Say(QStringLiteral("usage: run <scenario> <folder> [killAt]"));
    return 2;
  }
  const QString folder = WithoutSeparator(a[2]);
  FakeEnvironment env(QDateTime(QDate(2024, 6, 15), QTime(12, 34, 56)), folder);
  ScriptedAnswerer answers;  // No to every retry
  RecordingFeedback feedback;
  EnterProgramState(folder);
  if (!scenario->setup()) {
    Say(QStringLiteral("setup failed"));
    return 3;
  }
  FaultVfs vfs;
  vfs.Arm(a.value(3).toInt(), FaultVfs::Mode::Kill);
  Say(QStringLiteral("started"));
  const bool ok = scenario->run();
  Say(ok ? QStringLiteral("done ok") : QStringLiteral("done failed"));
  Say(QStringLiteral("ops %1").arg(vfs.Count()));
  return ok ? 0 : 1;
}
