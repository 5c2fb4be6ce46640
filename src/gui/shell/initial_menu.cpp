/*
 * InitialMenu builds the first window of the program: a gradient banner, four framed columns of
 * buttons taken from kGroups, a group row and a status label. Each button runs
 * RunInitialMenuButton with its key and is kept in buttons_ under that key, so that later calls
 * can enable it or change its text. The first show of the window schedules FirstActivation once.
 * If the window is closed any other way than through Unload, it calls EnterMainWindow(0) a single
 * time.
 */
#include "gui/shell/initial_menu.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/shell/app_state.h"
#include "core/shell/main_entry.h"
#include "core/shell/startup.h"
#include "gui/shell/product_icon.h"
#include "gui/shell/title_label.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {
namespace {

// One menu button. An entry with a null key marks an empty slot, which BuildButtons skips.
struct MenuButton {
  const char* key;
  const char* caption;
  const char* tooltip;
};

// Left to right: grp/stt/end, net/cnv, dbc/bak/res, ste/hlp/ver.
const MenuButton kGroups[4][3] = {
    {{"grp", " グループ選択 ", "グループを選択します"},
     {"stt", " 『ルクサン』稼動 ", "『ルクサン』を稼動します"},
     {"end", " 『ルクサン』終了 ", "『ルクサン』を稼動せずに終了します"}},
    {{"net", " ネットワーク設定 ", "ネットワークのパスを設定及び変更します"},
     {"cnv", " コンバージョン ", "古いデータを変換しながら『ルクサン』を稼動します"},
     {nullptr, nullptr, nullptr}},
    {{"dbc", " ＤＢ最適化 ", "データベースファイルのパフォーマンスを向上させます"},
     {"bak", " 一括バックアップ ", "データを外部メディアに一括バックアップします"},
     {"res", " 一括リストア ", "外部メディアのデータを一括リストア（復元）します"}},
    {{"ste", "  サイト表示 ", "弊社Ｗｅｂサイト（ホームページ）を表示します"},
     {"hlp", "  ヘルプ ", "「初期メニュ」のヘルプを表示します"},
     {"ver", "  バージョン情報 ", "『ルクサン』のバージョン情報を表示します"}},
};

}  // namespace

InitialMenu::InitialMenu(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Fst1"));
  setWindowTitle(InitialMenuCaption());
  setWindowIcon(ProductIcon());
  // Closing the window keeps the object alive; GuiShell frees it with deleteLater after Unload.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setStyleSheet(QStringLiteral("#Fst1 { background: #EEF1F7; }"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildTitle());

  auto* body = new QWidget(this);
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(18, 16, 18, 12);
  bodyLayout->setSpacing(12);
  bodyLayout->addWidget(BuildButtons());
  bodyLayout->addWidget(BuildGroupRow());
  status_ = new QLabel(InitialMenuStatusText(), body);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setMinimumHeight(26);
  status_->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #B8B8B8; padding: 2px 6px; }"));
  SetStatusLabel(status_, false, InitialMenuStatusText());
  bodyLayout->addWidget(status_);
  layout->addWidget(body, 1);
}

QWidget* InitialMenu::BuildTitle() {
  banner_ = new QWidget(this);
  // The event filter compares against banner_, so the banner must be assigned to the member before
  // the filter is installed.
  QWidget* banner = banner_;
  banner->setObjectName(QStringLiteral("banner"));
  banner->installEventFilter(this);  // repainted in its gradient at every resize
  auto* row = new QHBoxLayout(banner);
  row->setContentsMargins(22, 16, 22, 16);
  row->setSpacing(16);
  auto* icon = new QLabel(banner);
  icon->setPixmap(ProductIcon().pixmap(56, 56));
  icon->setStyleSheet(QStringLiteral("background: transparent;"));
  row->addWidget(icon);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto* product = new ShadowTitle(App().ProductTitle, 24, QColor(0, 0, 40), 0, banner);
  product->Label()->setObjectName(QStringLiteral("lblTitle"));
  auto* menu = new ShadowTitle(QStringLiteral("【初期メニュ】"), 14, QColor(0, 0, 40), 0, banner);
  menu->Label()->setObjectName(QStringLiteral("lblSubTitle"));
  titles->addWidget(product);
  titles->addWidget(menu);
  row->addLayout(titles);
  row->addStretch(1);
  return banner;
}

