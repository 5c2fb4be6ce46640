/*
 * Draws the document list and the budget sheet as pages of horizontal bands, placed by layout
 * items looked up by key. BandPrinter holds references to the drawing, job, run settings, snapshot
 * and items, plus the Lin item for rules. It gives both printers item lookup, rules, text drawing
 * and progress. Each Run starts progress and draws page by page, returning false at the first
 * failed draw, when Going turns false or when NewPage fails; it ends progress only after the last
 * page. PrintDocList and PrintBudgetSheet build a printer and run it within one call.
 */
#include "core/print/list_printer.h"

#include <algorithm>
#include <optional>

#include "core/calc/decimal_text.h"
#include "core/calc/detail_layout.h"
#include "core/calc/document_totals.h"
#include "core/calc/totals_table.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/print/print_numbers.h"
#include "core/print/print_options.h"
#include "core/shell/app_state.h"
#include "core/shell/feedback.h"

namespace lks {
namespace {

// The item of each list column 0..14 and budget column 0..15.
constexpr const char* kListKeys[15] = {"Row",  "Anken", "Obo1", "Obo2",   "Rsl",    "Nbr",    "Nme1", "Nme2",
                                       "Nme3", "Dte",   "PgeS", "MnyInc", "MnyNon", "MnyTax", "Upd"};
// Index c is both the item key and the detail sheet column that RowText reads for that item.
constexpr const char* kBudgetKeys[16] = {"Row", "Prp", "Hin1", "Hin2",   "Suu",    "Tni",    "Tnk",    "Kin",
                                         "Tek", "Rit", "Hyo",  "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"};

// What the list and the budget sheet share: the items by key, the rules
// and the progress of a run.
class BandPrinter {
 public:
  // Lin is looked up once here, and every rule drawn later uses its x range and colour.
  BandPrinter(PrintDrawing& d, PrintJob& job, const PrintRun& run, const PrintSnapshot& s,
              const QList<LayoutItem>& items)
      : d_(d), job_(job), run_(run), s_(s), items_(items), lin_(Item("Lin")) {}

 protected:
  // Runs a fresh linear search on each call and returns a copy; gives nullopt when the layout has
  // no item with that key.
  std::optional<LayoutItem> Item(const char* key) const {
    return FindLayoutItem(items_, QString::fromLatin1(key));
  }
  // Gives 0 when the item is missing, so bands spaced by this pitch collapse onto one line.
  double Pitch(const char* key) const {
    const auto item = Item(key);
    return item ? item->pitch : 0;
  }
  // A horizontal rule from Lin.x1 to Lin.x2 at y (origin added), when Lin prints.
  void Rule(const QString& weight, double y) {
    // With no Lin item, or one not set to print, no rules are drawn at all. Callers pass y without
    // the origin; it is added here.
    if (!lin_ || !lin_->print) return;
    d_.DrawLines(QStringLiteral("x"), ColorFromNumber(lin_->color), PenWidthOf(weight), lin_->x1 + d_.OriginX(),
                 lin_->x2 + d_.OriginX(), y + d_.OriginY());
  }
  void Outer(double y) { Rule(run_.outerLine, y); }
  void Inner(double y) { Rule(run_.innerLine, y); }
  bool Text(const char* key, int page, const QString& text, const QString& alignment = QStringLiteral("左上")) {
    const auto item = Item(key);
    // A missing item counts as drawn, so a layout without Ttl, Pge or a header item still prints;
    // only a failed draw returns false.
    return !item || d_.DrawItemText(*item, 0, page, alignment, text, false);
  }
  // Text of an item placed in the band y .. y + height, vertically centred.
  bool BandText(const LayoutItem& item, int page, double y, double height, const QString& text) {
    // The box spans the item's x range, with x2 raised to x1 if smaller so its width is never
    // negative. Its height is the given band, not the item's own y1..y2.
    return d_.DrawItemText(item, 0, page, QStringLiteral("左中"), text, false,
                           MmBox{item.x1, y, std::max(item.x2, item.x1), y + height});
  }
  void StartProgress() {
    // Sets expectedPages + 1 steps, and AdvanceProgress is called once per printed page. Preview
    // runs show no progress.
    if (!job_.preview) CurrentFeedback().Progress(ProgressStep::Start, run_.expectedPages + 1);
  }
  void AdvanceProgress() {
    if (!job_.preview) CurrentFeedback().Progress(ProgressStep::Advance, 1);
  }
  void EndProgress() {
    if (job_.preview) return;
    // Fills the bar and pauses before closing it, so the full bar is seen before it goes.
    Feedback& feedback = CurrentFeedback();
    feedback.Progress(ProgressStep::Full, 0);
    feedback.Pause(500);
    feedback.Progress(ProgressStep::End, 0);
  }
  // Checked after each page is drawn, so a stop request ends the run at a page boundary.
  bool Going() { return job_.continueRun && d_.Surface().Ok(); }
  QString Number(bool withMark, const QString& cell) const {
    return FormatPrintedNumber(withMark, cell, s_.settings.qMinus, s_.settings.qAamFront);
  }

