#pragma once
// The two small pictures of the header screen's tabs: documents that go to
// customers (見積書 .. 領収書) and documents that go to suppliers (注文書,
// 受領書). Drawn here, so the program needs no picture files for them.
#include <QIcon>

class QPainter;
class QRectF;

namespace lks {

QIcon CustomerDocumentIcon();
QIcon SupplierDocumentIcon();

// A page with lines and an arrow: pointing away from the page for documents
// to customers, towards it for documents to suppliers.
void DrawDocumentPicture(QPainter& painter, const QRectF& area, bool toCustomer);

}  // namespace lks
