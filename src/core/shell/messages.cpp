/*
 * Builds the shell's two stock question boxes and passes each to the current answerer: an error
 * box that asks whether to retry, and a Yes/No/Cancel box that asks whether to keep changes. The
 * caller acts on the answer returned.
 */
#include "core/shell/messages.h"

#include "core/shell/answerer.h"

namespace lks {

bool ErrorRetry(int errorNumber, const QString& description) {
  // A zero error number returns before any box is shown, so a caller can pass a status straight
  // in.
  if (errorNumber == 0) return false;
  const QString text = QStringLiteral("＜エラーです。ご不便をおかけして申し訳ございません＞") +
                       QStringLiteral("\r\r") + description + QStringLiteral("\r\r") +
                       QStringLiteral("再試行しますか？");
  return AskYesNo(QStringLiteral("エラー"), text, MsgIcon::Error) == MsgAnswer::Yes;
}

MsgAnswer AskKeepChanges(const QString& subject) {
  return AskKeepChanges(subject, QStringLiteral("内容が変更されています。"));
}

MsgAnswer AskKeepChanges(const QString& subject, const QString& firstLine) {
  MessageBoxSpec box;
  box.title = FrameTitle(subject);
  box.text = firstLine + QStringLiteral("\r\r") +
             QStringLiteral("変更を保存しますか？");
  box.icon = MsgIcon::Question;
  box.buttons = MsgButtons::YesNoCancel;
  box.defaultAnswer = MsgAnswer::Yes;
  return CurrentAnswerer().Message(box);
}

}  // namespace lks
