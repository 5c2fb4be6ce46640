#pragma once
// Before a qualified invoice (適格請求書) is printed: whether it carries what
// makes it one, the issuer's registration number (登録番号) and the date, and
// the question when it does not.
#include <QStringList>

namespace lks {

class DocumentSheets;
class Sheet;
struct PrintSnapshot;

// The own-company style a document prints: the number kept beside its style
// name on the format sheet, the adopted style when that is out of range.
int PrintedCompanyStyle(const Sheet& format, const PrintSnapshot& snapshot);

// For a 納品書, 請求書 or 領収書 of a document with the 適格請求書 switch on:
// the entries it would be printed without, each naming where it is missing
// ("登録番号（自社名等スタイル「…」）", "日付（請求書）"). Empty otherwise.
QStringList MissingQualifiedInvoiceEntries(int kind, DocumentSheets& sheets,
                                           const PrintSnapshot& snapshot);

// Asks before printing such a document without them; true when nothing is
// missing or the user chose to print anyway.
bool ConfirmQualifiedInvoicePrint(int kind, DocumentSheets& sheets, const PrintSnapshot& snapshot);

}  // namespace lks
