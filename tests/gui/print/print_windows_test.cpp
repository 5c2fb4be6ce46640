// "prn", "prv" and "pvn" through RunCommand with the real windows offscreen:
// the print/preview dialog, the preview window with its navigation and zoom,
// ＰＤＦ出力 through the scripted file dialog, and printing to a QPrinter that
// writes a PDF file.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <functional>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/print/painter_surface.h"
#include "core/print/picture_surface.h"
#include "core/print/print_request.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/print/preview_window.h"
#include "gui/print/print_commands.h"
#include "gui/print/print_dialog.h"
#include "gui/print/printing_box.h"
#include "gui/shell/widget_answerer.h"
#include "support/pdf_tools.h"
#include "support/qt_printers.h"
#include "support/recording_feedback.h"
#include "support/sample_document.h"
#include "support/screenshot.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::gui {
namespace {

using test::PdfText;

// Runs check on the modal window of type W once it is up (the checks run
// inside the window's own event loop).
template <class W>
void WhenModal(std::function<void(W*)> check, bool* seen = nullptr) {
  // The zero-delay timer only fires once an event loop runs, which is the window's own exec loop
  // started by the code that follows. The caller must therefore queue the check before it runs the
  // command or click that opens the window.
  QTimer::singleShot(0, [check, seen] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    // The flag is set before the assertion because a failing ASSERT_NE only returns from this
    // lambda, not from the test. The test body reads the flag afterwards to notice a window that
    // never came.
    if (seen) *seen = window != nullptr;
    ASSERT_NE(window, nullptr);
    check(window);
  });
}

// Each test starts from fixed print settings and a fresh command table, and talks to dialogs and
// boxes through the scripted answerer or the real windows.
class PrintWindowsTest : public ::testing::Test {
 protected:
  // Handlers are cleared before the print commands are registered, so RunCommand reaches only
  // "prn", "prv" and "pvn" as registered here. Zoom index 0, layout paper and colour are the
  // values the dialog and preview tests expect to find.
  void SetUp() override {
    InitLimitsAndTables();
    ClearCommandHandlers();
    RegisterPrintCommands();
    Settings().Screen.PreviewZoomIndex = 0;
    Settings().Screen.UseLayoutPaper = true;
    Settings().Screen.ColorPrinting = true;
  }
  // Settings and documents go back to their defaults and the handlers are dropped, so a test that
  // changed zoom, colour or styles does not leak into the next one.
  void TearDown() override {
    ApplySettingsDefaults();
    Docs().SetUp();
    ClearCommandHandlers();
  }
  // The engine's PDF of the same document type in the document's layout.
  QString EnginePdf(int kind, int first = 0, int last = 99999) {
    // The range is given as text, as the dialog's edits hold it, so the reference job goes through
    // the same parsing as the windows' jobs.
    PrintRangeText range;
    range.first = QString::number(first);
    range.last = QString::number(last);
    PrintJob job = MakePrintJob(kind, range, true);
    SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
    // The file name depends only on the kind, so a second call for the same kind overwrites the
    // earlier reference.
    const QString path = dir.File(QStringLiteral("engine%1.pdf").arg(kind));
    PdfSurface surface(path);
    // Only an EXPECT: the path is returned even if the run failed, and the later text comparison
    // then reports the difference.
    EXPECT_TRUE(RunPrintJob(job, surface, TakePrintSnapshot(), Docs()));
    return path;
  }
  test::TempFolder dir;
  // Queued replies for file dialogs and message boxes, taken in order. It records what was asked,
  // which the tests read through dialogTitles, boxes, fileDialogs and Last().
  test::ScriptedAnswerer answerer;
  test::RecordingFeedback feedback;
};

