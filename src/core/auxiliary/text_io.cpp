/*
 * Connects the "tio" command to the sheets. RunTextIo turns a sub-code into an operation, fills a
 * request from the screen settings and hands it to the installed dialog. ConfirmTextIoRequest
 * checks the dialog's choices, and RunTextOperation then exports or imports. An export takes each
 * cell's shown text, asks first if CP932 cannot hold some characters, and writes the file with a
 * retry question. An import reads and checks the whole file, blanks number fields that hold no
 * number and appends the rows. Two process-wide slots must be set beforehand: the dialog, without
 * which nothing happens, and the edited master, without which the master operations do nothing.
 */
#include "core/auxiliary/text_io.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_settings.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/parse_number.h"
#include "core/calc/row_type.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/master_editor.h"
#include "core/masters/settings_files.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/sheet.h"
#include "core/shell/sheet_input.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

const QString kDialogSubject = QStringLiteral("テキスト入出力");
const QString kWait = QStringLiteral("しばらくお待ちください…");

// Function-local static holding the dialog SetTextIoDialog installed; it stays empty until then,
// and RunTextIo returns at once while it is empty.
TextIoDialogFn& Dialog() {
  static TextIoDialogFn dialog;
  return dialog;
}

// Function-local static pointer that SetEditedMaster sets and EditedMaster reads; it is null until
// set, and RunTextIo and RunTextOperation stop the master operations while it is null.
MasterEditor*& EditedMasterSlot() {
  static MasterEditor* editor = nullptr;
  return editor;
}

// Detail columns whose imported text must be a number: quantity, unit price, amount, and every
// column from kRowTaxRate through kGrossRate inclusive.
bool IsDetailNumberColumn(int col) {
  return col == DetailCol::kQuantity || col == DetailCol::kUnitPrice ||
         col == DetailCol::kAmount || (col >= DetailCol::kRowTaxRate && col <= DetailCol::kGrossRate);
}

// Digits for the message texts, e.g. 12 becomes ToFullWidth("12").
QString FullWidthNumber(int n) { return ToFullWidth(QString::number(n)); }

// A file's text as the cell keeps it when it is typed: a number in the
// cell's own form (decimal places, thousands separator), a text cut to the
// cell's limit.
QString ImportedCellText(const Sheet& detail, int col, int row, const QString& text) {
  // Only Decimal and Integer cells are reformatted; any other kind just has its text cut to the
  // cell's limit.
  const CellFormat& format = detail.Format(col, row);
  if (format.kind != CellKind::Decimal && format.kind != CellKind::Integer)
    return detail.FitToLimit(col, row, text);
  const QString typed = HalfWidthCellInput(format, text);
  // A number the cell would refuse when typed becomes empty; otherwise the cell gets the typed
  // text in the form the cell shows.
  return RefusedCellInput(format, typed) ? QString() : ShownCellInput(format, typed);
}

// Where the rows hold characters CP932 cannot hold, which the file gets as
// "？": the question before it is written; true when there are none or the
// user lets them be written so.
bool ConfirmMissingCharacters(const TextIoRequest& request, const Sheet& sheet, int firstRow,
                              const QList<int>& cols, const TextRows& rows) {
  // Places collects one entry beyond the three it names, so it can tell whether there are more.
  // With five cells that hold missing characters it keeps four, drops the last and ends the list
  // with "など"; with three it names all three.
  constexpr int kPlacesNamed = 3;
  int missing = 0;
  QStringList places;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Fields beyond the columns given are not checked, since they have no heading to name.
    for (qsizetype j = 0; j < rows.at(i).size() && j < cols.size(); ++j) {
      const int n = Cp932MissingCount(rows.at(i).at(j));
      if (n == 0) continue;
      missing += n;
      if (places.size() > kPlacesNamed) continue;
      const int col = cols.at(j);
      // The place is named by the column heading, or by "N列目" when the heading is blank.
      const QString heading = TrimTrailing(sheet.ColumnHeading(col));
      // The sheet row is firstRow plus the row's index, since rows[0] is the first exported row.
      places << FullWidthNumber(firstRow + int(i)) + QStringLiteral("行目の") +
                    (heading.isEmpty() ? FullWidthNumber(col) + QStringLiteral("列目") : heading);
    }
  }
  // With nothing missing the export goes ahead without a question.
  if (missing == 0) return true;
  const bool more = places.size() > kPlacesNamed;
  if (more) places.removeLast();
  const QString text =
      QStringLiteral("シフトＪＩＳ（ＣＰ９３２）で表せない文字が") + FullWidthNumber(missing) +
      QStringLiteral("文字あります。\r（") + places.join(QStringLiteral("、")) +
      (more ? QStringLiteral("など") : QString()) +
      QStringLiteral("）\r\rこれらの文字は「？」として出力されます。よろしいですか？");
  // Only Yes lets the file be written.
  return AskYesNo(TextOperationName(request.operation), text) == MsgAnswer::Yes;
}

