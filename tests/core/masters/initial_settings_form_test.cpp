/*
 * Drives InitialSettingsForm through its tab sheets as a user would, then checks what ReadBack,
 * CheckEntries and ConfirmInitialSettings leave in Settings(), App(), CompanyStyles() and the
 * CommonDb tables. Each test builds a form from the current settings and edits cells with SetText,
 * EnterText, PickItem, PressButton or SetChecked before reading back or confirming. Save failures
 * are produced in three ways: by putting a folder at a settings file's path, by a FaultVfs, or by
 * dropping a table with raw sqlite3. The fixture's ScriptedAnswerer records every message box
 * shown and supplies the user's reply.
 */
#include "core/masters/initial_settings_form.h"

#include <sqlite3.h>

#include <array>

#include <QDir>
#include <QFileInfo>

#include "core/calc/detail_layout.h"
#include "core/calc/parse_number.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/masters/categories_table.h"
#include "core/masters/common_db_fixture.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/masters/master_lists.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "support/fault_vfs.h"

using namespace lks;

namespace {

class InitialSettingsFormTest : public test::CommonDbTest {
 protected:
  // The data procedures are cleared before the stored kinds are registered, so the registry holds
  // only what RegisterStoredDataKinds adds. TearDown clears it again for the next test.
  void SetUp() override {
    test::CommonDbTest::SetUp();
    ClearDataProcedures();
    RegisterStoredDataKinds();
  }
  void TearDown() override {
    ClearDataProcedures();
    test::CommonDbTest::TearDown();
  }

  static Sheet& General(InitialSettingsForm& form) {
    return form.TabSheet(InitialSettingsForm::General);
  }

