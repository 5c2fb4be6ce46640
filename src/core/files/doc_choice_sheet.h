#pragma once
// The sheet of the multiple-selection window of the list: the list's rows
// and texts, read-only, for choosing document files.
namespace lks {

class Sheet;

// copy := the rows of list with their texts, the widths of columns 1 .. 14,
// the key column hidden, rows shaded in the list's alternating greys, every
// cell locked, extended multiple selection on and no row chosen yet.
void CopyListForDocChoice(const Sheet& list, Sheet& copy);

}  // namespace lks
