#pragma once
// The file ＰＤＦ出力 of the preview writes: chosen in the save dialog, which
// starts in the folder of the last PDF written (else the user's documents
// folder); the name always ends in ".pdf"; a folder no file can be written
// to is refused with the retry box before anything is converted.
#include <QString>

namespace lks {

// The path to write, empty when the user cancelled.
QString ChoosePdfFile();
// Remembers the folder of a PDF written, for the next dialog.
void RememberPdfFolder(const QString& path);

}  // namespace lks
