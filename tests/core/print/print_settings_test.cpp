/*
 * Checks the built-in print settings and the lookup tables for their fields. DefaultPrintSettings
 * supplies the common texts and numbers, a list layout, a budget layout and the document layouts,
 * each with a tab-separated settings text whose rows end in CRLF. The default document layouts are
 * built by number through BuildDefaultDocLayout. BuildDefaultPrintSettings copies the defaults
 * into the shared CurrentPrintSettings. PrintSettingTextLimit and PrintSettingRange give, by field
 * name, each text field's length limit and each drop-down's lowest and highest choice.
 */
#include "core/print/print_settings.h"

#include <gtest/gtest.h>

#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

TEST(PrintSettingsDefaults, CommonFields) {
  const PrintSettings p = DefaultPrintSettings();
  EXPECT_EQ(p.qFntNme, "ＭＳ Ｐゴシック");
  EXPECT_EQ(p.qHedAdd, "：");
  EXPECT_EQ((std::array{p.lGraCorLT, p.lGraCorRT, p.lGraCorLB, p.lGraCorRB}),
            (std::array{7, 6, 5, 4}));
  EXPECT_EQ((std::array{p.lGraLinTop, p.lGraLinBtm, p.lGraLinLft, p.lGraLinRit}),
            (std::array{5, 5, 5, 5}));
  // Every logo file entry starts empty, whatever the array's length.
  for (const QString& logo : p.qFilLgo) EXPECT_EQ(logo, "");
  EXPECT_EQ((std::array{p.lNetStamp, p.lClrStamp, p.lNetDoc, p.lClrDoc, p.lNetAamHed, p.lClrAamHed,
                        p.lNetAamSum, p.lClrAamSum}),
            (std::array{8, 2, 10, 2, 8, 2, 5, 2}));
  EXPECT_EQ(p.qHon1, " 御中");
  EXPECT_EQ(p.qHon2, " 様");
  EXPECT_EQ(p.qHon3, "");
  EXPECT_EQ(p.lStampS, 3);
  EXPECT_EQ(p.qStampHed, (std::array<QString, 5>{"責任者", "責任者", "担 当", "", ""}));
  EXPECT_EQ(p.qMinus, "-");
  EXPECT_EQ(p.qAamFront, "\\");
  EXPECT_EQ(p.qPutFront, "");
  EXPECT_EQ(p.qPutBack, "円");
  EXPECT_EQ(p.lPutKnd, 9);
  EXPECT_EQ(p.qEndRow, "【 以下余白 】");
  EXPECT_EQ(p.qNxtPge, "【 次頁へ続く 】");
  EXPECT_EQ(p.qMnyInc, "税込額");
  EXPECT_EQ(p.qMnyNon, "税抜額");
  EXPECT_EQ(p.qMnyTax, "消費税額");
  EXPECT_EQ(p.qAarHed, "【 備 考 】");
  EXPECT_EQ(p.qExtraClp, "");
}

TEST(PrintSettingsDefaults, TheEighteenLayoutNames) {
  const PrintSettings p = DefaultPrintSettings();
  // The order checked is the list layout, then the budget layout, then the document layouts in
  // array order, so 2 + 16 = 18 names.
  QStringList names{p.ListLayout.Name, p.BudgetLayout.Name};
  for (const PrintLayout& l : p.DocLayouts) names << l.Name;
  EXPECT_EQ(names, (QStringList{"＜一覧＞", "＜実行予算書＞", "一体型Ａ４縦", "一体型Ａ４縦宛名",
                                "一体型Ｂ５縦", "分離型Ａ４横", "分離型Ａ４横宛名", "分離型Ｂ５横",
                                "＜印刷書式７＞", "＜印刷書式８＞", "＜印刷書式９＞",
                                "＜印刷書式１０＞", "＜印刷書式１１＞", "＜印刷書式１２＞",
                                "＜印刷書式１３＞", "＜印刷書式１４＞", "＜印刷書式１５＞",
                                "＜印刷書式１６＞"}));
}

