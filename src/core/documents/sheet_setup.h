#pragma once
// The set-up of the sheets of the five screens as they are loaded: size,
// headings, cell kinds, locks, limits and colours. Each function brings its
// sheet to the freshly loaded, empty state, whatever the sheet held before,
// and reads the limits and option tables of AppState as they are now.
#include <QColor>
#include <QList>

#include "core/calc/detail_sheet.h"
#include "core/shell/sheet.h"

namespace lks {

// Colours the screens set.
namespace sheet_color {
inline const QColor& kButtonBack = kButtonFaceColor;    // button cells
inline const QColor& kCheckBoxBack = kButtonFaceColor;  // check-box cells
inline const QColor kDropDownBack{0xF8, 0xF8, 0xF8};  // drop-down cells
inline const QColor kListOddRow{0xF8, 0xF8, 0xF8};
inline const QColor kListEvenRow{0xF0, 0xF0, 0xF0};
inline const QColor kLightYellow{0xFF, 0xFF, 0xF0};  // document dates, odd remark blocks
inline const QColor kLightCyan{0xF0, 0xFF, 0xFF};    // document names, even remark blocks,
                                                     // detail columns 9..11
}  // namespace sheet_color

void SetUpListSheet(Sheet& sheet);
void SetUpFormatSheet(Sheet& sheet);
void SetUpCustomerSheet(Sheet& sheet);
// One of the eight document-kind sheets of the header screen.
void SetUpDocKindSheet(Sheet& sheet);
void SetUpDetailSheet(Sheet& sheet);
void SetUpRemarksSheet(Sheet& sheet);

// "(" + MinPageLines + "～" + MaxPageLines + ")": the note beside the lines
// per page of the format sheet.
QString PageLinesNote();

// The remarks row heading: "P01-1" on the first line of block 1, seven
// blanks and "2" or "3" on the other lines.
QString RemarkRowHeading(int row);

// Column widths in characters, the first entry for column 1. The list
// (columns 1..14), detail (1..18) and remarks (1..3) sheets take theirs from
// the screen settings (lks50x.dt2) as they are set up.
void ApplyColumnWidths(Sheet& sheet, const QList<double>& widths);
QList<double> ColumnWidths(const Sheet& sheet, int count);

// The width a text needs in the sheets' width unit (the width of a digit):
// a half-width character one unit, a full-width one two, and one unit of
// margin.
double TextWidth(const QString& text);

// A column whose width is still its default (defaults, first entry column 1)
// is widened to its heading and to the sample text it shows (samples: column
// and a text as wide as its widest content, e.g. a date); a width the user
// set is kept. Never narrows.
void FitDefaultWidths(Sheet& sheet, const QList<double>& defaults,
                      const QList<std::pair<int, QString>>& samples = {});

// The detail sheet's stored columns, once their headings are in place; with
// a row, the number columns also fit the numbers that row shows (a value of
// fifteen integer digits is wider than an amount column's default).
void FitDetailDefaultWidths(Sheet& detail, int row = 0);

}  // namespace lks
