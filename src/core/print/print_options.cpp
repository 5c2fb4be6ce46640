/*
 * Maps the stored option numbers and names of the print settings to what printing uses. It holds
 * the drop-down name lists, the order of the three total lines, fill colours from a colour base
 * and shading level, pen widths from line-weight names, paper codes and sizes from paper names,
 * and the conversion between stored colour numbers and QColor.
 */
#include "core/print/print_options.h"

#include <array>

namespace lks {

QStringList ColorBaseNames() {
  return {"黒色基調", "青色基調", "緑色基調", "赤色基調", "水色基調", "紫色基調", "黄色基調"};
}

QStringList BandShadeNames() {
  return {"グラデーション濃淡濃", "グラデーション濃淡", "グラデーション淡濃", "フラット薄い",
          "フラット少し薄い",     "フラット普通",       "フラット少し濃い",   "フラット濃い"};
}

QStringList TitleShadeNames() {
  return {"フラット角枠薄い",   "フラット角枠少し薄い",   "フラット角枠普通",
          "フラット角枠少し濃い", "フラット角枠濃い",       "フラット角丸枠薄い",
          "フラット角丸枠少し薄い", "フラット角丸枠普通",   "フラット角丸枠少し濃い",
          "フラット角丸枠濃い"};
}

QStringList StampBoxNames() { return {"１枠印字", "２枠印字", "３枠印字", "４枠印字", "５枠印字"}; }

QStringList PresentedTotalFormNames() {
  return {"＊＊＋円",
          "＊＊＋円（消費税等込）",
          "＊＊＋円（税込）",
          "＊＊＋円（本体価格 ＊＊－円）",
          "＊＊＋円（うち消費税等 ＊＊円）",
          "＊＊＋円（うち税 ＊＊円）",
          "＊＊＋円（本体価格 ＊＊－円、消費税等 ＊＊円）",
          "＊＊＋円（本体価格 ＊＊－円、税 ＊＊円）",
          "＊＊＋円（税抜 ＊＊－円、消費税等 ＊＊円）",
          "＊＊＋円（税抜 ＊＊－円、税 ＊＊円）",
          "＊＊－円（税込 ＊＊＋円）",
          "＊＊－円（税込 ＊＊＋円、消費税等 ＊＊円）",
          "＊＊－円（税込 ＊＊＋円、税 ＊＊円）"};
}

QStringList DetailTotalOrderNames() {
  return {"税込額→税抜額→税額", "税込額→税額→税抜額", "税抜額→税額→税込額",
          "税抜額→税込額→税額", "税額→税抜額→税込額", "税額→税込額→税抜額"};
}

std::array<int, 3> DetailTotalLines(int order) {
  static constexpr std::array<std::array<int, 3>, 6> kOrders = {
      {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 2, 1}, {3, 1, 2}}};
  // For example, order 3 gives {2, 3, 1}: tax-exclusive, tax, then inclusive.
  return kOrders[(order >= 1 && order <= 6) ? order - 1 : 0];
}

QColor BaseColorAt(int base, int level) {
  // Base 1 and any unknown base fall to the default grey (c, c, c).
  const int c = level;
  switch (base) {
    case 2: return QColor(c, c, 255);
    case 3: return QColor(c, 255, c);
    case 4: return QColor(255, c, c);
    case 5: return QColor(c, 255, 255);
    case 6: return QColor(255, c, 255);
    case 7: return QColor(255, 255, c);
    default: return QColor(c, c, c);
  }
}

QColor ShadeColorOf(ShadeArea area, int kind, int base) {
  int level = 176;
  switch (area) {
    case ShadeArea::Title: {
      static constexpr int kLevels[] = {240, 208, 176, 144, 112};
      // Kinds 6..10 reuse the levels of 1..5, so kind 7 gives (7 - 1) % 5 = 1, which is 208; kinds
      // outside 1..10 keep 176.
      if (kind >= 1 && kind <= 10) level = kLevels[(kind - 1) % 5];
      break;
    }
    case ShadeArea::Stamp:
    case ShadeArea::DetailHeading:
    case ShadeArea::DetailTotals:
      // Flat kinds 4..8 step 240, 208, 176, 144, 112; gradient kinds 1..3 and unknown kinds get
      // 176.
      level = kind == 4 ? 240 : kind == 5 ? 208 : kind == 7 ? 144 : kind == 8 ? 112 : 176;
      break;
    case ShadeArea::Other: return QColor(255, 255, 255);
  }
  return BaseColorAt(base, level);
}

QStringList LineWeightNames() {
  return {"すごく細い", "細い", "少し細い", "普通", "少し太い", "太い", "すごく太い"};
}

double PenWidthOf(const QString& name) {
  static const QStringList kNames = LineWeightNames();
  const int i = kNames.indexOf(name);
  // Index i gives 0.1 × (i + 1): "普通" is index 3, which gives 0.4, and "すごく太い" gives 0.7.
  return i < 0 ? 0.4 : 0.1 * (i + 1);
}

PaperSpec PaperOf(const QString& name) {
  PaperSpec p;
  // The orientation comes from the last character and the size from the first two; any other size,
  // Ａ４ included, keeps the A4 defaults of code 9 and 210 × 297 mm.
  p.landscape = name.endsWith(QStringLiteral("横"));
  const QString size = name.left(2);
  if (size == QStringLiteral("Ａ５")) {
    p.windowsCode = 11;
    p.portraitMm = {148, 210};
  } else if (size == QStringLiteral("Ａ３")) {
    p.windowsCode = 8;
    p.portraitMm = {297, 420};
  } else if (size == QStringLiteral("Ｂ５")) {
    p.windowsCode = 13;
    p.portraitMm = {182, 257};
  } else if (size == QStringLiteral("Ｂ４")) {
    p.windowsCode = 12;
    p.portraitMm = {257, 364};
  }
  return p;
}

QStringList PaperNames() {
  return {"Ａ５縦", "Ａ５横", "Ａ４縦", "Ａ４横", "Ａ３縦", "Ａ３横", "Ｂ５縦", "Ｂ５横", "Ｂ４縦", "Ｂ４横"};
}

QColor ColorFromNumber(qint64 number) {
  if (number < 0) {
    // System colours: the low byte selects the colour. Only the button shadow
    // is used by the layouts; every other one prints as the same grey.
    return QColor(160, 160, 160);
  }
  // Only the low 24 bits count, with red in the lowest byte, so 0x0000FF is pure red.
  const qint64 n = number & 0xFFFFFF;
  return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

int ColorToNumber(const QColor& color) {
  // The inverse of ColorFromNumber for non-negative numbers; alpha is dropped.
  return color.red() + 256 * color.green() + 65536 * color.blue();
}

}  // namespace lks