// Rows start..end of the sheet's columns into the file of the request.
bool ExportSheetRows(const TextIoRequest& request, const Sheet& sheet, const QList<int>& cols) {
  const TextRows rows = SheetRowsForText(sheet, request.startRow, request.endRow, cols);
  // Clamps the first row the same way SheetRowsForText does, so the row numbers in the question
  // match the sheet rows.
  const int firstRow = std::max(1, std::min(request.startRow, request.endRow));
  // The && keeps the file untouched when the user declines the question.
  return ConfirmMissingCharacters(request, sheet, firstRow, cols, rows) &&
         WriteTextForExport(request, rows);
}

// A number cell's text from a file as the sheets take it: empty for 0 and
// for text that is no number. true when a text that is no number was dropped.
bool BlankUnlessNumber(QString& text) {
  // Examples: "abc" is cleared and reported as dropped; "0" is cleared but not reported; "" or
  // blanks stay empty and are not reported; "12" is kept.
  const std::optional<Fixed> value = TryParseFixed(text);
  const bool dropped = !value && !text.trimmed().isEmpty();
  if (!value || value->IsZero()) text.clear();
  return dropped;
}

// Blanks the fields of the master's number columns that hold no number, as
// the detail import does; how many texts that were no number it dropped.
int BlankMasterNonNumbers(TextRows& rows, const Sheet& master, const QList<int>& cols) {
  int dropped = 0;
  for (QStringList& fields : rows) {
    for (int j = 0; j < cols.size() && j < fields.size(); ++j) {
      // The number kind comes from the column's default format on the master sheet, so every row
      // of a column is treated alike.
      const CellKind kind = master.ColumnDefault(cols.at(j)).kind;
      if ((kind == CellKind::Decimal || kind == CellKind::Integer) && BlankUnlessNumber(fields[j]))
        ++dropped;
    }
  }
  return dropped;
}

// Message for a refused read. ReadTextForImport calls it only for statuses other than Ok and
// Unreadable.
QString RefusalText(const TextReadResult& result) {
  QString text;
  switch (result.status) {
    case TextReadStatus::Binary:
      text = QStringLiteral("テキストファイルではないため、読み込めません。");
      break;
    case TextReadStatus::UnknownEncoding:
      text = QStringLiteral(
          "シフトＪＩＳ（ＣＰ９３２）とＵＴＦ－８のどちらの文字としても読めないデータがあるため、"
          "読み込めません。");
      break;
    case TextReadStatus::OpenDelimiter:
      text = QStringLiteral("テキスト区切り記号が閉じていない行があるため、読み込めません。");
      break;
    case TextReadStatus::LineTooLong:
      text = QStringLiteral("長すぎる行があるため、読み込めません。");
      break;
    case TextReadStatus::TooLarge:
    default:
      text = QStringLiteral("ファイルが大きすぎるため、読み込めません。");
      break;
  }
  // "（N行目）" is added only when a single line caused the refusal.
  if (result.badLine > 0)
    text += QStringLiteral("\r（") + FullWidthNumber(result.badLine) + QStringLiteral("行目）");
  return text + QStringLiteral("\r\rテキスト入力は行われませんでした。");
}

}  // namespace

// Linear lookup in a fixed table; *operation is left untouched when the sub-code is not in it.
bool TextOperationOfSubCode(const QString& subCode, TextOperation* operation) {
  static const QList<std::pair<QString, TextOperation>> codes = {
      {QStringLiteral("aso"), TextOperation::ListExport},
      {QStringLiteral("ami"), TextOperation::DetailImport},
      {QStringLiteral("amo"), TextOperation::DetailExport},
      {QStringLiteral("msi"), TextOperation::MasterImport},
      {QStringLiteral("mso"), TextOperation::MasterExport},
  };
  for (const auto& [code, op] : codes) {
    if (code == subCode) {
      *operation = op;
      return true;
    }
  }
  return false;
}

