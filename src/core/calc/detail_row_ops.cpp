/*
 * Carries out whole-row edits on the detail sheet and then brings what depends on row positions
 * back in step. Each editing function pauses repaint for its duration through RepaintPause and
 * changes the rows. It then refreshes the row headers, and the tax column where typed rows appear,
 * through RefreshDetailSheet, and rewrites the subtotal rows where totals could have changed. Rows
 * travel in a RowClipboard that holds columns 1..15 of each row as separate strings.
 * CopyDetailForRowChoice builds the locked copy of the sheet from which those rows are picked.
 */
#include "core/calc/detail_row_ops.h"

#include <algorithm>
#include <functional>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

// Changes of one operation reach the views as one notification.
class RepaintPause {
 public:
  // Repaint resumes in the destructor, so it also resumes on every early return after the pause is
  // made.
  explicit RepaintPause(Sheet& sheet) : sheet_(sheet) { sheet_.SuspendRepaint(); }
  ~RepaintPause() { sheet_.ResumeRepaint(); }
  RepaintPause(const RepaintPause&) = delete;
  RepaintPause& operator=(const RepaintPause&) = delete;

 private:
  Sheet& sheet_;
};

void Refresh(DetailSheetContext& sheet, DetailRefreshFlags what) {
  RefreshDetailSheet(sheet.detail, sheet.format, sheet.defaults, what);
}

}  // namespace

RowClipboard& DetailRowClipboard() {
  // A function-local static, created on first use and shared by every caller.
  static RowClipboard clipboard;
  return clipboard;
}

QStringList DetailRowCells(const Sheet& detail, int row) {
  QStringList cells;
  cells.reserve(DetailCol::kStoredCount);
  for (int col = 1; col <= DetailCol::kStoredCount; ++col) cells << detail.Text(col, row);
  return cells;
}

RowClipboard ClipOfDetailRows(const Sheet& detail, QList<int> rows) {
  // Sorting and removing duplicates copies each row once in sheet order: rows {7, 3, 7} give the
  // cells of 3, then 7. Rows outside 1..MaxRows are skipped below.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  RowClipboard clip;
  for (int row : rows)
    if (row >= 1 && row <= detail.MaxRows()) clip.rows << DetailRowCells(detail, row);
  return clip;
}

void CopyDetailForRowChoice(const Sheet& detail, int lastRow, Sheet& copy) {
  const int cols = DetailCol::kStoredCount;
  // lastRow is clamped to 0..MaxRows, so a negative value gives an empty copy.
  const int rows = std::clamp(lastRow, 0, detail.MaxRows());
  copy.SetMaxCols(cols);
  copy.SetMaxRows(rows);
  copy.SetColumnHidden(0, detail.ColumnHidden(0));
  copy.SetColumnWidth(0, detail.ColumnWidth(0));
  for (int col = 1; col <= cols; ++col) {
    copy.SetColumnWidth(col, detail.ColumnWidth(col));
    copy.SetColumnHidden(col, detail.ColumnHidden(col));
    copy.SetColumnHeading(col, detail.ColumnHeading(col));
  }
  for (int row = 1; row <= rows; ++row) {
    copy.SetRowHeading(row, detail.RowHeading(row));
    copy.SetRowHidden(row, detail.RowHidden(row));
    for (int col = 1; col <= cols; ++col) {
      // Shown as the detail shows it, never edited.
      CellFormat format;
      format.kind = CellKind::Static;
      format.locked = true;
      format.align = detail.Format(col, row).align;
      const CellKind kind = detail.Kind(col, row);
      // Numeric cells left on Auto alignment are set to Right explicitly, since every cell of the
      // copy is Static.
      if (format.align == CellAlign::Auto &&
          (kind == CellKind::Decimal || kind == CellKind::Integer))
        format.align = CellAlign::Right;
      format.bold = detail.Format(col, row).bold;
      format.backColor = detail.EffectiveBackColor(col, row);
      format.foreColor = detail.Format(col, row).foreColor;
      copy.SetFormat(CellRange::Cell(col, row), format);
      copy.SetText(col, row, detail.Text(col, row));
    }
  }
  copy.SetSelectedRows({});
  copy.SetMultiRowSelect(true);
  // The active cell is column 2 (品名１) of row 1, or row 0 when the copy has no rows.
  copy.SetActiveCell(2, rows > 0 ? 1 : 0);
}

