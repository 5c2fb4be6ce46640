#pragma once
// Which commands of the main window are enabled on which screen.
//
// Controls are named by id: menus "mnuA" (画面), "mnuF" (ファイル), "mnuE"
// (編集), "mnuV" (表示), "mnuU" (機能), "mnuM" (移動), "mnuR" (行編集), "mnuS"
// (設定), "mnuH" (ヘルプ); menu entries "mnu_" + code, or "mnu_" + code + "_"
// + sub-code ("mnu_fil_cpy"), submenus by the code of their group ("mnu_flx",
// "mnu_r11"); toolbar buttons "tbr_" + key ("tbr_fcp"). The GUI gives its
// actions these ids as object names.
#include <QString>
#include <QStringList>

namespace lks {

// "aas", "aaf", "aao", "aam", "aar": list, format, header, detail, remarks.
const QStringList& ScreenCodes();

// Whether a control is enabled while screen is shown. Controls the table
// does not name stay enabled on every screen.
bool ScreenControlEnabled(const QString& controlId, const QString& screen);

// Every control id the table names.
QStringList ScreenControlIds();

// Applies the table for screen through the shell host: every named control,
// the five indicators (bright green for the shown screen) and the pressed
// state of the screen buttons.
void UpdateScreenControls(const QString& screen);

}  // namespace lks
