#include "core/shell/messages.h"

#include "core/shell/answerer.h"

namespace lks {

bool ErrorRetry(int errorNumber, const QString& description) {
  if (errorNumber == 0) return false;
  const QString text = QStringLiteral("＜エラーです。ご不便をおかけして申し訳ございません＞") +
                       QStringLiteral("\r\r") + description + QStringLiteral("\r\r") +
                       QStringLiteral("再試行しますか？");
  return AskYesNo(QStringLiteral("エラー"), text, MsgIcon::Error) == MsgAnswer::Yes;
}

}  // namespace lks
