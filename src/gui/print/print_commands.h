#pragma once
// The print commands of the windows: "prn" (print after the print/preview
// dialog), "prv" (the same, previewing), "pvn" (print the job being
// previewed).
#include "core/print/print_job.h"

class QWidget;

namespace lks::gui {

void RegisterPrintCommands();

// The document type shown on the header screen (its tab + 1), 1 without one.
int ShownDocumentKind();

// Opens the preview window for the job, composing its pages first.
void OpenPreview(const PrintJob& job, const PrintSnapshot& snapshot, QWidget* parent);

}  // namespace lks::gui
