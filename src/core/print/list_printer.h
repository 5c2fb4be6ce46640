#pragma once
// The compositions of the document list (bands of fixed height, a number of
// documents per page, in the list layout) and of the execution-budget sheet
// (the shown document's details with cost and gross-profit columns, page
// sums and totals, in the budget layout).
#include <QList>

#include "core/print/layout_item.h"
#include "core/print/print_drawing.h"
#include "core/print/print_job.h"

namespace lks {

class DocumentSheets;

// Every page of the list rows job.first .. job.last; the document has been
// started. False when a page fails or the job is cancelled.
bool PrintDocList(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                  DocumentSheets& sheets, const QList<LayoutItem>& items);

// The budget sheet's pages job.first .. job.last of the document's detail
// pages, numbered as those pages.
bool PrintBudgetSheet(PrintDrawing& drawing, PrintJob& job, const PrintRun& run, const PrintSnapshot& snapshot,
                      DocumentSheets& sheets, const QList<LayoutItem>& items);

}  // namespace lks