void PasteDetailRows(DetailSheetContext& sheet, int row, const RowClipboard& clip) {
  Sheet& detail = sheet.detail;
  if (clip.IsEmpty() || row < 1 || row > detail.MaxRows()) return;
  RepaintPause pause(detail);
  // The sheet keeps its row count, so an insert near the end pushes the last rows off. The loop
  // below stops at MaxRows for the same reason.
  detail.InsertRows(row, clip.Count());
  Refresh(sheet, DetailRefresh::RowHeaders);
  // Held rows that would land past MaxRows are not written. A held row with fewer than 15 cells
  // leaves its remaining columns as the insert made them.
  for (int i = 0; i < clip.Count() && row + i <= detail.MaxRows(); ++i) {
    const int target = row + i;
    const QStringList& cells = clip.rows.at(i);
    for (int col = 1; col <= DetailCol::kStoredCount && col <= cells.size(); ++col)
      detail.SetText(col, target, cells.at(col - 1));
    // ApplyRowType keeps the texts; it only gives the row its type's look.
    if (const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, target)))
      ApplyRowType(detail, *type, target);
  }
  // Subtotals are rewritten once, after every row is written; the pasted item rows themselves are
  // not recomputed.
  CalcSubtotals(detail);
  Refresh(sheet, DetailRefresh::TaxColumn);
}

void DeleteDetailRow(DetailSheetContext& sheet, int row) {
  Sheet& detail = sheet.detail;
  if (row < 1 || row > detail.MaxRows()) return;
  RepaintPause pause(detail);
  detail.DeleteRows(row, 1);
  Refresh(sheet, DetailRefresh::RowHeaders);
  CalcSubtotals(detail);
}

void DeleteDetailRows(DetailSheetContext& sheet, QList<int> rows) {
  Sheet& detail = sheet.detail;
  // Deleting from the highest row down keeps the lower numbers pointing at the same rows: for {3,
  // 5}, row 5 goes first, and row 3 is then still the original row 3. Sorting first lets unique
  // remove every duplicate.
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  RepaintPause pause(detail);
  bool deleted = false;
  for (int row : rows) {
    if (row < 1 || row > detail.MaxRows()) continue;
    detail.DeleteRows(row, 1);
    deleted = true;
  }
  // When nothing was deleted, the headers and subtotals are left untouched.
  if (!deleted) return;
  Refresh(sheet, DetailRefresh::RowHeaders);
  CalcSubtotals(detail);
}

void InsertDetailRow(DetailSheetContext& sheet, int row, RowType type, const QString& label) {
  Sheet& detail = sheet.detail;
  if (row < 1 || row > detail.MaxRows()) return;
  RepaintPause pause(detail);
  detail.InsertRows(row, 1);
  ApplyRowType(detail, type, row);
  Refresh(sheet, DetailRefresh::RowHeaders | DetailRefresh::TaxColumn);
  detail.SetText(DetailCol::kName1, row, label);
  // Only a total row needs the sums refilled; a new blank item row adds nothing to any sum.
  if (IsTotalRow(type)) CalcSubtotals(detail);
}

int PageBreakRowCount(const Sheet& detail, int row) {
  // Scanning starts one row below `row`. For row 15 with the next "P" header at row 21 the result
  // is 6, so inserting 6 blank rows moves row 15 to 21.
  for (int r = std::max(row, 0) + 1; r <= detail.MaxRows(); ++r) {
    if (detail.RowHeading(r).startsWith(QLatin1Char('P'))) return r - row;
  }
  return 0;
}

void InsertPageBreak(DetailSheetContext& sheet, int row, int count) {
  Sheet& detail = sheet.detail;
  if (row < 1 || row > detail.MaxRows() || count < 1) return;
  RepaintPause pause(detail);
  detail.InsertRows(row, count);
  // Each inserted row gets the normal type's look; rows pushed past MaxRows are not touched.
  for (int r = row; r < row + count && r <= detail.MaxRows(); ++r)
    ApplyRowType(detail, RowType::Normal, r);
  Refresh(sheet, DetailRefresh::RowHeaders);
}

void TidyDetailRows(DetailSheetContext& sheet) {
  Sheet& detail = sheet.detail;
  const int rows = detail.MaxRows();
  RepaintPause pause(detail);
  // Shrinking the sheet to the last used row and growing it back to its old count drops every row
  // below and adds the same number of new ones. A sheet with no used row is cleared whole.
  detail.SetMaxRows(FindLastDetailRow(detail, 0).lastRow);
  detail.SetMaxRows(rows);
  Refresh(sheet, DetailRefresh::RowHeaders);
}

}  // namespace lks
