#pragma once
// The document settings kept in the reserved field qExtra of a document file
// (see core/store/extra_text.h). A file without the line of a setting reads
// as that setting's old behaviour.
#include <QString>

namespace lks {

// The qExtra text of a document with the given 適格請求書 switch.
QString DocExtraText(bool qualifiedInvoice);

// The 適格請求書 switch of a stored qExtra text: on only for the line "bQinv=1".
bool QualifiedInvoiceOf(const QString& extra);

}  // namespace lks
