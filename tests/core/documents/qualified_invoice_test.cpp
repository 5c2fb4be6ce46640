// Qualified invoices (適格請求書) through storage and printing: the switch as
// stored with the document file, the totals saved from the per-rate tax, and
// the printed invoice read back from the PDF with poppler's pdftotext.
// Setting LKS_KEEP_PRINT_PDF to a folder keeps the PDF.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/document_totals.h"
#include "core/calc/row_type.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/styles_table.h"
#include "core/print/painter_surface.h"
#include "core/print/print_job.h"
#include "core/print/print_settings.h"
#include "doc_io_fixture.h"
#include "support/qt_printers.h"

namespace lks::test {
namespace {

QString RunTool(const char* name, const QStringList& args) {
  const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(name));
  if (tool.isEmpty()) return QString();
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext may drop or narrow the blanks inside a drawn text.
QString WithoutBlanks(QString text) {
  static const QRegularExpression blanks(QStringLiteral("[ \u3000]"));
  return text.remove(blanks);
}

class QualifiedInvoiceTest : public DocIoTest {
 protected:
  void SetUp() override {
    DocIoTest::SetUp();
    BuildDefaultPrintSettings();
    ApplyCompanyStyleDefaults();
  }
  void TearDown() override {
    BuildDefaultPrintSettings();
    ApplySettingsDefaults();
    ApplyCompanyStyleDefaults();
    DocIoTest::TearDown();
  }
  bool Switch() { return Format().Checked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice); }

  // 10 rows of an 8 % item at ¥333 and 5 rows of a 10 % item at ¥777, tax
  // added and truncated (外税切り捨て) at the document's 10 %.
  void MixedRateInvoice() {
    SetComboIndex(Format(), FormatRow::kValueCol, FormatRow::kTaxKind, 5);
    SetCellText(Format(), FormatRow::kValueCol, FormatRow::kTaxRate, QStringLiteral("10"));
    Sheet& d = Docs().Detail();
    for (int r = 1; r <= 15; ++r) {
      const bool reduced = r <= 10;
      ApplyRowType(d, RowType::Normal, r);
      SetCellText(d, DetailCol::kName1, r, reduced ? QStringLiteral("弁当 %1").arg(r) : QStringLiteral("事務用品 %1").arg(r));
      SetCellText(d, DetailCol::kQuantity, r, QStringLiteral("1"));
      SetCellText(d, DetailCol::kUnit, r, QStringLiteral("個"));
      SetCellText(d, DetailCol::kUnitPrice, r, reduced ? QStringLiteral("333") : QStringLiteral("777"));
      if (reduced) SetCellText(d, DetailCol::kRowTaxRate, r, QStringLiteral("8"));
      CalcDetailRow(d, Format(), r);
    }
    Sheet& invoice = Docs().DocKind(doc_kind::kInvoice);
    SetCellText(invoice, header_col::kValue, tab_row::kDate, QStringLiteral("2026/12/10"));
    Sheet& customer = Docs().Customer();
    SetCellText(customer, header_col::kValue, customer_row::kName1, QStringLiteral("株式会社テスト商店"));
  }

  // The invoice printed into a PDF; its text, empty when the run failed.
  QString PrintInvoice(const QString& name) {
    const QString keep = qEnvironmentVariable("LKS_KEEP_PRINT_PDF");
    const QString folder = keep.isEmpty() ? pdfDir_.Path() : keep + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString path = folder + name;
    PrintJob job;
    job.kind = doc_kind::kInvoice;
    job.first = 0;
    job.settingsText = CurrentPrintSettings().DocLayouts[0].Settings;
    job.itemsText = CurrentPrintSettings().DocLayouts[0].Items;
    PdfSurface surface(path);
    if (!RunPrintJob(job, surface, TakePrintSnapshot(), Docs())) return QString();
    return RunTool("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
  }

 private:
  TempFolder pdfDir_;
};

TEST_F(QualifiedInvoiceTest, NewDocumentsTakeTheSwitchFromTheInitialSettingsAndStoreIt) {
  ASSERT_TRUE(Settings().Initial.QualifiedInvoice) << "on for a new installation";
  const QString on = NewLoadedDoc();
  EXPECT_EQ(FieldOf(on, QStringLiteral("qExtra")).toString(), "bQinv=1");
  EXPECT_TRUE(Switch());
  EXPECT_EQ(Format().RowHeading(FormatRow::kQualifiedInvoice), "適格請求書");
  EXPECT_EQ(Format().Kind(FormatRow::kValueCol, FormatRow::kQualifiedInvoice), CellKind::CheckBox);

  Settings().Initial.QualifiedInvoice = false;
  const NewDocRecord off = CreateDocRecord();
  ASSERT_TRUE(off.ok);
  EXPECT_EQ(FieldOf(off.key, QStringLiteral("qExtra")).toString(), "");

  // Turned off on the format screen and saved: the file holds nothing extra.
  Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, false);
  ASSERT_TRUE(SaveDocFromSheets());
  EXPECT_EQ(FieldOf(on, QStringLiteral("qExtra")).toString(), "");
  Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, true);
  ASSERT_TRUE(LoadDocIntoSheets());
  EXPECT_FALSE(Switch());
}