  PrintDrawing& d_;
  PrintJob& job_;
  const PrintRun& run_;
  const PrintSnapshot& s_;
  const QList<LayoutItem>& items_;
  std::optional<LayoutItem> lin_;
};

// For example, PageText(2, 5) gives " Page: 2 / 5 ", with a space at each end.
QString PageText(int k, int n) {
  return QStringLiteral(" Page: ") + QString::number(k) + QStringLiteral(" / ") + QString::number(n) +
         QStringLiteral(" ");
}

class ListPrinter final : BandPrinter {
 public:
  ListPrinter(PrintDrawing& d, PrintJob& job, const PrintRun& run, const PrintSnapshot& s, DocumentSheets& sheets,
              const QList<LayoutItem>& items)
      : BandPrinter(d, job, run, s, items), list_(sheets.List()) {
    for (int c = 0; c < 15; ++c) columns_[c] = Item(kListKeys[c]);
  }

  bool Run() {
    StartProgress();
    // j is the list row. It starts at job_.first − 1 and is raised before each row, so rows
    // job_.first through job_.last are printed. All expectedPages pages are drawn even when the
    // rows run out; those later pages get their title, page number, headings and rules but no
    // rows.
    int j = job_.first - 1;
    const int last = job_.last;
    const double pitch = Pitch("Pitch");
    const double y0 = lin_ ? lin_->y1 : 0;
    const auto hed = Item("Hed");
    const bool heading = hed && hed->print;
    const QString title = QStringLiteral("【 一 覧 （グループ(") + QString::number(App().CurrentGroup) +
                          QStringLiteral(")：") + GroupName(App().CurrentGroup) + QStringLiteral("） 】");
    for (int k = 1; k <= run_.expectedPages; ++k) {
      AdvanceProgress();
      double y = y0;
      if (!Text("Ttl", k, title) || !Text("Pge", k, PageText(k, run_.expectedPages))) return false;
      Outer(y);
      // Headings are drawn in the Hed item's font, at each column item's own position, and the
      // rows below then start one pitch lower.
      if (heading) {
        d_.SetItemFont(*hed);
        for (int c = 0; c < 15; ++c) {
          if (!columns_[c]) continue;
          if (!d_.DrawItemText(*columns_[c], 2, 0, HeadingAlignment(c), HeadingText(c), false)) return false;
        }
        y += pitch;
        Outer(y);
      }
      for (int i = 1; i <= run_.docsPerPage; ++i) {
        if (++j > last) break;
        // The row's offset from each column item's own y. With pitch 5 and a heading, row 1 is 5
        // down and row 2 is 10 down; without a heading, row 1 sits at the item's own y.
        const double down = pitch * (heading ? i : i - 1);
        for (int c = 0; c < 15; ++c) {
          const auto& item = columns_[c];
          if (!item) continue;
          const MmBox box{item->x1, item->y1 + down, item->x2, item->y2 + down};
          if (!d_.DrawItemText(*item, 0, 0, RowAlignment(c), RowText(c, j), false, box)) return false;
        }
        // Inner rules go only between rows, never after the last row of a page or of the run; the
        // outer rule below closes the page.
        if (j < last && i < run_.docsPerPage) {
          y += pitch;
          Inner(y);
        }
      }
      y += pitch;
      Outer(y);
      if (!Going()) return false;
      // A new page is started only between pages, so no blank page follows the last one.
      if (k < run_.expectedPages && !d_.Surface().NewPage()) return false;
    }
    EndProgress();
    return true;
  }

