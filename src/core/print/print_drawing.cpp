/*
 * Places layout texts and draws lines, boxes and gradients on a PrintSurface for one job, keeping
 * the page origin that DrawItemText adds to item boxes. DrawItemText sets the item's font and
 * places its text by the alignment word: the first character (左, 右, else centred) and the last
 * character (上, 下, else middle). It hands cut texts to DrawBoxedText, then lets events run and
 * returns the job's continue flag, which callers use to stop. Bold text is placed with small width
 * and height factors on its measured size.
 */
#include "core/print/print_drawing.h"

#include <algorithm>

#include "core/print/print_job.h"
#include "core/print/print_options.h"
#include "core/shell/feedback.h"

namespace lks {

namespace {

// Bold widths count 5% and heights 1% larger than measured, so a bold text measured at 20 mm is
// placed as 21 mm.
constexpr double kBoldWidth = 1.05;
constexpr double kBoldHeight = 1.01;
const QString kEllipsis = QStringLiteral("...");

bool StartsLeft(const QString& a) { return a.startsWith(QStringLiteral("左")); }
bool StartsRight(const QString& a) { return a.startsWith(QStringLiteral("右")); }
bool EndsTop(const QString& a) { return a.endsWith(QStringLiteral("上")); }
bool EndsBottom(const QString& a) { return a.endsWith(QStringLiteral("下")); }

// Example: with y1 10, y2 20 and h 4 this gives 10 for 上, 16 for 下 and 13 otherwise.
double VerticalPlace(const QString& alignment, double y1, double y2, double h) {
  if (EndsTop(alignment)) return y1;
  if (EndsBottom(alignment)) return y2 - h;
  return y1 + (y2 - y1 - h) / 2;
}

}  // namespace

PrintDrawing::PrintDrawing(PrintSurface& surface, PrintJob& job, double originX, double originY)
    : surface_(surface), job_(job), originX_(originX), originY_(originY) {}

bool PrintDrawing::Continue() {
  CurrentFeedback().ProcessEvents();
  return job_.continueRun;
}

void PrintDrawing::SetItemFont(const LayoutItem& item) {
  SurfaceFont font;
  font.name = item.fontName.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック") : item.fontName;
  font.size = item.fontSize > 0 ? item.fontSize : 10;
  font.bold = item.bold;
  font.italic = item.italic;
  font.underline = item.underline;
  surface_.SetFont(font);
}

bool PrintDrawing::DrawItemText(const LayoutItem& item, int mode, int page, const QString& alignment,
                                const QString& text, bool cut, std::optional<MmBox> box) {
  // Items not to print, and １頁のみ items from page 2 on, still count as success.
  if (!item.print || (page >= 2 && item.firstPageOnly)) return true;
  // Mode 2 draws in whatever font is already set.
  if (mode == 0 || mode == 1) SetItemFont(item);
  if (mode == 0 || mode == 2) {
    const MmBox b = box.value_or(MmBox{item.x1, item.y1, item.x2, item.y2});
    // The relative box is moved by the origin into page millimetres.
    const MmBox page{b.x1 + originX_, b.y1 + originY_, b.x2 + originX_, b.y2 + originY_};
    const QColor color = ColorFromNumber(item.color);
    if (cut) {
      DrawBoxedText(alignment, color, page, text);
    } else if (!text.isEmpty()) {
      const bool bold = surface_.Font().bold;
      const double w = surface_.TextWidth(text) * (bold ? kBoldWidth : 1);
      const double h = surface_.TextHeight(text) * (bold ? kBoldHeight : 1);
      // A text neither 左 nor 右 is centred: a 20 mm text in a 50 mm box starts 15 mm in.
      const double x = StartsLeft(alignment)    ? page.x1
                       : StartsRight(alignment) ? page.x2 - w
                                                : page.x1 + (page.x2 - page.x1 - w) / 2;
      surface_.SetTextColor(color);
      surface_.DrawText(x, VerticalPlace(alignment, page.y1, page.y2, h), text);
    }
  }
  return Continue();
}

void PrintDrawing::DrawBoxedText(const QString& alignment, const QColor& color, const MmBox& box,
                                 const QString& text) {
  if (text.isEmpty()) return;
  const bool bold = surface_.Font().bold;
  const double f = bold ? kBoldWidth : 1;
  const double room = box.x2 - box.x1;
  QString drawn = text;
  // Right-aligned texts are never cut and are placed by their full width from the right edge.
  if (!StartsRight(alignment)) {
    // Widths grow with every added character, so when the whole text with
    // "..." fits, every shorter part does too and the whole text is drawn.
    if (surface_.TextWidth(text + kEllipsis) * f >= room) {
      // Example: in a 30 mm box, taken grows while the first taken+1 characters plus "..." stay
      // under 30 mm; then the first taken characters and "..." are drawn.
      qsizetype taken = 0;
      while (taken < text.size() &&
             surface_.TextWidth(text.left(taken + 1) + kEllipsis) * f < room)
        ++taken;
      drawn = taken == text.size() ? text : text.left(taken) + kEllipsis;
    }
  }
  double x = box.x1;
  if (StartsRight(alignment))
    x = box.x2 - surface_.TextWidth(text) * f;
  else if (!StartsLeft(alignment))
    x = box.x1 + (room - surface_.TextWidth(drawn) * f) / 2;
  const double h = surface_.TextHeight(drawn) * (bold ? kBoldHeight : 1);
  surface_.SetTextColor(color);
  surface_.DrawText(x, VerticalPlace(alignment, box.y1, box.y2, h), drawn);
}

void PrintDrawing::DrawLines(const QString& direction, const QColor& color, double width, double from,
                             double to, double p1, double p2, double p3, double p4) {
  surface_.SetPen(color, width, PenStyle::Solid);
  const bool vertical = direction.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
  for (double p : {p1, p2, p3, p4}) {
    // −1, the default, or anything below it marks an unused line.
    if (p <= -1) continue;
    if (vertical)
      surface_.DrawLine(p, from, p, to);
    else
      surface_.DrawLine(from, p, to, p);
  }
}

void PrintDrawing::DrawFilledBox(const QColor& pen, const QColor& brush, int brushStyle, double width,
                                 const MmBox& box) {
  surface_.SetPen(pen, width, width > 0 ? PenStyle::Solid : PenStyle::Invisible);
  surface_.SetBrush(brush, brushStyle == 0 ? BrushStyle::Solid : BrushStyle::Transparent);
  surface_.DrawRectangle(box.x1, box.y1, box.x2, box.y2, false);
}

void PrintDrawing::DrawGradientCorner(int corner, double x, double y, double size, int base) {
  // One diagonal is drawn for each k from 64 to 255, so 192 lines, each one step wide. They move
  // away from (x, y) in the direction corner picks: 1 right and down, 2 left and down, 3 right and
  // up, any other left and up. Size 25 gives 0.1 mm steps and a band 19.2 mm deep.
  const double step = size / 250;
  double a = x, b = y;
  for (int k = 64; k <= 255; ++k) {
    surface_.SetPen(BaseColorAt(base, k), step, PenStyle::Solid);
    surface_.DrawLine(x, b, a, y);
    switch (corner) {
      case 1: a += step, b += step; break;
      case 2: a -= step, b += step; break;
      case 3: a += step, b -= step; break;
      default: a -= step, b -= step; break;
    }
  }
}

void PrintDrawing::DrawGradientBand(const QString& direction, int kind, MmBox box, int base) {
  // The corners are sorted so the band works for a box given in either order.
  double left = std::min(box.x1, box.x2), right = std::max(box.x1, box.x2);
  double top = std::min(box.y1, box.y2), bottom = std::max(box.y1, box.y2);
  const bool vertical = direction.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
  // Each of the 256 passes moves an edge by one step of 1/500 of the box. Kind 1 shades both edges
  // inward, about half each; kind 2 shades only top or left, kind 3 only bottom or right, and
  // other kinds draw nothing. Example: a 50 mm high box with direction y and kind 2 gives 0.1 mm
  // steps and 25.6 mm of lines from the top.
  const double step = vertical ? (bottom - top) / 500 : (right - left) / 500;
  for (int k = 0; k <= 255; ++k) {
    surface_.SetPen(BaseColorAt(base, k), step, PenStyle::Solid);
    if (kind == 1 || kind == 2) {
      if (vertical) {
        surface_.DrawLine(left, top, right, top);
        top += step;
      } else {
        surface_.DrawLine(left, top, left, bottom);
        left += step;
      }
    }
    if (kind == 1 || kind == 3) {
      if (vertical) {
        surface_.DrawLine(left, bottom, right, bottom);
        bottom -= step;
      } else {
        surface_.DrawLine(right, top, right, bottom);
        right -= step;
      }
    }
  }
}

void PrintDrawing::DrawShadedTitle(bool rounded, const QColor& fill, const QColor& textColor, double x,
                                   double y, double margin, const QString& text) {
  // An italic text is measured with a leading space, which widens the box by one space.
  const double w = surface_.TextWidth(surface_.Font().italic ? QStringLiteral(" ") + text : text);
  const double h = surface_.TextHeight(text);
  // The invisible pen leaves the box without an outline, and the box reaches margin beyond the
  // text on every side.
  surface_.SetPen(fill, 0, PenStyle::Invisible);
  surface_.SetBrush(fill, BrushStyle::Solid);
  surface_.DrawRectangle(x - margin, y - margin, x + margin + w, y + margin + h, rounded);
  surface_.SetTextColor(textColor);
  surface_.DrawText(x, y, text);
}

}  // namespace lks
