#include "gui/documents/memo_editor_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/documents/document_links.h"
#include "core/shell/answerer.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

const QString kSubject = QStringLiteral("メモ行編集");

// The box holds LF line breaks; the sheet's memo text joins its rows with CR LF.
QString BoxText(const QString& text) {
  QString box = text;
  box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return box;
}

// Visible lines of the box when it opens.
constexpr int kShownLines = 16;

}  // namespace

MemoEditorDialog::MemoEditorDialog(const MemoEditorInput& input, QWidget* parent)
    : QDialog(parent), input_(input) {
  setObjectName(QStringLiteral("Mmx1"));
  setWindowTitle(FrameTitle(kSubject));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit;
  text_->setObjectName(QStringLiteral("text"));
  // A fixed pitch, so that a line of 80 bytes is as wide as 40 full-width
  // characters; lines are shown as they are, never wrapped by the box.
  QFont font = text_->font();  // the size of the program's other texts
  font.setFamily(QStringLiteral("ＭＳ ゴシック"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  text_->setFont(font);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setTabChangesFocus(true);
  // Kanji input on: the input method asked for nothing narrower; off: it
  // starts in Latin input and the user may still switch it on.
  text_->setAttribute(Qt::WA_InputMethodEnabled, true);
  text_->setInputMethodHints(input_.kanjiInput ? Qt::ImhNone : Qt::ImhPreferLatin);
  openingText_ = BoxText(input_.block.text);
  text_->setPlainText(openingText_);
  text_->moveCursor(QTextCursor::End);  // the caret at the end of the text
  const QFontMetrics metrics(font);
  const int margins = 2 * (text_->frameWidth() + int(text_->document()->documentMargin())) + 4;
  text_->setMinimumSize(
      metrics.horizontalAdvance(QString(input_.maxBytes, QLatin1Char('0'))) + margins +
          text_->verticalScrollBar()->sizeHint().width(),
      metrics.lineSpacing() * kShownLines + margins +
          text_->horizontalScrollBar()->sizeHint().height());
  layout->addWidget(text_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddDialogButton(buttons, QStringLiteral("ok"), QStringLiteral("決定(&O)"));
  QPushButton* cancel = AddDialogButton(buttons, QStringLiteral("cancel"), QStringLiteral("取消"));
  QPushButton* adjust =
      AddDialogButton(buttons, QStringLiteral("adjust"), QStringLiteral("行調整(&R)"));
  QPushButton* help = AddDialogButton(buttons, QStringLiteral("help"), QStringLiteral("ヘルプ(&H)"));
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &MemoEditorDialog::Confirm);
  // 取消 drops what was typed without asking.
  connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
  connect(adjust, &QPushButton::clicked, this, &MemoEditorDialog::Adjust);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("mmx")); });
  text_->setFocus();
}

QStringList MemoEditorDialog::WrapBox() {
  const QStringList lines = WrapMemoLines(text_->toPlainText(), input_.maxBytes);
  const QString wrapped = lines.join(QLatin1Char('\n'));
  if (wrapped != text_->toPlainText()) {
    text_->setPlainText(wrapped);
    text_->moveCursor(QTextCursor::End);
  }
  return lines;
}

void MemoEditorDialog::Adjust() {
  const QStringList lines = WrapBox();
  ShowMemoAdjustNotice(int(lines.size()), input_.maxBytes);
  text_->setFocus();
}

void MemoEditorDialog::Confirm() {
  const MemoEdit edit = PlanMemoEdit(input_.block, WrapBox());
  if (!ConfirmMemoEdit(edit, input_.lastDataRow, input_.maxRows)) {
    text_->setFocus();
    return;  // No: the editor stays open
  }
  result_ = edit;
  accept();
}

bool MemoEditorDialog::Changed() const { return text_->toPlainText() != openingText_; }

void MemoEditorDialog::reject() {
  CloseEditingDialog(Changed(), kSubject, [this] { Confirm(); }, [this] { QDialog::reject(); });
}

void InstallMemoEditorDialog() {
  Links().EditMemoRows = [](const MemoEditorInput& input) -> std::optional<MemoEdit> {
    MemoEditorDialog dialog(input, QApplication::activeWindow());
    CurrentFeedback().ShowBusy(false, QString());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
  };
}

}  // namespace lks::gui
