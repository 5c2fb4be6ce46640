/*
 * Runs the copy, move and delete commands on document files, either on the cursor row or on
 * several rows chosen in the selection window. SelectedDocs is the shared state: OneDoc or
 * SelectDocs fill its rows and keys, and AddToGroup or DeleteSelected reset Done and call
 * Transfer. Transfer lets TransferRecords mark each processed key, and UpdateListAfterOperation
 * then changes only the rows marked done. RunDocOperation wraps an operation in the retry loop,
 * and RunAndShow touches the list only after the operation succeeded.
 */
#include "core/files/doc_operations.h"

#include <algorithm>

#include "core/calc/decimal_text.h"
#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/doc_numbering.h"
#include "core/files/groups.h"
#include "core/files/new_doc.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/text_utils.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/transfer.h"

namespace lks {
namespace {

const QString kCopy = QStringLiteral("cpy");
const QString kMove = QStringLiteral("mve");
const QString kDelete = QStringLiteral("del");
const QString kLimitSubject = QStringLiteral("最大１グループ保存数オーバー");

// Switching the busy state off also clears its label text.
void Busy(bool on) {
  CurrentFeedback().ShowBusy(on, on ? QStringLiteral("しばらくお待ちください…") : QString());
}

// Counts inside messages are written with full-width digits.
QString FullWidthCount(qint64 n) { return ToFullWidth(QString::number(n)); }
// Figures of the limit messages: "#,##0".
QString Thousands(qint64 n) { return GroupThousands(QString::number(n)); }

// value() yields an empty path for a group number without an entry, rather than indexing out of
// range.
QString GroupPath(int group) { return App().DataFilePaths.value(group); }

// 「name」 of a group, without its trailing blanks.
QString QuotedGroupName(int group) {
  return QStringLiteral("「") + TrimTrailing(GroupName(group)) + QStringLiteral("」");
}

QString VerbOf(const QString& operation) {
  return operation == kCopy ? QStringLiteral("コピー") : QStringLiteral("移動");
}

// Whether n more document files may go into a group holding count: a full
// group is refused with a warning; one that would overflow asks first.
// place names the group in the texts ("現在", "コピー先", "移動先").
bool MayAddDocs(qint64 count, qint64 n, const QString& place, const QString& verb,
                const QString& amountWord) {
  // Example with limit 1,000: count 995 plus 10 files exceeds it while count is still below it, so
  // the question is asked. A count of 1,000 gives the warning and false instead.
  const qint64 limit = App().MaxDocsPerGroup;
  if (count + n <= limit) return true;
  const QString maximum = QStringLiteral("最大数（") + Thousands(limit) + QStringLiteral("）");
  if (count >= limit) {
    ShowInfo(kLimitSubject,
             place + QStringLiteral("の書類ファイル数が") + maximum +
                 QStringLiteral("に達していますので、書類ファイルを") + verb +
                 QStringLiteral("できません。"),
             MsgIcon::Warning);
    return false;
  }
  const QString question =
      QStringLiteral("書類ファイルを") + verb + QStringLiteral("すると、") + place +
      QStringLiteral("の書類ファイル数が") + maximum + QStringLiteral("をオーバーします。\r（") +
      place + QStringLiteral("のファイル数：") + Thousands(count) + QLatin1Char('\t') +
      amountWord + QStringLiteral("：") + Thousands(n) + QStringLiteral("）\r\r最大数に達するまで") +
      verb + QStringLiteral("しますか？");
  return AskYesNo(kLimitSubject, question) == MsgAnswer::Yes;
}

// One transfer of SelectedKeys; on success Done says which were processed.
bool Transfer(TransferOp op, const QString& path, const QString& path2) {
  DocSelection& s = SelectedDocs();
  QStringList newKeys;
  QList<bool> done;
  const bool ok = TransferRecords(int(op), App().MaxDocsPerGroup, path, path2,
                                  Passwords().dataFiles, QStringLiteral("TblDoc"),
                                  QStringLiteral("qIduIDX"), s.SelectedKeys, newKeys, &done);
  if (!ok) return false;
  // Only copies and moves within the group produce new keys. They replace the old keys because
  // UpdateListAfterOperation writes them into the rows it appends.
  if (op == TransferOp::CopyWithin || op == TransferOp::MoveWithin) s.SelectedKeys = newKeys;
  s.Done = done;
  return true;
}

// Limit check and transfer of CopyToGroup and MoveToGroup.
bool AddToGroup(const QString& operation, int g) {
  DocSelection& s = SelectedDocs();
  // Done is reset before the limit check, so a declined or refused check marks no row and leaves
  // the list unchanged.
  s.Done = QList<bool>(s.SelectedKeys.size(), false);
  const int current = App().CurrentGroup;
  const bool copy = operation == kCopy;
  // A move within the group keeps its count: there is nothing to check.
  if (copy || g != current) {
    qint64 count = 0;
    if (!CountDocs(GroupPath(g), count)) return false;
    const QString place = g == current ? QStringLiteral("現在")
                          : copy       ? QStringLiteral("コピー先")
                                       : QStringLiteral("移動先");
    const QString verb = VerbOf(operation);
    if (!MayAddDocs(count, s.SelectedKeys.size(), place, verb, verb + QStringLiteral("数")))
      return true;  // declined or full: done, with no file processed
  }
  // Within the current group one file is involved; across groups the current group is the source
  // and g the destination.
  if (g == current)
    return Transfer(copy ? TransferOp::CopyWithin : TransferOp::MoveWithin, GroupPath(g), {});
  return Transfer(copy ? TransferOp::CopyAcross : TransferOp::MoveAcross, GroupPath(current),
                  GroupPath(g));
}

// The list update of an operation that succeeded; 0: the list stays.
int ListUpdateOf(const QString& operation, int group) {
  // A copy into another group leaves the current list as it is, hence 0. Any operation other than
  // copy or move falls through to delete.
  const bool within = group == App().CurrentGroup;
  if (operation == kCopy) return within ? kCopyWithinGroup : 0;
  if (operation == kMove) return within ? kMoveWithinGroup : kMoveToOtherGroup;
  return kDeleteDocs;
}

// Steps common to the single and the multiple commands once the user has
// said Yes: run the operation, update the list, show the position.
void RunAndShow(const QString& operation, int group) {
  Busy(true);
  if (RunDocOperation(operation, group)) {
    const int mode = ListUpdateOf(operation, group);
    if (mode != 0) UpdateListAfterOperation(mode);
  }
  // The position label is refreshed even when the operation failed or was given up.
  ShowListPosition(Docs().List().ActiveRow());
  Busy(false);
}

// The destination group of a copy or a move; 0 when the user cancelled.
int ChooseDestination(const QString& operation) {
  const GroupChoice choice = ChooseGroup(VerbOf(operation));
  // Group numbers run from 1, so 0 can only signal a cancel.
  return choice.ok ? choice.group : 0;
}

QString SingleSubject(const QString& operation) {
  if (operation == kCopy) return QStringLiteral("書類ファイルコピー");
  if (operation == kMove) return QStringLiteral("書類ファイル移動");
  return QStringLiteral("書類ファイル削除");
}

QString SeveralSubject(const QString& operation) {
  if (operation == kCopy) return QStringLiteral("書類ファイル複数コピー");
  if (operation == kMove) return QStringLiteral("書類ファイル複数移動");
  return QStringLiteral("書類ファイル複数削除");
}

// "「name」にコピーしてよろしいですか？", "削除してよろしいですか？".
QString QuestionEnd(const QString& operation, int group) {
  if (operation == kDelete) return QStringLiteral("削除してよろしいですか？");
  return QuotedGroupName(group) + QStringLiteral("に") + VerbOf(operation) +
         QStringLiteral("してよろしいですか？");
}

void OneDoc(const QString& operation) {
  Sheet& list = Docs().List();
  const int row = list.ActiveRow();
  // An empty list or a cursor outside the rows ends the command without asking.
  if (row < 1 || row > list.MaxRows()) return;
  int group = 0;
  // Delete skips the group choice and keeps group 0, which the delete path never reads.
  if (operation != kDelete && (group = ChooseDestination(operation)) == 0) return;
  const QString text = QStringLiteral("カーソル行（") + FullWidthCount(row) +
                       QStringLiteral("行目）の書類ファイルを、") + QuestionEnd(operation, group);
  if (AskYesNo(SingleSubject(operation), text) != MsgAnswer::Yes) return;
  DocSelection& s = SelectedDocs();
  // The single row becomes a one-entry selection, so the single and the multiple commands share
  // the rest of the path.
  s.SelectedRows = {row};
  s.SelectedKeys = {GetCellText(list, list_col::kKey, row)};
  s.Done.clear();
  RunAndShow(operation, group);
}

void SeveralDocs(const QString& operation) {
  // The busy label covers the building of the selection window.
  Busy(true);
  const bool chosen = SelectDocs(operation);
  Busy(false);
  if (!chosen) return;
  const int n = int(SelectedDocs().SelectedKeys.size());
  int group = 0;
  if (operation != kDelete && (group = ChooseDestination(operation)) == 0) return;
  const QString text = QStringLiteral("選択した書類ファイル（") + FullWidthCount(n) +
                       QStringLiteral("ファイル）を、") + QuestionEnd(operation, group);
  if (AskYesNo(SeveralSubject(operation), text) != MsgAnswer::Yes) return;
  RunAndShow(operation, group);
}

// Copies the list texts of row from into row to, with key.
void CopyListRow(Sheet& list, int from, int to, const QString& key) {
  QString text;
  for (int col = 1; col <= list_col::kLastShown; ++col)
    text += GetCellText(list, col, from) + QLatin1Char('\t');
  SetListRow(list, to, text, key);
}

// Removes the rows (ascending) from the list, the highest first.
void RemoveListRows(Sheet& list, const QList<int>& rows) {
  // Deleting from the highest row down keeps the lower row numbers valid; deleting row 3 before
  // row 7 would shift row 7 to row 6.
  for (qsizetype i = rows.size() - 1; i >= 0; --i) list.DeleteRows(rows[i], 1);
  list.SetMaxRows(list.MaxRows() - int(rows.size()));
}

}  // namespace

DocSelection& SelectedDocs() {
  // A function-local static: one selection shared by every command of the run.
  static DocSelection selection;
  return selection;
}

DocRowsChooser& ChooseDocRows() {
  // Stays empty until the GUI installs a chooser; SelectDocs checks for that.
  static DocRowsChooser chooser;
  return chooser;
}

bool RunDocOperation(const QString& operation, int group) {
  // Repeats until the operation succeeds or the user declines the retry. An unknown operation
  // returns false without offering a retry.
  for (;;) {
    bool ok = false;
    if (operation == kCopy) ok = CopyToGroup(group);
    else if (operation == kMove) ok = MoveToGroup(group);
    else if (operation == kDelete) ok = DeleteSelected();
    else return false;
    if (ok) return true;
    // Nothing of the failed try remains in the files.
    SelectedDocs().Done.fill(false);
    if (!FileErrorRetry(QStringLiteral("処理"))) return false;
  }
}

bool CopyToGroup(int g) { return AddToGroup(kCopy, g); }

bool MoveToGroup(int g) { return AddToGroup(kMove, g); }

bool DeleteSelected() {
  DocSelection& s = SelectedDocs();
  s.Done = QList<bool>(s.SelectedKeys.size(), false);
  return Transfer(TransferOp::Delete, GroupPath(App().CurrentGroup), {});
}

void UpdateListAfterOperation(int mode) {
  Sheet& list = Docs().List();
  const DocSelection& s = SelectedDocs();
  QList<int> processedRows;
  // Repainting stays suspended over all row edits and resumes before a possible new document is
  // created.
  list.SuspendRepaint();
  for (qsizetype i = 0; i < s.SelectedRows.size(); ++i) {
    // SelectedRows, SelectedKeys and Done are walked by one index; value() treats a missing Done
    // entry as not processed.
    if (!s.Done.value(i)) continue;
    const int row = s.SelectedRows[i];
    if (mode == kCopyWithinGroup || mode == kMoveWithinGroup) {
      // A copy within the group stops appending once the list holds MaxDocsPerGroup rows, so later
      // processed entries get no list row.
      if (mode == kCopyWithinGroup && list.MaxRows() >= App().MaxDocsPerGroup) break;
      const int added = list.MaxRows() + 1;
      list.SetMaxRows(added);
      // The appended row sits at the end under the key from SelectedKeys. For a move within the
      // group the original row is then removed, so the file ends up at the bottom.
      CopyListRow(list, row, added, s.SelectedKeys.value(i));
    }
    processedRows << row;
  }
  // Appended rows lie beyond every original row, so removing the processed originals never shifts
  // them.
  if (mode != kCopyWithinGroup) RemoveListRows(list, processedRows);
  list.ResumeRepaint();
  // A group left without rows gets a new document at once.
  if (list.MaxRows() == 0) CreateDocInEmptyGroup();
}

bool SelectDocs(const QString& operation) {
  const DocRowsChooser& choose = ChooseDocRows();
  if (!choose) {
    ShowNotReady(QStringLiteral("書類ファイル複数処理"));
    return false;
  }
  const std::optional<QList<int>> rows = choose(operation);
  if (!rows || rows->isEmpty()) return false;
  const Sheet& list = Docs().List();
  DocSelection& s = SelectedDocs();
  s.SelectedRows = *rows;
  // Sorted even though the chooser returns ascending rows, because RemoveListRows depends on that
  // order. The keys are read afterwards so they match the sorted rows.
  std::sort(s.SelectedRows.begin(), s.SelectedRows.end());
  s.SelectedKeys.clear();
  for (int row : s.SelectedRows) s.SelectedKeys << GetCellText(list, list_col::kKey, row);
  s.Done.clear();
  return true;
}

void CopyDoc() { OneDoc(kCopy); }
void MoveDoc() { OneDoc(kMove); }
void DeleteDoc() { OneDoc(kDelete); }
void CopyDocs() { SeveralDocs(kCopy); }
void MoveDocs() { SeveralDocs(kMove); }
void DeleteDocs() { SeveralDocs(kDelete); }

void RegisterDocFileCommands() {
  RegisterCommand(QStringLiteral("fil"), [](const QString& sub) {
    // Any subcommand other than "new" is passed on to OneDoc as the operation.
    if (sub == QLatin1String("new")) NewDoc();
    else OneDoc(sub);
  });
  RegisterCommand(QStringLiteral("flx"), [](const QString& sub) { SeveralDocs(sub); });
  RegisterCommand(QStringLiteral("atn"), [](const QString&) { AutoNumber(); });
}

}  // namespace lks
