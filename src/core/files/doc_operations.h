#pragma once
// Copying, moving and deleting document files: one at a time on the cursor
// row of the list ("fil" / "cpy", "mve", "del") or several chosen in the
// multiple-selection window ("flx" / "cpy", "mve", "del"). The records are
// copied inside the database, each operation in one transaction over the
// files it touches; the list follows only after the database has changed.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lks {

// The document files an operation works on.
struct DocSelection {
  QList<int> SelectedRows;   // list rows, ascending
  QStringList SelectedKeys;  // their keys (qIdu), in the same order; after a
                             // copy or move within the group, the new keys
  QList<bool> Done;          // per entry: processed by the last operation
};
DocSelection& SelectedDocs();

// The multiple-selection window of the list for "cpy", "mve" or "del": the
// chosen rows in ascending order, nothing when it was cancelled. The window
// clears the wait label once it is built. The GUI installs it.
using DocRowsChooser = std::function<std::optional<QList<int>>(const QString& operation)>;
DocRowsChooser& ChooseDocRows();

// The list update modes, the same codes as the transfers.
enum ListUpdate : int {
  kCopyWithinGroup = 11,
  kMoveWithinGroup = 21,
  kMoveToOtherGroup = 22,
  kDeleteDocs = 31,
};

// "cpy", "mve" or "del" of SelectedDocs() into group (0 for "del"), with the
// retry box ("処理") after a failure: Yes runs it again, No gives up (false).
bool RunDocOperation(const QString& operation, int group);

// Copies SelectedKeys into group g, asking first when g would overflow and
// refusing when g is full. True also when the user declined (nothing done).
bool CopyToGroup(int g);
// Moves SelectedKeys into group g (within the current group: under new
// keys, at the end). The limit rules are those of CopyToGroup.
bool MoveToGroup(int g);
// Deletes SelectedKeys from the current group.
bool DeleteSelected();

// Brings the list in line with the files the last operation processed.
// A group left without files gets a new one after the information box.
void UpdateListAfterOperation(int mode);

// Fills SelectedDocs() from the multiple-selection window; false when it was
// cancelled.
bool SelectDocs(const QString& operation);

void CopyDoc();
void MoveDoc();
void DeleteDoc();
void CopyDocs();
void MoveDocs();
void DeleteDocs();

// Registers "fil" (new, cpy, mve, del), "flx" (cpy, mve, del) and "atn".
void RegisterDocFileCommands();

}  // namespace lks
