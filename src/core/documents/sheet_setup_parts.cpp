/*
 * Building blocks of the sheet set-up. Reset empties a sheet and gives it its new size with events
 * off. The format builders each return a CellFormat with only the fields of one cell kind set, and
 * the heading writers fill row or column headings starting from 1. A set-up calls Reset first,
 * then applies formats, texts and widths.
 */
#include "core/documents/sheet_setup_parts.h"

#include "core/documents/sheet_setup.h"
#include "core/shell/app_state.h"

namespace lks::setup {

void Reset(Sheet& sheet, int cols, int rows) {
  AppState& app = App();
  const bool events = app.EventsEnabled;
  app.EventsEnabled = false;
  // The open edit is cancelled, not committed, so whatever was typed is dropped along with the old
  // contents.
  sheet.CancelEdit();
  sheet.SuspendRepaint();
  // Cutting the sheet to nothing drops every cell, column and row with its
  // format; what remains is the corner cell and the headings' own column and row.
  sheet.SetMaxRows(0);
  sheet.SetMaxCols(0);
  sheet.SetText(0, 0, QString());
  sheet.SetFormat(CellRange::Block(0, 0, 0, 0), CellFormat{});
  // This is a neutral heading width; each set-up then sets its own.
  sheet.SetColumnWidth(0, 8.0);
  sheet.SetRowHidden(0, false);
  sheet.SetColumnHidden(0, false);
  sheet.SetMaxCols(cols);
  sheet.SetMaxRows(rows);
  sheet.ClearAlternateRowColors();
  sheet.SetSelectedRows({});
  sheet.SetMultiRowSelect(false);
  // The active cell goes back to (1, 1) while events are still off.
  sheet.SetActiveCell(1, 1);
  sheet.SetEditModePermanent(true);
  sheet.SetBeepEnabled(false);
  sheet.SetColumnWidthFloor(3.0);
  sheet.ResumeRepaint();
  app.EventsEnabled = events;
}

CellFormat TextFormat(int byteLimit) {
  CellFormat f;
  f.kind = CellKind::Text;
  f.byteLimit = byteLimit;
  return f;
}

CellFormat StaticFormat() {
  CellFormat f;
  f.kind = CellKind::Static;
  return f;
}

CellFormat DecimalFormat(int places) {
  CellFormat f;
  f.kind = CellKind::Decimal;
  f.decimalPlaces = places;
  return f;
}

CellFormat IntegerFormat(int minimum, int maximum) {
  CellFormat f;
  f.kind = CellKind::Integer;
  f.minimum = minimum;
  f.maximum = maximum;
  return f;
}

CellFormat DateFormat() {
  CellFormat f;
  f.kind = CellKind::Date;
  return f;
}

CellFormat ButtonFormat(const QString& text) {
  CellFormat f;
  f.kind = CellKind::Button;
  f.buttonText = text;
  f.backColor = sheet_color::kButtonBack;
  return f;
}

CellFormat CheckBoxFormat(const QString& text) {
  CellFormat f;
  f.kind = CellKind::CheckBox;
  f.buttonText = text;
  f.backColor = sheet_color::kCheckBoxBack;
  return f;
}

CellFormat DropDownFormat(const QStringList& items) {
  CellFormat f;
  f.kind = CellKind::DropDown;
  f.items = items;
  f.backColor = sheet_color::kDropDownBack;
  return f;
}

// Entry 0 of the table is skipped, so {x, a, b} becomes {a, b}.
QStringList OptionItems(const QStringList& table) { return table.mid(1); }

void SetRowHeadings(Sheet& sheet, const QStringList& headings) {
  // Entry i goes to row i + 1, so headings start at row 1 and row 0 is left untouched.
  for (int i = 0; i < headings.size(); ++i) sheet.SetRowHeading(i + 1, headings.at(i));
}

void SetColumnHeadings(Sheet& sheet, const QStringList& headings) {
  for (int i = 0; i < headings.size(); ++i) sheet.SetColumnHeading(i + 1, headings.at(i));
}

}  // namespace lks::setup
