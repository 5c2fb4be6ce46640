/*
 * Starts the program in one of three ways, chosen from the raw arguments before any Qt application
 * exists. Help prints the batch PDF usage and exits. --pdf runs the windowless PDF batch under a
 * QGuiApplication. Anything else builds the full GUI shell and enters the event loop.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "core/print/batch_pdf.h"
#include "core/shell/startup.h"
#include "gui/shell/app_setup.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/window_log.h"

namespace {

bool HasArgument(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], name) == 0) return true;
  return false;
}

// PDFs without any window: needs no display, takes no instance lock and
// only reads the data files.
int RunCommandLinePdf(int argc, char** argv) {
  // An offscreen platform is set only when the user chose none, so the PDF run needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  lks::gui::SetApplicationNames();
  QTextStream out(stdout);
  QTextStream err(stderr);
  lks::BatchPdfOptions options;
  QString error;
  // The program name is dropped; bad arguments print the error, a blank line and the help, and
  // return the usage code.
  if (!lks::ParseBatchPdfArgs(app.arguments().mid(1), options, error)) {
    err << error << Qt::endl << Qt::endl << lks::BatchPdfHelpText();
    return lks::kBatchUsage;
  }
  return lks::RunBatchPdf(options, out, err);
}

}  // namespace

int main(int argc, char** argv) {
  if (HasArgument(argc, argv, "--help") || HasArgument(argc, argv, "-h")) {
    QTextStream(stdout) << lks::BatchPdfHelpText();
    return 0;
  }
  if (HasArgument(argc, argv, "--pdf")) return RunCommandLinePdf(argc, argv);

  QApplication app(argc, argv);
  lks::gui::SetUpApplication(app);
  lks::gui::StartWindowLogFromEnvironment();

  lks::gui::GuiShell shell;
  // A failed start-up or a shell that has already ended exits with 0 without entering the event
  // loop.
  if (!lks::StartApplication() || shell.Ended()) return 0;
  return app.exec();
}
