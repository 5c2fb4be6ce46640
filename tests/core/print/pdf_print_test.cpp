// The sample document printed by the engine into PDF files and read back
// with poppler's tools: the text a reader can select, the embedded fonts and
// the page counts. Setting LKS_KEEP_PRINT_PDF to a folder keeps the files.
#include <QDir>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/print/painter_surface.h"
#include "core/print/print_fonts.h"
#include "print_fixture.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

QString RunTool(const char* name, const QStringList& args) {
  QProcess p;
  p.start(Tool(name), args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

class PdfPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdftotext", "pdffonts", "pdfinfo"})
      if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " (poppler-utils) is not installed; scripts/setup installs it";
    const QString keep = qEnvironmentVariable("LKS_KEEP_PRINT_PDF");
    folder = keep.isEmpty() ? dir.Path() : keep + QLatin1Char('/');
    QDir().mkpath(folder);
  }
  // Prints kind in layout; the PDF's path, empty when the run failed.
  QString Print(int layout, int kind, int rowsPerPage, int usedRows = 30) {
    Fill(layout, usedRows, rowsPerPage);
    CurrentPrintSettings().qMinus = QStringLiteral("△");
    job.first = 0;
    const QString path = folder + QStringLiteral("layout%1_kind%2_rows%3_of%4.pdf").arg(layout).arg(kind).arg(usedRows).arg(rowsPerPage);
    PdfSurface surface(path);
    if (!Run(surface, kind)) return QString();
    EXPECT_EQ(surface.PageCount(), PageCount(path));
    return path;
  }
  static int PageCount(const QString& path) {
    const QString info = RunTool("pdfinfo", {path});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  static QStringList PageTexts(const QString& path) {
    return RunTool("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  }

  TempFolder dir;
  QString folder;
};

// pdftotext places each drawn text by its glyphs: blanks inside a text may
// come out narrower or not at all, so these marks are compared without blanks.
bool HasText(const QString& page, const char* text) {
  static const QRegularExpression blanks(QStringLiteral("[ \u3000]"));
  return QString(page).remove(blanks).contains(QString::fromUtf8(text).remove(blanks));
}

const char* const kTitles[] = {"御見積書", "注文請書", "納品書", "請求書", "領収書", "注文書", "受領書", ""};

// 20 lines per page (the initial settings' default, for which the default
// layouts leave room above the remarks): 30 rows make two detail pages.
TEST_F(PdfPrintTest, EveryDocumentTypeIntegratedAndSeparatedOnA4AndB5) {
  struct Layout {
    int n;
    bool separated;
    const char* paperSize;  // pdfinfo's page size in whole points
  };
  const Layout layouts[] = {{1, false, "Page size:       595 x 842 pts"},
                            {3, false, "Page size:       516 x 729 pts"},
                            {4, true, "Page size:       842 x 595 pts"},
                            {6, true, "Page size:       729 x 516 pts"}};
  for (const Layout& l : layouts) {
    for (int kind = 1; kind <= 8; ++kind) {
      SCOPED_TRACE(QStringLiteral("layout %1 kind %2").arg(l.n).arg(kind).toStdString());
      const QString path = Print(l.n, kind, 20);
      ASSERT_FALSE(path.isEmpty());
      const QStringList pages = PageTexts(path);
      const int expected = l.separated ? 3 : 2;
      ASSERT_EQ(pages.size(), expected);
      EXPECT_TRUE(RunTool("pdfinfo", {path}).contains(QString::fromLatin1(l.paperSize)))
          << RunTool("pdfinfo", {path}).toStdString();
      const QString& cover = pages[0];
      const QString& lastPage = pages.last();
      EXPECT_TRUE(cover.contains("株式会社サンプル商事 御中"));
      // pdftotext writes the ideographic space as a blank, and drops blanks at a line's end.
      EXPECT_TRUE(cover.contains("総務部 山田 太郎 様"));
      if (*kTitles[kind - 1]) {
        EXPECT_TRUE(cover.contains(QString::fromUtf8(kTitles[kind - 1])));
      }
      EXPECT_TRUE(cover.contains(QStringLiteral(" Page: 1 / %1\n").arg(expected)));
      EXPECT_TRUE(lastPage.contains(QStringLiteral(" Page: %1 / %1\n").arg(expected)));
      const bool presented = kind == 1 || kind == 4 || kind == 5;
      EXPECT_EQ(cover.contains("（税抜"), presented);
      // Details: the first page of details has the next-page mark, the last the end mark and totals.
      const QString& firstDetails = pages[l.separated ? 1 : 0];
      EXPECT_TRUE(firstDetails.contains("業務用エアコン室外機"));
      EXPECT_TRUE(HasText(firstDetails, "【 次頁へ続く 】"));
      EXPECT_FALSE(firstDetails.contains("税込額"));
      EXPECT_TRUE(firstDetails.contains("△¥1,000"));
      EXPECT_TRUE(HasText(lastPage, "【 以下余白 】"));
      EXPECT_TRUE(lastPage.contains("竣工図書作成"));
      for (const char* caption : {"税込額", "税抜額", "消費税額"}) EXPECT_TRUE(lastPage.contains(caption)) << caption;
      EXPECT_TRUE(HasText(cover, "【 備 考 】") || l.separated);
    }
  }
}

// 25 lines per page, 30 used rows: two pages, rows 26..30 then the end mark.
TEST_F(PdfPrintTest, EstimateLinesAsPrinted) {
  const QString path = Print(1, 1, 25);
  ASSERT_FALSE(path.isEmpty());
  const QStringList pages = PageTexts(path);
  ASSERT_EQ(pages.size(), 2);
  // The presented total of form 9 on one line.
  const QRegularExpression put(QStringLiteral(
      "御見積金額： +([0-9,]+)円 （税抜([0-9,]+)円、消費税等([0-9,]+)円）"));
  const auto m = put.match(pages[0]);
  ASSERT_TRUE(m.hasMatch()) << pages[0].toStdString();
  auto number = [](const QString& t) { return QString(t).remove(',').toLongLong(); };
  EXPECT_EQ(number(m.captured(1)), number(m.captured(2)) + number(m.captured(3)));
  // 【 以下余白 】 on the line after row 30's slot: the sixth detail line of page 2.
  const QStringList lines = pages[1].split('\n');
  int row26 = -1, end = -1;
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].contains("産業廃棄物処理")) row26 = i;
    if (lines[i].contains("【 以下余白 】")) end = i;
  }
  ASSERT_GE(row26, 0);
  ASSERT_GT(end, row26);
  QStringList between;
  for (int i = row26 + 1; i < end; ++i)
    if (!lines[i].trimmed().isEmpty()) between << lines[i].trimmed();
  EXPECT_EQ(between.size(), 4) << between.join(" | ").toStdString();
}

