/*
 * Records drawing instead of painting: every draw call becomes a RecordedOp appended to the
 * current page. Each op captures the font, text colour, pen and brush in effect when it was drawn.
 * Texts and FindText read the pages back by 1-based page number.
 */
#include "core/print/recording_surface.h"

#include <QFileInfo>
#include <QImageReader>

namespace lks {

namespace {
constexpr double kMmPerPoint = 25.4 / 72;
}

// Starts over with one empty page, dropping any pages of an earlier run.
bool RecordingSurface::StartDocument() {
  started = true;
  pages = {QList<RecordedOp>{}};
  return true;
}

bool RecordingSurface::NewPage() {
  pages.append(QList<RecordedOp>{});
  return true;
}

bool RecordingSurface::EndDocument() {
  ended = true;
  return true;
}

// PageCount becomes 0; started and ended keep their values.
void RecordingSurface::DiscardDocument() {
  discarded = true;
  pages.clear();
}

// "Aあ" at 10 pt: (0.5 + 1) × 10 × 25.4 / 72 ≈ 5.29 mm.
double RecordingSurface::TextWidth(const QString& text) {
  double units = 0;
  for (const QChar ch : text) {
    const ushort u = ch.unicode();
    units += (u < 0x100 || (u >= 0xFF61 && u <= 0xFF9F)) ? 0.5 : 1.0;
  }
  return units * font_.size * kMmPerPoint;
}

double RecordingSurface::TextHeight(const QString&) { return font_.size * kMmPerPoint; }

// Drawing before StartDocument or after DiscardDocument opens an implicit first page, so PageCount
// then reports 1.
void RecordingSurface::Add(RecordedOp op) {
  if (pages.isEmpty()) pages.append(QList<RecordedOp>{});
  pages.last().append(std::move(op));
}

void RecordingSurface::DrawText(double x, double y, const QString& text) {
  RecordedOp op;
  op.kind = RecordedOp::Text;
  op.x1 = x;
  op.y1 = y;
  op.text = text;
  op.font = font_;
  op.color = textColor_;
  Add(op);
}

void RecordingSurface::SetPen(const QColor& c, double widthMm, PenStyle style) {
  pen_ = c;
  penWidth_ = widthMm;
  penStyle_ = style;
}

void RecordingSurface::SetBrush(const QColor& c, BrushStyle style) {
  brush_ = c;
  brushStyle_ = style;
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2) {
  RecordedOp op;
  op.kind = RecordedOp::Line;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = pen_;
  op.penWidth = penWidth_;
  op.penStyle = penStyle_;
  Add(op);
}

void RecordingSurface::DrawRectangle(double left, double top, double right, double bottom, bool rounded) {
  RecordedOp op;
  op.kind = RecordedOp::Rectangle;
  op.x1 = left, op.y1 = top, op.x2 = right, op.y2 = bottom;
  op.color = pen_;
  op.penWidth = penWidth_;
  op.penStyle = penStyle_;
  op.brush = brush_;
  op.brushStyle = brushStyle_;
  op.rounded = rounded;
  Add(op);
}

// A rejected picture records nothing; an accepted one keeps its path in text.
bool RecordingSurface::DrawPicture(const QString& path, double x, double y) {
  if (path.isEmpty() || !QFileInfo(path).isFile() || !QImageReader(path).canRead()) return false;
  RecordedOp op;
  op.kind = RecordedOp::Picture;
  op.x1 = x, op.y1 = y;
  op.text = path;
  Add(op);
  return true;
}

QStringList RecordingSurface::Texts(int page) const {
  QStringList texts;
  if (page >= 1 && page <= pages.size())
    for (const RecordedOp& op : pages[page - 1])
      if (op.kind == RecordedOp::Text) texts << op.text;
  return texts;
}

// The pointer is into pages and stays valid only until pages is changed.
const RecordedOp* RecordingSurface::FindText(int page, const QString& text) const {
  if (page < 1 || page > pages.size()) return nullptr;
  for (const RecordedOp& op : pages[page - 1])
    if (op.kind == RecordedOp::Text && op.text == text) return &op;
  return nullptr;
}

}  // namespace lks
