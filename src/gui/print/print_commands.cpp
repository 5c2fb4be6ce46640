/*
 * Registers the print commands and carries one print or preview from the dialog to the printer or
 * the preview window. PrintOrPreview confirms saving and builds the dialog for the shown document
 * kind. Once the dialog is accepted, it loads the selected document when the "aas" screen is
 * shown, adds the layout to the job, and takes and checks a snapshot before handing job and
 * snapshot on. OpenPreview keeps the window it runs in a shared slot, so "pvn" can print the
 * previewed job again while that window is open.
 */
#include "gui/print/print_commands.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include "core/documents/document_sheets.h"
#include "core/masters/settings_files.h"
#include "core/print/print_request.h"
#include "core/print/qualified_invoice_check.h"
#include "core/shell/commands.h"
#include "core/shell/feedback.h"
#include "core/shell/main_entry.h"
#include "core/shell/screens.h"
#include "core/shell/shell_host.h"
#include "gui/print/preview_window.h"
#include "gui/print/print_dialog.h"
#include "gui/print/printing_box.h"

namespace lks::gui {
namespace {

// A function-local static, so OpenPreview and "pvn" share one slot; being a QPointer, it also
// turns null if the window is destroyed.
QPointer<PreviewWindow>& OpenPreviewWindow() {
  static QPointer<PreviewWindow> window;
  return window;
}

QString BusyText() { return QStringLiteral("しばらくお待ちください…"); }

// "prn" and "prv".
void PrintOrPreview(bool preview) {
  // A refused or failed save ends the command before any dialog is built.
  if (!ConfirmSaveIfModified(false)) return;
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, BusyText());
  QWidget* parent = QApplication::activeWindow();
  PrintDialog dialog(preview, ShownDocumentKind(), parent);
  // The busy state covers only building the dialog and is cleared before exec, so the modal dialog
  // waits without it.
  feedback.ShowBusy(false, QString());
  if (dialog.exec() != QDialog::Accepted) return;
  // On the "aas" screen the document selected there is loaded first; if loading fails, nothing is
  // printed or previewed.
  if (Host().ShownScreen() == QStringLiteral("aas") && !LoadSelectedDoc()) return;
  PrintJob job = dialog.Job();
  // The job from the dialog has no layout yet; it gets one here from the current print settings
  // and the documents' format.
  SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
  // One snapshot is both checked and printed, so the check and the output see the same data.
  const PrintSnapshot snapshot = TakePrintSnapshot();
  if (!ConfirmQualifiedInvoicePrint(job.kind, Docs(), snapshot)) return;
  if (preview) {
    OpenPreview(job, snapshot, parent);
  } else {
    PrintInBox(job, snapshot, parent);
  }
}

}  // namespace

// The first top-level window holding a tab widget named "TabStrip1" decides: tab index 0 gives
// kind 1, index 2 gives kind 3.
int ShownDocumentKind() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("TabStrip1")))
      return tabs->currentIndex() + 1;
  }
  return 1;
}

void OpenPreview(const PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent) {
  Feedback& feedback = CurrentFeedback();
  feedback.ShowBusy(true, BusyText());
  PreviewWindow window(job, snapshot, parent);
  // The slot points at the window only while exec runs and is cleared before the stack window is
  // destroyed, so "pvn" outside a preview finds nothing.
  OpenPreviewWindow() = &window;
  window.Compose();
  feedback.ShowBusy(false, QString());
  window.exec();
  OpenPreviewWindow() = nullptr;
}

void RegisterPrintCommands() {
  RegisterCommand(QStringLiteral("prn"), [](const QString&) { PrintOrPreview(false); });
  RegisterCommand(QStringLiteral("prv"), [](const QString&) { PrintOrPreview(true); });
  RegisterCommand(QStringLiteral("pvn"), [](const QString&) {
    // With no preview open the slot is null and "pvn" does nothing.
    if (PreviewWindow* window = OpenPreviewWindow()) window->PrintJobAgain();
  });
}

}  // namespace lks::gui
