/*
 * Exercises CheckOs, which compares the reported OS version with a lowest and highest supported
 * version and, outside that range, warns and may open the support page. The fixture installs a URL
 * opener that records each address and reports success. Check sets the fake version and tests it
 * against the range 4.1 to 6.1. Tests read the boxes and answers from answers_.
 */
#include "core/shell/os_check.h"
#include "core/shell/outside_programs.h"
#include "core/shell/settings_registry.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

const QString kTitle = QStringLiteral("『ルクサン 5.0』");
const QString kOsText = QStringLiteral("日本語 Windows 7/Vista/XP/2000/Me/98");

const QString kAboveText = QStringLiteral(
    "現在の「Windows」のＯＳ（基本ソフト）は、『ルクサン 5.0』の稼動対象ＯＳではありません。\r"
    "（稼動対象ＯＳ： 日本語 Windows 7/Vista/XP/2000/Me/98）\r\r"
    "現在のＯＳに対応した製品が用意されているかもしれませんので、製品番号等ご登録ユーザ情報を記して"
    "「ユーザお問い合わせ」ページでお問い合わせください。\r"
    "（製品番号ごとによる個別対応の場合、新しいＯＳに対応できる可能性があります）\r\r"
    "ブラウザを起動しますか？\r"
    "（ブラウザ起動後および［キャンセル］の場合、『ルクサン 5.0』を終了します）");

class OsCheck : public ShellFixture {
 protected:
  OsCheck() {
    InstallUrlOpener([this](const QUrl& url) {
      opened << url.toString();
      return true;
    });
  }
  // The opener captures this, so it is cleared on teardown before the fixture is gone.
  ~OsCheck() override { InstallUrlOpener(nullptr); }
  bool Check(double version) {
    env_.SetOsVersion(version);
    return CheckOs(4.1, 6.1, kTitle, kOsText);
  }
  QStringList opened;
};

TEST_F(OsCheck, InsideTheRangeStartsWithoutABox) {
  // Both ends of the range are inclusive: 4.1 and 6.1 pass without any box.
  for (double v : {4.1, 5.0, 6.0, 6.1}) EXPECT_TRUE(Check(v)) << v;
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(OsCheck, BelowTheRangeShowsTheErrorAndStops) {
  // Below the range there is a single error box with only OK, and the check fails with no way to
  // continue.
  EXPECT_FALSE(Check(4.0));
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』警告 ■");
  EXPECT_EQ(answers_.Last().text,
            "現在の「Windows」のＯＳ（基本ソフト）は、『ルクサン 5.0』の稼動対象ＯＳではありません。\r\r"
            "（稼動対象ＯＳ： 日本語 Windows 7/Vista/XP/2000/Me/98）\r\r"
            "『ルクサン 5.0』は、その稼動対象ＯＳ上で実行してください。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::Ok);
}

// Above the range, the three-button warning defaults to Cancel, which fails the check and opens
// nothing.
TEST_F(OsCheck, AboveTheRangeWarnsWithCancelAsDefault) {
  EXPECT_FALSE(Check(6.2));  // the scripted answer is Cancel
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』警告 ■");
  EXPECT_EQ(answers_.Last().text, kAboveText);
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(answers_.Last().defaultAnswer, MsgAnswer::Cancel);
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OsCheck, AboveTheRangeYesOpensTheMakersSiteWithoutAskingAndStops) {
  // Yes opens the address stored under web with no second box, and the check still returns false.
  RegistrySet("web", "https://maker.example/support");
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_FALSE(Check(6.2));
  EXPECT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(opened, QStringList{"https://maker.example/support"});
}

TEST_F(OsCheck, AboveTheRangeNoAsksWhetherToRunAnyway) {
  const QString second = QStringLiteral(
      "稼動対象ＯＳでない場合、動作保障はできません。\r\r"
      "（最悪の場合、ファイルやデータが破損する可能性もあります）\r\r強制稼動しますか？");
  // No leads to a second Yes/No question that defaults to No: Yes there lets the check pass, while
  // No twice fails it without opening anything.
  answers_.Answer(MsgAnswer::No);
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(Check(6.2));
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』警告 ■");
  EXPECT_EQ(answers_.Last().text, second);
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(answers_.Last().defaultAnswer, MsgAnswer::No);

  answers_.Answer(MsgAnswer::No);
  answers_.Answer(MsgAnswer::No);
  EXPECT_FALSE(Check(6.2));
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OsCheck, ThisBuildsRangeCoversItsOwnSystemAndTheTablesHoldIt) {
  // The range built for this platform must be ordered, must carry a text that matches the one kept
  // in the app state, and must accept the machine running the tests.
  const OsRange range = SupportedOsRange();
  EXPECT_LE(range.lowest, range.highest);
  EXPECT_FALSE(range.text.isEmpty());
  EXPECT_EQ(App().SupportedOsText, range.text);
  env_.SetOsVersion(Environment().OsVersion());  // the machine running the tests
  EXPECT_TRUE(CheckOs(range.lowest, range.highest, kTitle, range.text));
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

}  // namespace
