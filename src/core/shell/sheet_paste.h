#pragma once
// A clip of several cells pasted onto a sheet, as a spreadsheet pastes it:
// each line of the clip a row and each TAB-separated part a column, from the
// active cell to the right and down.
#include <QList>
#include <QString>
#include <QStringList>

namespace lks {

class Sheet;

// True when the clip text holds more than one cell: a TAB, or a line break
// that is not the end of its only line.
bool IsMultiCellClip(const QString& clip);

// The cells of a clip: its lines (CR LF, CR or LF; a break at the very end
// ends the last line) split at TABs.
QList<QStringList> ClipCells(const QString& clip);

// "６００行のデータを貼り付けると、最後の方の行が消失します。": the warning
// before a paste whose rows do not all fit on the sheet.
QString PastedRowsLostText(int rows);

// Pastes the clip from the sheet's active cell: each part goes into the
// next shown column of its row as if typed there (the sheet's checks and
// the screen's change events apply; a cell the user cannot change keeps its
// text). When the rows run past the sheet's last row, the user is asked
// first (title "■ 貼り付け ■"); No pastes nothing. True when anything was
// pasted.
bool PasteClipAtActiveCell(Sheet& sheet, const QString& clip);

}  // namespace lks
