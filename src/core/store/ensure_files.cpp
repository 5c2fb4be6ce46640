/*
 * Makes sure the data files exist at start-up: the CommonDb at index 0 of App().DataFilePaths,
 * then each GroupDb at indexes 1 to MaxGroups. Each missing file is made by CreateDataFile, and
 * each failure goes to the user through FileErrorRetry with the word "稼動", round again until it
 * works or the user says No. EnsureDataFiles first recovers a cut-off compaction, so that a file
 * still holding recoverable data is not replaced by a new empty one.
 */
#include "core/store/ensure_files.h"

#include "core/shell/app_state.h"
#include "core/shell/feedback.h"
#include "core/shell/file_utils.h"
#include "core/store/compact.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"

namespace lks {

namespace {
const QString kStartWord = QStringLiteral("稼動");
}  // namespace

bool EnsureCommonDb(const CommonDbSteps& steps) {
  const QString path = App().DataFilePaths.value(0);
  switch (CheckFileExists(path)) {
    case FileCheck::Exists:
      return !steps.load || steps.load();
    // The user gave up on the existence test itself; start-up goes on without the file.
    case FileCheck::GaveUp:
      return true;
    case FileCheck::Missing:
      break;
  }
  bool filled = true;
  // fill records its own result, so the loop can tell a failed fill from a failed creation; a
  // failed fill ends the step at once, without a retry box.
  const auto fill = [&] { return filled = !steps.fillNew || steps.fillNew(); };
  while (!CreateDataFile(0, fill))
    if (!filled || !FileErrorRetry(kStartWord)) return false;
  return true;
}

bool EnsureGroupDbs(const QString& earlierText, bool earlierBusy) {
  const int groups = App().MaxGroups;
  bool shown = false;
  bool ok = true;
  for (int i = 1; ok && i <= groups; ++i) {
    for (;;) {
      // The file is checked again after each retry, so a file that appeared in the meantime ends
      // the loop for this index.
      const FileCheck check = CheckFileExists(App().DataFilePaths.value(i));
      if (check == FileCheck::Exists) break;
      if (check == FileCheck::Missing) {
        CurrentFeedback().SetStatusLabel(
            true, QStringLiteral("必要なファイルを作成中です・・・（%1/%2）").arg(i).arg(groups));
        shown = true;
        if (CreateDataFile(i)) break;
      }
      if (!FileErrorRetry(kStartWord)) {
        ok = false;
        break;
      }
    }
  }
  // The label is put back only when this loop changed it, on success and on giving up alike.
  if (shown) CurrentFeedback().SetStatusLabel(earlierBusy, earlierText);
  return ok;
}

bool EnsureDataFiles(const CommonDbSteps& steps, const QString& earlierText, bool earlierBusy) {
  // A file whose compaction was cut off must get its data back before a
  // missing file would be created anew in its place.
  RecoverInterruptedCompaction(App().DataFolder, Passwords().dataFiles);
  return EnsureCommonDb(steps) && EnsureGroupDbs(earlierText, earlierBusy);
}

}  // namespace lks
