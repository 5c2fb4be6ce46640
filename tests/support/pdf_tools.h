#pragma once
// poppler-utils for tests that read back the PDF files they write: the tool's
// path (empty when it is not installed) and its output.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace lks::test {

inline QString PdfTool(const char* name) {
  return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The tool's standard output; empty when it failed.
inline QString RunPdfTool(const char* name, const QStringList& args) {
  QProcess p;
  p.start(PdfTool(name), args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the file as `pdftotext -layout` reads it.
inline QString PdfText(const QString& path) {
  return RunPdfTool("pdftotext", {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

}  // namespace lks::test
