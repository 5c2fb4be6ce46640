#pragma once
// SheetView: a Sheet shown and edited in a table view. Widths in characters
// become pixels of the view's font; the user's clicks, keys, double-clicks,
// focus and column resizing go to the sheet, whose events the screens handle.
// A sheet kept in edit mode has an editor open on its active cell, with the
// cell's whole text selected, so typing replaces it at once.
#include <QPersistentModelIndex>
#include <QTableView>

#include "core/shell/sheet.h"

namespace lks {

class SheetDelegate;
class SheetModel;

class SheetView : public QTableView {
  Q_OBJECT

 public:
  explicit SheetView(Sheet* sheet, QWidget* parent = nullptr);

  Sheet* sheet() const { return sheet_; }
  SheetModel* sheetModel() const { return model_; }
  QModelIndex IndexOf(int col, int row) const;
  // A width in characters as pixels, and back (two decimals).
  int ColumnPixels(double chars) const;
  double ColumnChars(int pixels) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  using QTableView::edit;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void ApplyLayout();
  void OnGridReset();
  void OnCellsUpdated(int col1, int row1, int col2, int row2);
  void OnActiveCellChanged(int col, int row);
  void OnSheetSelectionChanged();
  void OnSectionResized(int section, int oldSize, int newSize);
  void OnFocusChanged(QWidget* old, QWidget* now);
  void EnsureEditing();
  bool IsPressable(const QModelIndex& index) const;

  Sheet* sheet_;
  SheetModel* model_;
  SheetDelegate* delegate_;
  QPersistentModelIndex pressed_;
  bool applyingLayout_ = false;
  bool followingSheet_ = false;
};

}  // namespace lks