 private:
  static QString HeadingAlignment(int c) {
    // The row number and columns 10..13 (the page count and the three amounts) are right-aligned;
    // all other columns are left-aligned.
    return c == 0 || (c >= 10 && c <= 13) ? QStringLiteral("右上") : QStringLiteral("左上");
  }
  QString HeadingText(int c) const {
    if (c == 0) return QStringLiteral("【行】");
    if (c >= 10 && c <= 13) return list_.ColumnHeading(c) + QStringLiteral("＜");
    return QStringLiteral("＞") + list_.ColumnHeading(c);
  }
  static QString RowAlignment(int c) { return c == 0 || (c >= 10 && c <= 13) ? QStringLiteral("右上") : QStringLiteral("左上"); }
  // Column 10 gets 頁 appended. Columns 11..13 are formatted as amounts with the mark, through
  // Number and its qMinus and qAamFront settings.
  QString RowText(int c, int row) const {
    if (c == 0) return QStringLiteral("【") + QString::number(row) + QStringLiteral("】");
    const QString cell = GetCellText(list_, c, row);
    if (c == 10) return cell + QStringLiteral("頁");
    if (c >= 11 && c <= 13) return Number(true, cell);
    return cell;
  }

  const Sheet& list_;
  std::optional<LayoutItem> columns_[15];
};

class BudgetPrinter final : BandPrinter {
 public:
  BudgetPrinter(PrintDrawing& d, PrintJob& job, const PrintRun& run, const PrintSnapshot& s, DocumentSheets& sheets,
                const QList<LayoutItem>& items)
      : BandPrinter(d, job, run, s, items), sheets_(sheets), detail_(sheets.Detail()) {
    for (int c = 0; c < 16; ++c) columns_[c] = Item(kBudgetKeys[c]);
  }

  bool Run() {
    StartProgress();
    // The totals for every page are computed once, from the detail and format sheets, before any
    // page is drawn.
    totals_ = CalcDocumentTotals(detail_, sheets_.Format()).totals;
    for (int k = 1; k <= run_.pageCount; ++k) {
      // Pages outside job_.first..job_.last are skipped entirely, with no progress step and no new
      // page.
      if (k < job_.first || k > job_.last) continue;
      AdvanceProgress();
      if (!Header(k) || !Body(k) || !Going()) return false;
      if (k < job_.last && !d_.Surface().NewPage()) return false;
    }
    EndProgress();
    return true;
  }

 private:
  bool Header(int k) {
    const QString& h = s_.settings.qHedAdd;
    const Sheet& format = sheets_.Format();
    const Sheet& customer = sheets_.Customer();
    const auto value = [](const Sheet& sheet, int row) { return GetCellText(sheet, 1, row); };
    // An era cell of "1" selects the western date form for 見積日; any other value does not.
    const bool western = format.Text(FormatRow::kValueCol, FormatRow::kEra) == QLatin1String("1");
    // Draws the title, the page number and the header items in order, each caption followed by the
    // qHedAdd text and the sheet value; && stops at the first failed draw.
    return Text("Ttl", k, QStringLiteral("【 実行予算書 】")) && Text("Pge", k, PageText(k, run_.pageCount)) &&
           Text("Anken", k, QStringLiteral("案件名") + h + value(format, FormatRow::kTitle)) &&
           Text("Obo1", k, QStringLiteral("覚書１") + h + value(format, FormatRow::kMemo1)) &&
           Text("Obo2", k, QStringLiteral("覚書２") + h + value(format, FormatRow::kMemo2)) &&
           Text("Rsl", k, QStringLiteral("受注結果") + h + value(format, FormatRow::kResult)) &&
           Text("Nbr", k, QStringLiteral("№") + h + value(customer, customer_row::kNumber)) &&
           Text("Nme1", k, QStringLiteral("名前１") + h + value(customer, customer_row::kName1)) &&
           Text("Nme2", k, QStringLiteral("名前２") + h + value(customer, customer_row::kName2)) &&
           Text("Nme3", k, QStringLiteral("名前３") + h + value(customer, customer_row::kName3)) &&
           Text("Dte", k, QStringLiteral("見積日") + h + FormatPrintDate(value(sheets_.DocKind(1), tab_row::kDate), western));
  }

