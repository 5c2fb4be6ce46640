#pragma once
// The multiple-row dialog (Amx1): a read-only copy of the detail sheet in
// which rows are chosen with extended selection (click, Shift-click,
// Ctrl-click) for cutting, copying or deleting several rows at once.
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QLabel;

namespace lks {
class Sheet;
class SheetView;
}  // namespace lks

namespace lks::gui {

class RowChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  // action: "cut", "cpy" or "del"; the rows shown are 1..lastRow of detail.
  RowChoiceDialog(const QString& action, const Sheet& detail, int lastRow,
                  QWidget* parent = nullptr);
  ~RowChoiceDialog() override;

  // After Accepted: the chosen rows, ascending.
  QList<int> ChosenRows() const { return chosen_; }
  Sheet& Rows() { return *rows_; }
  SheetView* View() const { return view_; }

  // The label above the sheet for an action.
  static QString LabelText(const QString& action);

 private:
  void Confirm();

  std::unique_ptr<Sheet> rows_;
  SheetView* view_ = nullptr;
  QList<int> chosen_;
};

// Lets the row commands of the detail sheet open the dialog on the
// document's detail sheet.
void InstallRowChoiceDialog();

}  // namespace lks::gui
