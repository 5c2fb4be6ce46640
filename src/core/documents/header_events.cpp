// The header screen's events: the buttons of the customer block and of the
// document-kind sheets, the date buttons, and the keys that lead to the tab
// control.
#include "core/documents/document_links.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"

namespace lks {

void ScreenEvents::ConnectHeader() {
  // Index 0 is the customer block and 1..kCount are the document kinds. Each sheet gets the shared
  // wiring, its button handler and the header key handler.
  for (int index = 0; index <= doc_kind::kCount; ++index) {
    Sheet* sheet = &sheets_.Header(index);
    ConnectDocumentSheet(*sheet);
    if (index == 0) {
      connect(sheet, &Sheet::buttonClicked, this, &ScreenEvents::OnCustomerButton);
    } else {
      // The lambda captures the sheet, so one handler serves every document-kind sheet.
      connect(sheet, &Sheet::buttonClicked, this,
              [this, sheet](int col, int row) { OnDocKindButton(*sheet, col, row); });
    }
    connect(sheet, &Sheet::keyDown, this,
            [this, sheet](int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
              OnHeaderKey(*sheet, key, modifiers, consumed);
            });
  }
}

namespace {

void MasterButton(int col) {
  // Buttons in any other column do nothing.
  if (col == header_col::kCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
  else if (col == header_col::kRegister) RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
}

}  // namespace

void ScreenEvents::OnCustomerButton(int col, int row) {
  if (!App().EventsEnabled) return;
  // Outside the action column, only rows 1..kLastValue have master buttons; a click on any other
  // row does nothing.
  if (col != header_col::kAction) {
    if (row >= 1 && row <= customer_row::kLastValue) MasterButton(col);
    return;
  }
  switch (row) {
    case customer_row::kNumber:
      RunCommand(QStringLiteral("atn"));
      break;
    case customer_row::kZip:
      // The zip and address rows run the same command with different arguments.
      RunCommand(QStringLiteral("zip"), QStringLiteral("zxa"));
      break;
    case customer_row::kAddress1:
      RunCommand(QStringLiteral("zip"), QStringLiteral("axz"));
      break;
    case customer_row::kMail:
      RunCommand(QStringLiteral("mal"));
      break;
    case customer_row::kMaster:
      RunCommand(QStringLiteral("mas"), QStringLiteral("edt"));
      break;
    default:
      break;
  }
}

void ScreenEvents::OnDocKindButton(Sheet& sheet, int col, int row) {
  if (!App().EventsEnabled) return;
  // Rows other than the date row carry only master buttons.
  if (row != tab_row::kDate) {
    MasterButton(col);
    return;
  }
  if (col == header_col::kCalendar) {
    CalendarRequest& calendar = Calendar();
    // The calendar starts from the cell's current date text. If it is not confirmed, the cell
    // stays as it was.
    calendar.dateText = sheet.Text(header_col::kValue, tab_row::kDate);
    calendar.confirmed = false;
    RunCommand(QStringLiteral("cal"));
    if (!calendar.confirmed) return;
    // After クリア the text is "", which empties the cell.
    sheet.SetText(header_col::kValue, tab_row::kDate, calendar.dateText);
    App().DocModified = true;
  } else if (col == header_col::kClear) {
    sheet.SetText(header_col::kValue, tab_row::kDate, QString());
    App().DocModified = true;
  }
}

void ScreenEvents::OnHeaderKey(Sheet& sheet, int key, Qt::KeyboardModifiers modifiers,
                               bool* consumed) {
  if (!App().EventsEnabled) return;
  const bool customer = &sheet == &sheets_.Customer();
  const bool plain = !modifiers.testFlag(Qt::ControlModifier);
  // Down from the customer block's last row, or Up from row 1 of a kind sheet, leaves the sheet
  // for the tab control. With Ctrl held, these keys go to HandleSheetKey as an edge move instead.
  if (plain && ((customer && key == Qt::Key_Down && sheet.ActiveRow() == sheet.MaxRows()) ||
                (!customer && key == Qt::Key_Up && sheet.ActiveRow() == 1))) {
    *consumed = true;
    Q_EMIT tabControlFocusRequested();
    return;
  }
  *consumed = HandleSheetKey(sheet, WholeSheet(sheet, PageRowsOf(&sheet)), key, modifiers,
                             CaretOf(sheet));
}

}  // namespace lks