// The name also serves as the subject of the boxes and the file dialog's title.
QString TextOperationName(TextOperation operation) {
  switch (operation) {
    case TextOperation::ListExport:
      return QStringLiteral("「一覧選択」テキスト出力");
    case TextOperation::DetailImport:
      return QStringLiteral("「明細入力」テキスト入力");
    case TextOperation::DetailExport:
      return QStringLiteral("「明細入力」テキスト出力");
    case TextOperation::MasterImport:
      return QStringLiteral("「マスタ」テキスト入力");
    case TextOperation::MasterExport:
      return QStringLiteral("「マスタ」テキスト出力");
  }
  return QString();
}

bool IsTextExport(TextOperation operation) {
  return operation == TextOperation::ListExport || operation == TextOperation::DetailExport ||
         operation == TextOperation::MasterExport;
}

// The list index is the setting minus one, the order TextSeparatorChar and TextDelimiterChar use.
QStringList TextSeparatorNames() {
  return {QStringLiteral(", （コンマ）"), QStringLiteral("; （セミコロン）"), QStringLiteral("{タブ}")};
}

QStringList TextDelimiterNames() {
  return {QStringLiteral("\" （ダブルクォーテーション）"),
          QStringLiteral("' （シングルクォーテーション）"), QStringLiteral("{なし}")};
}

QStringList OldDetailLayoutNames() {
  return {QStringLiteral("{なし}"), QStringLiteral("『ルクサン 3.0』の明細テキストファイル"),
          QStringLiteral("『ルクサン 4.0』の明細テキストファイル")};
}

TextIoRequest PrepareTextIoRequest(TextOperation operation, int defaultEndRow) {
  const ScreenSettings& screen = Settings().Screen;
  TextIoRequest r;
  r.operation = operation;
  r.fileName = TrimTrailing(screen.TextFileName);
  // Stored settings outside 1..3 are clamped, e.g. 0 becomes 1 and 7 becomes 3, so the dialog
  // always opens on a valid choice.
  r.separator = qBound(1, screen.TextSeparator, 3);
  r.delimiter = qBound(1, screen.TextDelimiter, 3);
  r.oldLayout = qBound(1, screen.OldDetailFormat, 3);
  r.startRow = 1;
  // A negative default end becomes 0, and ConfirmTextIoRequest then refuses any export range.
  r.endRow = std::max(defaultEndRow, 0);
  r.defaultEndRow = std::max(defaultEndRow, 0);
  return r;
}

QString BrowseTextFile(const TextIoRequest& request) {
  FileDialogSpec spec;
  spec.title = FrameTitle(TextOperationName(request.operation));
  spec.filter = QStringLiteral("テキストファイル(*.txt);;ＣＳＶファイル(*.csv);;すべてのファイル(*.*)");
  const QString name = TrimTrailing(request.fileName);
  if (!name.isEmpty()) {
    // The remembered name gives the starting folder and file; a relative name resolves against the
    // current directory.
    const QFileInfo info(name);
    spec.folder = info.absolutePath();
    spec.fileName = info.fileName();
  }
  // Tio1 asks its own question before an existing file is replaced.
  spec.confirmOverwrite = false;
  Answerer& answerer = CurrentAnswerer();
  return IsTextExport(request.operation) ? answerer.ChooseSaveFile(spec)
                                         : answerer.ChooseOpenFile(spec);
}

