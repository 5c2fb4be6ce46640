/*
 * Builds the page-totals sheet. kColumns maps each of the ten columns to a TotalsTable part and
 * measure, and to the detail column whose number format it copies. PreparePageTotalsSheet first
 * reads the document settings and counts the printed pages, sizing the sheet to one row per page
 * plus a total row. It then sets each column's format, heading, width and boldness, and the row
 * headings and colours. Last, it fills every cell from CalcDocumentTotals, with the total row
 * reading page 0.
 */
#include "core/calc/page_totals_sheet.h"

#include "core/calc/decimal_text.h"
#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/document_totals.h"
#include "core/documents/sheet_setup.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Column c (1..10): the TotalsTable part and measure it shows and the
// detail column whose number format it takes.
struct PageColumn {
  // A TotalsTable part: tax included, tax excluded or tax.
  int part;
  // A TotalsTable measure: amount, cost, gross or gross rate.
  int measure;
  // The detail column whose default format and heading this column takes.
  int detailCol;
};
// Columns come in triples of included, excluded and tax for each measure. The gross rate takes
// only the tax-included part.
constexpr std::array<PageColumn, kPageTotalsCols> kColumns{{
    {TotalsTable::kTaxIncluded, TotalsTable::kAmount, DetailCol::kAmount},
    {TotalsTable::kTaxExcluded, TotalsTable::kAmount, DetailCol::kAmount},
    {TotalsTable::kTax, TotalsTable::kAmount, DetailCol::kAmount},
    {TotalsTable::kTaxIncluded, TotalsTable::kCost, DetailCol::kCostAmount},
    {TotalsTable::kTaxExcluded, TotalsTable::kCost, DetailCol::kCostAmount},
    {TotalsTable::kTax, TotalsTable::kCost, DetailCol::kCostAmount},
    {TotalsTable::kTaxIncluded, TotalsTable::kGross, DetailCol::kGrossAmount},
    {TotalsTable::kTaxExcluded, TotalsTable::kGross, DetailCol::kGrossAmount},
    {TotalsTable::kTax, TotalsTable::kGross, DetailCol::kGrossAmount},
    {TotalsTable::kTaxIncluded, TotalsTable::kGrossRate, DetailCol::kGrossRate},
}};

QString Heading(int col, const QStringList& columnHeadings) {
  const PageColumn& c = kColumns[std::size_t(col - 1)];
  // QStringList::value gives an empty name when the heading list is too short.
  const QString name = TrimTrailing(columnHeadings.value(c.detailCol - 1));
  if (c.measure == TotalsTable::kGrossRate) return name;
  // Only the tax-included column of a triple names the measure, over two lines. The excluded and
  // tax columns to its right show just their part.
  switch (c.part) {
    case TotalsTable::kTaxIncluded:
      return name + QStringLiteral("\r\n（税込額）");
    case TotalsTable::kTaxExcluded:
      return QStringLiteral("（税抜額）");
    default:
      return QStringLiteral("（税額）");
  }
}

}  // namespace

QColor PageTotalColour(int col) {
  if (col == kPageTotalsCols) return QColor(0xE0, 0xE0, 0xFF);
  // The colour cycles with the triples: column 1 and column 4 share one colour, column 2 and
  // column 5 another.
  switch ((col - 1) % 3) {
    case 0:
      return QColor(0xFF, 0xFF, 0xE0);
    case 1:
      return QColor(0xE0, 0xFF, 0xE0);
    default:
      return QColor(0xFF, 0xE0, 0xE0);
  }
}

void PreparePageTotalsSheet(Sheet& pages, const Sheet& detail, const Sheet& format,
                            const QStringList& columnHeadings,
                            const std::array<float, kPageTotalsCols>& widths) {
  const DocumentSettings settings = ReadDocumentSettings(format);
  const int pageCount = FindLastDetailRow(detail, settings.linesPerPage).pageCount;
  // Example: 3 pages give page rows 1..3 and the total row 4.
  const int totalRow = pageCount + 1;
  pages.SetMaxCols(kPageTotalsCols);
  pages.SetMaxRows(totalRow);

  for (int col = 1; col <= kPageTotalsCols; ++col) {
    // Only the decimal places and thousands separator are copied from the detail column; kind,
    // alignment and locking are fixed here.
    const CellFormat& source = detail.ColumnDefault(kColumns[std::size_t(col - 1)].detailCol);
    CellFormat look;
    look.kind = CellKind::Decimal;
    look.align = CellAlign::Right;
    look.locked = true;
    look.decimalPlaces = source.decimalPlaces;
    look.thousandsSeparator = source.thousandsSeparator;
    pages.SetFormat(CellRange::Column(col), look);
    pages.SetColumnHeading(col, Heading(col, columnHeadings));
    pages.SetColumnWidth(col, widths[std::size_t(col - 1)]);
  }

  // The figures of the tax kind's main part are bold: with tax for tax
  // included, without tax for tax added, none for a tax-free document.
  const int boldPart = settings.taxKind == TaxKind::TaxFree ? 0
                       : IsTaxIncluded(settings.taxKind)    ? TotalsTable::kTaxIncluded
                                                            : TotalsTable::kTaxExcluded;
  // Column 10 is left out, so the gross rate is never bold even though its part is the
  // tax-included one.
  for (int col = 1; col < kPageTotalsCols; ++col) {
    if (kColumns[std::size_t(col - 1)].part == boldPart)
      pages.SetBold(CellRange::Column(col), true);
  }

  for (int row = 1; row <= totalRow; ++row) {
    const bool total = row == totalRow;
    pages.SetRowHeading(row, total ? QStringLiteral("ページ計")
                                   : ToFullWidth(QString::number(row)) + QStringLiteral("ページ"));
    pages.SetRowHeight(row, total ? 14 : 12);
    // Alternating colours cover the page rows only; the total row gets per-column colours below.
    if (!total)
      pages.SetBackColor(CellRange::Row(row),
                         row % 2 == 1 ? sheet_color::kListOddRow : sheet_color::kListEvenRow);
  }
  for (int col = 1; col <= kPageTotalsCols; ++col)
    pages.SetBackColor(CellRange::Cell(col, totalRow), PageTotalColour(col));
  pages.SetBold(CellRange::Cell(0, totalRow), true);

  // When the calculation fails, its table holds zeros, so every figure is filled from zeros.
  const DocumentTotals result = CalcDocumentTotals(detail, settings);
  for (int row = 1; row <= totalRow; ++row) {
    // Page 0 holds the whole document's sums, computed on their own rather than by adding the
    // pages.
    const int page = row == totalRow ? 0 : row;
    for (int col = 1; col <= kPageTotalsCols; ++col) {
      const PageColumn& c = kColumns[std::size_t(col - 1)];
      const CellFormat& look = pages.Format(col, row);
      // Each figure is rounded with its own cell's format, the one set for its column above.
      pages.SetText(col, row,
                    FormatFixedDecimal(look.thousandsSeparator, look.decimalPlaces,
                                       result.totals.At(c.part, c.measure, page).ToText()));
    }
  }
}

}  // namespace lks
