/*
 * Lays a master list out in one reused sheet and edits it there for the master dialog. Open sets
 * the columns by kind and then fills the rows from the CR LF joined clip. Item kinds 301..306 get
 * a category column 1 and eight columns formatted from the detail sheet. The customer master gets
 * seven text columns, and any other kind gets one text column. Every later operation works
 * directly on the sheet's rows and sets modified_ when it changes them, so the dialog can decide
 * whether to store. The rows are kept within App().MaxMastersPerCategory, and StoredClip reads
 * rows 1..LastUsedRow back as the list to store.
 */
#include "core/masters/master_editor.h"

#include <algorithm>

#include "core/calc/decimal_text.h"
#include "core/calc/detail_layout.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_setup.h"
#include "core/masters/master_kinds.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

const QString kSubject = QStringLiteral("マスタ");
const QString kRowBreak = QStringLiteral("\r\n");

// Kinds 301..306 are the item-row masters, whose column 1 holds the category.
bool IsItemKind(int kind) { return kind >= 301 && kind <= 306; }

// Entry columns 2..9 of an item-row master and the detail columns they come from.
constexpr int kItemDetailCols[] = {DetailCol::kName1,      DetailCol::kName2,     DetailCol::kUnit,
                                   DetailCol::kUnitPrice,  DetailCol::kRemark,    DetailCol::kRowTaxRate,
                                   DetailCol::kListPrice,  DetailCol::kCostPrice};

// Entry columns an item-row kind does not use.
QList<int> HiddenItemColumns(int kind) {
  // The numbers are entry columns: 1 is the category and 2..9 are the detail fields. Kind 306
  // leaves only column 2, the memo, visible.
  switch (kind) {
    case 302:
      return {4, 7, 8, 9};
    case 303:
    case 304:
    case 305:
      return {4, 5, 7, 8, 9};
    case 306:
      return {1, 3, 4, 5, 6, 7, 8, 9};
    default:
      return {};
  }
}

bool IsTextColumn(const Sheet& sheet, int col) {
  const CellKind kind = sheet.ColumnDefault(col).kind;
  // Only text and static columns are offered for extraction, because the keyword is matched as
  // text.
  return kind == CellKind::Text || kind == CellKind::Static;
}

}  // namespace

Sheet& MasterListSheet() {
  static Sheet sheet;
  return sheet;
}

int CountMasterEntries(const QString& clip) {
  // A cell holds no line break, so every LF ends a row (CR LF).
  return clip.isEmpty() ? 0 : int(clip.count(QLatin1Char('\n'))) + 1;
}

MasterEditor::MasterEditor(Sheet& sheet, int kind, MasterDialogMode mode, int category)
    : sheet_(sheet), kind_(kind), mode_(mode), category_(category), cols_(MasterColumnCount(kind)) {
  // Item rows called with category 0 mix all categories, so moving a row to the top of the stored
  // list (learning) is turned off.
  learningAllowed_ = !(IsItemKind(kind) && category == 0);
}