  // Drops a table of CommonDb, so that every later write to it fails.
  static void DropTable(const char* table) {
    // The open has no SQLITE_OPEN_CREATE, so a missing CommonDb fails the assertion instead of
    // creating an empty file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(CommonDbPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    // The table name is appended unquoted, so only plain identifiers such as TblCop work here.
    const QByteArray sql = QByteArray("DROP TABLE ") + table;
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The handle is closed even when the DROP fails, because EXPECT_EQ does not return.
    sqlite3_close(db);
  }
};

// For each case, the three fields are first seeded with values that differ from both the typed
// text and the fallback. The result therefore shows whether ReadBack took the typed number, used
// the fallback, or kept memory. For example, JumpStep accepts 1 to 500, so "501", "0" and "" all
// give 10, not the seeded 77.
TEST_F(InitialSettingsFormTest, NumbersOutsideTheirRangesGetTheFallbacksOfConfirm) {
  struct Case {
    int row;
    const char* typed;
    // A pointer to member lets one table check three different int fields.
    int InitialSettings::*field;
    int expected;
  } const cases[] = {
      {ini_row::kJumpStep, "1", &InitialSettings::JumpStep, 1},
      {ini_row::kJumpStep, "500", &InitialSettings::JumpStep, 500},
      {ini_row::kJumpStep, "501", &InitialSettings::JumpStep, 10},
      {ini_row::kJumpStep, "0", &InitialSettings::JumpStep, 10},
      {ini_row::kJumpStep, "", &InitialSettings::JumpStep, 10},
      {ini_row::kLinesPerPage, "10", &InitialSettings::lAamLinS, 10},
      {ini_row::kLinesPerPage, "25", &InitialSettings::lAamLinS, 25},
      {ini_row::kLinesPerPage, "9", &InitialSettings::lAamLinS, 20},
      {ini_row::kLinesPerPage, "26", &InitialSettings::lAamLinS, 20},
      {ini_row::kPreviewJumpStep, "99", &InitialSettings::PreviewJumpStep, 99},
      {ini_row::kPreviewJumpStep, "100", &InitialSettings::PreviewJumpStep, 5},
      {ini_row::kPreviewJumpStep, "0", &InitialSettings::PreviewJumpStep, 5},
  };
  for (const Case& c : cases) {
    ApplyDefaults();
    Settings().Initial.JumpStep = 77;
    Settings().Initial.lAamLinS = 15;
    Settings().Initial.PreviewJumpStep = 7;
    InitialSettingsForm form;
    General(form).SetText(1, c.row, QString::fromUtf8(c.typed));
    form.ReadBack();
    // The row and the typed text are printed so a failing case can be told apart.
    EXPECT_EQ(Settings().Initial.*c.field, c.expected) << c.row << " " << c.typed;
  }
}

TEST_F(InitialSettingsFormTest, EveryTabReadsBackIntoTheSettings) {
  // Clearing the second era empties row 2 of the Eras sheet, so the 令和 typed there later is what
  // ReadBack must store.
  Settings().Initial.Eras[1] = {};
  InitialSettingsForm form;
  Sheet& g = General(form);
  EXPECT_EQ(g.Text(1, ini_row::kTaxRate), "10");
  EXPECT_EQ(g.Text(1, ini_row::kTaxKind), "内税四捨五入");
  EXPECT_TRUE(g.Checked(1, ini_row::kWesternYears));
  // PickItem takes a list index, and the stored value is that index plus one: tax item 4 reads
  // back as lTaxKnd 5, and rounding item 27 as lFrcSum 28.
  ASSERT_TRUE(g.PickItem(1, ini_row::kTaxKind, 4));  // 外税切り捨て
  // The rate is kept as an integer scaled by 10000, so the typed 8 becomes 80000.
  ASSERT_TRUE(g.EnterText(1, ini_row::kTaxRate, QStringLiteral("8")));
  g.PressButton(1, ini_row::kWesternYears);
  ASSERT_TRUE(g.PickItem(1, ini_row::kPresentedRounding, 27));
  // On the Groups and Categories sheets the row is the list number: row 3 becomes GroupNames index
  // 3, and row 10 becomes CategoryNames index 10.
  form.TabSheet(InitialSettingsForm::Groups).SetText(1, 3, QStringLiteral("営業部"));
  form.TabSheet(InitialSettingsForm::Categories).SetText(1, 10, QStringLiteral("電材"));
  Sheet& styles = form.TabSheet(InitialSettingsForm::Styles);
  // Styles columns count styles from 1, so column 2 lands in CompanyStyles().at(1), and style line
  // row kFirstStyleLine + 9 lands in Lines[9].
  styles.SetText(2, ini_row::kStyleName, QStringLiteral("大阪支店"));
  styles.SetText(2, ini_row::kFirstStyleLine + 9, QStringLiteral("携帯 080-0000-0000"));
  Sheet& items = form.TabSheet(InitialSettingsForm::Items);
  const int amount = ini_row::kFirstDetailItem + 6;  // 金額
  items.SetText(ini_col::kHeading, amount, QStringLiteral("金額(円)"));
  // Digit item 2 reads back as lKtaKin 3, by the same index-plus-one rule.
  ASSERT_TRUE(items.PickItem(ini_col::kDigits, amount, 2));  // 小数桁２
  items.PressButton(ini_col::kSeparator, amount);           // off
  // Kanji row 1 of the Items sheet maps to KanjiInput[0]. Likewise, RowLabels row 3 maps to
  // RowTypeLabels[2].
  items.PressButton(ini_col::kKanji, 1);                    // 表書－№ on
  form.TabSheet(InitialSettingsForm::RowLabels).SetText(2, 3, QStringLiteral("＜小計＞"));
  Sheet& eras = form.TabSheet(InitialSettingsForm::Eras);
  EXPECT_EQ(eras.Text(ini_col::kEraStart, 1), "1989/01/08");
  EXPECT_EQ(eras.Text(ini_col::kEraName, 1), "平成");
  // The first era row is shown but not editable. New eras start at row 2, which maps to Eras[1].
  EXPECT_FALSE(eras.CanEdit(ini_col::kEraName, 1));
  eras.SetText(ini_col::kEraStart, 2, QStringLiteral("2019/05/01"));
  eras.SetText(ini_col::kEraName, 2, QStringLiteral("令和"));
  // Changed() already reports the edits before anything is read back.
  EXPECT_TRUE(form.Changed());

  form.ReadBack();
  const InitialSettings& s = Settings().Initial;
  EXPECT_EQ(s.lTaxKnd, 5);
  EXPECT_EQ(s.cTaxRat, 8 * 10000);
  EXPECT_TRUE(s.bEra);
  EXPECT_EQ(s.lFrcSum, 28);
  EXPECT_EQ(App().GroupNames.value(3), "営業部");
  // The size stays 51 after the edit, so ReadBack replaces a name without adding entries.
  EXPECT_EQ(App().GroupNames.size(), 51);
  EXPECT_EQ(App().CategoryNames.value(10), "電材");
  EXPECT_EQ(CompanyStyles().at(1).Name, "大阪支店");
  EXPECT_EQ(CompanyStyles().at(1).Lines[9], "携帯 080-0000-0000");
  EXPECT_EQ(s.DetailColumnNames[6], "金額(円)");
  EXPECT_EQ(s.lKtaKin, 3);
  EXPECT_FALSE(s.ThousandsSeparators[2]);
  EXPECT_TRUE(s.KanjiInput[0]);
  EXPECT_EQ(s.RowTypeLabels[2], "＜小計＞");
  // A typed start date "2019/05/01" is stored as the integer 20190501.
  EXPECT_EQ(s.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
}

TEST_F(InitialSettingsFormTest, TheAdoptedStyleIsTheFirstCheckedColumn) {
  // AdoptedStyle counts from 1, the same as the Styles sheet's columns 1 to 10.
  Settings().Screen.AdoptedStyle = 2;
  InitialSettingsForm form;
  Sheet& styles = form.TabSheet(InitialSettingsForm::Styles);
  EXPECT_TRUE(styles.Checked(2, ini_row::kAdopted));
  // A click adopts its column and no other.
  styles.PressButton(7, ini_row::kAdopted);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(styles.Checked(c, ini_row::kAdopted), c == 7) << c;
  form.ReadBack();
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 7);
  // Two checked (as a stored sheet may hold): the first counts.
  styles.SetChecked(4, ini_row::kAdopted, true);
  form.ReadBack();
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 4);
  // None checked: the adopted style stays.
  for (int c = 1; c <= 10; ++c) styles.SetChecked(c, ini_row::kAdopted, false);
  form.ReadBack();
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 4);
}

