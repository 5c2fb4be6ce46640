#pragma once
// The drawing steps every printed page is made of, on a PrintSurface:
// item texts, boxed texts cut with "...", lines, filled boxes, gradients and
// the shaded title. Coordinates given to the box and line steps are page
// millimetres (origin already added); DrawItemText adds the origin itself.
// Each step that draws an item lets waiting window events run and returns
// the job's continue flag.
#include <QColor>
#include <QString>
#include <optional>

#include "core/print/layout_item.h"
#include "core/print/print_surface.h"

namespace lks {

struct PrintJob;

struct MmBox {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class PrintDrawing {
 public:
  PrintDrawing(PrintSurface& surface, PrintJob& job, double originX, double originY);

  PrintSurface& Surface() { return surface_; }
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }

  // mode 0: set the item's font and draw; 1: only set the font; 2: only
  // draw. page 0 means always; otherwise an item marked １頁のみ draws only
  // on pages 0 and 1. The text goes into the item's box (x1, y1)–(x2, y2) +
  // origin, or into `box` (relative, origin added) when given.
  bool DrawItemText(const LayoutItem& item, int mode, int page, const QString& alignment,
                    const QString& text, bool cut, std::optional<MmBox> box = std::nullopt);
  void SetItemFont(const LayoutItem& item);

  // The text in the box (page mm), cut with "..." when it is too wide and
  // the alignment begins with 左 or 中.
  void DrawBoxedText(const QString& alignment, const QColor& color, const MmBox& box,
                     const QString& text);
  // Up to four parallel lines: for each p > −1, direction "y"/"Y" a vertical
  // line at x = p from y = from to y = to; otherwise a horizontal one.
  void DrawLines(const QString& direction, const QColor& color, double width, double from, double to,
                 double p1, double p2 = -1, double p3 = -1, double p4 = -1);
  // brushStyle 0 solid, 1 transparent; width 0: no outline.
  void DrawFilledBox(const QColor& pen, const QColor& brush, int brushStyle, double width, const MmBox& box);
  void DrawGradientCorner(int corner, double x, double y, double size, int base);
  void DrawGradientBand(const QString& direction, int kind, MmBox box, int base);
  void DrawShadedTitle(bool rounded, const QColor& fill, const QColor& textColor, double x, double y,
                       double margin, const QString& text);

  // Lets window events run; the job's continue flag.
  bool Continue();

 private:
  PrintSurface& surface_;
  PrintJob& job_;
  double originX_, originY_;
};

}  // namespace lks
