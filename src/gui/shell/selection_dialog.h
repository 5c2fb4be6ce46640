#pragma once
// The shared selection list "■ 選択 ■": a prompt, a one-column list of the
// entries in alternating light greys, 決定 (or a double click) and 取消.
#include <QDialog>

#include "core/shell/answerer.h"

class QTableWidget;

namespace lks::gui {

class SelectionDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SelectionDialog(const SelectionSpec& spec, QWidget* parent = nullptr);

  // The entry selected now (0-based), -1 when the list is empty.
  int CurrentIndex() const;

 private:
  void ApplySizeMode(int sizeMode);

  QTableWidget* list_;
};

}  // namespace lks::gui