void MasterEditor::Open(const QString& clip, const Sheet& detail,
                        const DetailSheetDefaults& defaults) {
  const bool call = mode_ == MasterDialogMode::Call;
  sheet_.CancelEdit();
  sheet_.SetMultiRowSelect(false);
  // The sheet is shared between openings, so its rows are dropped and every column is made visible
  // again, with no default text.
  sheet_.SetMaxRows(0);
  sheet_.SetMaxCols(cols_);
  for (int col = 1; col <= cols_; ++col) {
    sheet_.SetColumnHidden(col, false);
    sheet_.SetColumnDefaultText(col, QString());
  }
  CellFormat text;
  // In call mode every cell is locked, because the list is read-only there.
  text.locked = call;
  if (IsItemKind(kind_)) {
    CellFormat category = text;
    category.kind = CellKind::Static;
    category.locked = true;
    category.align = CellAlign::Center;
    sheet_.SetFormat(CellRange::Column(1), category);
    sheet_.SetColumnHeading(1, QStringLiteral("カテゴリ"));
    sheet_.SetColumnWidth(1, 6);
    const bool kanji[] = {defaults.kanjiName1, defaults.kanjiName2, defaults.kanjiUnit,
                          defaults.kanjiRemark};
    const double widths[] = {32, 16, 8, 12, 16, 9, 13, 12};
    for (int i = 0; i < 8; ++i) {
      const int col = i + 2;
      const int detailCol = kItemDetailCols[i];
      CellFormat f = detail.ColumnDefault(detailCol);
      f.locked = call;
      f.backColor = QColor();
      f.foreColor = QColor();
      // Numeric detail columns keep the detail sheet's format, with its colours cleared. Other
      // columns take the plain text format and a kanji flag. Column 2 maps to name 1, column 3 to
      // name 2, column 4 to the unit, and any other text column to the remark.
      if (f.kind != CellKind::Decimal && f.kind != CellKind::Integer) {
        f = text;
        const int kanjiIndex = col == 2 ? 0 : col == 3 ? 1 : col == 4 ? 2 : 3;
        f.kanjiInput = kanji[kanjiIndex];
      }
      // Column 2 is limited to the memo row bytes for kind 306 and to the item name bytes
      // otherwise.
      if (col == 2)
        f.byteLimit = kind_ == 306 ? App().MemoRowBytes : kDetailItemNameBytes;
      sheet_.SetFormat(CellRange::Column(col), f);
      // The headings are indexed from 0, hence detailCol - 1.
      sheet_.SetColumnHeading(col, defaults.columnHeadings.value(detailCol - 1));
      sheet_.SetColumnWidth(col, widths[i]);
    }
    if (kind_ == 306) sheet_.SetColumnHeading(2, QStringLiteral("メモ"));
    for (int col : HiddenItemColumns(kind_)) sheet_.SetColumnHidden(col, true);
    // In edit mode a new row's category cell defaults to the current category.
    if (!call) sheet_.SetColumnDefaultText(1, QString::number(category_));
  } else if (kind_ == kCustomerMasterKind) {
    const QStringList headings = {"郵便番号", "住所１", "住所２", "名前１",
                                  "名前２",   "名前３", "メールアドレス"};
    const double widths[] = {10, 30, 30, 24, 24, 24, 30};
    text.byteLimit = kStoredTextBytes;
    sheet_.SetFormat(CellRange::Columns(1, cols_), text);
    for (int col = 1; col <= cols_; ++col) {
      sheet_.SetColumnHeading(col, headings.at(col - 1));
      sheet_.SetColumnWidth(col, widths[col - 1]);
    }
  } else {
    // Kinds 401..403 take the remark line limit, and kinds below 211 take the stored text limit.
    // Other kinds get no byte limit here.
    if (kind_ >= 401 && kind_ <= 403) text.byteLimit = App().RemarkLineBytes;
    else if (kind_ < 211) text.byteLimit = kStoredTextBytes;  // 案件名, 覚書, the customer lines
    sheet_.SetFormat(CellRange::Column(1), text);
    sheet_.SetColumnHeading(1, MasterKindName(kind_));
    sheet_.SetColumnWidth(1, 84);
  }
  if (call) sheet_.SetAlternateRowColors(sheet_color::kListOddRow, sheet_color::kListEvenRow);
  else sheet_.ClearAlternateRowColors();
  Fill(clip);
  // Modified is reset after Fill, so loading the list does not count as a change.
  modified_ = false;
}

void MasterEditor::Fill(const QString& clip) {
  const int entries = CountMasterEntries(clip);
  int rows = entries;
  // Edit mode adds one empty row while the entries are below the limit. For example, with a limit
  // of 1000, 999 entries give 1000 rows, while 1000 entries give 1000 rows and no empty row. An
  // empty clip gives one row.
  if (mode_ == MasterDialogMode::Edit && (rows == 0 || rows < App().MaxMastersPerCategory)) ++rows;
  sheet_.SetMaxRows(0);
  sheet_.SetMaxRows(rows);
  if (entries > 0) sheet_.SetClipText(1, 1, cols_, entries, clip);
  // The loaded rows get their category written here; the extra empty row takes it from the column
  // default.
  if (mode_ == MasterDialogMode::Edit && IsItemKind(kind_)) SetRowCategory(1, entries);
  const int firstCol = IsItemKind(kind_) ? 2 : 1;
  // Edit mode starts on the last row, which is the empty one when it exists; call mode starts on
  // row 1.
  sheet_.SetActiveCell(firstCol, mode_ == MasterDialogMode::Edit ? rows : 1);
}

void MasterEditor::SetRowCategory(int row1, int row2) {
  const QString category = QString::number(category_);
  for (int row = row1; row <= row2; ++row) sheet_.SetText(1, row, category);
}

QList<MasterColumnChoice> MasterEditor::ExtractColumns() const {
  QList<MasterColumnChoice> choices;
  // A one-column kind offers no choice.
  if (cols_ == 1) return choices;
  for (int col = IsItemKind(kind_) ? 2 : 1; col <= cols_; ++col)
    if (!sheet_.ColumnHidden(col) && IsTextColumn(sheet_, col))
      choices.append({col, sheet_.ColumnHeading(col)});
  return choices;
}

QList<MasterColumnChoice> MasterEditor::SortColumns() const {
  QList<MasterColumnChoice> choices;
  for (int col = 1; col <= cols_; ++col)
    if (!sheet_.ColumnHidden(col)) choices.append({col, sheet_.ColumnHeading(col)});
  return choices;
}

