#pragma once
// Simple automatic numbering ("atn"): the shown document file gets the number
// after the largest № of its group.
#include <QString>

namespace lks {

class Sheet;

// The largest № (list column 5) of every list row except cursorRow, each
// right-aligned in 60 characters (blanks in front) and compared by character
// code from the first character: a longer number ranks above a shorter one.
// The result keeps its blanks; "" when the list has no other row.
QString FindLargestNumber(const Sheet& list, int cursorRow);
// The same on the list of the current group, its cursor row left out.
QString FindLargestNumber();

// The number after text, right-aligned in width characters: the last digit
// or letter goes up by one with carry ("9" -> "10", "Z" -> "AA", "z9" ->
// "aa0", "2024-099" -> "2024-100"); characters other than half-width
// digits and letters are passed by the carry. The scan ends at the first
// blank from the right ("A 9" -> "10"). "" when the number cannot go up (no
// digit or letter to carry into, or no room left in width).
QString NextNumber(int width, const QString& text);

// "atn": asks first; Yes puts NextNumber(60, FindLargestNumber()) into the
// № cell of the header screen's customer block and marks the document
// file as changed.
void AutoNumber();

}  // namespace lks
