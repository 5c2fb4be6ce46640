#pragma once
// "doc": the document file shown in the sheets into TblDoc.
namespace lks {

// Writes the format, header, detail and remarks sheets into the record whose
// key is in list column 15 of the active list row, inside one transaction;
// a record deleted meanwhile is added again under the same key. The page
// count, the totals and the list line are computed here. On success the list
// row shows the new list line; on failure nothing is changed.
//
// When another PC saved the record after the sheets were loaded from it,
// nothing is written before the user chooses: 上書き (that version is
// overwritten, and asked about again if it changed once more meanwhile),
// 新規保存 (the sheets go into a new document file, whose new list row
// becomes the active one, and the other PC's version stays) or 取消 (false
// with the store error dberr::kCancelled: nothing to retry).
bool SaveDocFromSheets();

}  // namespace lks
