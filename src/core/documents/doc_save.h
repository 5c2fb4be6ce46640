#pragma once
// "doc": the document file shown in the sheets into TblDoc.
namespace lks {

// Writes the format, header, detail and remarks sheets into the record whose
// key is in list column 15 of the active list row, inside one transaction;
// a record deleted meanwhile is added again under the same key. The page
// count, the totals and the list line are computed here. On success the list
// row shows the new list line; on failure nothing is changed.
bool SaveDocFromSheets();

}  // namespace lks
