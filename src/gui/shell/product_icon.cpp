/*
 * Paints the product icon with QPainter on a 64-unit grid, which each pixmap scales to its own
 * size, and hands out one QIcon that holds those pixmaps.
 */
#include "gui/shell/product_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lks::gui {
namespace {

QPixmap Draw(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Every coordinate is a grid value times s: for a 16-pixel pixmap s is 0.25, so the 60-unit
  // square starting at 2 spans 0.5 to 15.5 pixels.
  const double s = size / 64.0;

  QLinearGradient back(0, 0, size, size);
  back.setColorAt(0, QColor(0x2A, 0x55, 0xC8));
  back.setColorAt(1, QColor(0x00, 0x18, 0x70));
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(QRectF(2 * s, 2 * s, 60 * s, 60 * s), 10 * s, 10 * s);

  QPainterPath sheet;
  sheet.moveTo(16 * s, 10 * s);
  sheet.lineTo(40 * s, 10 * s);
  sheet.lineTo(50 * s, 20 * s);
  sheet.lineTo(50 * s, 54 * s);
  sheet.lineTo(16 * s, 54 * s);
  sheet.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(0xC8, 0xD4, 0xF0));
  QPainterPath fold;
  fold.moveTo(40 * s, 10 * s);
  fold.lineTo(40 * s, 20 * s);
  fold.lineTo(50 * s, 20 * s);
  fold.closeSubpath();
  p.drawPath(fold);

  p.setPen(QPen(QColor(0x5A, 0x6E, 0x9A), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
  for (double y : {26.0, 33.0, 40.0}) p.drawLine(QPointF(21 * s, y * s), QPointF(40 * s, y * s));
  p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.4 * s));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(40 * s, 46 * s), 5.5 * s, 5.5 * s);
  return pixmap;
}

}  // namespace

QIcon ProductIcon() {
  // The static is built once, on the first call; later calls return the same six-size icon, 16 to
  // 128 pixels, without redrawing.
  static const QIcon icon = [] {
    QIcon i;
    for (int size : {16, 24, 32, 48, 64, 128}) i.addPixmap(Draw(size));
    return i;
  }();
  return icon;
}

}  // namespace lks::gui
