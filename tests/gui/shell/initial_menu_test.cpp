/*
 * Tests the initial menu window that Start() opens: its captions and idle status colour, the
 * eleven buttons and their four columns, and which buttons depend on the common database file. It
 * also covers the confirm-then-compact flow and how closing or an old system ends the program.
 * Message boxes go through answers_, which records each one in boxes and returns whatever answer
 * Answer queued, so a test reads titles and texts after the click returns. shell_ reports whether
 * the program ended and which windows it still holds.
 */
#include <QLabel>
#include <QPushButton>

#include "core/store/data_files.h"
#include "gui/shell/initial_menu.h"
#include "gui_fixture.h"

using namespace lks;
using lks::test::GuiFixture;

namespace {

class InitialMenuWindow : public GuiFixture {};

TEST_F(InitialMenuWindow, ShowsItsCaptionTitlesAndStatus) {
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "Fst1");
  EXPECT_EQ(menu->windowTitle(), "『ルクサン 5.0』 初期メニュ");
  EXPECT_EQ(Find<QLabel>(menu, "lblTitle")->text(), "『ルクサン 5.0』");
  EXPECT_EQ(Find<QLabel>(menu, "lblSubTitle")->text(), "【初期メニュ】");
  QLabel* status = Find<QLabel>(menu, "lblStatus");
  EXPECT_EQ(status->text(), "「初期メニュ」のメニュを選択してください。");
  // The idle status grey, the same colour WidgetFeedback gives a label after
  // SetStatusLabel(false).
  EXPECT_EQ(status->palette().color(status->backgroundRole()), QColor(0xE8, 0xE8, 0xE8));
  EXPECT_EQ(Find<QLabel>(menu, "lblGroupCaption")->text(), "グループ：");
  EXPECT_EQ(Find<QLabel>(menu, "lblGroup")->text(), "＜前回終了時のグループ＞");
  // A plain start must raise no message box at all.
  EXPECT_TRUE(answers_.boxes.isEmpty());
}

TEST_F(InitialMenuWindow, ElevenButtonsWithCaptionsTooltipsInFourGroups) {
  const struct { const char* key; const char* caption; const char* tip; int group; } buttons[] = {
      {"grp", " グループ選択 ", "グループを選択します", 0},
      {"stt", " 『ルクサン』稼動 ", "『ルクサン』を稼動します", 0},
      {"end", " 『ルクサン』終了 ", "『ルクサン』を稼動せずに終了します", 0},
      {"net", " ネットワーク設定 ", "ネットワークのパスを設定及び変更します", 1},
      {"cnv", " コンバージョン ", "古いデータを変換しながら『ルクサン』を稼動します", 1},
      {"dbc", " ＤＢ最適化 ", "データベースファイルのパフォーマンスを向上させます", 2},
      {"bak", " 一括バックアップ ", "データを外部メディアに一括バックアップします", 2},
      {"res", " 一括リストア ", "外部メディアのデータを一括リストア（復元）します", 2},
      {"ste", "  サイト表示 ", "弊社Ｗｅｂサイト（ホームページ）を表示します", 3},
      {"hlp", "  ヘルプ ", "「初期メニュ」のヘルプを表示します", 3},
      {"ver", "  バージョン情報 ", "『ルクサン』のバージョン情報を表示します", 3}};
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  // Exactly eleven push buttons in the window, one per table row, so no stray button can hide
  // among them.
  EXPECT_EQ(menu->findChildren<QPushButton*>().size(), 11);
  QList<int> groupX(4, -1);
  int previousY = -1, previousGroup = -1;
  for (const auto& b : buttons) {
    auto* button = Find<QPushButton>(menu, b.key);
    ASSERT_NE(button, nullptr) << b.key;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->toolTip(), b.tip);
    const QPoint at = button->mapTo(menu, QPoint(0, 0));
    // The first button met in a group fixes that column's x; every later button of the group must
    // share it.
    if (groupX[b.group] < 0) groupX[b.group] = at.x();
    EXPECT_EQ(at.x(), groupX[b.group]) << b.key << " lines up with its group";
    // Rows are listed top to bottom within a group, so each must sit strictly lower than the
    // previous button of the same group.
    if (b.group == previousGroup) {
      EXPECT_GT(at.y(), previousY) << b.key << " below the one before";
    }
    previousY = at.y();
    previousGroup = b.group;
  }
  // Columns run left to right in group order 0 to 3.
  for (int g = 1; g < 4; ++g) EXPECT_GT(groupX[g], groupX[g - 1]);
}

