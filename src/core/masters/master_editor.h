#pragma once
// The working copy of a master list in the master dialog (Mas1): the list
// laid out in a sheet, and what the dialog's buttons do to it. The dialog
// only shows the sheet and calls these; every question and notice goes
// through the answerer, titled "■ マスタ ■".
//
// Call mode: the list read-only in alternating greys; 抽出 keeps the rows
// whose column holds a keyword; 決定 hands the active row's entry back and,
// with learning on, moves it to the top of the stored list.
// Edit mode: the list editable with one empty row at its end; rows are
// inserted, deleted, moved, tidied and sorted, and 決定 stores the list.
#include <QList>
#include <QString>
#include <QStringList>

#include "core/calc/detail_settings.h"
#include "core/shell/sheet.h"

namespace lks {

enum class MasterDialogMode { Call, Edit };

struct MasterColumnChoice {
  int col = 0;
  QString heading;
};

class MasterEditor {
 public:
  // kind: the master kind; category: the current master category (0 = all,
  // item rows only). The detail sheet lends its decimal places, separators
  // and limits to the item-row columns; the defaults give the headings and
  // the kanji input.
  MasterEditor(Sheet& sheet, int kind, MasterDialogMode mode, int category);

  // Lays the sheet out and fills it with the list (entries joined by CR LF).
  void Open(const QString& clip, const Sheet& detail, const DetailSheetDefaults& defaults);

  int Kind() const { return kind_; }
  MasterDialogMode Mode() const { return mode_; }
  Sheet& ListSheet() { return sheet_; }
  bool Modified() const { return modified_; }
  void SetModified() { modified_ = true; }

  // The columns 抽出 offers (visible text columns; none for a one-column
  // kind, which extracts on its only column) and the columns 並替 offers
  // (every visible column).
  QList<MasterColumnChoice> ExtractColumns() const;
  QList<MasterColumnChoice> SortColumns() const;

  // Learning is offered unless the list is partial or mixed: item rows
  // called with all categories, or after an extraction.
  bool LearningAllowed() const { return learningAllowed_; }

  // 抽出(&F): false when nothing was done (blank keyword, or no match, which
  // is reported and leaves the list as it was).
  bool Extract(int col, const QString& keyword);
  // 並替(&S) of every row by the column (edit mode: the rows above the empty
  // row at the end).
  void Sort(int col, bool ascending);

  // Edit mode. Each returns false when it refused or did nothing.
  bool InsertRow();                 // 行挿入(&T)
  bool AppendRow();                 // 新規行(&N)
  bool DeleteRow(bool confirm);     // 行削除(&D), 削除確認(&K)
  bool MoveRow(int step);           // 上移動(&U) -1, 下移動(&W) +1
  bool Tidy();                      // 整理(&A)
  // テキスト出力(&O): false with the notice when the list is empty.
  bool CanExportText() const;
  // テキスト入力(&I): the entries (entry i's field j into column cols[j]) below
  // the last used row, as many as the limit of entries leaves room for, each
  // text cut to its cell; one empty row stays at the end under the limit.
  // Counts as a change. The number of entries appended.
  int AppendEntries(const QList<QStringList>& entries, const QList<int>& cols);

  // Whether a row counts as blank: every cell empty (item rows: columns 2 on).
  bool IsBlankRow(int row) const;
  // The last row that is not blank; 0 when there is none.
  int LastUsedRow() const;
  // The entries to store: rows 1 .. LastUsedRow, blank rows in between kept.
  int StoredCount() const { return LastUsedRow(); }
  QString StoredClip() const;
  // The clip text of one row.
  QString RowClip(int row) const;

  // Call mode, 決定 with learning on: the row moved to the top of the sheet;
  // the list to store is then StoredClip.
  void MoveToTop(int row);

 private:
  void Fill(const QString& clip);
  void SetRowCategory(int row1, int row2);
  bool RefuseAtLimit() const;
  void ReplaceRows(const QStringList& rows);

  Sheet& sheet_;
  int kind_;
  MasterDialogMode mode_;
  int category_;
  int cols_;
  bool modified_ = false;
  bool learningAllowed_ = true;
};

// The sheet the master dialog shows its list in. Like the screens' sheets it
// is made once and kept: a list of 50,000 rows then reuses the memory of the
// last one instead of asking the system for it again on every opening.
Sheet& MasterListSheet();

// The entries of a clip text: 0 for the empty text, else its CR LF count + 1.
int CountMasterEntries(const QString& clip);

}  // namespace lks
