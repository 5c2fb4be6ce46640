// The detail and remarks screens' events: their buttons, the recalculation
// after a change of an input column, and their keys.
#include "core/documents/document_links.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"

namespace lks {

namespace {

// The columns whose change recomputes the row: quantity, unit price, tax
// rate, list price and cost unit price.
bool IsAmountInput(int col) {
  return col == detail_col::kQuantity || col == detail_col::kUnitPrice ||
         col == detail_col::kTaxRate || col == detail_col::kListPrice ||
         col == detail_col::kCostUnitPrice;
}

}  // namespace

void ScreenEvents::ConnectDetail() {
  Sheet* detail = &sheets_.Detail();
  ConnectDocumentSheet(*detail);
  connect(detail, &Sheet::buttonClicked, this, &ScreenEvents::OnDetailButton);
  connect(detail, &Sheet::changed, this, &ScreenEvents::OnDetailChanged);
  connect(detail, &Sheet::keyDown, this, &ScreenEvents::OnDetailKey);
}

void ScreenEvents::OnDetailButton(int col, int) {
  if (!App().EventsEnabled) return;
  if (col == detail_col::kRateButton) RunCommand(QStringLiteral("rat"));
  else if (col == detail_col::kMasterCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
  else if (col == detail_col::kMasterRegister)
    RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
}

void ScreenEvents::OnDetailChanged(int col, int row) {
  if (App().EventsEnabled && IsAmountInput(col)) OnDetailAmountChanged(row);
}

void ScreenEvents::OnDetailKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& detail = sheets_.Detail();
  const int col = detail.ActiveCol();
  const int row = detail.ActiveRow();
  if (key == Qt::Key_Delete && IsAmountInput(col) && detail.CanEdit(col, row)) {
    detail.SetText(col, row, QString());
    App().DocModified = true;
    OnDetailAmountChanged(row);
  }
  const SheetKeyBlock block{detail_col::kName1, detail_col::kCount, 1, detail.MaxRows(),
                            PageRowsOf(&detail)};
  *consumed = HandleSheetKey(detail, block, key, modifiers, CaretOf(detail));
}

void ScreenEvents::ConnectRemarks() {
  Sheet* remarks = &sheets_.Remarks();
  ConnectDocumentSheet(*remarks);
  connect(remarks, &Sheet::buttonClicked, this, &ScreenEvents::OnRemarksButton);
  connect(remarks, &Sheet::keyDown, this, &ScreenEvents::OnRemarksKey);
}

void ScreenEvents::OnRemarksButton(int col, int) {
  if (!App().EventsEnabled) return;
  if (col == remarks_col::kCall) RunCommand(QStringLiteral("mas"), QStringLiteral("cll"));
  else if (col == remarks_col::kRegister) RunCommand(QStringLiteral("mas"), QStringLiteral("reg"));
}

void ScreenEvents::OnRemarksKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  Sheet& remarks = sheets_.Remarks();
  *consumed = HandleSheetKey(remarks, WholeSheet(remarks, PageRowsOf(&remarks)), key, modifiers,
                             CaretOf(remarks));
}

}  // namespace lks
