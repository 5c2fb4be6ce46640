#pragma once
// "aax": one document file from TblDoc into the format, header, detail and
// remarks sheets.
namespace lks {

// Loads the document file whose key is in list column 15 of the active list
// row, with EventsEnabled false throughout. Amounts are shown as stored; the
// caller re-applies the sheet settings and row types. False when the key is
// not in TblDoc (deleted on another PC) or a field could not be read.
bool LoadDocIntoSheets();

class DocumentSheets;

// Readies the loaded document file for editing without recomputing anything:
// the tax-rate cell's decimal places, kanji input of the customer's № and
// 郵便番号 as the initial settings say, the detail sheet's row headers,
// headings, input modes, digits and tax column, the look of every row whose
// column 1 holds a row-type code, the item-name limit below the last used
// row, and the detail and remarks sheets back at their first cell.
void PrepareLoadedDoc(DocumentSheets& docs);

}  // namespace lks
