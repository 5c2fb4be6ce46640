/*
 * Tests the main window that Enter() reaches: the start notice and list screen, and switching
 * among five screens by F11/F12 keys and toolbar buttons. It checks that every control follows the
 * screen table, that the menus and both toolbars have their entries, and that each toolbar button
 * has its own icon and fits the window. It also covers command dispatch, closing with unsaved
 * changes, placement restore and the help window. Registry values set before Enter shape the
 * window, and those read after close show what was saved.
 */
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/shell/screen_controls.h"
#include "core/shell/settings_registry.h"
#include "gui/shell/main_window.h"
#include "gui_fixture.h"
#include "support/screenshot.h"

using namespace lks;
using lks::test::GuiFixture;

namespace {

class MainWindowTest : public GuiFixture {
 protected:
  void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w, key, mods);
  }
  // Every control the screen table names is there and follows it.
  void ExpectTable(gui::MainWindow* main, const QString& screen) {
    EXPECT_EQ(main->ShownScreen(), screen);
    for (const QString& id : ScreenControlIds())
      EXPECT_EQ(Enabled(main, id), ScreenControlEnabled(id, screen))
          << id.toStdString() << " on " << screen.toStdString();
    for (const QString& code : ScreenCodes()) {
      // Exactly one indicator label has its active property set and one screen button is checked:
      // those of the shown screen.
      EXPECT_EQ(Find<QLabel>(main, "ind_" + code)->property("active").toBool(), code == screen);
      EXPECT_EQ(Find<QToolButton>(main, "btn_" + code)->isChecked(), code == screen);
    }
  }
};

TEST_F(MainWindowTest, StartReachesTheMainWindowOnTheListScreen) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->objectName(), "Aaa1");
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(shell_.Menu(), nullptr);  // the initial menu is unloaded
  // Every data subsystem is installed: the first start finds an empty
  // group and creates its first document file.
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 書類ファイル新規作成 ■");
  EXPECT_EQ(answers_.Last().text,
            "現在のグループ（「＜グループ－１＞」）に書類ファイルが登録されていませんので、"
            "書類ファイルを一つ新規作成します。");
  // The file created at start appears as one row in the list.
  EXPECT_EQ(Hooks().ListRowCount(), 1);
  for (const char* name : {"Aas1", "Aaf1", "Aao1", "Aam1", "Aar1"})
    EXPECT_NE(Find<QWidget>(main, name), nullptr) << name;
  EXPECT_EQ(Find<QStackedWidget>(main, "screens")->currentWidget(), Find<QWidget>(main, "Aas1"));
  EXPECT_EQ(Find<QLabel>(main, "lblGroupCaption")->text(), "グループ：");
  EXPECT_EQ(Find<QLabel>(main, "lblGroup")->text(), "＜グループ－１＞");
  EXPECT_NE(Find<QProgressBar>(main, "prgBar"), nullptr);
  // At 15 units per pixel this asks for a minimum width of at least 719 pixels ((10800 - 15) /
  // 15).
  EXPECT_GE(main->minimumWidth() * 15, 10800 - 15);
  ExpectTable(main, "aas");
}

TEST_F(MainWindowTest, FunctionKeysSwitchScreensAndTheControlsFollowTheTable) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // Shift, Ctrl and Ctrl+Shift on F12 choose the other input screens, and F11 returns to the list.
  // The last step goes back to aam to show that switching works again from the list.
  const struct { Qt::Key key; Qt::KeyboardModifiers mods; const char* screen; } steps[] = {
      {Qt::Key_F12, Qt::NoModifier, "aaf"},
      {Qt::Key_F12, Qt::ShiftModifier, "aao"},
      {Qt::Key_F12, Qt::ControlModifier, "aam"},
      {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, "aar"},
      {Qt::Key_F11, Qt::NoModifier, "aas"},
      {Qt::Key_F12, Qt::ControlModifier, "aam"}};
  for (const auto& s : steps) {
    Press(main, s.key, s.mods);
    ExpectTable(main, s.screen);
    // Pages are named after their code plus 1 in another case, so aam must show page Aam1.
    EXPECT_EQ(Find<QStackedWidget>(main, "screens")->currentWidget()->objectName().toLower(),
              QString(s.screen) + "1");
  }
  // Switching screens raises no box of its own.
  EXPECT_EQ(answers_.boxes.size(), 1);  // only the notice at the start
}

TEST_F(MainWindowTest, ScreenButtonOfTheShownScreenOnlyStaysPressed) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  auto* detail = Find<QToolButton>(main, "btn_aam");
  QTest::mouseClick(detail, Qt::LeftButton);
  EXPECT_EQ(main->ShownScreen(), "aam");
  // A second click on the checked button must not uncheck it or leave the screen.
  QTest::mouseClick(detail, Qt::LeftButton);
  EXPECT_EQ(main->ShownScreen(), "aam");
  EXPECT_TRUE(detail->isChecked());
  QTest::mouseClick(Find<QToolButton>(main, "btn_aas"), Qt::LeftButton);
  ExpectTable(main, "aas");
}

