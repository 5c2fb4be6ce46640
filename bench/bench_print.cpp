// Printing a document to PDF: a 500-row 見積書 of 25 pages (20 lines per
// page, layout 一体型Ａ４縦) written by the print engine, against a bare
// QPdfWriter run that draws the same strings in the same fonts at the same
// positions (nothing else: no lines, boxes or shading). And the parsing of
// the texts of the 18 default layouts.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "core/documents/document_sheets.h"
#include "core/print/layout_item.h"
#include "core/print/painter_surface.h"
#include "core/print/print_fonts.h"
#include "core/print/print_job.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"
#include "support/sample_document.h"
#include "support/temp_folder.h"

namespace {

using namespace lks;

// Builds one shared 25-page sample document and times the print engine writing it to PDF against a
// bare QPdfWriter replay of the same texts. The engine's texts are captured once, outside any
// timed loop, by running the job through NotingPdfSurface. That surface forwards every call to a
// real PdfSurface and keeps a copy of each drawn text. The replay then walks those notes in order,
// adding pages and switching fonts only when the next note needs it. Shared() builds the fixture
// on first use, so the GUI application and tables exist before any font or painting work.
constexpr int kRows = 500;
constexpr int kLinesPerPage = 20;

// The texts the engine draws, with their page, font and position.
struct DrawnText {
  // The PdfSurface page count at the moment of drawing; the replay starts at page 1 and adds pages
  // until it reaches this value.
  int page;
  SurfaceFont font;
  // The replay multiplies these by dots per millimetre and adds the ascent to y, so it reads them
  // as millimetres with y at the top of the text.
  double x, y;
  QString text;
};

// A PDF surface that also notes every text it draws.
class NotingPdfSurface final : public PrintSurface {
 public:
  // Every call goes to the wrapped PdfSurface unchanged, so the engine's output is the same as
  // with a bare PdfSurface; only DrawText also records.
  explicit NotingPdfSurface(const QString& path) : pdf_(path) {}
  void SetDocumentName(const QString& n) override { pdf_.SetDocumentName(n); }
  void SetColorMode(bool c) override { pdf_.SetColorMode(c); }
  void SetCopies(int c) override { pdf_.SetCopies(c); }
  void SetOrientation(bool l) override { pdf_.SetOrientation(l); }
  void SetPaperSize(int code) override { pdf_.SetPaperSize(code); }
  bool StartDocument() override { return pdf_.StartDocument(); }
  bool NewPage() override { return pdf_.NewPage(); }
  bool EndDocument() override { return pdf_.EndDocument(); }
  void DiscardDocument() override { pdf_.DiscardDocument(); }
  int PageCount() const override { return pdf_.PageCount(); }
  void SetFont(const SurfaceFont& f) override { pdf_.SetFont(f); }
  const SurfaceFont& Font() const override { return pdf_.Font(); }
  double TextWidth(const QString& t) override { return pdf_.TextWidth(t); }
  double TextHeight(const QString& t) override { return pdf_.TextHeight(t); }
  void SetTextColor(const QColor& c) override { pdf_.SetTextColor(c); }
  void DrawText(double x, double y, const QString& t) override {
    // Recorded before drawing, with the page count and the font current at that moment.
    texts.push_back({pdf_.PageCount(), pdf_.Font(), x, y, t});
    pdf_.DrawText(x, y, t);
  }
  void SetPen(const QColor& c, double w, PenStyle s) override { pdf_.SetPen(c, w, s); }
  void SetBrush(const QColor& c, BrushStyle s) override { pdf_.SetBrush(c, s); }
  void DrawLine(double a, double b, double c, double d) override { pdf_.DrawLine(a, b, c, d); }
  void DrawRectangle(double a, double b, double c, double d, bool r) override { pdf_.DrawRectangle(a, b, c, d, r); }
  bool DrawPicture(const QString& p, double x, double y) override { return pdf_.DrawPicture(p, x, y); }
  bool Ok() const override { return pdf_.Ok(); }

  // Public so the benchmark can copy the notes after the recording run.
  std::vector<DrawnText> texts;

