// "zip": postal code to address and back on the customer block, with every
// box, the selection list, the busy texts and the settings that shape the
// result.
#include <gtest/gtest.h>

#include "core/auxiliary/postal_commands.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_host.h"
#include "core/shell/text_utils.h"
#include "postal_fixture.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

// Records the group label's looks and the sheet given the focus.
class PostalHost final : public ShellHost {
 public:
  // Installed for the fixture's lifetime and removed on destruction, so the shell calls reach this
  // host only while a test runs.
  PostalHost() { InstallShellHost(this); }
  ~PostalHost() override { InstallShellHost(nullptr); }
  // The command reads this look so it can give the same label back after its busy text.
  LabelLook GroupLabelLook() const override { return look; }
  void SetGroupLabelLook(const LabelLook& l) override {
    look = l;
    // Each look is recorded as "text|colour|visible", visible as 1 or 0, e.g. "＜グループ－１＞||1" for
    // the starting look.
    looks << l.text + QLatin1Char('|') + l.backColour + QLatin1Char('|') + QString::number(l.visible);
  }
  // Only the sheet's address is kept, to compare with &Customer().
  void FocusSheet(const Sheet& sheet) override { focused << &sheet; }

  // The label as a test starts: the group text, no colour, visible.
  LabelLook look{QStringLiteral("＜グループ－１＞"), QString(), true};
  QStringList looks;
  QList<const Sheet*> focused;
};

const QString kZipTitle = QStringLiteral("■ 郵便番号→住所変換 ■");
const QString kAdrTitle = QStringLiteral("■ 住所→郵便番号変換 ■");

class PostalCommandsTest : public ::testing::Test {
 protected:
  // Defaults and documents are reset, then only the postal commands are registered and pointed at
  // the fixture file; DocModified starts false so a test sees only what its own command changed.
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    Docs().SetUp();
    ClearCommandHandlers();
    RegisterPostalCommands();
    App().PostalDbPath = WritePostalFixture(folder_);
    App().DocModified = false;
  }
  // TearDown undoes SetUp so settings such as AddPrefecture or FullWidthZip do not leak into the
  // next test.
  void TearDown() override {
    ClearCommandHandlers();
    App().PostalDbPath.clear();
    ApplySettingsDefaults();
    Docs().SetUp();
  }

  static Sheet& Customer() { return Docs().Customer(); }
  static QString Zip() { return GetCellText(Customer(), header_col::kValue, customer_row::kZip); }
  static QString Address() {
    return GetCellText(Customer(), header_col::kValue, customer_row::kAddress1);
  }
  static void SetZip(const QString& t) { SetCellText(Customer(), header_col::kValue, customer_row::kZip, t); }
  static void SetAddress(const QString& t) {
    SetCellText(Customer(), header_col::kValue, customer_row::kAddress1, t);
  }
  // "zxa" turns the customer's code into an address and "axz" turns the address into a code.
  static void Run(const char* sub) { RunCommand(QStringLiteral("zip"), QString::fromLatin1(sub)); }

  // The question, then the boxes after it.
  void ExpectOnlyBox(const QString& title, const QString& text, MsgIcon icon) {
    ASSERT_EQ(answers_.boxes.size(), 1);
    EXPECT_EQ(answers_.Last().title, title);
    EXPECT_EQ(answers_.Last().text, text);
    EXPECT_EQ(answers_.Last().icon, icon);
    EXPECT_EQ(answers_.Last().buttons, MsgButtons::Ok);
  }

  TempFolder folder_;
  ScriptedAnswerer answers_;
  RecordingFeedback feedback_;
  PostalHost host_;
};

TEST_F(PostalCommandsTest, ACodeGivesItsAddressAfterTheQuestion) {
  // The trailing blank is trimmed: the question shows the code without it.
  SetZip(QStringLiteral("１００－０００１ "));
  answers_.Answer(MsgAnswer::Yes);
  Run("zxa");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, kZipTitle);
  EXPECT_EQ(answers_.Last().text, "郵便番号（１００－０００１）より住所を変換します。\r\rよろしいですか？");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(Address(), "東京都千代田区千代田");
  EXPECT_TRUE(App().DocModified);
  // The busy text is shown during the look-up and cleared with an empty text afterwards.
  EXPECT_EQ(feedback_.busyTexts, (QStringList{"しばらくお待ちください…", ""}));
  // With one address no selection list is shown.
  EXPECT_TRUE(answers_.selections.isEmpty());
  ASSERT_EQ(host_.focused.size(), 1);
  EXPECT_EQ(host_.focused[0], &Customer());
}

