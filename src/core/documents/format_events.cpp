// The format screen's events: master buttons, the choices of print setting
// and own-company style, check boxes, drop-downs and the lines per page.
#include "core/calc/detail_settings.h"
#include "core/calc/detail_triggers.h"
#include "core/documents/document_links.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/shell_hooks.h"

namespace lks {

// The shared document-sheet wiring is connected first, so its changed handler, which sets
// DocModified and clears incomplete dates, runs before OnFormatChanged.
void ScreenEvents::ConnectFormat() {
  Sheet* format = &sheets_.Format();
  ConnectDocumentSheet(*format);
  connect(format, &Sheet::buttonClicked, this, &ScreenEvents::OnFormatButton);
  connect(format, &Sheet::changed, this, &ScreenEvents::OnFormatChanged);
  connect(format, &Sheet::keyDown, this, &ScreenEvents::OnFormatKey);
}

void ScreenEvents::OnFormatButton(int col, int row) {
  if (!App().EventsEnabled) return;
  // Rows kTitle..kMemo2 carry the master call and register buttons. The print-setting and
  // own-company-style rows carry a choose button instead.
  if (row >= FormatRow::kTitle && row <= FormatRow::kMemo2) {
    if (col == format_col::kCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
    else if (col == format_col::kRegister) RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
  } else if ((row == FormatRow::kPrintSetting || row == FormatRow::kCompanyStyle) &&
             col == format_col::kChoose) {
    ChooseFormatSetting(row);
  }
}

void ScreenEvents::ChooseFormatSetting(int row) {
  Sheet& format = sheets_.Format();
  const AppState& a = App();
  const bool print = row == FormatRow::kPrintSetting;
  const auto& names = print ? Links().PrintSettingNames : Links().StyleNames;
  const QString heading = format.RowHeading(row);
  // With no names function installed, ShowNotReady tells the user. An installed function that
  // returns no names ends the choice silently instead (see the isEmpty check below).
  if (!names) {
    ShowNotReady(heading);
    return;
  }
  // Names beyond the current limit are dropped; for example, 12 style names with MaxStyles 10
  // offer only the first 10.
  const QStringList items = names().mid(0, print ? a.MaxPrintSettings : a.MaxStyles);
  if (items.isEmpty()) return;
  SelectionSpec list;
  list.columnHeader = heading;
  list.prompt = heading + QStringLiteral("を選択してください。");
  list.items = items;
  // The number column holds the 1-based choice. An empty or out-of-range number preselects the
  // first item; for example, "3" with five items preselects index 2.
  const int current = format.Text(FormatRow::kNumberCol, row).toInt();
  list.initialIndex = current >= 1 && current <= items.size() ? current - 1 : 0;
  const int chosen = CurrentAnswerer().Select(list);
  // A negative answer means cancelled, and both cells keep their values.
  if (chosen < 0 || chosen >= items.size()) return;
  // The value column gets the name and the number column the 1-based index; choosing index 0
  // writes "1".
  format.SetText(FormatRow::kValueCol, row, items.at(chosen));
  format.SetText(FormatRow::kNumberCol, row, QString::number(chosen + 1));
  App().DocModified = true;
}

void ScreenEvents::OnFormatChanged(int col, int row) {
  // Only edits in the value column matter here; other columns have no setting effect.
  if (!App().EventsEnabled || col != FormatRow::kValueCol) return;
  // DocModified is set by the handler every document sheet shares; what the
  // detail sheet does about a setting is the calculation's.
  Sheet& detail = sheets_.Detail();
  Sheet& format = sheets_.Format();
  switch (row) {
    case FormatRow::kTaxKind:
    case FormatRow::kQualifiedInvoice:
      // A change to the tax kind or to the qualified-invoice row goes through the same
      // recalculation, using defaults from the initial settings.
      TaxKindChanged(detail, format, DetailDefaultsFrom(Settings().Initial));
      break;
    case FormatRow::kLinesPerPage:
      CheckPageLines();
      break;
    case FormatRow::kDigitsQuantity:
    case FormatRow::kDigitsUnitPrice:
    case FormatRow::kDigitsAmount:
    case FormatRow::kDigitsTaxRate:
    case FormatRow::kDigitsRate:
      DigitSettingChanged(detail, format, DetailDefaultsFrom(Settings().Initial));
      break;
    case FormatRow::kDiscountToCost:
    case FormatRow::kDiscountToGross:
      DiscountSwitchChanged(detail, format);
      break;
    default:
      break;
  }
}

void ScreenEvents::CheckPageLines() {
  // LinesPerPageChanged returns false when it refuses the value; the beep is given here, since the
  // sheet does not beep by itself.
  if (!LinesPerPageChanged(sheets_.Detail(), sheets_.Format(),
                           DetailDefaultsFrom(Settings().Initial)))
    CurrentFeedback().Beep();
}

void ScreenEvents::OnFormatKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& format = sheets_.Format();
  *consumed = HandleSheetKey(format, WholeSheet(format, PageRowsOf(&format)), key, modifiers,
                             CaretOf(format));
  // A Delete that cleared the lines-per-page value also goes through the range check, so an
  // emptied value is handled like a typed one.
  if (key == Qt::Key_Delete && *consumed && format.ActiveCol() == FormatRow::kValueCol &&
      format.ActiveRow() == FormatRow::kLinesPerPage)
    CheckPageLines();
}

}  // namespace lks
