#pragma once
// The master dialog (Mas1, "■ マスタ ■"): the master list of Master() in a
// sheet, in call mode (choose an entry; 抽出, the learning switch) or in edit
// mode (row editing, 整理, 決定 storing the list). Both modes sort the list.
// What the buttons do to the list is core/masters/master_editor.h.
#include <QDialog>

#include "core/masters/master_editor.h"
#include "core/shell/sheet.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lks {
class SheetView;
}

namespace lks::gui {

class MasterDialog : public QDialog {
  Q_OBJECT

 public:
  MasterDialog(MasterDialogMode mode, QWidget* parent = nullptr);
  // The list's texts do not outlive the dialog; the kept sheet keeps only its memory.
  ~MasterDialog() override;

  MasterEditor& Editor() { return editor_; }
  Sheet& ListSheet() { return sheet_; }
  SheetView* View() const { return view_; }

  // 決定: call mode hands the active row back (learning as switched), edit
  // mode stores the list and closes only when that worked.
  void Confirm();
  // Escape and the window's close box: after changes in edit mode, asks
  // whether to keep them (Yes acts as 決定, Cancel stays open).
  void reject() override;

 private:
  QWidget* BuildCallTab();
  QWidget* BuildEditTab();
  QWidget* BuildSortFrame();
  void Extract();
  void Sort();
  void ExportText();
  void ImportText();

  Sheet& sheet_;
  MasterEditor editor_;
  SheetView* view_ = nullptr;
  QComboBox* extractColumn_ = nullptr;
  QLineEdit* keyword_ = nullptr;
  QCheckBox* learning_ = nullptr;
  QCheckBox* confirmDelete_ = nullptr;
  QComboBox* sortColumn_ = nullptr;
  QComboBox* sortOrder_ = nullptr;
};

// Installs the dialog as the master commands' dialog.
void InstallMasterDialog();

}  // namespace lks::gui
