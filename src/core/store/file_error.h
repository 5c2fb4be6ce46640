#pragma once
#include <QString>

namespace lks {

// The question box after a failed file operation, titled "■ ファイルエラー ■"
// with Yes and No; the word names the operation ("稼動", "読込", "保存",
// "削除", "最適化", anything else reads as "処理"). True means try again.
// A file refused for objects the system never makes (dberr::kForeignObject)
// gets an error box naming the file instead, and false: trying again cannot
// help.
bool FileErrorRetry(const QString& operationWord);

// The text of that box for a word.
QString FileErrorText(const QString& operationWord);

}  // namespace lks