// The DocTexts sheet shows one document kind at a time, and ShowDocKind swaps its rows. The form
// must keep the edits of the kind being left until ReadBack. Kinds and rows count from 1 and
// DocTexts from 0, so kind 4, row 4 ends in DocTexts[3][3].
TEST_F(InitialSettingsFormTest, TheTextsOfEveryDocumentKindSurviveSwitchingKinds) {
  InitialSettingsForm form;
  Sheet& texts = form.TabSheet(InitialSettingsForm::DocTexts);
  EXPECT_EQ(texts.Text(ini_col::kText, 1), "御見積書");
  // Each row has a 呼出 button in column kCall.
  EXPECT_EQ(texts.Kind(ini_col::kCall, 3), CellKind::Button);
  EXPECT_EQ(texts.Format(ini_col::kCall, 3).buttonText, "呼出");
  form.ShowDocKind(4);
  EXPECT_EQ(texts.Text(ini_col::kText, 4), "当座 №12345678");
  texts.SetText(ini_col::kText, 4, QStringLiteral("普通 №7654321"));
  form.ShowDocKind(8);
  texts.SetText(ini_col::kText, 1, QStringLiteral("見積依頼書"));
  form.ShowDocKind(1);
  // Kind 1 shows its default again, so the edit made under kind 8 went only to kind 8.
  EXPECT_EQ(texts.Text(ini_col::kText, 1), "御見積書");
  form.ReadBack();
  EXPECT_EQ(Settings().Initial.DocTexts[3][3], "普通 №7654321");
  EXPECT_EQ(Settings().Initial.DocTexts[7][0], "見積依頼書");
  EXPECT_EQ(Settings().Initial.DocTexts[0][1], "下記のとおりお見積申しあげます。");
}

