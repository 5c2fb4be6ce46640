/*
 * Checks how a print request becomes a job. It covers the page range and copy count as typed in
 * the dialog, the layout texts a job takes for each output kind, and the names and rows of the
 * output list. The layout test fills the global document sheets with the sample document and sets
 * them up again at its end, because other tests read the same global state.
 */
#include "core/print/print_request.h"

#include <gtest/gtest.h>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "support/qt_printers.h"
#include "support/sample_document.h"

namespace lks {
namespace {

TEST(PrintRequest, RangeAndCopiesAsTheDialogTakesThem) {
  struct Case {
    const char* first;
    const char* last;
    const char* copies;
    int wantFirst, wantLast, wantCopies;
  };
  // Text that is not a number reads as 0. A first page past the last is swapped with it. A copy
  // count below 1 becomes 1, so both '0' and '-4' print one copy.
  const Case cases[] = {
      {"0", "99999", "1", 0, 99999, 1},
      {"5", "3", "2", 3, 5, 2},  // swapped
      {"1", "1", "0", 1, 1, 1},  // 0 copies print one
      {"", "x", "-4", 0, 0, 1},  // no number reads 0
  };
  for (const Case& c : cases) {
    const PrintJob job = MakePrintJob(3, {QString::fromUtf8(c.first), QString::fromUtf8(c.last),
                                          QString::fromUtf8(c.copies)}, false);
    EXPECT_EQ(job.first, c.wantFirst) << c.first;
    EXPECT_EQ(job.last, c.wantLast) << c.last;
    EXPECT_EQ(job.copies, c.wantCopies) << c.copies;
    EXPECT_EQ(job.kind, 3);
    EXPECT_TRUE(job.fullPreview);
    EXPECT_TRUE(job.continueRun);
  }
}

TEST(PrintRequest, TheLayoutOfEachKind) {
  InitLimitsAndTables();
  // The sample goes in as layout 4, so the format sheet names layout 4 for the document kinds.
  test::FillSampleDocument(Docs(), 4, 5, 25);
  const PrintSettings& settings = CurrentPrintSettings();
  PrintJob job;
  // List and budget outputs take their own layouts whatever the document's layout number. Other
  // kinds take the layout the format sheet names.
  job.kind = kOutputList;
  SetJobLayout(job, settings, Docs().Format());
  EXPECT_EQ(job.itemsText, settings.ListLayout.Items);
  job.kind = kOutputBudget;
  SetJobLayout(job, settings, Docs().Format());
  EXPECT_EQ(job.settingsText, settings.BudgetLayout.Settings);
  job.kind = 2;
  SetJobLayout(job, settings, Docs().Format());
  EXPECT_EQ(job.itemsText, settings.DocLayouts[3].Items) << "the document's own layout 4";
  // A layout number outside 1..16 counts as 1.
  Docs().Format().SetText(FormatRow::kNumberCol, FormatRow::kPrintSetting, QStringLiteral("17"));
  EXPECT_EQ(DocumentLayoutNumber(Docs().Format()), 1);
  // Sets the sheets up again so the edited format cell does not carry into later tests.
  Docs().SetUp();
}

TEST(PrintRequest, OutputNamesInTheDialogsOrder) {
  PrintSettings settings;
  settings.ListLayout.Name = QStringLiteral("＜一覧＞");
  settings.BudgetLayout.Name = QStringLiteral("＜実行予算書＞");
  const QStringList names = PrintOutputNames(settings);
  // Rows 1 and 2 show the list and budget layout names. Kind 8 is found through RowOfOutputKind,
  // not by its position.
  ASSERT_EQ(names.size(), 10);
  EXPECT_EQ(names.first(), "＜一覧＞");
  EXPECT_EQ(names.at(RowOfOutputKind(8) - 1), "その他");
  EXPECT_EQ(OutputKindOfRow(1), kOutputList);
  EXPECT_EQ(OutputKindOfRow(2), kOutputBudget);
}

}  // namespace
}  // namespace lks
