#pragma once

class QWidget;

namespace lks::gui {

// The edit operations of the toolbar on a control: 1 undo, 11 cut, 12 copy,
// 13 paste, 14 delete, 21 select all. A sheet (item view) gets the
// keystrokes Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Delete or Ctrl+A; text boxes
// and combo boxes work on their selected text through the clipboard.
// Other controls are left alone.
void EditControl(QWidget* control, int operation);

}  // namespace lks::gui