  static QString HeadingAlignment(int c) {
    // Right-aligned columns are the row number, 数量 (4), 単価 (6), 金額 (7) and columns 9..15; Body
    // uses the same rule for each row's alignment.
    return c == 0 || c == 4 || c == 6 || c == 7 || c >= 9 ? QStringLiteral("右上") : QStringLiteral("左上");
  }
  QString HeadingText(int c) const {
    if (c == 0) return QStringLiteral("【行】");
    if (c == 4 || c == 6 || c == 7 || c >= 9) return detail_.ColumnHeading(c) + QStringLiteral("＜");
    return QStringLiteral("＞") + detail_.ColumnHeading(c);
  }
  QString RowText(int c, int r) const {
    if (c == 0) return QStringLiteral("【") + QString::number(r) + QStringLiteral("】");
    const QString cell = GetCellText(detail_, c, r);
    // Columns 4, 9 and 15 (数量, 税率, 粗利率) are formatted without the mark, and 6, 7 and 10..14 with
    // it; text columns pass through unchanged.
    if (c == 4 || c == 9 || c == 15) return Number(false, cell);
    if (c == 6 || c == 7 || (c >= 10 && c <= 14)) return Number(true, cell);
    return cell;
  }
  QString Amount(Fixed v) const {
    // Decimal places come from the format sheet's amount-digits entry, clamped to 0..4, and values
    // are rounded half up.
    const int decimals = std::clamp(sheets_.Format().ItemIndex(FormatRow::kValueCol, FormatRow::kDigitsAmount), 0, 4);
    return Number(true, FormatDecimal(false, s_.amountSeparators, 14, decimals, 0, 0, false, RoundingMode::HalfUp,
                                      v.ToText()));
  }
  QString Rate(Fixed v) const {
    const int decimals = std::clamp(sheets_.Format().ItemIndex(FormatRow::kValueCol, FormatRow::kDigitsRate), 0, 4);
    return Number(false, FormatDecimal(false, s_.rateSeparators, 14, decimals, 0, 0, false, RoundingMode::HalfUp,
                                       v.ToText()));
  }
  // column is 1-based: DetailCol values index detailColumnNames from 1.
  QString ColumnName(int column) const { return s_.detailColumnNames[column - 1].trimmed(); }

