/*
 * Sets up and keeps up the look of the detail sheet. PrepareDetailSheet gives each column its
 * default format from ColumnFormat. ApplyRowType derives a row's cell formats from those defaults
 * through RowTypeFormat, so the columns must be prepared before any row type is applied.
 * RefreshDetailSheet reads the document settings once and runs only the flagged steps while
 * repainting is suspended.
 */
#include "core/calc/detail_sheet.h"

#include <vector>

#include "core/calc/detail_layout.h"
#include "core/calc/number_cells.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Lines per page assumed for the row headers when the document's is out of range.
constexpr int kFallbackLinesPerPage = 20;

// Computed columns are the amount and every column from cost amount through gross rate; each of
// them also counts as a number column.
bool IsComputed(int col) {
  return col == DetailCol::kAmount ||
         (col >= DetailCol::kCostAmount && col <= DetailCol::kGrossRate);
}

bool IsNumberColumn(int col) {
  return col == DetailCol::kQuantity || col == DetailCol::kUnitPrice || col == DetailCol::kAmount ||
         (col >= DetailCol::kRowTaxRate && col <= DetailCol::kGrossRate);
}

// Branch order matters: the row-type and item-name columns are caught before the number test, and
// number columns before the button range. Name 2, unit and remark fall through every branch and
// keep a plain default format.
CellFormat ColumnFormat(int col) {
  CellFormat f;
  if (col == DetailCol::kRowType) {
    f.locked = true;
    f.align = CellAlign::Center;
    f.backColor = RowTypeColor(RowType::Normal);
  } else if (col == DetailCol::kName1) {
    f.byteLimit = kDetailItemNameBytes;
  } else if (IsNumberColumn(col)) {
    f.kind = CellKind::Decimal;
    if (IsComputed(col)) {
      f.locked = true;
      f.backColor = RowTypeShade(RowType::Normal);
    } else if (col >= DetailCol::kRowTaxRate) {
      f.backColor = kInputColumnColor;
    }
  } else if (col >= DetailCol::kRateButton) {
    f.kind = CellKind::Button;
    f.backColor = kButtonFaceColor;
  }
  return f;
}

// The format of one cell of a row of this type, from its column's default.
CellFormat RowTypeFormat(CellFormat f, RowType type, int col) {
  if (col == DetailCol::kRowType) {
    f.backColor = RowTypeColor(type);
    return f;
  }
  if (col == DetailCol::kName1) {
    f.byteLimit = type == RowType::Memo ? App().MemoRowBytes : kDetailItemNameBytes;
    return f;
  }
  // Normal rows take the column default unchanged, which also clears the locks and shade of any
  // special type the row had before.
  if (type == RowType::Normal) return f;

  // Locked and shaded: the inputs a special row has no use for.
  bool lock =
      col == DetailCol::kRowTaxRate || col == DetailCol::kListPrice || col == DetailCol::kCostPrice;
  // Example: a discount row locks quantity and unit besides the three rate and price inputs, a
  // total row also locks the unit price, and a memo row locks everything from name 2 through cost
  // price.
  if (type == RowType::Discount) {
    lock |= col == DetailCol::kQuantity || col == DetailCol::kUnit;
  } else if (IsTotalRow(type)) {
    lock |= col == DetailCol::kQuantity || col == DetailCol::kUnit || col == DetailCol::kUnitPrice;
  } else {  // memo
    lock |= col >= DetailCol::kName2 && col <= DetailCol::kCostPrice;
  }
  // Shaded only: computed cells and the rate-calculator cell.
  const bool shade = lock || col == DetailCol::kAmount ||
                     (col >= DetailCol::kCostAmount && col <= DetailCol::kRateButton);
  // Every locked cell is shaded. Computed cells are only shaded here, because their column default
  // already locks them.
  if (lock) f.locked = true;
  if (shade) f.backColor = RowTypeShade(type);
  // On special rows the rate-calculator button becomes a plain empty cell, leaving nothing to
  // press.
  if (col == DetailCol::kRateButton) {
    f.kind = CellKind::Static;
    f.buttonText.clear();
  }
  return f;
}

void ApplyRowHeaders(Sheet& detail, const DocumentSettings& settings) {
  // ValidLinesPerPage gives 0 when out of range, and passing 0 on would divide by zero in
  // DetailRowHeader.
  const int lines =
      settings.ValidLinesPerPage() > 0 ? settings.ValidLinesPerPage() : kFallbackLinesPerPage;
  // Capped by the sheet's own row count, so no header is written past its last row.
  const int rows = std::min(App().MaxDetailRows, detail.MaxRows());
  for (int row = 1; row <= rows; ++row) {
    const QString header = DetailRowHeader(row, lines);
    if (detail.RowHeading(row) != header) detail.SetRowHeading(row, header);
  }
}

