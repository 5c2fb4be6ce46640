#pragma once
// The row commands of the detail screen: "r01" cut, "r02" copy, "r03" paste
// before the active row, "r04" delete, "r16", "r17", "r18" cut, copy and
// delete several rows chosen in the multiple-row dialog, "r21".."r26" insert a row of each
// type, "r31" edit the memo rows around the active row as one text in the
// memo-row editor, "r41" to the first free row (detail and remarks), "nxp" page break
// and "fit" tidy. Each acts on the active row of the detail sheet, asks its
// question first (No changes nothing) and warns before rows are pushed past
// the last row of the sheet.
#include "core/calc/row_type.h"

namespace lks {

void CutDetailRow();
void CopyDetailRow();
void PasteDetailRowsAtCursor();
void DeleteDetailRowAtCursor();
// "cut", "cpy" or "del" on the rows chosen in the multiple-row dialog.
void SeveralDetailRows(const QString& action);
void InsertDetailRowAtCursor(RowType type);
void EditMemoRowsAtCursor();
void PageBreakAtCursor();
void TidyDetailSheet();

// Registers the codes above with the command table.
void RegisterDetailRowCommands();

}  // namespace lks
