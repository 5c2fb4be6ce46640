/*
 * Turns clipboard text into rows of TAB-separated cells and writes them onto a sheet from its
 * active cell. ClipLines splits the text at any kind of line break and drops a single trailing
 * empty line; ClipCells and IsMultiCellClip both build on it. PasteClipAtActiveCell asks before
 * rows would be lost and commits any open edit. It then writes each part through PickItem or
 * EnterText while repainting is suspended.
 */
#include "core/shell/sheet_paste.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/shell/answerer.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// The number in full-width digits, for the Japanese messages.
QString Number(int n) { return ToFullWidth(QString::number(n)); }

QStringList ClipLines(const QString& clip) {
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = clip.split(kBreak);
  // "a\tb\r\n" gives one line. The empty clip still gives one empty line, because splitting an
  // empty string yields one part.
  if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

bool IsMultiCellClip(const QString& clip) {
  return clip.contains(QLatin1Char('\t')) || ClipLines(clip).size() > 1;
}

QList<QStringList> ClipCells(const QString& clip) {
  QList<QStringList> cells;
  for (const QString& line : ClipLines(clip)) cells.append(line.split(QLatin1Char('\t')));
  return cells;
}

QString PastedRowsLostText(int rows) {
  return Number(rows) + QStringLiteral("行のデータを貼り付けると、最後の方の行が消失します。");
}

bool PasteClipAtActiveCell(Sheet& sheet, const QString& clip) {
  const QList<QStringList> cells = ClipCells(clip);
  const int firstRow = sheet.ActiveRow();
  const int firstCol = sheet.ActiveCol();
  // A paste from the heading row or heading column does nothing.
  if (cells.isEmpty() || firstRow < 1 || firstCol < 1) return false;
  const int rows = int(cells.size());
  if (firstRow + rows - 1 > sheet.MaxRows()) {
    const QString question = QStringLiteral("カーソルのある行（") + Number(firstRow) +
                             QStringLiteral("行目）から") + PastedRowsLostText(rows) +
                             QStringLiteral("\r\r貼り付けを実行してよろしいですか？");
    if (AskYesNo(QStringLiteral("貼り付け"), question) != MsgAnswer::Yes) return false;
  }
  // The text being typed into the active cell is kept before the paste
  // writes over it.
  sheet.CommitEdit();
  // Hidden columns are skipped, so the parts land only in shown columns. Parts beyond the last
  // shown column are dropped.
  QList<int> cols;  // the shown columns from the active one
  for (int col = firstCol; col <= sheet.MaxCols(); ++col)
    if (!sheet.ColumnHidden(col)) cols.append(col);
  sheet.SuspendRepaint();
  // After a Yes, rows that run past MaxRows are dropped.
  for (int i = 0; i < rows && firstRow + i <= sheet.MaxRows(); ++i) {
    const QStringList& parts = cells.at(i);
    for (int j = 0; j < parts.size() && j < cols.size(); ++j) {
      const int col = cols.at(j);
      const int row = firstRow + i;
      // A drop-down cell takes only one of its items.
      if (sheet.Kind(col, row) == CellKind::DropDown)
        sheet.PickItem(col, row, int(sheet.Items(col, row).indexOf(parts.at(j))));
      else
        sheet.EnterText(col, row, parts.at(j));
    }
  }
  sheet.ResumeRepaint();
  // True even when every cell refused its part.
  return true;
}

}  // namespace lks