// Row checks come first, and only for exports, with the end row checked before the start row. The
// returned value tells the dialog which field to put its cursor in.
TextIoConfirm ConfirmTextIoRequest(TextIoRequest& request) {
  const TextOperation op = request.operation;
  if (IsTextExport(op)) {
    // A row is valid within 1..defaultEndRow, so a default end of 0 refuses every export.
    const auto valid = [&](int row) { return row >= 1 && row <= request.defaultEndRow; };
    if (!valid(request.endRow)) {
      ShowInfo(kDialogSubject, QStringLiteral("出力終了行が不正です。"), MsgIcon::Error);
      return TextIoConfirm::EndRow;
    }
    if (!valid(request.startRow)) {
      ShowInfo(kDialogSubject, QStringLiteral("出力開始行が不正です。"), MsgIcon::Error);
      return TextIoConfirm::StartRow;
    }
    // A reversed range is put in order, e.g. 9..3 becomes 3..9. This happens before the question,
    // so it stays even when the answer is No.
    if (request.startRow > request.endRow) std::swap(request.startRow, request.endRow);
  }
  const QString name = TrimTrailing(request.fileName);
  if (name.isEmpty()) {
    ShowInfo(kDialogSubject, QStringLiteral("ファイル名を入力してください。"), MsgIcon::Error);
    return TextIoConfirm::FileName;
  }
  MsgAnswer answer;
  // For an existing export file the question is about overwriting, with No as the default; every
  // other case gets a plain confirmation.
  if (IsTextExport(op) && QFileInfo::exists(name)) {
    answer = AskYesNo(kDialogSubject,
                      QStringLiteral("既存の「") + name +
                          QStringLiteral("」ファイルがあります。\r\r上書きしてよろしいですか？"),
                      MsgIcon::Question, MsgAnswer::No);
  } else {
    answer = AskYesNo(kDialogSubject, QStringLiteral("「") + name + QStringLiteral("」のファイル名で") +
                                          TextOperationName(op) +
                                          QStringLiteral("します。\r\rよろしいですか？"));
  }
  if (answer != MsgAnswer::Yes) return TextIoConfirm::Stay;
  // The trimmed name and the clamped choices are stored in the screen settings only once the user
  // accepts.
  request.fileName = name;
  ScreenSettings& screen = Settings().Screen;
  screen.TextFileName = name;
  screen.TextSeparator = qBound(1, request.separator, 3);
  screen.TextDelimiter = qBound(1, request.delimiter, 3);
  screen.OldDetailFormat = qBound(1, request.oldLayout, 3);
  return TextIoConfirm::Accepted;
}

void SetTextIoDialog(TextIoDialogFn dialog) { Dialog() = std::move(dialog); }

// Columns are chosen by master kind, in file order; any kind not listed uses column 1 alone.
QList<int> MasterTextColumns(int kind) {
  if (kind == 200) return {1, 2, 3, 4, 5, 6, 7};
  if (kind == 301) return {2, 3, 4, 5, 6, 7, 8, 9};
  if (kind == 302) return {2, 3, 5, 6};
  if (kind >= 303 && kind <= 305) return {2, 3, 6};
  if (kind == 306) return {2};
  return {1};
}

TextRows SheetRowsForText(const Sheet& sheet, int startRow, int endRow, const QList<int>& cols) {
  // The range is clamped to the sheet, e.g. 0..5 becomes 1..5. When the clamped start comes after
  // the end, no rows are returned.
  const int first = std::max(1, std::min(startRow, endRow));
  const int last = std::min(sheet.MaxRows(), std::max(startRow, endRow));
  TextRows rows;
  rows.reserve(std::max(0, last - first + 1));
  for (int row = first; row <= last; ++row) {
    QStringList fields;
    fields.reserve(cols.size());
    for (int col : cols) fields.append(sheet.Text(col, row));
    rows.append(fields);
  }
  return rows;
}

QList<int> ListTextColumns(const Sheet& list) {
  QList<int> cols;
  // The loop stops before MaxCols, so the last column is never exported.
  for (int col = 1; col < list.MaxCols(); ++col) cols.append(col);
  return cols;
}

QList<int> DetailTextColumns() {
  QList<int> cols;
  for (int col = 1; col <= DetailCol::kStoredCount; ++col) cols.append(col);
  return cols;
}

