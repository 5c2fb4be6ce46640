// The document list and the execution-budget sheet on the recording surface:
// bands per page, headings, rules, page numbers of the selected range, the
// end mark, page sums and totals.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/calc/decimal_text.h"
#include "core/calc/detail_layout.h"
#include "core/calc/document_totals.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/print/painter_surface.h"
#include "core/print/recording_surface.h"
#include "print_fixture.h"
#include "support/pdf_tools.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

// Fixture for the document list: FillList builds a list sheet and a list job, and two static
// helpers pull row labels and horizontal rule heights out of one recorded page.
class ListPrintTest : public PrintTest {
 protected:
  // Initialises limits, tables, default print settings and the documents, then fills rows 1..rows.
  // Afterwards it replaces job with a fresh list-kind preview job that uses the list layout's
  // settings and items texts, so callers must set first and last after calling it.
  void FillList(int rows) {
    InitLimitsAndTables();
    BuildDefaultPrintSettings();
    Docs().SetUp();
    Sheet& list = Docs().List();
    list.SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
      list.SetText(list_col::kTitle, r, QStringLiteral("案件%1").arg(r));
      list.SetText(list_col::kNumber, r, QStringLiteral("No.%1").arg(r));
      list.SetText(list_col::kPages, r, QStringLiteral("2"));
      list.SetText(list_col::kTotalWithTax, r, QStringLiteral("-1,100"));
      // Width 12, base 10, zero fill: row 7 gets the key 000000000007.
      list.SetText(list_col::kKey, r, QStringLiteral("%1").arg(r, 12, 10, QLatin1Char('0')));
    }
    // Starting from a fresh PrintJob drops any range or flags left by an earlier fill.
    job = PrintJob{};
    job.preview = true;
    job.kind = kOutputList;
    job.settingsText = CurrentPrintSettings().ListLayout.Settings;
    job.itemsText = CurrentPrintSettings().ListLayout.Items;
  }
  // The 【n】 row labels of a page.
  static QStringList RowLabels(const RecordingSurface& s, int page) {
    // The pattern is anchored at both ends, so a 【n】 inside a longer text is not counted.
    return s.Texts(page).filter(QRegularExpression(QStringLiteral("^【\\d+】$")));
  }
  // Collects the y of each horizontal line (y1 == y2) on a 1-based page, in drawing order, and
  // skips vertical lines.
  static QList<double> RuleHeights(const RecordingSurface& s, int page) {
    QList<double> ys;
    for (const RecordedOp& op : s.pages[page - 1])
      if (op.kind == RecordedOp::Line && op.y1 == op.y2) ys.append(op.y1);
    return ys;
  }
};

