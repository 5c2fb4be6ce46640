#pragma once
// The print/preview dialog "■ 印刷前 ■": what to print (the list, the budget
// sheet or one of the eight document types), the range, the copies, and the
// two printer options kept in the screen settings.
#include <QDialog>

#include "core/print/print_request.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace lks::gui {

class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  // preview: the dialog asks for a preview rather than a print.
  // selectedKind: the output selected at opening (a document type 1..8).
  PrintDialog(bool preview, int selectedKind, QWidget* parent = nullptr);

  // After 決定: the job (kind, range, copies; no layout yet).
  const PrintJob& Job() const { return job_; }

  QListWidget* Outputs() const { return outputs_; }
  QLineEdit* FirstEdit() const { return first_; }
  QLineEdit* LastEdit() const { return last_; }
  QLineEdit* CopiesEdit() const { return copies_; }
  QCheckBox* LayoutPaperBox() const { return layoutPaper_; }
  QCheckBox* ColorBox() const { return color_; }

 private:
  void Decide();
  void SetUpPrinter();

  bool preview_;
  PrintJob job_;
  QListWidget* outputs_;
  QLineEdit* first_;
  QLineEdit* last_;
  QLineEdit* copies_;
  QCheckBox* layoutPaper_;
  QCheckBox* color_;
};

}  // namespace lks::gui