// The 呼出 buttons run "i40".."i47" with the document kind's name; the master
// call leaves the chosen entry in the master context, and the button's row
// takes it as the user's change.
TEST_F(InitialSettingsFormTest, CallButtonsRunTheDocumentTextCommandsAndTakeTheChosenText) {
  QStringList runs;
  for (int line = 0; line < 8; ++line) {
    // Each handler records the command and its argument, then sets Master().Confirmed and
    // ChosenClip, the two values the button reads afterwards.
    ASSERT_TRUE(RegisterCommand(QStringLiteral("i4%1").arg(line), [&runs, line](const QString& sub) {
      runs << QStringLiteral("i4%1 ").arg(line) + sub;
      Master().Confirmed = line != 5;  // line 5: the user cancels
      Master().ChosenClip = QStringLiteral("選んだ文%1\r\n").arg(line);
    }));
  }
  InitialSettingsForm form;
  Sheet& texts = form.TabSheet(InitialSettingsForm::DocTexts);
  form.ShowDocKind(3);
  // Row r's button runs i4 followed by r - 1, so rows 1, 8 and 6 run i40, i47 and i45, each with
  // 納品書, the name of kind 3.
  texts.PressButton(ini_col::kCall, 1);
  texts.PressButton(ini_col::kCall, 8);
  texts.PressButton(ini_col::kCall, 6);
  // The handlers capture runs by reference, so they are removed before the test's locals go away.
  ClearCommandHandlers();
  EXPECT_EQ(runs, (QStringList{"i40 納品書", "i47 納品書", "i45 納品書"}));
  // The chosen clip's trailing CRLF does not reach the cell.
  EXPECT_EQ(texts.Text(ini_col::kText, 1), "選んだ文0");
  EXPECT_EQ(texts.Text(ini_col::kText, 8), "選んだ文7");
  // Row 6 ran i45, whose handler leaves Confirmed false, so the chosen clip is not taken.
  EXPECT_EQ(texts.Text(ini_col::kText, 6), "");
  EXPECT_TRUE(form.Changed());
  form.ReadBack();
  EXPECT_EQ(Settings().Initial.DocTexts[2][0], "選んだ文0");
  EXPECT_EQ(Settings().Initial.DocTexts[2][7], "選んだ文7");
}

// For each case, ReadBack removes an era row whose start date is before 2001/01/01 or missing,
// leaving an empty EraEntry, and trims a trailing space from the name. The first era stays 平成 in
// every case.
TEST_F(InitialSettingsFormTest, AnEraOutsideTheTableRangeIsRemoved) {
  struct Case {
    const char* start;
    const char* name;
    EraEntry expected;
  } const cases[] = {
      {"2019/05/01", "令和", {20190501, QStringLiteral("令和")}},
      {"2001/01/01", "新元号 ", {20010101, QStringLiteral("新元号")}},
      {"2000/12/31", "旧", {}},
      {"", "令和", {}},
  };
  for (const Case& c : cases) {
    InitialSettingsForm form;
    Sheet& eras = form.TabSheet(InitialSettingsForm::Eras);
    eras.SetText(ini_col::kEraStart, 2, QString::fromUtf8(c.start));
    eras.SetText(ini_col::kEraName, 2, QString::fromUtf8(c.name));
    form.ReadBack();
    EXPECT_EQ(Settings().Initial.Eras[1], c.expected) << c.start;
    EXPECT_EQ(Settings().Initial.Eras[0], (EraEntry{19890108, QStringLiteral("平成")}));
  }
}

