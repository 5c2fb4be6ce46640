/*
 * Edits a run of memo rows as one free text. FindMemoBlock gathers the run around the active row
 * and joins its 品名１ texts. WrapMemoLines splits the edited text into byte-limited lines, and
 * PlanMemoEdit turns the block and the lines into a mode. ConfirmMemoEdit asks the question, built
 * from MemoEditLosesRows and MemoEditQuestion. ApplyMemoEdit then inserts or deletes rows and
 * writes the lines. Every message box uses the same subject, kSubject.
 */
#include "core/calc/memo_rows.h"

#include <algorithm>

#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/shell/answerer.h"
#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// Put between the parts of every question and notice below.
const QString kGap = QStringLiteral("\r\r");
const QString kSubject = QStringLiteral("メモ行編集");

// Numbers inside messages are written with full-width digits.
QString Number(int n) { return ToFullWidth(QString::number(n)); }

// A row's type is read from the code in its row-type column.
bool IsMemoRow(const Sheet& detail, int row) {
  return RowTypeOfCode(detail.Text(DetailCol::kRowType, row)) == RowType::Memo;
}

}  // namespace

QStringList WrapMemoLines(const QString& text, int maxBytes) {
  QStringList lines;
  if (text.isEmpty()) return lines;
  // Without this floor, a width of 0 or 1 could give a head with no full-width character in it,
  // and the loop below would not shorten rest.
  maxBytes = std::max(maxBytes, 2);  // room for one character of either width
  qsizetype start = 0;
  while (true) {
    qsizetype end = start;
    while (end < text.size() && text.at(end) != QLatin1Char('\r') &&
           text.at(end) != QLatin1Char('\n'))
      ++end;
    // A tab would split the cell the line goes into: it becomes a blank.
    QString rest = SingleCellText(text.mid(start, end - start));
    while (ShiftJisLength(rest) > maxBytes) {
      const QString head = LeftShiftJisBytes(rest, maxBytes);
      lines << head;
      rest.remove(0, head.size());
    }
    // The remainder is always added, even when empty, so an empty line between breaks keeps a row
    // of its own, and "a\n" wraps to "a" and "".
    lines << rest;
    if (end >= text.size()) break;
    // CR LF is one line break; a CR or an LF alone is one too.
    start = end + 1;
    if (text.at(end) == QLatin1Char('\r') && start < text.size() &&
        text.at(start) == QLatin1Char('\n'))
      ++start;
  }
  return lines;
}

MemoBlock FindMemoBlock(const Sheet& detail, int row, const QString& memoLabel) {
  MemoBlock block;
  block.first = block.last = row;
  // Rows outside 1..MaxRows are treated like non-memo rows: a one-row block at that row, seeded
  // with the label.
  if (row < 1 || row > detail.MaxRows() || !IsMemoRow(detail, row)) {
    block.text = TrimTrailing(memoLabel);
    return block;
  }
  block.onMemoRow = true;
  while (block.first > 1 && IsMemoRow(detail, block.first - 1)) --block.first;
  while (block.last < detail.MaxRows() && IsMemoRow(detail, block.last + 1)) ++block.last;
  QStringList texts;
  for (int r = block.first; r <= block.last; ++r) texts << detail.Text(DetailCol::kName1, r);
  // Joined with CR LF, so WrapMemoLines splits the text back into the same rows.
  block.text = texts.join(QStringLiteral("\r\n"));
  return block;
}

MemoEdit PlanMemoEdit(const MemoBlock& block, const QStringList& lines) {
  MemoEdit edit;
  edit.first = block.first;
  edit.last = block.last;
  edit.lines = lines;
  // With 3 block rows, 5 lines give Grow, while 3 or 2 lines give Overwrite. An empty line list on
  // a memo block is Overwrite, and ApplyMemoEdit then deletes the whole block.
  if (!block.onMemoRow)
    edit.mode = MemoEditMode::New;
  else if (block.Rows() < edit.Lines())
    edit.mode = MemoEditMode::Grow;
  else
    edit.mode = MemoEditMode::Overwrite;
  return edit;
}

bool MemoEditLosesRows(const MemoEdit& edit, int lastDataRow, int maxRows) {
  const int q = edit.Lines();
  // Lines that would need a row below the sheet's last one.
  if (edit.first + q - 1 > maxRows) return true;
  int inserted = 0;  // rows inserted below the rows the lines take
  int below = 0;     // the first row those inserted rows push down
  // Overwrite never inserts rows, so only the check above can report a loss for it.
  switch (edit.mode) {
    case MemoEditMode::Overwrite:
      return false;
    case MemoEditMode::Grow:
      inserted = q - (edit.last - edit.first + 1);
      below = edit.last + 1;
      break;
    case MemoEditMode::New:
      inserted = q;
      below = edit.first;
      break;
  }
  // Data is pushed down only when the last data row is at or below the insertion point. Example:
  // New at row 10 with 3 lines, last data row 499, 500 rows gives 499 + 3 = 502 > 500, so rows are
  // lost.
  return lastDataRow >= below && lastDataRow + inserted > maxRows;
}

