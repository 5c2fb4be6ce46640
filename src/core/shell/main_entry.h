#pragma once
// The way from the initial menu into the main window, the save question
// before a document file is left, and the closing of the main window.
#include <QString>
#include <QStringList>

namespace lks {

// mode 0 ends the program, 1 starts normally, 2 starts with the conversion
// of an earlier version's data. True when the main window now runs.
bool EnterMainWindow(int mode);

// Loads or creates lks50x.dt1, lks50x.dt2, CommonDb and every GroupDb, in
// this order; false at the first failure. Before anything is created in a
// data folder other than the program's own that has no CommonDb, the user is
// asked; No creates nothing and fails. statusText is the initial menu's
// status text to put back after the creation counts. A step whose subsystem
// is not in this build is skipped and its description added to notReady.
bool OpenDataFiles(const QString& statusText, QStringList* notReady);

// The question "■ 保存 ■" when the shown document file has unsaved changes.
// True = proceed, false = the user cancelled (or the save failed).
bool ConfirmSaveIfModified(bool clearOnNo);

// The close request of the main window (menu 終了, the close box): the save
// question first; true when the window may close (CloseMainWindow has run).
bool RequestCloseMainWindow();

// Stores column widths, the current group, lks50x.dt2 and the window
// placement, then unloads every window.
void CloseMainWindow();

}  // namespace lks