void ApplyColumnHeadings(Sheet& detail, const DetailSheetDefaults& defaults) {
  for (int col = 1; col <= DetailCol::kStoredCount; ++col) {
    // value() gives an empty string when the list has fewer headings than stored columns, so
    // missing headings show blank instead of reading past the list.
    detail.SetColumnHeading(col, TrimTrailing(defaults.columnHeadings.value(col - 1)));
  }
}

void ApplyInputModes(Sheet& detail, const DetailSheetDefaults& defaults) {
  detail.SetKanjiInput(CellRange::Column(DetailCol::kName1), defaults.kanjiName1);
  detail.SetKanjiInput(CellRange::Column(DetailCol::kName2), defaults.kanjiName2);
  detail.SetKanjiInput(CellRange::Column(DetailCol::kUnit), defaults.kanjiUnit);
  detail.SetKanjiInput(CellRange::Column(DetailCol::kRemark), defaults.kanjiRemark);
}

bool SeparatorsOf(int formatRow, const DetailSheetDefaults& defaults) {
  switch (formatRow) {
    case FormatRow::kDigitsQuantity: return defaults.separatorsQuantity;
    case FormatRow::kDigitsUnitPrice: return defaults.separatorsUnitPrice;
    case FormatRow::kDigitsAmount: return defaults.separatorsAmount;
    case FormatRow::kDigitsRate: return defaults.separatorsRate;
    default: return false;  // the tax rate never shows separators
  }
}

void ApplyDigits(Sheet& detail, const DocumentSettings& settings,
                 const DetailSheetDefaults& defaults) {
  for (int col = 1; col <= DetailCol::kCount; ++col) {
    const int formatRow = DigitSettingRowOf(col);
    // Columns without a digit row keep their format. Example: a unit-price setting of 3 gives two
    // decimal places to unit price, list price, cost price and gross price.
    if (formatRow == 0) continue;
    const CellRange column = CellRange::Column(col);
    detail.SetDecimalPlaces(column, NormalDigitSetting(settings.DigitSetting(formatRow)) - 1);
    detail.SetThousandsSeparator(column, SeparatorsOf(formatRow, defaults));
    // The texts are the values as shown: show them in the new form.
    for (int row = 1; row <= detail.MaxRows(); ++row) ReshowCellNumber(detail, col, row);
  }
}

void ApplyTaxColumn(Sheet& detail, const DocumentSettings& settings) {
  const int col = DetailCol::kRowTaxRate;
  const bool taxFree = settings.taxKind == TaxKind::TaxFree;
  // On a qualified invoice a discount belongs to a rate as an item does, so
  // its row takes its own rate too.
  const bool discountRates = settings.qualifiedInvoice && !taxFree;
  // The column's default (for rows made later) follows the document; the
  // cells of rows other than normal and discount rows keep their own look.
  std::vector<CellFormat> kept;
  // Rows 0..MaxRows are kept, hence the +1, so that each index equals its row.
  kept.reserve(std::size_t(detail.MaxRows()) + 1);
  // The snapshot is taken before the column-wide lock and colour calls. Rows that are neither
  // normal nor discount get their snapshot format back through the comparison at the end of the
  // loop.
  for (int row = 0; row <= detail.MaxRows(); ++row) kept.push_back(detail.Format(col, row));
  detail.SetLocked(CellRange::Column(col), taxFree);
  detail.SetBackColor(CellRange::Column(col), taxFree ? kButtonFaceColor : kInputColumnColor);
  const QString normal = RowTypeCode(RowType::Normal);
  const QString discount = RowTypeCode(RowType::Discount);
  for (int row = 1; row <= detail.MaxRows(); ++row) {
    CellFormat f = kept[std::size_t(row)];
    const QString type = detail.Text(DetailCol::kRowType, row);
    if (type == normal) {
      f.locked = taxFree;
      // Leaving tax-free turns the button-face colour back to the input colour; any other colour
      // the cell had stays.
      if (taxFree)
        f.backColor = kButtonFaceColor;
      else if (f.backColor == kButtonFaceColor)
        f.backColor = kInputColumnColor;
      // Under tax-free the rate on normal rows is emptied, so no value is left behind the lock.
      if (taxFree) SetCellTextIfChanged(detail, col, row, QString());
    } else if (type == discount) {
      // A rate typed while the switch was on stays, and keeps counting.
      f.locked = !discountRates;
      f.backColor = discountRates ? kInputColumnColor : RowTypeShade(RowType::Discount);
      if (taxFree) SetCellTextIfChanged(detail, col, row, QString());
    }
    if (!(detail.Format(col, row) == f)) detail.SetFormat(CellRange::Cell(col, row), f);
  }
}

}  // namespace

