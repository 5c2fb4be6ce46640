#include "gui/shell/window_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace lks::gui {
namespace {

// One line per visible top-level window ("window", object name, minimised
// or not, title), followed by one line per visible button in it ("button",
// the window's object name, the button's object name or else its text,
// enabled, centre x and y on the screen). Fields are separated by TAB.
QString DescribeWindows() {
  QString text;
  const QLatin1Char tab('\t');
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    text += QStringLiteral("window") + tab + w->objectName() + tab +
            QString::number(w->isMinimized() ? 1 : 0) + tab + w->windowTitle() + QLatin1Char('\n');
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
      if (!b->isVisible()) continue;
      const QPoint centre = b->mapToGlobal(b->rect().center());
      const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
      text += QStringLiteral("button") + tab + w->objectName() + tab + name + tab +
              QString::number(b->isEnabled() ? 1 : 0) + tab + QString::number(centre.x()) + tab +
              QString::number(centre.y()) + QLatin1Char('\n');
    }
  }
  return text;
}

void WriteLog(const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(DescribeWindows().toUtf8());
  file.commit();
}

}  // namespace

void StartWindowLogFromEnvironment() {
  const QString path = qEnvironmentVariable("LKS50_WINDOW_LOG");
  if (path.isEmpty()) return;
  // The timer also runs inside the event loops of modal boxes.
  auto* timer = new QTimer(qApp);
  timer->setInterval(100);
  QObject::connect(timer, &QTimer::timeout, qApp, [path] { WriteLog(path); });
  timer->start();
}

}  // namespace lks::gui
