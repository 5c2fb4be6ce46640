#pragma once
// The document kinds of the load and save dispatchers: "aas" (the list),
// "aax" (one document file into the sheets) and "doc" (the sheets into
// TblDoc).

namespace lks {

// Registers the loaders of "aas" and "aax" and the saver of "doc".
void RegisterDocumentKinds();

}  // namespace lks
