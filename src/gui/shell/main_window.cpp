/*
 * MainWindow is the main QMainWindow of the program. It holds a group row with navigation buttons,
 * a left pane of screen buttons with indicators, a stacked widget with one blank page and five
 * screens, a thin progress bar and the status bar. Screens, their buttons and their indicators are
 * all keyed by the codes in kScreens, and shown_ holds the code of the current screen, or is empty
 * when the blank page is showing. Subsystems put their widgets into the screens, after which the
 * placeholders are dropped. The window's placement is loaded and saved in twips. Closing the
 * window asks RequestCloseMainWindow, unless CloseForEnd started the close.
 */
#include "gui/shell/main_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/main_entry.h"
#include "core/shell/screen_controls.h"
#include "core/shell/settings_registry.h"
#include "core/shell/sheet.h"
#include "gui/shell/product_icon.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// The group label in its colours; backColour empty: its own back colour.
QString GroupLabelStyle(const QString& backColour) {
  // An empty backColour falls back to #F0F0FF, so an empty LabelLook colour restores the label's
  // own background.
  return QStringLiteral(
             "QLabel { color: rgb(0,0,128); background: %1; border: 1px solid #A8A8D0; "
             "padding: 2px 8px; font-weight: bold; }")
      .arg(backColour.isEmpty() ? QStringLiteral("#F0F0FF") : backColour);
}

// code is the key of the screen, its button and its indicator; name is the screen's object name;
// caption is the button text and, with its spaces trimmed, the screen's caption bar.
const struct { const char* code; const char* name; const char* caption; } kScreens[] = {
    {"aas", "Aas1", " 一覧選択 "}, {"aaf", "Aaf1", " 書式設定 "}, {"aao", "Aao1", " 表書入力 "},
    {"aam", "Aam1", " 明細入力 "}, {"aar", "Aar1", " 備考入力 "}};

// Bright green marks an active screen and dark green an idle one.
QString IndicatorStyle(bool active) {
  return active ? QStringLiteral("background: rgb(0,255,0); border: 1px solid #208020; border-radius: 2px;")
                : QStringLiteral("background: rgb(0,128,0); border: 1px solid #0A4A0A; border-radius: 2px;");
}

// Twips of a pixel length on the widget's screen, the inverse of TwipsToPixelsX.
int PixelsToTwips(const QWidget* w, int pixels) {
  // TwipsToPixelsX(w, 1440) gives the number of pixels in one inch. At 96 pixels per inch, 150
  // pixels becomes 150 × 1440 / 96 = 2250 twips.
  return qRound(pixels * 1440.0 / TwipsToPixelsX(w, 1440));
}

QRect ToTwips(const QWidget* w, const QRect& r) {
  // Each value is converted and rounded on its own, so the width is not derived from the rounded
  // edges.
  return {PixelsToTwips(w, r.left()), PixelsToTwips(w, r.top()), PixelsToTwips(w, r.width()),
          PixelsToTwips(w, r.height())};
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Aaa1"));
  setWindowTitle(App().ProductTitle);
  setWindowIcon(ProductIcon());
  // The minimum size is 10800 × 8400 twips, that is 7.5 × 5.83 inches, which is 720 × 560 pixels
  // at 96 pixels per inch.
  setMinimumSize(TwipsToPixelsX(this, 10800), TwipsToPixelsY(this, 8400));
  setStyleSheet(QStringLiteral(
      "QToolBar { spacing: 1px; padding: 1px 4px; border: none; "
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FAFBFD, stop:1 #E6EAF2); }"
      "QToolBar QToolButton { padding: 3px 4px; margin: 1px 0px; min-width: 26px; font-size: 9pt;"
      "  border: 1px solid #C3CBDA; border-radius: 3px;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E9EDF5); }"
      "QToolBar QToolButton:hover { border-color: #6F8BC0; background: #FFFFFF; }"
      "QToolBar QToolButton:pressed { background: #C9D6EE; }"
      "QToolBar QToolButton:disabled { color: #A8AEB8; border-color: #D8DDE6; background: #F1F3F7; }"
      "QToolBar QToolButton[popupMode=\"2\"] { padding-right: 10px; }"
      "QToolBar::separator { width: 7px; }"
      "QStatusBar { background: #ECEFF4; }"));

  BuildMenus();
  BuildToolbars();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  // On an old OS, the top margin is 0 instead of 4.
  layout->setContentsMargins(4, App().IsOldOs ? 0 : 4, 4, 2);
  layout->setSpacing(4);
  layout->addWidget(BuildGroupRow());
  auto* body = new QHBoxLayout;
  body->setSpacing(4);
  body->addWidget(BuildLeftPane());
  body->addWidget(BuildScreens(), 1);
  layout->addLayout(body, 1);
  progress_ = new QProgressBar(central);
  progress_->setObjectName(QStringLiteral("prgBar"));
  progress_->setTextVisible(false);
  progress_->setFixedHeight(6);
  // A range of 0 to 1 with a value of 0 shows an empty bar until the feedback changes it.
  progress_->setRange(0, 1);
  progress_->setValue(0);
  layout->addWidget(progress_);
  setCentralWidget(central);

  statusBar()->setObjectName(QStringLiteral("staBar"));
  statusBar()->setSizeGripEnabled(true);
}

