#pragma once
// The group information "■ グループ情報表示 ■": every group's name and its
// number of document files against the most a group may hold, and the total.
// The window only shows; it changes nothing.
#include <QDialog>

#include "core/files/groups.h"

class QLabel;
class QTableWidget;

namespace lks::gui {

class GroupInfoDialog : public QDialog {
  Q_OBJECT
 public:
  GroupInfoDialog(const GroupCounts& counts, QWidget* parent = nullptr);

  QTableWidget* Sheet() const { return sheet_; }
  QLabel* TotalLabel() const { return total_; }

 private:
  QTableWidget* sheet_;
  QLabel* total_;
};

// "grp": counts every group (the busy status meanwhile) and shows the window.
void ShowGroupInfo();
void RegisterGroupInfoCommand();

}  // namespace lks::gui
