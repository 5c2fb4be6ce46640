// Child process of the store's reliability tests. Commands:
//   hold rs|rx|wx <path> [ms]
//                          open TblDoc in the mode, print "open ok" or
//                          "open failed <number>", close after a line on stdin
//                          (with ms: after that many milliseconds)
//   count <path>           CountDocs; prints the count or "failed <number>"
//   transfer <op> <src> <dst> <first> <count> [pauseAt]
//                          TransferRecords of fixture keys; with pauseAt, stops
//                          for good after that many key allocations ("paused")
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

#include "../store_fixtures.h"
#include "core/shell/environment.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/store_error.h"
#include "core/store/transfer.h"

namespace {

using namespace lks;

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// A clock that moves on one second every 50 readings (key allocation reads
// it once per key), and that can stop the process at a chosen reading.
class ChildClock final : public Environment {
 public:
  explicit ChildClock(int pauseAt) : pauseAt_(pauseAt) { InstallEnvironment(this); }
  QDateTime Now() const override {
    if (pauseAt_ > 0 && calls_ == pauseAt_) {
      Say(QStringLiteral("paused"));
      for (;;) QThread::sleep(60);
    }
    const int n = calls_++;
    return QDateTime(QDate(2024, 6, 15), QTime(12, 0, 0)).addSecs(n / 50);
  }

 private:
  int pauseAt_;
  mutable int calls_ = 0;
};

int Hold(const QString& mode, const QString& path, int holdMs) {
  const OpenMode m = mode == QStringLiteral("wx")   ? OpenMode::WriteExclusive
                     : mode == QStringLiteral("rx") ? OpenMode::ReadExclusive
                                                    : OpenMode::ReadShared;
  DbHandle h;
  const bool ok = OpenTable(path, Passwords().dataFiles, QStringLiteral("TblDoc"), m,
                            m == OpenMode::WriteExclusive, h);
  Say(ok ? QStringLiteral("open ok")
         : QStringLiteral("open failed %1").arg(LastStoreError().number));
  std::string line;
  if (ok && holdMs > 0) QThread::msleep(static_cast<unsigned long>(holdMs));
  else if (ok) std::getline(std::cin, line);
  CloseTable(h, CloseMode::Commit);
  return ok ? 0 : 1;
}

int Count(const QString& path) {
  qint64 n = 0;
  const bool ok = CountDocs(path, n);
  Say(ok ? QString::number(n) : QStringLiteral("failed %1").arg(LastStoreError().number));
  return ok ? 0 : 1;
}

int Transfer(const QStringList& a) {
  ChildClock clock(a.size() > 6 ? a[6].toInt() : 0);
  QStringList newKeys;
  Say(QStringLiteral("started"));
  const bool ok = TransferRecords(a[1].toInt(), 1200, a[2], a[3], Passwords().dataFiles,
                                  QStringLiteral("TblDoc"), QStringLiteral("qIduIDX"),
                                  test::DocKeys(a[4].toInt(), a[5].toInt()), newKeys);
  Say(ok ? QStringLiteral("done ok") : QStringLiteral("done failed"));
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (a.size() >= 3 && a[0] == QStringLiteral("hold")) return Hold(a[1], a[2], a.value(3).toInt());
  if (a.size() >= 2 && a[0] == QStringLiteral("count")) return Count(a[1]);
  if (a.size() >= 6 && a[0] == QStringLiteral("transfer")) return Transfer(a);
  Say(QStringLiteral("usage: hold|count|transfer ..."));
  return 2;
}
