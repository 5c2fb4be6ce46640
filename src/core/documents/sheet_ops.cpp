/*
 * Thin wrappers over Sheet for the rest of the program: cell and clip text, checks of loaded
 * values, drop-down item numbers and moves of the active cell. Every move goes through
 * ActivateCell, which commits a pending edit and then moves with events off by way of
 * WithoutEvents. LastRowHoldingData feeds ShowNextFreeRow, and the screen-code overload picks the
 * detail or remarks sheet from Docs().
 */
#include "core/documents/sheet_ops.h"

#include <QStringList>
#include <algorithm>

#include "core/calc/parse_number.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/app_state.h"

namespace lks {

namespace {

// Runs a move of the program's own with EventsEnabled false, restoring the
// previous state afterwards (the caller may itself run with events off).
template <typename Move>
void WithoutEvents(Move move) {
  AppState& app = App();
  // Saving and restoring the flag, rather than setting it back to true, keeps a caller's own
  // events-off span intact when moves nest.
  const bool before = app.EventsEnabled;
  app.EventsEnabled = false;
  move();
  app.EventsEnabled = before;
}

}  // namespace

QString GetCellText(const Sheet& sheet, int col, int row) { return sheet.Text(col, row); }

void SetCellText(Sheet& sheet, int col, int row, const QString& text) {
  sheet.SetText(col, row, text);
}

QString ReadClip(const Sheet& sheet, int col1, int col2, int row1, int row2) {
  return sheet.ClipText(col1, row1, col2, row2);
}

void WriteClip(Sheet& sheet, int col1, int col2, int row1, int row2, int mode,
               const QString& text) {
  const bool beep = sheet.BeepEnabled();
  sheet.SuspendRepaint();
  // The block is cleared in every mode, so mode 0 with empty text, or any other mode value, leaves
  // it blank.
  sheet.ClearTexts(CellRange::Block(col1, row1, col2, row2));
  if (mode == 0) {
    if (!text.isEmpty()) sheet.SetClipText(col1, row1, col2, row2, text);
  } else if (mode == 1 && col2 >= 1) {
    qsizetype start = 0;
    // Parts go into columns counted from 1, not from col1. For "a TAB b TAB c" with col2 2, column
    // 1 gets "a", and the last column takes the rest, "b TAB c".
    for (int col = 1; col <= col2; ++col) {
      const qsizetype tab = col < col2 ? text.indexOf(QLatin1Char('\t'), start) : -1;
      if (tab < 0) {
        sheet.SetText(col, row1, text.mid(start));
        break;
      }
      sheet.SetText(col, row1, text.mid(start, tab - start));
      start = tab + 1;
    }
  }
  sheet.ResumeRepaint();
  sheet.SetBeepEnabled(beep);
}

bool InCellRange(const Sheet& sheet, int col, int row, double value) {
  const CellFormat& f = sheet.Format(col, row);
  return value >= f.minimum && value <= f.maximum;  // false for NaN
}

void FitLoadedCells(Sheet& sheet, int col1, int row1, int col2, int row2) {
  for (int row = row1; row <= std::min(row2, sheet.MaxRows()); ++row) {
    for (int col = col1; col <= std::min(col2, sheet.MaxCols()); ++col) {
      const QString text = sheet.Text(col, row);
      if (text.isEmpty()) continue;
      const CellKind kind = sheet.Kind(col, row);
      if (kind == CellKind::Decimal || kind == CellKind::Integer) {
        const std::optional<double> value = ParsePlainNumber(text);
        // A text that does not parse, or that lies outside the format's minimum..maximum, is
        // emptied rather than clamped.
        if (!value || !InCellRange(sheet, col, row, *value)) sheet.SetText(col, row, QString());
      } else {
        const QString fitted = sheet.FitToLimit(col, row, text);
        // Only a text that FitToLimit shortened is written back, so cells that already fit are
        // left as they are.
        if (fitted.size() != text.size()) sheet.SetText(col, row, fitted);
      }
    }
  }
}

void SetComboIndex(Sheet& sheet, int col, int row, int n, int fallback) {
  if (sheet.Kind(col, row) != CellKind::DropDown) return;
  const int count = int(sheet.Items(col, row).size());
  if (count < 1) return;
  int item = 1;
  // With three items, n 5 and fallback 2, item 2 is chosen and stored as index 1.
  if (n >= 1 && n <= count) item = n;
  else if (fallback >= 1 && fallback <= count) item = fallback;
  sheet.SetItemIndex(col, row, item - 1);
}

int GetComboIndex(const Sheet& sheet, int col, int row) { return sheet.ItemIndex(col, row) + 1; }

void ActivateCell(Sheet& sheet, int col, int row) {
  // The commit runs before events are switched off, so the edit's change event still reaches the
  // screen.
  sheet.CommitEdit();
  WithoutEvents([&] { sheet.SetActiveCell(col, row); });
}

int LastRowHoldingData(const Sheet& sheet) {
  QStringList defaults;
  // The defaults are read once per column. The scan then runs from the bottom row up and stops at
  // the first cell that differs.
  for (int col = 1; col <= sheet.MaxCols(); ++col) defaults << sheet.ColumnDefaultText(col);
  for (int row = sheet.MaxRows(); row >= 1; --row)
    for (int col = 1; col <= sheet.MaxCols(); ++col)
      if (sheet.Text(col, row) != defaults.at(col - 1)) return row;
  return 0;
}

void ShowNextFreeRow(Sheet& sheet, int col) {
  if (sheet.MaxRows() < 1) return;
  // With data in the last of 100 rows, 101 is cut to 100; an empty sheet gives row 1.
  const int target = std::min(LastRowHoldingData(sheet) + 1, sheet.MaxRows());
  ActivateCell(sheet, col, 1);
  ActivateCell(sheet, col, target);
}

void ShowNextFreeRow(const QString& screen) {
  if (screen == QLatin1String("aam")) ShowNextFreeRow(Docs().Detail(), DetailCol::kName1);
  else if (screen == QLatin1String("aar")) ShowNextFreeRow(Docs().Remarks(), remarks_col::kText);
}

}  // namespace lks