QString MasterEditor::RowClip(int row) const { return sheet_.ClipText(1, row, cols_, row); }

void MasterEditor::ReplaceRows(const QStringList& rows) {
  sheet_.SuspendRepaint();
  sheet_.SetMaxRows(0);
  sheet_.SetMaxRows(int(rows.size()));
  // An empty list leaves the sheet with no rows.
  if (!rows.isEmpty()) sheet_.SetClipText(1, 1, cols_, int(rows.size()), rows.join(kRowBreak));
  sheet_.ResumeRepaint();
}

bool MasterEditor::Extract(int col, const QString& keyword) {
  // Only trailing spaces are trimmed, and the match is a case-insensitive substring.
  const QString key = TrimTrailing(keyword);
  if (key.isEmpty() || col < 1 || col > cols_) return false;
  QStringList matches;
  for (int row = 1; row <= sheet_.MaxRows(); ++row)
    if (sheet_.Text(col, row).contains(key, Qt::CaseInsensitive)) matches << RowClip(row);
  if (matches.isEmpty()) {
    ShowInfo(kSubject, QStringLiteral("該当データがなく、抽出できませんでした。"));
    return false;
  }
  const int activeCol = sheet_.ActiveCol();
  ReplaceRows(matches);
  sheet_.SetActiveCell(activeCol, 1);
  // After extraction the sheet holds only part of the list, so learning is turned off.
  learningAllowed_ = false;
  return true;
}

void MasterEditor::Sort(int col, bool ascending) {
  // Edit mode sorts only up to the last used row, so blank rows at the end stay there. Fewer than
  // two rows leave nothing to sort.
  const int last = mode_ == MasterDialogMode::Edit ? LastUsedRow() : sheet_.MaxRows();
  if (col < 1 || col > cols_ || last < 2) return;
  sheet_.SortRows(CellRange::Block(1, 1, cols_, last), col, ascending);
  if (mode_ == MasterDialogMode::Edit) modified_ = true;
}

bool MasterEditor::RefuseAtLimit() const {
  const int limit = App().MaxMastersPerCategory;
  if (sheet_.MaxRows() < limit) return false;
  ShowInfo(kSubject,
           QStringLiteral("マスタ登録数が最大数（") + GroupThousands(QString::number(limit)) +
               QStringLiteral("）に達しています。"),
           MsgIcon::Warning);
  return true;
}

bool MasterEditor::InsertRow() {
  if (RefuseAtLimit()) return false;
  // When there is no active row (0), the row is inserted at the top.
  const int row = std::max(sheet_.ActiveRow(), 1);
  sheet_.SetMaxRows(sheet_.MaxRows() + 1);
  sheet_.InsertRows(row, 1);
  sheet_.SetActiveCell(sheet_.ActiveCol(), row);
  modified_ = true;
  return true;
}

bool MasterEditor::AppendRow() {
  if (RefuseAtLimit()) return false;
  sheet_.SetMaxRows(sheet_.MaxRows() + 1);
  // The category column is locked, so the cursor moves to column 2 when it stands in column 1.
  sheet_.SetActiveCell(IsItemKind(kind_) && sheet_.ActiveCol() == 1 ? 2 : sheet_.ActiveCol(),
                       sheet_.MaxRows());
  modified_ = true;
  return true;
}

bool MasterEditor::DeleteRow(bool confirm) {
  const int row = sheet_.ActiveRow();
  if (row < 1 || row > sheet_.MaxRows()) return false;
  if (confirm &&
      AskYesNo(kSubject, ToFullWidth(QString::number(row)) +
                             QStringLiteral("行目を削除します。\r\rよろしいですか？")) !=
          MsgAnswer::Yes)
    return false;
  // The only remaining row is cleared rather than deleted, so the sheet keeps one row. For item
  // rows in edit mode, that row gets its category written back.
  if (sheet_.MaxRows() <= 1) {
    sheet_.ClearTexts(CellRange::Row(1));
    if (mode_ == MasterDialogMode::Edit && IsItemKind(kind_)) SetRowCategory(1, 1);
  } else {
    sheet_.DeleteRows(row, 1);
    sheet_.SetMaxRows(sheet_.MaxRows() - 1);
    // After the last row is deleted, the cursor moves to the new last row.
    sheet_.SetActiveCell(sheet_.ActiveCol(), std::min(row, sheet_.MaxRows()));
  }
  modified_ = true;
  return true;
}

