/*
 * Carries out the detail screen's row commands that RegisterDetailRowCommands binds to codes. Each
 * reads the active row of the detail sheet, asks a yes/no question where rows would be removed or
 * lost, and then hands the change to the detail calculation through a DetailSheetContext built
 * fresh from Docs() and the initial settings. Cut, copy and the several-row commands fill
 * DetailRowClipboard, which paste reads. Commands that change rows move the active cell to 品名１ of
 * the cursor row first and set App().DocModified. The several-row and memo commands need dialogs
 * plugged into Links(); without them they only report that the feature is not ready.
 */
#include "core/documents/detail_row_commands.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_row_ops.h"
#include "core/calc/memo_rows.h"
#include "core/documents/document_links.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/shell/sheet_paste.h"
#include "core/shell/text_utils.h"

#include <algorithm>

namespace lks {

namespace {

// A line break followed by an empty line inside a message.
const QString kGap = QStringLiteral("\r\r");
// Shown in the busy indicator while a dialog or a long row operation runs.
const QString kWait = QStringLiteral("しばらくお待ちください…");

// A new context on each call, so each operation sees the detail and format sheets and the detail
// defaults as they are at that moment.
DetailSheetContext DetailContext() {
  return {Docs().Detail(), Docs().Format(), DetailDefaultsFrom(Settings().Initial)};
}

int ActiveDetailRow() { return Docs().Detail().ActiveRow(); }

// Numbers inside messages are written with full-width digits.
QString Number(int n) { return ToFullWidth(QString::number(n)); }

// Only an explicit Yes counts; any other answer cancels the command.
bool Confirm(const QString& subject, const QString& text) {
  return AskYesNo(subject, text) == MsgAnswer::Yes;
}

// The active cell goes to 品名１ of the row before the rows move.
void ActivateName(int row) { ActivateCell(Docs().Detail(), DetailCol::kName1, row); }

// Replaces whatever the clipboard held with this single row, so a later paste inserts one row.
void CopyRowToClipboard(int row) {
  DetailRowClipboard().rows = {DetailRowCells(Docs().Detail(), row)};
}

// Shared by cut and delete: both end with the same activation, deletion and modified flag.
void RemoveRow(int row) {
  ActivateName(row);
  DetailSheetContext sheet = DetailContext();
  DeleteDetailRow(sheet, row);
  App().DocModified = true;
}

}  // namespace

void CutDetailRow() {
  const int row = ActiveDetailRow();
  if (!Confirm(QStringLiteral("明細行切り取り"),
               QStringLiteral("カーソルのある行（") + Number(row) +
                   QStringLiteral("行目）を切り取り、行を削除します。") + kGap +
                   QStringLiteral("よろしいですか？")))
    return;
  // Copied before removal, since the row's cells are gone once RemoveRow has run.
  CopyRowToClipboard(row);
  RemoveRow(row);
}

void CopyDetailRow() { CopyRowToClipboard(ActiveDetailRow()); }

void PasteDetailRowsAtCursor() {
  const QString subject = QStringLiteral("明細行貼り付け");
  const RowClipboard& clip = DetailRowClipboard();
  // With an empty clipboard only a warning is shown and nothing changes.
  if (clip.IsEmpty()) {
    ShowInfo(subject,
             QStringLiteral("貼り付ける行データが存在しません。") + kGap +
                 QStringLiteral("行コピー及び行切り取り後、行貼り付けを実行してください。"),
             MsgIcon::Warning);
    return;
  }
  const int row = ActiveDetailRow();
  const int count = clip.Count();
  const QString where =
      QStringLiteral("カーソルのある行（") + Number(row) + QStringLiteral("行目）の前に");
  // Rows are lost when the rows below are pushed off the end, and also when
  // the pasted rows themselves run past the last row.
  const bool rowsLost =
      std::max(LastRowHoldingData(Docs().Detail()), row - 1) + count > App().MaxDetailRows;
  // With MaxDetailRows 100, data down to row 95 and 10 rows pasted at row 50, max(95, 49) + 10 =
  // 105 > 100, so the question warns of lost rows; pasting 10 rows at row 98 of a sheet with data
  // to row 20 gives max(20, 97) + 10 = 107, which also warns.
  QString question;
  if (rowsLost)
    question = where + PastedRowsLostText(count) + kGap +
               QStringLiteral("行貼り付けを実行してよろしいですか？");
  else
    question = where + QStringLiteral("、") + Number(count) +
               QStringLiteral("行のデータを貼り付けます。") + kGap +
               QStringLiteral("よろしいですか？");
  // No leaves the sheet unchanged.
  if (!Confirm(subject, question)) return;
  ActivateName(row);
  DetailSheetContext sheet = DetailContext();
  PasteDetailRows(sheet, row, clip);
  App().DocModified = true;
}

void DeleteDetailRowAtCursor() {
  const int row = ActiveDetailRow();
  if (!Confirm(QStringLiteral("明細行削除"), QStringLiteral("カーソルのある行（") + Number(row) +
                                                 QStringLiteral("行目）を削除します。") + kGap +
                                                 QStringLiteral("よろしいですか？")))
    return;
  RemoveRow(row);
}

void SeveralDetailRows(const QString& action) {
  // "cut" both copies and deletes, "cpy" only copies, "del" only deletes; any other action string
  // would both copy and delete.
  const bool copies = action != QLatin1String("del");
  const bool deletes = action != QLatin1String("cpy");
  const auto& choose = Links().ChooseDetailRows;
  if (!choose) {
    ShowNotReady(QStringLiteral("明細行複数処理"));
    return;
  }
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, kWait);
  // The busy indicator covers only the dialog; no result, or an empty choice, ends the command
  // with nothing changed.
  const std::optional<QList<int>> chosen = choose(action);
  feedback.ShowBusy(false, QString());
  if (!chosen || chosen->isEmpty()) return;
  const QList<int>& rows = *chosen;
  // Only the deleting actions ask; a plain copy replaces the clipboard without a question.
  if (deletes) {
    const QString verb = copies ? QStringLiteral("切り取り") : QStringLiteral("削除");
    if (!Confirm(QStringLiteral("明細行複数") + verb,
                 QStringLiteral("選択した行（") + Number(int(rows.size())) +
                     QStringLiteral("行）を、") + verb + QStringLiteral("してよろしいですか？")))
      return;
  }
  feedback.ShowBusy(true, kWait);
  // The clipboard is filled before the deletion, since the chosen rows' cells are read from the
  // sheet.
  if (copies) DetailRowClipboard() = ClipOfDetailRows(Docs().Detail(), rows);
  if (deletes) {
    ActivateName(ActiveDetailRow());
    DetailSheetContext sheet = DetailContext();
    DeleteDetailRows(sheet, rows);
    App().DocModified = true;
  }
  feedback.ShowBusy(false, QString());
}

