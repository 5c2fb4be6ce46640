#include "core/documents/doc_kinds.h"

#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"

namespace lks {

void RegisterDocumentKinds(const DocKindRegistrar& registerLoader,
                           const DocKindRegistrar& registerSaver) {
  registerLoader(QStringLiteral("aas"), LoadDocList);
  registerLoader(QStringLiteral("aax"), LoadDocIntoSheets);
  registerSaver(QStringLiteral("doc"), SaveDocFromSheets);
}

}  // namespace lks
