// "pge" through RunCommand with the real dialog offscreen: the page rows of
// the shown document and "ページ計", and a column width the user changes
// kept in the screen settings.
#include "gui/calc/page_totals_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/document_totals.h"
#include "core/calc/page_totals_sheet.h"
#include "core/calc/parse_number.h"
#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/shell/sheet_view.h"
#include "support/qt_printers.h"
#include "support/screenshot.h"
#include "support/scripted_answerer.h"

namespace lks::gui {
namespace {

namespace Col = DetailCol;

// 23 rows at 10 lines per page fill pages of 10, 10 and 3 rows, so the pages sheet has three page
// rows plus the ページ計 row, 4 in all.
TEST(PageTotalsCommand, TwentyThreeRowsAtTenLinesShowThreePagesAndTheTotal) {
  InitLimitsAndTables();
  Docs().SetUp();
  ClearCommandHandlers();
  RegisterPageTotalsCommand();
  test::ScriptedAnswerer answerer;
  Sheet& detail = Docs().Detail();
  Sheet& format = Docs().Format();
  format.SetText(FormatRow::kValueCol, FormatRow::kLinesPerPage, QStringLiteral("10"));
  // With this tax kind the tax-included column is the bold one, so column 1 is bold and column 2
  // is not.
  format.SetItemIndex(FormatRow::kValueCol, FormatRow::kTaxKind, 0);  // 内税
  format.SetText(FormatRow::kValueCol, FormatRow::kTaxRate, QStringLiteral("10"));
  // Row headers and digit settings are refreshed from the format before rows are filled and
  // calculated.
  RefreshDetailSheet(detail, format, DetailSheetDefaults{},
                     DetailRefresh::RowHeaders | DetailRefresh::Digits);
  for (int row = 1; row <= 23; ++row) {
    detail.SetText(Col::kName1, row, QStringLiteral("品%1").arg(row));
    detail.SetText(Col::kQuantity, row, QStringLiteral("1"));
    // Row n has quantity 1, unit price 1100×n and cost 700×n, so row 23 carries 25,300.
    detail.SetText(Col::kUnitPrice, row, QString::number(1100 * row));
    detail.SetText(Col::kCostPrice, row, QString::number(700 * row));
    CalcDetailRow(detail, format, row);
  }
  // Totals worked out apart from the dialog give the figures that ページ計 must show.
  const DocumentTotals totals = CalcDocumentTotals(detail, format);
  ASSERT_TRUE(totals.ok);
  // The width is read before the dialog opens so the check after closing shows the widened column
  // was kept in the settings.
  const float widthBefore = Settings().Screen.PageTotalsColumnWidths[1];

  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PageTotalsDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    opened = true;
    EXPECT_EQ(dialog->objectName(), "Pge1");
    EXPECT_EQ(dialog->windowTitle(), "■ ページ合計額表示 ■");
    EXPECT_EQ(dialog->findChild<QLabel*>("note")->text(),
              " 内税：税込額が太字／外税：税抜額が太字／非課税：太字なし ");
    Sheet& pages = dialog->PagesSheet();
    EXPECT_EQ(pages.MaxRows(), 4);
    EXPECT_EQ(pages.RowHeading(4), "ページ計");
    // Row 4 is ページ計: column 1 must match the whole document's tax-included total, column 3 its
    // tax.
    EXPECT_EQ(ParseFixed(pages.Text(1, 4)), totals.totals.TotalIncluded());
    EXPECT_EQ(ParseFixed(pages.Text(3, 4)), totals.totals.TotalTax());
    EXPECT_TRUE(pages.Format(1, 1).bold);
    EXPECT_FALSE(pages.Format(2, 1).bold);
    test::SaveShot(dialog, QStringLiteral("page_totals"));
    // The user widens column 2.
    auto* view = dialog->findChild<SheetView*>("pageSheet");
    // Section index 1 is the second column; widening it by 40 pixels stands in for the user's
    // drag.
    view->horizontalHeader()->resizeSection(1, view->columnWidth(1) + 40);
    QTest::mouseClick(dialog->findChild<QPushButton*>("close"), Qt::LeftButton);
  });
  RunCommand(QStringLiteral("pge"));
  EXPECT_TRUE(opened);
  // After closing, the wider width is found in the screen settings, so the dialog writes its
  // column widths back.
  EXPECT_GT(Settings().Screen.PageTotalsColumnWidths[1], widthBefore);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  // Only viewing totals, so no box appears and the document is not marked modified.
  EXPECT_FALSE(App().DocModified);
  ClearCommandHandlers();
}

}  // namespace
}  // namespace lks::gui
