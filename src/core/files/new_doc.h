#pragma once
// A new, empty document file in the current group ("fil" / "new").
namespace lks {

// Refuses when the list is full; asks to save the shown document file;
// creates the record, appends its list row and makes it the cursor row; on a
// document screen the new file is loaded and shown.
void NewDoc();

}  // namespace lks
