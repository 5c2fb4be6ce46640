/*
 * Reads and writes the two clip texts of a print layout, and lists the item keys of each layout
 * kind. ParseLayoutItems splits the item text into rows and fields and hands each row to
 * ItemFromFields, which turns the fields into a LayoutItem through Flag, Single, Whole and Within.
 * LayoutItemFields and LayoutItemsText go the other way, using FlagText and NumberText.
 * LayoutSettingsCells places the settings text into a fixed grid of cells. The key lists are plain
 * tables; the document list is built once and kept for later calls.
 */
#include "core/print/layout_item.h"

#include <array>

#include "core/calc/parse_number.h"

namespace lks {

namespace {

// Only the exact text "1" is true; "", "0", " 1" and "2" all read as false.
bool Flag(QStringView field) { return field == QLatin1String("1"); }

// Plain decimals ("12", "-7.5") as the shared parser reads them, without its
// general scan: up to 15 digits, so that digits ÷ 10^k is the correctly
// rounded double the library gives. Anything else goes to the shared parser.
float Single(QStringView text) {
  if (text.isEmpty()) return 0;
  qsizetype i = 0;
  const bool negative = text[0] == QLatin1Char('-');
  if (negative) ++i;
  std::int64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  // Every digit goes into one integer, and the digits after the point are counted: "-7.5" gives
  // digits 75 and decimals 1, so 75 / 10^1, negated, is -7.5; "12." gives 12 and ".5" gives 0.5. A
  // second point, a sign after the first character or any other character sends the whole text to
  // ParseSingle.
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9') {
      digits = digits * 10 + (c - u'0');
      // Bailing out at the 16th digit keeps digits below 10^15, which a double holds exactly, and
      // keeps decimals within the kPowers table.
      if (++count > 15) return ParseSingle(text);
      if (point) ++decimals;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return ParseSingle(text);
    }
  }
  // A text with no digit, such as "-" or ".", is left to the shared parser.
  if (count == 0) return ParseSingle(text);
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double value = double(digits) / kPowers[decimals];
  return float(negative ? -value : value);
}

std::int32_t Whole(QStringView text) {
  if (text.isEmpty()) return 0;
  qsizetype i = text[0] == QLatin1Char('-') ? 1 : 0;
  // Up to 9 digits after the sign cannot overflow, since 999999999 fits in int32, so the loop
  // needs no range check. A bare "-", 10 or more digits, or any non-digit goes to ParseInt32.
  if (i == text.size() || text.size() - i > 9) return ParseInt32(text);
  std::int32_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return ParseInt32(text);
    value = value * 10 + (c - u'0');
  }
  return text[0] == QLatin1Char('-') ? -value : value;
}

// The value when it lies in low..high, else 0 (NaN included). Compared as
// floats, the precision the item holds: 9999.99 read is 9999.99 allowed.
float Within(float value, double low, double high) {
  // NaN fails both comparisons and so yields 0. An out-of-range value, such as 10000 for an mm
  // field, also yields 0 rather than the limit.
  return value >= float(low) && value <= float(high) ? value : 0;
}

// Builds one item from the first `count` fields of a row. `at` takes 1-based field numbers and
// returns an empty view past the count, so a short row leaves the missing members false, 0 or
// empty. Fields 15, 16 and 18 are never read.
LayoutItem ItemFromFields(const QStringView* f, int count) {
  auto at = [f, count](int field) { return field <= count ? f[field - 1] : QStringView(); };
  LayoutItem item;
  item.print = Flag(at(1));
  item.firstPageOnly = Flag(at(2));
  item.shaded = Flag(at(3));
  item.spareFlag = Flag(at(4));
  // Fields 5 through 11, spareNumber included, all share the ±kItemMmLimit range.
  const auto mm = [&at](int field) { return Within(Single(at(field)), -kItemMmLimit, kItemMmLimit); };
  item.x1 = mm(5);
  item.y1 = mm(6);
  item.x2 = mm(7);
  item.y2 = mm(8);
  item.width = mm(9);
  item.pitch = mm(10);
  item.spareNumber = mm(11);
  item.spareText = at(12).toString();
  item.spareWhole = Whole(at(13));
  item.color = Whole(at(14));
  item.fontName = at(17).toString();
  item.fontSize = Within(Single(at(19)), 0, kItemFontSizeLimit);
  item.bold = Flag(at(20));
  item.italic = Flag(at(21));
  item.underline = Flag(at(22));
  item.spareText2 = at(23).toString();
  // The key is field 24, so a row with fewer fields gets an empty key.
  item.key = at(24).toString();
  return item;
}

