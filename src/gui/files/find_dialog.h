#pragma once
// "■ 検索 ■": the text to find and the あいまい検索 check box.
#include <QDialog>

#include "core/files/find_text.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lks::gui {

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  // searchMode is the initial setting "検索" (1 .. 4): kanji input on for 1
  // and 2, あいまい検索 ticked for 1 and 3.
  FindDialog(const FindRequest& request, int searchMode, QWidget* parent = nullptr);

  FindRequest Chosen() const;
  QLineEdit* TextBox() const { return text_; }
  QCheckBox* FuzzyBox() const { return fuzzy_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QLineEdit* text_;
  QCheckBox* fuzzy_;
  QPushButton* ok_;
};

// Lets "fnd" and "fnx" open the dialog.
void InstallFindDialog();

}  // namespace lks::gui