TEST_F(PostalCommandsTest, WithoutThePrefectureSettingTheAddressStartsWithTheCity) {
  Settings().Initial.AddPrefecture = false;
  SetZip(QStringLiteral("100-0001"));
  answers_.Answer(MsgAnswer::Yes);
  Run("zxa");
  EXPECT_EQ(Address(), "千代田区千代田");
}

TEST_F(PostalCommandsTest, SeveralAddressesGoThroughTheSelectionListAndCancelChangesNothing) {
  SetZip(QStringLiteral("060-0000"));
  SetAddress(QStringLiteral("元の住所"));
  answers_.Answer(MsgAnswer::Yes);
  // -1 answers the selection list as a cancel.
  answers_.AnswerSelect(-1);
  Run("zxa");
  ASSERT_EQ(answers_.selections.size(), 1);
  const SelectionSpec& list = answers_.selections[0];
  // The list shows addresses in address order with the first one selected, and a cancel leaves the
  // address and DocModified as they were, with no box after it.
  EXPECT_EQ(list.columnHeader, "住所選択");
  EXPECT_EQ(list.prompt, "住所を選択してください。");
  EXPECT_EQ(list.items, (QStringList{"北海道札幌市", "北海道札幌市中央区"}));
  EXPECT_EQ(list.initialIndex, 0);
  EXPECT_EQ(list.sizeMode, 0);
  EXPECT_EQ(Address(), "元の住所");
  EXPECT_FALSE(App().DocModified);
  EXPECT_EQ(answers_.boxes.size(), 1);  // no box after the cancel

  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerSelect(1);
  Run("zxa");
  EXPECT_EQ(Address(), "北海道札幌市中央区");
  EXPECT_TRUE(App().DocModified);
}