// Skips the test when pdftotext cannot be found. The do/while(false) makes the macro one
// statement, and GTEST_SKIP returns from the test body.
#define REQUIRE_PDFTOTEXT()                 \
  do {                                      \
    if (test::PdfTool("pdftotext").isEmpty()) \
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it"; \
  } while (false)

TEST_F(PrintWindowsTest, PreviewShowsThePagesAndWritesThePdfTheEngineWrites) {
  REQUIRE_PDFTOTEXT();
  test::FillSampleDocument(Docs(), 1, 30, 10);  // 30 rows at 10 a page: 3 pages
  const QString pdf = dir.File(QStringLiteral("preview.pdf"));
  // Queued so that the file dialog opened by the preview's PDF button is answered with this path.
  answerer.AnswerFile(pdf);
  bool dialogSeen = false, previewSeen = false;
  WhenModal<PrintDialog>(
      [&](PrintDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "■ 印刷前 ■");
        EXPECT_EQ(dialog->findChild<QLabel*>("mode")->text(), "印刷プレビュ");
        QListWidget* outputs = dialog->Outputs();
        // Ten outputs: the list and budget layouts first, then the document types, with その他 last.
        ASSERT_EQ(outputs->count(), 10);
        EXPECT_EQ(outputs->item(0)->text(), CurrentPrintSettings().ListLayout.Name);
        EXPECT_EQ(outputs->item(1)->text(), CurrentPrintSettings().BudgetLayout.Name);
        EXPECT_EQ(outputs->item(2)->text(), "見積書");
        EXPECT_EQ(outputs->item(9)->text(), "その他");
        EXPECT_EQ(outputs->currentRow(), 2) << "the shown document type, 見積書";
        EXPECT_EQ(dialog->FirstEdit()->text(), "0");
        EXPECT_EQ(dialog->LastEdit()->text(), "99999");
        EXPECT_EQ(dialog->CopiesEdit()->text(), "1");
        EXPECT_TRUE(dialog->LayoutPaperBox()->isChecked());
        EXPECT_TRUE(dialog->ColorBox()->isChecked());
        test::SaveShot(dialog, QStringLiteral("print_dialog"));
        // Queued inside the dialog's check, before 決定 is clicked, so it fires once the preview's
        // own modal loop starts.
        WhenModal<PreviewWindow>(
            [&](PreviewWindow* preview) {
              EXPECT_EQ(preview->windowTitle(), "■ 印刷プレビュ ■");
              EXPECT_EQ(preview->PageCount(), 3);
              auto* position = preview->findChild<QLabel*>("position");
              EXPECT_EQ(position->text(), "1/3");
              EXPECT_FALSE(preview->findChild<QWidget*>("backBar")->isHidden());
              EXPECT_EQ(preview->findChild<QToolButton*>("jumpForward")->toolTip(),
                        "後の頁にジャンプ（５頁）移動");
              EXPECT_EQ(preview->findChild<QToolButton*>("jumpBack")->toolTip(),
                        "前の頁にジャンプ（５頁）移動");
              // Navigation: a target beyond the pages stays on a valid page.
              QTest::mouseClick(preview->findChild<QToolButton*>("jumpForward"), Qt::LeftButton);
              // From page 1 a five-page jump targets page 6, which is held at the last page, 3.
              EXPECT_EQ(position->text(), "3/3");
              QTest::mouseClick(preview->findChild<QToolButton*>("previous"), Qt::LeftButton);
              EXPECT_EQ(position->text(), "2/3");
              // From page 2 a five-page jump back targets page -3, which is held at page 1.
              QTest::mouseClick(preview->findChild<QToolButton*>("jumpBack"), Qt::LeftButton);
              EXPECT_EQ(position->text(), "1/3");
              QTest::mouseClick(preview->findChild<QToolButton*>("last"), Qt::LeftButton);
              EXPECT_EQ(position->text(), "3/3");
              QTest::mouseClick(preview->findChild<QToolButton*>("first"), Qt::LeftButton);
              EXPECT_EQ(position->text(), "1/3");
              // Zoom: the whole page, then 100 % and 200 %.
              auto* zoom = preview->findChild<QComboBox*>("zoom");
              // Nine zoom choices: index 0 is the whole page and index 8 is 200%.
              EXPECT_EQ(zoom->count(), 9);
              EXPECT_EQ(zoom->itemText(8), " 200%");
              EXPECT_EQ(zoom->currentIndex(), 0);
              // 頁全体 fits the page to the area the window shows: it
              // fills the area in one direction and overflows in neither.
              auto* surface = preview->findChild<QWidget*>("surface");
              auto* page = preview->findChild<QWidget*>("page");
              // The viewport is the area inside the scroll bars, which is what the page is fitted
              // to.
              const QSize area = static_cast<QAbstractScrollArea*>(surface)->viewport()->size();
              EXPECT_LE(page->width(), area.width());
              EXPECT_LE(page->height(), area.height());
              // At least one side must fill 90% of the area. This tolerates margins while still
              // catching a page left far too small.
              EXPECT_GE(std::max(double(page->width()) / area.width(),
                                 double(page->height()) / area.height()),
                        0.9)
                  << "page " << page->width() << "x" << page->height() << " in area "
                  << area.width() << "x" << area.height();
              test::SaveShot(preview, QStringLiteral("preview_whole_page"));
              // Index 5 is taken as 100%, so 200% at index 8 must give exactly twice its scale.
              zoom->setCurrentIndex(5);
              const double hundred = preview->Scale();
              zoom->setCurrentIndex(8);
              EXPECT_NEAR(preview->Scale(), 2 * hundred, 1e-9);
              test::SaveShot(preview, QStringLiteral("preview_200"));
              auto* pdfButton = preview->findChild<QPushButton*>("pdf");
              EXPECT_TRUE(pdfButton->isEnabled());
              EXPECT_TRUE(preview->findChild<QPushButton*>("print")->isEnabled());
              // The click runs the whole PDF output before returning: the scripted file dialog,
              // the write, and then the completion box.
              QTest::mouseClick(pdfButton, Qt::LeftButton);
              // value(0) gives an empty string when no dialog was recorded, so the check fails
              // instead of reading past the list.
              EXPECT_EQ(answerer.dialogTitles.value(0), "■ ＰＤＦ出力 ■");
              ASSERT_FALSE(answerer.boxes.isEmpty());
              EXPECT_EQ(answerer.Last().title, "■ 印刷プレビュ ■");
              EXPECT_EQ(answerer.Last().text, "ＰＤＦ出力を完了しました。");
              QTest::mouseClick(preview->findChild<QPushButton*>("close"), Qt::LeftButton);
            },
            &previewSeen);
        // Clicking 決定 opens the preview. The check queued above then runs, and this click returns
        // only after the preview is closed.
        QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
      },
      &dialogSeen);
  // RunCommand returns only after both modal windows have closed. All the checks above run inside
  // it.
  RunCommand(QStringLiteral("prv"));
  EXPECT_TRUE(dialogSeen);
  EXPECT_TRUE(previewSeen);
  // Index 8 is the 200% chosen last, which the preview writes back to the settings when it closes.
  EXPECT_EQ(Settings().Screen.PreviewZoomIndex, 8) << "the zoom choice is kept on closing";
  ASSERT_TRUE(QFile::exists(pdf));
  const QString written = PdfText(pdf);
  EXPECT_FALSE(written.isEmpty());
  // Compares text only. The preview's PDF must read the same as the engine's PDF of kind 1 over
  // the default range.
  EXPECT_EQ(written, PdfText(EnginePdf(1)));
}

