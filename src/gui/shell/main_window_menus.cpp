// The menus of the main window. Every entry runs its command through
// RunMenuCommand; its object name is the control id of the screen table.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/shell/main_window.h"

namespace lks::gui {

// Registers the menu's title action under the bare id, such as "mnuF", while the QMenu itself gets
// the object name with "Menu" appended, so the two names stay apart.
QMenu* MainWindow::AddMenu(const QString& id, const QString& title) {
  QMenu* menu = menuBar()->addMenu(title);
  menu->setObjectName(id + QStringLiteral("Menu"));
  Register(id, menu->menuAction());
  return menu;
}

// Builds the control id as "mnu_" plus code, plus "_" and subCode when one is given: "fil" with
// "new" registers "mnu_fil_new", and "sve" alone registers "mnu_sve". One code with different
// subCodes therefore gets a distinct id for each entry.
QAction* MainWindow::AddEntry(QMenu* menu, const QString& caption, const QString& code,
                              const QString& subCode, const QKeySequence& keys) {
  QAction* action = menu->addAction(caption);
  Register(QStringLiteral("mnu_") + code + (subCode.isEmpty() ? QString() : QLatin1Char('_') + subCode),
           action);
  // Entries given no keys, such as "prv", skip this step and get no shortcut from here.
  if (!keys.isEmpty()) action->setShortcut(keys);
  // The lambda holds its own copies of code and subCode, so a later trigger still passes both
  // unchanged to RunMenuCommand after these arguments are gone.
  connect(action, &QAction::triggered, this, [code, subCode] { RunMenuCommand(code, subCode); });
  return action;
}

void MainWindow::BuildMenus() {
  // Each top-level menu goes through AddMenu so its title action is registered; the ampersand in
  // the title marks the Alt access letter.
  QMenu* screen = AddMenu(QStringLiteral("mnuA"), QStringLiteral("画面(&A)"));
  AddEntry(screen, QStringLiteral("一覧選択(&S)"), "aas", {}, Qt::Key_F11);
  screen->addSeparator();
  AddEntry(screen, QStringLiteral("書式設定(&F)"), "aaf", {}, Qt::Key_F12);
  AddEntry(screen, QStringLiteral("表書入力(&O)"), "aao", {}, Qt::SHIFT | Qt::Key_F12);
  AddEntry(screen, QStringLiteral("明細入力(&M)"), "aam", {}, Qt::CTRL | Qt::Key_F12);
  AddEntry(screen, QStringLiteral("備考入力(&R)"), "aar", {}, Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
  screen->addSeparator();
  // The end entry bypasses AddEntry: it runs no menu command but closes the window, so it goes
  // through closeEvent like any other close.
  QAction* end = screen->addAction(QStringLiteral("終了(&X)"));
  Register(QStringLiteral("mnu_end"), end);
  connect(end, &QAction::triggered, this, &QWidget::close);

  QMenu* file = AddMenu(QStringLiteral("mnuF"), QStringLiteral("ファイル(&F)"));
  AddEntry(file, QStringLiteral("保存(&S)"), "sve", {}, Qt::CTRL | Qt::Key_S);
  file->addSeparator();
  AddEntry(file, QStringLiteral("印刷(&P)..."), "prn", {}, Qt::CTRL | Qt::Key_P);
  AddEntry(file, QStringLiteral("印刷プレビュ(&V)..."), "prv");
  file->addSeparator();
  AddEntry(file, QStringLiteral("グループ変更(&G)..."), "grs", {}, Qt::Key_F2);
  file->addSeparator();
  // The document-file entries share code "fil" and differ only by subCode, so they register as
  // "mnu_fil_new", "mnu_fil_cpy", "mnu_fil_mve" and "mnu_fil_del".
  AddEntry(file, QStringLiteral("書類ファイル新規作成(&N)"), "fil", "new", Qt::CTRL | Qt::Key_N);
  file->addSeparator();
  AddEntry(file, QStringLiteral("書類ファイルコピー(&C)..."), "fil", "cpy");
  AddEntry(file, QStringLiteral("書類ファイル移動(&M)..."), "fil", "mve");
  AddEntry(file, QStringLiteral("書類ファイル削除(&D)"), "fil", "del", Qt::CTRL | Qt::Key_D);
  file->addSeparator();
  // The submenu comes from addMenu directly rather than AddMenu, so its title action is registered
  // by hand as "mnu_flx", and its entries become "mnu_flx_cpy" and so on.
  QMenu* several = file->addMenu(QStringLiteral("書類ファイル複数処理(&X)"));
  Register(QStringLiteral("mnu_flx"), several->menuAction());
  AddEntry(several, QStringLiteral("書類ファイル複数コピー(&C)..."), "flx", "cpy");
  AddEntry(several, QStringLiteral("書類ファイル複数移動(&M)..."), "flx", "mve");
  AddEntry(several, QStringLiteral("書類ファイル複数削除(&D)..."), "flx", "del");
  file->addSeparator();
  AddEntry(file, QStringLiteral("「一覧選択」テキスト出力(&T)..."), "tio", "aso");
  AddEntry(file, QStringLiteral("「明細入力」テキスト入力(&I)..."), "tio", "ami");
  AddEntry(file, QStringLiteral("「明細入力」テキスト出力(&O)..."), "tio", "amo");

  // The edit entries stay disabled: their keys reach the active sheet,
  // which handles them itself.
  QMenu* edit = AddMenu(QStringLiteral("mnuE"), QStringLiteral("編集(&E)"));
  // Each row is an id, a caption, keys, and whether a separator goes before it; captions are read
  // as UTF-8 and ids as Latin-1 in the loop below.
  const struct { const char* id; const char* caption; QKeySequence keys; bool separatorBefore; }
      edits[] = {{"undo", "元に戻す(&U)", Qt::CTRL | Qt::Key_Z, false},
                 {"cut", "切り取り(&T)", Qt::CTRL | Qt::Key_X, true},
                 {"copy", "コピー(&C)", Qt::CTRL | Qt::Key_C, false},
                 {"paste", "貼り付け(&P)", Qt::CTRL | Qt::Key_V, false},
                 {"delete", "削除(&D)", QKeySequence(), false},
                 {"selectall", "すべて選択(&A)", Qt::CTRL | Qt::Key_A, true}};
  // These actions are never passed to Register or connected to any command; they only carry object
  // names such as "mnu_edit_undo" and show their keys.
  for (const auto& e : edits) {
    if (e.separatorBefore) edit->addSeparator();
    QAction* a = edit->addAction(QString::fromUtf8(e.caption));
    a->setObjectName(QStringLiteral("mnu_edit_") + QString::fromLatin1(e.id));
    a->setShortcut(e.keys);
    a->setShortcutContext(Qt::WidgetShortcut);  // shown, never taken from the sheet
    // Being disabled and bound to WidgetShortcut, these actions are skipped by the sheet
    // delegate's IsWindowCommandKey, so Ctrl+C and the like stay with the cell editor.
    a->setEnabled(false);
  }
  edit->addSeparator();
  AddEntry(edit, QStringLiteral("検索(&F)..."), "fnd", {}, Qt::CTRL | Qt::Key_F);
  AddEntry(edit, QStringLiteral("次を検索(&N)"), "fnx", {}, Qt::Key_F3);

  QMenu* view = AddMenu(QStringLiteral("mnuV"), QStringLiteral("表示(&V)"));
  AddEntry(view, QStringLiteral("並べ替え(&S)..."), "srt");
  view->addSeparator();
  AddEntry(view, QStringLiteral("最新の情報に更新(&R)"), "upd", {}, Qt::Key_F5);
  view->addSeparator();
  AddEntry(view, QStringLiteral("グループ情報表示(&G)..."), "grp");
  AddEntry(view, QStringLiteral("ページ合計額表示(&P)..."), "pge");

  QMenu* func = AddMenu(QStringLiteral("mnuU"), QStringLiteral("機能(&U)"));
  // Master commands share code "mas" with subCodes "cll", "reg" and "edt"; F4 alone calls and
  // Shift+F4 registers.
  AddEntry(func, QStringLiteral("マスタ呼出(&C)..."), "mas", "cll", Qt::Key_F4);
  AddEntry(func, QStringLiteral("マスタ登録(&R)"), "mas", "reg", Qt::SHIFT | Qt::Key_F4);
  AddEntry(func, QStringLiteral("マスタ編集(&E)..."), "mas", "edt", Qt::CTRL | Qt::Key_M);
  func->addSeparator();
  AddEntry(func, QStringLiteral("簡易自動連番(&N)"), "atn");
  func->addSeparator();
  // Ctrl+F5 and Ctrl+Shift+F5 sit beside plain F5 of the view menu; the modifiers keep the three
  // shortcuts distinct.
  AddEntry(func, QStringLiteral("郵便番号→住所変換(&Z)"), "zip", "zxa", Qt::CTRL | Qt::Key_F5);
  AddEntry(func, QStringLiteral("住所→郵便番号変換(&A)"), "zip", "axz",
           Qt::CTRL | Qt::SHIFT | Qt::Key_F5);
  func->addSeparator();
  AddEntry(func, QStringLiteral("メーラ起動(&M)..."), "mal");
  func->addSeparator();
  AddEntry(func, QStringLiteral("日付全設定(&D)"), "dts");
  AddEntry(func, QStringLiteral("日付全消去(&L)"), "dtc");
  func->addSeparator();
  AddEntry(func, QStringLiteral("掛率計算(&T)..."), "rat");
  AddEntry(func, QStringLiteral("明細行最適化(&F)"), "fit");
  AddEntry(func, QStringLiteral("原価単価→単価反映..."), "gtx");

  QMenu* move = AddMenu(QStringLiteral("mnuM"), QStringLiteral("移動(&M)"));
  AddEntry(move, QStringLiteral("最初の書類に移動(&F)"), "m01");
  AddEntry(move, QStringLiteral("前の書類にジャンプ移動(&B)"), "m02");
  AddEntry(move, QStringLiteral("前の書類に移動(&P)"), "m03");
  move->addSeparator();
  AddEntry(move, QStringLiteral("後の書類に移動(&N)"), "m11");
  AddEntry(move, QStringLiteral("後の書類にジャンプ移動(&A)"), "m12");
  AddEntry(move, QStringLiteral("最後の書類に移動(&L)"), "m13");

  QMenu* rows = AddMenu(QStringLiteral("mnuR"), QStringLiteral("行編集(&R)"));
  AddEntry(rows, QStringLiteral("明細行切り取り(&T)"), "r01");
  AddEntry(rows, QStringLiteral("明細行コピー(&C)"), "r02");
  // Ctrl+E is an enabled window shortcut, so during a cell edit the sheet delegate's
  // ShortcutOverride handling sends it to this entry instead of the line editor.
  AddEntry(rows, QStringLiteral("明細行貼り付け(&P)"), "r03", {}, Qt::CTRL | Qt::Key_E);
  AddEntry(rows, QStringLiteral("明細行削除(&D)"), "r04", {}, Qt::CTRL | Qt::Key_L);
  rows->addSeparator();
  QMenu* severalRows = rows->addMenu(QStringLiteral("明細行複数処理(&X)"));
  // The row submenu's title action is registered as "mnu_r11", while its entries use codes r16 to
  // r18.
  Register(QStringLiteral("mnu_r11"), severalRows->menuAction());
  AddEntry(severalRows, QStringLiteral("明細行複数切り取り(&T)..."), "r16");
  AddEntry(severalRows, QStringLiteral("明細行複数コピー(&C)..."), "r17");
  AddEntry(severalRows, QStringLiteral("明細行複数削除(&D)..."), "r18");
  rows->addSeparator();
  AddEntry(rows, QStringLiteral("通常行挿入(&I)"), "r21", {}, Qt::CTRL | Qt::Key_I);
  AddEntry(rows, QStringLiteral("値引行挿入(&N)"), "r22");
  AddEntry(rows, QStringLiteral("小計行挿入(&S)"), "r23");
  AddEntry(rows, QStringLiteral("中計行挿入(&M)"), "r24");
  AddEntry(rows, QStringLiteral("大計行挿入(&L)"), "r25");
  AddEntry(rows, QStringLiteral("メモ行挿入(&O)"), "r26");
  rows->addSeparator();
  AddEntry(rows, QStringLiteral("メモ行編集(&E)..."), "r31");
  rows->addSeparator();
  AddEntry(rows, QStringLiteral("最後の次行に移動(&V)"), "r41");
  rows->addSeparator();
  AddEntry(rows, QStringLiteral("改ページ(&G)"), "nxp");

  QMenu* settings = AddMenu(QStringLiteral("mnuS"), QStringLiteral("設定(&S)"));
  AddEntry(settings, QStringLiteral("初期値設定(&I)..."), "ini");
  settings->addSeparator();
  AddEntry(settings, QStringLiteral("印刷値設定(&P)..."), "prs");

  QMenu* help = AddMenu(QStringLiteral("mnuH"), QStringLiteral("ヘルプ(&H)"));
  // The help entry is built by hand because its caption starts with App().ProductTitle and it runs
  // RunCommand("hlp") directly instead of RunMenuCommand.
  QAction* helpEntry = help->addAction(App().ProductTitle + QStringLiteral("ヘルプ(&H)..."));
  Register(QStringLiteral("mnu_hlp"), helpEntry);
  helpEntry->setShortcut(Qt::Key_F1);
  connect(helpEntry, &QAction::triggered, this, [] { RunCommand(QStringLiteral("hlp")); });
  help->addSeparator();
  AddEntry(help, QStringLiteral("ベルナサイト表示(&W)..."), "ste");
  help->addSeparator();
  AddEntry(help, QStringLiteral("バージョン情報(&A)..."), "ver");
}

}  // namespace lks::gui
