#pragma once
// The composition of a business document: every page of one of the eight
// document types drawn from the document sheets, their totals and the
// layout's items, integrated (header, details and remarks on every page) or
// separated (a cover page with the header, then the detail pages).
#include <QList>

#include "core/calc/totals_table.h"
#include "core/print/layout_item.h"
#include "core/print/print_drawing.h"
#include "core/print/print_job.h"

namespace lks {

class DocumentSheets;

// Composes every page from job.first to job.last on the surface; the
// document has already been started. False when a page fails or the job is
// cancelled.
bool PrintDocument(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                   DocumentSheets& sheets, const QList<LayoutItem>& items);

}  // namespace lks
