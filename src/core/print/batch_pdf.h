#pragma once
// Printing without the windows: the PDF of one document type of every chosen
// document file of a group, one file per document, named after its № and
// title. The data files are only read.
#include <QString>
#include <QStringList>

class QTextStream;

namespace lks {

struct BatchPdfOptions {
  QString dataFolder;  // empty: the configured data folder
  int group = 0;       // 1..MaxGroups
  QStringList keys;    // the documents' keys (qIdu)
  bool allDocs = false;
  int kind = 1;        // document type 1..8
  QString outputFolder;
};

// Exit codes of the command-line mode.
enum BatchPdfExit : int {
  kBatchOk = 0,
  kBatchUsage = 1,        // the command line is not understood
  kBatchMissingData = 2,  // data folder, group file or document key missing
  kBatchOutputFolder = 3, // the output folder cannot be written
  kBatchPrintFailed = 4,  // a document could not be read or written as PDF
};

// The arguments after the program name. False with the reason in error.
bool ParseBatchPdfArgs(const QStringList& args, BatchPdfOptions& options, QString& error);

// The help text of `lks50 --help`.
QString BatchPdfHelpText();

// A file name from a document's № and title: path separators, characters
// that no file system takes, control characters, leading dots and outer
// blanks removed, cut to whole characters within the file system's byte
// limit, "_" before a name Windows keeps for a device (CON, NUL, COM1 ...);
// fallback (the document's key) when nothing is left.
QString SafePdfBaseName(const QString& number, const QString& title, const QString& fallback);

// Writes the PDFs, a progress line per file on out, every problem on err.
int RunBatchPdf(const BatchPdfOptions& options, QTextStream& out, QTextStream& err);

}  // namespace lks
