#pragma once
// SheetModel: a Sheet as a Qt table model. Model row r-1 and column c-1 show
// sheet cell (c, r); the headers show row 0 and column 0. Writes from a view
// go through the sheet's editing calls, so they raise the sheet's events.
#include <QAbstractTableModel>
#include <QPointer>

#include "core/shell/sheet.h"

namespace lks {

class SheetModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // setData with this role and a 0-based item index picks a drop-down item.
  static constexpr int kItemIndexRole = Qt::UserRole + 1;

  explicit SheetModel(Sheet* sheet, QObject* parent = nullptr);

  Sheet* sheet() const { return sheet_; }
  static int Col(const QModelIndex& index) { return index.column() + 1; }
  static int Row(const QModelIndex& index) { return index.row() + 1; }
  QModelIndex IndexOf(int col, int row) const { return index(row - 1, col - 1); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  void OnCellsUpdated(int col1, int row1, int col2, int row2);
  void OnGridReset();

  QPointer<Sheet> sheet_;
};

}  // namespace lks
