/*
 * Plugs the document list loader, the one-document loader and the document saver into the load and
 * save dispatcher registries.
 */
#include "core/documents/doc_kinds.h"

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"

namespace lks {

void RegisterDocumentKinds() {
  RegisterLoader(QStringLiteral("aas"), LoadDocList);
  RegisterLoader(QStringLiteral("aax"), LoadDocIntoSheets);
  RegisterSaver(QStringLiteral("doc"), SaveDocFromSheets);
}

}  // namespace lks
