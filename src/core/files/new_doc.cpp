/*
 * Adds a new document file to the current group. After the capacity check and the save prompt it
 * creates the record, grows the list by one row that holds its text and key, and puts the cursor
 * there. The busy indicator is cleared on both the success path and the failure path.
 */
#include "core/files/new_doc.h"

#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/main_entry.h"
#include "core/shell/screens.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"

namespace lks {

void NewDoc() {
  Sheet& list = Docs().List();
  if (list.MaxRows() >= App().MaxDocsPerGroup) {
    ShowInfo(QStringLiteral("最大１グループ保存数オーバー"),
             QStringLiteral("これ以上新規作成できません。"), MsgIcon::Warning);
    return;
  }
  // A cancel at the save prompt returns before anything is created.
  if (!ConfirmSaveIfModified(true)) return;
  CurrentFeedback().ShowBusy(true, QStringLiteral("しばらくお待ちください…"));
  const NewDocRecord doc = CreateDocRecord();
  if (doc.ok) {
    // For example, a list of 12 rows grows to 13, and the new record goes into row 13.
    const int row = list.MaxRows() + 1;
    list.SetMaxRows(row);
    SetListRow(list, row, doc.listText, doc.key);
    ActivateCell(list, list_col::kTitle, row);
    // The list of an empty group was hidden; it has a row to show now.
    Host().SetListSheetVisible(true);
    ShowListPosition(row);
    if (IsDocScreen(Host().ShownScreen())) LoadSelectedDoc();
  }
  CurrentFeedback().ShowBusy(false, QString());
}

}  // namespace lks
