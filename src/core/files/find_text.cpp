/*
 * Finds text cell by cell for "fnd" and "fnx". The request lives in CurrentFind for the whole run.
 * Find refreshes it through the installed dialog when needed, FindNext takes the shown screen's
 * sheet, SearchScreen picks the column range and the detail filter, and SearchSheet walks the
 * cells with a CellMatcher. Fuzzy search folds both the request and every cell to one form before
 * a substring test.
 */
#include "core/files/find_text.h"

#include "core/calc/row_type.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/shell_host.h"

namespace lks {

namespace {

const QString kWait = QStringLiteral("しばらくお待ちください…");

FindDialogFn& Dialog() {
  // Empty until SetFindDialog installs one; Find then searches nothing.
  static FindDialogFn dialog;
  return dialog;
}

// Katakana ァ .. ヶ and the iteration marks ヽ ヾ to their hiragana.
QChar KatakanaToHiragana(QChar c) {
  const char16_t u = c.unicode();
  // The hiragana block lies 0x60 below the katakana block, e.g. U+30A2 ア becomes U+3042 あ.
  if ((u >= 0x30A1 && u <= 0x30F6) || u == 0x30FD || u == 0x30FE) return QChar(char16_t(u - 0x60));
  return c;
}

bool IsPlainAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The screens searched: the first and last column and where the search
// starts, from the sheet's cursor.
FindArea AreaOf(const QString& screen, const Sheet& sheet) {
  // The cursor row is clamped into 1..MaxRows, with 1 for an empty sheet.
  const int row = qBound(1, sheet.ActiveRow(), qMax(1, sheet.MaxRows()));
  // On the list the start column is the last shown one, so the first cell examined is column 1 of
  // the row after the cursor.
  if (screen == QStringLiteral("aas")) return {1, list_col::kLastShown, list_col::kLastShown, row};
  // Screen "aam" searches columns 2..11 and the others only column 1; the cursor column is clamped
  // into that range.
  const int first = screen == QStringLiteral("aam") ? 2 : 1;
  const int last = screen == QStringLiteral("aam") ? 11 : 1;
  return {first, last, qBound(first, sheet.ActiveCol(), last), row};
}

}  // namespace

FindRequest& CurrentFind() {
  static FindRequest request;
  return request;
}

QString FoldForFuzzyFind(const QString& text) {
  // NFKC and the kana mapping change nothing in ASCII text, so only case folding is applied there.
  if (IsPlainAscii(text)) return text.toCaseFolded();
  // NFKC runs first so that half-width katakana become full-width katakana, which the loop below
  // then maps to hiragana.
  QString s = text.normalized(QString::NormalizationForm_KC).toCaseFolded();
  for (QChar& c : s) c = KatakanaToHiragana(c);
  return s;
}

CellMatcher::CellMatcher(const QString& text, bool fuzzy)
    : text_(fuzzy ? FoldForFuzzyFind(text) : text), fuzzy_(fuzzy) {}

bool CellMatcher::Matches(const QString& cell) const {
  if (cell.isEmpty()) return false;
  if (!fuzzy_) return cell.contains(text_);
  return FoldForFuzzyFind(cell).contains(text_);
}

FoundCell SearchSheet(const Sheet& sheet, const FindArea& area, const CellMatcher& matcher,
                      const CellFilter& counts) {
  const int rows = sheet.MaxRows();
  if (rows < 1 || area.lastCol < area.firstCol) return {};
  int row = area.startRow;
  int col = area.startCol;
  for (;;) {
    // Stepping past lastCol goes to firstCol of the next row, and past the last row back to row 1.
    // With 3 rows and columns 2..11, the cell after (11, 3) is (2, 1).
    if (++col > area.lastCol) {
      row = row >= rows ? 1 : row + 1;
      col = area.firstCol;
    }
    // "last" is worked out before the test, so the start cell itself is still examined once before
    // the search gives up.
    const bool last = row == area.startRow && col == area.startCol;
    if ((!counts || counts(sheet, col, row)) && matcher.Matches(sheet.Text(col, row)))
      return {true, col, row};
    if (last) return {};
  }
}

bool DetailColumnSearched(const Sheet& detail, int col, int row) {
  const std::optional<RowType> type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
  // A row whose type code RowTypeOfCode does not recognise has no searched column.
  if (!type) return false;
  switch (*type) {
    case RowType::Normal:
      return (col >= 2 && col <= 6) || (col >= 8 && col <= 11);
    case RowType::Discount:
      return col == 2 || col == 3 || col == 6 || col == 8;
    case RowType::Subtotal:
    case RowType::MidTotal:
    case RowType::GrandTotal:
      return col == 2 || col == 3 || col == 8;
    case RowType::Memo:
      return col == 2;
  }
  return false;
}

FoundCell SearchScreen(const QString& screen, const FindRequest& request) {
  if (screen != QStringLiteral("aas") && screen != QStringLiteral("aam") &&
      screen != QStringLiteral("aar"))
    return {};
  const Sheet& sheet = *Docs().ScreenSheet(screen);
  // Only "aam" gets the per-row-type column filter; the other screens count every match.
  const CellFilter counts = screen == QStringLiteral("aam") ? CellFilter(DetailColumnSearched)
                                                            : CellFilter();
  return SearchSheet(sheet, AreaOf(screen, sheet), CellMatcher(request.text, request.fuzzy),
                     counts);
}

bool FindNext() {
  const QString screen = Host().ShownScreen();
  Sheet* sheet = Docs().ScreenSheet(screen);
  // No sheet for the screen, or screen "aaf" or "aao", ends the search with false and no message.
  if (!sheet || screen == QStringLiteral("aaf") || screen == QStringLiteral("aao")) return false;
  CurrentFeedback().ShowBusy(true, kWait);
  const FoundCell found = SearchScreen(screen, CurrentFind());
  CurrentFeedback().ShowBusy(false, QString());
  if (!found.found) {
    ShowInfo(QStringLiteral("検索"), QStringLiteral("検索文字列が見つかりません。"),
             MsgIcon::Warning);
    return false;
  }
  AppState& app = App();
  // The cursor moves to the found cell with EventsEnabled off, and the previous value is restored
  // afterwards.
  const bool events = app.EventsEnabled;
  app.EventsEnabled = false;
  ActivateCell(*sheet, found.col, found.row);
  app.EventsEnabled = events;
  if (screen == QStringLiteral("aas")) ShowListPosition(found.row);
  return true;
}

void SetFindDialog(FindDialogFn dialog) { Dialog() = std::move(dialog); }

void Find(bool ask) {
  FindRequest& request = CurrentFind();
  if (ask || request.text.isEmpty()) {
    if (!Dialog()) return;
    CurrentFeedback().ShowBusy(true, kWait);
    // The dialog edits a copy, so cancelling it leaves the stored request unchanged.
    FindRequest chosen = request;
    const bool ok = Dialog()(chosen);
    CurrentFeedback().ShowBusy(false, QString());
    if (!ok) return;
    request = chosen;
  }
  FindNext();
}

void RegisterFindCommands() {
  // A run starts with nothing to find: the first "fnx" asks.
  CurrentFind() = FindRequest();
  RegisterCommand(QStringLiteral("fnd"), [](const QString&) { Find(true); });
  RegisterCommand(QStringLiteral("fnx"), [](const QString&) { Find(false); });
}

}  // namespace lks