void InsertDetailRowAtCursor(RowType type) {
  Sheet& detail = Docs().Detail();
  // Asks only when the last row already holds data, which the insertion would push off; otherwise
  // the row is inserted without a question.
  if (LastRowHoldingData(detail) >= App().MaxDetailRows &&
      !Confirm(QStringLiteral("行挿入"),
               QStringLiteral("最後の行にデータがあり、行を挿入すると最後の行が消失します。") +
                   kGap + QStringLiteral("行の挿入を実行しますか？")))
    return;
  App().DocModified = true;
  const int row = ActiveDetailRow();
  ActivateName(row);
  // Normal rows get no label; any other type uses the trimmed entry at index value-1 of
  // RowTypeLabels, so a type whose value is 3 reads entry 2.
  const QString label =
      type == RowType::Normal
          ? QString()
          : TrimTrailing(Settings().Initial.RowTypeLabels.at(std::size_t(type) - 1));
  DetailSheetContext sheet = DetailContext();
  InsertDetailRow(sheet, row, type, label);
}

void EditMemoRowsAtCursor() {
  const auto& edit = Links().EditMemoRows;
  if (!edit) {
    ShowNotReady(QStringLiteral("メモ行編集"));
    return;
  }
  Sheet& detail = Docs().Detail();
  const int row = ActiveDetailRow();
  MemoEditorInput input;
  // The memo block around the active row is found by the memo row type's label; the editor also
  // gets the last data row, the row limit and App().MemoRowBytes as its byte limit.
  input.block = FindMemoBlock(
      detail, row, Settings().Initial.RowTypeLabels.at(std::size_t(RowType::Memo) - 1));
  input.lastDataRow = LastRowHoldingData(detail);
  input.maxRows = App().MaxDetailRows;
  input.maxBytes = App().MemoRowBytes;
  input.kanjiInput = DetailDefaultsFrom(Settings().Initial).kanjiName1;
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, kWait);
  const std::optional<MemoEdit> result = edit(input);
  feedback.ShowBusy(false, QString());
  // No result from the editor leaves the sheet unchanged and the document unmodified.
  if (!result) return;
  ActivateName(row);
  DetailSheetContext sheet = DetailContext();
  ApplyMemoEdit(sheet, *result);
  App().DocModified = true;
}