TEST_F(MainWindowTest, MenusCarryTheirEntriesShortcutsAndSeparators) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QStringList titles;
  for (QAction* a : main->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"画面(&A)", "ファイル(&F)", "編集(&E)", "表示(&V)", "機能(&U)",
                                 "移動(&M)", "行編集(&R)", "設定(&S)", "ヘルプ(&H)"}));
  QStringList screenMenu;
  for (QAction* a : Find<QMenu>(main, "mnuAMenu")->actions())
    screenMenu << (a->isSeparator() ? QString("-") : a->text() + " " + a->shortcut().toString());
  EXPECT_EQ(screenMenu, (QStringList{"一覧選択(&S) F11", "-", "書式設定(&F) F12",
                                     "表書入力(&O) Shift+F12", "明細入力(&M) Ctrl+F12",
                                     "備考入力(&R) Ctrl+Shift+F12", "-", "終了(&X) "}));
  const struct { const char* id; const char* caption; const char* keys; } entries[] = {
      {"mnu_sve", "保存(&S)", "Ctrl+S"},
      {"mnu_grs", "グループ変更(&G)...", "F2"},
      {"mnu_fil_new", "書類ファイル新規作成(&N)", "Ctrl+N"},
      {"mnu_fil_del", "書類ファイル削除(&D)", "Ctrl+D"},
      {"mnu_flx_mve", "書類ファイル複数移動(&M)...", ""},
      {"mnu_tio_amo", "「明細入力」テキスト出力(&O)...", ""},
      {"mnu_edit_selectall", "すべて選択(&A)", "Ctrl+A"},
      {"mnu_fnx", "次を検索(&N)", "F3"},
      {"mnu_upd", "最新の情報に更新(&R)", "F5"},
      {"mnu_mas_reg", "マスタ登録(&R)", "Shift+F4"},
      {"mnu_zip_axz", "住所→郵便番号変換(&A)", "Ctrl+Shift+F5"},
      {"mnu_gtx", "原価単価→単価反映...", ""},
      {"mnu_m12", "後の書類にジャンプ移動(&A)", ""},
      {"mnu_r04", "明細行削除(&D)", "Ctrl+L"},
      {"mnu_r21", "通常行挿入(&I)", "Ctrl+I"},
      {"mnu_nxp", "改ページ(&G)", ""},
      {"mnu_prs", "印刷値設定(&P)...", ""},
      {"mnu_hlp", "『ルクサン 5.0』ヘルプ(&H)...", "F1"},
      {"mnu_ste", "ベルナサイト表示(&W)...", ""}};
  for (const auto& e : entries) {
    auto* a = Find<QAction>(main, e.id);
    ASSERT_NE(a, nullptr) << e.id;
    EXPECT_EQ(a->text(), e.caption);
    EXPECT_EQ(a->shortcut().toString(), e.keys) << e.id;
  }
  // The standard edit actions start disabled on the list screen.
  for (const char* id : {"mnu_edit_undo", "mnu_edit_cut", "mnu_edit_copy", "mnu_edit_paste",
                         "mnu_edit_delete", "mnu_edit_selectall"})
    EXPECT_FALSE(Find<QAction>(main, id)->isEnabled()) << id;
}

