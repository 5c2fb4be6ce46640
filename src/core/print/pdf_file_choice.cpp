/*
 * Runs the PDF save dialog in a loop until it yields a path that ends in .pdf, that the user
 * agreed to overwrite when the suffix was added, and whose folder can be written, or until the
 * user cancels. The folder of a written PDF is stored in the registry for the next start.
 */
#include "core/print/pdf_file_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/print/print_job.h"
#include "core/shell/answerer.h"
#include "core/shell/file_utils.h"
#include "core/shell/settings_registry.h"

namespace lks {

namespace {

const QString kFolderKey = QStringLiteral("pdfFolder");
const QString kSuffix = QStringLiteral(".pdf");

// Falls back from the stored folder to the documents folder and then the home folder, passing over
// any that is not an existing directory.
QString StartFolder() {
  const QString last = RegistryGet(kFolderKey);
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

QString ChoosePdfFile() {
  FileDialogSpec dialog;
  dialog.title = FrameTitle(QStringLiteral("ＰＤＦ出力"));
  dialog.folder = StartFolder();
  dialog.fileName = PrintDocumentName();
  dialog.filter = QStringLiteral("ＰＤＦファイル(*.pdf);;すべてのファイル(*.*)");
  for (;;) {
    QString path = CurrentAnswerer().ChooseSaveFile(dialog);
    if (path.isEmpty()) return {};
    // The dialog asked about the name as typed; a name that becomes another
    // file with ".pdf" is asked about here.
    if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) {
      path += kSuffix;
      // Overwriting defaults to No, and any answer but Yes reopens the dialog.
      if (QFileInfo::exists(path) &&
          AskYesNo(QStringLiteral("ＰＤＦ出力"),
                   QStringLiteral("既存の「") + QDir::toNativeSeparators(path) +
                       QStringLiteral("」ファイルがあります。\r\r上書きしてよろしいですか？"),
                   MsgIcon::Question, MsgAnswer::No) != MsgAnswer::Yes)
        continue;
    }
    const QFileInfo file(path);
    // The next dialog opens on the chosen folder and name, so a retry after an unwritable folder
    // starts there.
    dialog.folder = file.absolutePath();
    dialog.fileName = file.fileName();
    if (CanWriteInFolder(file.absolutePath())) return path;
    if (!RetryFolderNotWritable(QDir::toNativeSeparators(file.absolutePath()))) return {};
  }
}

void RememberPdfFolder(const QString& path) { RegistrySet(kFolderKey, QFileInfo(path).absolutePath()); }

}  // namespace lks