QString MemoEditQuestion(const MemoEdit& edit, bool losesRows) {
  const int q = edit.Lines();
  const int b = edit.last - edit.first + 1;
  const QString warning =
      losesRows ? QStringLiteral("ただし（挿入行が多く）最大明細行数をこえるため、"
                                 "最後の方の行が消失します。") +
                      kGap
                : QString();
  const QString ask = QStringLiteral("よろしいですか？");
  switch (edit.mode) {
    case MemoEditMode::New:
      return Number(q) + QStringLiteral("行のメモ行を新規に挿入します") + kGap + warning + ask;
    case MemoEditMode::Grow:
      // The rows added are counted in half-width digits.
      return Number(q) + QStringLiteral("行のメモ行を既存のメモ行（") + Number(b) +
             QStringLiteral("行）に上書きし、不足分のメモ行（") + QString::number(q - b) +
             QStringLiteral("行）を挿入します。") + kGap + warning + ask;
    case MemoEditMode::Overwrite:
      break;
  }
  // Overwrite: the wording depends on whether the block had extra rows to remove.
  return Number(q) + QStringLiteral("行のメモ行を既存のメモ行に") +
         (b == q ? QStringLiteral("上書きします。")
                 : QStringLiteral("上書きし、余分な行は取り除きます。")) +
         kGap + ask;
}

QString MemoAdjustNotice(int lines, int maxBytes) {
  // With maxBytes 80, the notice reads 80 bytes, 40 full-width and 80 half-width characters.
  return QStringLiteral("行を") + Number(maxBytes) + QStringLiteral("バイト（全角") +
         Number(maxBytes / 2) + QStringLiteral("文字／半角") + Number(maxBytes) +
         QStringLiteral("文字）で調整し、") + Number(lines) + QStringLiteral("行のメモ行となりました。");
}

void ShowMemoAdjustNotice(int lines, int maxBytes) {
  ShowInfo(kSubject, MemoAdjustNotice(lines, maxBytes), MsgIcon::Information);
}

bool ConfirmMemoEdit(const MemoEdit& edit, int lastDataRow, int maxRows) {
  const QString question =
      MemoEditQuestion(edit, MemoEditLosesRows(edit, lastDataRow, maxRows));
  return AskYesNo(kSubject, question) == MsgAnswer::Yes;
}

void ApplyMemoEdit(DetailSheetContext& sheet, const MemoEdit& edit) {
  Sheet& detail = sheet.detail;
  const int maxRows = detail.MaxRows();
  const int q = edit.Lines();
  // Out-of-range or reversed rows change nothing, and repaint is not suspended.
  if (edit.first < 1 || edit.first > maxRows || edit.last < edit.first) return;
  // Changes of the whole edit reach the views as one notification.
  detail.SuspendRepaint();
  auto insertMemoRows = [&](int at, int count) {
    if (at > maxRows || count < 1) return;
    detail.InsertRows(at, count);
    for (int r = at; r < at + count && r <= maxRows; ++r) ApplyRowType(detail, RowType::Memo, r);
  };
  switch (edit.mode) {
    case MemoEditMode::Overwrite:
      // Example: first 5, last 9, 3 lines gives deletion of rows 8..9, keeping 5..7 for the lines.
      if (edit.first + q <= edit.last)
        detail.DeleteRows(edit.first + q, edit.last - (edit.first + q) + 1);
      break;
    case MemoEditMode::Grow:
      // Example: first 5, last 6, 4 lines gives 2 memo rows inserted at row 7.
      insertMemoRows(edit.last + 1, edit.first + q - 1 - edit.last);
      break;
    case MemoEditMode::New:
      insertMemoRows(edit.first, q);
      break;
  }
  // Lines that would fall below the sheet's last row are dropped; MemoEditLosesRows reports this
  // case first.
  for (int i = 0; i < q && edit.first + i <= maxRows; ++i)
    detail.SetText(DetailCol::kName1, edit.first + i, edit.lines.at(i));
  // Row headers are refreshed because rows were inserted, deleted or re-typed.
  RefreshDetailSheet(detail, sheet.format, sheet.defaults, DetailRefresh::RowHeaders);
  detail.ResumeRepaint();
}

}  // namespace lks
