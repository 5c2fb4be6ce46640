/*
 * Runs a print job for a sample document through gui::PrinterSurface into a QPrinter that writes a
 * PDF in a temp folder. The tests then check what reached the printer: the layout's page size and
 * orientation, the title, the copy count, the page count and the progress. SetUp builds the job
 * from the fourth layout of the current print settings. TearDown puts the shared settings and
 * documents back, so the second test's change to UseLayoutPaper does not carry into later tests.
 */
#include "gui/print/printer_surface.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/print/print_job.h"
#include "core/shell/app_state.h"
#include "support/qt_printers.h"
#include "support/recording_feedback.h"
#include "support/sample_document.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

class PrinterSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    FillSampleDocument(Docs(), 4, 30, 20);
    // DocLayouts[3] is the fourth layout, and its settings and items texts describe the pages the
    // job prints.
    job.settingsText = CurrentPrintSettings().DocLayouts[3].Settings;
    job.itemsText = CurrentPrintSettings().DocLayouts[3].Items;
    job.first = 0;
    job.copies = 2;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.File("printed.pdf"));
  }
  void TearDown() override {
    ApplySettingsDefaults();
    Docs().SetUp();
  }

  TempFolder dir;
  QPrinter printer{QPrinter::HighResolution};
  PrintJob job;
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;
};

TEST_F(PrinterSurfaceTest, TheLayoutsPaperGoesToThePrinter) {
  gui::PrinterSurface surface(printer);
  ASSERT_TRUE(RunPrintJob(job, surface, TakePrintSnapshot(), Docs()));
  EXPECT_EQ(surface.PageCount(), 3) << "cover and two detail pages";
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer.docName(), "見積書 №No.2026-0042 本社ビル空調設備更新工事") << "the job named as the PDF title";
  EXPECT_EQ(printer.copyCount(), 2);
  EXPECT_GT(QFile(dir.File("printed.pdf")).size(), 0);
  EXPECT_EQ(feedback.progressMax, 3 + 1);
}

TEST_F(PrinterSurfaceTest, WithoutUseLayoutPaperThePrinterKeepsItsOwn) {
  Settings().Screen.UseLayoutPaper = false;
  // The printer is set to A3 portrait before the surface exists, so a landscape A4 after the run
  // could only have come from the layout.
  printer.setPageSize(QPageSize(QPageSize::A3));
  printer.setPageOrientation(QPageLayout::Portrait);
  gui::PrinterSurface surface(printer);
  ASSERT_TRUE(RunPrintJob(job, surface, TakePrintSnapshot(), Docs()));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace
}  // namespace lks::test