// Layout 2 lists 12 fields and layout 3 lists 14, each the sheet column its field goes to. Layout
// 1 and any other value use all the stored columns.
QList<int> DetailSheetColumnsOfFile(int layout) {
  if (layout == 2) return {1, 2, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
  if (layout == 3) return {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
  return DetailTextColumns();
}

int DetailFileColumns(int layout) { return int(DetailSheetColumnsOfFile(layout).size()); }

QList<ImportedDetailRow> DetailRowsFromText(const TextRows& lines, int layout) {
  const QList<int> cols = DetailSheetColumnsOfFile(layout);
  QList<ImportedDetailRow> rows;
  rows.reserve(lines.size());
  for (const QStringList& line : lines) {
    ImportedDetailRow r;
    // Every row gets kStoredCount cells, so columns the layout does not fill stay empty.
    r.cells = QStringList(DetailCol::kStoredCount);
    for (int j = 0; j < cols.size(); ++j) {
      const int col = cols.at(j);
      // value() gives "" for a field the line lacks.
      QString text = line.value(j);
      if (IsDetailNumberColumn(col)) BlankUnlessNumber(text);
      r.cells[col - 1] = text;
    }
    QString& mark = r.cells[DetailCol::kRowType - 1];
    std::optional<RowType> type;
    // Layout 2 marks a row by a number, e.g. "3" has index 2 and becomes RowTypeFromInt(3). Other
    // layouts use the row-type code itself.
    if (layout == 2) {
      static const QStringList numbers = {"1", "2", "3", "4", "5", "6"};
      const int index = int(numbers.indexOf(mark));
      if (index >= 0) type = RowTypeFromInt(index + 1);
    } else {
      type = RowTypeOfCode(mark);
    }
    // A recognised type is rewritten as its code and marked typed; an unrecognised mark is kept as
    // plain text.
    if (type) {
      mark = RowTypeCode(*type);
      r.typed = true;
    }
    rows.append(r);
  }
  return rows;
}

int AppendDetailRows(Sheet& detail, const Sheet& format, const QList<ImportedDetailRow>& rows) {
  // Rows are appended after the last used row, up to the lesser of the sheet's rows and
  // App().MaxDetailRows. For example, with 95 rows used, a limit of 100 and 10 rows, rows 96..100
  // get the first five; a full sheet takes none.
  const int first = FindLastDetailRow(detail, 0).lastRow + 1;
  const int lastRow = std::min(detail.MaxRows(), App().MaxDetailRows);
  const int count = std::max(0, std::min(int(rows.size()), lastRow - first + 1));
  const DocumentSettings settings = ReadDocumentSettings(format);
  // Repaint stays suspended until every row and subtotal is written.
  detail.SuspendRepaint();
  for (int i = 0; i < count; ++i) {
    const ImportedDetailRow& r = rows.at(i);
    const int row = first + i;
    // A typed row has its type applied through ApplyRowType; an untyped row keeps the first cell's
    // text as it is.
    if (r.typed) {
      if (const std::optional<RowType> type = RowTypeOfCode(r.cells.at(0)))
        ApplyRowType(detail, *type, row);
    } else {
      detail.SetText(DetailCol::kRowType, row, r.cells.at(0));
    }
    for (int col = DetailCol::kName1; col <= DetailCol::kStoredCount; ++col)
      detail.SetText(col, row, ImportedCellText(detail, col, row, r.cells.at(col - 1)));
    // The derived cells follow the row's inputs, as when they are typed.
    if (r.typed) CalcDetailRow(detail, settings, row);
  }
  // Subtotals are recomputed only when a row was appended.
  if (count > 0) CalcSubtotals(detail);
  detail.ResumeRepaint();
  return count;
}

void SetEditedMaster(MasterEditor* editor) { EditedMasterSlot() = editor; }
MasterEditor* EditedMaster() { return EditedMasterSlot(); }

// An Ok read moves the rows out. A refusal is shown once and ends the import, since rereading the
// same file gives the same result. Only an Unreadable file gets the retry question, which reads
// the file again from the start.
bool ReadTextForImport(const TextIoRequest& request, int maxColumns, int maxRows, TextRows& rows) {
  const QString subject = TextOperationName(request.operation);
  for (;;) {
    TextReadResult result =
        ReadDelimitedFile(request.fileName, TextSeparatorChar(request.separator),
                          TextDelimiterChar(request.delimiter), maxColumns, maxRows);
    if (result.ok()) {
      rows = std::move(result.rows);
      return true;
    }
    if (result.status != TextReadStatus::Unreadable) {
      ShowInfo(subject, RefusalText(result), MsgIcon::Error);
      return false;
    }
    if (AskYesNo(subject, QStringLiteral("テキスト入力中にエラーが発生しました。\r\r再試行しますか？")) !=
        MsgAnswer::Yes)
      return false;
  }
}

bool WriteTextForExport(const TextIoRequest& request, const TextRows& rows) {
  const QString subject = TextOperationName(request.operation);
  for (;;) {
    FileFault fault = FileFault::None;
    if (WriteDelimitedFile(request.fileName, rows, TextSeparatorChar(request.separator),
                           TextDelimiterChar(request.delimiter), &fault))
      return true;
    QString text = QStringLiteral("テキスト出力中にエラーが発生しました。");
    // The cause is added only when FileFaultNote has a text for it.
    if (const QString note = FileFaultNote(fault); !note.isEmpty())
      text += QStringLiteral("\r") + note;
    if (AskYesNo(subject, text + QStringLiteral("\r\r再試行しますか？")) != MsgAnswer::Yes)
      return false;
  }
}

bool RunTextOperation(const TextIoRequest& request) {
  DocumentSheets& docs = Docs();
  MasterEditor* master = EditedMaster();
  switch (request.operation) {
    case TextOperation::ListExport:
      return ExportSheetRows(request, docs.List(), ListTextColumns(docs.List()));
    case TextOperation::DetailExport:
      return ExportSheetRows(request, docs.Detail(), DetailTextColumns());
    case TextOperation::MasterExport:
      // With no master editor the master operations fail without a message.
      if (!master) return false;
      return ExportSheetRows(request, master->ListSheet(), MasterTextColumns(master->Kind()));
    case TextOperation::DetailImport: {
      TextRows lines;
      // The column count follows the chosen layout, and lines past App().MaxDetailRows are not
      // read.
      if (!ReadTextForImport(request, DetailFileColumns(request.oldLayout), App().MaxDetailRows,
                             lines))
        return false;
      Sheet& detail = docs.Detail();
      AppendDetailRows(detail, docs.Format(), DetailRowsFromText(lines, request.oldLayout));
      // A tax-free document keeps 個別税率 of its normal rows empty.
      RefreshDetailSheet(detail, docs.Format(), DetailDefaultsFrom(Settings().Initial),
                         DetailRefresh::TaxColumn);
      // The view moves to the next free row and the document is marked changed, even when no row
      // fit.
      ShowNextFreeRow(QStringLiteral("aam"));
      App().DocModified = true;
      return true;
    }
    case TextOperation::MasterImport: {
      if (!master) return false;
      const QList<int> cols = MasterTextColumns(master->Kind());
      TextRows lines;
      if (!ReadTextForImport(request, int(cols.size()), App().MaxMastersPerCategory, lines))
        return false;
      // Non-numbers are blanked before AppendEntries, and the warning with their count is shown
      // only after the entries are added.
      const int dropped = BlankMasterNonNumbers(lines, master->ListSheet(), cols);
      master->AppendEntries(lines, cols);
      master->SetModified();
      if (dropped > 0)
        ShowInfo(TextOperationName(request.operation),
                 QStringLiteral("数値の項目に数値ではないデータが %1 件あったため、空欄にしました。").arg(dropped),
                 MsgIcon::Warning);
      return true;
    }
  }
  return false;
}

// The sub-code and dialog are checked first, then the master, so nothing is shown for an invalid
// call. The export's default end row is the list's row count, the last used detail row or the
// master's last used row. The busy notice is cleared before the dialog returns and again after the
// operation, and the completion box appears only when the operation reports success.
void RunTextIo(const QString& subCode) {
  TextOperation op;
  if (!TextOperationOfSubCode(subCode, &op) || !Dialog()) return;
  MasterEditor* master = EditedMaster();
  const bool masterOp = op == TextOperation::MasterImport || op == TextOperation::MasterExport;
  if (masterOp && !master) return;
  int defaultEnd = 0;
  if (op == TextOperation::ListExport) defaultEnd = Docs().List().MaxRows();
  else if (op == TextOperation::DetailExport) defaultEnd = FindLastDetailRow(Docs().Detail(), 0).lastRow;
  else if (op == TextOperation::MasterExport) defaultEnd = master->LastUsedRow();
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, kWait);
  TextIoRequest request = PrepareTextIoRequest(op, defaultEnd);
  const bool chosen = Dialog()(request);
  feedback.ShowBusy(false, QString());
  if (!chosen) return;
  // Pending events are processed so the closed dialog is gone before the busy notice comes back.
  feedback.ProcessEvents();
  feedback.ShowBusy(true, kWait);
  const bool done = RunTextOperation(request);
  feedback.ShowBusy(false, QString());
  if (done) {
    const QString name = TextOperationName(op);
    ShowInfo(name, name + QStringLiteral("を完了しました。"));
  }
}

// Binds "tio" to RunTextIo, which receives the sub-code the command is given.
void RegisterTextIoCommand() {
  RegisterCommand(QStringLiteral("tio"), [](const QString& subCode) { RunTextIo(subCode); });
}

}  // namespace lks