QWidget* MainWindow::BuildScreens() {
  stack_ = new QStackedWidget(this);
  stack_->setObjectName(QStringLiteral("screens"));
  // The blank page is added first and is shown whenever no screen is shown.
  blank_ = new QWidget(stack_);
  stack_->addWidget(blank_);
  for (const auto& s : kScreens) {
    auto* screen = new QWidget(stack_);
    screen->setObjectName(QString::fromLatin1(s.name));
    auto* box = new QVBoxLayout(screen);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* caption = new QLabel(QString::fromUtf8(s.caption).trimmed(), screen);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding: 3px 8px; "
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1C3FA8, stop:1 #7E9AD8); }"));
    box->addWidget(caption);
    // Stands in until the screen's sheet is placed here.
    auto* placeholder = new QWidget(screen);
    placeholder->setObjectName(QStringLiteral("placeholder"));
    placeholder->setAttribute(Qt::WA_StyledBackground, true);
    placeholder->setStyleSheet(QStringLiteral(
        "#placeholder { background: white; border: 1px solid #C4CAD6; border-top: none; }"));
    box->addWidget(placeholder, 1);
    stack_->addWidget(screen);
    // ShowScreen, RestoreFocus, FocusSheet and SetScreenUpdates all find a screen by its code in
    // screens_.
    screens_.insert(QString::fromLatin1(s.code), screen);
  }
  stack_->setCurrentWidget(blank_);
  return stack_;
}

QWidget* MainWindow::BuildLeftPane() {
  leftPane_ = new QWidget(this);
  leftPane_->setObjectName(QStringLiteral("pnlLeft"));
  leftPane_->setAttribute(Qt::WA_StyledBackground, true);
  // A focusable left pane gives CommitEdit a place to move the focus that is outside every screen.
  leftPane_->setFocusPolicy(Qt::StrongFocus);
  leftPane_->setStyleSheet(QStringLiteral(
      "#pnlLeft { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #DDE4F0, "
      "stop:1 #C9D3E6); border: 1px solid #AEB9CF; border-radius: 3px; }"
      "#pnlLeft QToolButton { background: #F7F9FC; border: 1px solid #98A6C0; border-radius: 3px; "
      "  padding: 6px 2px; }"
      "#pnlLeft QToolButton:hover { background: #FFFFFF; border-color: #5A78B0; }"
      "#pnlLeft QToolButton:checked { background: #B8C8E8; border: 2px inset #6F84AC; "
      "  font-weight: bold; }"));
  auto* column = new QVBoxLayout(leftPane_);
  column->setContentsMargins(8, 10, 8, 10);
  column->setSpacing(3);
  for (const auto& s : kScreens) {
    const QString code = QString::fromLatin1(s.code);
    auto* indicator = new QLabel(leftPane_);
    indicator->setObjectName(QStringLiteral("ind_") + code);
    indicator->setFixedHeight(7);
    indicator->setStyleSheet(IndicatorStyle(false));
    auto* button = new QToolButton(leftPane_);
    button->setObjectName(QStringLiteral("btn_") + code);
    button->setText(QString::fromUtf8(s.caption));
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(96, 40);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The screen buttons never take the focus, so clicking one leaves the focus in the screen.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, code] { ScreenButtonClicked(code); });
    column->addWidget(indicator);
    column->addWidget(button);
    column->addSpacing(9);
    indicators_.insert(code, indicator);
    screenButtons_.insert(code, button);
  }
  column->addStretch(1);
  return leftPane_;
}

