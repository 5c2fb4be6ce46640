#include "core/calc/detail_triggers.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/number_cells.h"
#include "core/calc/row_type.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

void RecalcRow(Sheet& detail, const Sheet& format, int row) {
  CalcDetailRow(detail, format, row);
  CalcSubtotals(detail);
}

}  // namespace

void DetailCellChanged(Sheet& detail, const Sheet& format, int col, int row) {
  if (!App().EventsEnabled) return;
  App().DocModified = true;
  if (DetailCol::IsInput(col)) RecalcRow(detail, format, row);
}

bool DetailDeletePressed(Sheet& detail, const Sheet& format) {
  if (!App().EventsEnabled) return false;
  const int col = detail.ActiveCol();
  const int row = detail.ActiveRow();
  // A locked cell (an input a special row has no use for) is not the user's to change.
  if (!DetailCol::IsInput(col) || detail.Locked(col, row)) return false;
  detail.SetText(col, row, QString());
  App().DocModified = true;
  RecalcRow(detail, format, row);
  return true;
}

SheetCommand DetailButtonCommand(const Sheet& detail, int col) {
  const int last = detail.MaxCols();
  if (col == last - 2) return {QStringLiteral("rat"), QString()};
  if (col == last - 1) return {QStringLiteral("mas"), QStringLiteral("cll")};
  if (col == last) return {QStringLiteral("mas"), QStringLiteral("reg")};
  return {};
}

void DigitSettingChanged(Sheet& detail, Sheet& format, const DetailSheetDefaults& defaults) {
  if (!App().EventsEnabled) return;
  SetTaxRateDigits(format);
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::Digits);
  const DocumentSettings settings = ReadDocumentSettings(format);
  detail.SuspendRepaint();
  const int last = LastDataRow(detail);
  for (int row = 1; row <= last; ++row) CalcDetailRow(detail, settings, row);
  CalcSubtotals(detail);
  detail.ResumeRepaint();
}

void TaxKindChanged(Sheet& detail, const Sheet& format, const DetailSheetDefaults& defaults) {
  if (!App().EventsEnabled) return;
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::TaxColumn);
}

bool LinesPerPageChanged(Sheet& detail, Sheet& format, const DetailSheetDefaults& defaults) {
  if (!App().EventsEnabled) return true;
  const DocumentSettings settings = ReadDocumentSettings(format);
  const bool accepted = settings.ValidLinesPerPage() > 0;
  if (!accepted) {
    format.SetText(FormatRow::kValueCol, FormatRow::kLinesPerPage,
                   QString::number(defaults.linesPerPage));
  }
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::RowHeaders);
  return accepted;
}

void DiscountSwitchChanged(Sheet& detail, const Sheet& format) {
  if (!App().EventsEnabled) return;
  const DocumentSettings settings = ReadDocumentSettings(format);
  const QString discount = RowTypeCode(RowType::Discount);
  detail.SuspendRepaint();
  const int last = LastDataRow(detail);
  for (int row = 1; row <= last; ++row) {
    if (detail.Text(DetailCol::kRowType, row) != discount) continue;
    SetCellTextIfChanged(detail, DetailCol::kCostAmount, row, QString());
    SetCellTextIfChanged(detail, DetailCol::kGrossAmount, row, QString());
    if (detail.Text(DetailCol::kUnitPrice, row).isEmpty()) continue;
    // The discount as the target cell shows it.
    const Fixed d = CellNumber(detail, DetailCol::kUnitPrice, row);
    if (settings.discountToCost) SetCellNumber(detail, DetailCol::kCostAmount, row, d);
    if (settings.discountToGross) SetCellNumber(detail, DetailCol::kGrossAmount, row, d);
  }
  CalcSubtotals(detail);
  detail.ResumeRepaint();
}

}  // namespace lks
