#pragma once
#include <QString>

#include "core/shell/file_utils.h"

namespace lks {

// The question box after a failed file operation, titled "■ ファイルエラー ■"
// with Yes and No; the word names the operation ("稼動", "読込", "保存",
// "削除", "最適化", anything else reads as "処理"). When the failed
// operation left its cause in LastStoreError (no space, no permission, in
// use by another process, a folder that is not there), the box tells that
// cause instead of guessing; the error is cleared once shown. True means
// try again. A file refused for objects the system never makes
// (dberr::kForeignObject) gets an error box naming the file instead, and
// false: trying again cannot help.
bool FileErrorRetry(const QString& operationWord);

// The text of that box for a word and a cause.
QString FileErrorText(const QString& operationWord, FileFault cause = FileFault::Other);

// The cause of the pending store error, as far as one is known.
FileFault FileFaultOfStoreError();

// Leaves a failed write of a plain file (a settings file, a format file) as
// the pending store error, so that the file error box can name the cause.
// Always false.
bool FailFileWrite(FileFault fault, const QString& path);

}  // namespace lks
