/*
 * Exercises the helpers that hand work to outside programs: the mail client through a mailto URL,
 * the browser for the web site, the folder dialog that picks the shared data folder, and help page
 * lookup. The fixture records every URL passed to the opener and returns openerWorks, so a test
 * can make the launch fail. Questions and folder choices are scripted through answers_.
 */
#include "core/shell/outside_programs.h"
#include "core/shell/settings_registry.h"
#include "shell_fixture.h"

using namespace lks;
using lks::test::ShellFixture;

namespace {

class OutsidePrograms : public ShellFixture {
 protected:
  OutsidePrograms() {
    InstallUrlOpener([this](const QUrl& url) {
      opened << url.toString();
      return openerWorks;
    });
  }
  // The opener captures this, so it is removed before the fixture is destroyed.
  ~OutsidePrograms() override { InstallUrlOpener(nullptr); }
  QStringList opened;
  bool openerWorks = true;
};

TEST_F(OutsidePrograms, MailerRefusesMissingAndInvalidAddresses) {
  // An empty address and one made only of ordinary and full-width spaces both count as missing,
  // and the dotted name with no at sign is refused as invalid. Each is refused with an error box
  // before any question.
  const struct { const char* address; const char* text; } cases[] = {
      {"", "メールアドレスがありません。"},
      {" \u3000 ", "メールアドレスがありません。"},
      {"taro.example.jp", "メールアドレスが不正です。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartMailer(c.address), MailerResult::Failed) << c.address;
    EXPECT_EQ(answers_.Last().title, "■ メーラ起動 ■");
    EXPECT_EQ(answers_.Last().text, c.text);
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  }
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OutsidePrograms, MailerAsksAndAddsThePrefixOnce) {
  // No returns Cancelled and opens nothing.
  answers_.Answer(MsgAnswer::No);
  EXPECT_EQ(StartMailer("taro@example.jp"), MailerResult::Cancelled);
  EXPECT_EQ(answers_.Last().title, "■ メーラ起動 ■");
  EXPECT_EQ(answers_.Last().text,
            "\"taro@example.jp\"を宛先にしてメーラを起動します。\r\rよろしいですか？\r"
            "（必要に応じて、インターネット接続してください）");
  EXPECT_EQ(answers_.Last().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(opened.isEmpty());

  answers_.Answer(MsgAnswer::Yes);
  EXPECT_EQ(StartMailer("taro@example.jp"), MailerResult::Started);
  answers_.Answer(MsgAnswer::Yes);
  // An address that already starts with a mixed-case MailTo: is opened with a single lower-case
  // mailto: prefix, not a doubled one.
  EXPECT_EQ(StartMailer("MailTo:hanako@example.jp"), MailerResult::Started);
  EXPECT_EQ(opened, (QStringList{"mailto:taro@example.jp", "mailto:hanako@example.jp"}));
}

TEST_F(OutsidePrograms, MailerThatCannotStartWarns) {
  // After Yes, a failing opener makes the result Failed, with a warning icon instead of an error.
  openerWorks = false;
  answers_.Answer(MsgAnswer::Yes);
  EXPECT_EQ(StartMailer("taro@example.jp"), MailerResult::Failed);
  EXPECT_EQ(answers_.Last().title, "■ メーラ起動 ■");
  EXPECT_EQ(answers_.Last().text, "メーラ起動中にエラーが発生した可能性があります。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
}

TEST_F(OutsidePrograms, WebSiteAsksWithTheNoteAndOpensTheMakersAddress) {
  // Yes opens the stored web address; a No on the second call opens nothing more.
  RegistrySet("web", "https://maker.example/");
  answers_.Answer(MsgAnswer::Yes);
  ShowWebSite(true);
  EXPECT_EQ(answers_.Last().title, "■ Ｗｅｂサイト表示 ■");
  EXPECT_EQ(answers_.Last().text,
            "ベルナＷｅｂサイト（ホームページ）を表示するため、ブラウザを起動します。\r"
            "（各種情報のほかに、「修正版／最新版ダウンロード」や「ユーザお問い合わせ」等もご用意しております）"
            "\r\rよろしいですか？\r（常時接続以外の場合、インターネット接続してください）");
  EXPECT_EQ(opened, QStringList{"https://maker.example/"});

  answers_.Answer(MsgAnswer::No);
  ShowWebSite(false);
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(OutsidePrograms, WebSiteWithoutNoteAndABrowserThatFails) {
  openerWorks = false;
  answers_.Answer(MsgAnswer::Yes);
  // With an empty note the question leaves out the middle line. A failing opener adds a second,
  // warning box and makes the call return false.
  EXPECT_FALSE(OpenWebSite("ベルナ", "https://maker.example/", "", true));
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.boxes[0].text,
            "ベルナＷｅｂサイト（ホームページ）を表示するため、ブラウザを起動します。"
            "\r\rよろしいですか？\r（常時接続以外の場合、インターネット接続してください）");
  EXPECT_EQ(answers_.Last().title, "■ Ｗｅｂサイト表示 ■");
  EXPECT_EQ(answers_.Last().text, "ブラウザ起動中にエラーが発生した可能性があります。");
  EXPECT_EQ(answers_.Last().icon, MsgIcon::Warning);
}

TEST_F(OutsidePrograms, NetworkPathsAreRefusedAndMappedDrivesAccepted) {
  const QString refusal = QStringLiteral(
      "\"マイ ネットワーク\"／\"ネットワークコンピュータ\"を使用しないでください。\r\r"
      "他のコンピュータを使用する場合は、必ずネットワークドライブの割り当てで設定したドライブを"
      "使用してください。");
  // Both the backslash and forward-slash network forms are refused with the same error box and an
  // empty result.
  for (const char* path : {"\\\\server\\share", "//server/share"}) {
    answers_.AnswerFolder(path);
    EXPECT_EQ(BrowseFolder("prompt"), "") << path;
    EXPECT_EQ(answers_.Last().title, "■ フォルダの参照 ■");
    EXPECT_EQ(answers_.Last().text, refusal);
    EXPECT_EQ(answers_.Last().icon, MsgIcon::Error);
  }
  // Trailing spaces are trimmed from the chosen folder, and mapped drives and local mount paths
  // are accepted without a box.
  answers_.AnswerFolder("Z:\\data ");
  EXPECT_EQ(BrowseFolder("prompt"), "Z:\\data");
  answers_.AnswerFolder("/mnt/office");
  EXPECT_EQ(BrowseFolder("prompt"), "/mnt/office");
  EXPECT_EQ(answers_.boxes.size(), 2);
}

// The change asks first, and No opens no folder dialog. Yes with no folder chosen leaves the data
// folder as it was. A chosen folder gains a trailing slash and is stored under net.
TEST_F(OutsidePrograms, NetworkSettingAsksThenBrowsesWithItsPrompt) {
  const QString before = App().DataFolder;
  answers_.Answer(MsgAnswer::No);
  EXPECT_FALSE(ChangeDataFolder());
  EXPECT_EQ(answers_.Last().title, "■ ネットワーク設定 ■");
  EXPECT_EQ(answers_.Last().text,
            "現在のネットワークパスは、「" + before + "」です。\r\r変更しますか？");
  EXPECT_TRUE(answers_.dialogTitles.isEmpty());

  answers_.Answer(MsgAnswer::Yes);  // and no folder chosen
  EXPECT_FALSE(ChangeDataFolder());
  EXPECT_EQ(answers_.dialogTitles.last(),
            "共有する 『ルクサン 5.0』 のフォルダを指定してください。"
            "（\"マイネットワーク\"や\"ネットワークコンピュータ\"は絶対使用しないでください）");
  EXPECT_EQ(App().DataFolder, before);

  answers_.Answer(MsgAnswer::Yes);
  answers_.AnswerFolder("/srv/lks");
  EXPECT_TRUE(ChangeDataFolder());
  EXPECT_EQ(App().DataFolder, "/srv/lks/");
  EXPECT_EQ(RegistryGet("net"), "/srv/lks/");
}

// The page name is the screen code between lks5 and .htm. A page that does not exist gives an
// empty path, and one placed in help under the program folder is found there.
TEST_F(OutsidePrograms, HelpPagesAreLookedUpInTheProgramsFolderFirst) {
  EXPECT_EQ(HelpPageName("aam"), "lks5aam.htm");
  EXPECT_EQ(FindHelpPage("zzz"), "");
  QDir().mkpath(ProgramFile("help"));
  Touch(ProgramFile("help/lks5aam.htm"));
  EXPECT_EQ(FindHelpPage("aam"), ProgramFile("help/lks5aam.htm"));
}

}  // namespace