// Example: unit price, list price, cost price and gross price all share the unit-price digit row,
// while names, unit, remark and the buttons return 0.
int DigitSettingRowOf(int col) {
  switch (col) {
    case DetailCol::kQuantity:
      return FormatRow::kDigitsQuantity;
    case DetailCol::kUnitPrice:
    case DetailCol::kListPrice:
    case DetailCol::kCostPrice:
    case DetailCol::kGrossPrice:
      return FormatRow::kDigitsUnitPrice;
    case DetailCol::kAmount:
    case DetailCol::kCostAmount:
    case DetailCol::kGrossAmount:
      return FormatRow::kDigitsAmount;
    case DetailCol::kRowTaxRate:
      return FormatRow::kDigitsTaxRate;
    case DetailCol::kGrossRate:
      return FormatRow::kDigitsRate;
    default:
      return 0;
  }
}

void PrepareDetailSheet(Sheet& detail) {
  detail.SuspendRepaint();
  // Columns are sized and formatted before any row text is written, so every row takes its look
  // from the column defaults.
  detail.SetMaxCols(DetailCol::kCount);
  detail.SetMaxRows(App().MaxDetailRows);
  for (int col = 1; col <= DetailCol::kCount; ++col) {
    detail.SetFormat(CellRange::Column(col), ColumnFormat(col));
  }
  const QString normal = RowTypeCode(RowType::Normal);
  detail.SetColumnDefaultText(DetailCol::kRowType, normal);
  for (int row = 1; row <= detail.MaxRows(); ++row) {
    SetCellTextIfChanged(detail, DetailCol::kRowType, row, normal);
  }
  detail.ResumeRepaint();
}

void ApplyRowType(Sheet& detail, RowType type, int row) {
  if (row < 1 || row > detail.MaxRows()) return;
  SetCellTextIfChanged(detail, DetailCol::kRowType, row, RowTypeCode(type));
  for (int col = 1; col <= std::min(detail.MaxCols(), int(DetailCol::kCount)); ++col) {
    const CellFormat f = RowTypeFormat(detail.ColumnDefault(col), type, col);
    if (!(detail.Format(col, row) == f)) detail.SetFormat(CellRange::Cell(col, row), f);
  }
}

QString DetailRowHeader(int row, int linesPerPage) {
  const int line = (row - 1) % linesPerPage + 1;
  if (line == 1) {
    const int page = (row - 1) / linesPerPage + 1;
    return QStringLiteral("P%1-01").arg(page, 2, 10, QLatin1Char('0'));
  }
  return QStringLiteral("      %1").arg(line, 2, 10, QLatin1Char('0'));
}

void RefreshDetailSheet(Sheet& detail, const Sheet& format, const DetailSheetDefaults& defaults,
                        DetailRefreshFlags what) {
  const DocumentSettings settings = ReadDocumentSettings(format);
  detail.SuspendRepaint();
  if (what & DetailRefresh::RowHeaders) ApplyRowHeaders(detail, settings);
  if (what & DetailRefresh::ColumnHeadings) ApplyColumnHeadings(detail, defaults);
  if (what & DetailRefresh::InputModes) ApplyInputModes(detail, defaults);
  if (what & DetailRefresh::Digits) ApplyDigits(detail, settings, defaults);
  if (what & DetailRefresh::TaxColumn) ApplyTaxColumn(detail, settings);
  detail.ResumeRepaint();
}

void SetTaxRateDigits(Sheet& format) {
  const DocumentSettings settings = ReadDocumentSettings(format);
  const CellRange cell = CellRange::Cell(FormatRow::kValueCol, FormatRow::kTaxRate);
  // Example: a tax-rate digit setting of 3 shows the rate with two decimals; the cell's text is
  // then reshown in that form.
  format.SetDecimalPlaces(cell, settings.digitsTaxRate - 1);
  format.SetThousandsSeparator(cell, false);
  ReshowCellNumber(format, FormatRow::kValueCol, FormatRow::kTaxRate);
}

}  // namespace lks
