#pragma once
// Tio1, "■ テキスト入出力 ■": the file name (with 参照), the field separator,
// the text delimiter, the earlier release's detail layout (detail import
// only) and the row range (exports only) of one text import or export.
// 決定 runs the checks and the question of the core (ConfirmTextIoRequest).
#include <QDialog>

#include "core/auxiliary/text_io.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace lks::gui {

class TextIoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TextIoDialog(const TextIoRequest& request, QWidget* parent = nullptr);

  // The request as the controls show it now.
  TextIoRequest Current() const;

  // The rows of the dialog's sheet, by what they hold.
  enum Row { FileRow, SeparatorRow, DelimiterRow, LayoutRow, StartRow, EndRow, RowCount };

  QLineEdit* FileName() const { return fileName_; }
  QComboBox* Separator() const { return separator_; }
  QComboBox* Delimiter() const { return delimiter_; }
  QComboBox* Layout() const { return layout_; }
  QSpinBox* Start() const { return start_; }
  QSpinBox* End() const { return end_; }
  QTableWidget* Sheet() const { return sheet_; }

  // 参照 and 決定, as the buttons run them.
  void Browse();
  void Confirm();

 private:
  QComboBox* Choice(const QStringList& names, int setting);
  QSpinBox* RowNumber(int value);

  TextIoRequest request_;
  QTableWidget* sheet_ = nullptr;
  QLineEdit* fileName_ = nullptr;
  QComboBox* separator_ = nullptr;
  QComboBox* delimiter_ = nullptr;
  QComboBox* layout_ = nullptr;
  QSpinBox* start_ = nullptr;
  QSpinBox* end_ = nullptr;
};

// Lets "tio" open the dialog.
void InstallTextIoDialog();

}  // namespace lks::gui