QString FlagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A number as the item text writes it: shortest form, no exponent.
QString NumberText(double v) {
  // Four fixed decimals are written, then trailing zeros and a bare point are chopped only while a
  // point remains, so integer digits are never cut. For example, 12.5 → "12.5000" → "12.5" and 3 →
  // "3"; -0.00001 → "-0.0000" → "-0", which then becomes "0".
  QString s = QString::number(v, 'f', 4);
  while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
    s.chop(1);
  return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

}  // namespace

QList<LayoutItem> ParseLayoutItems(const QString& text) {
  // Every CR closes one row, so the CR count both sizes the list and bounds the loop. Text after
  // the last CR never becomes an item, and text with no CR gives an empty list.
  const qsizetype rows = text.count(QLatin1Char('\r'));
  QList<LayoutItem> items;
  items.reserve(rows);
  // Fields are slices of the text; a field holding a LF (skipped) is copied without it.
  std::array<QStringView, kLayoutItemFields> fields;
  // Holds the LF-free copy for each field slot, so the views in fields stay valid until
  // ItemFromFields copies them into the item.
  std::array<QString, kLayoutItemFields> cleaned;
  int count = 0;
  qsizetype start = 0;
  bool overflow = false;  // past the 24th field: the rest of the row is dropped
  // Closes the field running from start up to end. Once overflow is set it does nothing, so count
  // never exceeds kLayoutItemFields.
  auto endField = [&](qsizetype end) {
    if (overflow) return;
    QStringView field = QStringView(text).sliced(start, end - start);
    if (field.contains(QLatin1Char('\n'))) {
      cleaned[count] = field.toString().remove(QLatin1Char('\n'));
      field = cleaned[count];
    }
    fields[count++] = field;
  };
  for (qsizetype i = 0; i < text.size() && items.size() < rows; ++i) {
    const QChar ch = text[i];
    // An LF right at the start of a field is stepped over by moving start; an LF elsewhere stays
    // in the slice and is removed by endField.
    if (ch == QLatin1Char('\n') && i == start) {
      start = i + 1;  // the LF of CR LF
    } else if (ch == QLatin1Char('\r')) {
      endField(i);
      // The row is built from the fields seen so far. A CR on an empty row still yields an item
      // with all members at their defaults.
      items << ItemFromFields(fields.data(), count);
      count = 0;
      overflow = false;
      start = i + 1;
    } else if (ch == QLatin1Char('\t') && !overflow) {
      endField(i);
      // After the TAB that ends field 24, overflow turns further TABs and the closing field into
      // no-ops until the next CR resets it.
      overflow = count == kLayoutItemFields;
      start = i + 1;
    }
  }
  return items;
}

// A linear search that returns a copy of the first match; a duplicate key after it is never found.
std::optional<LayoutItem> FindLayoutItem(const QList<LayoutItem>& items, const QString& key) {
  for (const LayoutItem& item : items)
    if (item.key.compare(key, Qt::CaseInsensitive) == 0) return item;
  return std::nullopt;
}

LayoutSettingsCells::LayoutSettingsCells(const QString& text, int columnsPerRow) {
  // A column count below 1 becomes 1. Six columns give 3 rows and any other count gives 4, so the
  // grid has columns × rows cells, all starting empty.
  const int columns = columnsPerRow < 1 ? 1 : columnsPerRow;
  const int rows = columns == 6 ? 3 : 4;
  const int size = columns * rows;
  cells_.resize(size);
  // index is 1-based: a TAB moves to the next cell, and any other character is appended to the
  // current cell.
  int index = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == QLatin1Char('\t')) {
      ++index;
    } else if (ch == QLatin1Char('\r')) {
      // A CR jumps to the first cell of the next row. With 8 columns, cell 3 or cell 8 goes to (0
      // + 1) × 8 + 1 = 9, and cell 9 goes to 17.
      index = ((index - 1) / columns + 1) * columns + 1;
    } else if (ch == QLatin1Char('\n')) {
      if (i == text.size() - 1) --index;
      continue;
    } else {
      cells_[index - 1] += ch;
    }
    // Stops once a TAB or CR moves past the last cell, so nothing is appended outside the grid and
    // the rest of the text is ignored.
    if (index > size) break;
  }
}

QString LayoutSettingsCells::Cell(int index) const {
  return index >= 1 && index <= cells_.size() ? cells_[index - 1] : QString();
}

// Fields 15, 16 and 18 are written empty, matching ItemFromFields, which ignores them. The
// decimals go through NumberText and the two whole numbers are written plainly.
QStringList LayoutItemFields(const LayoutItem& item) {
  return {FlagText(item.print),
          FlagText(item.firstPageOnly),
          FlagText(item.shaded),
          FlagText(item.spareFlag),
          NumberText(item.x1),
          NumberText(item.y1),
          NumberText(item.x2),
          NumberText(item.y2),
          NumberText(item.width),
          NumberText(item.pitch),
          NumberText(item.spareNumber),
          item.spareText,
          QString::number(item.spareWhole),
          QString::number(item.color),
          QString(),
          QString(),
          item.fontName,
          QString(),
          NumberText(item.fontSize),
          FlagText(item.bold),
          FlagText(item.italic),
          FlagText(item.underline),
          item.spareText2,
          item.key};
}