TEST_F(PrintWindowsTest, AOnePageDocumentHidesTheNavigationBars) {
  // Five rows at 25 a page fit on one page.
  test::FillSampleDocument(Docs(), 1, 5, 25);
  PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  // The window is built and composed directly, without exec or the dialog, so its state can be
  // read at once.
  PreviewWindow preview(job, TakePrintSnapshot());
  ASSERT_TRUE(preview.Compose());
  EXPECT_EQ(preview.PageCount(), 1);
  EXPECT_EQ(preview.findChild<QLabel*>("position")->text(), "1/1");
  EXPECT_TRUE(preview.findChild<QWidget*>("backBar")->isHidden());
  EXPECT_TRUE(preview.findChild<QWidget*>("forwardBar")->isHidden());
}

TEST_F(PrintWindowsTest, PreviewFromTheSettingsScreenCannotPrintOrWritePdf) {
  test::FillSampleDocument(Docs(), 1, 5, 25);
  PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
  // A job without full preview, which the window shows with both output buttons disabled.
  job.fullPreview = false;
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  PreviewWindow preview(job, TakePrintSnapshot());
  ASSERT_TRUE(preview.Compose());
  EXPECT_FALSE(preview.findChild<QPushButton*>("print")->isEnabled());
  EXPECT_FALSE(preview.findChild<QPushButton*>("pdf")->isEnabled());
}

