/*
 * Keeps a grid of text cells in one flat row-major vector that includes the heading row 0 and
 * heading column 0. Each cell holds an index into a shared table of formats, and ChangeFormat
 * converts those indexes in bulk. Column defaults supply the text and format of rows and columns
 * made later. Every change reports through NotifyCells, NotifyLayout or NotifyReset. These emit at
 * once, or while repaint is suspended they gather up until the last ResumeRepaint. Resizing and
 * moving the active cell first call CommitEdit.
 */
#include "core/shell/sheet.h"

#include "core/shell/text_utils.h"

#include <algorithm>

namespace lks {

// One default format and a one-cell grid match the initial 0 by 0 size, so the two setters below
// have a consistent layout to grow from.
Sheet::Sheet(int maxCols, int maxRows, QObject* parent) : QObject(parent) {
  formats_.emplace_back();
  cells_.resize(1);
  columns_.resize(1);
  rows_.resize(1);
  SetMaxCols(maxCols);
  SetMaxRows(maxRows);
}

// --- Size ---

void Sheet::SetMaxCols(int count) {
  count = std::max(count, 0);
  if (count == maxCols_) return;
  // A pending edit is stored while the cells still have the old layout.
  CommitEdit();
  const int oldWidth = maxCols_ + 1;
  const int newWidth = count + 1;
  columns_.resize(newWidth);
  // The row stride changes, so the grid is rebuilt. Example: going from 2 to 3 columns, cell (c,
  // r) moves from r*3+c to r*4+c. Cut columns are dropped. New heading cells in row 0 stay empty
  // with format 0, and new cells in other rows get the column defaults. columns_ must already be
  // resized for FreshCell.
  std::vector<Cell> cells(std::size_t(maxRows_ + 1) * newWidth);
  for (int r = 0; r <= maxRows_; ++r) {
    for (int c = 0; c < newWidth; ++c) {
      Cell& to = cells[std::size_t(r) * newWidth + c];
      if (c < oldWidth)
        to = std::move(cells_[std::size_t(r) * oldWidth + c]);
      else if (r > 0)
        to = FreshCell(c);
    }
  }
  cells_ = std::move(cells);
  maxCols_ = count;
  // With no columns the active column stays 1.
  activeCol_ = std::clamp(activeCol_, 1, std::max(maxCols_, 1));
  NotifyReset();
}

void Sheet::SetMaxRows(int count) {
  count = std::max(count, 0);
  if (count == maxRows_) return;
  CommitEdit();
  const int oldRows = maxRows_;
  // The stride is unchanged, so growing only appends rows at the end. Shrinking cuts them off.
  cells_.resize(std::size_t(count + 1) * (maxCols_ + 1));
  rows_.resize(count + 1);
  maxRows_ = count;
  // Every new row, including its heading cell in column 0, gets each column's default text and
  // format.
  for (int r = oldRows + 1; r <= maxRows_; ++r)
    for (int c = 0; c <= maxCols_; ++c) At(c, r) = FreshCell(c);
  activeRow_ = std::clamp(activeRow_, 1, std::max(maxRows_, 1));
  // selectedRows_ is ascending, so everything from the first row past count is cut. Example: {2,
  // 5, 9} cut to 6 rows leaves {2, 5}.
  const auto firstCut = std::lower_bound(selectedRows_.begin(), selectedRows_.end(), count + 1);
  if (firstCut != selectedRows_.end()) {
    selectedRows_.erase(firstCut, selectedRows_.end());
    Q_EMIT selectionChanged();
  }
  NotifyReset();
}

Sheet::Cell Sheet::FreshCell(int col) const {
  const ColumnInfo& column = columns_[col];
  return Cell{column.defaultText, column.format};
}

// --- Texts ---

QString Sheet::Text(int col, int row) const {
  return Inside(col, row) ? At(col, row).text : QString();
}

bool Sheet::SetText(int col, int row, const QString& text) {
  if (!Inside(col, row)) return false;
  // Headings may break lines; a cell never does.
  const bool cell = col >= 1 && row >= 1;
  At(col, row).text = cell ? SingleCellText(text) : text;
  // The edit buffer follows a text written to the cell being edited.
  if (editing_ && col == editCol_ && row == editRow_) editText_ = At(col, row).text;
  NotifyCells(col, row, col, row);
  return true;
}

void Sheet::ClearTexts(const CellRange& range) {
  Block b;
  // Only texts are cleared; formats stay.
  if (!Resolve(range, &b)) return;
  for (int r = b.row1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r).text.clear();
  if (editing_ && editCol_ >= b.col1 && editCol_ <= b.col2 && editRow_ >= b.row1 &&
      editRow_ <= b.row2)
    editText_.clear();
  NotifyCells(b.col1, b.row1, b.col2, b.row2);
}

bool Sheet::Resolve(const CellRange& range, Block* block) const {
  // kAll starts at 1, so an all-range never reaches the headings. An explicit 0 does reach them.
  // Ends are clamped to the sheet. Example: rows kAll to 100 on a 10-row sheet gives rows 1..10. A
  // false result means an empty block.
  block->col1 = range.col1 == CellRange::kAll ? 1 : std::max(range.col1, 0);
  block->col2 = range.col2 == CellRange::kAll ? maxCols_ : std::min(range.col2, maxCols_);
  block->row1 = range.row1 == CellRange::kAll ? 1 : std::max(range.row1, 0);
  block->row2 = range.row2 == CellRange::kAll ? maxRows_ : std::min(range.row2, maxRows_);
  return block->col1 <= block->col2 && block->row1 <= block->row2;
}

// --- Formats ---

const CellFormat& Sheet::Format(int col, int row) const {
  // Outside the sheet the plain format [0] is returned.
  return Inside(col, row) ? formats_[At(col, row).format] : formats_[0];
}

const CellFormat& Sheet::ColumnDefault(int col) const {
  return col >= 0 && col <= maxCols_ ? formats_[columns_[col].format] : formats_[0];
}

// Returns the index of an equal format, adding it only when none exists. Entries are never
// removed, so formats_ only grows.
quint32 Sheet::Intern(const CellFormat& format) {
  // Sheets use a handful of distinct formats, so a scan is quick.
  for (std::size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == format) return quint32(i);
  formats_.push_back(format);
  return quint32(formats_.size() - 1);
}

template <typename Change>
void Sheet::ChangeFormat(const CellRange& range, Change change) {
  Block b;
  const bool cells = Resolve(range, &b);
  // Whole columns also change the column defaults, even when the block has no rows.
  const bool columns = range.WholeColumns() && b.col1 <= b.col2;
  if (!cells && !columns) return;
  // Each distinct old format is converted once.
  std::vector<std::pair<quint32, quint32>> converted;
  // Memoised per call. Example: 100 cells sharing format 3 made bold apply the change and Intern
  // once, then all map 3 to the same new index, so they still share one format.
  auto convert = [&](quint32 index) {
    for (const auto& [from, to] : converted)
      if (from == index) return to;
    CellFormat format = formats_[index];
    change(format);
    const quint32 to = Intern(format);
    converted.emplace_back(index, to);
    return to;
  };
  if (cells)
    for (int r = b.row1; r <= b.row2; ++r)
      for (int c = b.col1; c <= b.col2; ++c) At(c, r).format = convert(At(c, r).format);
  if (columns)
    for (int c = b.col1; c <= b.col2; ++c) columns_[c].format = convert(columns_[c].format);
  // A change to the column defaults alone sends no notification.
  if (cells) NotifyCells(b.col1, b.row1, b.col2, b.row2);
}

void Sheet::SetFormat(const CellRange& range, const CellFormat& format) {
  ChangeFormat(range, [&](CellFormat& f) { f = format; });
}
void Sheet::SetKind(const CellRange& range, CellKind kind) {
  ChangeFormat(range, [&](CellFormat& f) { f.kind = kind; });
}
void Sheet::SetLocked(const CellRange& range, bool locked) {
  ChangeFormat(range, [&](CellFormat& f) { f.locked = locked; });
}
void Sheet::SetBackColor(const CellRange& range, const QColor& color) {
  ChangeFormat(range, [&](CellFormat& f) { f.backColor = color; });
}
void Sheet::SetForeColor(const CellRange& range, const QColor& color) {
  ChangeFormat(range, [&](CellFormat& f) { f.foreColor = color; });
}
void Sheet::SetBold(const CellRange& range, bool bold) {
  ChangeFormat(range, [&](CellFormat& f) { f.bold = bold; });
}
void Sheet::SetAlign(const CellRange& range, CellAlign align) {
  ChangeFormat(range, [&](CellFormat& f) { f.align = align; });
}
void Sheet::SetByteLimit(const CellRange& range, int bytes) {
  // Negative limits become 0.
  ChangeFormat(range, [&](CellFormat& f) { f.byteLimit = std::max(bytes, 0); });
}
void Sheet::SetKanjiInput(const CellRange& range, bool on) {
  ChangeFormat(range, [&](CellFormat& f) { f.kanjiInput = on; });
}
void Sheet::SetDecimalPlaces(const CellRange& range, int places) {
  // Places are kept within 0..10.
  ChangeFormat(range, [&](CellFormat& f) { f.decimalPlaces = std::clamp(places, 0, 10); });
}
void Sheet::SetThousandsSeparator(const CellRange& range, bool on) {
  ChangeFormat(range, [&](CellFormat& f) { f.thousandsSeparator = on; });
}
void Sheet::SetNumberRange(const CellRange& range, double minimum, double maximum) {
  ChangeFormat(range, [&](CellFormat& f) {
    f.minimum = minimum;
    f.maximum = maximum;
  });
}
void Sheet::SetItems(const CellRange& range, const QString& itemsJoinedByTab) {
  // Splitting an empty string would give one empty item, so it gives no items instead.
  const QStringList items =
      itemsJoinedByTab.isEmpty() ? QStringList() : itemsJoinedByTab.split(QLatin1Char('\t'));
  ChangeFormat(range, [&](CellFormat& f) { f.items = items; });
}
void Sheet::SetButtonText(const CellRange& range, const QString& text) {
  ChangeFormat(range, [&](CellFormat& f) { f.buttonText = text; });
}

void Sheet::SetColumnDefaultText(int col, const QString& text) {
  if (col >= 0 && col <= maxCols_) columns_[col].defaultText = text;
}

QString Sheet::ColumnDefaultText(int col) const {
  return col >= 0 && col <= maxCols_ ? columns_[col].defaultText : QString();
}

QColor Sheet::EffectiveBackColor(int col, int row) const {
  const QColor& own = Format(col, row).backColor;
  if (own.isValid()) return own;
  // With no own colour, row 1 takes alternate_[0] (odd rows) and row 2 takes alternate_[1]. Row 0
  // skips the alternates and is white.
  const QColor& alternate = alternate_[(row - 1) & 1];
  if (row > 0 && alternate.isValid()) return alternate;
  return QColor(Qt::white);
}

QColor Sheet::EffectiveForeColor(int col, int row) const {
  const QColor& own = Format(col, row).foreColor;
  return own.isValid() ? own : QColor(Qt::black);
}

// --- Drop-downs and check boxes ---

int Sheet::ItemIndex(int col, int row) const {
  if (!Inside(col, row)) return -1;
  // -1 also when the text is not among the items.
  return int(Format(col, row).items.indexOf(At(col, row).text));
}

bool Sheet::SetItemIndex(int col, int row, int index) {
  const QStringList& items = Format(col, row).items;
  // Outside the sheet Format gives format [0], so the size check never reads a missing cell. The
  // write goes through SetText, so no changed signal is sent.
  if (!Inside(col, row) || index < 0 || index >= items.size()) return false;
  return SetText(col, row, items.at(index));
}

void Sheet::SetChecked(int col, int row, bool on) {
  SetText(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// --- Columns and rows ---

double Sheet::ColumnWidth(int col) const {
  return col >= 0 && col <= maxCols_ ? columns_[col].width : 0;
}

void Sheet::SetColumnWidth(int col, double chars) {
  // The comparison is made before clamping, so a negative width is stored as 0 and notifies only
  // when the width was not already 0.
  if (col < 0 || col > maxCols_ || columns_[col].width == chars) return;
  columns_[col].width = std::max(chars, 0.0);
  NotifyLayout();
}

bool Sheet::ColumnHidden(int col) const {
  return col >= 0 && col <= maxCols_ && columns_[col].hidden;
}

void Sheet::SetColumnHidden(int col, bool hidden) {
  if (col < 0 || col > maxCols_ || columns_[col].hidden == hidden) return;
  columns_[col].hidden = hidden;
  NotifyLayout();
}

bool Sheet::RowHidden(int row) const { return row >= 0 && row <= maxRows_ && rows_[row].hidden; }

void Sheet::SetRowHidden(int row, bool hidden) {
  if (row < 0 || row > maxRows_ || rows_[row].hidden == hidden) return;
  rows_[row].hidden = hidden;
  NotifyLayout();
}

double Sheet::RowHeight(int row) const {
  return row >= 0 && row <= maxRows_ ? rows_[row].height : 0;
}

void Sheet::SetRowHeight(int row, double points) {
  if (row < 0 || row > maxRows_ || rows_[row].height == points) return;
  rows_[row].height = std::max(points, 0.0);
  NotifyLayout();
}

// --- Active cell and selection ---

void Sheet::SetActiveCell(int col, int row) {
  // A sheet without cells has no active cell to move.
  if (maxCols_ < 1 || maxRows_ < 1) return;
  col = std::clamp(col, 1, maxCols_);
  row = std::clamp(row, 1, maxRows_);
  // movingActive_ makes a SetActiveCell called from a leaveCell handler return without effect.
  if ((col == activeCol_ && row == activeRow_) || movingActive_) return;
  movingActive_ = true;
  CommitEdit();
  const int oldCol = activeCol_;
  const int oldRow = activeRow_;
  // Handlers still see the old cell as active, with the target passed along.
  Q_EMIT leaveCell(oldCol, oldRow, col, row);
  activeCol_ = col;
  activeRow_ = row;
  movingActive_ = false;
  Q_EMIT activeCellChanged(col, row);
}

void Sheet::SetMultiRowSelect(bool on) {
  if (multiRowSelect_ == on) return;
  multiRowSelect_ = on;
  NotifyLayout();
}

void Sheet::SetSelectedRows(const QList<int>& rows) {
  QList<int> sorted;
  sorted.reserve(rows.size());
  // Rows outside 1..maxRows_ are dropped, then the list is sorted and duplicates removed. Example:
  // {5, 2, 5, 0} on 4 rows gives {2}.
  for (int r : rows)
    if (r >= 1 && r <= maxRows_) sorted.append(r);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted == selectedRows_) return;
  selectedRows_ = std::move(sorted);
  Q_EMIT selectionChanged();
}

// --- Sheet-wide settings and notifications ---

void Sheet::SetEditModePermanent(bool on) {
  if (editModePermanent_ == on) return;
  editModePermanent_ = on;
  NotifyLayout();
}

void Sheet::SetAlternateRowColors(const QColor& oddRows, const QColor& evenRows) {
  alternate_[0] = oddRows;
  alternate_[1] = evenRows;
  // Repaints every row from 1, heading column included.
  NotifyCells(0, 1, maxCols_, maxRows_);
}

void Sheet::ResumeRepaint() {
  // An unmatched resume does nothing; only the outermost resume flushes.
  if (suspended_ == 0 || --suspended_ > 0) return;
  const bool reset = pendingReset_;
  const bool layout = pendingLayout_;
  const bool cells = pendingCells_;
  // Flags are cleared before emitting, so changes a handler makes are handled afresh rather than
  // lost in the flush.
  pendingReset_ = pendingLayout_ = pendingCells_ = false;
  if (reset) {
    Q_EMIT gridReset();
    // A reset makes views read everything, so it replaces the held layout and cell notifications.
    return;
  }
  if (layout) Q_EMIT layoutUpdated();
  if (cells) Q_EMIT cellsUpdated(pending_.col1, pending_.row1, pending_.col2, pending_.row2);
}

void Sheet::NotifyCells(int col1, int row1, int col2, int row2) {
  if (suspended_ == 0) {
    Q_EMIT cellsUpdated(col1, row1, col2, row2);
    return;
  }
  if (!pendingCells_) {
    pending_ = {col1, row1, col2, row2};
    pendingCells_ = true;
    return;
  }
  // Held regions merge into their bounding block. Example: (1,1,2,2) then (5,3,5,3) gives
  // (1,1,5,3).
  pending_.col1 = std::min(pending_.col1, col1);
  pending_.row1 = std::min(pending_.row1, row1);
  pending_.col2 = std::max(pending_.col2, col2);
  pending_.row2 = std::max(pending_.row2, row2);
}

void Sheet::NotifyLayout() {
  if (suspended_ > 0)
    pendingLayout_ = true;
  else
    Q_EMIT layoutUpdated();
}

void Sheet::NotifyReset() {
  if (suspended_ > 0)
    pendingReset_ = true;
  else
    Q_EMIT gridReset();
}

}  // namespace lks
