#pragma once
// The start-up steps that make sure CommonDb and every GroupDb exist.
#include <QString>
#include <functional>

namespace lks {

struct CommonDbSteps {
  // Reads an existing CommonDb (the loader with its own retry box).
  std::function<bool()> load;
  // Fills a new CommonDb with the defaults and the initial masters.
  std::function<bool()> fillNew;
};

// CommonDb: an existing one is loaded; a missing one is created (the retry
// box "稼動" after a failed creation) and filled under its temporary name, so
// that it takes its own name only complete; when filling fails nothing is
// left and the step fails. A failed existence test the user gave up
// on goes on without it.
bool EnsureCommonDb(const CommonDbSteps& steps);

// Every missing GroupDb 1..MaxGroups is created, with the status label
// "必要なファイルを作成中です・・・（i/50）" (busy); a failed creation or
// existence test asks "稼動" again, giving up fails. The status label gets
// earlierText (and its busy state) back afterwards.
bool EnsureGroupDbs(const QString& earlierText, bool earlierBusy);

// Both steps in this order, after undoing a compaction that was cut off.
bool EnsureDataFiles(const CommonDbSteps& steps, const QString& earlierText, bool earlierBusy);

}  // namespace lks