// For each refusal the last box carries the code-to-address title and the case's text and icon,
// the address stays as it was, and the focus still goes to the customer sheet.
TEST_F(PostalCommandsTest, EveryRefusalOfCodeToAddressHasItsBoxAndChangesNothing) {
  const struct {
    const char* zip;
    bool file;
    bool garbled;
    const char* text;
    MsgIcon icon;
  } cases[] = {
      {"1000001", false, false, "郵便番号ファイルがありません。", MsgIcon::Error},
      {"  ", true, false, "郵便番号がありません。", MsgIcon::Warning},
      {"abc", true, false, "郵便番号に合う住所が見つかりませんでした。", MsgIcon::Warning},
      {"999-0000", true, false, "郵便番号に合う住所が見つかりませんでした。", MsgIcon::Warning},
      {"1000001", true, true, "ファイルエラーのため、住所変換できません。", MsgIcon::Error},
  };
  // The fixture path is kept so each case can restore it or clear it.
  const QString fixture = App().PostalDbPath;
  for (const auto& c : cases) {
    // Boxes are cleared so every case proves that it shows its own box.
    answers_.boxes.clear();
    // An empty path stands for no postal-code file being configured.
    App().PostalDbPath = c.file ? fixture : QString();
    if (c.garbled) {
      App().PostalDbPath = folder_.File(QStringLiteral("zip22.mde"));
      QFile junk(App().PostalDbPath);
      ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
      // 2048 NUL bytes make a file that exists but cannot be read as a database.
      junk.write(QByteArray(2048, '\0'));
    }
    SetZip(QString::fromUtf8(c.zip));
    SetAddress(QStringLiteral("元の住所"));
    App().DocModified = false;
    answers_.Answer(MsgAnswer::Yes);
    Run("zxa");
    ASSERT_FALSE(answers_.boxes.isEmpty()) << c.text;
    EXPECT_EQ(answers_.Last().title, kZipTitle) << c.text;
    EXPECT_EQ(answers_.Last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(answers_.Last().icon, c.icon) << c.text;
    EXPECT_EQ(Address(), "元の住所") << c.text;
    EXPECT_FALSE(App().DocModified) << c.text;
    EXPECT_EQ(host_.focused.last(), &Customer()) << c.text;
  }
}

TEST_F(PostalCommandsTest, NoToTheQuestionChangesNothing) {
  SetZip(QStringLiteral("1000001"));
  answers_.Answer(MsgAnswer::No);
  Run("zxa");
  // After No the address stays empty, the document stays unmodified, and no busy text is shown.
  EXPECT_EQ(Address(), "");
  EXPECT_FALSE(App().DocModified);
  EXPECT_TRUE(feedback_.busyTexts.isEmpty());

  SetAddress(QStringLiteral("東京都千代田区千代田"));
  answers_.Answer(MsgAnswer::No);
  Run("axz");
  EXPECT_EQ(Zip(), "1000001");
  EXPECT_FALSE(App().DocModified);
  // No group label change either: the busy label is set only after Yes.
  EXPECT_TRUE(host_.looks.isEmpty());
}

TEST_F(PostalCommandsTest, AnAddressGivesItsCodeWithTheBusyLabelGivenBack) {
  // The question quotes the search text, with the blank and the block number 3-1 removed.
  SetAddress(QStringLiteral("大阪府 大阪市北区梅田3-1"));
  answers_.Answer(MsgAnswer::Yes);
  Run("axz");
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, kAdrTitle);
  EXPECT_EQ(answers_.Last().text,
            "住所（大阪府大阪市北区梅田）より郵便番号を変換します。\r\r"
            "番地等が入力されていますと検索不合致となりますので、（郵便番号変換時には）"
            "必要最低限の住所入力をおすすめいたします。\r\r"
            "（データ内容やＰＣ（パソコン）によっては、処理に時間がかかる場合があります）\r\r"
            "よろしいですか？");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(Zip(), "530-0001");
  EXPECT_TRUE(App().DocModified);
  // During the search the group label shows the busy text on #FFD0FF, then returns to the look it
  // had before.
  EXPECT_EQ(host_.looks, (QStringList{" 住所→郵便番号 処理中です・・・|#FFD0FF|1", "＜グループ－１＞||1"}));
  EXPECT_EQ(feedback_.busyTexts, (QStringList{"しばらくお待ちください…", ""}));
  EXPECT_EQ(host_.focused.last(), &Customer());
}

TEST_F(PostalCommandsTest, FullWidthCodeSetting) {
  Settings().Initial.FullWidthZip = true;
  SetAddress(QStringLiteral("東京都千代田区千代田１－１"));
  answers_.Answer(MsgAnswer::Yes);
  Run("axz");
  // The block number １－１ is cut from the search, and the setting makes the code full-width.
  EXPECT_EQ(Zip(), "１００－０００１");
}

TEST_F(PostalCommandsTest, SeveralCodesGoThroughTheSelectionListAndCancelChangesNothing) {
  SetZip(QStringLiteral("000-0000"));
  // 千代田区丸の内 matches two codes, listed in code order; a cancel leaves "000-0000" in the cell.
  SetAddress(QStringLiteral("千代田区丸の内"));
  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerSelect(-1);
  Run("axz");
  ASSERT_EQ(answers_.selections.size(), 1);
  const SelectionSpec& list = answers_.selections[0];
  EXPECT_EQ(list.columnHeader, "郵便番号選択");
  EXPECT_EQ(list.prompt, "郵便番号を選択してください。");
  EXPECT_EQ(list.items,
            (QStringList{"100-0005：東京都千代田区丸の内", "100-6890：東京都千代田区丸の内１丁目"}));
  EXPECT_EQ(list.initialIndex, 0);
  EXPECT_EQ(Zip(), "000-0000");
  EXPECT_FALSE(App().DocModified);

  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerSelect(1);
  Run("axz");
  EXPECT_EQ(Zip(), "100-6890");
  EXPECT_TRUE(App().DocModified);
}

