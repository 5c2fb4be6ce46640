#pragma once
// What the detail and format screens do when the user changes something the
// detail calculation depends on. Each handler returns at once while
// EventsEnabled is false (the program itself is filling cells).
#include <QString>

#include "core/calc/detail_settings.h"

namespace lks {

class Sheet;

// A cell of the detail sheet changed. In 数量, 単価, 個別税率, 標準価格 or
// 原価単価 the row and the subtotal rows are recomputed. Every edit marks the
// document modified.
void DetailCellChanged(Sheet& detail, const Sheet& format, int col, int row);

// Delete on the detail sheet: in one of those columns the active cell, unless
// locked, is emptied and recomputed as after a change. True when the key was
// used here.
bool DetailDeletePressed(Sheet& detail, const Sheet& format);

// The command a button of the detail sheet runs: the rate calculator in the
// third-last column, master call and master registration in the last two.
struct SheetCommand {
  QString code;  // empty: no command
  QString subCode;
};
SheetCommand DetailButtonCommand(const Sheet& detail, int col);

// A digit setting of the format sheet (rows 9..13) changed: decimal places of
// the tax-rate cell and the detail columns, then every used row and the
// subtotal rows recomputed. When fewer decimal places would round values
// that hold more, the user is asked first ("■ 桁設定 ■"); No puts the
// previous settings back, changes nothing else and returns false.
bool DigitSettingChanged(Sheet& detail, Sheet& format, const DetailSheetDefaults& defaults);

// The tax kind (format row 5) or the 適格請求書 switch changed: the per-row
// tax column follows.
void TaxKindChanged(Sheet& detail, const Sheet& format, const DetailSheetDefaults& defaults);

// The lines per page (format row 8) changed: a value outside the allowed
// range is replaced by the initial settings' value, then the row headers
// follow. Returns false when the value was refused (the screen beeps).
bool LinesPerPageChanged(Sheet& detail, Sheet& format, const DetailSheetDefaults& defaults);

// 値引額→原価金額 or 値引額→粗利金額 was toggled: every discount row shows its
// discount in 原価金額 / 粗利金額 as the switches now say; then the subtotal
// rows are rewritten.
void DiscountSwitchChanged(Sheet& detail, const Sheet& format);

}  // namespace lks
