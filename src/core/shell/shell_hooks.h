#pragma once
// The procedures of other subsystems that the shell calls at fixed points of
// start-up, screen switching and closing. Each subsystem fills in its entries
// when it is installed (see subsystems in the GUI); an entry left empty means
// that subsystem is not part of this build yet, and the shell says so to the
// user instead of pretending the step was done.
#include <QString>
#include <functional>

namespace lks {

struct ShellHooks {
  // Documents: the dispatchers of every stored kind ("dt1", "dt2", "db1",
  // "aas", "aax", "doc", ...). True on success; each reports its own failure.
  std::function<bool(const QString& kind)> LoadData;
  std::function<bool(const QString& kind)> SaveData;

  // Store: creates data file i (0 CommonDb, 1..MaxGroups GroupDb), complete
  // with the first records that fill (when given) writes before the file
  // takes its name; the retry box after a failed file operation ("稼動",
  // "処理", "読込", "保存").
  std::function<bool(int index, const std::function<bool()>& fill)> CreateDataFile;
  std::function<bool(const QString& operationWord)> FileErrorRetry;

  // Masters: every setting, name and parameter block to its default; the
  // initial master entries of a new CommonDb.
  std::function<void()> ApplyDefaults;
  std::function<bool()> WriteInitialMasters;

  // Conversion of an earlier version's data: choose its folder (false =
  // cancelled), then convert after the data files are open.
  std::function<bool()> ChooseOldData;
  std::function<bool()> ConvertEarlierData;

  // Maintenance of the initial menu: compaction of all data files (with the
  // note to show), backup, restore.
  std::function<void(const QString& note)> CompactDataFiles;
  std::function<void()> Backup;
  std::function<void()> Restore;

  // Documents: the list sheet (rows 1..n, the selected row, selecting a row
  // with EventsEnabled false), the preparation of a loaded document file for
  // editing, the column widths stored on closing, the customer's mail address.
  std::function<int()> ListRowCount;
  std::function<int()> ListSelectedRow;
  std::function<void(int row)> SelectListRow;
  std::function<void()> PrepareLoadedDoc;
  std::function<void()> StoreColumnWidths;
  std::function<QString()> CustomerMailAddress;

  // Initial settings: documents passed by a jump move in the list (1..500).
  std::function<int()> JumpStep;
};

ShellHooks& Hooks();

// The information box for a function whose subsystem is not in this build:
// "■ subject ■" with "この機能は準備中です。".
void ShowNotReady(const QString& subject);

}  // namespace lks
