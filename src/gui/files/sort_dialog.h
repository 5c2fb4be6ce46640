#pragma once
// "■ 並べ替え ■": three sort levels, each a column of the list (or the
// creation order) and a direction.
#include <QDialog>

#include "core/files/list_sort.h"

class QComboBox;
class QTableWidget;

namespace lks::gui {

class SortDialog : public QDialog {
  Q_OBJECT
 public:
  SortDialog(const SortLevels& levels, QWidget* parent = nullptr);

  // The levels as chosen now: each entry's position counted from 1.
  SortLevels Chosen() const;
  // The drop-downs of level 1 .. 3: column 0 "項目", column 1 "順序".
  QComboBox* KeyBox(int level) const;
  QComboBox* DirBox(int level) const;
  QTableWidget* Sheet() const { return sheet_; }

 private:
  QTableWidget* sheet_;
};

// Lets "srt" open the dialog.
void InstallSortDialog();

}  // namespace lks::gui
