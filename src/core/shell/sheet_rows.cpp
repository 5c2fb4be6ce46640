// Sheet operations on blocks of cells: clip text, inserting, deleting and
// sorting rows.
#include <algorithm>

#include "core/shell/sheet.h"
#include "core/shell/sheet_input.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {
const QLatin1StringView kRowBreak("\r\n");
}  // namespace

// Rows are joined by CR LF and cells by TAB, and each cell passes through SingleCellText so its
// own breaks cannot split it. The reserve counts each text plus two characters for separators. A
// block that does not resolve gives "".
QString Sheet::ClipText(int col1, int row1, int col2, int row2) const {
  Block b;
  if (!Resolve(CellRange::Block(col1, row1, col2, row2), &b)) return QString();
  qsizetype size = 0;
  for (int r = b.row1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) size += At(c, r).text.size() + 2;
  QString clip;
  clip.reserve(size);
  for (int r = b.row1; r <= b.row2; ++r) {
    if (r > b.row1) clip += kRowBreak;
    for (int c = b.col1; c <= b.col2; ++c) {
      if (c > b.col1) clip += QLatin1Char('\t');
      clip += SingleCellText(At(c, r).text);
    }
  }
  return clip;
}

// Rows end only at CR LF and cells at TAB. A line with fewer parts than the block leaves the
// remaining cells as they were, and parts or lines beyond the block are ignored. The cells are
// written directly: no input checks and no change events, only the repaint notice.
void Sheet::SetClipText(int col1, int row1, int col2, int row2, const QString& text) {
  Block b;
  if (!Resolve(CellRange::Block(col1, row1, col2, row2), &b)) return;
  const QStringView all(text);
  qsizetype rowStart = 0;
  int r = b.row1;
  for (; r <= b.row2; ++r) {
    qsizetype rowEnd = all.indexOf(kRowBreak, rowStart);
    const bool lastRow = rowEnd < 0;
    if (lastRow) rowEnd = all.size();
    const QStringView line = all.sliced(rowStart, rowEnd - rowStart);
    qsizetype cellStart = 0;
    for (int c = b.col1; c <= b.col2; ++c) {
      qsizetype cellEnd = line.indexOf(QLatin1Char('\t'), cellStart);
      const bool lastCell = cellEnd < 0;
      if (lastCell) cellEnd = line.size();
      At(c, r).text = SingleCellText(line.sliced(cellStart, cellEnd - cellStart).toString());
      if (lastCell) break;
      cellStart = cellEnd + 1;
    }
    if (lastRow) break;
    rowStart = rowEnd + kRowBreak.size();
  }
  // After a full loop r is one past b.row2; after a break it is the last row written.
  const int lastWritten = std::min(r, b.row2);
  if (editing_ && editCol_ >= b.col1 && editCol_ <= b.col2 && editRow_ >= b.row1 &&
      editRow_ <= lastWritten)
    editText_ = At(editCol_, editRow_).text;
  NotifyCells(b.col1, b.row1, b.col2, lastWritten);
}

void Sheet::InsertRows(const CellRange& block, int row, int count) {
  Block b;
  // The insertion row must lie within the block and never in row 0.
  if (!Resolve(block, &b) || row < std::max(b.row1, 1) || row > b.row2 || count < 1) return;
  // An open edit is stored in its own cell before the rows move.
  CommitEdit();
  // For a block of rows 1..10, row 8 and count 5, count becomes 3 and rows 8..10 become fresh.
  count = std::min(count, b.row2 - row + 1);
  for (int r = b.row2; r >= row + count; --r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r) = std::move(At(c, r - count));
  for (int r = row; r < row + count; ++r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r) = FreshCell(c);
  NotifyCells(b.col1, row, b.col2, b.row2);
}

void Sheet::DeleteRows(const CellRange& block, int row, int count) {
  Block b;
  if (!Resolve(block, &b) || row < std::max(b.row1, 1) || row > b.row2 || count < 1) return;
  CommitEdit();
  // For a block of rows 1..10, row 4 and count 2: rows 6..10 move to 4..8, and rows 9..10 become
  // fresh.
  count = std::min(count, b.row2 - row + 1);
  for (int r = row; r <= b.row2 - count; ++r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r) = std::move(At(c, r + count));
  for (int r = b.row2 - count + 1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r) = FreshCell(c);
  NotifyCells(b.col1, row, b.col2, b.row2);
}

void Sheet::SortRows(const CellRange& block, int keyCol, bool ascending) {
  Block b;
  if (!Resolve(block, &b) || keyCol < 0 || keyCol > maxCols_) return;
  b.row1 = std::max(b.row1, 1);
  // Row 0 never takes part, and at least two rows are needed.
  if (b.row1 >= b.row2) return;
  CommitEdit();
  struct Key {
    int row;
    bool number;  // the key cell is a number cell
    bool readable;
    double value;
  };
  std::vector<Key> keys;
  keys.reserve(b.row2 - b.row1 + 1);
  for (int r = b.row1; r <= b.row2; ++r) {
    const CellKind kind = Kind(keyCol, r);
    Key key{r, kind == CellKind::Decimal || kind == CellKind::Integer, false, 0};
    if (key.number) key.readable = ParseShownNumber(At(keyCol, r).text, &key.value);
    keys.push_back(key);
  }
  // <0, 0, >0 as a goes before, with or after b in ascending order.
  auto compare = [&](const Key& x, const Key& y) {
    // Two number cells compare by value, and a cell that cannot be read, such as an empty one,
    // goes before a readable one in ascending order. Any other pair compares by text as
    // QString::compare orders it.
    if (x.number && y.number) {
      if (x.readable != y.readable) return x.readable ? 1 : -1;
      return x.value < y.value ? -1 : (y.value < x.value ? 1 : 0);
    }
    return At(keyCol, x.row).text.compare(At(keyCol, y.row).text);
  };
  // A stable sort keeps rows with equal keys in their old order.
  std::stable_sort(keys.begin(), keys.end(), [&](const Key& x, const Key& y) {
    const int order = compare(x, y);
    return ascending ? order < 0 : order > 0;
  });
  const int width = b.col2 - b.col1 + 1;
  std::vector<Cell> moved;
  moved.reserve(keys.size() * width);
  // All cells are moved out in sorted order before any is written back, so no row is overwritten
  // before it is read.
  for (const Key& key : keys)
    for (int c = b.col1; c <= b.col2; ++c) moved.push_back(std::move(At(c, key.row)));
  std::size_t i = 0;
  for (int r = b.row1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) At(c, r) = std::move(moved[i++]);
  NotifyCells(b.col1, b.row1, b.col2, b.row2);
}

}  // namespace lks
