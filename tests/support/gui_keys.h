#pragma once
// Keys for GUI tests, sent as a keyboard sends them: press and release to
// the widget, then the queued work runs (timers of zero, closed editors).
// Header only: the support library itself has no widgets.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace lks::test {

// Runs queued work: timers of zero, and the deletion of closed editors.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Runs drive on the first modal dialog of type T that shows up while the
// returned timer lives; *opened tells whether one did.
template <typename T>
std::unique_ptr<QTimer> WhenModal(std::function<void(T&)> drive, bool* opened) {
  auto poll = std::make_unique<QTimer>();
  poll->setInterval(5);
  QTimer* p = poll.get();
  QObject::connect(p, &QTimer::timeout, [p, drive, opened] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    p->stop();
    *opened = true;
    Settle();
    drive(*dialog);
  });
  poll->start();
  return poll;
}

inline void SendKey(QWidget* to, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(to, &release);
  Settle();
}

// Typed to whatever has the focus.
inline void Type(const QString& text) {
  for (QChar c : text) {
    const int key = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    SendKey(QApplication::focusWidget(), key, QString(c));
  }
}

}  // namespace lks::test