// The yen sign the stored texts write as the backslash code reads as "¥"
// (U+00A5), and the title names the document, for each kind of output.
TEST_F(PdfPrintTest, TheYenSignReadsAsYenAndTheTitleNamesTheDocument) {
  const struct {
    int kind;
    const char* title;
  } cases[] = {{1, "見積書 №No.2026-0042 本社ビル空調設備更新工事"},
               {4, "請求書 №No.2026-0042 本社ビル空調設備更新工事"},
               {kOutputBudget, "実行予算書 №No.2026-0042 本社ビル空調設備更新工事"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Fill(1, 30, 20);
    if (c.kind == kOutputBudget) {
      job.settingsText = CurrentPrintSettings().BudgetLayout.Settings;
      job.itemsText = CurrentPrintSettings().BudgetLayout.Items;
    }
    const QString path = folder + QStringLiteral("yen%1.pdf").arg(c.kind);
    PdfSurface surface(path);
    ASSERT_TRUE(Run(surface, c.kind));
    const QString text = PageTexts(path).join(QString());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("¥[0-9]{1,3}(,[0-9]{3})*")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << text.toStdString();
    const auto title = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                           .match(RunTool("pdfinfo", {path}));
    ASSERT_TRUE(title.hasMatch());
    EXPECT_EQ(title.captured(1), QString::fromUtf8(c.title));
  }
}

TEST_F(PdfPrintTest, TheJapaneseFontIsEmbedded) {
  const QString path = Print(1, 4, 20);
  ASSERT_FALSE(path.isEmpty());
  const QString fonts = RunTool("pdffonts", {path});
  const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
  bool ipa = false;
  for (const QString& row : rows) {
    ipa |= row.contains("IPA");
    // name type encoding emb sub uni: every font embedded, with a map back to Unicode.
    EXPECT_TRUE(row.contains(QRegularExpression(" yes +(yes|no) +yes"))) << row.toStdString();
  }
  EXPECT_TRUE(ipa) << fonts.toStdString();
}

TEST_F(PdfPrintTest, ADiscardedDocumentWritesNoFile) {
  Fill(1);
  const QString path = folder + "cancelled.pdf";
  QFile::remove(path);
  PdfSurface surface(path);
  SetItemField("Stt", 24, "Stt");
  struct Canceller : Feedback {
    Canceller() { InstallFeedback(this); }
    ~Canceller() override { InstallFeedback(nullptr); }
    PrintJob* job = nullptr;
    void ProcessEvents() override { job->continueRun = false; }
  } cancel;
  cancel.job = &job;
  EXPECT_FALSE(Run(surface));
  EXPECT_FALSE(QFile::exists(path));
}

TEST(PrintFonts, WindowsNamesMapToTheIpaFontOfTheSameKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PGothic", "IPAPGothic"},  {"MS Mincho", "IPAMincho"},
      {"", "IPAPGothic"},                 {"ＭＳ UI Gothic", "IPAPGothic"}, {"Arial", "IPAPGothic"},
      {"HG明朝E", "IPAMincho"},           {"メイリオ", "IPAPGothic"}};
  for (const auto& [name, family] : cases) EXPECT_EQ(IpaFamilyOfKind(QString::fromUtf8(name)), family) << name;
  if (!QFontDatabase::hasFamily("IPAPGothic") || !QFontDatabase::hasFamily("IPAMincho"))
    GTEST_SKIP() << "the IPA fonts (fonts-ipafont-gothic, fonts-ipafont-mincho) are not installed";
  EXPECT_EQ(InstalledFontFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(InstalledFontFamily("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(InstalledFontFamily("IPAexGothic"), "IPAexGothic") << "an installed family stays";
}

}  // namespace
}  // namespace lks::test
