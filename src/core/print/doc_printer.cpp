/*
 * Draws every page of one business document through PrintDrawing. PrintDocument builds a
 * DocPrinter, whose Run first works out the document settings, totals and per-rate totals from the
 * sheets, then draws each page in the job's range. A page is built from blocks: decorations and
 * logos, header, stamp frames, detail table with its totals and rate summary, and remarks. Each
 * block looks up layout items by key and skips any item the layout lacks, shifting item
 * coordinates by the drawing's origin. Every block returns false to end the run when a draw fails
 * or the drawing says not to continue.
 */
#include "core/print/doc_printer.h"

#include <array>
#include <cmath>

#include "core/calc/decimal_text.h"
#include "core/calc/parse_number.h"
#include "core/calc/detail_settings.h"
#include "core/calc/document_totals.h"
#include "core/calc/row_type.h"
#include "core/calc/tax.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/print/print_numbers.h"
#include "core/print/print_options.h"
#include "core/print/qualified_invoice_check.h"
#include "core/shell/feedback.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

// The order of these keys is the order of the detail sheet's columns from column 2 on, and of the
// column edges x[] built in DetailBlock.
constexpr int kColumns = 14;
constexpr const char* kColumnKeys[kColumns] = {"Hin1", "Hin2",   "Suu",    "Tni",    "Tnk",    "Kin",    "Tek",
                                               "Rit",  "Hyo",    "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"};
// Columns drawn right-aligned as numbers, and those among them with the mark.
constexpr bool kNumeric[kColumns] = {false, false, true, false, true, true, false,
                                     true,  true,  true, true,  true, true, true};
constexpr bool kWithMark[kColumns] = {false, false, false, false, true, true, false,
                                      false, true,  true,  true,  true, true, false};
// Indexed by a row type's value minus one, so row types map to these style items in this order.
constexpr const char* kRowStyleKeys[6] = {"RowTuu", "RowNeb", "RowSumS", "RowSumM", "RowSumL", "RowMmo"};
// Gap kept between a text box and the lines of its column or row.
constexpr double kInset = 0.4;

// Holds references to everything a page needs plus the totals Run works out; one instance draws
// one job and is then discarded.
class DocPrinter {
 public:
  DocPrinter(PrintDrawing& d, PrintJob& job, const PrintRun& run, const PrintSnapshot& s, DocumentSheets& sheets,
             const QList<LayoutItem>& items)
      : d_(d), job_(job), run_(run), s_(s), p_(s.settings), sheets_(sheets), items_(items) {}

  bool Run();

 private:
  // Empty when the layout has no item with this key; callers treat that as "draw nothing".
  std::optional<LayoutItem> Item(const char* key) const {
    return FindLayoutItem(items_, QString::fromLatin1(key));
  }
  // A missing item counts as success, so a layout that omits a field prints without it; only a
  // failed draw returns false.
  bool Text(const char* key, int page, const QString& text) {
    const auto item = Item(key);
    return !item || d_.DrawItemText(*item, 0, page, QStringLiteral("左上"), text, false);
  }
  double Ox() const { return d_.OriginX(); }
  double Oy() const { return d_.OriginY(); }
  // Turns a box in layout coordinates into surface coordinates by shifting both corners by the
  // origin.
  MmBox Page(double x1, double y1, double x2, double y2) const { return {x1 + Ox(), y1 + Oy(), x2 + Ox(), y2 + Oy()}; }

  bool IntegratedPage(int q);
  bool SeparatedPage(int q);
  bool GradientsAndLogos(int p);
  bool HeaderBlock(int p);
  bool StampFrames(int p);
  bool DetailBlock(int q, double& bottom);
  bool RemarksBlock(int q, double bottom);
  bool RateSummary(double left, double right, double top);
  bool ReducedRateRow(int row) const;
  QString Amount(Fixed value) const;
  QString PresentedTotal() const;

  PrintDrawing& d_;
  PrintJob& job_;
  const PrintRun& run_;
  const PrintSnapshot& s_;
  // The snapshot's print settings, bound once so the blocks can read them directly.
  const PrintSettings& p_;
  DocumentSheets& sheets_;
  const QList<LayoutItem>& items_;
  // Filled once by Run before the first page, so every page reads the same totals.
  TotalsTable totals_;
  // Qualified invoices: the document's settings and its totals per rate.
  DocumentSettings doc_;
  std::vector<RateTotal> rates_;
};

