/*
 * Turns the dialog's choices into a PrintJob. It names the ten outputs in dialog order, parses the
 * typed range and copies, and copies the layout texts of the job's kind from the print settings.
 * SetJobLayout needs the job's kind to be set already, as MakePrintJob does.
 */
#include "core/print/print_request.h"

#include <utility>

#include "core/calc/detail_layout.h"
#include "core/calc/parse_number.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"

namespace lks {

QStringList DocumentTypeNames() {
  return {QStringLiteral("見積書"), QStringLiteral("注文請書"), QStringLiteral("納品書"),
          QStringLiteral("請求書"), QStringLiteral("領収書"),   QStringLiteral("注文書"),
          QStringLiteral("受領書"), QStringLiteral("その他")};
}

QStringList PrintOutputNames(const PrintSettings& settings) {
  return QStringList{settings.ListLayout.Name, settings.BudgetLayout.Name} + DocumentTypeNames();
}

PrintJob MakePrintJob(int kind, const PrintRangeText& range, bool preview) {
  PrintJob job;
  job.continueRun = true;
  job.preview = preview;
  job.fullPreview = true;
  job.kind = kind;
  job.first = ParseInt32(range.first);
  job.last = ParseInt32(range.last);
  // Typing "10" and "3" gives the range 3..10.
  if (job.first > job.last) std::swap(job.first, job.last);
  job.copies = ParseInt32(range.copies);
  if (job.copies <= 0) job.copies = 1;
  return job;
}

int DocumentLayoutNumber(const Sheet& format) {
  const int n = ParseInt32(GetCellText(format, FormatRow::kNumberCol, FormatRow::kPrintSetting));
  // A layout number outside 1..16, or unparsable text, falls back to layout 1.
  return n >= 1 && n <= kDocLayouts ? n : 1;
}

void SetJobLayout(PrintJob& job, const PrintSettings& settings, const Sheet& format) {
  const PrintLayout* layout = nullptr;
  if (job.kind == kOutputList) layout = &settings.ListLayout;
  else if (job.kind == kOutputBudget) layout = &settings.BudgetLayout;
  else layout = &settings.DocLayouts[std::size_t(DocumentLayoutNumber(format) - 1)];
  job.settingsText = layout->Settings;
  job.itemsText = layout->Items;
}

}  // namespace lks
