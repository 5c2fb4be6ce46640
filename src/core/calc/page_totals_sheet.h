#pragma once
// The page-totals sheet (Pge1): one row for each printed page of the detail
// sheet and a row "ページ計" for the whole document, with the amount,
// cost and gross sums taxed as CalcDocumentTotals computes them. A qualified
// invoice (適格請求書) has one more row for each rate of the document
// ("10%対象", "8%対象", "非課税") with its amount with and without tax and its
// tax in columns 1..3.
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
