#include "core/store/in_use_wait.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "core/shell/feedback.h"
#include "core/store/store_error.h"

namespace lks {

bool RetryWhileInUse(const std::function<bool()>& attempt) {
  if (attempt()) return true;
  if (LastStoreError().number != dberr::kFileInUse) return false;
  QElapsedTimer clock;
  clock.start();
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, BusyWaitText());
  bool ok = false;
  // Short pauses first (a save holds the file for milliseconds), then
  // longer ones, so that two waiting PCs do not keep meeting each other.
  for (int pauseMs = 5; !ok && LastStoreError().number == dberr::kFileInUse; pauseMs = std::min(pauseMs * 2, 100)) {
    const qint64 left = kInUseWaitMs - clock.elapsed();
    if (left <= 0) break;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(pauseMs, left)));
    ok = attempt();
  }
  feedback.ShowBusy(false, QString());
  return ok;
}

}  // namespace lks
