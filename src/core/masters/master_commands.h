#pragma once
// The master commands "mas" / "cll" (call), "reg" (register) and "edt"
// (edit), the document-text call "i40".."i47" of the settings screen, and
// the pieces they share: the category choice and the list's load and save
// through the retrying dispatchers. The master dialog itself is
// a window; the GUI installs it with SetMasterDialog.
#include <QString>
#include <functional>

#include "core/masters/master_editor.h"

namespace lks {

// The category choice "■ 選択 ■" for the action "cll", "edt" or "reg";
// stores the chosen category as the current master category. False when
// the user cancelled.
bool SelectCategory(const QString& action);

// LoadData("mas") / SaveData("mas") on Master(): the list of Master().Kind
// and the current category. SaveMasterList sets Count and Clip first.
bool LoadMasterList();
bool SaveMasterList(int count, const QString& clip);

// The master dialog on Master() in the mode; true when it was confirmed (a
// call then leaves the chosen entry in Master().ChosenClip).
using MasterDialogRunner = std::function<bool(MasterDialogMode mode)>;
void SetMasterDialog(MasterDialogRunner runner);

// The three sub-commands as RunCommand("mas", …) runs them.
void CallMaster();
void RegisterMaster();
void EditMaster();

// "i40".."i47" from the 呼出 buttons of the initial settings screen: the
// master of the document text `line` (0 印刷書類名, 1..7 印刷書類文１..７) of the
// document kind named docKindName, called in the dialog's call mode. The
// chosen entry is left in Master().ChosenClip with Master().Confirmed set;
// the screen writes it into its row.
void CallMasterOfDocText(int line, const QString& docKindName);

// Puts the chosen entry of a call in place: item rows into the active
// detail row (columns 2, 3, 5, 6, 8, 9, 10, 11; 数量, 金額 and 12..15
// emptied; the row and the subtotals recomputed), the customer master into
// header rows 2..8, any other kind into column 1 of the active row of the
// cursor's sheet. Sets DocModified.
void PutMasterEntry(int kind, const QString& entry);

// The new entry a register takes from the cursor's position (before the
// category is put in front of an item row): "" when there is nothing to register.
QString MasterEntryAtCursor(int kind);

// Registers "mas" and "i40".."i47". The focus of the header sheets is followed once the
// sheets are made (TrackHeaderFocus, master_kinds.h).
void RegisterMasterCommands();

}  // namespace lks
