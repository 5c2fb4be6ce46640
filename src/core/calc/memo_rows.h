#pragma once
// Memo rows of the detail sheet edited as one free text: the block of memo
// rows around the active row, the text wrapped into lines of at most
// MemoRowBytes CP932 bytes, the plan of the edit (overwrite and shrink, grow,
// or a new block), its questions, and the edit itself on the sheet.
#include <QString>
#include <QStringList>

#include "core/calc/detail_row_ops.h"

namespace lks {

class Sheet;

// The text split at its line breaks (CR LF, CR or LF), each line then broken
// before the character that would take it past maxBytes bytes of CP932 (a
// full-width character 2, a half-width one 1). An empty text has no lines.
QStringList WrapMemoLines(const QString& text, int maxBytes);

// The memo rows the editor works on. On a memo row: that row and its
// neighbouring memo rows above and below, their 品名１ texts joined by CR LF.
// On any other row: that row alone, the text the memo label of the initial
// settings (trailing blanks removed), and onMemoRow false.
struct MemoBlock {
  int first = 0;
  int last = 0;
  bool onMemoRow = false;
  QString text;

  int Rows() const { return last - first + 1; }
};
MemoBlock FindMemoBlock(const Sheet& detail, int row, const QString& memoLabel);

// How the block becomes the edited lines.
enum class MemoEditMode {
  Overwrite = 1,  // the block had at least as many rows: the rest is deleted
  Grow = 2,       // the block had fewer rows: the missing ones are inserted
  New = 3,        // the active row was no memo row: all lines are inserted
};

// The confirmed result of the editor.
struct MemoEdit {
  MemoEditMode mode = MemoEditMode::New;
  int first = 0;
  int last = 0;
  QStringList lines;

  int Lines() const { return int(lines.size()); }
};
MemoEdit PlanMemoEdit(const MemoBlock& block, const QStringList& lines);

// True when the edit would push a row holding data past the sheet's last row
// (maxRows), or would leave lines without a row: those rows are lost.
// lastDataRow is the last row of the sheet holding data.
bool MemoEditLosesRows(const MemoEdit& edit, int lastDataRow, int maxRows);

// The question before the edit (title "■ メモ行編集 ■"), with the warning of
// lost rows when `losesRows`.
QString MemoEditQuestion(const MemoEdit& edit, bool losesRows);

// The notice of 行調整 for `lines` lines of at most `maxBytes` bytes.
QString MemoAdjustNotice(int lines, int maxBytes);

// What the memo-row editor opens with.
struct MemoEditorInput {
  MemoBlock block;
  int lastDataRow = 0;  // the last row of the detail sheet holding data
  int maxRows = 500;    // the rows of the detail sheet
  int maxBytes = 80;    // bytes of a memo line
  bool kanjiInput = true;
};

// 行調整: the information box with the count of lines.
void ShowMemoAdjustNotice(int lines, int maxBytes);

// 決定: the question of the planned edit (question icon, Yes/No); true on Yes.
bool ConfirmMemoEdit(const MemoEdit& edit, int lastDataRow, int maxRows);

// Carries the edit out: rows deleted or inserted (each new row a memo row),
// then the lines written into 品名１ of first.. (stopping at the sheet's
// last row), and the row headers refreshed.
void ApplyMemoEdit(DetailSheetContext& sheet, const MemoEdit& edit);

}  // namespace lks
