/*
 * Draws the two document pictures with QPainter and turns them into icons. DrawDocumentPicture
 * works in a 16 by 16 coordinate space scaled to the given rectangle, so one drawing serves every
 * size. MakeIcon renders it at three pixmap sizes into one QIcon. Each public icon function builds
 * its icon on the first call and keeps it in a function-local static.
 */
#include "gui/documents/doc_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lks {

namespace {

const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kEdge(0x50, 0x50, 0x60);
const QColor kLines(0x90, 0x90, 0xA0);
const QColor kToCustomer(0x20, 0x60, 0xC8);  // blue: going out
const QColor kToSupplier(0xD0, 0x60, 0x10);  // orange: coming in

QIcon MakeIcon(bool toCustomer) {
  QIcon icon;
  // With three sizes, QIcon can pick the closest pixmap for each place it is drawn instead of
  // scaling a single one.
  for (int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    // The transparent fill leaves only the page and the arrow over the background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawDocumentPicture(painter, QRectF(0, 0, size, size), toCustomer);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

void DrawDocumentPicture(QPainter& painter, const QRectF& area, bool toCustomer) {
  // save and restore return the caller's painter (transform, pen, brush, hints) to the state it
  // had.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(area.topLeft());
  // After this, 16 units span the area: in a 32 pixel square each unit is 2 pixels.
  painter.scale(area.width() / 16.0, area.height() / 16.0);

  // The page, its corner folded, on the left part of the square.
  QPainterPath page;
  page.moveTo(1.5, 0.5);
  page.lineTo(7.5, 0.5);
  page.lineTo(10.5, 3.5);
  page.lineTo(10.5, 15.5);
  page.lineTo(1.5, 15.5);
  page.closeSubpath();
  painter.setPen(QPen(kEdge, 1.0));
  painter.setBrush(kPaper);
  painter.drawPath(page);
  painter.drawLine(QPointF(7.5, 0.5), QPointF(7.5, 3.5));
  painter.drawLine(QPointF(7.5, 3.5), QPointF(10.5, 3.5));
  painter.setPen(QPen(kLines, 1.0));
  for (double y : {6.5, 9.0, 11.5}) painter.drawLine(QPointF(3.0, y), QPointF(9.0, y));

  // The arrow across the page's right edge.
  const QColor colour = toCustomer ? kToCustomer : kToSupplier;
  // For customers the shaft runs from 7 to the head's base at 11.5 and the tip sits at 15.5; for
  // suppliers it runs from 15.5 to the base at 11, with the tip at 7.
  const double tip = toCustomer ? 15.5 : 7.0;
  const double tail = toCustomer ? 7.0 : 15.5;
  const double head = toCustomer ? tip - 4.0 : tip + 4.0;
  painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(tail, 10.5), QPointF(head, 10.5));
  QPainterPath arrowHead;
  arrowHead.moveTo(tip, 10.5);
  arrowHead.lineTo(head, 6.5);
  arrowHead.lineTo(head, 14.5);
  arrowHead.closeSubpath();
  // Without a pen, the head is just the filled triangle.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(arrowHead);
  painter.restore();
}

QIcon CustomerDocumentIcon() {
  // Built on the first call; every later call returns the same icon.
  static const QIcon icon = MakeIcon(true);
  return icon;
}

QIcon SupplierDocumentIcon() {
  static const QIcon icon = MakeIcon(false);
  return icon;
}

}  // namespace lks
