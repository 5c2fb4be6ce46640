/*
 * Connects the shell's hook table to one DocumentSheets object. Each lambda captures a pointer to
 * it, so those sheets must outlive the hooks. The lambdas read the list or customer sheet afresh
 * on every call, so their answers follow the current contents.
 */
#include "core/documents/shell_links.h"

#include "core/documents/doc_load.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/shell_hooks.h"

namespace lks {

void InstallDocumentShellHooks(DocumentSheets& sheets) {
  ShellHooks& hooks = Hooks();
  DocumentSheets* docs = &sheets;
  hooks.ListRowCount = [docs] { return docs->List().MaxRows(); };
  hooks.ListSelectedRow = [docs] {
    const Sheet& list = docs->List();
    // An empty list reports row 0 instead of whatever its active row holds.
    return list.MaxRows() > 0 ? list.ActiveRow() : 0;
  };
  hooks.SelectListRow = [docs](int row) { ActivateCell(docs->List(), list_col::kTitle, row); };
  hooks.PrepareLoadedDoc = [docs] { PrepareLoadedDoc(*docs); };
  hooks.StoreColumnWidths = [docs] { docs->StoreColumnWidths(); };
  hooks.CustomerMailAddress = [docs] {
    return GetCellText(docs->Customer(), header_col::kValue, customer_row::kMail);
  };
}

}  // namespace lks
