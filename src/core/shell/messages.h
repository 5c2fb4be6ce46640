#pragma once
#include <QString>

#include "core/shell/answerer.h"

namespace lks {

// The general error box. errorNumber 0 means no error: returns false at once.
// Otherwise shows "■ エラー ■" with Yes/No; true = retry, false = give up.
bool ErrorRetry(int errorNumber, const QString& description);

// The question of an editing dialog closed with unsaved changes, titled
// with the dialog's subject (question icon, Yes/No/Cancel): Yes keeps the
// changes as the dialog's 決定 does, No drops them, Cancel stays in the dialog.
MsgAnswer AskKeepChanges(const QString& subject);
// The same with the first line of the question given ("印刷値が変更されています。").
MsgAnswer AskKeepChanges(const QString& subject, const QString& firstLine);

}  // namespace lks
