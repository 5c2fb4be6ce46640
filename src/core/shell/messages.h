#pragma once
#include <QString>

namespace lks {

// The general error box. errorNumber 0 means no error: returns false at once.
// Otherwise shows "■ エラー ■" with Yes/No; true = retry, false = give up.
bool ErrorRetry(int errorNumber, const QString& description);

}  // namespace lks
