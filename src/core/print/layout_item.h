#pragma once
// The two clip texts of a print layout and what they hold: one LayoutItem
// per row of the item text (24 fields, cells joined by TAB, rows ended by
// CR LF) and the labelled cells of the settings text. Parsing never fails:
// missing fields read as 0 or empty.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lks {

inline constexpr int kLayoutItemFields = 24;

// What the print settings screen lets be typed: an item's coordinates,
// width and pitch (fields 5..10) in mm within ±kItemMmLimit, its font size
// in points within 0..kItemFontSizeLimit; a layout setting's decimal within
// 0..kSettingDecimalLimit and its whole number within 1..kSettingWholeLimit.
// Stored values outside them read as 0 (items) or are refused (settings).
inline constexpr double kItemMmLimit = 9999.99;
inline constexpr double kItemFontSizeLimit = 999.9;
inline constexpr double kSettingDecimalLimit = 999.9;
inline constexpr int kSettingWholeLimit = 999;

struct LayoutItem {
  bool print = false;          // 1  印字
  bool firstPageOnly = false;  // 2  １頁のみ
  bool shaded = false;         // 3  網掛け
  bool spareFlag = false;      // 4
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // 5..8, mm from the origin
  float width = 0;             // 9  幅
  float pitch = 0;             // 10 改行量
  float spareNumber = 0;       // 11
  QString spareText;           // 12
  int spareWhole = 0;          // 13 lCbo
  int color = 0;               // 14 lClr, a stored colour number
  QString fontName;            // 17
  float fontSize = 0;          // 19, points
  bool bold = false;           // 20
  bool italic = false;         // 21
  bool underline = false;      // 22
  QString spareText2;          // 23
  QString key;                 // 24 ItemKey

  // Printed on page `page` (0 = always): 印字 set and not (１頁のみ and page > 1).
  bool PrintsOn(int page) const { return print && !(firstPageOnly && page > 1); }
  bool operator==(const LayoutItem&) const = default;
};

// One LayoutItem per CR of the text. TAB ends a field, CR ends a row, LF is
// skipped; fields beyond the 24th are dropped. A number outside what the
// screen lets be typed (or no finite number) reads as 0.
QList<LayoutItem> ParseLayoutItems(const QString& text);

// The first item whose key equals `key` without regard to case.
std::optional<LayoutItem> FindLayoutItem(const QList<LayoutItem>& items, const QString& key);

// The cells of a settings text in a grid of columnsPerRow columns: 6 (3 rows,
// list and budget layouts) or 9 (4 rows, document layouts). Cell(i) is the
// cell at index i = (row − 1) × columnsPerRow + column; "" outside the grid.
class LayoutSettingsCells {
 public:
  LayoutSettingsCells(const QString& text, int columnsPerRow);
  QString Cell(int index) const;
  int Size() const { return int(cells_.size()); }

 private:
  QStringList cells_;
};
inline LayoutSettingsCells ParseLayoutSettings(const QString& text, int columnsPerRow) {
  return LayoutSettingsCells(text, columnsPerRow);
}

// The 24 fields of an item as the item text writes them.
QStringList LayoutItemFields(const LayoutItem& item);
// Rows of 24 fields, every row ended by CR LF.
QString LayoutItemsText(const QList<LayoutItem>& items);

// The item keys of each layout kind in their stored order, with the labels
// the settings screen shows for them.
struct ItemKey {
  const char* key;
  const char* label;
};
QList<ItemKey> ListItemKeys();    // 21 items
QList<ItemKey> BudgetItemKeys();  // 41 items
QList<ItemKey> DocItemKeys();     // 92 items: 88, then those of qualified invoices

// Keys whose labels are written in ＜＞: kept in the layout, hidden on screen.
bool IsHiddenItemLabel(const QString& label);

}  // namespace lks