// CheckEntries returns the first refusal as a tab, a cell and a message, or nothing.
// ConfirmInitialSettings then shows that message in an error box and takes nothing into Settings.
// Rates 999.9 and 0 pass, while 1000 and "" fail. Each era row needs a date from 2001/01/01 to
// 2099/12/31, a name when a date is given, and a date later than the row above. A blank row 3
// before the bad date of row 4 is passed over, and the refusal points at row 4.
TEST_F(InitialSettingsFormTest, ConfirmRefusesATaxRateOrAnEraItCannotKeepAndNamesIt) {
  const QString rateText = "消費税率は 0～999.9（％）の範囲で入力してください。";
  const QString eraRange = "年号開始日は 2001/01/01～2099/12/31 の日付で入力してください。";
  struct Case {
    const char* rate;
    std::array<const char*, 8> eras;  // start, name of rows 2..5
    InitialSettingsForm::Tab tab;     // where the refusal points; General with no text: kept
    int col, row;
    QString text;
  } const cases[] = {
      {"999.9", {"2019/05/01", "令和", "2050/01/01", "次", "2070/01/01", "次々", "2090/01/01", "末"},
       InitialSettingsForm::General, 0, 0, QString()},
      {"0", {}, InitialSettingsForm::General, 0, 0, QString()},
      {"1000", {"2019/05/01", "令和"}, InitialSettingsForm::General, 1, ini_row::kTaxRate, rateText},
      {"", {}, InitialSettingsForm::General, 1, ini_row::kTaxRate, rateText},
      {"10", {"2000/12/31", "令和"}, InitialSettingsForm::Eras, ini_col::kEraStart, 2, "和暦の２行目の" + eraRange},
      {"10", {"2019/05/01", "令和", "", "", "2019/13", "次"},
       InitialSettingsForm::Eras, ini_col::kEraStart, 4, "和暦の４行目の" + eraRange},
      {"10", {"2019/05/01", ""}, InitialSettingsForm::Eras, ini_col::kEraName, 2, "和暦の２行目の年号を入力してください。"},
      {"10", {"2019/05/01", "令和", "2019/05/01", "次"}, InitialSettingsForm::Eras, ini_col::kEraStart, 3,
       "和暦の３行目の年号開始日は、その上の年号の開始日より後の日付で入力してください。"},
  };
  for (const Case& c : cases) {
    // The trace names the rate and the first era date of the failing case.
    SCOPED_TRACE(std::string(c.rate) + " " + (c.eras[0] ? c.eras[0] : ""));
    ApplyDefaults();
    // Boxes from the previous case are cleared, so each case sees only its own.
    answers_.boxes.clear();
    InitialSettingsForm form;
    General(form).SetText(1, ini_row::kTaxRate, QString::fromUtf8(c.rate));
    Sheet& eras = form.TabSheet(InitialSettingsForm::Eras);
    ASSERT_EQ(eras.MaxRows(), 5) << "every entry of the table";
    for (int r = 2; r <= 5; ++r) {
      // Row r takes elements 2(r-2) and 2(r-2)+1 of c.eras, so row 4 takes elements 4 and 5.
      // Elements left out of an initializer are null, and fromUtf8 turns them into empty cell
      // texts.
      eras.SetText(ini_col::kEraStart, r, QString::fromUtf8(c.eras[std::size_t(2 * (r - 2))]));
      eras.SetText(ini_col::kEraName, r, QString::fromUtf8(c.eras[std::size_t(2 * (r - 2) + 1)]));
    }
    const auto refusal = form.CheckEntries();
    if (c.text.isEmpty()) {
      // gtest builds the streamed message only when the expectation fails, so refusal is
      // dereferenced only when it holds a value.
      EXPECT_FALSE(refusal.has_value()) << refusal->text.toStdString();
      EXPECT_TRUE(ConfirmInitialSettings(form));
      EXPECT_TRUE(answers_.boxes.empty());
      // The stored rate must equal ParseFixed's raw value for the typed text, for example 9999000
      // for "999.9".
      EXPECT_EQ(Settings().Initial.cTaxRat, ParseFixed(QString::fromUtf8(c.rate)).Raw());
      continue;
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->tab, c.tab);
    EXPECT_EQ(refusal->col, c.col);
    EXPECT_EQ(refusal->row, c.row);
    EXPECT_EQ(refusal->text, c.text);
    // The rate is seeded with 77 %, so the check after the refusal shows the typed rate was not
    // taken.
    Settings().Initial.cTaxRat = 77 * 10000;
    EXPECT_FALSE(ConfirmInitialSettings(form));
    ASSERT_EQ(answers_.boxes.size(), 1u);
    EXPECT_EQ(answers_.Last().title, "■ 初期値設定 ■");
    EXPECT_EQ(answers_.Last().text, c.text);
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
    EXPECT_EQ(Settings().Initial.cTaxRat, 77 * 10000) << "nothing is taken";
    EXPECT_EQ(Settings().Initial.Eras[1], (EraEntry{20190501, QStringLiteral("令和")}));
  }
}