QWidget* MainWindow::BuildGroupRow() {
  auto* row = new QWidget(this);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(4);
  auto* caption = new QLabel(QStringLiteral("グループ："), row);
  caption->setObjectName(QStringLiteral("lblGroupCaption"));
  group_ = new QLabel(row);
  group_->setObjectName(QStringLiteral("lblGroup"));
  group_->setMinimumHeight(26);
  group_->setStyleSheet(GroupLabelStyle(QString()));
  line->addWidget(caption);
  line->addWidget(group_, 1);
  line->addSpacing(12);

  auto* nav = new QWidget(row);
  nav->setObjectName(QStringLiteral("pnlNavigation"));
  auto* navLine = new QHBoxLayout(nav);
  navLine->setContentsMargins(0, 0, 0, 0);
  navLine->setSpacing(2);
  // The null entry marks the slot for the position label, between the backward buttons and the
  // forward buttons.
  const struct { const char* code; const char* glyph; const char* tip; } buttons[] = {
      {"m01", "|◀", "最初の書類に移動"}, {"m02", "◀◀", "前の書類にジャンプ移動"},
      {"m03", "◀", "前の書類に移動"},    {nullptr, nullptr, nullptr},
      {"m11", "▶", "後の書類に移動"},    {"m12", "▶▶", "後の書類にジャンプ移動"},
      {"m13", "▶|", "最後の書類に移動"}};
  for (const auto& b : buttons) {
    if (!b.code) {
      position_ = new QLabel(nav);
      position_->setObjectName(QStringLiteral("lblPosition"));
      position_->setAlignment(Qt::AlignCenter);
      position_->setMinimumWidth(110);
      position_->setMinimumHeight(26);
      position_->setStyleSheet(QStringLiteral(
          "QLabel { background: white; border: 1px solid #A8B2C6; padding: 2px 6px; }"));
      navLine->addWidget(position_);
      continue;
    }
    const QString code = QString::fromLatin1(b.code);
    auto* button = new QToolButton(nav);
    button->setObjectName(QStringLiteral("nav_") + code);
    button->setText(QString::fromUtf8(b.glyph));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAccessibleName(QString::fromUtf8(b.tip));
    button->setMinimumSize(30, 26);
    button->setFocusPolicy(Qt::NoFocus);
    // Each navigation button runs the menu command of its own code, for example "m01" for the
    // first document.
    connect(button, &QToolButton::clicked, this, [code] { RunMenuCommand(code); });
    navLine->addWidget(button);
  }
  line->addWidget(nav);
  return row;
}

void MainWindow::Register(const QString& id, QObject* control) {
  // The id becomes the object name. Registering the same id again replaces the earlier entry in
  // controls_.
  control->setObjectName(id);
  controls_.insert(id, control);
}

void MainWindow::ScreenButtonClicked(const QString& code) {
  // Clicking the button of the screen already shown runs no command. Any other button's command
  // may call ShowScreen and change shown_.
  if (shown_ != code) RunMenuCommand(code);
  // The shown screen's button stays pressed, whatever the command decided.
  for (auto it = screenButtons_.cbegin(); it != screenButtons_.cend(); ++it)
    it.value()->setChecked(it.key() == shown_);
}

void MainWindow::DropEmptyScreenPlaceholders() {
  for (QWidget* screen : std::as_const(screens_)) {
    QLayout* layout = screen->layout();
    // This has to run after the subsystems have put their widgets in; a screen that got nothing
    // keeps its placeholder.
    QWidget* placeholder = screen->findChild<QWidget*>(QStringLiteral("placeholder"));
    // The caption, the stand-in and at least one widget put in after them.
    if (placeholder && layout && layout->count() > 2) delete placeholder;
  }
}

namespace {

// A widget that can take the keys: shown, enabled and focusable.
bool TakesKeys(const QWidget* w) {
  // isVisible is false for a widget on a stack page that is not current, so only controls of the
  // shown page can qualify.
  return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The sheet a screen's keys go to when it has had no focus yet: its first
// shown sheet (the customer block on the header screen), else its first
// focusable control.
// Both in the order of the focus chain, which is the order of the screen.
QWidget* FirstSheetOf(QWidget* screen) {
  // The loop walks the window's focus chain starting after the screen, skips widgets outside the
  // screen and stops when the chain returns to the screen. The first item view returns at once;
  // otherwise the first control that can take keys is kept, or null when there is none.
  QWidget* firstControl = nullptr;
  for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
    if (!screen->isAncestorOf(w) || !TakesKeys(w)) continue;
    if (qobject_cast<QAbstractItemView*>(w)) return w;
    if (!firstControl) firstControl = w;
  }
  return firstControl;
}

}  // namespace

void MainWindow::HideShownScreen() {
  // Only the blank page and shown_ change; the screen buttons keep their checked state.
  stack_->setCurrentWidget(blank_);
  shown_.clear();
}

void MainWindow::ShowScreen(const QString& code) {
  QWidget* screen = screens_.value(code);
  // An unknown code leaves the shown screen as it is.
  if (!screen) return;
  stack_->setCurrentWidget(screen);
  shown_ = code;
  for (auto it = screenButtons_.cbegin(); it != screenButtons_.cend(); ++it)
    it.value()->setChecked(it.key() == shown_);
}

void MainWindow::SetControlEnabled(const QString& id, bool enabled) {
  QObject* control = controls_.value(id);
  // A registered control can be a QAction or a QWidget. An unknown id gives null, both casts fail,
  // and nothing changes.
  if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(enabled);
  else if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(enabled);
}