TEST_F(MainWindowTest, ToolbarsInOrderWithCaptionsAndTooltips) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QStringList first;
  for (QAction* a : Find<QToolBar>(main, "tbrMain")->actions())
    if (!a->isSeparator()) first << a->text() + "|" + a->toolTip();
  EXPECT_EQ(first, (QStringList{
                       "保存|保存", "印刷|印刷", "プレ|印刷プレビュ", "切取|切り取り", "複写|コピー",
                       "貼付|貼り付け", "削除|削除", "検索|検索", "次検|次を検索", "並替|並べ替え",
                       "グル|グループ情報表示", "頁計|ページ合計額表示", "呼出|マスタ呼出",
                       "登録|マスタ登録", "編集|マスタ編集", "掛率|掛率計算", "最適|明細行最適化",
                       "初設|初期値設定", "印設|印刷値設定", "Web|ベルナＷｅｂサイト表示"}));
  QStringList second;
  for (QAction* a : Find<QToolBar>(main, "tbrSecond")->actions()) {
    if (a->isSeparator()) continue;
    // Each entry's text and tooltip are read from its tool button rather than from the action.
    auto* widget = qobject_cast<QToolButton*>(Find<QToolBar>(main, "tbrSecond")->widgetForAction(a));
    second << widget->text() + "|" + widget->toolTip();
  }
  EXPECT_EQ(second, (QStringList{
                        "書新|書類ファイル新規作成", "書複|書類ファイルコピー", "書移|書類ファイル移動",
                        "書削|書類ファイル削除", "複書|書類ファイル複数処理", "日設|日付全設定",
                        "日消|日付全消去", "行切|明細行切り取り", "行複|明細行コピー",
                        "行貼|明細行貼り付け", "行削|明細行削除", "複行|明細行複数処理",
                        "通常|通常行挿入", "値引|値引行挿入", "小計|小計行挿入", "中計|中計行挿入",
                        "大計|大計行挿入", "メモ|メモ行挿入", "メ編|メモ行編集",
                        "後移|最後の次行に移動", "改頁|現在のカーソル位置で改ページする"}));
  QStringList dropDown;
  // The drop-down of tbr_r11 holds three entries, listed with object name and caption.
  for (QAction* a : Find<QToolButton>(main, "tbr_r11")->menu()->actions())
    dropDown << a->objectName() + " " + a->text();
  EXPECT_EQ(dropDown, (QStringList{"tbr_r16 明細行複数切り取り(&T)...", "tbr_r17 明細行複数コピー(&C)...",
                                   "tbr_r18 明細行複数削除(&D)..."}));
  // The navigation buttons need only a non-empty tooltip.
  for (const char* nav : {"nav_m01", "nav_m02", "nav_m03", "nav_m11", "nav_m12", "nav_m13"})
    EXPECT_FALSE(Find<QToolButton>(main, nav)->toolTip().isEmpty()) << nav;
}

namespace {

// Every button of a toolbar: the tool button of each action that is not a separator.
QList<QToolButton*> ToolButtons(QToolBar* bar) {
  QList<QToolButton*> buttons;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    buttons << qobject_cast<QToolButton*>(bar->widgetForAction(a));
  }
  return buttons;
}

// The icon as the button draws it, on white.
QImage IconImage(const QToolButton* button) {
  // The icon is painted at the button's icon size onto white, so two images compare pixel for
  // pixel and a blank icon equals a plain white fill.
  QImage image(button->iconSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  button->icon().paint(&painter, image.rect());
  return image;
}

}  // namespace

TEST_F(MainWindowTest, EveryToolbarButtonShowsItsOwnIconAndFitsTheFirstWindow) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // The first start shows the window maximized: the work areas of a
  // 1366 × 768 and a 1920 × 1080 screen (without a window manager the window
  // is sized by hand).
  for (const QSize size : {QSize(1366, 728), QSize(1920, 1040)}) {
    // The window leaves the maximized state first so that the resize to each work area takes
    // effect.
    main->showNormal();
    main->resize(size);
    // Lets the toolbars lay out for the new size before their buttons are checked.
    QCoreApplication::processEvents();
    // Collected afresh for each size, across both toolbars, so duplicates are caught between the
    // two bars as well.
    QList<QImage> icons;
    for (const char* id : {"tbrMain", "tbrSecond"}) {
      auto* bar = Find<QToolBar>(main, id);
      for (QToolButton* button : ToolButtons(bar)) {
        ASSERT_NE(button, nullptr) << id;
        const std::string name = (button->defaultAction() ? button->defaultAction()->objectName()
                                                          : button->objectName())
                                     .toStdString();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << name;
        const QImage image = IconImage(button);
        // Drawn: not blank, and unlike every other button's icon.
        QImage blank(image.size(), image.format());
        blank.fill(Qt::white);
        EXPECT_NE(image, blank) << name;
        EXPECT_FALSE(icons.contains(image)) << name;
        icons << image;
        // Shown whole inside its toolbar, none pushed into the overflow menu.
        EXPECT_TRUE(button->isVisible()) << name << " at " << size.width();
        // A button pushed into the overflow would be hidden or end past the bar's content
        // rectangle.
        EXPECT_LE(button->geometry().right(), bar->contentsRect().right()) << name;
      }
    }
    // 20 buttons on the first toolbar plus 21 on the second.
    EXPECT_EQ(icons.size(), 41);
    // For example, main_window_1366x728.
    test::SaveShot(main, QStringLiteral("main_window_%1x%2").arg(size.width()).arg(size.height()));
  }
}