TEST_F(QualifiedInvoiceTest, AFileWithoutTheSwitchReadsAsOffAndKeepsItsTotals) {
  const QString key = NewLoadedDoc();
  MixedRateInvoice();
  Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, false);
  ASSERT_TRUE(SaveDocFromSheets());
  // As every file written before the switch existed: qExtra empty or Null.
  for (const QVariant& stored : {QVariant(QString()), QVariant()}) {
    SetField(key, QStringLiteral("qExtra"), stored);
    Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, true);
    ASSERT_TRUE(LoadDocIntoSheets());
    EXPECT_FALSE(Switch());
    ASSERT_TRUE(SaveDocFromSheets());
    // Today's rule: the 8 % rows taxed one by one, ⌊26.64⌋ × 10 + ⌊388.5⌋.
    EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyTax")).toLongLong(), 648 * 10000);
    EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyNon")).toLongLong(), 7215 * 10000);
    EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyInc")).toLongLong(), 7863 * 10000);
  }
}

TEST_F(QualifiedInvoiceTest, AMixedRateInvoiceIsSavedAndPrintedWithItsRateSummary) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it";
  CompanyStyles()[0].RegistrationNumber = QStringLiteral("T7000012050002");
  const QString key = NewLoadedDoc();
  ASSERT_TRUE(Switch());
  MixedRateInvoice();
  ASSERT_TRUE(SaveDocFromSheets());

  // Saved: the sums over the rates, 266 + 388 of tax.
  const DocumentTotals totals = CalcDocumentTotals(Docs().Detail(), Format());
  ASSERT_EQ(totals.RatesOf(0).size(), 2u);
  Fixed included, excluded, tax;
  for (const RateTotal& r : totals.RatesOf(0)) {
    included = *included.Add(r.included);
    excluded = *excluded.Add(r.excluded);
    tax = *tax.Add(r.tax);
  }
  EXPECT_EQ(tax.Raw(), 654 * 10000);
  EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyTax")).toLongLong(), tax.Raw());
  EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyNon")).toLongLong(), excluded.Raw());
  EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyInc")).toLongLong(), included.Raw());
  EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyInc")).toLongLong(), 7869 * 10000);

  // Printed from the file as stored.
  ASSERT_TRUE(LoadDocIntoSheets());
  const QString text = PrintInvoice(QStringLiteral("qualified_invoice.pdf"));
  ASSERT_FALSE(text.isEmpty());
  const QString flat = WithoutBlanks(text);
  EXPECT_TRUE(flat.contains("登録番号：T7000012050002")) << text.toStdString();
  EXPECT_TRUE(flat.contains("10%対象¥3,885消費税¥388")) << text.toStdString();
  EXPECT_TRUE(flat.contains("8%対象¥3,330消費税¥266")) << text.toStdString();
  EXPECT_TRUE(flat.contains("※は軽減税率対象"));
  EXPECT_EQ(flat.count("※弁当"), 10) << "every reduced-rate row is marked";
  EXPECT_EQ(flat.count("※事務用品"), 0);
  EXPECT_EQ(flat.count("事務用品"), 5);
  EXPECT_FALSE(flat.contains("非課税")) << "rates that do not occur are not printed";

  // The same invoice with the switch off prints as before: none of it.
  Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, false);
  const QString before = WithoutBlanks(PrintInvoice(QStringLiteral("switch_off.pdf")));
  ASSERT_FALSE(before.isEmpty());
  for (const char* absent : {"登録番号", "※", "対象", "T7000012050002"})
    EXPECT_FALSE(before.contains(QString::fromUtf8(absent))) << absent;
  EXPECT_EQ(before.count("弁当"), 10);
}

// With the switch on every figure of the printed invoice adds up: the billed
// amount is the rates' amounts plus their taxes, also when the document asks
// for its presented total to be rounded (十円単位切り捨て), which would
// otherwise cut the net and tax it again at the document's single rate.
TEST_F(QualifiedInvoiceTest, TheBilledAmountIsTheSumOfTheRatesAndTheirTaxes) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; scripts/setup installs it";
  CompanyStyles()[0].RegistrationNumber = QStringLiteral("T7000012050002");
  NewLoadedDoc();
  ASSERT_TRUE(Switch());
  MixedRateInvoice();
  SetComboIndex(Format(), FormatRow::kValueCol, FormatRow::kPresentedRounding, 6);
  ASSERT_EQ(GetCellText(Format(), FormatRow::kValueCol, FormatRow::kPresentedRounding), "十円単位切り捨て");

  const QString on = WithoutBlanks(PrintInvoice(QStringLiteral("qualified_rounded.pdf")));
  ASSERT_FALSE(on.isEmpty());
  EXPECT_TRUE(on.contains("8%対象¥3,330消費税¥266")) << on.toStdString();
  EXPECT_TRUE(on.contains("10%対象¥3,885消費税¥388")) << on.toStdString();
  // 3,330 + 3,885 = 7,215; 266 + 388 = 654; 7,215 + 654 = 7,869.
  EXPECT_TRUE(on.contains("御請求金額：7,869円（税抜7,215円、消費税等654円）")) << on.toStdString();

  // Without the switch the total is rounded as before, at the document's rate.
  Format().SetChecked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice, false);
  const QString off = WithoutBlanks(PrintInvoice(QStringLiteral("plain_rounded.pdf")));
  EXPECT_TRUE(off.contains("御請求金額：7,920円（税抜7,200円、消費税等720円）")) << off.toStdString();
}

}  // namespace
}  // namespace lks::test