TEST_F(PrintWindowsTest, PrintGoesToTheProgramsPrinterThroughThePrintingBox) {
  REQUIRE_PDFTOTEXT();
  test::FillSampleDocument(Docs(), 1, 30, 10);
  const QString printed = dir.File(QStringLiteral("printed.pdf"));
  // The printer is shared with other tests. Its output file is set here and cleared right after
  // the command, so later printing does not write to this file.
  QPrinter& printer = ProgramPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  bool boxSeen = false;
  WhenModal<PrintDialog>([&](PrintDialog* dialog) {
    EXPECT_EQ(dialog->findChild<QLabel*>("mode")->text(), "印 刷");
    // Pages 3 to 2 are printed as 2 to 3; 0 copies print one.
    dialog->FirstEdit()->setText(QStringLiteral("3"));
    dialog->LastEdit()->setText(QStringLiteral("2"));
    dialog->CopiesEdit()->setText(QStringLiteral("0"));
    dialog->ColorBox()->setChecked(false);
    // Queued before 決定 is clicked, so it fires when the printing box's modal loop first turns.
    // boxSeen stays false if no box opens.
    QTimer::singleShot(0, [&] {
      // The box is up while the pages are composed.
      auto* box = qobject_cast<PrintingBox*>(QApplication::activeModalWidget());
      boxSeen = box != nullptr;
      if (box) {
        EXPECT_EQ(box->windowTitle(), "■ 印刷中 ■");
      }
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
  });
  RunCommand(QStringLiteral("prn"));
  printer.setOutputFileName(QString());
  EXPECT_TRUE(boxSeen);
  // Unchecking colour in the dialog is kept in the settings.
  EXPECT_FALSE(Settings().Screen.ColorPrinting);
  EXPECT_EQ(printer.copyCount(), 1);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  ASSERT_TRUE(QFile::exists(printed));
  // Set back to the fixture's value before the reference PDF is made.
  Settings().Screen.ColorPrinting = true;
  // The reference uses 2 to 3, the order the swapped range 3 to 2 is printed in.
  const QString engine = EnginePdf(1, 2, 3);
  EXPECT_EQ(PdfText(printed), PdfText(engine));
  // pdfinfo's "Pages:" line must say 2. The \b keeps a count such as 20 from matching.
  EXPECT_EQ(test::RunPdfTool("pdfinfo", {printed}).contains(QRegularExpression("Pages:\\s+2\\b")), true);
}

TEST_F(PrintWindowsTest, StoppingThePrintAsksAndPrintsNothing) {
  test::FillSampleDocument(Docs(), 1, 30, 10);
  const QString printed = dir.File(QStringLiteral("stopped.pdf"));
  // A printer of its own, so the shared program printer is untouched.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  PrintJob job = MakePrintJob(1, PrintRangeText{}, false);
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  const PrintSnapshot snapshot = TakePrintSnapshot();
  // Replies are taken in order: the first stop question gets No, the second gets Yes.
  answerer.Answer(MsgAnswer::No);
  answerer.Answer(MsgAnswer::Yes);
  PrintingBox box(job, snapshot, printer);
  // The stop button is pressed twice before the run starts: No goes on, Yes stops.
  auto* stop = box.findChild<QPushButton*>("stop");
  // Fires once box.exec() starts its loop. Both clicks happen there, and continueRun shows the
  // effect of each answer.
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_TRUE(job.continueRun);
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_FALSE(job.continueRun);
  });
  box.exec();
  EXPECT_FALSE(box.Printed());
  ASSERT_EQ(answerer.boxes.size(), 2);
  EXPECT_EQ(answerer.boxes[0].title, "■ 印刷中 ■");
  EXPECT_EQ(answerer.boxes[0].text, "印刷を中止してもよろしいですか？");
  EXPECT_EQ(answerer.boxes[0].buttons, MsgButtons::YesNo);
  // Stopping may leave no file or an empty one. Either counts as nothing printed.
  EXPECT_TRUE(!QFile::exists(printed) || QFile(printed).size() == 0);
}

