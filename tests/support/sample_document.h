#pragma once
// The sample document the print tests and benchmarks print: a customer with
// honorifics, detail rows of every type (discount, subtotals, memo rows, a
// negative amount, per-row rates), remarks for two pages, the texts of all
// eight document types and own-company style 1.
#include <QString>

namespace lks {
class DocumentSheets;
}

namespace lks::test {

// Lays the sheets out afresh (limits, tables and settings defaults first)
// and fills them. layout: the print setting 1..16 named on the format
// sheet. usedRows: 30 gives the rows described above; more rows repeat the
// item rows with a subtotal every tenth row. Amounts and subtotals are
// computed as the detail screen computes them.
void FillSampleDocument(DocumentSheets& docs, int layout = 1, int usedRows = 30, int rowsPerPage = 25);

// The item name of sample row 17, too wide for the 品名１ column.
QString SampleLongItemName();

}  // namespace lks::test
