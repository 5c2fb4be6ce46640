#pragma once
// Sheet: the grid of text cells every screen keeps its data in. Cells are
// addressed (column, row) from 1; row 0 holds the column headings and
// column 0 the row headings. The sheet stores texts and formats and reports
// the user's actions as signals; a view shows it and feeds the user's
// actions back through the editing calls at the end of the class.
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "core/shell/sheet_format.h"
#include "core/shell/sheet_input.h"

namespace lks {

class Sheet : public QObject {
  Q_OBJECT

 public:
  explicit Sheet(int maxCols = 0, int maxRows = 0, QObject* parent = nullptr);

  // Size. New rows and columns get the column defaults; cut ones are dropped.
  int MaxCols() const { return maxCols_; }
  int MaxRows() const { return maxRows_; }
  void SetMaxCols(int count);
  void SetMaxRows(int count);

  // Texts. Outside the sheet a text reads "" and a write is ignored (false).
  // SetText stores the text as given (no limit, no check, no change event),
  // except that a cell holds one line: TAB, CR and LF become blanks
  // (SingleCellText). Headings in row 0 and column 0 keep them.
  QString Text(int col, int row) const;
  bool SetText(int col, int row, const QString& text);
  void ClearTexts(const CellRange& range);

  // Clip text: cells joined by TAB, rows by CR LF. No cell's text can add a
  // cell or a row to it.
  QString ClipText(int col1, int row1, int col2, int row2) const;
  // Writes from (col1, row1); rows below row2 and cells right of col2 are
  // ignored, cells the text does not reach keep their texts. A lone CR or
  // LF inside a cell's part becomes a blank.
  void SetClipText(int col1, int row1, int col2, int row2, const QString& text);

  // Formats of a cell, a column (CellRange::Column: also the default of rows
  // made later) or a block.
  const CellFormat& Format(int col, int row) const;
  const CellFormat& ColumnDefault(int col) const;
  void SetFormat(const CellRange& range, const CellFormat& format);
  void SetKind(const CellRange& range, CellKind kind);
  void SetLocked(const CellRange& range, bool locked);
  void SetBackColor(const CellRange& range, const QColor& color);
  void SetForeColor(const CellRange& range, const QColor& color);
  void SetBold(const CellRange& range, bool bold);
  void SetAlign(const CellRange& range, CellAlign align);
  void SetByteLimit(const CellRange& range, int bytes);
  void SetKanjiInput(const CellRange& range, bool on);
  void SetDecimalPlaces(const CellRange& range, int places);
  void SetThousandsSeparator(const CellRange& range, bool on);
  void SetNumberRange(const CellRange& range, double minimum, double maximum);
  void SetItems(const CellRange& range, const QString& itemsJoinedByTab);
  void SetButtonText(const CellRange& range, const QString& text);
  // The text of rows made later by SetMaxRows, InsertRows and DeleteRows.
  void SetColumnDefaultText(int col, const QString& text);
  QString ColumnDefaultText(int col) const;

  // Distinct formats the sheet holds (cells share them).
  int FormatCount() const { return int(formats_.size()); }

  CellKind Kind(int col, int row) const { return Format(col, row).kind; }
  bool Locked(int col, int row) const { return Format(col, row).locked; }
  QColor EffectiveBackColor(int col, int row) const;
  QColor EffectiveForeColor(int col, int row) const;

  // Drop-down cells: the index (0-based) of the cell's text among the items,
  // -1 when it is none. SetItemIndex writes the item's text (no event).
  QStringList Items(int col, int row) const { return Format(col, row).items; }
  int ItemIndex(int col, int row) const;
  bool SetItemIndex(int col, int row, int index);

  // Check boxes.
  bool Checked(int col, int row) const { return Text(col, row) == QLatin1String("1"); }
  void SetChecked(int col, int row, bool on);

