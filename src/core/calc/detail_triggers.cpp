#include "core/calc/detail_triggers.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/number_cells.h"
#include "core/calc/parse_number.h"
#include "core/calc/row_type.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/sheet.h"

namespace lks {

namespace {

void RecalcRow(Sheet& detail, const Sheet& format, int row) {
  CalcDetailRow(detail, format, row);
  CalcSubtotals(detail);
}

// Whether the number in the cell has a non-zero digit beyond `decimals`
// places, so that showing it with that many would round it.
bool HoldsMoreDecimals(const Sheet& sheet, int col, int row, int decimals) {
  const QString text = sheet.Text(col, row);
  if (text.isEmpty()) return false;
  const auto value = TryParseFixed(text);
  if (!value) return false;
  std::int64_t unit = 1;
  for (int k = decimals; k < 4; ++k) unit *= 10;
  return value->Raw() % unit != 0;
}

// Whether some value shown under digit setting formatRow would be rounded by
// showing it with `decimals` places.
bool SettingRoundsValues(const Sheet& detail, const Sheet& format, int formatRow, int decimals) {
  if (formatRow == FormatRow::kDigitsTaxRate &&
      HoldsMoreDecimals(format, FormatRow::kValueCol, FormatRow::kTaxRate, decimals))
    return true;
  const int last = LastDataRow(detail);
  for (int col = 1; col <= detail.MaxCols(); ++col) {
    if (DigitSettingRowOf(col) != formatRow) continue;
    for (int row = 1; row <= last; ++row) {
      if (HoldsMoreDecimals(detail, col, row, decimals)) return true;
    }
  }
  return false;
}

// The decimal places the detail sheet shows for digit row formatRow now, that
// is under the setting before the change.
int ShownDecimals(const Sheet& detail, int formatRow) {
  for (int col = 1; col <= detail.MaxCols(); ++col) {
    if (DigitSettingRowOf(col) == formatRow) return detail.ColumnDefault(col).decimalPlaces;
  }
  return 0;
}

// Fewer decimal places round the values that hold more: the user is asked
// first. No puts the previous settings back and leaves every value alone.
bool ConfirmFewerDecimals(const Sheet& detail, Sheet& format) {
  const DocumentSettings settings = ReadDocumentSettings(format);
  QList<std::pair<int, int>> previous;  // format row, decimal places before
  bool rounds = false;
  for (int formatRow = FormatRow::kDigitsQuantity; formatRow <= FormatRow::kDigitsRate;
       ++formatRow) {
    const int before = ShownDecimals(detail, formatRow);
    const int after = NormalDigitSetting(settings.DigitSetting(formatRow)) - 1;
    if (after >= before) continue;
    previous.append({formatRow, before});
    rounds = rounds || SettingRoundsValues(detail, format, formatRow, after);
  }
  if (!rounds) return true;
  if (AskYesNo(QStringLiteral("桁設定"),
               QStringLiteral("小数桁を減らすと、入力済みの値が丸められます。") +
                   QStringLiteral("\r\r") + QStringLiteral("よろしいですか？"),
               MsgIcon::Question, MsgAnswer::No) == MsgAnswer::Yes)
    return true;
  // SetItemIndex raises no change event: putting the setting back runs no handler.
  for (const auto& [formatRow, decimals] : previous)
    format.SetItemIndex(FormatRow::kValueCol, formatRow, decimals);
  return false;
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

bool DigitSettingChanged(Sheet& detail, Sheet& format, const DetailSheetDefaults& defaults) {
  if (!App().EventsEnabled) return true;
  if (!ConfirmFewerDecimals(detail, format)) return false;
  SetTaxRateDigits(format);
  RefreshDetailSheet(detail, format, defaults, DetailRefresh::Digits);
  const DocumentSettings settings = ReadDocumentSettings(format);
  detail.SuspendRepaint();
  const int last = LastDataRow(detail);
  for (int row = 1; row <= last; ++row) CalcDetailRow(detail, settings, row);
  CalcSubtotals(detail);
  detail.ResumeRepaint();
  return true;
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
