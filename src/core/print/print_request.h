#pragma once
// What the print/preview dialog asks and the job it makes: the ten outputs
// to choose from, the range and copies as typed, and the layout the run
// uses (the list's, the budget sheet's, or the document's own).
#include <QString>
#include <QStringList>

#include "core/print/print_job.h"

namespace lks {

class Sheet;

// The eight document types 見積書 .. その他, type n at n - 1.
QStringList DocumentTypeNames();

// The outputs in the dialog's order: the list, the budget sheet, then the
// eight document types. Row r (1..10) is OutputKind r - 2.
QStringList PrintOutputNames(const PrintSettings& settings);
inline int OutputKindOfRow(int row) { return row - 2; }
inline int RowOfOutputKind(int kind) { return kind + 2; }

// The options as typed: first and last page (or list row), copies. First
// and last are swapped when first is larger; copies of 0 or less become 1.
struct PrintRangeText {
  QString first = QStringLiteral("0");
  QString last = QStringLiteral("99999");
  QString copies = QStringLiteral("1");
};
PrintJob MakePrintJob(int kind, const PrintRangeText& range, bool preview);

// The document's own layout number: column 4 of 印刷書式 on the format
// sheet, 1 when outside 1..16.
int DocumentLayoutNumber(const Sheet& format);

// The layout texts of the job's kind: the list's, the budget sheet's, or
// the document's own layout (for a document type).
void SetJobLayout(PrintJob& job, const PrintSettings& settings, const Sheet& format);

}  // namespace lks