// Rows 3..25 are 23 documents. At ten bands a page they split 10, 10 and 3, and the labels keep
// the document numbers (【3】 first, 【25】 last) rather than positions on the page.
TEST_F(ListPrintTest, TwentyThreeSelectedDocumentsPrintOnThreePagesOfTenTenAndThree) {
  FillList(30);
  job.first = 3;
  job.last = 25;
  RecordingSurface s;
  ASSERT_TRUE(RunPrintJob(job, s, TakePrintSnapshot(), Docs()));
  ASSERT_EQ(s.PageCount(), 3);
  // No message box may be raised while printing a valid range.
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(RowLabels(s, 1).size(), 10);
  EXPECT_EQ(RowLabels(s, 2).size(), 10);
  EXPECT_EQ(RowLabels(s, 3), (QStringList{"【23】", "【24】", "【25】"}));
  EXPECT_EQ(RowLabels(s, 1).first(), "【3】");
  for (int k = 1; k <= 3; ++k) {
    // Page numbers count only the pages of the selected range, hence "/ 3".
    EXPECT_NE(s.FindText(k, QStringLiteral(" Page: %1 / 3 ").arg(k)), nullptr) << k;
    EXPECT_NE(s.FindText(k, QStringLiteral("【 一 覧 （グループ(1)：") + GroupName(1) + QStringLiteral("） 】")), nullptr);
    EXPECT_NE(s.FindText(k, QStringLiteral("【行】")), nullptr);
    EXPECT_NE(s.FindText(k, QStringLiteral("＞案件名")), nullptr);
    EXPECT_NE(s.FindText(k, QStringLiteral("税込額＜")), nullptr);
  }
  // Origin (5, 5): the first rule at 10 + 5, the heading band of 15 mm,
  // then a rule after every band; the last outer rule one pitch below the last band.
  const QList<double> page1 = RuleHeights(s, 1);
  ASSERT_FALSE(page1.isEmpty());
  // 15 is the top rule.
  EXPECT_DOUBLE_EQ(page1.first(), 15);
  // The heading plus ten bands is eleven pitches, so the closing rule sits at 15 + 15 * 11 = 180.
  EXPECT_DOUBLE_EQ(page1.last(), 15 + 15 * 11);
  // Two rules around the heading, nine between the ten bands and one closing rule give 12.
  EXPECT_EQ(page1.size(), 2 + 9 + 1);
  const QList<double> page3 = RuleHeights(s, 3);
  // Page 3 has three bands: two heading rules, two rules between bands and one closing rule.
  EXPECT_EQ(page3.size(), 2 + 2 + 1);
  // The heading plus three bands gives 15 + 15 * 4 = 75.
  EXPECT_DOUBLE_EQ(page3.last(), 15 + 15 * 4);
  // A document's band lies one pitch per document below the heading.
  const RecordedOp* third = s.FindText(1, QStringLiteral("案件3"));
  const RecordedOp* fourth = s.FindText(1, QStringLiteral("案件4"));
  ASSERT_TRUE(third && fourth);
  EXPECT_NEAR(fourth->y1 - third->y1, 15, 1e-6);
  // Amounts with the currency mark and the minus of the settings; pages with 頁.
  EXPECT_NE(s.FindText(1, QStringLiteral("-\\1,100")), nullptr) << s.Texts(1).join('|').toStdString();
  EXPECT_NE(s.FindText(1, QStringLiteral("2頁")), nullptr);
}

// The range 8..99999 starts after the fifth and last row. The run still reports success, draws no
// pages and raises no box. On failure, the last box's text is printed.
TEST_F(ListPrintTest, ARangeBeyondTheListGivesNoPagesAndNoWarning) {
  FillList(5);
  job.first = 8;
  job.last = 99999;
  RecordingSurface s;
  EXPECT_TRUE(RunPrintJob(job, s, TakePrintSnapshot(), Docs()));
  EXPECT_EQ(s.PageCount(), 0);
  EXPECT_TRUE(answerer.boxes.isEmpty()) << answerer.Last().text.toStdString();
}

// Fixture for the execution-budget sheet: it reuses PrintTest's Fill for layout 1 and switches the
// job to the budget kind and the budget layout texts.
class BudgetPrintTest : public PrintTest {
 protected:
  void FillBudget(int usedRows, int rowsPerPage) {
    Fill(1, usedRows, rowsPerPage);
    job.kind = kOutputBudget;
    job.settingsText = CurrentPrintSettings().BudgetLayout.Settings;
    job.itemsText = CurrentPrintSettings().BudgetLayout.Items;
  }
  // Builds the expected amount text: a backslash currency mark followed by FormatDecimal of v. The
  // number of decimals comes from the format sheet's amount-digits item index.
  QString Amount(Fixed v) {
    const int decimals = Docs().Format().ItemIndex(FormatRow::kValueCol, FormatRow::kDigitsAmount);
    return QStringLiteral("\\") +
           FormatDecimal(false, true, 14, decimals, 0, 0, false, RoundingMode::HalfUp, v.ToText());
  }
};