TEST(PrintSettingsDefaults, LayoutSettingsTexts) {
  EXPECT_EQ(DefaultListLayout().Settings,
            "登録名\t＜一覧＞\t\t１頁書類数\t10\r\n"
            "覚書\t\t\t外枠罫線\t少し太い\r\n"
            "用紙\tＡ４横\t\t内枠罫線\t普通\r\n");
  EXPECT_EQ(DefaultBudgetLayout().Settings,
            "登録名\t＜実行予算書＞\t\t外枠罫線\t少し太い\r\n"
            "覚書\t\t\t内枠罫線\t少し細い\r\n"
            "用紙\tＡ４横\r\n");
  // A document layout's text has three label and value pairs per row, plus a fourth row that holds
  // only the form.
  EXPECT_EQ(BuildDefaultDocLayout(1).Settings,
            "登録名\t一体型Ａ４縦\t\t印鑑枠罫線\t普通\t\tメモ行のインデント(mm)\t10.0\r\n"
            "覚書\t\t\t明細外枠罫線\t少し太い\t\t一体型１頁のみのページ\t0\r\n"
            "用紙\tＡ４縦\t\t明細内枠罫線\t少し細い\t\t備考上座標\t0\r\n"
            "型式\t一体型\r\n");
}

// Paper and form of each default document layout, as its settings text says.
TEST(PrintSettingsDefaults, PaperAndFormOfEachDocumentLayout) {
  struct Case {
    int n;
    const char* paper;
    const char* form;
  };
  // Layouts 1 to 6 differ in paper and form; 7 and 16 stand for the numbered layouts, which match
  // layout 1.
  const Case cases[] = {{1, "Ａ４縦", "一体型"}, {2, "Ａ４縦", "一体型"}, {3, "Ｂ５縦", "一体型"},
                        {4, "Ａ４横", "分離型"}, {5, "Ａ４横", "分離型"}, {6, "Ｂ５横", "分離型"},
                        {7, "Ａ４縦", "一体型"}, {16, "Ａ４縦", "一体型"}};
  for (const Case& c : cases) {
    const QString text = BuildDefaultDocLayout(c.n).Settings;
    // Requiring the CRLF before the label and a tab after the value ties the paper to its own row
    // and column, not to a longer value or another column.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n用紙\t") + c.paper + "\t")) << c.n;
    // The form row must be the text's last line.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n型式\t") + c.form + "\r\n")) << c.n;
  }
}

TEST(PrintSettingsDefaults, LayoutSevenIsLayoutOneUnderItsOwnName) {
  PrintLayout seven = BuildDefaultDocLayout(7);
  PrintLayout one = BuildDefaultDocLayout(1);
  EXPECT_EQ(seven.Name, "＜印刷書式７＞");
  // The name also appears in the first row of the settings text, so it is swapped there too before
  // the whole layouts are compared.
  seven.Settings.replace(seven.Name, one.Name);
  seven.Name = one.Name;
  EXPECT_EQ(seven, one);
}

TEST(PrintSettingsDefaults, BuildInstallsTheDefaults) {
  // Both changes make the current settings differ from the defaults, so the equality below proves
  // that BuildDefaultPrintSettings overwrote them.
  CurrentPrintSettings().qMinus = QStringLiteral("△");
  CurrentPrintSettings().ListLayout = {};
  BuildDefaultPrintSettings();
  EXPECT_EQ(CurrentPrintSettings(), DefaultPrintSettings());
  EXPECT_EQ(CurrentPrintSettings().ListLayout.Name, "＜一覧＞");
}

TEST(PrintSettingsLimits, TextLimitsAndDropDownRanges) {
  const std::pair<const char*, int> texts[] = {
      {"qFntNme", 480}, {"qHedAdd", 16}, {"qFilLgo07", 480}, {"qHon3", 16},  {"qStampHed5", 16},
      {"qMinus", 16},   {"qPutBack", 60}, {"qEndRow", 60},   {"qNxtPge", 60}, {"qMnyTax", 16},
      {"qAarHed", 60},  {"qPx3Nme16", 60}, {"qPx1Nme", 60},  {"qPx3Clp101", 0}, {"qExtraClp", 0}};
  for (const auto& [field, limit] : texts) EXPECT_EQ(PrintSettingTextLimit(field), limit) << field;
  const std::pair<const char*, std::pair<int, int>> ranges[] = {
      {"lNetDoc", {1, 10}}, {"lNetStamp", {1, 8}}, {"lNetAamSum", {1, 8}}, {"lClrDoc", {1, 7}},
      {"lGraCorRB", {1, 7}}, {"lStampS", {1, 5}},  {"lPutKnd", {1, 13}},  {"lDteUpd", {1, 1}}};
  for (const auto& [field, range] : ranges) EXPECT_EQ(PrintSettingRange(field), range) << field;
}

}  // namespace
