// The format screen's events: master buttons, the choices of print setting
// and own-company style, check boxes, drop-downs and the lines per page.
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

void ScreenEvents::ConnectFormat() {
  Sheet* format = &sheets_.Format();
  ConnectDocumentSheet(*format);
  connect(format, &Sheet::buttonClicked, this, &ScreenEvents::OnFormatButton);
  connect(format, &Sheet::changed, this, &ScreenEvents::OnFormatChanged);
  connect(format, &Sheet::keyDown, this, &ScreenEvents::OnFormatKey);
}

void ScreenEvents::OnFormatButton(int col, int row) {
  if (!App().EventsEnabled) return;
  if (row >= format_row::kTitle && row <= format_row::kMemo2) {
    if (col == format_col::kCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
    else if (col == format_col::kRegister) RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
  } else if ((row == format_row::kPrintSetting || row == format_row::kStyle) &&
             col == format_col::kChoose) {
    ChooseFormatSetting(row);
  }
}

void ScreenEvents::ChooseFormatSetting(int row) {
  Sheet& format = sheets_.Format();
  const AppState& a = App();
  const bool print = row == format_row::kPrintSetting;
  const auto& names = print ? Links().PrintSettingNames : Links().StyleNames;
  const QString heading = format.RowHeading(row);
  if (!names) {
    ShowNotReady(heading);
    return;
  }
  const QStringList items = names().mid(0, print ? a.MaxPrintSettings : a.MaxStyles);
  if (items.isEmpty()) return;
  SelectionSpec list;
  list.title = heading;
  list.caption = heading + QStringLiteral("を選択してください。");
  list.items = items;
  const int current = format.Text(format_col::kNumber, row).toInt();
  list.initialIndex = current >= 1 && current <= items.size() ? current - 1 : 0;
  const int chosen = CurrentAnswerer().Select(list);
  if (chosen < 0 || chosen >= items.size()) return;
  format.SetText(format_col::kValue, row, items.at(chosen));
  format.SetText(format_col::kNumber, row, QString::number(chosen + 1));
  App().DocModified = true;
}

void ScreenEvents::OnFormatChanged(int col, int row) {
  if (!App().EventsEnabled || col != format_col::kValue) return;
  // DocModified is set by the handler every document sheet shares.
  switch (row) {
    case format_row::kTaxKind:
      OnTaxKindChanged();
      break;
    case format_row::kPageLines:
      CheckPageLines();
      break;
    case format_row::kDigitsQuantity:
    case format_row::kDigitsUnitPrice:
    case format_row::kDigitsAmount:
    case format_row::kDigitsTaxRate:
    case format_row::kDigitsRate:
      OnDigitsChanged();
      break;
    case format_row::kDiscountToCost:
    case format_row::kDiscountToGross:
      OnDiscountReflectionChanged();
      break;
    default:
      break;
  }
}

void ScreenEvents::CheckPageLines() {
  Sheet& format = sheets_.Format();
  const AppState& a = App();
  bool ok = false;
  const int lines = format.Text(format_col::kValue, format_row::kPageLines).toInt(&ok);
  if (!ok || lines < a.MinPageLines || lines > a.MaxPageLines) {
    CurrentFeedback().Beep();
    format.SetText(format_col::kValue, format_row::kPageLines,
                   QString::number(Settings().Initial.lAamLinS));
  }
  OnPageLinesChanged();
}

void ScreenEvents::OnFormatKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& format = sheets_.Format();
  *consumed = HandleSheetKey(format, WholeSheet(format, PageRowsOf(&format)), key, modifiers,
                             CaretOf(format));
  if (key == Qt::Key_Delete && *consumed && format.ActiveCol() == format_col::kValue &&
      format.ActiveRow() == format_row::kPageLines)
    CheckPageLines();
}

}  // namespace lks
