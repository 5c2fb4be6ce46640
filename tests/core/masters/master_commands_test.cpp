// "mas" / "cll", "reg", "edt" through RunCommand: the refusals, the category
// choice, registering, the limit, calling an entry into its position, and
// the loading of one category or all of them.
#include "core/masters/master_commands.h"

#include <QFile>

#include "core/calc/detail_calc.h"
#include "core/masters/default_masters.h"
#include "core/documents/sheet_layout.h"
#include "core/masters/master_fixture.h"
#include "core/shell/app_state.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// Types an item row into the detail sheet.
void TypeItemRow(int row, const QStringList& cells) {
  // Callers pass cells in this column order: name 1, name 2, quantity, unit, unit price, remark,
  // row tax rate, list price, cost price.
  const int cols[] = {Col::kName1, Col::kName2,      Col::kQuantity,  Col::kUnit,
                      Col::kUnitPrice, Col::kRemark, Col::kRowTaxRate, Col::kListPrice,
                      Col::kCostPrice};
  // Only the first cells.size() columns are written. For example, TypeItemRow(1, {"他", "", "1",
  // "", "300"}) fills name 1 through unit price and leaves the later columns as they were.
  for (int i = 0; i < cells.size(); ++i) Docs().Detail().SetText(cols[i], row, cells.at(i));
  // Recomputing here fills the derived cells before the test reads them. The call test relies on
  // it: quantity 5 at unit price 200 gives amount "1,000".
  CalcDetailRow(Docs().Detail(), Docs().Format(), row);
}

