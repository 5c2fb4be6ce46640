#pragma once
// The page-totals sheet (Pge1): one row for each printed page of the detail
// sheet and a last row "ページ計" for the whole document, with the amount,
// cost and gross sums taxed as CalcDocumentTotals computes them.
#include <QColor>
#include <QStringList>
#include <array>

namespace lks {

class Sheet;

inline constexpr int kPageTotalsCols = 10;

// Lays the sheet out and fills it from the detail and format sheets of the
// document: headings from the detail column headings (index 0 = column 1),
// number formats copied from detail columns 7, 12, 14 and 15, bold figures
// by the document's tax kind, the colours of page and total rows, and the
// column widths in characters.
void PreparePageTotalsSheet(Sheet& pages, const Sheet& detail, const Sheet& format,
                            const QStringList& columnHeadings,
                            const std::array<float, kPageTotalsCols>& widths);

// The back colours of the total row's cells, column 1..10.
QColor PageTotalColour(int col);

}  // namespace lks
