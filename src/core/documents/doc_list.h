#pragma once
// The list of the current group's document files on the list sheet.
#include <QString>

namespace lks {

// The sort part of the list query from the three sort levels of the screen
// settings: "[qIdu]ASC,[qNbr]ASC,[lDteMit]ASC" for the defaults. A key that
// repeats an earlier level is left out.
QString BuildOrderBy();

// The list query: the list line and the key of every document file, in the
// sort order of BuildOrderBy.
QString ListQuerySql();

// "aas": the list text and key of every document file, in the sort order, into
// the rows of the list sheet, at most MaxDocsPerGroup of them; the last row
// becomes active. True when the records ended or the limit was reached.
bool LoadDocList();

}  // namespace lks
