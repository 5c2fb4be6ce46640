#pragma once
// Whole-row operations on the detail sheet: pasting rows held in the row
// clipboard, deleting a row, inserting a row of a type, a page break and
// tidying the rows below the last used one. Each leaves the sheet
// consistent: row types and their locks, row headers and subtotal rows.
// The sheet keeps its MaxDetailRows rows: an insert pushes the last rows off
// the end, a delete adds a blank normal row there. The questions before
// these operations are the commands' (core/documents/detail_row_commands.h).
#include <QList>
#include <QString>
#include <QStringList>

#include "core/calc/detail_settings.h"
#include "core/calc/row_type.h"

namespace lks {

class Sheet;

// The program's own clipboard of detail rows, apart from the system
// clipboard. Each held row keeps its cells of columns 1..15 apart, so that a
// tab or a line break inside a cell can never shift a cell when pasted.
struct RowClipboard {
  QList<QStringList> rows;  // in the order the rows were copied

  int Count() const { return int(rows.size()); }
  bool IsEmpty() const { return rows.isEmpty(); }
};

// The one row clipboard of the program: empty at start, replaced by each
// copy or cut, left as it is by a paste, alive until the program ends.
RowClipboard& DetailRowClipboard();

// Columns 1..15 (the row type and every stored column) of a detail row.
QStringList DetailRowCells(const Sheet& detail, int row);

// A clipboard holding the given rows, one after another in ascending row
// order whatever order they are given in, so that a paste puts them back as
// one block in their old order.
RowClipboard ClipOfDetailRows(const Sheet& detail, QList<int> rows);

// The read-only copy of the detail sheet the rows are chosen from: columns
// 1..15 with their widths, hidden flags, headings and alignment, the row
// headers, rows 1..`lastRow` with every cell's back colour, rows chosen
// whole with extended selection.
void CopyDetailForRowChoice(const Sheet& detail, int lastRow, Sheet& copy);

// The detail sheet together with what its refresh needs.
struct DetailSheetContext {
  Sheet& detail;
  const Sheet& format;
  DetailSheetDefaults defaults;
};

// Inserts the held rows before `row`, writes their cells, gives each pasted
// row with a row-type code that type's look, then rewrites the subtotal rows
// and the per-row tax column. The pasted amounts are kept as they were.
void PasteDetailRows(DetailSheetContext& sheet, int row, const RowClipboard& clip);

// Deletes `row`; the rows below move up and the subtotal rows are rewritten.
void DeleteDetailRow(DetailSheetContext& sheet, int row);

// Deletes the given rows, from the highest to the lowest; the rows below
// move up and the subtotal rows are rewritten once at the end.
void DeleteDetailRows(DetailSheetContext& sheet, QList<int> rows);

// Inserts a blank row of `type` at `row` with `label` in 品名１; a subtotal,
// mid-total or grand-total row is filled at once.
void InsertDetailRow(DetailSheetContext& sheet, int row, RowType type, const QString& label);

// Blank rows a page break at `row` inserts: the distance from `row` to the
// first later row whose header starts a page ("P.."); 0 when no later row
// does (the row is on the last page).
int PageBreakRowCount(const Sheet& detail, int row);

// Inserts `count` blank normal rows at `row`, so that `row` moves to the
// first line of the next page.
void InsertPageBreak(DetailSheetContext& sheet, int row, int count);

// Every row below the last used one (FindLastDetailRow) becomes a fresh
// blank normal row with the column defaults.
void TidyDetailRows(DetailSheetContext& sheet);

}  // namespace lks
