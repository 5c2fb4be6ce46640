/*
 * HelpWindow is a top-level window made of a QTextBrowser and four buttons: back, forward,
 * contents and close. The back and forward buttons follow the browser's history. ShowPage turns a
 * resource path or a file path into a URL for the browser and puts the page title in the window
 * title. UseBeside gives the window a new owner and installs an event filter on it. When that
 * owner is hidden, the filter moves the window to the next modal dialog, or to no owner.
 */
#include "gui/shell/help_window.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/shell/app_state.h"
#include "core/shell/outside_programs.h"
#include "gui/shell/product_icon.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this global function. The
// constructor calls it so that the bundled pages are available.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace lks::gui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResources();
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(App().ProductTitle + QStringLiteral(" ヘルプ"));
  setWindowIcon(ProductIcon());
  resize(720, 600);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* buttons = new QHBoxLayout;
  auto* back = new QPushButton(QStringLiteral("戻る(&B)"), this);
  auto* forward = new QPushButton(QStringLiteral("進む(&F)"), this);
  auto* contents = new QPushButton(QStringLiteral("目次(&C)"), this);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  // With auto-default off, pressing Enter in the window does not press any of these buttons.
  for (QPushButton* b : {back, forward, contents, close}) b->setAutoDefault(false);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addWidget(contents);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_, 1);

  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  connect(contents, &QPushButton::clicked, this, [this] {
    // When FindHelpPage finds no contents page, it returns an empty path and the current page
    // stays.
    const QString index = FindHelpPage(QStringLiteral("idx"));
    if (!index.isEmpty()) ShowPage(index);
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Both buttons start disabled; backwardAvailable and forwardAvailable enable them once history
  // exists.
  back->setEnabled(false);
  forward->setEnabled(false);
}

void HelpWindow::UseBeside(QWidget* owner) {
  // Returning early for the same owner also keeps the event filter from being installed twice on
  // one owner.
  if (parentWidget() == owner) return;
  if (QWidget* old = parentWidget()) old->removeEventFilter(this);
  // A new parent hides the window and forgets its place: both are kept.
  const bool shown = isVisible();
  const QRect place = geometry();
  // Qt::Window keeps the widget a separate top-level window while it has a parent. As a child, it
  // would be deleted together with its owner, and GuiShell's QPointer would then read null.
  setParent(owner, Qt::Window);
  if (owner) owner->installEventFilter(this);
  if (shown) {
    setGeometry(place);
    show();
  }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* owner = qobject_cast<QWidget*>(watched);
  // The check !owner->isVisible() skips Hide events that leave the owner visible in Qt's sense,
  // such as minimizing, so only a real hide moves the window.
  if (owner && owner == parentWidget() && event->type() == QEvent::Hide && !owner->isVisible()) {
    QWidget* next = QApplication::activeModalWidget();
    // While the owner is still hiding, it can still be the active modal widget. In that case the
    // window takes no owner instead of staying on the dialog that is going away.
    UseBeside(next == owner ? nullptr : next);
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::ShowPage(const QString& path) {
  // A resource path such as ":/a/b.html" becomes the URL "qrc:/a/b.html". Any other path becomes a
  // file URL made from its absolute path, so relative paths are resolved against the working
  // directory.
  const QUrl url = path.startsWith(QStringLiteral(":/"))
                       ? QUrl(QStringLiteral("qrc") + path)
                       : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  browser_->setSource(url);
  // documentTitle is read after setSource has loaded the new page, so the title matches the page
  // now shown.
  setWindowTitle(App().ProductTitle + QStringLiteral(" ヘルプ － ") + browser_->documentTitle());
}

}  // namespace lks::gui