  bool Body(int k) {
    const QString& h = s_.settings.qHedAdd;
    const double pitch = Pitch("Pitch");
    const double sumHeight = Pitch("Sum");
    double y = lin_ ? lin_->y1 : 0;
    Outer(y);
    // rowY holds each column's running top, which is raised one pitch before each row is drawn.
    double rowY[16] = {};
    for (int c = 0; c < 16; ++c)
      if (columns_[c]) rowY[c] = columns_[c]->y1;
    const auto hed = Item("Hed");
    const bool heading = hed && hed->print;
    if (heading) {
      d_.SetItemFont(*hed);
      for (int c = 0; c < 16; ++c) {
        if (!columns_[c]) continue;
        if (!d_.DrawItemText(*columns_[c], 2, 0, HeadingAlignment(c), HeadingText(c), false)) return false;
      }
      y += pitch;
      Outer(y);
    } else {
      // Without a heading the tops start one pitch higher, so the first row lands on each item's
      // own y1. For example, y1 40 and pitch 5 put row 1 at 40, against 45 below a heading.
      for (double& top : rowY) top -= pitch;
    }
    const auto endRow = Item("EndRow");
    const int rows = run_.rowsPerPage;
    // Page k covers rows rows × (k − 1) + 1 through rows × k; with 30 rows per page, page 2 holds
    // rows 31..60. Bands past the last row still get their inner rules.
    for (int r = rows * (k - 1) + 1; r <= rows * k; ++r) {
      if (r > rows * (k - 1) + 1) {
        y += pitch;
        Inner(y);
      }
      // The row just after the last one carries the qEndRow text when an EndRow item exists; the
      // rows after it stay blank.
      if (r == run_.lastRow + 1 && endRow) {
        if (!BandText(*endRow, k, y, pitch, s_.settings.qEndRow)) return false;
      } else if (r <= run_.lastRow) {
        for (int c = 0; c < 16; ++c) {
          const auto& item = columns_[c];
          if (!item) continue;
          rowY[c] += pitch;
          // Each cell keeps its item's own height, y2 − y1, starting at the running top.
          const MmBox box{item->x1, rowY[c], item->x2, rowY[c] + (item->y2 - item->y1)};
          const QString align = c == 0 || c == 4 || c == 6 || c == 7 || c >= 9 ? QStringLiteral("右上")
                                                                                 : QStringLiteral("左上");
          if (!d_.DrawItemText(*item, 0, 0, align, RowText(c, r), false, box)) return false;
        }
      }
    }
    y += pitch;
    Outer(y);

    // Page sums: tax-exclusive for the 外税 kinds (4..6), else tax-inclusive.
    const int taxKind = sheets_.Format().ItemIndex(FormatRow::kValueCol, FormatRow::kTaxKind) + 1;
    const int part = taxKind >= 4 && taxKind <= 6 ? TotalsTable::kTaxExcluded : TotalsTable::kTaxIncluded;
    struct PageSum {
      const char* key;
      int column;
      QString text;
    };
    // These are page k's sums. The gross rate always comes from the tax-included part and gets a %
    // sign.
    const PageSum sums[4] = {
        {"PgeKin", DetailCol::kAmount, Amount(totals_.At(part, TotalsTable::kAmount, k))},
        {"PgeGen", DetailCol::kCostAmount, Amount(totals_.At(part, TotalsTable::kCost, k))},
        {"PgeAra", DetailCol::kGrossAmount, Amount(totals_.At(part, TotalsTable::kGross, k))},
        {"PgeRit", DetailCol::kGrossRate,
         Rate(totals_.At(TotalsTable::kTaxIncluded, TotalsTable::kGrossRate, k)) + QStringLiteral("%")},
    };
    for (const PageSum& sum : sums) {
      const auto item = Item(sum.key);
      // Drawn in the band of height Sum below the rows, passing page 0 where EndRow and NxtPge
      // pass k.
      if (item && !BandText(*item, 0, y, sumHeight, QStringLiteral("頁計－") + ColumnName(sum.column) + h + sum.text))
        return false;
    }
    y += sumHeight;
    Outer(y);
    // The last page shows the totals read at index 0 instead of page k. Other pages show the
    // NxtPge text in the same band, and the band's height is added either way.
    if (k == run_.pageCount) {
      const struct {
        const char* key;
        QString caption;
        int part;
      } lines[3] = {{"MnyInc", s_.settings.qMnyInc, TotalsTable::kTaxIncluded},
                    {"MnyNon", s_.settings.qMnyNon, TotalsTable::kTaxExcluded},
                    {"MnyTax", s_.settings.qMnyTax, TotalsTable::kTax}};
      for (const auto& line : lines) {
        const auto item = Item(line.key);
        if (item && !BandText(*item, 0, y, sumHeight,
                              line.caption + h + Amount(totals_.At(line.part, TotalsTable::kAmount, 0))))
          return false;
      }
    } else if (const auto next = Item("NxtPge")) {
      if (!BandText(*next, k, y, sumHeight, s_.settings.qNxtPge)) return false;
    }
    y += sumHeight;
    Outer(y);
    return true;
  }

  DocumentSheets& sheets_;
  const Sheet& detail_;
  std::optional<LayoutItem> columns_[16];
  TotalsTable totals_;
};

}  // namespace

bool PrintDocList(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                  DocumentSheets& sheets, const QList<LayoutItem>& items) {
  // The printer exists only for this call, so the references it keeps never outlive the arguments
  // they refer to.
  return ListPrinter(drawing, job, run, snapshot, sheets, items).Run();
}

bool PrintBudgetSheet(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                      DocumentSheets& sheets, const QList<LayoutItem>& items) {
  return BudgetPrinter(drawing, job, run, snapshot, sheets, items).Run();
}

}  // namespace lks