TEST_F(PrintWindowsTest, PrintFromThePreviewPrintsTheSameJob) {
  REQUIRE_PDFTOTEXT();
  test::FillSampleDocument(Docs(), 1, 30, 10);
  const QString printed = dir.File(QStringLiteral("from_preview.pdf"));
  QPrinter& printer = ProgramPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  bool previewSeen = false;
  WhenModal<PrintDialog>([&](PrintDialog* dialog) {
    // Only the first page changes; the last stays at 99999. Pages 2 to 3 of three remain, which is
    // why the preview shows two pages.
    dialog->FirstEdit()->setText(QStringLiteral("2"));
    WhenModal<PreviewWindow>(
        [&](PreviewWindow* preview) {
          EXPECT_EQ(preview->PageCount(), 2);
          // 印刷(&P) runs "pvn": the printing box with the same range.
          QTest::mouseClick(preview->findChild<QPushButton*>("print"), Qt::LeftButton);
          // The print runs to its end within the click, so the file already exists here.
          EXPECT_TRUE(QFile::exists(printed));
          // Closing ends the preview's modal loop and lets the dialog's command finish.
          preview->close();
        },
        &previewSeen);
    // A double click on an output decides, as 決定 does.
    QListWidget* outputs = dialog->Outputs();
    outputs->setCurrentRow(2);
    // The signal is emitted directly instead of simulating a double click. The preview check
    // queued above runs when the preview opens.
    Q_EMIT outputs->itemDoubleClicked(outputs->item(2));
  });
  RunCommand(QStringLiteral("prv"));
  printer.setOutputFileName(QString());
  EXPECT_TRUE(previewSeen);
  ASSERT_TRUE(QFile::exists(printed));
  // The printed pages 2 and 3 must read the same as the engine's pages 2 to 3.
  EXPECT_EQ(PdfText(printed), PdfText(EnginePdf(1, 2, 3)));
}