  // Columns and rows. Widths count characters of the sheet's font; a row
  // height of 0 is the view's default.
  double ColumnWidth(int col) const;
  void SetColumnWidth(int col, double chars);
  bool ColumnHidden(int col) const;
  void SetColumnHidden(int col, bool hidden);
  bool RowHidden(int row) const;
  void SetRowHidden(int row, bool hidden);
  double RowHeight(int row) const;
  void SetRowHeight(int row, double points);
  QString ColumnHeading(int col) const { return Text(col, 0); }
  void SetColumnHeading(int col, const QString& text) { SetText(col, 0, text); }
  QString RowHeading(int row) const { return Text(0, row); }
  void SetRowHeading(int row, const QString& text) { SetText(0, row, text); }
  // A width the user drags below the floor springs back to it.
  double ColumnWidthFloor() const { return widthFloor_; }
  void SetColumnWidthFloor(double chars) { widthFloor_ = chars; }

  // Rows of a block (its columns col1..col2, its rows down to row2; kAll is
  // every column or every row). Inserting moves the rows from `row` down by
  // count, the rows pushed past the block's end are lost; deleting moves the
  // rows below up. The freed rows get the column defaults. Row attributes
  // (hidden, height) stay where they are.
  void InsertRows(int row, int count) { InsertRows(CellRange::All(), row, count); }
  void InsertRows(const CellRange& block, int row, int count);
  void DeleteRows(int row, int count) { DeleteRows(CellRange::All(), row, count); }
  void DeleteRows(const CellRange& block, int row, int count);
  // Stable sort of the block's rows by the texts of keyCol; number cells
  // compare by value, with empty or unreadable numbers first.
  void SortRows(const CellRange& block, int keyCol, bool ascending);

  // Active cell and the extended (multi-row) selection.
  int ActiveCol() const { return activeCol_; }
  int ActiveRow() const { return activeRow_; }
  void SetActiveCell(int col, int row);
  bool MultiRowSelect() const { return multiRowSelect_; }
  void SetMultiRowSelect(bool on);
  QList<int> SelectedRows() const { return selectedRows_; }  // ascending
  void SetSelectedRows(const QList<int>& rows);

  // Sheet-wide settings.
  bool EditModePermanent() const { return editModePermanent_; }
  void SetEditModePermanent(bool on);
  void SetAlternateRowColors(const QColor& oddRows, const QColor& evenRows);
  void ClearAlternateRowColors() { SetAlternateRowColors(QColor(), QColor()); }
  bool BeepEnabled() const { return beep_; }
  void SetBeepEnabled(bool on) { beep_ = on; }
  // Nested: notifications of changes are held back and sent as one on the
  // last resume.
  void SuspendRepaint() { ++suspended_; }
  void ResumeRepaint();
  bool RepaintSuspended() const { return suspended_ > 0; }

  // --- Editing as the view drives it (the user's actions) ---
  // A cell the user may change: a typed kind, drop-down or check box, not locked.
  bool CanEdit(int col, int row) const;
  // What the cell's editor lets stand while the text is typed (CheckTypedInput).
  InputCheck CheckInput(int col, int row, const QString& text) const;
  // The text with the numerals a date, time or number cell takes made half-width.
  QString HalfWidthInput(int col, int row, const QString& text) const;
  // The text cut to the cell's byte limit.
  QString FitToLimit(int col, int row, const QString& text) const;
  // Edit mode on a typed or drop-down cell; emits editModeEntered.
  bool BeginEdit(int col, int row);
  bool Editing() const { return editing_; }
  int EditCol() const { return editCol_; }
  int EditRow() const { return editRow_; }
  QString EditText() const { return editText_; }
  int EditCaret() const { return editCaret_; }
  // The editor's text after a keystroke: cut to the byte limit, refused when
  // invalid for the kind. Returns the text the editor must show; emits
  // editChange when it differs from the last one.
  QString UpdateEdit(const QString& text, int caret);
  void UpdateEditCaret(int caret);
  // Ends edit mode and stores the text (numbers in their shown form); emits
  // changed when the cell's text changed. True when it did. A text the cell
  // refuses (RefusedCellInput) leaves the old value and emits inputRefused;
  // a sheet that beeps beeps then.
  bool CommitEdit();
  void CancelEdit() { editing_ = false; }
  // BeginEdit, UpdateEdit and CommitEdit in one, as a user typing a value.
  bool EnterText(int col, int row, const QString& text);
  // Asks the view to select part of the edited text (start and length in
  // characters; a longer length selects to the end), the caret at the start.
  void SelectEditText(int start, int length);
  // The user picks a drop-down item: emits changed when the text changes.
  bool PickItem(int col, int row, int index);
  // A click on a button (buttonClicked) or a check box (toggles, changed,
  // then buttonClicked). Locked ones do nothing.
  void PressButton(int col, int row);
  void DoubleClick(int col, int row) { Q_EMIT doubleClicked(col, row); }
  // True when a handler consumed the key.
  bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool KeyPress(int charCode);
  void ReceiveFocus() { Q_EMIT gotFocus(); }
  void ResizeColumnByUser(int col, double chars);

