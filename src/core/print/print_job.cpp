/*
 * Drives a print run from the current settings to finished pages. TakePrintSnapshot copies the
 * settings a run reads, and PreparePrintRun turns the sheets and the layout's settings cells into
 * a PrintRun while clamping the job's page range in place. RunPrintJob sets up the surface and
 * calls PreparePrintRun. It then applies the layout's origin and fallback font to the parsed items
 * and hands them to the composer of the job's kind. Finally it ends or discards the document. The
 * job's continueRun flag is read only after composition, so a cancel during composition discards
 * every page.
 */
#include "core/print/print_job.h"

#include "core/calc/detail_calc.h"
#include "core/calc/detail_settings.h"
#include "core/calc/parse_number.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/print/doc_printer.h"
#include "core/print/layout_item.h"
#include "core/print/list_printer.h"
#include "core/print/print_drawing.h"
#include "core/print/print_options.h"
#include "core/print/print_request.h"
#include "core/print/print_surface.h"
#include "core/shell/answerer.h"
#include "core/shell/app_state.h"

namespace lks {

PrintSnapshot TakePrintSnapshot() {
  PrintSnapshot s;
  s.settings = CurrentPrintSettings();
  const InitialSettings& initial = Settings().Initial;
  s.detailTotalOrder = initial.DetailTotalOrder;
  // An out-of-range digit setting falls back to 1, so 0 or 7 both give 1.
  s.amountDigitSetting = initial.lKtaKin >= 1 && initial.lKtaKin <= 5 ? initial.lKtaKin : 1;
  // Entry 2 of the thousands-separator settings drives amounts and entry 3 drives rates.
  s.amountSeparators = initial.ThousandsSeparators[2];
  s.rateSeparators = initial.ThousandsSeparators[3];
  for (int i = 0; i < 15; ++i) s.detailColumnNames[i] = initial.DetailColumnNames[i];
  const ScreenSettings& screen = Settings().Screen;
  s.colorPrinting = screen.ColorPrinting;
  s.useLayoutPaper = screen.UseLayoutPaper;
  s.adoptedStyle = screen.AdoptedStyle;
  s.styles = CompanyStyles();
  s.maxLogos = App().MaxLogos;
  s.maxStyles = App().MaxStyles;
  // A list run clamps its last row to this count instead of to a page count.
  s.listRowCount = Docs().List().MaxRows();
  return s;
}

QString PrintDocumentName() { return QStringLiteral("『ルクサン』印刷"); }

QString PrintDocumentTitle(int kind, DocumentSheets& sheets) {
  if (kind == kOutputList) {
    const int group = App().CurrentGroup;
    // Gives for example "一覧（グループ(3)：" followed by the group's name and "）".
    return QStringLiteral("一覧（グループ(") + QString::number(group) + QStringLiteral(")：") + GroupName(group) +
           QStringLiteral("）");
  }
  QStringList parts;
  // Document kind n takes name n - 1; QList::value gives an empty string for a kind with no name.
  parts << (kind == kOutputBudget ? QStringLiteral("実行予算書") : DocumentTypeNames().value(kind - 1));
  const QString number = GetCellText(sheets.Customer(), 1, customer_row::kNumber).trimmed();
  if (!number.isEmpty()) parts << QStringLiteral("№") + number;
  const QString title = GetCellText(sheets.Format(), FormatRow::kValueCol, FormatRow::kTitle).trimmed();
  if (!title.isEmpty()) parts << title;
  return parts.join(QLatin1Char(' '));
}

QString PageCountWarningText() {
  return QStringLiteral(
             "「印刷値設定」の座標設定値がページの許容範囲より大きいため複数ページにまたがっている可能性があります。") +
         QStringLiteral("\r\r") + QStringLiteral("プリンタの設定及び「印刷値設定」等をご確認ください。");
}

bool PreparePrintRun(PrintJob& job, const PrintSnapshot& snapshot, DocumentSheets& sheets, PrintRun& run) {
  // Reset so that nothing from an earlier run survives into this one.
  run = PrintRun{};
  // Loading and typing keep the lines per page within their range; a sheet
  // holding anything else cannot be laid out in pages.
  run.rowsPerPage = ReadDocumentSettings(sheets.Format()).ValidLinesPerPage();
  // Only the list may run without valid lines per page, since it does not lay out detail rows.
  if (run.rowsPerPage < 1 && job.kind != kOutputList) return false;
  const LastDetailRow last = FindLastDetailRow(sheets.Detail(), run.rowsPerPage);
  // An empty detail sheet still counts as one page.
  run.pageCount = last.pageCount < 1 ? 1 : last.pageCount;
  run.lastRow = last.lastRow;
  // First is raised to 1 but never capped, so a first beyond the pages leaves first above last and
  // an expected count of zero or less.
  auto clampIntegrated = [&job](int pages) {
    if (job.first < 1) job.first = 1;
    if (job.last < 1) job.last = 1;
    if (job.last > pages) job.last = pages;
  };
  if (job.kind == kOutputList) {
    // Each kind keeps its paper and line settings at its own cell numbers, so each branch reads
    // different cells.
    const LayoutSettingsCells cells(job.settingsText, 6);
    run.paper = cells.Cell(14);
    run.outerLine = cells.Cell(11);
    run.innerLine = cells.Cell(17);
    run.docsPerPage = ParseInt32(cells.Cell(5));
    // No page could hold a document, or more than the screen lets be set.
    if (run.docsPerPage < 1 || run.docsPerPage > kSettingWholeLimit) return false;
    clampIntegrated(snapshot.listRowCount);
    // Rounds the rows up to whole pages; for example, first 1, last 25 and 10 documents per page
    // give (25 + 10 - 1) / 10 = 3.
    run.expectedPages = (job.last + run.docsPerPage - job.first) / run.docsPerPage;
  } else if (job.kind == kOutputBudget) {
    const LayoutSettingsCells cells(job.settingsText, 6);
    run.paper = cells.Cell(14);
    run.outerLine = cells.Cell(5);
    run.innerLine = cells.Cell(11);
    clampIntegrated(run.pageCount);
    run.expectedPages = job.last - job.first + 1;
  } else if (job.kind >= 1 && job.kind <= doc_kind::kCount) {
    const LayoutSettingsCells cells(job.settingsText, 9);
    run.paper = cells.Cell(20);
    run.outerLine = cells.Cell(14);
    run.innerLine = cells.Cell(23);
    run.form = cells.Cell(29);
    run.stampLine = cells.Cell(5);
    run.memoIndent = ParseDouble(cells.Cell(8));
    // Written as a negation so that a NaN also falls back to 0.
    if (!(run.memoIndent >= 0 && run.memoIndent <= kSettingDecimalLimit)) run.memoIndent = 0;
    run.pageNoOnSinglePage = cells.Cell(17) == QLatin1String("1");
    run.remarksAuto = cells.Cell(26) == QLatin1String("1");
    // The separated form accepts page 0 as its first page, and its last page is only capped at the
    // page count; first 0 and last 3 expect 4 pages.
    if (run.Separated()) {
      if (job.first < 0) job.first = 0;
      if (job.last > run.pageCount) job.last = run.pageCount;
    } else {
      clampIntegrated(run.pageCount);
    }
    run.expectedPages = job.last - job.first + 1;
  } else {
    return false;
  }
  return true;
}

bool RunPrintJob(PrintJob& job, PrintSurface& surface, const PrintSnapshot& snapshot, DocumentSheets& sheets) {
  surface.SetColorMode(snapshot.colorPrinting);
  surface.SetDocumentName(PrintDocumentTitle(job.kind, sheets));
  // A preview always makes one copy, and copies below 1 become 1.
  surface.SetCopies(job.preview ? 1 : (job.copies < 1 ? 1 : job.copies));

  PrintRun run;
  if (!PreparePrintRun(job, snapshot, sheets, run)) return false;
  // A list range that starts beyond the last list row: no pages, no warning.
  if (job.kind == kOutputList && run.expectedPages <= 0) return true;
  // Otherwise the surface keeps whatever paper and orientation it already has.
  if (snapshot.useLayoutPaper) {
    const PaperSpec paper = PaperOf(run.paper);
    surface.SetOrientation(paper.landscape);
    surface.SetPaperSize(paper.windowsCode);
  }

  if (!surface.StartDocument()) return false;
  QList<LayoutItem> items = ParseLayoutItems(job.itemsText);
  // Without an "Stt" item the origin stays at 0, 0.
  if (const auto stt = FindLayoutItem(items, QStringLiteral("Stt"))) {
    run.originX = stt->x1;
    run.originY = stt->y1;
  }
  // Items without a font get the common font, or "ＭＳ Ｐゴシック" when the common name is empty.
  const QString font = snapshot.settings.qFntNme.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック")
                                                            : snapshot.settings.qFntNme;
  for (LayoutItem& item : items)
    if (item.fontName.isEmpty()) item.fontName = font;

  PrintDrawing drawing(surface, job, run.originX, run.originY);
  bool composed = false;
  if (job.kind >= 1 && job.kind <= doc_kind::kCount)
    composed = PrintDocument(drawing, job, run, snapshot, sheets, items);
  else if (job.kind == kOutputList)
    composed = PrintDocList(drawing, job, run, snapshot, sheets, items);
  else if (job.kind == kOutputBudget)
    composed = PrintBudgetSheet(drawing, job, run, snapshot, sheets, items);
  // A cancel pressed during composition or a failed surface throws away the pages already drawn.
  composed = composed && job.continueRun && surface.Ok();
  if (!composed) {
    surface.DiscardDocument();
    return false;
  }
  if (!surface.EndDocument()) return false;
  // A mismatch only warns; the run still counts as printed.
  if (surface.PageCount() != run.expectedPages) {
    MessageBoxSpec box;
    box.title = FrameTitle(QStringLiteral("印刷／印刷プレビュ"));
    box.text = PageCountWarningText();
    box.icon = MsgIcon::Warning;
    CurrentAnswerer().Message(box);
  }
  return true;
}

}  // namespace lks