TEST_F(PrintWindowsTest, TheListPrintsFromTheDialog) {
  test::FillSampleDocument(Docs(), 1, 5, 25);
  Sheet& list = Docs().List();
  // The list holds 23 rows, each given a name in column 1.
  list.SetMaxRows(23);
  for (int r = 1; r <= 23; ++r) list.SetText(1, r, QStringLiteral("案件%1").arg(r));
  bool previewSeen = false;
  WhenModal<PrintDialog>([&](PrintDialog* dialog) {
    WhenModal<PreviewWindow>(
        [&](PreviewWindow* preview) {
          EXPECT_EQ(preview->PageCount(), 3) << "23 documents at 10 a page";
          EXPECT_EQ(preview->findChild<QLabel*>("position")->text(), "1/3");
          preview->close();
        },
        &previewSeen);
    // Row 0 is the list output, whatever document type is shown.
    dialog->Outputs()->setCurrentRow(0);
    QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
  });
  RunCommand(QStringLiteral("prv"));
  EXPECT_TRUE(previewSeen);
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

// An invoice with the 適格請求書 switch on asks before it is printed without
// the registration number of its style or without its date, naming both: No
// prints nothing, Yes prints it as it is; with both there is no question.
TEST_F(PrintWindowsTest, AQualifiedInvoiceWithoutRegistrationNumberOrDateAsksFirst) {
  REQUIRE_PDFTOTEXT();
  // Company styles start from their defaults here and are reset at the end, so the registration
  // number given below does not reach other tests.
  ApplyCompanyStyleDefaults();
  test::FillSampleDocument(Docs(), 1, 5, 25);
  Docs().Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, true);
  Sheet& invoice = Docs().DocKind(doc_kind::kInvoice);
  // The invoice's date is emptied, giving the second missing item.
  SetCellText(invoice, header_col::kValue, tab_row::kDate, QString());
  const QString printed = dir.File(QStringLiteral("invoice.pdf"));
  QPrinter& printer = ProgramPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  // Each call queues its own dialog check before running "prn". RowOfOutputKind is 1-based, while
  // rows count from 0.
  const auto printInvoice = [] {
    WhenModal<PrintDialog>([](PrintDialog* dialog) {
      dialog->Outputs()->setCurrentRow(RowOfOutputKind(doc_kind::kInvoice) - 1);
      QTest::mouseClick(dialog->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    RunCommand(QStringLiteral("prn"));
  };

  answerer.Answer(MsgAnswer::No);
  printInvoice();
  // The queued No was used by the single question, and nothing was printed.
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 印刷／印刷プレビュ ■");
  EXPECT_EQ(answerer.Last().text,
            "適格請求書に必要な次の記載がありません。\r\r"
            "・登録番号（自社名等スタイル「" + CompanyStyleName(1) + "」）\r"
            "・日付（請求書）\r\r"
            "このまま印刷しますか？");
  EXPECT_EQ(answerer.Last().buttons, MsgButtons::YesNo);
  EXPECT_FALSE(QFile::exists(printed));

  answerer.Answer(MsgAnswer::Yes);
  printInvoice();
  // The Yes answer makes the second box. The invoice is printed as it is, without the registration
  // line.
  EXPECT_EQ(answerer.boxes.size(), 2);
  ASSERT_TRUE(QFile::exists(printed));
  EXPECT_FALSE(PdfText(printed).contains("登録番号"));
  // Removed so the third print's file is checked on its own.
  QFile::remove(printed);

  CompanyStyles()[0].RegistrationNumber = QStringLiteral("T7000012050002");
  SetCellText(invoice, header_col::kValue, tab_row::kDate, QStringLiteral("2026/12/10"));
  printInvoice();
  printer.setOutputFileName(QString());
  // The count is unchanged because no question was asked.
  EXPECT_EQ(answerer.boxes.size(), 2) << "nothing is missing: no question";
  // ASCII and ideographic spaces are removed so the layout's spacing does not split the expected
  // strings.
  const QString text = PdfText(printed).remove(QRegularExpression(QStringLiteral("[ \u3000]")));
  EXPECT_TRUE(text.contains("登録番号：T7000012050002")) << text.toStdString();
  EXPECT_TRUE(text.contains("12月10日")) << text.toStdString();
  ApplyCompanyStyleDefaults();
}

TEST_F(PrintWindowsTest, ACancelledDialogDoesNothing) {
  test::FillSampleDocument(Docs(), 1, 5, 25);
  bool previewOpened = false;
  WhenModal<PrintDialog>([&](PrintDialog* dialog) {
    // Queued inside the dialog's check. After the cancel click it looks for a preview, and a null
    // pointer becomes false.
    QTimer::singleShot(0, [&] { previewOpened = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget()); });
    QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
  });
  RunCommand(QStringLiteral("prv"));
  EXPECT_FALSE(previewOpened);
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

// A device that keeps the texts drawn on it and nothing else: a preview page
// played on it gives the texts the window draws.
class TextCatcher final : public QPaintDevice {
 public:
  // All text drawn so far, joined with no separator.
  QString Texts() const { return engine_.texts; }
  // Returns the mutable engine, because paintEngine is const.
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  // The DPI is the picture surface's, so the page's coordinates are kept unscaled. The extent is
  // large so the whole page lies inside the device.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return PictureSurface::PictureDpi();
      case PdmWidth:
      case PdmHeight:
        return 100000;
      case PdmWidthMM:
      case PdmHeightMM:
        // Millimetres from pixels in integer steps: 100000 × 254 / 10 gives tenths of a millimetre
        // times the DPI, which is then divided by the DPI.
        return 100000 * 254 / 10 / PictureSurface::PictureDpi();
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Any other metric is answered with 0.
    return 0;
  }

 private:
  // Keeps only text items. Pixmaps, polygons, paths and state changes are accepted and ignored.
  struct Engine final : QPaintEngine {
    QString texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts += item.text(); }
    Type type() const override { return User; }
  };
  // Mutable so the const paintEngine can hand it out and drawing can append to it.
  mutable Engine engine_;
};

// Plays a preview page onto the catcher and returns its texts with all whitespace removed. The
// painter is ended before the texts are read.
QString ShownTexts(const QPicture& page) {
  TextCatcher catcher;
  QPainter painter(&catcher);
  painter.drawPicture(0, 0, page);
  painter.end();
  return catcher.Texts().remove(QRegularExpression(QStringLiteral("\\s")));
}

// What the preview shows is what the PDF gets, page by page: every word of
// a PDF page is among the texts the window draws for that page.
TEST_F(PrintWindowsTest, EveryPreviewPageShowsWhatThePdfPageHolds) {
  REQUIRE_PDFTOTEXT();
  // The list, the budget and one document type, each refilled so every kind spans at least two
  // pages.
  for (const int kind : {kOutputList, kOutputBudget, 1}) {
    SCOPED_TRACE(kind);
    test::FillSampleDocument(Docs(), 1, 30, 10);
    Sheet& list = Docs().List();
    // 13 list rows at 10 a page make two list pages.
    list.SetMaxRows(13);
    for (int r = 1; r <= 13; ++r) list.SetText(1, r, QStringLiteral("案件%1").arg(r));
    PrintJob job = MakePrintJob(kind, PrintRangeText{}, true);
    SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
    PreviewWindow preview(job, TakePrintSnapshot());
    ASSERT_TRUE(preview.Compose());
    ASSERT_GE(preview.PageCount(), 2);
    // pdftotext ends each page with a form feed. The empty pieces after the last one are dropped
    // so the count matches the pages.
    QStringList written = PdfText(EnginePdf(kind)).split(QLatin1Char('\f'));
    while (!written.isEmpty() && written.last().trimmed().isEmpty()) written.removeLast();
    ASSERT_EQ(written.size(), preview.PageCount());
    for (int i = 0; i < preview.PageCount(); ++i) {
      const QString shown = ShownTexts(preview.Pages().at(i));
      EXPECT_TRUE(shown.contains(QStringLiteral("Page:%1/").arg(i + 1))) << "the page header, page " << i + 1;
      QStringList missing;
      // The font's one glyph for "～" and "〜" reads back as "〜".
      const QString page = QString(written[i]).replace(QChar(0x301C), QChar(0xFF5E));
      // Checked word by word, since the shown texts have no whitespace while the PDF text is split
      // on it.
      for (const QString& word : page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (!shown.contains(word)) missing << word;
      EXPECT_TRUE(missing.isEmpty()) << "page " << i + 1 << " lacks " << missing.join(u' ').toStdString();
    }
  }
}

// ＰＤＦ出力 through the real save dialog: it opens in the documents folder,
// a name typed without ".pdf" gets it, and the next dialog opens where the
// last PDF went.
TEST_F(PrintWindowsTest, PdfOutputStartsInTheDocumentsFolderAndAddsThePdfSuffix) {
  test::TempSettings settings;
  test::TempFolder config, documents, elsewhere;
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  // On Linux the documents location is read from user-dirs.dirs under XDG_CONFIG_HOME. Pointing
  // that at a temporary folder puts the documents folder in the temporary tree.
  qputenv("XDG_CONFIG_HOME", config.Path().toUtf8());
  {
    QFile dirs(config.File(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QDir(documents.Path()).absolutePath().toUtf8() + "\"\n");
  }
  // The scripted answerer is taken out and the widget answerer put in, so real dialogs and message
  // boxes come up.
  InstallAnswerer(nullptr);  // the program's own dialogs and boxes
  WidgetAnswerer widgets;
  InstallAnswerer(&widgets);
  test::FillSampleDocument(Docs(), 1, 5, 25);
  PrintJob job = MakePrintJob(4, PrintRangeText{}, true);
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  PreviewWindow preview(job, TakePrintSnapshot());
  ASSERT_TRUE(preview.Compose());
  struct Step {
    QString expectedFolder;
    QString typed;  // into the name box
    QString written;
  };
  // First a bare name gets ".pdf". Then a full path into another folder whose name ends in ".v2"
  // still gets ".pdf". Last, the dialog opens in that other folder.
  const Step steps[] = {
      {QDir(documents.Path()).absolutePath(), QStringLiteral("請求書控え"),
       QDir(documents.Path()).filePath(QStringLiteral("請求書控え.pdf"))},
      {QDir(documents.Path()).absolutePath(), QDir(elsewhere.Path()).filePath(QStringLiteral("第2版.v2")),
       QDir(elsewhere.Path()).filePath(QStringLiteral("第2版.v2.pdf"))},
      {QDir(elsewhere.Path()).absolutePath(), QStringLiteral("再送"),
       QDir(elsewhere.Path()).filePath(QStringLiteral("再送.pdf"))},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed.toStdString());
    QString folder;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      folder = dialog->directory().absolutePath();
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(step.typed);
      // accept is virtual, so the call through QDialog still runs QFileDialog's own accept.
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the 保存 button
    });
    // Every 20 ms any modal message box is accepted. The timer ends with the loop iteration that
    // made it.
    QTimer closeBoxes;  // the box "ＰＤＦ出力を完了しました。"
    closeBoxes.setInterval(20);
    QObject::connect(&closeBoxes, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    closeBoxes.start();
    // Returns after the dialog, the write and the completion box are done.
    preview.WritePdf();
    EXPECT_EQ(folder, step.expectedFolder);
    EXPECT_TRUE(QFile::exists(step.written));
    EXPECT_TRUE(PdfText(step.written).contains(QStringLiteral("御請求金額")));
  }
  // The scripted answerer and the environment are put back for the later tests.
  InstallAnswerer(&answerer);
  if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", oldConfig);
}

// A folder no file can be written to is refused with the retry box; 再試行
// asks again, in that folder.
TEST_F(PrintWindowsTest, PdfOutputRefusesAFolderThatCannotBeWritten) {
  test::TempSettings settings;
  test::FillSampleDocument(Docs(), 1, 5, 25);
  PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  PreviewWindow preview(job, TakePrintSnapshot());
  ASSERT_TRUE(preview.Compose());
  const QString written = dir.File(QStringLiteral("見積"));
  answerer.AnswerFile(QStringLiteral("/proc/見積.pdf"));  // no file can be made in /proc, not even by root
  // Yes answers the error box with a retry.
  answerer.Answer(MsgAnswer::Yes);
  // The retry is answered with a name without a suffix, which gets ".pdf" added.
  answerer.AnswerFile(written);
  preview.WritePdf();
  ASSERT_EQ(answerer.fileDialogs.size(), 2);
  EXPECT_EQ(answerer.fileDialogs[0].title, "■ ＰＤＦ出力 ■");
  // The first dialog offers the program's default name.
  EXPECT_EQ(answerer.fileDialogs[0].fileName, "『ルクサン』印刷");
  // The retry opens in the refused folder with the refused name.
  EXPECT_EQ(answerer.fileDialogs[1].folder, "/proc");
  EXPECT_EQ(answerer.fileDialogs[1].fileName, "見積.pdf");
  ASSERT_EQ(answerer.boxes.size(), 2);
  EXPECT_EQ(answerer.boxes[0].title, "■ エラー ■");
  EXPECT_TRUE(answerer.boxes[0].text.contains(QStringLiteral("書き込みできません。\r/proc"))) << answerer.boxes[0].text.toStdString();
  EXPECT_EQ(answerer.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(answerer.boxes[1].text, "ＰＤＦ出力を完了しました。");
  EXPECT_TRUE(QFile::exists(written + QStringLiteral(".pdf")));
  // Only the suffixed file is written.
  EXPECT_FALSE(QFile::exists(written));
}

}  // namespace
}  // namespace lks::gui