// 50 rows at 10 per page make five pages. The range 2..3 prints two of them, yet they keep "2 / 5"
// and "3 / 5", and rows 11 and 30 open and close the range.
TEST_F(BudgetPrintTest, PagesTwoToThreeOfFiveKeepTheirPageNumbers) {
  FillBudget(50, 10);
  job.first = 2;
  job.last = 3;
  RecordingSurface s;
  ASSERT_TRUE(Run(s, kOutputBudget));
  ASSERT_EQ(s.PageCount(), 2);
  EXPECT_NE(s.FindText(1, QStringLiteral(" Page: 2 / 5 ")), nullptr) << s.Texts(1).join('|').toStdString();
  EXPECT_NE(s.FindText(2, QStringLiteral(" Page: 3 / 5 ")), nullptr);
  EXPECT_NE(s.FindText(1, QStringLiteral("【 実行予算書 】")), nullptr);
  EXPECT_NE(s.FindText(1, QStringLiteral("【11】")), nullptr);
  EXPECT_NE(s.FindText(2, QStringLiteral("【30】")), nullptr);
  EXPECT_EQ(s.FindText(1, QStringLiteral("【 以下余白 】")), nullptr) << "every row of the page is used";
  EXPECT_NE(s.FindText(1, s.Texts(1).filter(QStringLiteral("次頁")).value(0)), nullptr);
}

// 23 rows at 10 per page make three pages, and the last page holds rows 21..23.
TEST_F(BudgetPrintTest, EndMarkPageSumsAndTotalsOnTheLastPage) {
  FillBudget(23, 10);
  RecordingSurface s;
  ASSERT_TRUE(Run(s, kOutputBudget));
  ASSERT_EQ(s.PageCount(), 3);
  // qHedAdd is the suffix put between each caption and its value.
  const QString h = CurrentPrintSettings().qHedAdd;
  // The end mark in the slot after row 23 only.
  EXPECT_EQ(s.Texts(3).count(QStringLiteral("【 以下余白 】")), 1);
  EXPECT_EQ(s.Texts(2).count(QStringLiteral("【 以下余白 】")), 0);
  EXPECT_EQ(s.FindText(3, QStringLiteral("【24】")), nullptr);
  // The expected sums come from CalcDocumentTotals rather than from the printed page.
  const DocumentTotals totals = CalcDocumentTotals(Docs().Detail(), Docs().Format());
  const int taxKind = Docs().Format().ItemIndex(FormatRow::kValueCol, FormatRow::kTaxKind) + 1;
  // The stored index is 0-based, so adding 1 gives the kind number. Kinds 4..6 compare against
  // part 2 of the totals, all other kinds against part 1.
  const int part = taxKind >= 4 && taxKind <= 6 ? 2 : 1;
  EXPECT_NE(s.FindText(1, QStringLiteral("頁計－金額") + h + Amount(totals.totals.At(part, 1, 1))), nullptr)
      << s.Texts(1).join('|').toStdString();
  // The rate with "%" and without the currency mark.
  const QStringList rates = s.Texts(1).filter(QStringLiteral("頁計－粗利率(%)"));
  ASSERT_EQ(rates.size(), 1);
  EXPECT_TRUE(rates[0].endsWith(QStringLiteral("%")));
  EXPECT_FALSE(rates[0].contains(QStringLiteral("\\")));
  // Totals on the last page only; 次頁 on the others.
  EXPECT_NE(s.FindText(3, CurrentPrintSettings().qMnyInc + h + Amount(totals.totals.TotalIncluded())), nullptr)
      << s.Texts(3).join('|').toStdString();
  // Filtering on caption plus suffix means only a full totals line counts, not another text that
  // merely contains the caption.
  EXPECT_EQ(s.Texts(1).filter(CurrentPrintSettings().qMnyInc + h).size(), 0);
  EXPECT_NE(s.FindText(1, CurrentPrintSettings().qNxtPge), nullptr);
  EXPECT_EQ(s.FindText(3, CurrentPrintSettings().qNxtPge), nullptr);
  // Header lines with the heading suffix.
  EXPECT_NE(s.FindText(1, QStringLiteral("案件名") + h + Docs().Format().Text(FormatRow::kValueCol, FormatRow::kTitle)),
            nullptr);
}

