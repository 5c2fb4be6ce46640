/*
 * Adapts a Sheet to Qt's table model by shifting every index by one, so that sheet row 0 and
 * column 0 feed the headers and the cells start at (1, 1). data and headerData read text, colors,
 * bold and alignment from the sheet on each call and keep no copy. setData sends edits either
 * through the sheet's open edit session or through EnterText, and sends drop-down picks through
 * PickItem. The sheet's cellsUpdated and gridReset signals become headerDataChanged, dataChanged
 * or a model reset, so views repaint only the ranges the sheet reports.
 */
#include "gui/shell/sheet_model.h"

#include <QFont>

namespace lks {

namespace {

// Headings may hold CR LF line breaks; a header shows them as new lines.
QString HeadingText(const QString& text, int number) {
  // An empty heading shows its 1-based number, so section 0 reads "1".
  if (text.isEmpty()) return QString::number(number);
  QString shown = text;
  // CR LF is replaced before lone CR; in the other order "a\r\nb" would become "a\n\nb", two
  // breaks instead of one.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// An explicit alignment wins; Auto falls back to the cell kind: numbers right, buttons and check
// boxes centered, all else left, vertically centered except where Qt::AlignCenter already covers
// both axes.
Qt::Alignment CellAlignment(const CellFormat& format) {
  switch (format.align) {
    case CellAlign::Left:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Center:
      return Qt::AlignCenter;
    case CellAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::Auto:
      break;
  }
  switch (format.kind) {
    case CellKind::Decimal:
    case CellKind::Integer:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellKind::Button:
    case CellKind::CheckBox:
      return Qt::AlignCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

SheetModel::SheetModel(Sheet* sheet, QObject* parent) : QAbstractTableModel(parent), sheet_(sheet) {
  connect(sheet, &Sheet::cellsUpdated, this, &SheetModel::OnCellsUpdated);
  connect(sheet, &Sheet::gridReset, this, &SheetModel::OnGridReset);
}

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !sheet_ ? 0 : sheet_->MaxRows();
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !sheet_ ? 0 : sheet_->MaxCols();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !sheet_) return QVariant();
  const int col = Col(index);
  const int row = Row(index);
  const CellFormat& format = sheet_->Format(col, row);
  switch (role) {
    case Qt::DisplayRole:
      // Button and check-box cells display their caption rather than the cell text, while EditRole
      // still returns the text.
      if (format.kind == CellKind::Button || format.kind == CellKind::CheckBox)
        return format.buttonText;
      return sheet_->Text(col, row);
    case Qt::EditRole:
      return sheet_->Text(col, row);
    case Qt::BackgroundRole:
      return sheet_->EffectiveBackColor(col, row);
    case Qt::ForegroundRole:
      return sheet_->EffectiveForeColor(col, row);
    case Qt::FontRole:
      if (format.bold) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return QVariant();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(CellAlignment(format));
    default:
      return QVariant();
  }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!sheet_) return QVariant();
  const bool across = orientation == Qt::Horizontal;
  // A horizontal section reads the sheet's row 0 and a vertical one its column 0; section 2 across
  // reads cell (3, 0), and down reads (0, 3).
  const int col = across ? section + 1 : 0;
  const int row = across ? 0 : section + 1;
  switch (role) {
    case Qt::DisplayRole:
      return HeadingText(sheet_->Text(col, row), section + 1);
    case Qt::FontRole:
      if (sheet_->Format(col, row).bold) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return QVariant();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(across ? Qt::Alignment(Qt::AlignCenter)
                                        : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
      return QVariant();
  }
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !sheet_) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int col = Col(index);
  const int row = Row(index);
  // Check boxes never get the editable flag, so no editor opens on them even when the sheet allows
  // editing.
  if (sheet_->CanEdit(col, row) && sheet_->Kind(col, row) != CellKind::CheckBox)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !sheet_) return false;
  const int col = Col(index);
  const int row = Row(index);
  if (role == kItemIndexRole) return sheet_->PickItem(col, row, value.toInt());
  if (role != Qt::EditRole) return false;
  const QString text = value.toString();
  // When the sheet's edit session is on this very cell, the text replaces the edit text with the
  // caret at its end and is committed through the session; any other cell takes EnterText.
  if (sheet_->Editing() && sheet_->EditCol() == col && sheet_->EditRow() == row) {
    sheet_->UpdateEdit(text, int(text.size()));
    sheet_->CommitEdit();
    return true;
  }
  return sheet_->EnterText(col, row, text);
}

void SheetModel::OnCellsUpdated(int col1, int row1, int col2, int row2) {
  // A range touching row 0 refreshes the column headers. For (0,0)-(3,2), the horizontal sections
  // 0 to 2 and the vertical sections 0 and 1 are refreshed, and then the data range (1,1)-(3,2).
  if (row1 == 0 && col2 >= 1)
    Q_EMIT headerDataChanged(Qt::Horizontal, std::max(col1, 1) - 1, col2 - 1);
  if (col1 == 0 && row2 >= 1)
    Q_EMIT headerDataChanged(Qt::Vertical, std::max(row1, 1) - 1, row2 - 1);
  // Clamping drops the heading row and column from the data range; a range lying only in row 0
  // leaves row1 = 1 > row2 = 0, so no dataChanged is sent.
  col1 = std::max(col1, 1);
  row1 = std::max(row1, 1);
  if (col1 <= col2 && row1 <= row2) Q_EMIT dataChanged(IndexOf(col1, row1), IndexOf(col2, row2));
}

void SheetModel::OnGridReset() {
  // An empty reset pair is enough, since rowCount and columnCount are read afresh from the sheet.
  beginResetModel();
  endResetModel();
}

}  // namespace lks
