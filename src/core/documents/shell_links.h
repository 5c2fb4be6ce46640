#pragma once
// The entries of the shell's hooks that the document sheets answer: the
// list's rows and its selected row, the preparation of a loaded document
// file for editing, the column widths kept on closing, and
// the customer's mail address.
namespace lks {

class DocumentSheets;

// Fills those entries of Hooks() for the given sheets (the program's Docs()).
void InstallDocumentShellHooks(DocumentSheets& sheets);

}  // namespace lks
