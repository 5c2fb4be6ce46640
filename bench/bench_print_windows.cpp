// What the print windows make a person wait for.
// - The preview's first page: a 25-page 見積書 (500 rows, 20 a page)
//   composed into recorded pages and page 1 painted at the screen's 100 %,
//   against the engine writing the same document as PDF (the baseline).
// - The command-line PDF mode: 100 one-page documents of a group written as
//   100 PDFs, in this process (RunBatchPdf, which reads every document from
//   its data file) and as the real program (build/src/lks50 --pdf, with its
//   start-up), against the engine's own time: the same 100 documents, already
//   in the sheets, written as PDF.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextStream>

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_record.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/apply_defaults.h"
#include "core/print/batch_pdf.h"
#include "core/print/painter_surface.h"
#include "core/print/picture_surface.h"
#include "core/print/print_request.h"
#include "core/shell/app_state.h"
#include "core/store/data_files.h"
#include "support/sample_document.h"
#include "support/temp_folder.h"

namespace {

using namespace lks;

// Times what the print windows make a person wait for, each against the engine's own PDF time. The
// preview and engine benchmarks fill the shared sheets and take a print snapshot before their
// loops, so only composing, writing or painting is timed. BatchFixture, built once through
// Batch(), points the app at a temporary data folder, creates the data files, and saves 100
// distinct one-page documents into group 1. The in-process batch, the engine-only loop and the
// external program all read or write there, sending their PDFs to separate places in one output
// folder. A fixture that fails sets ok to false, and each batch benchmark then skips.
constexpr int kDocs = 100;

QGuiApplication& GuiApp() {
  static int argc = 1;
  static char name[] = "bench_print_windows";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

// Call this after the sheets are filled, because the layout is chosen from the current settings
// together with the Format sheet.
PrintJob EstimateJob() {
  PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  return job;
}

void BM_PreviewFirstPageOf25(benchmark::State& state) {
  GuiApp();
  InitLimitsAndTables();
  test::FillSampleDocument(Docs(), 1, 500, 20);
  // Taken after the fill, so the snapshot matches the 500-row document.
  const PrintSnapshot snapshot = TakePrintSnapshot();
  int pages = 0;
  for (auto _ : state) {
    PictureSurface surface;
    PrintJob job = EstimateJob();
    if (!RunPrintJob(job, surface, snapshot, Docs())) state.SkipWithError("the run failed");
    pages = int(surface.Pages().size());
    const QSizeF mm = surface.PageSizeMm();
    // Pixels at the screen's 96 dpi: a 210 mm page width gives 210 / 25.4 × 96 ≈ 793.7, truncated
    // to 793.
    QImage image(int(mm.width() / 25.4 * 96), int(mm.height() / 25.4 * 96), QImage::Format_RGB32);
    // Format_RGB32 starts uninitialised, so the page is painted onto white, as the preview shows
    // it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Only page 1 is painted, but every page is composed above, so both costs are in the time.
    painter.drawPicture(0, 0, surface.Pages().first());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PreviewFirstPageOf25)->Unit(benchmark::kMillisecond);

void BM_EnginePdfOf25(benchmark::State& state) {
  GuiApp();
  InitLimitsAndTables();
  test::FillSampleDocument(Docs(), 1, 500, 20);
  const PrintSnapshot snapshot = TakePrintSnapshot();
  test::TempFolder dir;
  for (auto _ : state) {
    // A new surface each iteration rewrites the same file.
    PdfSurface surface(dir.File(QStringLiteral("engine.pdf")));
    PrintJob job = EstimateJob();
    if (!RunPrintJob(job, surface, snapshot, Docs())) state.SkipWithError("the run failed");
  }
}
BENCHMARK(BM_EnginePdfOf25)->Unit(benchmark::kMillisecond);

// A data folder whose group 1 holds 100 one-page documents.
struct BatchFixture {
  BatchFixture() {
    GuiApp();
    InitLimitsAndTables();
    // DataFolder is set only after the defaults are applied, and the paths are rebuilt from it
    // before any data file is created.
    ApplyDefaults();
    App().DataFolder = data.Path();
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    ok = CreateDataFile(0) && CreateDataFile(1);
    // Skipped when a loader for "aax" is already registered.
    if (!HasLoader(QStringLiteral("aax"))) InstallDataSubsystem();
    for (int i = 0; ok && i < kDocs; ++i) {
      const NewDocRecord record = CreateDocRecord();
      ok = record.ok;
      // 12 rows at 25 a page keep each document on one page; the numbered title makes each
      // document differ.
      test::FillSampleDocument(Docs(), 1, 12, 25);
      SetCellText(Docs().Format(), FormatRow::kValueCol, FormatRow::kTitle, QStringLiteral("工事%1").arg(i));
      ok = ok && LoadDocList();
      Sheet& list = Docs().List();
      for (int row = 1; row <= list.MaxRows(); ++row)
        if (GetCellText(list, list_col::kKey, row) == record.key) list.SetActiveCell(1, row);
      ok = ok && SaveDocFromSheets();
    }
  }
  // data holds the group files; out receives every benchmark's PDFs.
  test::TempFolder data, out;
  bool ok = false;
};

BatchFixture& Batch() {
  static BatchFixture fixture;
  return fixture;
}

void BM_EngineOwnTime100OnePageDocs(benchmark::State& state) {
  BatchFixture& f = Batch();
  if (!f.ok) return state.SkipWithError("the data folder could not be made");
  // Here the sheets are filled directly, so no data file is read and the time is the engine's
  // alone.
  test::FillSampleDocument(Docs(), 1, 12, 25);
  const PrintSnapshot snapshot = TakePrintSnapshot();
  for (auto _ : state) {
    for (int i = 0; i < kDocs; ++i) {
      PdfSurface surface(f.out.File(QStringLiteral("engine%1.pdf").arg(i)));
      // Kind 4, the same kind the batch and the program are given.
      PrintJob job = MakePrintJob(4, PrintRangeText{}, true);
      SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
      if (!RunPrintJob(job, surface, snapshot, Docs())) state.SkipWithError("the run failed");
    }
  }
}
BENCHMARK(BM_EngineOwnTime100OnePageDocs)->Unit(benchmark::kMillisecond);

void BM_BatchPdfInProcess100Docs(benchmark::State& state) {
  BatchFixture& f = Batch();
  if (!f.ok) return state.SkipWithError("the data folder could not be made");
  BatchPdfOptions options;
  options.dataFolder = f.data.Path();
  options.group = 1;
  options.allDocs = true;
  options.kind = 4;
  options.outputFolder = f.out.File(QStringLiteral("batch"));
  QString sink;
  // Both streams write to one string, cleared each iteration so it does not grow across runs.
  QTextStream out(&sink), err(&sink);
  for (auto _ : state) {
    sink.clear();
    if (RunBatchPdf(options, out, err) != kBatchOk) state.SkipWithError("the batch failed");
  }
  // Counted after all iterations; each run writes into the same folder.
  state.counters["files"] = double(QDir(options.outputFolder).entryList(QDir::Files).size());
}
BENCHMARK(BM_BatchPdfInProcess100Docs)->Unit(benchmark::kMillisecond);

void BM_CommandLineProgram100Docs(benchmark::State& state) {
  BatchFixture& f = Batch();
  if (!f.ok) return state.SkipWithError("the data folder could not be made");
  // The program is looked for next to the benchmark binary's folder, at ../src/lks50.
  const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/lks50");
  if (!QFile::exists(program)) return state.SkipWithError("build/src/lks50 is not built");
  // The same group, documents and kind as the in-process batch, but written to its own output
  // folder.
  const QStringList args{QStringLiteral("--pdf"),  QStringLiteral("--data"), f.data.Path(),
                         QStringLiteral("--group"), QStringLiteral("1"),    QStringLiteral("--all"),
                         QStringLiteral("--type"),  QStringLiteral("4"),    QStringLiteral("--out"),
                         f.out.File(QStringLiteral("program"))};
  for (auto _ : state) {
    QProcess p;
    p.start(program, args);
    // The time includes the program's start-up; a run past 120 s or any nonzero exit marks the
    // benchmark as failed.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(BM_CommandLineProgram100Docs)->Unit(benchmark::kMillisecond);

}  // namespace