bool DocPrinter::Run() {
  Feedback& feedback = CurrentFeedback();
  // Progress is shown only when really printing, and its step count allows one more than the
  // expected pages.
  if (!job_.preview) feedback.Progress(ProgressStep::Start, run_.expectedPages + 1);
  // Settings, totals and rates must be ready before any block draws, since the header, total lines
  // and rate summary read them.
  doc_ = ReadDocumentSettings(sheets_.Format());
  DocumentTotals computed = CalcDocumentTotals(sheets_.Detail(), doc_);
  totals_ = computed.totals;
  // Only the per-rate totals of index 0 are kept for the rate summary.
  rates_ = computed.RatesOf(0);
  for (int q = 0; q <= run_.pageCount; ++q) {
    // Pages outside the requested range are skipped without drawing; page 0 is the separated
    // layout's cover.
    if (q < job_.first || q > job_.last) continue;
    if (!job_.preview) feedback.Progress(ProgressStep::Advance, 1);
    const bool ok = run_.Separated() ? SeparatedPage(q) : IntegratedPage(q);
    // Stops at the first failed page, a cancelled job or a surface error, leaving later pages
    // undrawn.
    if (!ok || !job_.continueRun || !d_.Surface().Ok()) return false;
    // A new page is started only between pages of the range, so the last drawn page is not
    // followed by a blank one.
    if (q < job_.last && !d_.Surface().NewPage()) return false;
  }
  if (!job_.preview) {
    feedback.Progress(ProgressStep::Full, 0);
    // Holds the full bar for half a second before the progress closes.
    feedback.Pause(500);
    feedback.Progress(ProgressStep::End, 0);
  }
  return true;
}

bool DocPrinter::IntegratedPage(int q) {
  // Integrated pages are numbered from 1; page 0 belongs to the separated layout's cover and draws
  // nothing here.
  if (q < 1) return true;
  double bottom = 0;
  return HeaderBlock(q) && DetailBlock(q, bottom) && RemarksBlock(q, bottom);
}

bool DocPrinter::SeparatedPage(int q) {
  // The cover carries the whole header and no details.
  if (q == 0) return HeaderBlock(0);
  // Detail pages pass q + 1 as the page number to the decorations and logos, one past their detail
  // page number, as the cover counts first.
  if (!GradientsAndLogos(q + 1)) return false;
  // The cover counts as page 1: with pageCount 3, detail page q = 2 reads " Page: 3 / 4 ".
  const QString pageText = QStringLiteral(" Page: ") + QString::number(q + 1) + QStringLiteral(" / ") +
                           QString::number(run_.pageCount + 1) + QStringLiteral(" ");
  if (!Text("Pge", 0, pageText)) return false;
  // Of the header, detail pages repeat only the page number and the customer number.
  if (!Text("Nbr", 0, GetCellText(sheets_.Customer(), header_col::kValue, customer_row::kNumber))) return false;
  double bottom = 0;
  return DetailBlock(q, bottom) && RemarksBlock(q, bottom);
}

bool DocPrinter::GradientsAndLogos(int p) {
  const int cornerBases[4] = {p_.lGraCorLT, p_.lGraCorRT, p_.lGraCorLB, p_.lGraCorRB};
  for (int i = 1; i <= 4; ++i) {
    const auto cor = FindLayoutItem(items_, QStringLiteral("Cor%1").arg(i));
    if (!cor || !cor->PrintsOn(p)) continue;
    // Cor1 to Cor4 take the order of the bases: 2 and 4 anchor at the item's right edge, 3 and 4
    // at its bottom.
    const double x = (i == 2 || i == 4) ? cor->x2 : cor->x1;
    const double y = (i == 3 || i == 4) ? cor->y2 : cor->y1;
    d_.DrawGradientCorner(i, x + Ox(), y + Oy(), cor->width, cornerBases[i - 1]);
    if (!d_.Continue()) return false;
  }
  const int edgeBases[4] = {p_.lGraLinTop, p_.lGraLinBtm, p_.lGraLinLft, p_.lGraLinRit};
  // Lin1 and Lin2 are drawn as "y" bands and Lin3 and Lin4 as "x" bands, with kinds 2 and 3 in
  // each pair.
  const char* const directions[4] = {"y", "y", "x", "x"};
  const int kinds[4] = {2, 3, 2, 3};
  for (int i = 1; i <= 4; ++i) {
    const auto lin = FindLayoutItem(items_, QStringLiteral("Lin%1").arg(i));
    if (!lin || !lin->PrintsOn(p)) continue;
    d_.DrawGradientBand(QString::fromLatin1(directions[i - 1]), kinds[i - 1], Page(lin->x1, lin->y1, lin->x2, lin->y2),
                        edgeBases[i - 1]);
    if (!d_.Continue()) return false;
  }
  // Logo keys are two-digit (Lgo01, Lgo02 and so on), up to the smaller of the snapshot's logo
  // count and kLogoFiles.
  for (int i = 1; i <= s_.maxLogos && i <= kLogoFiles; ++i) {
    const auto logo = FindLayoutItem(items_, QStringLiteral("Lgo%1").arg(i, 2, 10, QLatin1Char('0')));
    if (!logo || !logo->PrintsOn(p)) continue;
    d_.Surface().DrawPicture(p_.qFilLgo[i - 1], logo->x1 + Ox(), logo->y1 + Oy());  // a missing file draws nothing
    if (!d_.Continue()) return false;
  }
  return true;
}

