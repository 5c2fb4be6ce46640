#pragma once
// "fnd", "fnx": finding a text cell by cell in the sheet of the list, the
// detail or the remarks screen, from the cell after the cursor, wrapping
// round so that the cursor's own cell is examined last.
#include <QString>
#include <functional>

namespace lks {

class Sheet;

// What is searched for, kept for the whole run.
struct FindRequest {
  QString text;        // FindText; empty until the first search
  bool fuzzy = false;  // FindFuzzy: あいまい検索
};
FindRequest& CurrentFind();

// The form of a text that あいまい検索 compares: compatibility forms to their
// canonical ones (half-width katakana and full-width Latin letters and digits
// to their usual widths, a half-width voiced mark joined to its kana), case
// folded, and katakana as hiragana. ｱｲｳ, アイウ and あいう fold alike, and so
// do abc, ABC and ＡＢＣ.
QString FoldForFuzzyFind(const QString& text);

// Whether one cell's text contains what is searched for: never an empty
// cell; with fuzzy the folded forms are compared (the request's text folded
// once, by the caller), otherwise the characters must be equal.
class CellMatcher {
 public:
  CellMatcher(const QString& text, bool fuzzy);
  bool Matches(const QString& cell) const;

 private:
  QString text_;
  bool fuzzy_;
};

// The cells one search examines on a sheet: the columns first .. last of
// every row, row after row, starting with the cell after (startCol,
// startRow) and ending with that cell itself.
struct FindArea {
  int firstCol = 1;
  int lastCol = 1;
  int startCol = 1;
  int startRow = 1;
};

// Whether a matching cell counts; every cell counts when it is empty.
using CellFilter = std::function<bool(const Sheet& sheet, int col, int row)>;

struct FoundCell {
  bool found = false;
  int col = 0;
  int row = 0;
};

// The first counted match in the order above.
FoundCell SearchSheet(const Sheet& sheet, const FindArea& area, const CellMatcher& matcher,
                      const CellFilter& counts = {});

// On the detail sheet a match counts only in the columns that rows of its
// type are searched in: normal rows 2 .. 6 and 8 .. 11, discount rows 2, 3,
// 6, 8, subtotal rows (S, M, L) 2, 3, 8, memo rows 2, rows without a type
// none.
bool DetailColumnSearched(const Sheet& detail, int col, int row);

// The search of request on the sheet of a screen ("aas", "aam", "aar") from
// its cursor; nothing found on any other screen.
FoundCell SearchScreen(const QString& screen, const FindRequest& request);

// The search itself on the sheet of the screen shown ("aas", "aam", "aar"):
// a match becomes the active cell (on the list also the position label);
// none ends with the warning "検索文字列が見つかりません。". True when found.
bool FindNext();

// The find dialog: shows request's text and, by the initial setting "検索",
// its あいまい検索 check box; true after "決定" with request filled in. The
// GUI installs it; without one there is nothing to search for.
using FindDialogFn = std::function<bool(FindRequest& request)>;
void SetFindDialog(FindDialogFn dialog);

// "fnd" (ask) always asks first; "fnx" asks only while nothing has been
// searched for yet. Then FindNext.
void Find(bool ask);

// Registers "fnd" and "fnx"; the run's request starts empty.
void RegisterFindCommands();

}  // namespace lks
