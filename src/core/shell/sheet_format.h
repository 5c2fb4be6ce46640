#pragma once
// The appearance and editing rules of a sheet cell, and the address of a
// block of cells. Formats are shared: a sheet keeps one copy of every distinct
// format and each cell points at one of them.
#include <QColor>
#include <QString>
#include <QStringList>

namespace lks {

enum class CellKind {
  Text,      // free text, optionally limited in Shift_JIS bytes
  Date,      // "yyyy/mm/dd"
  Time,      // "hh:mm"
  Decimal,   // decimal places, thousands separator, minimum and maximum
  Integer,   // minimum and maximum
  Static,    // shown, never edited
  Button,    // a push button showing the format's button text
  DropDown,  // a choice of the format's items; the text is the chosen item
  CheckBox,  // text "1" ticked, "0" or "" not ticked
};

enum class CellAlign { Auto, Left, Center, Right };

struct CellFormat {
  CellKind kind = CellKind::Text;
  CellAlign align = CellAlign::Auto;
  bool locked = false;
  bool bold = false;
  bool kanjiInput = false;          // switch the input method on; false leaves it alone
  bool thousandsSeparator = false;  // decimal cells
  int byteLimit = 0;                // bytes of the Shift_JIS form; 0 is no limit
  int decimalPlaces = 0;            // decimal cells
  double minimum = -99999999999.0;  // decimal and integer cells
  double maximum = 99999999999.0;
  QColor backColor;    // invalid: the row's alternating colour or white
  QColor foreColor;    // invalid: black
  QStringList items;   // drop-down cells
  QString buttonText;  // button cells; check boxes show it beside the box

  bool operator==(const CellFormat&) const = default;
};

// Whether a cell of this kind takes typed text (an editor opens on it).
inline bool IsTypedKind(CellKind kind) {
  return kind == CellKind::Text || kind == CellKind::Date || kind == CellKind::Time ||
         kind == CellKind::Decimal || kind == CellKind::Integer;
}

// A block of cells. kAll in row1/row2 means every row 1..MaxRows of the
// columns (and the columns' defaults for rows made later); kAll in col1/col2
// means every column 1..MaxCols of the rows. Row 0 and column 0 (the
// headings) are part of a block only when named explicitly.
struct CellRange {
  static constexpr int kAll = -1;
  int col1 = kAll;
  int row1 = kAll;
  int col2 = kAll;
  int row2 = kAll;

  static CellRange Cell(int col, int row) { return {col, row, col, row}; }
  static CellRange Column(int col) { return {col, kAll, col, kAll}; }
  static CellRange Columns(int col1, int col2) { return {col1, kAll, col2, kAll}; }
  static CellRange Row(int row) { return {kAll, row, kAll, row}; }
  static CellRange Block(int col1, int row1, int col2, int row2) {
    return {col1, row1, col2, row2};
  }
  static CellRange All() { return {}; }
  bool WholeColumns() const { return row1 == kAll && row2 == kAll; }
};

}  // namespace lks
