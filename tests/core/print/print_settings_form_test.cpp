/*
 * Drives the print settings screen model without a window: the common grid, the item and settings
 * sheets of the list, budget and document layouts, and the format file export and import around
 * them. A form is built from PrintSettingsValues and read back with Values(), which takes a
 * settings value as its base. Edits through the sheets, buttons, Reset or an import set Changed().
 * Dialog answers come from a ScriptedAnswerer that exists before the asking call and is used up in
 * order. The helpers read cells as the engine does, read file bytes and find item rows by key.
 */
#include "core/print/print_settings_form.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "core/print/format_file.h"
#include "core/print/layout_item.h"
#include "core/print/print_options.h"
#include "core/shell/text_utils.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString
#include "support/disk_faults.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

using namespace lks;

namespace {

// Only the settings are filled, and detailTotalOrder keeps its default.
PrintSettingsValues Defaults() {
  PrintSettingsValues v;
  v.settings = DefaultPrintSettings();
  return v;
}

// The cells the engine reads of a settings text.
QStringList SettingsCells(const QString& text, int columns) {
  // Parses the text the way the print engine does, so two texts match when their cells match even
  // if the raw text differs after a pass through the grid.
  const LayoutSettingsCells cells(text, columns);
  QStringList out;
  for (int i = 1; i <= cells.Size(); ++i) out << cells.Cell(i);
  return out;
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  // Returning a marker instead of empty bytes makes a failed open show as a mismatch rather than
  // equal another empty file.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The row of the item sheet that holds the key.
int RowOfKey(Sheet& items, const QString& key) {
  // The key sits in the last item field, column kLayoutItemFields. Rows count from 1, so 0 means
  // the key was not found.
  for (int r = 1; r <= items.MaxRows(); ++r)
    if (items.Text(kLayoutItemFields, r) == key) return r;
  return 0;
}

TEST(PrintSettingsForm, ShowsTheValuesAndGivesThemBackUnchanged) {
  PrintSettingsValues in = Defaults();
  in.detailTotalOrder = 4;
  // A logo path set before construction must also come back unchanged.
  in.settings.qFilLgo[0] = "/pics/logo.jpg";
  PrintSettingsForm form(in);
  EXPECT_FALSE(form.Changed());
  EXPECT_EQ(form.Common().MaxRows(), 51);
  EXPECT_EQ(form.Common().RowHeading(prs_row::kTotalOrder), "明細合計順序");
  // The stored order 4 shows as its name rather than as the number.
  EXPECT_EQ(form.Common().Text(prs_col::kValue, prs_row::kTotalOrder), "税抜額→税込額→税額");
  EXPECT_EQ(form.Common().Text(prs_col::kValue, 23), "フラット濃い");  // lNetStamp 8

  const PrintSettingsValues out = form.Values(in.settings);
  EXPECT_EQ(out.detailTotalOrder, 4);
  // Copying the input layouts in lets operator== check every common field at once. The layout
  // texts are compared on their own below.
  PrintSettings commonOnly = out.settings;
  commonOnly.ListLayout = in.settings.ListLayout;
  commonOnly.BudgetLayout = in.settings.BudgetLayout;
  commonOnly.DocLayouts = in.settings.DocLayouts;
  EXPECT_TRUE(commonOnly == in.settings);
  // Item texts come back as stored; settings texts as the grids show them.
  EXPECT_EQ(out.settings.ListLayout.Items, in.settings.ListLayout.Items);
  EXPECT_EQ(out.settings.BudgetLayout.Items, in.settings.BudgetLayout.Items);
  EXPECT_EQ(SettingsCells(out.settings.ListLayout.Settings, 6), SettingsCells(in.settings.ListLayout.Settings, 6));
  EXPECT_EQ(SettingsCells(out.settings.BudgetLayout.Settings, 6),
            SettingsCells(in.settings.BudgetLayout.Settings, 6));
  for (int n = 1; n <= kDocLayouts; ++n) {
    const PrintLayout& a = out.settings.DocLayouts[std::size_t(n - 1)];
    const PrintLayout& b = in.settings.DocLayouts[std::size_t(n - 1)];
    EXPECT_EQ(a.Items, b.Items) << n;
    EXPECT_EQ(SettingsCells(a.Settings, 9), SettingsCells(b.Settings, 9)) << n;
    EXPECT_EQ(a.Name, b.Name) << n;
  }
}

TEST(PrintSettingsForm, ANumberOutsideItsListShowsTheFallbackItemAndIsSavedAsIt) {
  const std::vector<std::tuple<int, std::function<void(PrintSettingsValues&)>, int,
                               std::function<int(const PrintSettingsValues&)>>>
      cases = {
          {3, [](auto& v) { v.settings.lGraCorLT = 0; }, 1, [](auto& v) { return v.settings.lGraCorLT; }},
          {23, [](auto& v) { v.settings.lNetStamp = 9; }, 6, [](auto& v) { return v.settings.lNetStamp; }},
          {25, [](auto& v) { v.settings.lNetDoc = 11; }, 7, [](auto& v) { return v.settings.lNetDoc; }},
          {27, [](auto& v) { v.settings.lNetAamHed = -1; }, 2, [](auto& v) { return v.settings.lNetAamHed; }},
          {29, [](auto& v) { v.settings.lNetAamSum = 99; }, 3, [](auto& v) { return v.settings.lNetAamSum; }},
          {34, [](auto& v) { v.settings.lStampS = 6; }, 3, [](auto& v) { return v.settings.lStampS; }},
          {44, [](auto& v) { v.settings.lPutKnd = 14; }, 7, [](auto& v) { return v.settings.lPutKnd; }},
          {51, [](auto& v) { v.detailTotalOrder = 7; }, 1, [](auto& v) { return v.detailTotalOrder; }},
      };
  // Each case stores a number outside its list. ItemIndex counts from 0, so the drop-down shows
  // fallback - 1, and Values saves the fallback number. The fallback is not always the first item:
  // lNetStamp 9 gives 6 and lPutKnd 14 gives 7.
  for (const auto& [row, spoil, fallback, read] : cases) {
    PrintSettingsValues in = Defaults();
    spoil(in);
    PrintSettingsForm form(in);
    EXPECT_EQ(form.Common().ItemIndex(prs_col::kValue, row), fallback - 1) << row;
    EXPECT_EQ(read(form.Values(in.settings)), fallback) << row;
  }
}

TEST(PrintSettingsForm, HidesTheEdgeGradientsTheLogosBeyondMaxLogosAndTheSpareColumns) {
  // With 6 as the second argument, the logo rows from the seventh on are hidden, as the loop below
  // expects.
  PrintSettingsForm form(Defaults(), 6);
  Sheet& c = form.Common();
  for (int r = 1; r <= 51; ++r) {
    // The only hidden rows are rows 7 to 10 and the seventh to twelfth logo rows.
    const bool hidden = (r >= 7 && r <= 10) || (r >= prs_row::kFirstLogo + 6 && r <= prs_row::kFirstLogo + 11);
    EXPECT_EQ(c.RowHidden(r), hidden) << r << " " << c.RowHeading(r).toStdString();
  }
  EXPECT_EQ(c.RowHeading(prs_row::kFirstLogo), "ロゴ画像ファイル１");
  EXPECT_EQ(c.Format(prs_col::kButton, prs_row::kFirstLogo).buttonText, "参照");
  EXPECT_EQ(c.Format(prs_col::kButton, prs_row::kCommonFont).buttonText, "選択");
  EXPECT_TRUE(c.ColumnHidden(prs_col::kLength));
  EXPECT_EQ(c.Text(prs_col::kLength, 1), "480");

  Sheet& doc = form.ItemSheet(PrintSettingsForm::Doc);
  ASSERT_EQ(doc.MaxRows(), 92);
  for (int col = 1; col <= kLayoutItemFields; ++col)
    EXPECT_EQ(doc.ColumnHidden(col), QList<int>({4, 11, 12, 13, 14, 23, 24}).contains(col)) << col;
  EXPECT_EQ(doc.RowHeading(RowOfKey(doc, "Stt")), "印刷開始座標");
  // Lgo07 and Lgo12 are hidden while Lgo06 stays shown, which matches the six-logo limit of the
  // common grid.
  for (const char* hidden : {"Lin1", "Obo1", "AaoDocX", "AraRit", "Lgo07", "Lgo12"})
    EXPECT_TRUE(doc.RowHidden(RowOfKey(doc, hidden))) << hidden;
  for (const char* shown : {"Lgo06", "Cop10", "Nbr", "AarCon", "Trn", "RatSum"})
    EXPECT_FALSE(doc.RowHidden(RowOfKey(doc, shown))) << shown;
  // The swatch shows the item's colour (RowNeb is red).
  EXPECT_EQ(doc.EffectiveBackColor(prs_col::kSwatch, RowOfKey(doc, "RowNeb")), QColor(255, 0, 0));

  Sheet& list = form.ItemSheet(PrintSettingsForm::List);
  // Columns 8 and 9 are hidden on the list sheet but shown on the document sheet.
  EXPECT_TRUE(list.ColumnHidden(8));
  EXPECT_TRUE(list.ColumnHidden(9));
  EXPECT_FALSE(doc.ColumnHidden(8));
  Sheet& settings = form.SettingsSheet(PrintSettingsForm::Doc);
  EXPECT_TRUE(settings.ColumnHidden(3));
  EXPECT_TRUE(settings.ColumnHidden(6));
  EXPECT_EQ(settings.Text(1, 1), "登録名");
  EXPECT_FALSE(settings.CanEdit(1, 1)) << "labels are display text";
  EXPECT_TRUE(settings.CanEdit(2, 1));
}

TEST(PrintSettingsForm, FormatTabsKeepEachLayoutsEditsAndTheNameFollowsTheSettings) {
  PrintSettingsForm form(Defaults());
  Sheet& items = form.ItemSheet(PrintSettingsForm::Doc);
  Sheet& settings = form.SettingsSheet(PrintSettingsForm::Doc);
  const int nbr = RowOfKey(items, "Nbr");
  // Column 5 of the item row is its x1, as the parsed Nbr item shows at the end.
  EXPECT_TRUE(items.EnterText(5, nbr, "15"));
  EXPECT_TRUE(settings.EnterText(2, 1, "My layout"));
  EXPECT_TRUE(form.Changed());
  // Switching tabs keeps the shown layout's edits and loads layout 3 into the same sheets, so the
  // name cell shows that layout's name. Switching back brings the edits back.
  form.ShowDocLayout(3);
  EXPECT_EQ(settings.Text(2, 1), "一体型Ｂ５縦");
  form.ShowDocLayout(1);
  EXPECT_EQ(items.Text(5, nbr), "15") << "kept as a plain number";
  const PrintSettingsValues v = form.Values(DefaultPrintSettings());
  EXPECT_EQ(v.settings.DocLayouts[0].Name, "My layout");
  EXPECT_FLOAT_EQ(FindLayoutItem(ParseLayoutItems(v.settings.DocLayouts[0].Items), "Nbr")->x1, 15.0f);
  // Layout 3 was only viewed, so its items come back as the defaults.
  EXPECT_EQ(v.settings.DocLayouts[2].Items, DefaultPrintSettings().DocLayouts[2].Items);
}

TEST(PrintSettingsForm, ResetShowsTheDefaultsAndMarksTheScreenChanged) {
  PrintSettingsValues in = Defaults();
  in.settings.qMnyTax = "税";
  // Layout 1 starts as the default of layout 4, so the reset also has a layout to undo and not
  // just common fields.
  in.settings.DocLayouts[0] = BuildDefaultDocLayout(4);
  PrintSettingsForm form(in);
  form.Reset();
  EXPECT_TRUE(form.Changed());
  const PrintSettingsValues v = form.Values(in.settings);
  // Values returns the defaults rather than the input, even though in.settings is passed as its
  // base.
  EXPECT_EQ(v.settings.qMnyTax, "消費税額");
  EXPECT_EQ(v.settings.DocLayouts[0].Items, BuildDefaultDocLayout(1).Items);
  EXPECT_EQ(v.settings.DocLayouts[0].Name, "一体型Ａ４縦");
}

TEST(PrintSettingsForm, AnEmptyCommonFontIsSavedAsTheDefaultFontAndLogoPathsTrimmed) {
  PrintSettingsForm form(Defaults());
  form.Common().SetText(prs_col::kValue, prs_row::kCommonFont, "");
  // kFirstLogo + 1 is the second logo row and is saved to qFilLgo[1].
  form.Common().SetText(prs_col::kValue, prs_row::kFirstLogo + 1, "  /pics/b.bmp ");
  const PrintSettingsValues v = form.Values(DefaultPrintSettings());
  EXPECT_EQ(v.settings.qFntNme, "ＭＳ Ｐゴシック");
  EXPECT_EQ(v.settings.qFilLgo[1], "/pics/b.bmp");
}

TEST(PrintSettingsForm, TheButtonsChooseAFontAColourAndALogoFile) {
  test::ScriptedAnswerer answers;
  PrintSettingsForm form(Defaults());
  Sheet& items = form.ItemSheet(PrintSettingsForm::Doc);
  const int nbr = RowOfKey(items, "Nbr");
  // Select answer 1 should pick the first family the font database lists, because item 0 of the
  // offered list is the clear entry.
  const QString font = QFontDatabase::families().value(0);
  ASSERT_FALSE(font.isEmpty());

  answers.AnswerSelect(1);
  items.PressButton(prs_col::kFontButton, nbr);
  ASSERT_EQ(answers.selections.size(), 1);
  EXPECT_EQ(answers.selections[0].columnHeader, "フォント");
  EXPECT_EQ(answers.selections[0].prompt, " フォントを選択してください。");
  EXPECT_EQ(answers.selections[0].items.value(0), "＜クリア＞");
  EXPECT_EQ(items.Text(prs_col::kFontName, nbr), font);
  EXPECT_TRUE(form.Changed());

  // Answer 0 is used by the next press. The press after it has no answer scripted and reads as a
  // cancel, so the font stays cleared.
  answers.AnswerSelect(0);  // ＜クリア＞
  items.PressButton(prs_col::kFontButton, nbr);
  EXPECT_EQ(items.Text(prs_col::kFontName, nbr), "");
  items.PressButton(prs_col::kFontButton, nbr);  // cancelled
  EXPECT_EQ(items.Text(prs_col::kFontName, nbr), "");

  // The colour dialog opens preset to the current black (number 0). The chosen blue is stored as
  // 16711680, which is 255 * 65536, and the swatch takes the new colour.
  answers.AnswerColor(QColor(0, 0, 255));
  items.PressButton(prs_col::kColorButton, nbr);
  EXPECT_EQ(answers.colorPresets.value(0), QColor(0, 0, 0));
  EXPECT_EQ(items.Text(prs_col::kColorNumber, nbr), "16711680");
  EXPECT_EQ(items.EffectiveBackColor(prs_col::kSwatch, nbr), QColor(0, 0, 255));
  items.PressButton(prs_col::kColorButton, nbr);  // cancelled
  EXPECT_EQ(items.Text(prs_col::kColorNumber, nbr), "16711680");

  answers.AnswerFile("/pics/logo.jpg");
  // kFirstLogo + 2 is the third logo row, which ends up in qFilLgo[2].
  form.Common().PressButton(prs_col::kButton, prs_row::kFirstLogo + 2);
  EXPECT_EQ(answers.dialogTitles.value(0), "■ ロゴ画像ファイル ■");
  EXPECT_TRUE(answers.fileDialogs.value(0).filter.contains("*.bmp"));
  EXPECT_EQ(form.Common().Text(prs_col::kValue, prs_row::kFirstLogo + 2), "/pics/logo.jpg");
  EXPECT_EQ(form.Values(DefaultPrintSettings()).settings.qFilLgo[2], "/pics/logo.jpg");
}

TEST(PrintSettingsForm, FormatFilesWrittenAndReadBackGiveTheSameLayout) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;
  PrintSettingsForm form(Defaults());
  form.ShowDocLayout(2);
  Sheet& items = form.ItemSheet(PrintSettingsForm::Doc);
  ASSERT_TRUE(items.EnterText(6, RowOfKey(items, "Zip"), "7.5"));
  form.SettingsSheet(PrintSettingsForm::Doc).SetText(2, 2, "memo");
  const PrintLayout written = form.ShownLayout(PrintSettingsForm::Doc);

  // The OK answers the confirmation and the file name answers the save dialog, in that order.
  answers.Answer(MsgAnswer::Ok);
  answers.AnswerFile(dir.File("mine.fm"));
  ASSERT_TRUE(ExportFormatFileAsked(form));
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.boxes[0].title, "■ 印刷値設定 ■");
  EXPECT_EQ(answers.boxes[0].text,
            "現在表示の書式２を、書式ファイルとして吐き出します。\r\r"
            "（ファイルがすでに存在する場合、既存データで上書きされます）");
  EXPECT_EQ(answers.boxes[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(answers.dialogTitles.value(0), "■ 吐き出す書式ファイル名を入力してください！ ■");
  // The save dialog proposes 'format'. The chosen 'mine.fm' loses its extension and becomes the
  // pair mine.fm1 and mine.fm2.
  EXPECT_EQ(answers.fileDialogs.value(0).fileName, "format");
  EXPECT_EQ(answers.boxes[1].text, "現在表示の書式２を、書式ファイルとして吐き出しました。\r\r書式ファイル名：\r　　「" +
                                       dir.File("mine") + ".fm1」\r　　「" + dir.File("mine") + ".fm2」");
  EXPECT_TRUE(QFile::exists(dir.File("mine.fm1")));

  // Read into another format tab: the layout equals the one written, keys stay.
  form.ShowDocLayout(5);
  // Clearing the flag first shows that the import itself sets it.
  form.SetChanged(false);
  answers.Answer(MsgAnswer::Ok);
  // Picking the .fm1 file is enough to reach both files of the pair.
  answers.AnswerFile(dir.File("mine.fm1"));
  ASSERT_TRUE(ImportFormatFileAsked(form));
  EXPECT_EQ(answers.boxes[2].text,
            "現在表示の書式５に対して、書式ファイルを取り込みます。\r\r（既存書式は上書きされます）");
  EXPECT_EQ(answers.dialogTitles.value(1), "■ 取り込む書式ファイルを指定してください！ ■");
  EXPECT_EQ(answers.boxes[3].text, "書式ファイルから書式データを取り込みました。");
  EXPECT_TRUE(form.Changed());
  const PrintLayout read = form.ShownLayout(PrintSettingsForm::Doc);
  // The layout read equals the one written, name included, even though it lands in layout 5.
  EXPECT_EQ(read, written);
  EXPECT_EQ(form.DocLayout(5).Name, written.Name);
}

// An export over an earlier pair on a full disk, whether the first or the
// second file meets it: both earlier files stay as they were and the box says
// why.
TEST(PrintSettingsForm, AnExportThatFailsKeepsTheEarlierPairAndTellsTheCause) {
  const struct {
    test::DiskFault::At at;
    int spared;
  } cases[] = {{test::DiskFault::AtWrite, 0}, {test::DiskFault::AtSync, 0},
               {test::DiskFault::AtSync, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << " spared " << c.spared);
    test::TempFolder dir;
    // An earlier pair from layout 3 is written first, so the failed export must leave it byte for
    // byte.
    ASSERT_TRUE(WriteFormatFile(dir.File("mine"), BuildDefaultDocLayout(3)));
    const QByteArray fm1 = FileBytes(dir.File("mine.fm1"));
    const QByteArray fm2 = FileBytes(dir.File("mine.fm2"));
    test::ScriptedAnswerer answers;
    PrintSettingsForm form(Defaults());
    form.ShowDocLayout(2);
    answers.Answer(MsgAnswer::Ok);
    answers.AnswerFile(dir.File("mine.fm"));
    // The third answer goes to the box shown after the fault and declines it, so only one fault is
    // met.
    answers.Answer(MsgAnswer::No);
    {
      test::DiskFault disk(c.at, ENOSPC, c.spared);
      EXPECT_FALSE(ExportFormatFileAsked(form));
      EXPECT_EQ(test::DiskFault::Met(), 1);
    }
    EXPECT_EQ(FileBytes(dir.File("mine.fm1")), fm1);
    EXPECT_EQ(FileBytes(dir.File("mine.fm2")), fm2);
    // Listing hidden files as well shows that nothing is left beside the pair.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"mine.fm1", "mine.fm2"}));
    ASSERT_EQ(answers.boxes.size(), 2);
    EXPECT_EQ(answers.Last().title, "■ ファイルエラー ■");
    // The check is for containment, not equality, because the box text goes on after the cause.
    EXPECT_TRUE(answers.Last().text.contains(
        "ファイルエラーのため、処理を続行できません。\r\r（原因：ディスクの空き容量が不足しています。"))
        << answers.Last().text.toStdString();
  }
}

TEST(PrintSettingsForm, AMissingHalfOfTheFormatFilePairEndsTheImportWithAWarning) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;
  PrintSettingsForm form(Defaults());
  QFile only(dir.File("half.fm1"));
  ASSERT_TRUE(only.open(QIODevice::WriteOnly));
  // Only the .fm1 half exists, written in CP932 like the files the export makes.
  only.write(ToCp932("登録名\tx\r\n"));
  only.close();
  const PrintLayout before = form.ShownLayout(PrintSettingsForm::Doc);
  answers.Answer(MsgAnswer::Ok);
  answers.AnswerFile(dir.File("half.fm1"));
  EXPECT_FALSE(ImportFormatFileAsked(form));
  EXPECT_EQ(answers.Last().title, "■ ファイル取込 ■");
  EXPECT_EQ(answers.Last().text, "取り込むファイル「" + dir.File("half.fm2") + "」が存在しません。");
  EXPECT_EQ(answers.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(form.ShownLayout(PrintSettingsForm::Doc), before);
  EXPECT_FALSE(form.Changed());

  // Cancelling the question asks for no file.
  answers.Answer(MsgAnswer::Cancel);
  // A Cancel to the first question returns false before any file dialog, so only the earlier
  // dialog is counted.
  EXPECT_FALSE(ImportFormatFileAsked(form));
  EXPECT_EQ(answers.dialogTitles.size(), 1);
}

TEST(PrintSettingsForm, AFormatFileWithBytesThatAreNoShiftJisIsReadAsFarAsPossibleAndTheUserTold) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;
  PrintSettingsForm form(Defaults());
  ASSERT_TRUE(WriteFormatFile(dir.File("bad"), BuildDefaultDocLayout(3)));
  QFile fm1(dir.File("bad.fm1"));
  ASSERT_TRUE(fm1.open(QIODevice::WriteOnly));
  // Two bytes that do not decode sit inside the name cell, between valid text.
  fm1.write(ToCp932("登録名\t") + QByteArray("\xFF\xFD") + ToCp932("名前\r\n"));
  fm1.close();
  answers.Answer(MsgAnswer::Ok);
  answers.AnswerFile(dir.File("bad.fm1"));
  ASSERT_TRUE(ImportFormatFileAsked(form));
  EXPECT_EQ(answers.Last().title, "■ ファイル取込 ■");
  EXPECT_EQ(answers.Last().text, "書式ファイル「" + dir.File("bad") + ".fm1」「" + dir.File("bad") +
                                     ".fm2」に読み取れない文字がありました。\r\r読み取れた部分を取り込みました。");
  // Decoding carries on past the bad bytes, so the text after them still arrives.
  EXPECT_TRUE(form.SettingsSheet(PrintSettingsForm::Doc).Text(2, 1).endsWith("名前"));
  // The items file was left untouched, so its first line matches layout 3's default.
  EXPECT_EQ(form.ShownLayout(PrintSettingsForm::Doc).Items.section("\r\n", 0, 0),
            BuildDefaultDocLayout(3).Items.section("\r\n", 0, 0));
}

TEST(PrintSettingsForm, AFormatFileWithAnOutOfRangeNumberIsRefusedWithoutARetry) {
  test::TempFolder dir;
  test::ScriptedAnswerer answers;
  PrintSettingsForm form(Defaults());
  ASSERT_TRUE(WriteFormatFile(dir.File("far"), BuildDefaultDocLayout(3)));
  QFile fm2(dir.File("far.fm2"));
  ASSERT_TRUE(fm2.open(QIODevice::WriteOnly));
  fm2.write(ToCp932("1\t0\t0\t0\t1e30\t1e30\r\n"));
  fm2.close();
  const PrintLayout before = form.ShownLayout(PrintSettingsForm::Doc);
  answers.Answer(MsgAnswer::Ok);
  answers.AnswerFile(dir.File("far.fm1"));
  EXPECT_FALSE(ImportFormatFileAsked(form));
  ASSERT_EQ(answers.boxes.size(), 2) << "no retry box, no success box";
  EXPECT_EQ(answers.Last().title, "■ ファイル取込 ■");
  EXPECT_EQ(answers.Last().text, "書式ファイル「" + dir.File("far") +
                                     ".fm2」の１行目の値「1e30」は範囲外のため、取り込めません。\r\r"
                                     "書式データは取り込まれませんでした。");
  EXPECT_EQ(answers.Last().icon, MsgIcon::Warning);
  // A refused file changes nothing: the shown layout and Changed stay as they were.
  EXPECT_EQ(form.ShownLayout(PrintSettingsForm::Doc), before);
  EXPECT_FALSE(form.Changed());
}

TEST(PrintSettingsForm, ResetAsksWithNoPreselected) {
  test::ScriptedAnswerer answers;
  // No answer is scripted, so the box's default No is taken and the call returns false.
  EXPECT_FALSE(AskResetPrintSettings());
  EXPECT_EQ(answers.Last().title, "■ 印刷値設定 ■");
  EXPECT_EQ(answers.Last().text, "既存のデータを破棄し、規定値にリセットします。\r\rよろしいですか？");
  EXPECT_EQ(answers.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(answers.Last().defaultAnswer, MsgAnswer::No);
}

TEST(PrintSettingsForm, FormatTabCaptionsUseDigitsThenLetters) {
  EXPECT_EQ(PrintSettingsForm::FormatTabCaption(1), "書式１(&1)");
  EXPECT_EQ(PrintSettingsForm::FormatTabCaption(8), "書式８(&8)");
  // Past 9 the access key is a letter. 16 gets G, which is where counting from A at 10 arrives.
  EXPECT_EQ(PrintSettingsForm::FormatTabCaption(16), "書式１６(&G)");
}

}  // namespace