 Q_SIGNALS:
  // Events for the screens.
  void buttonClicked(int col, int row);
  void changed(int col, int row);
  void editChange(int col, int row);
  void editModeEntered(int col, int row);
  void leaveCell(int oldCol, int oldRow, int newCol, int newRow);
  void doubleClicked(int col, int row);
  void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* consumed);
  void keyPress(int charCode, bool* consumed);
  void columnWidthChanged(int col);
  void gotFocus();
  // The text entered into the cell was refused; the cell kept its value.
  void inputRefused(int col, int row);

  // Notifications for views.
  void cellsUpdated(int col1, int row1, int col2, int row2);
  void gridReset();      // the size changed: read everything again
  void layoutUpdated();  // widths, heights, hidden flags or sheet-wide settings
  void activeCellChanged(int col, int row);
  void selectionChanged();
  void editSelectionRequested(int start, int length);

 private:
  struct Cell {
    QString text;
    quint32 format = 0;
  };
  struct Block {
    int col1, row1, col2, row2;
  };
  struct ColumnInfo {
    double width = 8.0;
    bool hidden = false;
    quint32 format = 0;
    QString defaultText;
  };
  struct RowInfo {
    double height = 0;
    bool hidden = false;
  };

  bool Inside(int col, int row) const {
    return col >= 0 && row >= 0 && col <= maxCols_ && row <= maxRows_;
  }
  Cell& At(int col, int row) { return cells_[std::size_t(row) * (maxCols_ + 1) + col]; }
  const Cell& At(int col, int row) const { return cells_[std::size_t(row) * (maxCols_ + 1) + col]; }
  bool Resolve(const CellRange& range, Block* block) const;
  Cell FreshCell(int col) const;
  quint32 Intern(const CellFormat& format);
  template <typename Change>
  void ChangeFormat(const CellRange& range, Change change);
  void NotifyCells(int col1, int row1, int col2, int row2);
  void NotifyLayout();
  void NotifyReset();

  int maxCols_ = 0;
  int maxRows_ = 0;
  std::vector<Cell> cells_;          // (maxRows_ + 1) rows of (maxCols_ + 1) cells
  std::vector<CellFormat> formats_;  // [0] is the plain text cell
  std::vector<ColumnInfo> columns_;  // 0..maxCols_
  std::vector<RowInfo> rows_;        // 0..maxRows_

  int activeCol_ = 1;
  int activeRow_ = 1;
  bool movingActive_ = false;
  bool multiRowSelect_ = false;
  QList<int> selectedRows_;

  bool editModePermanent_ = false;
  QColor alternate_[2];
  bool beep_ = true;
  double widthFloor_ = 3.0;

  int suspended_ = 0;
  bool pendingReset_ = false;
  bool pendingLayout_ = false;
  bool pendingCells_ = false;
  Block pending_{};

  bool editing_ = false;
  int editCol_ = 0;
  int editRow_ = 0;
  QString editText_;
  int editCaret_ = 0;
};

}  // namespace lks
