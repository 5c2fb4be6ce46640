#pragma once
// The multiple-selection window of the list "■ 書類ファイル複数処理 ■": a
// read-only copy of the list in which document files are chosen with
// extended selection (click, Shift-click, Ctrl-click) for copying, moving or
// deleting several at once.
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace lks {
class Sheet;
class SheetView;
}  // namespace lks

namespace lks::gui {

class DocChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  // operation: "cpy", "mve" or "del"; the rows shown are those of list.
  DocChoiceDialog(const QString& operation, const Sheet& list, QWidget* parent = nullptr);
  ~DocChoiceDialog() override;

  // After Accepted: the chosen rows, ascending.
  QList<int> ChosenRows() const { return chosen_; }
  SheetView* View() const { return view_; }

  // The label above the sheet for an operation.
  static QString LabelText(const QString& operation);

 private:
  void Confirm();

  std::unique_ptr<Sheet> rows_;
  SheetView* view_ = nullptr;
  QList<int> chosen_;
};

// Lets "flx" open the window on the list of the current group.
void InstallDocChoiceDialog();

}  // namespace lks::gui
