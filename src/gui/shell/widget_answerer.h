#pragma once
// Every user decision of core code as real dialogs: message boxes titled as
// given with their icon and Japanese buttons, the selection list, and the
// folder and file dialogs.
#include "core/shell/answerer.h"

class QWidget;

namespace lks::gui {

class WidgetAnswerer final : public Answerer {
 public:
  MsgAnswer Message(const MessageBoxSpec& box) override;
  int Select(const SelectionSpec& list) override;
  QString ChooseFolder(const QString& title, const QString& startFolder) override;
  QString ChooseOpenFile(const FileDialogSpec& dialog) override;
  QString ChooseSaveFile(const FileDialogSpec& dialog) override;
  QColor ChooseColor(const QColor& initial) override;
};

// The system's CR line breaks as line breaks on screen.
QString DisplayText(const QString& text);

// The window boxes belong to: the active window, else the main window or the menu.
QWidget* DialogOwner();

}  // namespace lks::gui
