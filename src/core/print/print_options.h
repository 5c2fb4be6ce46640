#pragma once
// The option values of the print settings and what they stand for: colour
// bases, shading kinds, stamp boxes, the forms of the presented total, the
// order of the total lines, line weights, paper names and stored colours.
#include <QColor>
#include <array>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace lks {

// ColorBase 1..7: "黒色基調" .. "黄色基調"; any other value counts as black.
QStringList ColorBaseNames();
// Shading kinds of the stamp heading, detail heading and detail totals (1..8;
// 1..3 gradients, 4..8 flat fills) and of the document title (1..10).
QStringList BandShadeNames();
QStringList TitleShadeNames();
// "１枠印字" .. "５枠印字".
QStringList StampBoxNames();
// The 13 display forms of the presented total.
QStringList PresentedTotalFormNames();
// DetailTotalOrder 1..6: "税込額→税抜額→税額" ..
QStringList DetailTotalOrderNames();

// The three total lines in the order of DetailTotalOrder (a value outside
// 1..6 counts as 1): 1 tax-inclusive, 2 tax-exclusive, 3 tax.
std::array<int, 3> DetailTotalLines(int order);

// The areas a flat shading is asked for.
enum class ShadeArea { Title, Stamp, DetailHeading, DetailTotals, Other };

// A ColorBase at level c (0..255): 黒 (c, c, c), 青 (c, c, 255), 緑 (c, 255, c),
// 赤 (255, c, c), 水 (c, 255, 255), 紫 (255, c, 255), 黄 (255, 255, c).
QColor BaseColorAt(int base, int level);

// The flat fill colour of a shading kind in an area.
QColor ShadeColorOf(ShadeArea area, int kind, int base);

// The line weights by name, thinnest first: "すごく細い" .. "すごく太い".
QStringList LineWeightNames();
// Line weight name → pen width in mm ("普通" 0.4; unknown names 0.4).
double PenWidthOf(const QString& name);

// A paper name as the layout settings hold it ("Ａ４縦", "Ｂ５横", …).
struct PaperSpec {
  int windowsCode = 9;     // A4 9, A3 8, A5 11, B4 12, B5 13
  bool landscape = false;  // the name ends in 横
  QSizeF portraitMm{210, 297};
  QSizeF SizeMm() const { return landscape ? portraitMm.transposed() : portraitMm; }
};
PaperSpec PaperOf(const QString& name);
QStringList PaperNames();

// A stored colour number: red + 256 × green + 65536 × blue; a negative
// number is a system colour (−2147483632 the button-shadow grey).
QColor ColorFromNumber(qint64 number);
int ColorToNumber(const QColor& color);
inline constexpr int kButtonShadowColor = -2147483632;

}  // namespace lks
