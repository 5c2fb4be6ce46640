#pragma once
// Keys for GUI tests, sent as a keyboard sends them: press and release to
// the widget, then the queued work runs (timers of zero, closed editors).
// Header only: the support library itself has no widgets.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace lks::test {

// Runs queued work: timers of zero, and the deletion of closed editors.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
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
