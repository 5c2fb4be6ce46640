#pragma once
// The document kinds of the load and save dispatchers: "aas" (the list),
// "aax" (one document file into the sheets) and "doc" (the sheets into
// TblDoc).
#include <QString>
#include <functional>

namespace lks {

using DocKindProcedure = std::function<bool()>;
using DocKindRegistrar = std::function<void(const QString& kind, DocKindProcedure procedure)>;

// Hands the loaders of "aas" and "aax" to registerLoader and the saver of
// "doc" to registerSaver (the dispatchers' RegisterLoader / RegisterSaver).
void RegisterDocumentKinds(const DocKindRegistrar& registerLoader,
                           const DocKindRegistrar& registerSaver);

}  // namespace lks