QString LayoutItemsText(const QList<LayoutItem>& items) {
  QString text;
  for (const LayoutItem& item : items)
    text += LayoutItemFields(item).join(QLatin1Char('\t')) + QStringLiteral("\r\n");
  return text;
}

// Rebuilt on each call as a list of pointers to string literals, which live for the whole program.
QList<ItemKey> ListItemKeys() {
  return {{"Stt", "印刷開始座標"}, {"Pitch", "書類間"},      {"Ttl", "タイトル"},
          {"Pge", "ページ"},       {"Lin", "最初の罫線"},   {"Hed", "見出し"},
          {"Row", "最初の【行】"}, {"Anken", "最初の案件名"}, {"Obo1", "最初の覚書１"},
          {"Obo2", "最初の覚書２"}, {"Rsl", "最初の受注結果"}, {"Nbr", "最初の№"},
          {"Nme1", "最初の名前１"}, {"Nme2", "最初の名前２"}, {"Nme3", "最初の名前３"},
          {"Dte", "最初の見積日"}, {"PgeS", "最初の明細頁数"}, {"MnyInc", "最初の税込額"},
          {"MnyNon", "最初の税抜額"}, {"MnyTax", "最初の税額"}, {"Upd", "最初の更新日"}};
}

QList<ItemKey> BudgetItemKeys() {
  return {{"Stt", "印刷開始座標"},     {"Pitch", "行間"},           {"Sum", "合計"},
          {"Ttl", "タイトル"},         {"Pge", "ページ"},           {"Anken", "案件名"},
          {"Obo1", "＜覚書１＞"},      {"Obo2", "＜覚書２＞"},      {"Rsl", "受注結果"},
          {"Nbr", "№"},               {"Nme1", "名前１"},          {"Nme2", "名前２"},
          {"Nme3", "名前３"},          {"Dte", "見積日"},           {"Lin", "最初の罫線"},
          {"Hed", "見出し"},           {"Row", "最初の【行】"},     {"Prp", "最初の行属性"},
          {"Hin1", "最初の品名１"},    {"Hin2", "最初の品名２"},    {"Suu", "最初の数量"},
          {"Tni", "最初の単位"},       {"Tnk", "最初の単価"},       {"Kin", "最初の金額"},
          {"Tek", "最初の摘要"},       {"Rit", "最初の税率"},       {"Hyo", "最初の標準価格"},
          {"GenTnk", "最初の原価単価"}, {"GenKin", "最初の原価金額"}, {"AraTnk", "最初の粗利単価"},
          {"AraKin", "最初の粗利金額"}, {"AraRit", "最初の粗利率"},  {"PgeKin", "金額頁計"},
          {"PgeGen", "原価金額頁計"},  {"PgeAra", "粗利金額頁計"},  {"PgeRit", "頁粗利率"},
          {"EndRow", "以下余白"},      {"NxtPge", "次頁へ"},        {"MnyInc", "税込額"},
          {"MnyNon", "税抜額"},        {"MnyTax", "税額"}};
}

