/*
 * Builds the read-only copy of the list that the multiple-selection window shows. Layout,
 * headings, formats and texts are taken from the list column by column, then selection and cursor
 * are reset.
 */
#include "core/files/doc_choice_sheet.h"

#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/shell/sheet.h"

namespace lks {

void CopyListForDocChoice(const Sheet& list, Sheet& copy) {
  const int rows = list.MaxRows();
  copy.SetMaxCols(list_col::kCount);
  copy.SetMaxRows(rows);
  copy.SetColumnWidth(0, list.ColumnWidth(0));
  for (int col = 1; col <= list_col::kCount; ++col) {
    copy.SetColumnWidth(col, list.ColumnWidth(col));
    copy.SetColumnHidden(col, list.ColumnHidden(col));
    copy.SetColumnHeading(col, list.ColumnHeading(col));
    // Each column keeps the list's default format but turns into a static, locked cell, so nothing
    // in the copy can be edited.
    CellFormat format = list.ColumnDefault(col);
    format.kind = CellKind::Static;
    format.locked = true;
    copy.SetFormat(CellRange::Column(col), format);
  }
  copy.SetColumnHidden(list_col::kKey, true);
  copy.SetAlternateRowColors(sheet_color::kListOddRow, sheet_color::kListEvenRow);
  // All texts move in one clip-text block covering columns 1..kCount of every row.
  copy.SetClipText(1, 1, list_col::kCount, rows, list.ClipText(1, 1, list_col::kCount, rows));
  copy.SetSelectedRows({});
  copy.SetMultiRowSelect(true);
  // An empty list puts the cursor on row 0.
  copy.SetActiveCell(1, rows > 0 ? 1 : 0);
}

}  // namespace lks
