#pragma once
// The appearance of the detail sheet: its columns, the look and locks of each
// row type, row headers with page and line, headings, input modes, decimal
// places and the state of the per-row tax column.
#include <QColor>
#include <QFlags>
#include <QString>

#include "core/calc/detail_settings.h"
#include "core/calc/row_type.h"

namespace lks {

class Sheet;

// Back colours the detail sheet uses besides those of the row types.
inline const QColor kInputColumnColor{0xF0, 0xFF, 0xFF};  // 個別税率, 標準価格, 原価単価
inline const QColor kButtonFaceColor{0xF0, 0xF0, 0xF0};   // the system button face

// Sizes the detail sheet (18 columns, MaxDetailRows rows) and gives every
// column its kind and its defaults: column 1 the normal row's code and
// colour, number columns as decimal cells, the computed columns 7 and 12..15
// locked and shaded, columns 9..11 in the input colour, 16..18 buttons.
// Every row starts as a blank normal row.
void PrepareDetailSheet(Sheet& detail);

// Gives a row the look and locks of its type: first the column defaults,
// then column 1 the code and colour, column 2 the item-name limit (the memo
// limit on a memo row), and on special rows the type's locks and shade, with
// the rate-calculator button of column 16 replaced by a plain cell.
void ApplyRowType(Sheet& detail, RowType type, int row);

// The format row (数量の桁 .. 率の桁) whose digit setting gives detail column
// col its decimal places; 0 for a column without one.
int DigitSettingRowOf(int col);

// "P01-01" on the first line of a page, six blanks and the line ("      02")
// on the others.
QString DetailRowHeader(int row, int linesPerPage);

enum class DetailRefresh {
  RowHeaders = 0x01,      // page and line of every row
  ColumnHeadings = 0x02,  // the headings of the initial settings
  InputModes = 0x04,      // kanji input of 品名１, 品名２, 単位, 摘要
  Digits = 0x08,          // decimal places and separators of the number columns
  // 個別税率 locked and emptied on normal rows of a tax-free document; open
  // on discount rows of a qualified invoice that is not tax-free
  TaxColumn = 0x10,
};
Q_DECLARE_FLAGS(DetailRefreshFlags, DetailRefresh)
Q_DECLARE_OPERATORS_FOR_FLAGS(DetailRefreshFlags)

// Re-applies what the flags name, with the sheet's repainting suspended.
// The document's settings come from its format sheet, the rest from the
// initial settings.
void RefreshDetailSheet(Sheet& detail, const Sheet& format, const DetailSheetDefaults& defaults,
                        DetailRefreshFlags what);

// The tax-rate cell of the format sheet (row 6): decimal places of the
// document's tax-rate digit setting, no separators.
void SetTaxRateDigits(Sheet& format);

}  // namespace lks