// A search text that is empty after trimming, or after cutting at a leading digit as in "1丁目東京都",
// gives "住所がありません。" even when a place name follows.
TEST_F(PostalCommandsTest, EveryRefusalOfAddressToCodeHasItsBoxAndChangesNothing) {
  const struct {
    const char* address;
    bool file;
    const char* text;
    MsgIcon icon;
  } cases[] = {
      {"東京都", false, "郵便番号ファイルがありません。", MsgIcon::Error},
      {"", true, "住所がありません。", MsgIcon::Warning},
      {"　 ", true, "住所がありません。", MsgIcon::Warning},
      {"1丁目東京都", true, "住所がありません。", MsgIcon::Warning},
      {"２丁目", true, "住所がありません。", MsgIcon::Warning},
      {"存在しない県", true, "住所に合う郵便番号が見つかりませんでした。", MsgIcon::Warning},
  };
  const QString fixture = App().PostalDbPath;
  for (const auto& c : cases) {
    answers_.boxes.clear();
    App().PostalDbPath = c.file ? fixture : QString();
    SetZip(QStringLiteral("000-0000"));
    SetAddress(QString::fromUtf8(c.address));
    App().DocModified = false;
    answers_.Answer(MsgAnswer::Yes);
    Run("axz");
    ASSERT_FALSE(answers_.boxes.isEmpty()) << c.text;
    EXPECT_EQ(answers_.Last().title, kAdrTitle);
    EXPECT_EQ(answers_.Last().text, QString::fromUtf8(c.text)) << c.address;
    EXPECT_EQ(answers_.Last().icon, c.icon) << c.address;
    EXPECT_EQ(Zip(), "000-0000");
    EXPECT_FALSE(App().DocModified);
  }
}

TEST_F(PostalCommandsTest, AFileErrorOfTheAddressSearchHasItsBox) {
  App().PostalDbPath = folder_.File(QStringLiteral("zip22.mde"));
  QFile junk(App().PostalDbPath);
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(2048, 'x'));
  junk.close();
  SetAddress(QStringLiteral("東京都"));
  answers_.Answer(MsgAnswer::Yes);
  Run("axz");
  EXPECT_EQ(answers_.Last().text, "ファイルエラーのため、郵便番号変換できません。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  // The label is given back after a file error too.
  EXPECT_EQ(host_.looks.last(), "＜グループ－１＞||1");  // given back after a failure too
}

// 京都府試験市 takes 12 bytes, leaving 48 for 24 長; with 1 it takes 13, and 23 長 make 59 bytes because a
// 24th would make 61.
TEST_F(PostalCommandsTest, AnAddressLongerThanItsStoredFieldIsCutToItsBytes) {
  // 住所１ holds 60 CP932 bytes; a double-byte character that would straddle
  // the limit is left out whole.
  const struct {
    const char* code;
    QString address;
  } cases[] = {
      {"9999994", QStringLiteral("京都府試験市") + QString(24, QChar(u'長'))},
      {"9999995", QStringLiteral("京都府試験市1") + QString(23, QChar(u'長'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetZip(QString::fromLatin1(c.code));
    answers_.Answer(MsgAnswer::Yes);
    Run("zxa");
    EXPECT_EQ(Address(), c.address);
    EXPECT_LE(ToCp932(Address()).size(), 60);
  }
}

// SearchAddress takes 住所１ of the customer block, trimmed and cut before its block number.
TEST_F(PostalCommandsTest, SearchAddressReadsTheCustomerBlock) {
  SetAddress(QStringLiteral(" 東京都千代田区千代田１－１ "));
  EXPECT_EQ(SearchAddress(), "東京都千代田区千代田");
}

// This test does its own set-up and clean-up since it uses no fixture file, and it is skipped when
// the real data are missing.
TEST(PostalRealCommandsTest, TheRealFileGivesTheAddressOfATypedFullWidthCode) {
  const QString path = RealPostalFile();
  LKS_SKIP_WITHOUT_POSTAL_DATA(path);
  InitLimitsAndTables();
  ApplySettingsDefaults();
  Docs().SetUp();
  ClearCommandHandlers();
  RegisterPostalCommands();
  App().PostalDbPath = path;
  ScriptedAnswerer answers;
  SetCellText(Docs().Customer(), header_col::kValue, customer_row::kZip, QStringLiteral("１００－０００１"));
  answers.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("zip"), QStringLiteral("zxa"));
  EXPECT_EQ(GetCellText(Docs().Customer(), header_col::kValue, customer_row::kAddress1), "東京都千代田区千代田");
  ClearCommandHandlers();
  App().PostalDbPath.clear();
  Docs().SetUp();
}

}  // namespace
}  // namespace lks::test