// The Eras sheet has one row per entry of the five-entry table. The empty fourth entry shows as an
// empty row, and the entry after it is still shown.
TEST_F(InitialSettingsFormTest, EveryEraOfTheFileIsShownAndReadBack) {
  Settings().Initial.Eras = {EraEntry{19890108, QStringLiteral("平成")}, EraEntry{20190501, QStringLiteral("令和")},
                             EraEntry{20500101, QStringLiteral("甲")}, EraEntry{},
                             EraEntry{20990101, QStringLiteral("丙")}};
  const auto eras = Settings().Initial.Eras;
  InitialSettingsForm form;
  const Sheet& sheet = form.TabSheet(InitialSettingsForm::Eras);
  ASSERT_EQ(sheet.MaxRows(), 5);
  EXPECT_EQ(sheet.Text(ini_col::kEraStart, 3), "2050/01/01");
  EXPECT_EQ(sheet.Text(ini_col::kEraName, 5), "丙");
  EXPECT_EQ(sheet.Text(ini_col::kEraStart, 4), "");
  // Clearing entries 1 to 4 before ReadBack means the equality can only come from the sheet, not
  // from memory left untouched.
  for (int i = 1; i < kEraEntries; ++i) Settings().Initial.Eras[std::size_t(i)] = {};
  form.ReadBack();
  EXPECT_EQ(Settings().Initial.Eras, eras);
}

// A successful confirm shows no box and writes all 50 groups to TblGrp, not only the edited one.
// It stores the style name in TblCop without its trailing space.
TEST_F(InitialSettingsFormTest, ConfirmSavesBothFilesAndTheThreeTables) {
  InitialSettingsForm form;
  General(form).SetText(1, ini_row::kJumpStep, QStringLiteral("25"));
  form.TabSheet(InitialSettingsForm::Groups).SetText(1, 1, QStringLiteral("本社"));
  form.TabSheet(InitialSettingsForm::Styles).SetText(3, ini_row::kStyleName,
                                                     QStringLiteral("名古屋 "));
  form.TabSheet(InitialSettingsForm::Styles).PressButton(3, ini_row::kAdopted);
  form.TabSheet(InitialSettingsForm::Categories).SetText(1, 2, QStringLiteral("照明"));
  // Style number 3 is set on the format sheet beforehand, so confirming must refresh that sheet's
  // value cell with the new name.
  Docs().Format().SetText(FormatRow::kNumberCol, FormatRow::kCompanyStyle, QStringLiteral("3"));
  ASSERT_TRUE(ConfirmInitialSettings(form));
  EXPECT_TRUE(answers_.boxes.empty());
  EXPECT_EQ(Stored("TblGrp", {1}, "qGrp").toString(), "本社");
  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Stored("TblCop", {3}, "qSty").toString(), "名古屋");
  EXPECT_EQ(Stored("TblCtg", {2}, "qCtg").toString(), "照明");
  // The format sheet names the style of its number afresh.
  EXPECT_EQ(Docs().Format().Text(FormatRow::kValueCol, FormatRow::kCompanyStyle), "名古屋 ");
  // Defaults are applied before both files are read back, so JumpStep 25 and AdoptedStyle 3 can
  // only come from what was saved.
  ApplySettingsDefaults();
  ASSERT_TRUE(ReadInitialSettings());
  ASSERT_TRUE(ReadScreenSettings());
  EXPECT_EQ(Settings().Initial.JumpStep, 25);
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 3);
}