bool MasterEditor::MoveRow(int step) {
  const int row = sheet_.ActiveRow();
  const int target = row + step;
  if (row < 1 || target < 1 || target > sheet_.MaxRows()) return false;
  // The two rows swap their whole clip texts, category included.
  const QString moving = RowClip(row);
  sheet_.SetClipText(1, row, cols_, row, RowClip(target));
  sheet_.SetClipText(1, target, cols_, target, moving);
  sheet_.SetActiveCell(sheet_.ActiveCol(), target);
  modified_ = true;
  return true;
}

bool MasterEditor::Tidy() {
  if (AskYesNo(kSubject, QStringLiteral("現在の表示順で連続する同じデータを一つに整理、及び空白"
                                        "データ（最後の行以外）を削除します。\r\rよろしいですか？")) !=
      MsgAnswer::Yes)
    return false;
  const int rows = sheet_.MaxRows();
  QStringList kept;
  int duplicates = 0;
  int blanks = 0;
  QString above;
  for (int row = 1; row <= rows; ++row) {
    const QString clip = RowClip(row);
    const bool blank = IsBlankRow(row);
    // Blank rows are dropped except the last row. A non-blank row equal to the row above it is
    // dropped as well. The row above is compared even when it was itself dropped, so a blank row
    // breaks a run. For example, A, A, blank, A, blank becomes A, A, blank.
    if (blank && row < rows) {
      ++blanks;
    } else if (!blank && row > 1 && clip == above) {
      ++duplicates;
    } else {
      kept << clip;
    }
    above = clip;
  }
  if (duplicates + blanks > 0) {
    const int activeCol = sheet_.ActiveCol();
    ReplaceRows(kept);
    sheet_.SetActiveCell(activeCol, std::min(sheet_.ActiveRow(), sheet_.MaxRows()));
    modified_ = true;
  }
  ShowInfo(kSubject, QStringLiteral("マスタの整理を完了しました。\r\r同一データ数 ： ") +
                         GroupThousands(QString::number(duplicates)) +
                         QStringLiteral("\r空白データ数 ： ") +
                         GroupThousands(QString::number(blanks)));
  return true;
}

bool MasterEditor::CanExportText() const {
  if (LastUsedRow() > 0) return true;
  ShowInfo(kSubject, QStringLiteral("テキスト出力するデータがありません。"), MsgIcon::Warning);
  return false;
}

int MasterEditor::AppendEntries(const QList<QStringList>& entries, const QList<int>& cols) {
  const int limit = App().MaxMastersPerCategory;
  const int first = LastUsedRow() + 1;
  // The count is the room left under the limit. For example, with a limit of 100 and 97 used rows,
  // 5 entries append 3 rows (98..100) and no empty row follows. With 2 entries, the rows end at 99
  // and one empty row 100 is added.
  const int count = std::max(0, std::min(int(entries.size()), limit - first + 1));
  if (count == 0) return 0;
  const int last = first + count - 1;
  int rows = std::max(sheet_.MaxRows(), last);
  if (rows == last && rows < limit) ++rows;
  sheet_.SuspendRepaint();
  if (rows != sheet_.MaxRows()) sheet_.SetMaxRows(rows);
  for (int i = 0; i < count; ++i) {
    const QStringList& fields = entries.at(i);
    const int row = first + i;
    for (int j = 0; j < cols.size(); ++j) {
      const int col = cols.at(j);
      // A missing field gives empty text, and each text is cut to its cell's limit.
      sheet_.SetText(col, row, sheet_.FitToLimit(col, row, fields.value(j)));
    }
  }
  if (IsItemKind(kind_)) SetRowCategory(first, last);
  sheet_.ResumeRepaint();
  sheet_.SetActiveCell(IsItemKind(kind_) ? 2 : 1, std::min(last + 1, sheet_.MaxRows()));
  modified_ = true;
  return count;
}

bool MasterEditor::IsBlankRow(int row) const {
  // For item rows the category column is skipped, because it is always filled.
  for (int col = IsItemKind(kind_) ? 2 : 1; col <= cols_; ++col)
    if (!TrimTrailing(sheet_.Text(col, row)).isEmpty()) return false;
  return true;
}

int MasterEditor::LastUsedRow() const {
  for (int row = sheet_.MaxRows(); row >= 1; --row)
    if (!IsBlankRow(row)) return row;
  return 0;
}

QString MasterEditor::StoredClip() const {
  const int last = LastUsedRow();
  return last > 0 ? sheet_.ClipText(1, 1, cols_, last) : QString();
}

void MasterEditor::MoveToTop(int row) {
  // Row 1 and rows outside the sheet are left where they are. The clip is read before the insert,
  // because the insert moves what lies at the row.
  if (row <= 1 || row > sheet_.MaxRows()) return;
  const QString moving = RowClip(row);
  sheet_.InsertRows(CellRange::Block(1, 1, cols_, row), 1, 1);
  sheet_.SetClipText(1, 1, cols_, 1, moving);
}

}  // namespace lks
