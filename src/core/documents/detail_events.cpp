// The detail and remarks screens' events: their buttons, the recalculation
// after a change of an input column, and their keys. What a change or a
// Delete recomputes is the calculation's (core/calc/detail_triggers.h).
#include "core/calc/detail_triggers.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"

namespace lks {

// ConnectDocumentSheet runs first, then the detail sheet's button, change and key signals are
// connected to the handlers below.
void ScreenEvents::ConnectDetail() {
  Sheet* detail = &sheets_.Detail();
  ConnectDocumentSheet(*detail);
  connect(detail, &Sheet::buttonClicked, this, &ScreenEvents::OnDetailButton);
  connect(detail, &Sheet::changed, this, &ScreenEvents::OnDetailChanged);
  connect(detail, &Sheet::keyDown, this, &ScreenEvents::OnDetailKey);
}

// Ignored while App().EventsEnabled is off; an empty command code from DetailButtonCommand means
// the column has no command.
void ScreenEvents::OnDetailButton(int col, int) {
  if (!App().EventsEnabled) return;
  const SheetCommand command = DetailButtonCommand(sheets_.Detail(), col);
  if (!command.code.isEmpty()) RunCommand(command.code, command.subCode);
}

// The recalculation runs even while events are disabled; only the widening of default-width
// columns to fit the row is held back then.
void ScreenEvents::OnDetailChanged(int col, int row) {
  DetailCellChanged(sheets_.Detail(), sheets_.Format(), col, row);
  if (App().EventsEnabled) FitDetailDefaultWidths(sheets_.Detail(), row);
}

// Delete is handed to DetailDeletePressed first and is then still passed to HandleSheetKey, whose
// answer sets *consumed; the block is built from columns kName1..kCount, rows 1..MaxRows and the
// page height.
void ScreenEvents::OnDetailKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& detail = sheets_.Detail();
  if (key == Qt::Key_Delete) DetailDeletePressed(detail, sheets_.Format());
  const SheetKeyBlock block{DetailCol::kName1, DetailCol::kCount, 1, detail.MaxRows(),
                            PageRowsOf(&detail)};
  *consumed = HandleSheetKey(detail, block, key, modifiers, CaretOf(detail));
}

void ScreenEvents::ConnectRemarks() {
  Sheet* remarks = &sheets_.Remarks();
  ConnectDocumentSheet(*remarks);
  connect(remarks, &Sheet::buttonClicked, this, &ScreenEvents::OnRemarksButton);
  connect(remarks, &Sheet::keyDown, this, &ScreenEvents::OnRemarksKey);
}

// Column kCall runs the master command "mas" with "cll" and column kRegister runs it with "reg";
// any other column does nothing.
void ScreenEvents::OnRemarksButton(int col, int) {
  if (!App().EventsEnabled) return;
  if (col == remarks_col::kCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
  else if (col == remarks_col::kRegister) RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
}

// The remarks sheet's keys work over the whole sheet, with no Delete handling of its own.
void ScreenEvents::OnRemarksKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& remarks = sheets_.Remarks();
  *consumed = HandleSheetKey(remarks, WholeSheet(remarks, PageRowsOf(&remarks)), key, modifiers,
                             CaretOf(remarks));
}

}  // namespace lks