QWidget* InitialMenu::BuildButtons() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  // Each of the four rows of kGroups becomes one framed column, and every column gets an equal
  // stretch of 1.
  for (const auto& group : kGroups) {
    auto* frame = new QFrame(area);
    frame->setObjectName(QStringLiteral("buttonGroup"));
    frame->setStyleSheet(QStringLiteral(
        "#buttonGroup { background: white; border: 1px solid #B9C3D6; border-radius: 4px; }"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    for (const MenuButton& b : group) {
      // Because of the empty slot, the second column shows only two buttons.
      if (!b.key) continue;
      // Captions keep their surrounding spaces; FirstActivation can pad them further.
      auto* button = new QPushButton(QString::fromUtf8(b.caption), frame);
      const QString key = QString::fromLatin1(b.key);
      button->setObjectName(key);
      button->setToolTip(QString::fromUtf8(b.tooltip));
      button->setMinimumHeight(34);
      button->setMinimumWidth(150);
      button->setAutoDefault(false);
      // The key is captured by value, so each button's lambda runs its own entry.
      connect(button, &QPushButton::clicked, this, [key] { RunInitialMenuButton(key); });
      buttons_.insert(key, button);
      column->addWidget(button);
    }
    column->addStretch(1);
    row->addWidget(frame, 1);
  }
  // This relies on "stt" being a key in kGroups. As the default button, it is pressed when Enter
  // is hit in the window.
  buttons_.value(QStringLiteral("stt"))->setDefault(true);
  return area;
}

QWidget* InitialMenu::BuildGroupRow() {
  auto* rowWidget = new QWidget(this);
  auto* row = new QHBoxLayout(rowWidget);
  row->setContentsMargins(0, 0, 0, 0);
  groupCaption_ = new QLabel(QStringLiteral("グループ："), rowWidget);
  groupCaption_->setObjectName(QStringLiteral("lblGroupCaption"));
  group_ = new QLabel(QStringLiteral("＜前回終了時のグループ＞"), rowWidget);
  group_->setObjectName(QStringLiteral("lblGroup"));
  group_->setMinimumHeight(26);
  group_->setStyleSheet(QStringLiteral(
      "QLabel { color: rgb(0,0,128); background: #F0F0FF; border: 1px solid #A8A8D0; "
      "padding: 2px 6px; } QLabel:disabled { color: #8080A0; }"));
  row->addWidget(groupCaption_);
  row->addWidget(group_, 1);
  return rowWidget;
}

bool InitialMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == banner_ && event->type() == QEvent::Resize)
    PaintGradient(banner_, QStringLiteral("青変"), 2, QString(), 40);
  return QWidget::eventFilter(watched, event);
}

void InitialMenu::SetCommonDbControlsEnabled(bool enabled) {
  // Each of these keys must be present in kGroups, because value() returns null for a key that is
  // not there.
  for (const char* key : {"grp", "dbc", "bak"})
    buttons_.value(QString::fromLatin1(key))->setEnabled(enabled);
  // The group label keeps its text; its :disabled style dims it.
  group_->setEnabled(enabled);
}

void InitialMenu::SetGroupLabel(const QString& text) { group_->setText(text); }

void InitialMenu::Unload() {
  // unloading_ is set before close() so that closeEvent does not call EnterMainWindow.
  unloading_ = true;
  close();
}

void InitialMenu::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // activated_ limits this to the first show of the window; later shows, such as after a restore,
  // do nothing.
  if (!activated_) {
    activated_ = true;
    // A zero timer runs FirstActivation after the show has finished and pending events have run,
    // so the window is already on screen.
    QTimer::singleShot(0, this, &InitialMenu::FirstActivation);
  }
}

void InitialMenu::FirstActivation() {
  // When InitialMenuFirstActivation returns false, the captions stay unchanged.
  if (!InitialMenuFirstActivation()) return;
  if (!App().IsOldOs) return;
  // On an old OS, two ideographic spaces are added on each side of every caption.
  const QString pad = QStringLiteral("\u3000\u3000");
  // std::as_const keeps the range loop from detaching the shared QHash.
  for (QPushButton* b : std::as_const(buttons_)) b->setText(pad + b->text() + pad);
}

void InitialMenu::closeEvent(QCloseEvent* event) {
  event->accept();
  // A close that did not come through Unload, such as from the title bar, enters the main window
  // with 0. unloading_ is set first, so a second close does not repeat the call. The event is
  // always accepted.
  if (!unloading_) {
    unloading_ = true;
    EnterMainWindow(0);
  }
}

}  // namespace lks::gui
