// The two toolbars of the main window. Toolbar keys are translated before
// dispatch (RunToolbarKey); the two drop-down buttons open their menus.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "core/shell/commands.h"
#include "gui/shell/main_window.h"

// Outside any namespace: the resource's initialiser is a global function.
static void InitToolbarIcons() { Q_INIT_RESOURCE(toolbar_icons); }

namespace lks::gui {
namespace {

// caption, key, tooltip; an empty caption is a separator.
using ButtonRow = std::array<const char*, 3>;

// Rows of the main toolbar in display order; a row with an empty caption becomes a separator. The
// keys are toolbar keys, not menu codes: "msc", "msr" and "mse" appear here where the menus use
// "mas" with a subCode, and RunToolbarKey translates them.
const ButtonRow kMain[] = {
    {"保存", "sve", "保存"},       {"", "", ""},
    {"印刷", "prn", "印刷"},       {"プレ", "prv", "印刷プレビュ"},
    {"", "", ""},                  {"切取", "cut", "切り取り"},
    {"複写", "cpy", "コピー"},     {"貼付", "pst", "貼り付け"},
    {"削除", "del", "削除"},       {"", "", ""},
    {"検索", "fnd", "検索"},       {"次検", "fnx", "次を検索"},
    {"並替", "srt", "並べ替え"},   {"", "", ""},
    {"グル", "grp", "グループ情報表示"}, {"頁計", "pge", "ページ合計額表示"},
    {"", "", ""},                  {"呼出", "msc", "マスタ呼出"},
    {"登録", "msr", "マスタ登録"}, {"編集", "mse", "マスタ編集"},
    {"", "", ""},                  {"掛率", "rat", "掛率計算"},
    {"最適", "fit", "明細行最適化"}, {"", "", ""},
    {"初設", "ini", "初期値設定"}, {"印設", "prs", "印刷値設定"},
    {"", "", ""},                  {"Web", "ste", "ベルナＷｅｂサイト表示"},
};

// Every button shows its drawn icon above its caption (SVG resources of
// toolbar_icons.qrc, one per toolbar key).
QIcon ToolbarIcon(const QString& key) {
  // The key names the resource file directly: "sve" loads ":/toolbar/sve.svg".
  return QIcon(QStringLiteral(":/toolbar/") + key + QStringLiteral(".svg"));
}

}  // namespace

// Each bar is fixed in the top area, so it cannot be moved or floated, and PreventContextMenu
// keeps a right click from reaching the main window's toolbar menu.
QToolBar* MainWindow::NewToolBar(const QString& id) {
  auto* bar = new QToolBar(this);
  bar->setObjectName(id);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  bar->setIconSize(QSize(20, 20));
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

void MainWindow::AddToolButton(QToolBar* bar, const QString& caption, const QString& key,
                               const QString& tooltip) {
  // Registers the action as "tbr_" plus the key and copies the key into the lambda, so a click
  // calls RunToolbarKey with that key.
  QAction* action = bar->addAction(ToolbarIcon(key), caption);
  Register(QStringLiteral("tbr_") + key, action);
  action->setToolTip(tooltip);
  connect(action, &QAction::triggered, this, [key] { RunToolbarKey(key); });
}

void MainWindow::AddDropDownButton(QToolBar* bar, const QString& caption, const QString& key,
                                   const QString& tooltip, const QList<QStringList>& entries) {
  // A drop-down is a widget, not an action: in InstantPopup mode the QToolButton opens its menu on
  // any click and runs no command of its own.
  auto* button = new QToolButton(bar);
  button->setText(caption);
  button->setIcon(ToolbarIcon(key));
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Style and icon size are set on the button itself so it matches the 20-pixel size NewToolBar
  // gave the bar.
  button->setIconSize(bar->iconSize());
  auto* menu = new QMenu(button);
  // Each entry must hold at least a caption and a key; the item registers as "tbr_" plus its own
  // key, such as "tbr_fcx".
  for (const QStringList& e : entries) {  // caption, key
    QAction* item = menu->addAction(e.at(0));
    Register(QStringLiteral("tbr_") + e.at(1), item);
    const QString itemKey = e.at(1);
    connect(item, &QAction::triggered, this, [itemKey] { RunToolbarKey(itemKey); });
  }
  button->setMenu(menu);
  // The button widget, not the holder action returned by addWidget, is registered as "tbr_" plus
  // the key; the holder gets the separate name "tbrw_" plus the key.
  QAction* holder = bar->addWidget(button);
  Register(QStringLiteral("tbr_") + key, button);
  holder->setObjectName(QStringLiteral("tbrw_") + key);
}

void MainWindow::BuildToolbars() {
  // The icon resources are initialised before the first button asks ToolbarIcon for its file.
  InitToolbarIcons();
  QToolBar* main = NewToolBar(QStringLiteral("tbrMain"));
  for (const ButtonRow& b : kMain) {
    // An empty first string, which is the caption, selects a separator.
    if (!*b[0]) main->addSeparator();
    else AddToolButton(main, QString::fromUtf8(b[0]), QString::fromLatin1(b[1]), QString::fromUtf8(b[2]));
  }
  // The break puts the second toolbar on its own row below the first.
  addToolBarBreak(Qt::TopToolBarArea);

  QToolBar* second = NewToolBar(QStringLiteral("tbrSecond"));
  // The second bar lists its buttons one by one; keys such as "fnw" and "fcp" differ from the
  // menu's "fil" subCodes.
  AddToolButton(second, QStringLiteral("書新"), "fnw", QStringLiteral("書類ファイル新規作成"));
  AddToolButton(second, QStringLiteral("書複"), "fcp", QStringLiteral("書類ファイルコピー"));
  AddToolButton(second, QStringLiteral("書移"), "fmv", QStringLiteral("書類ファイル移動"));
  AddToolButton(second, QStringLiteral("書削"), "fdl", QStringLiteral("書類ファイル削除"));
  // Its entries run fcx, fmx and fdx through RunToolbarKey, while the button itself is registered
  // as "tbr_flx".
  AddDropDownButton(second, QStringLiteral("複書"), "flx", QStringLiteral("書類ファイル複数処理"),
                    {{QStringLiteral("書類ファイル複数コピー(&C)..."), "fcx"},
                     {QStringLiteral("書類ファイル複数移動(&M)..."), "fmx"},
                     {QStringLiteral("書類ファイル複数削除(&D)..."), "fdx"}});
  second->addSeparator();
  AddToolButton(second, QStringLiteral("日設"), "dts", QStringLiteral("日付全設定"));
  AddToolButton(second, QStringLiteral("日消"), "dtc", QStringLiteral("日付全消去"));
  second->addSeparator();
  AddToolButton(second, QStringLiteral("行切"), "r01", QStringLiteral("明細行切り取り"));
  AddToolButton(second, QStringLiteral("行複"), "r02", QStringLiteral("明細行コピー"));
  AddToolButton(second, QStringLiteral("行貼"), "r03", QStringLiteral("明細行貼り付け"));
  AddToolButton(second, QStringLiteral("行削"), "r04", QStringLiteral("明細行削除"));
  AddDropDownButton(second, QStringLiteral("複行"), "r11", QStringLiteral("明細行複数処理"),
                    {{QStringLiteral("明細行複数切り取り(&T)..."), "r16"},
                     {QStringLiteral("明細行複数コピー(&C)..."), "r17"},
                     {QStringLiteral("明細行複数削除(&D)..."), "r18"}});
  second->addSeparator();
  AddToolButton(second, QStringLiteral("通常"), "r21", QStringLiteral("通常行挿入"));
  AddToolButton(second, QStringLiteral("値引"), "r22", QStringLiteral("値引行挿入"));
  AddToolButton(second, QStringLiteral("小計"), "r23", QStringLiteral("小計行挿入"));
  AddToolButton(second, QStringLiteral("中計"), "r24", QStringLiteral("中計行挿入"));
  AddToolButton(second, QStringLiteral("大計"), "r25", QStringLiteral("大計行挿入"));
  AddToolButton(second, QStringLiteral("メモ"), "r26", QStringLiteral("メモ行挿入"));
  second->addSeparator();
  AddToolButton(second, QStringLiteral("メ編"), "r31", QStringLiteral("メモ行編集"));
  AddToolButton(second, QStringLiteral("後移"), "r41", QStringLiteral("最後の次行に移動"));
  AddToolButton(second, QStringLiteral("改頁"), "nxp", QStringLiteral("現在のカーソル位置で改ページする"));
}

}  // namespace lks::gui
