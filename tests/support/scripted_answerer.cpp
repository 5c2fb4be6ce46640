/*
 * Answers each Answerer request from the queues the test filled and records what was asked. When a
 * queue is empty it gives a fixed fallback: a default answer by buttons, -1, an empty text or an
 * invalid colour.
 */
#include "support/scripted_answerer.h"

namespace lks::test {

// The box is recorded before whileShown runs, so the hook already sees it in boxes. A queued
// answer wins. Otherwise Ok boxes get Ok, Yes/No boxes get No, and every other set of buttons gets
// Cancel.
MsgAnswer ScriptedAnswerer::Message(const MessageBoxSpec& box) {
  boxes.append(box);
  if (whileShown) whileShown(box);
  if (!answers_.isEmpty()) return answers_.dequeue();
  switch (box.buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
  }
}

int ScriptedAnswerer::Select(const SelectionSpec& list) {
  selections.append(list);
  // Gives -1 when no index is queued.
  return selections_.isEmpty() ? -1 : selections_.dequeue();
}

// The start folder is ignored, and an empty text is returned when nothing is queued.
QString ScriptedAnswerer::ChooseFolder(const QString& title, const QString&) {
  dialogTitles.append(title);
  return folders_.isEmpty() ? QString() : folders_.dequeue();
}

QString ScriptedAnswerer::ChooseOpenFile(const FileDialogSpec& dialog) {
  dialogTitles.append(dialog.title);
  fileDialogs.append(dialog);
  // Open and save dialogs share the files_ queue, so queued files are used in the order the
  // dialogs appear, whatever their kind.
  return files_.isEmpty() ? QString() : files_.dequeue();
}

QString ScriptedAnswerer::ChooseSaveFile(const FileDialogSpec& dialog) {
  dialogTitles.append(dialog.title);
  fileDialogs.append(dialog);
  return files_.isEmpty() ? QString() : files_.dequeue();
}

// The preset is only recorded. Without a queued colour an invalid QColor is returned.
QColor ScriptedAnswerer::ChooseColor(const QColor& initial) {
  colorPresets.append(initial);
  return colors_.isEmpty() ? QColor() : colors_.dequeue();
}

}  // namespace lks::test