// The page's gross rate follows the rates' own separator setting, not the amounts'.
TEST_F(BudgetPrintTest, ThePageRateUsesTheRatesThousandsSeparator) {
  // The budget is refilled on each pass, so the cost changes of the first pass do not carry into
  // the second.
  for (const bool separators : {false, true}) {
    SCOPED_TRACE(separators);
    FillBudget(12, 10);
    // Costs far below zero make the page's gross rate run into the thousands.
    for (int r = 1; r <= 10; ++r)
      if (!GetCellText(Docs().Detail(), DetailCol::kAmount, r).isEmpty())
        Docs().Detail().SetText(DetailCol::kCostAmount, r, QStringLiteral("-9999999"));
    // The first three flags stay on so amounts keep their commas, which means any comma in the
    // rate line can only come from the fourth flag.
    Settings().Initial.ThousandsSeparators = {true, true, true, separators};
    RecordingSurface s;
    ASSERT_TRUE(Run(s, kOutputBudget));
    const QStringList rates = s.Texts(1).filter(QStringLiteral("頁計－粗利率(%)"));
    ASSERT_EQ(rates.size(), 1);
    // Four or more digits with an optional comma after the first, an optional fraction and a
    // closing %, such as 1,234.5% or 1234.5%.
    EXPECT_TRUE(rates[0].contains(QRegularExpression(QStringLiteral("\\d,?\\d{3}(\\.\\d+)?%$")))) << rates[0].toStdString();
    EXPECT_EQ(rates[0].contains(QLatin1Char(',')), separators) << rates[0].toStdString();
  }
}

// Tax kinds 1 and 4 select different parts of the totals, and each page sum must match its own
// part.
TEST_F(BudgetPrintTest, ExternalTaxKindsShowTaxExclusivePageSums) {
  for (int taxKind : {1, 4}) {
    FillBudget(12, 10);
    // SetItemIndex takes the 0-based index, so kind 4 is stored as 3.
    Docs().Format().SetItemIndex(FormatRow::kValueCol, FormatRow::kTaxKind, taxKind - 1);
    const DocumentTotals totals = CalcDocumentTotals(Docs().Detail(), Docs().Format());
    // The two parts must differ first, or the check below could not tell which one was printed.
    ASSERT_NE(totals.totals.At(1, 1, 1), totals.totals.At(2, 1, 1)) << taxKind;
    RecordingSurface s;
    ASSERT_TRUE(Run(s, kOutputBudget));
    const int part = taxKind == 4 ? 2 : 1;
    EXPECT_NE(s.FindText(1, QStringLiteral("頁計－金額") + CurrentPrintSettings().qHedAdd +
                                Amount(totals.totals.At(part, 1, 1))),
              nullptr)
        << taxKind << " " << s.Texts(1).filter(QStringLiteral("頁計")).join('|').toStdString();
  }
}

// The same range as PagesTwoToThreeOfFiveKeepTheirPageNumbers, drawn into a real PDF and read back
// with pdftotext. The test is skipped when pdftotext is missing.
TEST_F(BudgetPrintTest, ThePdfReadsBackWithItsPageNumbers) {
  if (PdfTool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  FillBudget(50, 10);
  job.first = 2;
  job.last = 3;
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("budget.pdf"));
  PdfSurface pdf(path);
  ASSERT_TRUE(Run(pdf, kOutputBudget));
  // pdftotext ends each page with a form feed, and SkipEmptyParts drops the empty piece after the
  // last one.
  const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Page: 2 / 5"))) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Page: 3 / 5")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("【 実行予算書 】")));
}

// The range 3..25 printed as PDF must give exactly three pages, and the last page must end with
// 案件25 and leave out 案件26, which lies outside the range.
TEST_F(ListPrintTest, ThePdfReadsBackWithTheSelectedRange) {
  if (PdfTool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  FillList(30);
  job.first = 3;
  job.last = 25;
  TempFolder dir;
  const QString path = dir.File(QStringLiteral("list.pdf"));
  PdfSurface pdf(path);
  ASSERT_TRUE(RunPrintJob(job, pdf, TakePrintSnapshot(), Docs()));
  const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Page: 3 / 3")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("案件25")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("案件26")));
}

}  // namespace
}  // namespace lks::test