void MainWindow::SetScreenIndicator(const QString& code, bool active) {
  if (QLabel* indicator = indicators_.value(code)) {
    indicator->setStyleSheet(IndicatorStyle(active));
    // Besides the colour, the state is kept in the "active" property so that it can be read back.
    // The button's check follows the indicator here, not shown_.
    indicator->setProperty("active", active);
  }
  if (QToolButton* button = screenButtons_.value(code)) button->setChecked(active);
}

void MainWindow::SetGroupLabel(const QString& text) { group_->setText(text); }

LabelLook MainWindow::GroupLabelLook() const {
  // visible is taken from !isHidden(), the widget's own hidden flag, so it reads correctly even
  // before the window is shown.
  return {group_->text(), groupBack_, !group_->isHidden()};
}

void MainWindow::SetGroupLabelLook(const LabelLook& look) {
  group_->setText(look.text);
  // The style sheet is rebuilt only when the colour changes.
  if (look.backColour != groupBack_) {
    groupBack_ = look.backColour;
    group_->setStyleSheet(GroupLabelStyle(groupBack_));
  }
  group_->setVisible(look.visible);
  // repaint() draws the label at once.
  group_->repaint();
}

void MainWindow::SetPositionLabel(const QString& text) { position_->setText(text); }

void MainWindow::SetListSheetVisible(bool visible) {
  // The "aas" screen always exists because it is built from kScreens. When that screen has no Xss1
  // child, nothing happens.
  if (QWidget* sheet = screens_.value(QStringLiteral("aas"))->findChild<QWidget*>(QStringLiteral("Xss1")))
    sheet->setVisible(visible);
}

void MainWindow::SetScreenUpdates(bool on) {
  // With shown_ empty, value() returns null and nothing changes.
  if (QWidget* screen = screens_.value(shown_)) screen->setUpdatesEnabled(on);
}

void MainWindow::CommitEdit() {
  // Moving the focus to the left pane takes it away from any open cell editor, and a Qt item
  // delegate commits and closes its editor when the editor loses focus. processEvents lets that
  // run before the caller goes on.
  leftPane_->setFocus();
  QCoreApplication::processEvents();
}

void MainWindow::FocusSheet(const Sheet& sheet) {
  QWidget* screen = screens_.value(shown_);
  if (!screen) return;
  // The sheet is matched by address, and only a view that can take keys gets the focus; the first
  // such view wins.
  for (SheetView* view : screen->findChildren<SheetView*>())
    if (view->sheet() == &sheet && TakesKeys(view)) {
      view->setFocus(Qt::OtherFocusReason);
      return;
    }
}

void MainWindow::RestoreFocus() {
  QWidget* screen = screens_.value(shown_);
  if (!screen) return;
  QWidget* last = screen->focusWidget();
  // The screen's last focus widget is used if it can still take keys; otherwise the first sheet or
  // first control is used; when neither exists, the screen itself gets the focus.
  if (!TakesKeys(last)) last = FirstSheetOf(screen);
  if (last) last->setFocus(Qt::OtherFocusReason);
  else screen->setFocus();
}

void MainWindow::ApplyStoredPlacement() {
  // Without the window's screen, the primary screen is used; without any screen, the work area is
  // 1024 × 768 and the full area equals the work area.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect work = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect full = s ? s->geometry() : work;
  const WindowPlacement p = LoadWindowPlacement(ToTwips(this, work), ToTwips(this, full).size());
  storedState_ = p.state;
  App().MainWindowState = p.state;
  // The stored size never shrinks the window below its minimum size.
  resize(qMax(minimumWidth(), TwipsToPixelsX(this, p.width)),
         qMax(minimumHeight(), TwipsToPixelsY(this, p.height)));
  // The window is placed at the stored left and top edges, converted from twips to pixels.
  move(TwipsToPixelsX(this, p.left), TwipsToPixelsY(this, p.top));
}

void MainWindow::StorePlacement() const {
  WindowPlacement p;
  // The state is 1 for minimized, 2 for maximized and 0 otherwise; ShowMainWindow reads 2 back as
  // maximized.
  p.state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
  const QRect g = geometry();
  p.left = PixelsToTwips(this, g.left());
  p.top = PixelsToTwips(this, g.top());
  p.width = PixelsToTwips(this, g.width());
  p.height = PixelsToTwips(this, g.height());
  SaveWindowPlacement(p);
}

void MainWindow::CloseForEnd() {
  // closingForEnd_ makes closeEvent accept without asking RequestCloseMainWindow.
  closingForEnd_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Any other close, such as from the title bar, is accepted only when RequestCloseMainWindow
  // returns true.
  if (closingForEnd_ || RequestCloseMainWindow()) event->accept();
  else event->ignore();
}

}  // namespace lks::gui
