/*
 * Turns the core's message, selection, folder, file and colour requests into Qt dialogs, each
 * parented to the window DialogOwner picks. Message maps the spec's icon and button set to a
 * QMessageBox and relabels each button present from kButtons or from the spec's own texts. It then
 * maps the pressed standard button back to a MsgAnswer. DisplayText turns CR and CRLF breaks into
 * the LF breaks that Qt shows as new lines.
 */
#include "gui/shell/widget_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "gui/shell/selection_dialog.h"

namespace lks::gui {
namespace {

// MsgIcon::None, and any value outside the enum, shows no icon.
QMessageBox::Icon ToIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonText {
  QMessageBox::StandardButton button;
  MsgAnswer answer;
  const char* text;
};

// Maps each standard button both ways: to its answer after exec, and to its default caption.
const ButtonText kButtons[] = {
    {QMessageBox::Yes, MsgAnswer::Yes, "はい(&Y)"},
    {QMessageBox::No, MsgAnswer::No, "いいえ(&N)"},
    {QMessageBox::Ok, MsgAnswer::Ok, "OK"},
    {QMessageBox::Retry, MsgAnswer::Retry, "再試行(&R)"},
    {QMessageBox::Cancel, MsgAnswer::Cancel, "キャンセル"},
};

QMessageBox::StandardButtons ToButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Reached only for a value outside the enum.
  return QMessageBox::Ok;
}

}  // namespace

QString DisplayText(const QString& text) {
  QString shown = text;
  // CRLF goes first, because replacing lone CRs first would turn each CRLF into two breaks;
  // "a\r\nb\rc" becomes "a\nb\nc".
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QWidget* DialogOwner() {
  if (QWidget* active = QApplication::activeModalWidget()) return active;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Without an active window, the owner is the first visible top-level widget named "Aaa1", else
  // "Fst1"; a null result leaves the box without a parent.
  for (const char* name : {"Aaa1", "Fst1"})
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

MsgAnswer WidgetAnswerer::Message(const MessageBoxSpec& spec) {
  QMessageBox box(ToIcon(spec.icon), spec.title, DisplayText(spec.text), ToButtons(spec.buttons),
                  DialogOwner());
  box.setObjectName(QStringLiteral("MessageBox"));
  const auto caption = [&spec](const ButtonText& b) {
    const QString own = b.answer == MsgAnswer::Yes      ? spec.yesText
                        : b.answer == MsgAnswer::No     ? spec.noText
                        : b.answer == MsgAnswer::Cancel ? spec.cancelText
                                                        : QString();
    // Only Yes, No and Cancel take caption overrides; an empty override keeps the table's text.
    return own.isEmpty() ? QString::fromUtf8(b.text) : own;
  };
  for (const ButtonText& b : kButtons) {
    if (QAbstractButton* button = box.button(b.button)) {
      button->setText(caption(b));
      // The default is set only when its button is in the box, so for example a Retry default on a
      // YesNo box is ignored.
      if (b.answer == spec.defaultAnswer) box.setDefaultButton(b.button);
    }
  }
  // Esc maps to Cancel, else to No; an Ok-only box gets no escape button here.
  if (box.button(QMessageBox::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
  else if (box.button(QMessageBox::No)) box.setEscapeButton(QMessageBox::No);
  // Forces an arrow over the box even while a wait cursor is on, and restores it right after so
  // the override stack stays balanced.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  QApplication::restoreOverrideCursor();
  for (const ButtonText& b : kButtons)
    if (b.button == pressed) return b.answer;
  // A result not in the table falls back to Ok for Ok-only boxes and to Cancel otherwise.
  return spec.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

int WidgetAnswerer::Select(const SelectionSpec& spec) {
  SelectionDialog dialog(spec, DialogOwner());
  // Returns -1 when the list is cancelled or closed, else the dialog's current index.
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.CurrentIndex();
}

QString WidgetAnswerer::ChooseFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(DialogOwner(), title, startFolder,
                                           QFileDialog::ShowDirsOnly);
}

namespace {

// The folder and the proposed name as one start path; a name without a
// folder stays relative (the dialog's own folder), never "/" + name.
QString StartPath(const FileDialogSpec& d) {
  if (d.fileName.isEmpty()) return d.folder;
  if (d.folder.isEmpty()) return d.fileName;
  // Folder "C:/data" and name "a.txt" give "C:/data/a.txt".
  return QDir(d.folder).filePath(d.fileName);
}

}  // namespace

QString WidgetAnswerer::ChooseOpenFile(const FileDialogSpec& d) {
  return QFileDialog::getOpenFileName(DialogOwner(), d.title, StartPath(d), d.filter);
}

QString WidgetAnswerer::ChooseSaveFile(const FileDialogSpec& d) {
  const QFileDialog::Options options =
      d.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  return QFileDialog::getSaveFileName(DialogOwner(), d.title, StartPath(d), d.filter, nullptr, options);
}

QColor WidgetAnswerer::ChooseColor(const QColor& initial) {
  return QColorDialog::getColor(initial, DialogOwner(), QString());
}

}  // namespace lks::gui