bool DocPrinter::HeaderBlock(int p) {
  // Decorations and stamp frames are drawn first, so the texts below lie over them.
  if (!GradientsAndLogos(p) || !StampFrames(p)) return false;
  const Sheet& kindSheet = sheets_.DocKind(job_.kind);
  // Title.
  const QString title = GetCellText(kindSheet, header_col::kValue, tab_row::kDocName);
  // An empty title draws nothing even when its item is placed.
  if (const auto doc = Item("AaoDoc"); doc && doc->PrintsOn(p) && !title.isEmpty()) {
    if (!doc->shaded) {
      if (!d_.DrawItemText(*doc, 0, p, QStringLiteral("左上"), title, false)) return false;
    } else {
      d_.SetItemFont(*doc);
      // The first argument is true only for shade settings 6 through 10.
      d_.DrawShadedTitle(p_.lNetDoc >= 6 && p_.lNetDoc <= 10, ShadeColorOf(ShadeArea::Title, p_.lNetDoc, p_.lClrDoc),
                         ColorFromNumber(doc->color), doc->x1 + Ox(), doc->y1 + Oy(), doc->pitch, title);
      if (!d_.Continue()) return false;
    }
  }
  // Page number: on a separated cover n and N count the cover too.
  const bool cover = run_.Separated();
  // A one-page document that is not separated prints no number unless the option asks for one; an
  // integrated run of 3 pages prints " Page: 2 / 3 " on page 2.
  if (cover || run_.pageCount != 1 || run_.pageNoOnSinglePage) {
    const int n = cover ? p + 1 : p, total = cover ? run_.pageCount + 1 : run_.pageCount;
    if (!Text("Pge", p, QStringLiteral(" Page: %1 / %2 ").arg(n).arg(total))) return false;
  }
  const Sheet& format = sheets_.Format();
  // These items take consecutive format-sheet rows from kTitle; the customer items below likewise
  // take consecutive rows from kNumber.
  const char* const formatKeys[] = {"Anken", "Obo1", "Obo2"};
  for (int i = 0; i < 3; ++i)
    if (!Text(formatKeys[i], p, GetCellText(format, FormatRow::kValueCol, FormatRow::kTitle + i))) return false;
  const Sheet& customer = sheets_.Customer();
  const char* const customerKeys[] = {"Nbr", "Zip", "Adr1", "Adr2"};
  for (int i = 0; i < 4; ++i)
    if (!Text(customerKeys[i], p, GetCellText(customer, header_col::kValue, customer_row::kNumber + i))) return false;
  const QString honorifics[3] = {p_.qHon1, p_.qHon2, p_.qHon3};
  const char* const nameKeys[] = {"Nme1", "Nme2", "Nme3"};
  for (int i = 0; i < 3; ++i) {
    QString name = GetCellText(customer, header_col::kValue, customer_row::kName1 + i);
    // The honorific is added only to a name that is not blank, so an empty name line stays empty.
    if (!TrimTrailing(name).isEmpty()) name += honorifics[i];
    if (!Text(nameKeys[i], p, name)) return false;
  }
  // The style is 1-based; a value outside 1..styles.size() prints every company line blank instead
  // of reading out of range.
  const int style = PrintedCompanyStyle(format, s_);
  for (int i = 1; i <= kStyleLines; ++i) {
    const QString line = style >= 1 && style <= s_.styles.size() ? s_.styles[style - 1].Lines[i - 1] : QString();
    // Keys are zero-padded to two digits: Cop01, Cop02 and so on.
    if (!Text(QStringLiteral("Cop%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), p, line)) return false;
  }
  // Only a qualified invoice with a valid style and a non-empty registration number prints that
  // number.
  if (doc_.qualifiedInvoice && style >= 1 && style <= s_.styles.size()) {
    const QString number = s_.styles[style - 1].RegistrationNumber;
    if (!number.isEmpty() && !Text("Trn", p, QStringLiteral("登録番号：") + number)) return false;
  }
  // An era value of "1" selects the western date format; any other value selects the other format.
  const bool western = format.Text(FormatRow::kValueCol, FormatRow::kEra) == QLatin1String("1");
  if (!Text("Dte", p, FormatPrintDate(GetCellText(kindSheet, header_col::kValue, tab_row::kDate), western)))
    return false;
  // AaoDoc1 to AaoDoc7 take the kind sheet's consecutive text rows from kText1.
  for (int i = 1; i <= 7; ++i)
    if (!Text(QStringLiteral("AaoDoc%1").arg(i).toLatin1().constData(), p,
              GetCellText(kindSheet, header_col::kValue, tab_row::kText1 + i - 1)))
      return false;
  // Document kinds without a presented-amount label print no headline amount.
  if (!PresentedAmountLabel(job_.kind).isEmpty())
    if (!Text("MnyPut", p, PresentedTotal())) return false;
  return true;
}

// The billed amount of the headline. On a qualified invoice it is the sum of
// the rates' amounts and taxes printed beside the totals: rounding it to a
// money unit would recompute the tax at one rate over every rate, so there
// the presented-total rounding is not applied (a rounding the customer is to
// see is a discount row at each rate).
QString DocPrinter::PresentedTotal() const {
  const Sheet& format = sheets_.Format();
  // ItemIndex is 0-based, so the format sheet's first choice becomes rounding 1.
  const int rounding =
      doc_.qualifiedInvoice ? 1 : format.ItemIndex(FormatRow::kValueCol, FormatRow::kPresentedRounding) + 1;
  const PresentedAmounts amounts = RoundPresentedAmount(
      doc_.taxKind, doc_.taxRate, rounding,
      {totals_.At(TotalsTable::kTaxIncluded, TotalsTable::kAmount, 0),
       totals_.At(TotalsTable::kTaxExcluded, TotalsTable::kAmount, 0),
       totals_.At(TotalsTable::kTax, TotalsTable::kAmount, 0)});
  // The amount digit setting is passed 0-based.
  return PresentedAmountLabel(job_.kind) +
         PresentedAmountText(p_.lPutKnd, p_.qPutFront, p_.qPutBack, amounts.inc, amounts.non, amounts.tax,
                             s_.amountDigitSetting - 1, s_.amountSeparators) +
         QStringLiteral(" ");
}

bool DocPrinter::StampFrames(int p) {
  const auto frame = Item("StampFra");
  if (!frame || !frame->PrintsOn(p)) return true;
  // The clamp keeps n at least 1, so the division below is never by zero and xs has room for the n
  // + 1 edges.
  const int n = std::clamp(p_.lStampS, 1, kStampBoxes);
  const QColor pen = ColorFromNumber(frame->color);
  const double width = PenWidthOf(run_.stampLine);
  std::array<double, kStampBoxes + 1> xs{};
  // Boxes are equal: a frame from 100 to 160 with n = 3 gets edges 100, 120, 140, 160 before the
  // origin shift.
  for (int j = 0; j <= n; ++j) xs[j] = Ox() + frame->x1 + (frame->x2 - frame->x1) * j / n;
  const double top = frame->y1 + Oy(), bottom = frame->y2 + Oy();
  if (const auto hed = Item("StampHed"); hed && hed->PrintsOn(p)) {
    // The heading band runs from the frame's top down to the heading item's own bottom edge.
    const double band = hed->y2 + Oy();
    if (hed->shaded) {
      // Shade settings 1 to 3 draw gradients; any other setting draws a flat fill.
      if (p_.lNetStamp >= 1 && p_.lNetStamp <= 3)
        d_.DrawGradientBand(QStringLiteral("y"), p_.lNetStamp, {xs[0], top, xs[n], band}, p_.lClrStamp);
      else
        d_.DrawFilledBox(pen, ShadeColorOf(ShadeArea::Stamp, p_.lNetStamp, p_.lClrStamp), 0, width,
                         {xs[0], top, xs[n], band});
    }
    d_.DrawLines(QStringLiteral("x"), pen, width, xs[0], xs[n], band);
    d_.SetItemFont(*hed);
    for (int j = 0; j < n; ++j)
      d_.DrawBoxedText(QStringLiteral("中央"), ColorFromNumber(hed->color), {xs[j], top, xs[j + 1], band},
                       p_.qStampHed[j]);
    if (!d_.Continue()) return false;
  }
  // The frame box and the dividers between boxes are drawn last, over the heading band.
  d_.DrawFilledBox(pen, pen, 1, width, {xs[0], top, xs[n], bottom});
  for (int j = 1; j < n; ++j) d_.DrawLines(QStringLiteral("y"), pen, width, top, bottom, xs[j]);
  return d_.Continue();
}

// Builds column edges x[] and row tops y[], then draws the frame, headings and this page's rows,
// and on the last page the total lines. bottom is set to the lowest edge drawn, so RemarksBlock
// can follow it.
bool DocPrinter::DetailBlock(int q, double& bottom) {
  const int rows = run_.rowsPerPage;
  std::array<std::optional<LayoutItem>, kColumns> column;
  std::array<bool, kColumns> prints{};
  std::array<double, kColumns + 1> x{};
  const auto fra = Item("AamFra"), hed = Item("AamHed"), con = Item("AamCon"), sum = Item("SumHed");
  x[0] = fra ? fra->x1 : 0;
  for (int i = 0; i < kColumns; ++i) {
    column[i] = Item(kColumnKeys[i]);
    // Columns 0 and 5 (Hin1 and Kin) are always drawn, whatever their print flag; any other column
    // needs a layout item with print set.
    prints[i] = i == 0 || i == 5 || (column[i] && column[i]->print);
    // A hidden or missing column gets zero width, so the columns after it close up.
    x[i + 1] = x[i] + (prints[i] && column[i] ? column[i]->width : 0);
  }
  // y[k]: top of slot k (1..rows), y[rows + 1] the bottom of the last row,
  // then the three total lines.
  std::vector<double> y(rows + 5, 0);
  y[0] = fra ? fra->y1 : 0;
  // The heading's height counts only when the heading prints.
  y[1] = y[0] + (hed && hed->print ? hed->pitch : 0);
  for (int k = 2; k <= rows + 1; ++k) y[k] = y[k - 1] + (con ? con->pitch : 0);
  const double sumPitch = sum ? std::nearbyint(double(sum->pitch)) : 0;  // halves to even
  for (int k = rows + 2; k <= rows + 4; ++k) y[k] = y[k - 1] + sumPitch;
  const int b = rows + 1;
  // Total captions start after Hin2 when it prints, otherwise after Hin1, and end at x[5]; the
  // amounts fill column 5, from x[5] to x[6].
  const double t = prints[1] ? x[2] : x[1];
  const bool last = q == run_.pageCount;
  // When the frame does not print, bottom stays at the last row's lower edge.
  bottom = y[b];
  const std::optional<LayoutItem> totalItems[3] = {Item("MnyInc"), Item("MnyNon"), Item("MnyTax")};
  // Only printed total items count, so hidden ones leave no empty line.
  int totalLines = 0;
  for (const auto& item : totalItems)
    if (item && item->print) ++totalLines;
  const auto next = Item("NxtPge");

  if (fra && fra->print) {
    const QColor pen = ColorFromNumber(fra->color);
    const double outer = PenWidthOf(run_.outerLine), inner = PenWidthOf(run_.innerLine);
    if (hed && hed->print && hed->shaded) {
      if (p_.lNetAamHed >= 1 && p_.lNetAamHed <= 3)
        d_.DrawGradientBand(QStringLiteral("y"), p_.lNetAamHed, Page(x[0], y[0], x[kColumns], y[1]), p_.lClrAamHed);
      else
        d_.DrawFilledBox(pen, ShadeColorOf(ShadeArea::DetailHeading, p_.lNetAamHed, p_.lClrAamHed), 0, outer,
                         Page(x[0], y[0], x[kColumns], y[1]));
    }
    d_.DrawFilledBox(pen, pen, 1, outer, Page(x[0], y[0], x[kColumns], y[1]));
    d_.DrawFilledBox(pen, pen, 1, outer, Page(x[0], y[1], x[kColumns], y[b]));
    if (last) {
      if (sum && sum->shaded) {
        for (int j = 1; j <= totalLines; ++j) {
          // Each shaded total line spans from the captions' start to the end of column 5.
          const MmBox line = Page(t, y[b + j - 1], x[6], y[b + j]);
          if (p_.lNetAamSum >= 1 && p_.lNetAamSum <= 3)
            d_.DrawGradientBand(QStringLiteral("y"), p_.lNetAamSum, line, p_.lClrAamSum);
          else
            d_.DrawFilledBox(pen, ShadeColorOf(ShadeArea::DetailTotals, p_.lNetAamSum, p_.lClrAamSum), 0, outer,
                             line);
        }
      }
      if (totalLines > 0) {
        d_.DrawFilledBox(pen, pen, 1, outer, Page(x[0], y[b], x[kColumns], y[b + totalLines]));
        d_.DrawLines(QStringLiteral("y"), pen, outer, y[b] + Oy(), y[b + totalLines] + Oy(), t + Ox(), x[5] + Ox(),
                     x[6] + Ox());
        // With two lines, one divider is drawn and -1 is passed for the second; with three lines,
        // dividers go below the first and the second.
        if (totalLines >= 2)
          d_.DrawLines(QStringLiteral("x"), pen, inner, t + Ox(), x[6] + Ox(), y[b + 1] + Oy(),
                       totalLines == 3 ? y[b + 2] + Oy() : -1);
      }
      bottom = y[b + totalLines];
    } else if (next && next->print) {
      d_.DrawFilledBox(pen, pen, 1, outer, Page(x[0], y[b], x[kColumns], y[b] + next->pitch));
      bottom = y[b] + next->pitch;
    }
    const std::optional<LayoutItem> stripes[2] = {Item("RowAam1"), Item("RowAam2")};
    for (int k = 1; k <= rows; ++k) {
      // RowAam1 shades the odd slots and RowAam2 the even ones.
      const auto& stripe = stripes[(k - 1) % 2];
      if (stripe && stripe->shaded)
        d_.DrawFilledBox(pen, ColorFromNumber(stripe->color), 0, inner, Page(x[0], y[k], x[kColumns], y[k + 1]));
      d_.DrawLines(QStringLiteral("x"), pen, inner, x[0] + Ox(), x[kColumns] + Ox(), y[k] + Oy());
    }
    // Vertical lines stand at the right edge of each printed column; a hidden column would only
    // repeat a line at the same x.
    for (int i = 1; i <= kColumns; ++i)
      if (prints[i - 1]) d_.DrawLines(QStringLiteral("y"), pen, inner, y[0] + Oy(), y[b] + Oy(), x[i] + Ox());
    if (!d_.Continue()) return false;
  }

  if (hed && hed->print) {
    d_.SetItemFont(*hed);
    for (int i = 1; i <= kColumns; ++i) {
      if (!prints[i - 1]) continue;
      d_.DrawBoxedText(QStringLiteral("中央"), ColorFromNumber(hed->color), Page(x[i - 1], y[0], x[i], y[1]),
                       TrimTrailing(s_.detailColumnNames[i]));
    }
    if (!d_.Continue()) return false;
  }

  const Sheet& detail = sheets_.Detail();
  const auto endRow = Item("EndRow");
  const auto markItem = Item("RedMrk");
  const bool reducedMark = doc_.qualifiedInvoice && markItem && markItem->print;
  std::array<std::optional<LayoutItem>, 6> styles;
  for (int i = 0; i < 6; ++i) styles[i] = Item(kRowStyleKeys[i]);
  for (int k = 1; k <= rows; ++k) {
    // Slot k of page q shows detail row rows*(q-1)+k: with 20 rows per page, page 2 starts at row
    // 21.
    const int r = rows * (q - 1) + k;
    if (r > run_.lastRow) {
      // Without an EndRow item the remaining slots stay empty; with one, its text goes in the
      // first slot past the last row, and the loop ends there.
      if (!endRow) continue;  // empty slots
      if (endRow->print &&
          !d_.DrawItemText(*endRow, 0, 0, QStringLiteral("左中"), p_.qEndRow, false,
                           MmBox{x[0] + kInset, y[k], x[1] - kInset, y[k + 1]}))
        return false;
      break;
    }
    // An unknown or blank type code is drawn as a normal row.
    const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, r)).value_or(RowType::Normal);
    const auto& style = styles[int(type) - 1];
    // A row whose style item the layout lacks is not drawn.
    if (!style) continue;
    const bool marked = reducedMark && ReducedRateRow(r);
    for (int i = 0; i < kColumns; ++i) {
      if (!prints[i]) continue;
      // Sheet columns start at 2, so column i reads sheet column i + 2.
      QString text = detail.Text(i + 2, r);
      // A reduced-rate row carries the mark before its name.
      if (i == 0 && marked) text = QStringLiteral("※") + text;
      if (text.isEmpty()) continue;
      MmBox box{x[i] + kInset, y[k], x[i + 1] - kInset, y[k + 1]};
      // A memo row's text runs from its column's start plus the memo indent to the frame's right
      // edge.
      if (type == RowType::Memo) {
        box.x1 = x[i] + run_.memoIndent + kInset;
        box.x2 = x[kColumns] - kInset;
      }
      if (kNumeric[i]) text = FormatPrintedNumber(kWithMark[i], text, p_.qMinus, p_.qAamFront);
      if (!d_.DrawItemText(*style, 0, 0, kNumeric[i] ? QStringLiteral("右中") : QStringLiteral("左中"), text, true,
                           box))
        return false;
    }
  }

  if (last) {
    // order lists the three lines, in the configured order, by 1-based index into totalItems,
    // captions and parts.
    const std::array<int, 3> order = DetailTotalLines(s_.detailTotalOrder);
    const QString captions[3] = {p_.qMnyInc, p_.qMnyNon, p_.qMnyTax};
    const int parts[3] = {TotalsTable::kTaxIncluded, TotalsTable::kTaxExcluded, TotalsTable::kTax};
    // The decimals come from the format sheet's choice index and are clamped to 0..4 below.
    const int decimals = sheets_.Format().ItemIndex(FormatRow::kValueCol, FormatRow::kDigitsAmount);
    int n = 0;
    for (int which : order) {
      const auto& item = totalItems[which - 1];
      if (!item || !item->print) continue;
      // n counts the lines drawn, so lines follow one another without gaps for hidden items.
      const MmBox caption{t + kInset, y[b + n], x[5] - kInset, y[b + n + 1]};
      const MmBox amount{x[5] + kInset, y[b + n], x[6] - kInset, y[b + n + 1]};
      const QString value = FormatPrintedNumber(
          true,
          FormatDecimal(false, s_.amountSeparators, 14, std::clamp(decimals, 0, 4), 0, 0, false,
                        RoundingMode::HalfUp, totals_.At(parts[which - 1], TotalsTable::kAmount, 0).ToText()),
          p_.qMinus, p_.qAamFront);
      if (!d_.DrawItemText(*item, 0, 0, QStringLiteral("中央"), captions[which - 1], true, caption)) return false;
      if (!d_.DrawItemText(*item, 0, 0, QStringLiteral("右中"), value, false, amount)) return false;
      ++n;
    }
    // The rate summary fills the space left of the total captions, from the frame's left edge,
    // starting at the first total line.
    if (doc_.qualifiedInvoice && !RateSummary(x[0], t, y[b])) return false;
  } else if (next && next->print) {
    // The note is placed by its item's offsets, measured from the frame's left edge and the last
    // row's bottom.
    if (!d_.DrawItemText(*next, 0, 0, QStringLiteral("左上"), p_.qNxtPge, true,
                         MmBox{x[0] + next->x1 + kInset, y[b] + next->y1, x[kColumns] - kInset,
                               y[b] + next->y1 + next->pitch}))
      return false;
  }
  return true;
}

bool DocPrinter::ReducedRateRow(int row) const {
  const Sheet& detail = sheets_.Detail();
  const auto type = RowTypeOfCode(detail.Text(DetailCol::kRowType, row));
  // Only item rows of a document that is not tax-free can carry the reduced-rate mark.
  if (!type || !IsItemRow(*type) || doc_.taxKind == TaxKind::TaxFree) return false;
  const Fixed own = ParseFixed(detail.Text(DetailCol::kRowTaxRate, row));
  // A zero rate on the row falls back to the document rate.
  return IsReducedRate(own.IsZero() ? doc_.taxRate : own);
}

QString DocPrinter::Amount(Fixed value) const {
  // Uses the document settings' decimals and a yen sign, unlike the detail totals, which use the
  // format sheet's digits and the amount prefix setting.
  const int decimals = std::clamp(doc_.AmountDecimals(), 0, 4);
  return FormatPrintedNumber(true,
                             FormatDecimal(false, s_.amountSeparators, 14, decimals, 0, 0, false,
                                           RoundingMode::HalfUp, value.ToText()),
                             p_.qMinus, QStringLiteral("¥"));
}

// The lines of a qualified invoice beside the total lines, from `left` (the
// detail frame's edge) to `right` (where the total captions begin): one line
// per rate that occurs ("10%対象 ¥… 消費税 ¥…"; for tax-included kinds the
// amount includes the tax and the tax reads "内消費税"), the rows without tax
// ("非課税 ¥…"), then the legend of the mark when a reduced rate occurs.
bool DocPrinter::RateSummary(double left, double right, double top) {
  const auto lines = Item("RatSum");
  const auto legend = Item("RedLgd");
  double y = top + (lines ? lines->y1 : 0);
  // Without the item, or with a pitch that is not positive, lines are 5 apart.
  const double pitch = lines && lines->pitch > 0 ? lines->pitch : 5;
  const double x = left + (lines ? lines->x1 : 0) + kInset;
  // The boxes below split w by fractions: caption 0–22%, amount 22–55%, tax caption 59–78%, tax
  // 78–100%; with w = 100 the amount box runs from 22 to 55.
  const double w = right - kInset - x;
  bool reduced = false;
  if (lines && lines->print) {
    const bool included = IsTaxIncluded(doc_.taxKind);
    for (const RateTotal& r : rates_) {
      reduced = reduced || (r.taxed && IsReducedRate(r.rate));
      const QString caption = r.taxed ? r.rate.ToText() + QStringLiteral("%対象") : QStringLiteral("非課税");
      // Tax-included kinds and untaxed rows show the amount including tax; other rows show it
      // without tax.
      const QString amount = Amount(included || !r.taxed ? r.included : r.excluded);
      const MmBox captionBox{x, y, x + w * 0.22, y + pitch};
      const MmBox amountBox{x + w * 0.22, y, x + w * 0.55, y + pitch};
      if (!d_.DrawItemText(*lines, 0, 0, QStringLiteral("左中"), caption, true, captionBox)) return false;
      if (!d_.DrawItemText(*lines, 0, 0, QStringLiteral("右中"), amount, true, amountBox)) return false;
      if (r.taxed) {
        const MmBox taxCaption{x + w * 0.59, y, x + w * 0.78, y + pitch};
        const MmBox taxBox{x + w * 0.78, y, x + w, y + pitch};
        const QString word = included ? QStringLiteral("内消費税") : QStringLiteral("消費税");
        if (!d_.DrawItemText(*lines, 0, 0, QStringLiteral("左中"), word, true, taxCaption)) return false;
        if (!d_.DrawItemText(*lines, 0, 0, QStringLiteral("右中"), Amount(r.tax), true, taxBox)) return false;
      }
      y += pitch;
    }
  } else {
    // The reduced flag is still worked out, so the mark's legend can print even when the rate
    // lines are hidden.
    for (const RateTotal& r : rates_) reduced = reduced || (r.taxed && IsReducedRate(r.rate));
  }
  // The legend goes on the line after the last rate line.
  if (reduced && legend && legend->print)
    return d_.DrawItemText(*legend, 0, 0, QStringLiteral("左中"), QStringLiteral("※は軽減税率対象"), true,
                           MmBox{x, y, x + w, y + pitch});
  return true;
}

bool DocPrinter::RemarksBlock(int q, double bottom) {
  const auto con = Item("AarCon");
  // Remark lines, and the heading's automatic offset, use the content item's pitch; without AarCon
  // it is 0.
  const double pitch = con ? con->pitch : 0;
  if (const auto hed = Item("AarHed")) {
    // With automatic placement the heading sits one pitch below the detail block's bottom;
    // otherwise it sits at its own position.
    const double top = run_.remarksAuto ? bottom + pitch : hed->y1;
    if (!d_.DrawItemText(*hed, 0, 0, QStringLiteral("左上"), p_.qAarHed, false,
                         MmBox{hed->x1, top, hed->x2, top}))
      return false;
  }
  if (con) {
    d_.SetItemFont(*con);
    const Sheet& remarks = sheets_.Remarks();
    // Automatically placed content starts one pitch below the heading.
    double top = run_.remarksAuto ? bottom + 2 * pitch : con->y1;
    for (int i = 1; i <= 3; ++i, top += pitch) {
      // Each page shows three remark rows: page q reads rows 3(q-1)+1 to 3q, so page 2 reads rows
      // 4 to 6.
      const QString line = GetCellText(remarks, remarks_col::kText, (q - 1) * 3 + i);
      if (!d_.DrawItemText(*con, 2, 0, QStringLiteral("左上"), line, false, MmBox{con->x1, top, con->x2, top}))
        return false;
    }
  }
  return true;
}

}  // namespace

bool PrintDocument(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                   DocumentSheets& sheets, const QList<LayoutItem>& items) {
  // The printer is a temporary that lives only for this call.
  return DocPrinter(drawing, job, run, snapshot, sheets, items).Run();
}

}  // namespace lks