TEST_F(MainWindowTest, ToolbarKeysReachTheirCommands) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QStringList ran;
  // Each handler records command/subcommand, so ran shows which commands ran and in what order.
  RegisterCommand("fil", [&](const QString& sub) { ran << "fil/" + sub; });
  RegisterCommand("mas", [&](const QString& sub) { ran << "mas/" + sub; });
  RegisterCommand("flx", [&](const QString& sub) { ran << "flx/" + sub; });
  RegisterCommand("prs", [&](const QString& sub) { ran << "prs/" + sub; });
  Find<QAction>(main, "tbr_fcp")->trigger();
  Find<QAction>(main, "tbr_fmx")->trigger();
  // Switches to the detail screen before the master-registration button is triggered.
  Press(main, Qt::Key_F12, Qt::ControlModifier);
  Find<QAction>(main, "tbr_msr")->trigger();
  Find<QAction>(main, "mnu_fil_new")->trigger();
  EXPECT_EQ(ran, (QStringList{"fil/cpy", "flx/mve", "mas/reg", "fil/new"}));
  Find<QAction>(main, "tbr_prs")->trigger();
  // The print-settings button dispatches with an empty subcommand.
  EXPECT_EQ(ran.last(), "prs/");
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAndCancelKeepsTheWindow) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // Unsaved changes make close ask to save; group 5 is set to see whether it is written on exit.
  App().DocModified = true;
  App().CurrentGroup = 5;
  answers_.Answer(MsgAnswer::Cancel);
  main->close();
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(shell_.Ended());
  EXPECT_EQ(answers_.Last().title, "■ 保存 ■");

  App().DocModified = false;
  // With nothing unsaved, close ends the program and stores the current group and a window value.
  main->close();
  EXPECT_TRUE(shell_.Ended());
  EXPECT_EQ(RegistryGet("grp"), "5");
  EXPECT_FALSE(RegistryGet("win").isEmpty());
}

TEST_F(MainWindowTest, StoredPlacementIsPulledBackOntoTheScreen) {
  // The stored left edge lies far beyond any screen and the top lies above it.
  RegistrySet("win", "1");
  RegistrySet("lft", "9999999");
  RegistrySet("top", "-300");
  RegistrySet("wid", "12000");
  RegistrySet("hei", "9000");
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // The window reports stored state 2 after this placement is read.
  EXPECT_EQ(main->StoredState(), 2);
  const QRect screen = main->screen()->geometry();
  // One pixel of slack, as QRect::right() is left + width - 1.
  EXPECT_LE(main->geometry().right(), screen.right() + 1);
  EXPECT_GE(main->geometry().top(), 0);
}

TEST_F(MainWindowTest, HelpShowsThePageOfTheShownScreen) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  Press(main, Qt::Key_F12, Qt::ControlModifier);
  Find<QAction>(main, "mnu_hlp")->trigger();
  ASSERT_NE(shell_.Help(), nullptr);
  EXPECT_TRUE(shell_.Help()->isVisible());
  // The page is chosen from the shown screen code, so the aam screen opens lks5aam.htm.
  EXPECT_TRUE(shell_.Help()->Browser()->source().toString().endsWith("lks5aam.htm"));
  EXPECT_EQ(shell_.Help()->Browser()->documentTitle(), "明細入力");
}

// ヘルプ of a modal dialog shows a help window that takes the mouse while the
// dialog is open, and stays when the dialog closes.
TEST_F(MainWindowTest, HelpFromAModalDialogCanBeUsedWhileTheDialogIsOpen) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // trigger() blocks inside the dialog's modal loop until it closes, so the dialog is driven from
  // this timer, which runs within that loop.
  for (const char* action : {"mnu_ini"}) {
    SCOPED_TRACE(action);
    bool dialogSeen = false, helpShown = false, closedByClick = false;
    QTimer poll;  // until the dialog is up
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll.stop();
      dialogSeen = true;
      auto* helpButton = dialog->findChild<QPushButton*>("help");
      QTest::mouseClick(helpButton, Qt::LeftButton);
      gui::HelpWindow* help = shell_.Help();
      // The help window must be really exposed, not only flagged visible, before it is clicked.
      helpShown = help && help->isVisible() && QTest::qWaitForWindowExposed(help);
      if (helpShown) {
        QPushButton* close = nullptr;
        for (QPushButton* b : help->findChildren<QPushButton*>())
          if (b->text() == "閉じる") close = b;
        // Through the window system, which holds back what a blocked window is sent.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, close->mapTo(help, close->rect().center()));
        closedByClick = !help->isVisible();
        // Reopens help so the last check can show it outliving the dialog.
        QTest::mouseClick(helpButton, Qt::LeftButton);  // open again, then close the dialog
      }
      // Rejecting the dialog lets trigger() return.
      dialog->reject();
    });
    poll.start();
    Find<QAction>(main, action)->trigger();
    EXPECT_TRUE(dialogSeen);
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(closedByClick);
    ASSERT_NE(shell_.Help(), nullptr);
    EXPECT_TRUE(shell_.Help()->isVisible()) << "help outlives the dialog";
    shell_.Help()->close();
  }
}

}  // namespace