// SaveData("ini") writes lks50x.dt1, lks50x.dt2, TblGrp, TblCop, TblCtg in
// this order and stops at the first that fails; the user is asked with the
// file error box, and giving up leaves the later ones unwritten and the
// settings in memory as they were.
TEST_F(InitialSettingsFormTest, TheSaveStopsAtTheFirstFailureInOrder) {
  enum Failing { Dt1, Dt2, Grp, Cop, Ctg };
  struct Case {
    Failing failing;
    bool dt1Written, dt2Written;
    qint64 grp, cop, ctg;  // records afterwards
  } const cases[] = {
      {Dt1, false, false, 0, 0, 0},   {Dt2, true, false, 0, 0, 0},
      {Grp, true, true, 0, 0, 0},     {Cop, true, true, 50, -1, 0},
      {Ctg, true, true, 50, 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.failing));
    const test::DataFolderFixture caseFolder;  // a fresh CommonDb for each case
    ASSERT_TRUE(CreateDataFile(0));
    ApplyDefaults();
    answers_.boxes.clear();
    // A dt2 file or folder left behind by an earlier case is removed: remove handles a file, and
    // rmdir handles an empty folder.
    QDir(env_.ProgramFolder()).remove(QStringLiteral("lks50x.dt2"));
    QDir(env_.ProgramFolder()).rmdir(QStringLiteral("lks50x.dt2"));

    std::unique_ptr<test::FaultVfs> fault;
    switch (c.failing) {
      // A folder at a settings file's path makes that file unwritable.
      case Dt1: ASSERT_TRUE(QDir().mkpath(InitialSettingsPath())); break;
      case Dt2: ASSERT_TRUE(QDir().mkpath(ScreenSettingsPath())); break;
      case Grp:
        fault = std::make_unique<test::FaultVfs>();
        // In this case the expectations are both settings files written and TblGrp left at 0
        // records, so the fault first hits the group table.
        fault->Arm(1, test::FaultVfs::Mode::FailOnwards);
        break;
      case Cop: DropTable("TblCop"); break;
      case Ctg: DropTable("TblCtg"); break;
    }
    InitialSettingsForm form;
    General(form).SetText(1, ini_row::kJumpStep, QStringLiteral("30"));
    form.TabSheet(InitialSettingsForm::Groups).SetText(1, 1, QStringLiteral("本社"));
    // No answers the retry question, giving up after the first failure.
    answers_.Answer(MsgAnswer::No);
    EXPECT_FALSE(ConfirmInitialSettings(form));
    // The fault is removed before the reads below, which would otherwise fail as well.
    fault.reset();

    ASSERT_EQ(answers_.boxes.size(), 1u);
    EXPECT_EQ(answers_.boxes[0].title, "■ ファイルエラー ■");
    EXPECT_TRUE(answers_.boxes[0].text.contains(QStringLiteral("保存できません")));
    EXPECT_EQ(QFileInfo(InitialSettingsPath()).isFile(), c.dt1Written);
    EXPECT_EQ(QFileInfo(ScreenSettingsPath()).isFile(), c.dt2Written);
    // A negative count marks the dropped table, which Records cannot open, so its check is
    // skipped.
    if (c.grp >= 0) {
      EXPECT_EQ(Records("TblGrp"), c.grp);
    }
    if (c.cop >= 0) {
      EXPECT_EQ(Records("TblCop"), c.cop);
    }
    if (c.ctg >= 0) {
      EXPECT_EQ(Records("TblCtg"), c.ctg);
    }
    // Memory holds what it held before 決定.
    EXPECT_EQ(Settings().Initial.JumpStep, 10);
    EXPECT_EQ(App().GroupNames.value(1), "＜グループ－１＞");
  }
}

// With FailOnce, one table write fails and Yes retries. The expectations show that the retry
// reruns every step: 50 groups, 10 styles and the new category are all stored, behind a single
// box.
TEST_F(InitialSettingsFormTest, AFailedTableSaveRetriedOnYesRunsTheWholeSequenceAgain) {
  auto fault = std::make_unique<test::FaultVfs>();
  fault->Arm(1, test::FaultVfs::Mode::FailOnce);
  InitialSettingsForm form;
  form.TabSheet(InitialSettingsForm::Categories).SetText(1, 1, QStringLiteral("配管"));
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(ConfirmInitialSettings(form));
  // Fired shows the failure really happened, so the single box and the stored data come from the
  // retry.
  EXPECT_TRUE(fault->Fired());
  fault.reset();
  EXPECT_EQ(answers_.boxes.size(), 1u);
  EXPECT_EQ(Stored("TblCtg", {1}, "qCtg").toString(), "配管");
  EXPECT_EQ(Records("TblGrp"), 50);
  EXPECT_EQ(Records("TblCop"), 10);
}

}  // namespace
