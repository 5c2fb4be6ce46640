#pragma once
// One run of the crash tests' child process (helpers/crash_child.cpp) on a
// scenario, killed from inside or from outside, or left to run through.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace lks::test {

struct ChildRun {
  bool finished = false;  // ran to its end (the kill came too late)
  bool reportedOk = false;
  int ops = -1;
};

// Runs the child on folder; killAt > 0 kills it from inside, delayMs >= 0
// from outside that long after it started the operation.
inline ChildRun RunChild(const QString& scenario, const QString& folder, int killAt, int delayMs,
                         qint64* elapsedMs = nullptr) {
  QProcess p;
  p.setProgram(QStringLiteral(LKS_CRASH_CHILD));
  p.setArguments({QStringLiteral("run"), scenario, folder, QString::number(killAt)});
  p.start();
  ChildRun r;
  if (!p.waitForStarted(10000)) return r;
  QElapsedTimer t;
  while (!p.canReadLine() && p.state() != QProcess::NotRunning) p.waitForReadyRead(50);
  const QString first = QString::fromUtf8(p.readLine()).trimmed();
  t.start();
  if (first != QStringLiteral("started")) {
    p.waitForFinished(30000);
    ADD_FAILURE() << "child said " << first.toStdString();
    return r;
  }
  if (delayMs >= 0) {
    QThread::usleep(qulonglong(delayMs) * 1000);
    p.kill();
  }
  p.waitForFinished(120000);
  if (elapsedMs) *elapsedMs = t.elapsed();
  const QString rest = QString::fromUtf8(p.readAll());
  r.finished = p.exitStatus() == QProcess::NormalExit;
  r.reportedOk = rest.contains(QStringLiteral("done ok"));
  for (const QString& line : rest.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("ops "))) r.ops = line.mid(4).trimmed().toInt();
  return r;
}

// How many kills a crash test makes: the environment variable, or fallback.
inline int KillCount(const char* variable, int fallback) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue(variable, &ok);
  return ok && n > 0 ? n : fallback;
}

// Kill k of a series on a scenario whose run without a kill made ops steps
// in runMs: an even k right before a randomly chosen step (stepWord names
// them), an odd k from outside after a random delay up to a fifth beyond the
// run. at says where the kill came.
struct KillRun {
  bool inside = false;
  ChildRun run;
  QString at;
};
inline KillRun RunKill(const QString& scenario, const QString& folder, int k, int ops,
                       qint64 runMs, const QString& stepWord) {
  auto* random = QRandomGenerator::global();
  KillRun r;
  r.inside = k % 2 == 0;
  const int killAt = r.inside ? 1 + int(random->bounded(ops)) : 0;
  const int delay = r.inside ? -1 : int(random->bounded(int(runMs * 12 / 10) + 1));
  r.run = RunChild(scenario, folder, killAt, delay);
  r.at = r.inside ? QStringLiteral("killed before %1 %2 of %3").arg(stepWord).arg(killAt).arg(ops)
                  : QStringLiteral("killed after %1 ms of %2").arg(delay).arg(runMs);
  return r;
}

}  // namespace lks::test
