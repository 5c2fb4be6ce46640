/*
 * Builds and shows the file error boxes. FileErrorRetry reads the pending store error: a refusal
 * for foreign objects gets an error box and false. Any other error is mapped to a FileFault by
 * FileFaultOfStoreError, cleared, and turned into a Yes/No question by FileErrorText.
 * FailFileWrite goes the other way, leaving a FileFault as a pending store error for a later box
 * to name.
 */
#include "core/store/file_error.h"

#include "core/shell/answerer.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

// A word outside the list gets the general sentence: "印刷" gives "処理を続行できません。".
QString SentenceFor(const QString& word) {
  if (word == QStringLiteral("稼動")) return QStringLiteral("稼動できません。");
  if (word == QStringLiteral("読込")) return QStringLiteral("読み込めません。");
  if (word == QStringLiteral("保存")) return QStringLiteral("保存できません。");
  if (word == QStringLiteral("削除")) return QStringLiteral("削除できません。");
  if (word == QStringLiteral("最適化")) return QStringLiteral("最適化できません。");
  return QStringLiteral("処理を続行できません。");
}

}  // namespace

QString FileErrorText(const QString& operationWord, FileFault cause) {
  // The system's own guess stands where the system did not say what it was.
  QString why = FileFaultNote(cause);
  // When FileFaultNote gives nothing for the cause, the long text guessing another process or a
  // damaged file takes its place.
  if (why.isEmpty())
    why = QStringLiteral("（原因としては、他のプロセスが稼動している可能性が考えられます。") +
                QStringLiteral("もし時間をおいて何度実行してもファイルエラーが発生する場合は、"
                               "ファイルが壊れている可能性があります。") +
                QStringLiteral(
                    "その場合はいったん終了し、考えられる範囲エラー対策を実行してください。") +
                QStringLiteral("もしそれでも駄目な場合は、最後の手段としてバックアップしてある"
                               "ファイルを使用してください。") +
                QStringLiteral("ただし、バックアップ以降に保存したデータは消失します）");
  // The paragraphs are separated by "\r\r". The middle sentence depends on the word, and the
  // paragraph after it on the cause.
  return QStringLiteral("＜ファイルエラーです。ご不便をおかけして申し訳ございません＞") +
         QStringLiteral("\r\r") + QStringLiteral("ファイルエラーのため、") +
         SentenceFor(operationWord) + QStringLiteral("\r\r") + why + QStringLiteral("\r\r") +
         QStringLiteral("再試行しますか？");
}

FileFault FileFaultOfStoreError() {
  // Read-only and no-permission both report as NoPermission. Any number not listed here becomes
  // Other.
  switch (LastStoreError().number) {
    case dberr::kDiskFull:
      return FileFault::DiskFull;
    case dberr::kNoPermission:
    case dberr::kReadOnly:
      return FileFault::NoPermission;
    case dberr::kFileInUse:
      return FileFault::InUse;
    case dberr::kPathNotFound:
      return FileFault::Missing;
    default:
      return FileFault::Other;
  }
}

// Each known fault gets the store number that FileFaultOfStoreError maps back to the same fault.
// None and Other become kDiskError, which maps back to Other.
bool FailFileWrite(FileFault fault, const QString& path) {
  switch (fault) {
    case FileFault::DiskFull:
      return FailStore(dberr::kDiskFull, QStringLiteral("disk full: ") + path);
    case FileFault::NoPermission:
      return FailStore(dberr::kNoPermission, QStringLiteral("no permission: ") + path);
    case FileFault::InUse:
      return FailStore(dberr::kFileInUse, QStringLiteral("in use: ") + path);
    case FileFault::Missing:
      return FailStore(dberr::kPathNotFound, QStringLiteral("no folder: ") + path);
    case FileFault::None:
    case FileFault::Other:
      break;
  }
  return FailStore(dberr::kDiskError, QStringLiteral("cannot write ") + path);
}

QString ForeignObjectText(const QString& path) {
  return QStringLiteral("＜ファイルエラーです。ご不便をおかけして申し訳ございません＞") +
         QStringLiteral("\r\r") + QStringLiteral("「") + path + QStringLiteral("」には、") +
         QStringLiteral("このシステムが作らない定義（トリガー、ビュー、ほかの表や索引）が"
                        "含まれているため、開きません。") +
         QStringLiteral("\r\r") +
         QStringLiteral("（ほかのプログラムで変更されたか、ファイルが壊れている可能性があります。"
                        "バックアップしてあるファイルを使用してください）");
}

bool FileErrorRetry(const QString& operationWord) {
  // Such a file stays refused however often it is tried.
  if (LastStoreError().number == dberr::kForeignObject) {
    // The file named in the text is taken from the error's description.
    ShowInfo(QStringLiteral("ファイルエラー"), ForeignObjectText(LastStoreError().description),
             MsgIcon::Error);
    return false;
  }
  // The cause is read before the error is cleared; after clearing it could no longer be read.
  const FileFault cause = FileFaultOfStoreError();
  ClearStoreError();
  return AskYesNo(QStringLiteral("ファイルエラー"), FileErrorText(operationWord, cause),
                  MsgIcon::Question) == MsgAnswer::Yes;
}

}  // namespace lks