QList<ItemKey> DocItemKeys() {
  // Built once, on the first call, by a lambda in a function-local static; every later call
  // returns a copy of that list.
  static const QList<ItemKey> keys = [] {
    QList<ItemKey> k;
    static const char* const kCorners[] = {"左上グラデーション", "右上グラデーション",
                                           "左下グラデーション", "右下グラデーション"};
    static const char* const kEdges[] = {"＜上グラデーション＞", "＜下グラデーション＞",
                                         "＜左グラデーション＞", "＜右グラデーション＞"};
    static const char* const kCorKeys[] = {"Cor1", "Cor2", "Cor3", "Cor4"};
    static const char* const kLinKeys[] = {"Lin1", "Lin2", "Lin3", "Lin4"};
    k << ItemKey{"Stt", "印刷開始座標"};
    for (int i = 0; i < 4; ++i) k << ItemKey{kCorKeys[i], kCorners[i]};
    for (int i = 0; i < 4; ++i) k << ItemKey{kLinKeys[i], kEdges[i]};
    static const char* const kLogoKeys[] = {"Lgo01", "Lgo02", "Lgo03", "Lgo04", "Lgo05", "Lgo06",
                                            "Lgo07", "Lgo08", "Lgo09", "Lgo10", "Lgo11", "Lgo12"};
    static const char* const kLogoLabels[] = {"ロゴ画像１", "ロゴ画像２", "ロゴ画像３",
                                              "ロゴ画像４", "ロゴ画像５", "ロゴ画像６",
                                              "ロゴ画像７", "ロゴ画像８", "ロゴ画像９",
                                              "ロゴ画像１０", "ロゴ画像１１", "ロゴ画像１２"};
    for (int i = 0; i < 12; ++i) k << ItemKey{kLogoKeys[i], kLogoLabels[i]};
    k << ItemKey{"Pge", "ページ"} << ItemKey{"Anken", "案件名"} << ItemKey{"Obo1", "＜覚書１＞"}
      << ItemKey{"Obo2", "＜覚書２＞"} << ItemKey{"Nbr", "№"} << ItemKey{"Zip", "郵便番号"}
      << ItemKey{"Adr1", "住所１"} << ItemKey{"Adr2", "住所２"} << ItemKey{"Nme1", "名前１"}
      << ItemKey{"Nme2", "名前２"} << ItemKey{"Nme3", "名前３"};
    static const char* const kCopKeys[] = {"Cop01", "Cop02", "Cop03", "Cop04", "Cop05",
                                           "Cop06", "Cop07", "Cop08", "Cop09", "Cop10"};
    static const char* const kCopLabels[] = {"自社名等１", "自社名等２", "自社名等３",
                                             "自社名等４", "自社名等５", "自社名等６",
                                             "自社名等７", "自社名等８", "自社名等９",
                                             "自社名等１０"};
    for (int i = 0; i < 10; ++i) k << ItemKey{kCopKeys[i], kCopLabels[i]};
    k << ItemKey{"StampFra", "印鑑枠"} << ItemKey{"StampHed", "印鑑枠見出し"}
      << ItemKey{"Dte", "日付"} << ItemKey{"AaoDoc", "印刷書類名"}
      << ItemKey{"AaoDocX", "＜印刷書類名影＞"};
    static const char* const kDocKeys[] = {"AaoDoc1", "AaoDoc2", "AaoDoc3", "AaoDoc4",
                                           "AaoDoc5", "AaoDoc6", "AaoDoc7"};
    static const char* const kDocLabels[] = {"印刷書類文１", "印刷書類文２", "印刷書類文３",
                                             "印刷書類文４", "印刷書類文５", "印刷書類文６",
                                             "印刷書類文７"};
    for (int i = 0; i < 7; ++i) k << ItemKey{kDocKeys[i], kDocLabels[i]};
    k << ItemKey{"MnyPut", "提示金額"} << ItemKey{"AamFra", "明細枠"}
      << ItemKey{"AamHed", "明細見出し"} << ItemKey{"AamCon", "明細本文"}
      << ItemKey{"RowAam1", "明細奇数行"} << ItemKey{"RowAam2", "明細偶数行"}
      << ItemKey{"RowTuu", "通常行"} << ItemKey{"RowNeb", "値引行"} << ItemKey{"RowSumS", "小計行"}
      << ItemKey{"RowSumM", "中計行"} << ItemKey{"RowSumL", "大計行"} << ItemKey{"RowMmo", "メモ行"}
      << ItemKey{"Hin1", "品名１"} << ItemKey{"Hin2", "品名２"} << ItemKey{"Suu", "数量"}
      << ItemKey{"Tni", "単位"} << ItemKey{"Tnk", "単価"} << ItemKey{"Kin", "金額"}
      << ItemKey{"Tek", "摘要"} << ItemKey{"Rit", "＜税率＞"} << ItemKey{"Hyo", "＜標準価格＞"}
      << ItemKey{"GenTnk", "＜原価単価＞"} << ItemKey{"GenKin", "＜原価金額＞"}
      << ItemKey{"AraTnk", "＜粗利単価＞"} << ItemKey{"AraKin", "＜粗利金額＞"}
      << ItemKey{"AraRit", "＜粗利率＞"} << ItemKey{"EndRow", "以下余白"}
      << ItemKey{"NxtPge", "次頁へ"} << ItemKey{"SumHed", "明細合計見出し"}
      << ItemKey{"MnyInc", "税込額"} << ItemKey{"MnyNon", "税抜額"} << ItemKey{"MnyTax", "税額"}
      << ItemKey{"AarHed", "備考見出し"} << ItemKey{"AarCon", "備考本文"};
    // Qualified invoices (適格請求書): printed only when the document's switch is on.
    k << ItemKey{"Trn", "登録番号"} << ItemKey{"RatSum", "税率別合計"}
      << ItemKey{"RedMrk", "軽減税率マーク"} << ItemKey{"RedLgd", "軽減税率の説明"};
    // There are 88 keys up to here; the 4 qualified-invoice keys bring the list to 92.
    return k;
  }();
  return keys;
}

bool IsHiddenItemLabel(const QString& label) {
  // Both the opening ＜ and the closing ＞ must be the full-width forms; a label with only one of
  // them is shown.
  return label.startsWith(QStringLiteral("＜")) && label.endsWith(QStringLiteral("＞"));
}

}  // namespace lks
