#pragma once
// "aax": one document file from TblDoc into the format, header, detail and
// remarks sheets.
namespace lks {

// Loads the document file whose key is in list column 15 of the active list
// row, with EventsEnabled false throughout. Amounts are shown as stored; the
// caller re-applies the sheet settings and row types. False when the key is
// not in TblDoc (deleted on another PC) or a field could not be read.
bool LoadDocIntoSheets();

}  // namespace lks
