// Events shared by the document sheets, and the list screen's events.
#include "core/documents/screen_events.h"

#include <algorithm>

#include "core/documents/sheet_keys.h"
#include "core/documents/sheet_layout.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/text_utils.h"

namespace lks {

// The rest of the constructor wires all five screens once, so every handler exists before any
// window shows a sheet.
ScreenEvents::ScreenEvents(DocumentSheets& sheets, QObject* parent)
    : QObject(parent), sheets_(sheets) {
  // One tick after a cell enters edit mode its whole text is selected.
  selectTick_.setSingleShot(true);
  // An interval of 0 runs the selection once control returns to the event loop, after the editor
  // has opened.
  selectTick_.setInterval(0);
  connect(&selectTick_, &QTimer::timeout, this, &ScreenEvents::SelectWholeEditText);
  ConnectList();
  ConnectFormat();
  ConnectHeader();
  ConnectDetail();
  ConnectRemarks();
}

// A count below 1 is stored as 1, so 0 becomes 1; PageRowsOf also gives 1 for a sheet that was
// never set.
void ScreenEvents::SetPageRows(const Sheet* sheet, int rows) { pageRows_[sheet] = std::max(rows, 1); }

void ScreenEvents::ConnectDocumentSheet(Sheet& sheet) {
  Sheet* s = &sheet;
  // Typing alone marks the document modified, before the entry is committed.
  connect(s, &Sheet::editChange, this, [](int, int) {
    if (App().EventsEnabled) App().DocModified = true;
  });
  connect(s, &Sheet::changed, this, [s](int col, int row) {
    if (!App().EventsEnabled) return;
    App().DocModified = true;
    // A date or time cell keeps only a complete value.
    const CellFormat& f = s->Format(col, row);
    // Any check result other than Acceptable empties the cell, so a half-typed date is not kept.
    if ((f.kind == CellKind::Date || f.kind == CellKind::Time) &&
        CheckCellInput(f, s->Text(col, row)) != InputCheck::Acceptable)
      s->SetText(col, row, QString());
  });
  // The sheet does not beep by itself: a refused entry is heard here, and
  // shown in the status bar for when the sound is off.
  connect(s, &Sheet::inputRefused, this, [s](int, int) {
    CurrentFeedback().Beep();
    CurrentFeedback().ShowRefusal(QStringLiteral("「") + s->EditText() +
                                  QStringLiteral("」は入力できません。元の値のままです。"));
  });
  connect(s, &Sheet::editModeEntered, this, [this, s](int, int) {
    if (!App().EventsEnabled) return;
    // editSheet_ is a QPointer, so if the sheet is destroyed before the tick fires,
    // SelectWholeEditText sees null and stops.
    editSheet_ = s;
    selectTick_.start();
  });
}

void ScreenEvents::SelectWholeEditText() {
  Sheet* s = editSheet_;
  // Nothing is done if the edit ended before the tick or the cell is not a typed kind.
  if (!s || !s->Editing() || !IsTypedKind(s->Kind(s->EditCol(), s->EditRow()))) return;
  s->SelectEditText(0, ShiftJisLength(s->EditText()));
}

// --- List ---

void ScreenEvents::ConnectList() {
  Sheet* list = &sheets_.List();
  connect(list, &Sheet::doubleClicked, this, [this](int, int) {
    if (App().EventsEnabled) OpenSelectedDoc();
  });
  connect(list, &Sheet::keyDown, this, &ScreenEvents::OnListKey);
  connect(list, &Sheet::leaveCell, this, [](int, int oldRow, int, int newRow) {
    // The position display follows only row changes; moving between columns leaves it as it is.
    if (App().EventsEnabled && newRow != oldRow) ShowListPosition(newRow);
  });
}

QString ScreenEvents::StartScreenCode(int startScreen) {
  switch (startScreen) {
    case 2: return QStringLiteral("aao");
    case 3: return QStringLiteral("aam");
    case 4: return QStringLiteral("aar");
    default: return QStringLiteral("aaf");
  }
}

void ScreenEvents::OpenSelectedDoc() {
  const Sheet& list = sheets_.List();
  // An empty list opens nothing.
  if (list.MaxRows() < 1) return;
  // For example, StartScreen 3 opens on "aam", while 0, 1 or 5 open on "aaf".
  RunCommand(StartScreenCode(Settings().Initial.StartScreen));
}

void ScreenEvents::OnListKey(int key, Qt::KeyboardModifiers modifiers, bool* consumed) {
  if (!App().EventsEnabled) return;
  // Enter is consumed here before the generic handler sees it, so in the list it opens the
  // document instead of moving on.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    *consumed = true;
    OpenSelectedDoc();
    return;
  }
  Sheet& list = sheets_.List();
  // With no rows, all other keys are left unconsumed.
  if (list.MaxRows() < 1) return;
  // The block covers columns 1..kLastShown, and browseOnly is true, so every shown cell is a move
  // target whether or not it is locked.
  const SheetKeyBlock block{1, list_col::kLastShown, 1, list.MaxRows(), PageRowsOf(&list), true};
  *consumed = HandleSheetKey(list, block, key, modifiers, CaretOf(list));
  // After a consumed move, the position display follows the new active row.
  if (*consumed) ShowListPosition(list.ActiveRow());
}

}  // namespace lks