void PageBreakAtCursor() {
  const QString subject = QStringLiteral("改ページ");
  if (!Confirm(subject, QStringLiteral("現在のカーソル位置で改ページします。") + kGap +
                            QStringLiteral("よろしいですか？")))
    return;
  Sheet& detail = Docs().Detail();
  const int row = detail.ActiveRow();
  const int count = PageBreakRowCount(detail, row);
  if (count == 0) return;  // the last page: there is no next page to move to
  // Warns only when shifting the last detail row down by count would pass MaxDetailRows: last row
  // 95, count 8 and a limit of 100 give 103, so the user is asked.
  if (FindLastDetailRow(detail, 0).lastRow + count > App().MaxDetailRows &&
      !Confirm(subject,
               QStringLiteral("現在のカーソル位置で改ページしますと、最後の方の行が消失します。") +
                   kGap + QStringLiteral("改ページを実行してよろしいですか？")))
    return;
  DetailSheetContext sheet = DetailContext();
  InsertPageBreak(sheet, row, count);
  // The active cell moves count rows down, to row + count.
  ActivateName(row + count);
  App().DocModified = true;
}

// Runs without a question; the busy indicator ends before the completion message is shown.
void TidyDetailSheet() {
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, kWait);
  DetailSheetContext sheet = DetailContext();
  TidyDetailRows(sheet);
  App().DocModified = true;
  ShowNextFreeRow(Docs().Detail(), DetailCol::kName1);
  feedback.ShowBusy(false, QString());
  ShowInfo(QStringLiteral("明細行最適化"), QStringLiteral("明細行の最適化を完了しました。"));
}

void RegisterDetailRowCommands() {
  RegisterCommand(QStringLiteral("r01"), [](const QString&) { CutDetailRow(); });
  RegisterCommand(QStringLiteral("r02"), [](const QString&) { CopyDetailRow(); });
  RegisterCommand(QStringLiteral("r03"), [](const QString&) { PasteDetailRowsAtCursor(); });
  RegisterCommand(QStringLiteral("r04"), [](const QString&) { DeleteDetailRowAtCursor(); });
  // r16..r18 each bind one action string, captured by value in its lambda.
  const char* several[][2] = {{"r16", "cut"}, {"r17", "cpy"}, {"r18", "del"}};
  for (const auto& s : several) {
    const QString action = QString::fromLatin1(s[1]);
    RegisterCommand(QString::fromLatin1(s[0]),
                    [action](const QString&) { SeveralDetailRows(action); });
  }
  // r21..r26 insert the row types 1..6; RowTypeFromInt is dereferenced without a check, so each of
  // 1..6 has to map to a type.
  for (int k = 1; k <= 6; ++k) {
    const RowType type = *RowTypeFromInt(k);
    RegisterCommand(QStringLiteral("r2%1").arg(k),
                    [type](const QString&) { InsertDetailRowAtCursor(type); });
  }
  RegisterCommand(QStringLiteral("r31"), [](const QString&) { EditMemoRowsAtCursor(); });
  // r41 acts on whichever screen is shown, not only on the detail sheet.
  RegisterCommand(QStringLiteral("r41"),
                  [](const QString&) { ShowNextFreeRow(Host().ShownScreen()); });
  RegisterCommand(QStringLiteral("nxp"), [](const QString&) { PageBreakAtCursor(); });
  RegisterCommand(QStringLiteral("fit"), [](const QString&) { TidyDetailSheet(); });
}

}  // namespace lks
