/*
 * Runs the "srt" command. The installed dialog edits a copy of the three sort levels taken from
 * the screen settings; after confirmation the levels are clamped and stored, the list is loaded
 * again, and the cursor goes back to the row with the same key. The dialog lives in a
 * function-local static set by SetSortDialog, so SortList returns at once until one has been
 * installed.
 */
#include "core/files/list_sort.h"

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"

namespace lks {

namespace {

SortDialogFn& Dialog() {
  static SortDialogFn dialog;
  return dialog;
}

// The list row holding key, 0 when none does.
int RowOfKey(const Sheet& list, const QString& key) {
  // An empty key, which is what an empty list gives, never matches a row, so no search is made.
  if (key.isEmpty()) return 0;
  for (int row = 1; row <= list.MaxRows(); ++row)
    if (GetCellText(list, list_col::kKey, row) == key) return row;
  return 0;
}

}  // namespace

QStringList SortKeyNames() {
  return {QStringLiteral("新規作成順"), QStringLiteral("案件名"),   QStringLiteral("覚書１"),
          QStringLiteral("覚書２"),     QStringLiteral("受注結果"), QStringLiteral("№"),
          QStringLiteral("名前１"),     QStringLiteral("名前２"),   QStringLiteral("名前３"),
          QStringLiteral("見積日"),     QStringLiteral("明細頁数"), QStringLiteral("税込額"),
          QStringLiteral("税抜額"),     QStringLiteral("税額"),     QStringLiteral("更新日")};
}

QStringList SortDirNames() { return {QStringLiteral("昇順"), QStringLiteral("降順")}; }

void SetSortDialog(SortDialogFn dialog) { Dialog() = std::move(dialog); }

void SortList() {
  if (!Dialog()) return;
  ScreenSettings& screen = Settings().Screen;
  SortLevels levels{screen.SortKey, screen.SortDir};
  CurrentFeedback().ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
  const bool chosen = Dialog()(levels);
  CurrentFeedback().ShowBusy(false, QString());
  if (!chosen) return;
  // Stored levels are forced into range: a key of 0 becomes 1, a key of 20 becomes 15, and any
  // direction other than 2 is stored as 1.
  for (int i = 0; i < 3; ++i) {
    screen.SortKey[i] = qBound(1, levels.keys[i], 15);
    screen.SortDir[i] = levels.dirs[i] == 2 ? 2 : 1;
  }
  Sheet& list = Docs().List();
  // The key is read before LoadList because the reload puts rows in a new order, and the active
  // row number no longer points at the same document file.
  const QString key =
      list.MaxRows() > 0 ? GetCellText(list, list_col::kKey, list.ActiveRow()) : QString();
  if (!LoadList()) return;
  // The cursor stays on the document file it was on, now at its new place.
  const int row = RowOfKey(list, key);
  if (row == 0) return;
  AppState& app = App();
  // Events are off only while the cursor moves, and are then set back to their earlier value
  // rather than simply to true.
  const bool events = app.EventsEnabled;
  app.EventsEnabled = false;
  ActivateCell(list, list_col::kTitle, row);
  app.EventsEnabled = events;
  ShowListPosition(row);
}

void RegisterSortCommand() {
  RegisterCommand(QStringLiteral("srt"), [](const QString&) { SortList(); });
}

}  // namespace lks
