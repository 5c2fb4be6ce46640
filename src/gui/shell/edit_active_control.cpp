/*
 * Carries out one edit operation code on a control: 1 undo, 11 cut, 12 copy, 13 paste, 14 delete
 * and 21 select all; other codes do nothing. A combo box is replaced by its line edit, or ignored
 * if it has none. Line edits and both kinds of text edit act directly, while item views receive
 * the matching key press. Any other widget is left alone.
 */
#include "gui/shell/edit_active_control.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace lks::gui {
namespace {

// Press and release are delivered synchronously, one after the other, as a real keystroke would
// be.
void SendKey(QWidget* w, int key, Qt::KeyboardModifiers mods) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

template <typename Edit>
void EditText(Edit* e, int operation) {
  switch (operation) {
    case 1: e->undo(); break;
    case 11: e->cut(); break;
    case 12: e->copy(); break;
    case 13: e->paste(); break;
    // Inserting empty text replaces the selection and, with none, changes nothing.
    case 14: e->insertPlainText(QString()); break;
    case 21: e->selectAll(); break;
    default: break;
  }
}

}  // namespace

void EditControl(QWidget* control, int operation) {
  if (!control) return;
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (!combo->lineEdit()) return;
    control = combo->lineEdit();
  }
  if (auto* line = qobject_cast<QLineEdit*>(control)) {
    switch (operation) {
      case 1: line->undo(); break;
      case 11: line->cut(); break;
      case 12: line->copy(); break;
      case 13:
        // A sheet's cell editor takes the paste as the key: a clip of
        // several cells then goes across the sheet, as Ctrl+V sends it.
        if (qobject_cast<QAbstractItemView*>(
                line->parentWidget() ? line->parentWidget()->parentWidget() : nullptr))
          SendKey(line, Qt::Key_V, Qt::ControlModifier);
        else
          line->paste();
        break;
      case 14:
        // Delete removes the selection only; del() alone would take the
        // character after the caret.
        if (line->hasSelectedText()) line->del();
        break;
      case 21: line->selectAll(); break;
      default: break;
    }
    return;
  }
  if (auto* text = qobject_cast<QTextEdit*>(control)) return EditText(text, operation);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return EditText(plain, operation);
  // Item views get the shortcut keys, so each view's own key handling decides what happens.
  if (qobject_cast<QAbstractItemView*>(control)) {
    switch (operation) {
      case 1: SendKey(control, Qt::Key_Z, Qt::ControlModifier); break;
      case 11: SendKey(control, Qt::Key_X, Qt::ControlModifier); break;
      case 12: SendKey(control, Qt::Key_C, Qt::ControlModifier); break;
      case 13: SendKey(control, Qt::Key_V, Qt::ControlModifier); break;
      case 14: SendKey(control, Qt::Key_Delete, Qt::NoModifier); break;
      case 21: SendKey(control, Qt::Key_A, Qt::ControlModifier); break;
      default: break;
    }
  }
}

}  // namespace lks::gui