TEST_F(InitialMenuWindow, FirstRunDisablesGroupCompactionAndBackup) {
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  // With no common database file, group selection, compaction and backup are disabled, and so is
  // the group label.
  for (const char* key : {"grp", "dbc", "bak"}) EXPECT_FALSE(Find<QWidget>(menu, key)->isEnabled()) << key;
  EXPECT_FALSE(Find<QWidget>(menu, "lblGroup")->isEnabled());
  for (const char* key : {"stt", "end", "net", "cnv", "res", "ste", "hlp", "ver"})
    EXPECT_TRUE(Find<QWidget>(menu, key)->isEnabled()) << key;
}

TEST_F(InitialMenuWindow, ExistingCommonDbEnablesThem) {
  // An empty zero-byte file with that name is enough, so only its existence decides the enabled
  // state.
  QFile common(program_.File("lks50x00.mdb"));
  ASSERT_TRUE(common.open(QIODevice::WriteOnly));
  common.close();
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  for (const char* key : {"grp", "dbc", "bak"}) EXPECT_TRUE(Find<QWidget>(menu, key)->isEnabled()) << key;
}

TEST_F(InitialMenuWindow, CompactionAsksThenCompactsEveryDataFileOfTheFolder) {
  // Only data files 0 and 2 are created, so the folder has no file for index 1.
  for (int i : {0, 2})
    ASSERT_TRUE(CreateDatabaseFile(program_.File(DataFileName(i)), Passwords().dataFiles,
                                   DataFileTables(i)));
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  // Queues Yes for the confirmation box that the compaction asks first.
  answers_.Answer(MsgAnswer::Yes);
  QTest::mouseClick(Find<QWidget>(menu, "dbc"), Qt::LeftButton);
  // Two boxes: the confirmation, then the completion notice.
  ASSERT_EQ(answers_.boxes.size(), 2);
  EXPECT_EQ(answers_.boxes[0].title, "■ ファイル最適化 ■");
  EXPECT_EQ(answers_.boxes[0].text,
            "ファイル最適化を実行します。\r（注意：他のＰＣ（パソコン）で『ルクサン "
            "5.0』が使用されていないことを確認してから実行してください）\r\rよろしいですか？");
  EXPECT_EQ(answers_.boxes[1].title, "■ ファイル最適化 ■");
  EXPECT_EQ(answers_.boxes[1].text, "ファイル最適化を終了しました。");
  // After compaction the status returns to the idle prompt.
  EXPECT_EQ(Find<QLabel>(menu, "lblStatus")->text(), "「初期メニュ」のメニュを選択してください。");
  // No tmp.mdb is left in the program folder after the run.
  EXPECT_FALSE(QFile::exists(program_.File("tmp.mdb")));
  EXPECT_FALSE(shell_.Ended());
}

TEST_F(InitialMenuWindow, UnsupportedSystemEndsAtTheFirstActivation) {
  // A version this low is refused, but the warning comes only at the first activation, after the
  // event loop runs; qWait(20) gives it that time.
  env_.SetOsVersion(1.0);
  ASSERT_TRUE(StartApplication());
  QTest::qWait(20);
  ASSERT_FALSE(answers_.boxes.isEmpty());
  EXPECT_EQ(answers_.boxes.first().title, "■ 『ルクサン 5.0』警告 ■");
  EXPECT_TRUE(shell_.Ended());
}

TEST_F(InitialMenuWindow, ClosingTheMenuEndsTheProgram) {
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  menu->close();
  EXPECT_TRUE(shell_.Ended());
  // Closing from the menu creates no main window on the way out.
  EXPECT_EQ(shell_.Main(), nullptr);
}

TEST_F(InitialMenuWindow, ButtonOfASubsystemNotYetBuiltSaysSo) {
  gui::InitialMenu* menu = Start();
  ASSERT_NE(menu, nullptr);
  // This button shows a not-ready notice and leaves the program running.
  QTest::mouseClick(Find<QWidget>(menu, "cnv"), Qt::LeftButton);
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ コンバージョン ■");
  EXPECT_EQ(answers_.Last().text, "この機能は準備中です。");
  EXPECT_FALSE(shell_.Ended());
}

}  // namespace
