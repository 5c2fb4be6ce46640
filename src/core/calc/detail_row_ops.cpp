#include "core/calc/detail_row_ops.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

// Changes of one operation reach the views as one notification.
class RepaintPause {
 public:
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
  static RowClipboard clipboard;
  return clipboard;
}

QStringList DetailRowCells(const Sheet& detail, int row) {
  QStringList cells;
  cells.reserve(DetailCol::kStoredCount);
  for (int col = 1; col <= DetailCol::kStoredCount; ++col) cells << detail.Text(col, row);
  return cells;
}

void PasteDetailRows(DetailSheetContext& sheet, int row, const RowClipboard& clip) {
  Sheet& detail = sheet.detail;
  if (clip.IsEmpty() || row < 1 || row > detail.MaxRows()) return;
  RepaintPause pause(detail);
  detail.InsertRows(row, clip.Count());
  Refresh(sheet, DetailRefresh::RowHeaders);
  for (int i = 0; i < clip.Count() && row + i <= detail.MaxRows(); ++i) {
    const int target = row + i;
    const QStringList& cells = clip.rows.at(i);
    for (int col = 1; col <= DetailCol::kStoredCount && col <= cells.size(); ++col)
      detail.SetText(col, target, cells.at(col - 1));
    // ApplyRowType keeps the texts; it only gives the row its type's look.
    if (const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, target)))
      ApplyRowType(detail, *type, target);
  }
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

void InsertDetailRow(DetailSheetContext& sheet, int row, RowType type, const QString& label) {
  Sheet& detail = sheet.detail;
  if (row < 1 || row > detail.MaxRows()) return;
  RepaintPause pause(detail);
  detail.InsertRows(row, 1);
  Refresh(sheet, DetailRefresh::RowHeaders | DetailRefresh::TaxColumn);
  ApplyRowType(detail, type, row);
  detail.SetText(DetailCol::kName1, row, label);
  if (IsTotalRow(type)) CalcSubtotals(detail);
}

int PageBreakRowCount(const Sheet& detail, int row) {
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
  for (int r = row; r < row + count && r <= detail.MaxRows(); ++r)
    ApplyRowType(detail, RowType::Normal, r);
  Refresh(sheet, DetailRefresh::RowHeaders);
}

void TidyDetailRows(DetailSheetContext& sheet) {
  Sheet& detail = sheet.detail;
  const int rows = detail.MaxRows();
  RepaintPause pause(detail);
  detail.SetMaxRows(FindLastDetailRow(detail, 0).lastRow);
  detail.SetMaxRows(rows);
  Refresh(sheet, DetailRefresh::RowHeaders);
}

}  // namespace lks
