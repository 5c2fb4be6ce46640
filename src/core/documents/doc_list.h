#pragma once
// The list of the current group's document files on the list sheet.
#include <QString>

namespace lks {

// The sort part of the list query from the three sort levels of the screen
// settings: "[qIdu]ASC,[qNbr]ASC,[lDteMit]ASC" for the defaults. A key that
// repeats an earlier level is left out.
QString BuildOrderBy();

// The list query: the key and the fields of the fourteen list columns of every
// document file, in the sort order of BuildOrderBy. It reads TblDoc's list
// index alone, never the records.
QString ListQuerySql();

// "aas": the list text and key of every document file, in the sort order, into
// the rows of the list sheet (each line composed from its fields as its save
// composed it, or read as stored where the fields cannot tell it), at most MaxDocsPerGroup of them; the last row
// becomes active. True when the records ended or the limit was reached.
bool LoadDocList();

}  // namespace lks
