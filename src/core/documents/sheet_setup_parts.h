#pragma once
// Building blocks of the sheet set-up shared by the screens' set-up files.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/shell/sheet.h"

namespace lks::setup {

// Empties the sheet completely (texts, formats, widths, hidden flags,
// headings, selection) and gives it the size of a freshly loaded sheet, with
// the sheet-wide settings of every screen: no beep, permanent edit mode.
void Reset(Sheet& sheet, int cols, int rows);

CellFormat TextFormat(int byteLimit = 0);
CellFormat StaticFormat();
CellFormat DecimalFormat(int places);
CellFormat IntegerFormat(int minimum, int maximum);
CellFormat DateFormat();
// Buttons, check boxes and drop-downs carry the back colours every screen
// gives them.
CellFormat ButtonFormat(const QString& text);
CellFormat CheckBoxFormat(const QString& text);
CellFormat DropDownFormat(const QStringList& items);

// The entries 1..n of an option table of AppState (entry 0 repeats entry 1).
QStringList OptionItems(const QStringList& table);

void SetRowHeadings(Sheet& sheet, const QStringList& headings);
void SetColumnHeadings(Sheet& sheet, const QStringList& headings);

// Widths as the screen settings keep them, first entry column 1.
template <std::size_t N>
QList<double> StoredWidths(const std::array<float, N>& widths) {
  QList<double> list;
  for (float w : widths) list << double(w);
  return list;
}

}  // namespace lks::setup
