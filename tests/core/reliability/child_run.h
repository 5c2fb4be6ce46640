#pragma once
// One run of the crash tests' child process (helpers/crash_child.cpp) on a
// scenario, killed from inside or from outside, or left to run through.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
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

}  // namespace lks::test
