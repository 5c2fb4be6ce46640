/*
 * Reads and writes the 適格請求書 switch as the bQinv entry of qExtra text: on writes "1", off passes
 * an empty value.
 */
#include "core/documents/doc_extra.h"

#include "core/store/extra_text.h"

namespace lks {

namespace {
const QString kQualifiedName = QStringLiteral("bQinv");
}  // namespace

QString DocExtraText(bool qualifiedInvoice) {
  return WithExtraValue(QString(), kQualifiedName, qualifiedInvoice ? QStringLiteral("1") : QString());
}

bool QualifiedInvoiceOf(const QString& extra) {
  return ExtraValue(extra, kQualifiedName) == QLatin1String("1");
}

}  // namespace lks