TEST_F(MasterCommandTest, NoMasterHereRefusesEachCommandWithItsOwnWords) {
  struct Case {
    const char* sub;
    const char* title;
    const char* text;
  };
  // The three commands differ only in title and text; each refusal uses the warning icon.
  const Case cases[] = {
      {"cll", "■ マスタ呼出 ■", "ここではマスタ呼出機能を使用できません。"},
      {"reg", "■ マスタ登録 ■", "ここではマスタ登録機能を使用できません。"},
      {"edt", "■ マスタ編集 ■", "ここではマスタ編集機能を使用できません。"},
  };
  // The tax kind row of the format sheet on screen "aaf" has no master, while the title row on the
  // same screen has one in the other tests.
  host.screen = "aaf";
  Docs().Format().SetActiveCell(1, FormatRow::kTaxKind);
  for (const Case& c : cases) {
    // Clearing before each command makes the size check count only that command's box.
    answers_.boxes.clear();
    RunCommand("mas", c.sub);
    ASSERT_EQ(answers_.boxes.size(), 1) << c.sub;
    EXPECT_EQ(answers_.Last().title, QString::fromUtf8(c.title));
    EXPECT_EQ(answers_.Last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  }
  // The refusal comes before both the dialog and the category list, so neither was ever opened.
  EXPECT_TRUE(modes.isEmpty());
  EXPECT_TRUE(answers_.selections.isEmpty());
}

// Row 4 was never typed, so registering finds no data and stops before any category is asked for.
TEST_F(MasterCommandTest, RegisteringABlankDetailRowAsksForNoCategory) {
  Detail().SetActiveCell(Col::kName1, 4);
  RunCommand("mas", "reg");
  EXPECT_TRUE(answers_.selections.isEmpty());
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ登録 ■");
  EXPECT_EQ(answers_.Last().text, "マスタ登録するデータがありません。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  // Nothing was stored under kind 301, category 1.
  EXPECT_FALSE(Stored("TblMas", {301, 1}, "qClp").isValid());
}

TEST_F(MasterCommandTest, TheCategoryChoiceOfEachAction) {
  // Naming category 3 shows that the list takes its names from the application's category names.
  App().CategoryNames[3] = "工具";
  struct Case {
    const char* action;
    int current;
    int items;
    const char* first;
    int preselected;
    int answer;
    int stored;
  };
  // The "cll" list has 11 items with ＜全カテゴリ＞ first, so index equals category: answer 3 stores 3
  // and answer 0 stores 0. The "reg" and "edt" lists start at category 1, so index is category
  // minus one: current 5 preselects 4, answer 9 stores 10, and answer 2 stores 3.
  const Case cases[] = {
      {"cll", 0, 11, "＜全カテゴリ＞", 0, 3, 3},
      {"cll", 3, 11, "＜全カテゴリ＞", 3, 0, 0},
      {"reg", 0, 10, "＜カテゴリ－１＞", 0, 2, 3},
      {"edt", 5, 10, "＜カテゴリ－１＞", 4, 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // The preselected index is derived from the current category, so it is set before each choice.
    Settings().Screen.MasterCategory = c.current;
    answers_.AnswerSelect(c.answer);
    ASSERT_TRUE(SelectCategory(c.action));
    ASSERT_FALSE(answers_.selections.isEmpty());
    const SelectionSpec& list = answers_.selections.last();
    EXPECT_EQ(list.columnHeader, "カテゴリ選択");
    EXPECT_EQ(list.items.size(), c.items);
    EXPECT_EQ(list.items.first(), QString::fromUtf8(c.first));
    EXPECT_EQ(list.items.contains("工具"), true);
    EXPECT_EQ(list.initialIndex, c.preselected);
    EXPECT_EQ(list.sizeMode, 0);
    EXPECT_EQ(Settings().Screen.MasterCategory, c.stored);
  }
  // Selections 0 to 3 are the four cases in order; index 1 is the second "cll" case.
  EXPECT_EQ(answers_.selections.at(0).prompt, "マスタ呼出するカテゴリを選択してください。");
  EXPECT_EQ(answers_.selections.at(2).prompt, "マスタ登録するカテゴリを選択してください。");
  EXPECT_EQ(answers_.selections.at(3).prompt, "マスタ編集するカテゴリを選択してください。");
  // 取消 ends the command and keeps the category.
  answers_.AnswerSelect(-1);
  // Answer -1 cancels, so SelectCategory returns false and the category keeps the 10 stored by the
  // last case.
  EXPECT_FALSE(SelectCategory("reg"));
  EXPECT_EQ(Settings().Screen.MasterCategory, 10);
}

TEST_F(MasterCommandTest, RegisteringTwiceKeepsBothTheNewerFirst) {
  TypeItemRow(2, {"ボルト", "M8", "5", "本", "120", "亜鉛", "", "150", "80"});
  Detail().SetActiveCell(Col::kName1, 2);
  // In the "reg" list, index 2 is category 3.
  answers_.AnswerSelect(2);  // category 3
  RunCommand("mas", "reg");
  EXPECT_TRUE(answers_.boxes.isEmpty());
  // The entry is the category number, then name 1, name 2, unit, unit price, remark, tax rate,
  // list price and cost price. The quantity 5 is not part of it.
  EXPECT_EQ(StoredList(301, 3), QStringList{"3\tボルト\tM8\t本\t120\t亜鉛\t\t150\t80"});
  // lRowS holds the number of entries in the stored list.
  EXPECT_EQ(Stored("TblMas", {301, 3}, "lRowS").toInt(), 1);

  // Changing name 2 makes the second registration a different entry.
  Detail().SetText(Col::kName2, 2, "M10");
  answers_.AnswerSelect(2);
  RunCommand("mas", "reg");
  // The newer entry is placed first and the older one is kept after it.
  EXPECT_EQ(StoredList(301, 3), (QStringList{"3\tボルト\tM10\t本\t120\t亜鉛\t\t150\t80",
                                             "3\tボルト\tM8\t本\t120\t亜鉛\t\t150\t80"}));
  EXPECT_EQ(Stored("TblMas", {301, 3}, "lRowS").toInt(), 2);
  EXPECT_EQ(Settings().Screen.MasterCategory, 3);
  // Registering changes the master list only, so the document is not marked modified.
  EXPECT_FALSE(App().DocModified);
}

TEST_F(MasterCommandTest, TheLimitAcceptsTheLastEntryAndRefusesTheNext) {
  // With two entries stored, the new one brings the list exactly to the limit of 3.
  App().MaxMastersPerCategory = 3;
  host.screen = "aaf";
  Docs().Format().SetActiveCell(1, FormatRow::kTitle);
  // Kind 101, category 0 is the list the format title row registers into.
  PutList(101, 0, {"b", "c"});
  Docs().Format().SetText(1, FormatRow::kTitle, "a");
  RunCommand("mas", "reg");
  EXPECT_TRUE(answers_.boxes.isEmpty());
  EXPECT_EQ(StoredList(101, 0), (QStringList{"a", "b", "c"}));
  // With 3 entries already stored, this second registration is refused and the list stays
  // unchanged.
  RunCommand("mas", "reg");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ登録 ■");
  EXPECT_EQ(answers_.Last().text, "マスタ登録数が最大数（3）に達しています。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(StoredList(101, 0), (QStringList{"a", "b", "c"}));
}

TEST_F(MasterCommandTest, CallingAnItemRowEmptiesQuantityAndAmountAndRecomputes) {
  // The entry sits in category 2 with tax rate 8, list price 1,500 and cost price 700.
  PutList(301, 2, {"2\t六角ボルト\tM12\t本\t1,000\t特注\t8\t1,500\t700"});
  // Row 3 with quantity 5 and every computed cell filled; a subtotal in row 5.
  TypeItemRow(3, {"旧品", "", "5", "個", "200", "", "", "", "100"});
  // Row 1 contributes 300 to the subtotal, so the subtotal's change after the call can be checked.
  TypeItemRow(1, {"他", "", "1", "", "300"});
  // The subtotal in row 5 sums the rows above it: 1,000 + 300 = 1,300.
  ApplyRowType(Detail(), RowType::Subtotal, 5);
  CalcSubtotals(Detail());
  ASSERT_EQ(Detail().Text(Col::kAmount, 3), "1,000");
  ASSERT_EQ(Detail().Text(Col::kAmount, 5), "1,300");
  Detail().SetActiveCell(Col::kName1, 3);
  // In the "cll" list, index 2 is category 2, because ＜全カテゴリ＞ takes index 0.
  answers_.AnswerSelect(2);  // category 2
  // The dialog procedure chooses the first line of the shown list and confirms.
  dialog = [](MasterDialogMode) {
    Master().ChosenClip = Master().Clip.section("\r\n", 0, 0);
    return true;
  };
  RunCommand("mas", "cll");
  ASSERT_EQ(modes, QList<MasterDialogMode>{MasterDialogMode::Call});
  EXPECT_TRUE(answers_.boxes.isEmpty());
  const Sheet& d = Detail();
  EXPECT_EQ(d.Text(Col::kRowType, 3), "+");
  EXPECT_EQ(d.Text(Col::kName1, 3), "六角ボルト");
  EXPECT_EQ(d.Text(Col::kName2, 3), "M12");
  // The call leaves quantity empty, so amount, cost amount and gross amount, which depend on it,
  // are emptied too.
  EXPECT_EQ(d.Text(Col::kQuantity, 3), "");
  EXPECT_EQ(d.Text(Col::kUnit, 3), "本");
  EXPECT_EQ(d.Text(Col::kUnitPrice, 3), "1,000");
  EXPECT_EQ(d.Text(Col::kAmount, 3), "");
  EXPECT_EQ(d.Text(Col::kRemark, 3), "特注");
  EXPECT_EQ(d.Text(Col::kRowTaxRate, 3), "8");
  EXPECT_EQ(d.Text(Col::kListPrice, 3), "1,500");
  EXPECT_EQ(d.Text(Col::kCostPrice, 3), "700");
  EXPECT_EQ(d.Text(Col::kCostAmount, 3), "");
  EXPECT_EQ(d.Text(Col::kGrossPrice, 3), "300");  // recomputed: 1,000 − 700
  EXPECT_EQ(d.Text(Col::kGrossAmount, 3), "");
  // The subtotal is now 300: row 1's 300 plus row 3's empty amount.
  EXPECT_EQ(d.Text(Col::kAmount, 5), "300");  // the subtotal follows
  EXPECT_TRUE(App().DocModified);
}

TEST_F(MasterCommandTest, CancelledCallChangesNothing) {
  PutList(301, 1, {"1\t品"});
  TypeItemRow(3, {"旧品", "", "5", "個", "200"});
  Detail().SetActiveCell(Col::kName1, 3);
  answers_.AnswerSelect(1);
  // Returning false cancels the dialog after the list has been loaded.
  dialog = [](MasterDialogMode) { return false; };
  RunCommand("mas", "cll");
  EXPECT_EQ(Detail().Text(Col::kQuantity, 3), "5");
  EXPECT_EQ(Detail().Text(Col::kName1, 3), "旧品");
  EXPECT_FALSE(App().DocModified);
  // 取消 in the category choice opens nothing.
  answers_.AnswerSelect(-1);
  RunCommand("mas", "cll");
  // The one recorded mode comes from the first call, so cancelling the category choice opened no
  // dialog.
  EXPECT_EQ(modes.size(), 1);
}

TEST_F(MasterCommandTest, AnEmptyListIsReportedWithItsKindName) {
  // Screen "aar" with the cursor at (1, 5) of the remarks sheet selects the list named ［備考－２］,
  // which has no entries.
  host.screen = "aar";
  Docs().Remarks().SetActiveCell(1, 5);
  RunCommand("mas", "cll");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ呼出 ■");
  EXPECT_EQ(answers_.Last().text, "マスタ呼出する［備考－２］のデータがありません。");
  // An empty list is an error, unlike the refusals above, which are warnings.
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_TRUE(modes.isEmpty());
  // Editing opens also on an empty list.
  RunCommand("mas", "edt");
  EXPECT_EQ(modes, QList<MasterDialogMode>{MasterDialogMode::Edit});
  // Edit mode opens with a count of 0, so the user can add the first entry.
  EXPECT_EQ(Master().Count, 0);
}

TEST_F(MasterCommandTest, AllCategoriesAreJoinedInCategoryOrder) {
  // Categories are stored out of order (7, 2, 10) to show the joining order.
  PutList(302, 7, {"7\t値引G"});
  PutList(302, 2, {"2\t値引B1", "2\t値引B2"});
  PutList(302, 10, {"10\t値引J"});
  // A discount row selects kind 302.
  ApplyRowType(Detail(), RowType::Discount, 1);
  Detail().SetActiveCell(Col::kName1, 1);
  answers_.AnswerSelect(0);  // ＜全カテゴリ＞
  QString shown;
  // The procedure records the list the dialog would show and cancels.
  dialog = [&shown](MasterDialogMode) {
    shown = Master().Clip;
    return false;
  };
  RunCommand("mas", "cll");
  EXPECT_EQ(Settings().Screen.MasterCategory, 0);
  // Categories are joined by number, so 10 comes after 7. Entries inside a category keep their
  // stored order.
  EXPECT_EQ(shown, "2\t値引B1\r\n2\t値引B2\r\n7\t値引G\r\n10\t値引J");
  EXPECT_EQ(Master().Count, 4);
  EXPECT_EQ(Master().KindName, "明細値引行");
}

TEST_F(MasterCommandTest, TheCustomerMasterFillsRowsTwoToEight) {
  host.screen = "aao";
  // The customer sheet is header sheet 0.
  SetActiveHeaderSheet(0);
  Sheet& customer = Docs().Customer();
  const QStringList values = {"100-0001", "東京都千代田区", "一丁目", "株式会社甲",
                              "営業部",   "乙 様",         "a@example.jp"};
  // The seven values fill the zip row and the six rows after it.
  for (int i = 0; i < 7; ++i) customer.SetText(1, customer_row::kZip + i, values.at(i));
  // The cursor on the master row makes the customer master (kind 200) the target.
  customer.SetActiveCell(1, customer_row::kMaster);
  RunCommand("mas", "reg");
  // The seven rows are stored as one tab-joined entry in category 0.
  EXPECT_EQ(StoredList(200, 0), QStringList{values.join("\t")});

  for (int row = 1; row <= 8; ++row) customer.SetText(1, row, QString());
  // The number row is filled to show that a call leaves it alone.
  customer.SetText(1, customer_row::kNumber, "№1");
  dialog = [](MasterDialogMode) {
    // The whole list is one entry, so the whole list is chosen.
    Master().ChosenClip = Master().Clip;
    return true;
  };
  RunCommand("mas", "cll");
  EXPECT_EQ(customer.Text(1, customer_row::kNumber), "№1");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(customer.Text(1, customer_row::kZip + i), values.at(i));
  EXPECT_TRUE(App().DocModified);
}

TEST_F(MasterCommandTest, APhraseGoesIntoTheActiveRowOfTheFocusedDocumentSheet) {
  ASSERT_TRUE(CreateDefaultMasters());
  host.screen = "aao";
  // Focusing estimate sheet 1 makes it, not sheet 2, the target of the call.
  Sheet& estimate = Docs().DocKind(1);
  estimate.SetActiveCell(1, tab_row::kText1 + 2);  // 印刷書類文３
  estimate.ReceiveFocus();
  dialog = [](MasterDialogMode) {
    // The procedure chooses the fourth entry (index 3) of the default phrase list.
    Master().ChosenClip = Master().Clip.section("\r\n", 3, 3);
    return true;
  };
  RunCommand("mas", "cll");
  EXPECT_EQ(Master().Kind, 214);
  EXPECT_EQ(estimate.Text(1, tab_row::kText1 + 2), "受渡場所：配送");
  EXPECT_EQ(Docs().DocKind(2).Text(1, tab_row::kText1 + 2), "");
}

// "i40".."i47" from the settings screen: the kind comes from the command and
// the document kind's name, never from the cursor; the chosen entry is left
// for the screen, and nothing of the document changes.
TEST_F(MasterCommandTest, TheDocumentTextCallOfTheSettingsScreen) {
  ASSERT_TRUE(CreateDefaultMasters());
  host.screen = "aaf";
  Docs().Format().SetActiveCell(1, FormatRow::kTitle);  // the 案件名 master, not the called one
  // The title is kept to show later that the calls never touch the format sheet.
  const QString title = Docs().Format().Text(1, FormatRow::kTitle);
  struct Case {
    const char* code;
    const char* docKind;
    int kind;
    const char* kindName;
    int count;
  };
  // For example, "i43" with 見積書 gives kind 214, the same kind the cursor chose in the previous
  // test. The count is the number of default entries for that kind.
  const Case cases[] = {
      {"i40", "見積書", 211, "見積書－印刷書類名", 2},
      {"i43", "見積書", 214, "見積書－印刷書類文３", 5},
      {"i41", "受領書", 272, "受領書－印刷書類文１", 1},
  };
  // The procedure takes the second line. When the list has only one entry, that line is empty, so
  // it takes the whole list; this is why "i41" yields the 受領書 sentence.
  dialog = [](MasterDialogMode) {
    Master().ChosenClip = Master().Clip.section("\r\n", 1, 1);
    if (Master().ChosenClip.isEmpty()) Master().ChosenClip = Master().Clip;
    Master().Confirmed = true;
    return true;
  };
  for (const Case& c : cases) {
    RunCommand(c.code, QString::fromUtf8(c.docKind));
    EXPECT_EQ(Master().Kind, c.kind) << c.code;
    EXPECT_EQ(Master().KindName, QString::fromUtf8(c.kindName));
    EXPECT_EQ(Master().Count, c.count);
    EXPECT_TRUE(Master().Confirmed);
  }
  EXPECT_EQ(modes, QList<MasterDialogMode>(3, MasterDialogMode::Call));
  EXPECT_EQ(Master().ChosenClip, "下記のとおり受領いたしました。");
  // Calling "i43" again takes the second entry of kind 214.
  RunCommand("i43", "見積書");
  EXPECT_EQ(Master().ChosenClip, "受渡場所：従来どおり");
  EXPECT_TRUE(answers_.boxes.isEmpty());
  // No category list is shown for these calls.
  EXPECT_TRUE(answers_.selections.isEmpty());
  EXPECT_FALSE(App().DocModified);
  EXPECT_EQ(Docs().Format().Text(1, FormatRow::kTitle), title);

  // 取消 in the dialog: nothing chosen.
  dialog = [](MasterDialogMode) {
    // A partial choice followed by cancelling must still leave Confirmed false.
    Master().ChosenClip = "選びかけ";
    return false;
  };
  RunCommand("i40", "請求書");
  EXPECT_FALSE(Master().Confirmed);
  // Five dialogs so far: three cases, the repeated "i43" and this cancelled one.
  EXPECT_EQ(modes.size(), 5);

  // An empty list: the call's error with the kind name; no dialog.
  RunCommand("i47", "その他");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ マスタ呼出 ■");
  EXPECT_EQ(answers_.Last().text, "マスタ呼出する［その他－印刷書類文７］のデータがありません。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_FALSE(Master().Confirmed);
  EXPECT_EQ(modes.size(), 5);

  // A name that is no document kind: refused as a call where there is no master.
  RunCommand("i42", "見積");
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.Last().text, "ここではマスタ呼出機能を使用できません。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  EXPECT_FALSE(Master().Confirmed);
  EXPECT_EQ(modes.size(), 5);
}

TEST_F(MasterCommandTest, AFailedSaveLeavesTheListAsItWas) {
  PutList(101, 0, {"old"});
  host.screen = "aaf";
  Docs().Format().SetActiveCell(1, FormatRow::kTitle);
  Docs().Format().SetText(1, FormatRow::kTitle, "new");
  // Loading takes kind 101, category 0 from the cursor on the title row.
  ASSERT_TRUE(LoadMasterList());
  // The file goes away between load and save; the retry box is answered No.
  const QString path = CommonDbPath();
  ASSERT_TRUE(QFile::rename(path, path + ".away"));
  // Count 2 and the two-line list are the ones being saved.
  EXPECT_FALSE(SaveMasterList(2, "new\r\nold"));
  ASSERT_EQ(answers_.boxes.size(), 1);
  // The loaded list and its count are kept after the failed save.
  EXPECT_EQ(Master().Clip, "old");
  EXPECT_EQ(Master().Count, 1);
  ASSERT_TRUE(QFile::rename(path + ".away", path));
  // Restoring the file shows that nothing was written to the stored list.
  EXPECT_EQ(StoredList(101, 0), QStringList{"old"});
}

}  // namespace
}  // namespace lks::test