 private:
  PdfSurface pdf_;
};

// Fonts and painting need a GUI application; the offscreen platform needs no display.
QGuiApplication& App() {
  // Static because QGuiApplication keeps a reference to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "bench_print";
  static char* argv[] = {name, nullptr};
  // Set before the application is built, which is when the platform is chosen; a platform already
  // set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

struct Fixture {
  // The order matters: fonts need the application, and the sample fill needs the limits and
  // tables.
  Fixture() {
    App();
    InitLimitsAndTables();
    test::FillSampleDocument(Docs(), 1, kRows, kLinesPerPage);
  }
  PrintJob Job() const {
    PrintJob job;
    job.preview = true;
    job.kind = 1;
    // Both layout texts come from the first document layout of the current settings.
    job.settingsText = CurrentPrintSettings().DocLayouts[0].Settings;
    job.itemsText = CurrentPrintSettings().DocLayouts[0].Items;
    return job;
  }
  test::TempFolder dir;
};

Fixture& Shared() {
  // Built once, by whichever benchmark runs first, and shared by all three.
  static Fixture fixture;
  return fixture;
}

void BM_EstimateToPdf(benchmark::State& state) {
  Fixture& f = Shared();
  // Taken outside the loop, so the timed part is only the run and the PDF writing.
  const PrintSnapshot snapshot = TakePrintSnapshot();
  int pages = 0;
  for (auto _ : state) {
    PrintJob job = f.Job();
    PdfSurface surface(f.dir.File("engine.pdf"));
    if (!RunPrintJob(job, surface, snapshot, Docs())) state.SkipWithError("the run failed");
    // Kept from the last iteration; 500 rows at 20 a page give 25.
    pages = surface.PageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_EstimateToPdf)->Unit(benchmark::kMillisecond);

void BM_BarePdfWriterSameTexts(benchmark::State& state) {
  Fixture& f = Shared();
  NotingPdfSurface noting(f.dir.File("noted.pdf"));
  PrintJob job = f.Job();
  // This recording run is untimed, and its result is not checked.
  RunPrintJob(job, noting, TakePrintSnapshot(), Docs());
  const std::vector<DrawnText> texts = noting.texts;
  for (auto _ : state) {
    QPdfWriter writer(f.dir.File("bare.pdf"));
    // At 1200 dpi the factor below is 1200 / 25.4, about 47.24 dots per millimetre; zero margins
    // put millimetre 0 at the paper corner.
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    const double unit = writer.logicalDpiX() / 25.4;
    int page = 1;
    // The name "-" makes the first note differ, so the font is set before the first text.
    SurfaceFont current{QStringLiteral("-")};
    double ascent = 0;
    for (const DrawnText& t : texts) {
      while (page < t.page) {
        writer.newPage();
        ++page;
      }
      if (!(t.font == current)) {
        current = t.font;
        const QFont font = PrintFont(t.font.name, t.font.size, t.font.bold, t.font.italic, t.font.underline);
        painter.setFont(font);
        // drawText puts the point on the baseline, so the ascent moves the noted top down to it.
        ascent = QFontMetricsF(font, &writer).ascent();
      }
      painter.drawText(QPointF(t.x * unit, t.y * unit + ascent), t.text);
    }
    // Ending the painter finishes the file inside the timed loop, as the engine run does.
    painter.end();
  }
  state.counters["texts"] = double(texts.size());
}
BENCHMARK(BM_BarePdfWriterSameTexts)->Unit(benchmark::kMillisecond);

void BM_ParseDefaultLayouts(benchmark::State& state) {
  Shared();
  const PrintSettings settings = DefaultPrintSettings();
  std::size_t items = 0;
  for (auto _ : state) {
    // Reset each pass, so the counter gives the items of one pass over all the layouts.
    items = 0;
    items += ParseLayoutItems(settings.ListLayout.Items).size();
    items += ParseLayoutItems(settings.BudgetLayout.Items).size();
    benchmark::DoNotOptimize(ParseLayoutSettings(settings.ListLayout.Settings, 6));
    benchmark::DoNotOptimize(ParseLayoutSettings(settings.BudgetLayout.Settings, 6));
    for (const PrintLayout& layout : settings.DocLayouts) {
      items += ParseLayoutItems(layout.Items).size();
      benchmark::DoNotOptimize(ParseLayoutSettings(layout.Settings, 9));
    }
  }
  state.counters["items"] = double(items);
}
BENCHMARK(BM_ParseDefaultLayouts)->Unit(benchmark::kMicrosecond);

}  // namespace
