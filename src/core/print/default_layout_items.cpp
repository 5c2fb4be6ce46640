/*
 * Builds the default layout item texts for document layouts 1..6, the list print and the budget
 * print. Each builder starts an ItemSet from that print's item keys, with every item printed at 10
 * pt. It then sets positions, fonts, widths and flags item by item, and returns LayoutItemsText of
 * the whole set. The six document layouts share one sequence of settings in DefaultDocLayoutItems;
 * ShapeOf supplies only the coordinates and sizes in which they differ.
 */
#include "core/print/default_layout_items.h"

#include <QList>

#include "core/print/layout_item.h"

namespace lks {

namespace {

constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kBlue = 16711680;
constexpr int kWhite = 16777215;
constexpr int kPaleCyan = 16777184;
constexpr int kPaleYellow = 14745599;
constexpr int kButtonShadow = -2147483632;

// Items of a layout by key, every one printed at 10 pt until told otherwise.
class ItemSet {
 public:
  // Items keep the order of keys, which is the order Text passes them to LayoutItemsText. Only
  // key, print and fontSize are set here; every other field keeps LayoutItem's own initial value.
  explicit ItemSet(const QList<ItemKey>& keys) {
    for (const ItemKey& k : keys) {
      LayoutItem item;
      item.key = QString::fromUtf8(k.key);
      item.print = true;
      item.fontSize = 10;
      items_ << item;
    }
  }
  // The lookup is linear. A key that was not among the construction keys reaches Q_UNREACHABLE, so
  // every key named in the builders must be one the key list provides.
  LayoutItem& operator[](const QString& key) {
    for (LayoutItem& item : items_)
      if (item.key == key) return item;
    Q_UNREACHABLE();
  }
  // Sets only the top-left corner and returns the item, so a call can chain into Font or go on to
  // set x2, width or pitch.
  LayoutItem& At(const char* key, float x1, float y1) {
    LayoutItem& item = (*this)[QString::fromUtf8(key)];
    item.x1 = x1;
    item.y1 = y1;
    return item;
  }
  QString Text() const { return LayoutItemsText(items_); }

 private:
  QList<LayoutItem> items_;
};

// Sets all four fields at once. A call that leaves out underline or color sets them to false and
// kBlack.
LayoutItem& Font(LayoutItem& item, float size, bool bold, bool underline = false, int color = kBlack) {
  item.fontSize = size;
  item.bold = bold;
  item.underline = underline;
  item.color = color;
  return item;
}

// Numbered("Cop", 3, 2) gives "Cop03" and Numbered("Lin", 4, 1) gives "Lin4".
QString Numbered(const char* prefix, int i, int digits) {
  return QString::fromUtf8(prefix) + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0'));
}

// What the six default document layouts differ in.
struct DocShape {
  // The initial values are layout 1's, and every other layout starts from them.
  float sttX = 5, cornerX = 185, cornerY = 275, cornerWidth = 50;
  float pgeX = 165;
  float nbrX = 5, nbrY = 5;
  bool addressee = false;  // window-envelope addressee: Zip, Adr1, Adr2 printed
  float nmeX = 0, nmeY[3] = {25, 31, 37}, nmeSize = 14;
  bool nmeUnderline = true;
  float copX = 125, copY = 33, copStartY = 39;
  float stampX1 = 130, stampY1 = 78, stampX2 = 185, stampY2 = 100, stampHedY2 = 83;
  float dteX = 160, dteY = 7.5f;
  float docX = 80, docY = 10, docMargin = 4, docSize = 20;
  float doc1Y = 56, doc2Y = 60;
  float putX = 0, putY = 95, putSize = 12;
  float fraY = 105, hedPitch = 7, conPitch = 6;
  // Column widths in the order Hin1, Hin2, Suu, Tni, Tnk, Kin, Tek, matched by index in
  // DefaultDocLayoutItems.
  float widths[7] = {65, 30, 12.5f, 12.5f, 15, 20, 30};
  float nxtY = 2, nxtPitch = 7, sumPitch = 7;
  float aarHedY = 255, aarConY = 260, aarPitch = 4;
};

DocShape ShapeOf(int n) {
  DocShape s;
  // Each case overrides only the fields in which its layout differs from layout 1.
  switch (n) {
    case 2:
      s.nbrX = 115, s.nbrY = 0, s.addressee = true;
      s.nmeX = 10, s.nmeY[0] = 20, s.nmeY[1] = 25, s.nmeY[2] = 30, s.nmeSize = 12;
      s.nmeUnderline = false;
      s.docX = 120, s.docY = 15;
      break;
    case 3:
      s.cornerX = 160, s.cornerY = 235, s.cornerWidth = 40, s.pgeX = 140;
      s.nbrX = 5, s.nbrY = 0;
      s.nmeY[0] = 20, s.nmeY[1] = 26, s.nmeY[2] = 31, s.nmeSize = 13;
      s.copX = 105, s.copY = 24, s.copStartY = 30;
      s.stampX1 = 110, s.stampY1 = 66, s.stampX2 = 160, s.stampY2 = 85, s.stampHedY2 = 71;
      s.dteX = 135, s.dteY = 5;
      s.docX = 70, s.docY = 5, s.docMargin = 3, s.docSize = 16;
      s.doc1Y = 51, s.doc2Y = 55;
      s.putX = 0, s.putY = 90, s.putSize = 11;
      s.fraY = 97, s.hedPitch = 6, s.conPitch = 4.7f;
      s.widths[0] = 55, s.widths[1] = 20, s.widths[6] = 25;
      s.nxtY = 1.5f, s.nxtPitch = 6, s.sumPitch = 6;
      s.aarHedY = 220, s.aarConY = 225, s.aarPitch = 3.5f;
      break;
    case 4:
    case 5:
      s.sttX = 10, s.cornerX = 270, s.cornerY = 190, s.pgeX = 240;
      s.nmeY[0] = 40, s.nmeY[1] = 47, s.nmeY[2] = 54;
      s.copX = 175, s.copY = 74, s.copStartY = 80;
      s.stampX1 = 180, s.stampY1 = 140, s.stampX2 = 250, s.stampY2 = 170, s.stampHedY2 = 146;
      s.dteX = 235, s.dteY = 7.5f;
      s.docX = 120, s.docY = 10, s.docMargin = 5;
      s.doc1Y = 85, s.doc2Y = 89;
      s.putX = 10, s.putY = 130, s.putSize = 14;
      s.fraY = 12;
      s.widths[0] = 90, s.widths[1] = 50, s.widths[2] = 15, s.widths[3] = 15;
      s.widths[4] = 20, s.widths[5] = 25, s.widths[6] = 50;
      s.aarHedY = 170, s.aarConY = 175;
      // Layout 5 starts from layout 4's values, then takes layout 2's addressee changes with its
      // own number and title positions.
      if (n == 5) {
        s.nbrX = 155, s.nbrY = 5, s.addressee = true;
        s.nmeX = 10, s.nmeY[0] = 20, s.nmeY[1] = 25, s.nmeY[2] = 30, s.nmeSize = 12;
        s.nmeUnderline = false;
        s.docX = 160, s.docY = 20;
      }
      break;
    case 6:
      s.sttX = 10, s.cornerX = 230, s.cornerY = 160, s.cornerWidth = 40, s.pgeX = 200;
      s.nbrX = 5, s.nbrY = 0;
      s.nmeY[0] = 30, s.nmeY[1] = 37, s.nmeY[2] = 44;
      s.copX = 145, s.copY = 64, s.copStartY = 70;
      s.stampX1 = 150, s.stampY1 = 120, s.stampX2 = 210, s.stampY2 = 150, s.stampHedY2 = 126;
      s.dteX = 195, s.dteY = 5;
      s.docX = 100, s.docY = 7.5f, s.docMargin = 5;
      s.doc1Y = 70, s.doc2Y = 74;
      s.putX = 5, s.putY = 110, s.putSize = 14;
      s.fraY = 7.5f, s.hedPitch = 6, s.conPitch = 5.5f;
      s.widths[0] = 80, s.widths[1] = 35, s.widths[4] = 20, s.widths[5] = 25, s.widths[6] = 35;
      s.nxtY = 1.5f, s.nxtPitch = 6, s.sumPitch = 6;
      s.aarHedY = 145, s.aarConY = 150, s.aarPitch = 3.5f;
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

QString DefaultDocLayoutItems(int n) {
  // Any number outside 1..6, such as 0 or 7, gives layout 1.
  const DocShape s = ShapeOf(n >= 1 && n <= 6 ? n : 1);
  ItemSet items(DocItemKeys());
  items.At("Stt", s.sttX, 5);
  for (int i = 1; i <= 4; ++i) {
    // Cor1..Cor4 are not printed. Each starts at (0, 0) and shares the same x2, y2 and width from
    // the shape.
    LayoutItem& cor = items.At(Numbered("Cor", i, 1).toUtf8().constData(), 0, 0);
    cor.print = false;
    cor.x2 = s.cornerX;
    cor.y2 = s.cornerY;
    cor.width = s.cornerWidth;
  }
  for (int i = 1; i <= 4; ++i) items[Numbered("Lin", i, 1)].print = false;
  for (int i = 1; i <= 12; ++i) items[Numbered("Lgo", i, 2)].print = false;
  Font(items.At("Pge", s.pgeX, 0), 10, false, true);
  Font(items.At("Nbr", s.nbrX, s.nbrY), 10, false, true);
  for (int i = 1; i <= 3; ++i)
    Font(items.At(Numbered("Nme", i, 1).toUtf8().constData(), s.nmeX, s.nmeY[i - 1]), s.nmeSize,
         true, s.nmeUnderline);
  // Zip, Adr1 and Adr2 are printed and placed only when the shape has an addressee; otherwise they
  // keep the ItemSet's initial position.
  for (const char* key : {"Zip", "Adr1", "Adr2"}) items[QString::fromUtf8(key)].print = s.addressee;
  if (s.addressee) {
    items.At("Zip", 10, 5);
    items.At("Adr1", 10, 9);
    items.At("Adr2", 10, 13);
  }
  for (const char* key : {"Anken", "Obo1", "Obo2"}) items[QString::fromUtf8(key)].print = false;
  Font(items.At("Cop01", s.copX, s.copY), 12, true);
  // Cop02..Cop10 sit 5 to the right of Cop01 and 4 apart. In layout 1, Cop02 is at y 39 and Cop10
  // at 39 + 4 × 8 = 71.
  for (int i = 2; i <= 10; ++i)
    items.At(Numbered("Cop", i, 2).toUtf8().constData(), s.copX + 5, s.copStartY + 4 * (i - 2));
  LayoutItem& stamp = items.At("StampFra", s.stampX1, s.stampY1);
  stamp.firstPageOnly = true;
  stamp.x2 = s.stampX2;
  stamp.y2 = s.stampY2;
  // StampHed shares the frame's top-left corner and x2 but ends at stampHedY2. In layout 1 it
  // spans y 78..83 inside a frame spanning 78..100.
  LayoutItem& stampHed = Font(items.At("StampHed", s.stampX1, s.stampY1), 10, true, false, kWhite);
  stampHed.firstPageOnly = true;
  stampHed.shaded = true;
  stampHed.x2 = s.stampX2;
  stampHed.y2 = s.stampHedY2;
  Font(items.At("Dte", s.dteX, s.dteY), 10, false, true);
  LayoutItem& title = Font(items.At("AaoDoc", s.docX, s.docY), s.docSize, true, false, kWhite);
  title.shaded = true;
  title.pitch = s.docMargin;
  // AaoDocX takes the title's position, with pitch 2 and colour kButtonShadow.
  LayoutItem& shadow = items.At("AaoDocX", s.docX, s.docY);
  shadow.pitch = 2;
  shadow.color = kButtonShadow;
  for (int i = 1; i <= 7; ++i) {
    // AaoDoc1 starts at x 0 and doc1Y. AaoDoc2..AaoDoc7 start at x 5 from doc2Y, 4 apart, so
    // layout 1 puts AaoDoc2 at 60 and AaoDoc7 at 80.
    LayoutItem& text = i == 1 ? items.At("AaoDoc1", 0, s.doc1Y)
                              : items.At(Numbered("AaoDoc", i, 1).toUtf8().constData(), 5,
                                         s.doc2Y + 4 * (i - 2));
    text.firstPageOnly = true;
  }
  Font(items.At("MnyPut", s.putX, s.putY), s.putSize, true, true).firstPageOnly = true;
  items.At("AamFra", 0, s.fraY);
  LayoutItem& heading = Font(items["AamHed"], 10, true, false, kWhite);
  heading.shaded = true;
  heading.pitch = s.hedPitch;
  items["AamCon"].pitch = s.conPitch;
  // RowAam1 and RowAam2 are both shaded, one in kPaleCyan and the other in kPaleYellow.
  LayoutItem& odd = items["RowAam1"];
  odd.shaded = true;
  odd.color = kPaleCyan;
  LayoutItem& even = items["RowAam2"];
  even.shaded = true;
  even.color = kPaleYellow;
  for (const char* key : {"RowTuu", "RowSumS", "RowSumM", "RowSumL", "RowMmo"})
    Font(items[QString::fromUtf8(key)], 9, false);
  Font(items["RowNeb"], 9, false, false, kRed);
  const char* const columns[] = {"Hin1", "Hin2", "Suu", "Tni", "Tnk", "Kin", "Tek"};
  // Layout 4 gives Hin1 a width of 90 and Tek a width of 50; layout 1 gives 65 and 30.
  for (int i = 0; i < 7; ++i) items[QString::fromUtf8(columns[i])].width = s.widths[i];
  // These seven columns are not printed, each with width 10.
  for (const char* key : {"Rit", "Hyo", "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"}) {
    LayoutItem& column = items[QString::fromUtf8(key)];
    column.print = false;
    column.width = 10;
  }
  Font(items["EndRow"], 9, false);
  LayoutItem& next = Font(items.At("NxtPge", 10, s.nxtY), 9, true);
  next.pitch = s.nxtPitch;
  LayoutItem& sumHed = items["SumHed"];
  sumHed.shaded = true;
  sumHed.pitch = s.sumPitch;
  for (const char* key : {"MnyInc", "MnyNon", "MnyTax"}) Font(items[QString::fromUtf8(key)], 10, true);
  Font(items.At("AarHed", 5, s.aarHedY), 10, true);
  items.At("AarCon", 10, s.aarConY).pitch = s.aarPitch;
  // Qualified invoices. The registration number under the stamp frame, the
  // free band between the sender's block and the details; the per-rate lines
  // and the legend beside the total lines, left of them (offsets from the
  // detail frame's left edge and the first total line).
  Font(items.At("Trn", s.stampX1, s.stampY2 + 1), 9, false);
  LayoutItem& rates = Font(items.At("RatSum", 2, 0), 9, false);
  // RatSum uses the total lines' pitch, so each per-rate line lines up with a total line.
  rates.pitch = s.sumPitch;
  Font(items["RedMrk"], 9, false);
  Font(items["RedLgd"], 8, false);
  return items.Text();
}

QString DefaultListLayoutItems() {
  ItemSet items(ListItemKeys());
  items.At("Stt", 5, 5);
  // The Pitch item carries the list's row spacing, 15.
  items["Pitch"].pitch = 15;
  Font(items.At("Ttl", 0, 0), 16, false);
  Font(items.At("Pge", 250, 0), 10, false, true);
  LayoutItem& rule = items.At("Lin", 0, 10);
  rule.x2 = 270;
  rule.color = kBlue;
  Font(items["Hed"], 10, true);
  // Row ends at x2 15 and is coloured kRed. The three amounts below share x1 0 and y 20 and differ
  // only in x2: 120, 170 and 220.
  LayoutItem& row = items.At("Row", 0, 12);
  row.x2 = 15;
  row.color = kRed;
  items.At("Anken", 20, 12);
  items.At("Obo1", 95, 12);
  items.At("Obo2", 170, 12);
  items.At("Rsl", 245, 12);
  items.At("Nbr", 20, 16);
  items.At("Nme1", 50, 16);
  items.At("Nme2", 125, 16);
  items.At("Nme3", 200, 16);
  items.At("Dte", 20, 20);
  items.At("PgeS", 0, 20).x2 = 70;
  Font(items.At("MnyInc", 0, 20), 10, true, true).x2 = 120;
  Font(items.At("MnyNon", 0, 20), 10, false, true).x2 = 170;
  Font(items.At("MnyTax", 0, 20), 10, false, true).x2 = 220;
  items.At("Upd", 230, 20);
  return items.Text();
}

QString DefaultBudgetLayoutItems() {
  ItemSet items(BudgetItemKeys());
  items.At("Stt", 5, 5);
  // In the budget, Pitch is 7.6 and Sum is 6.
  items["Pitch"].pitch = 7.6f;
  items["Sum"].pitch = 6;
  Font(items.At("Ttl", 0, 0), 16, false);
  items.At("Pge", 250, 0);
  items.At("Anken", 45, 2);
  items.At("Nbr", 120, 2);
  items.At("Dte", 170, 2);
  items.At("Rsl", 220, 2);
  items.At("Nme1", 45, 6);
  items.At("Nme2", 120, 6);
  items.At("Nme3", 195, 6);
  items["Obo1"].print = false;
  items["Obo2"].print = false;
  LayoutItem& rule = items.At("Lin", 0, 13);
  rule.x2 = 270;
  rule.color = kBlue;
  Font(items["Hed"], 9, true);
  // The detail row spans two lines: left-aligned items by x1, right-aligned by x2.
  Font(items.At("Row", 0, 14), 9, false, false, kRed).x2 = 10;
  struct Place {
    const char* key;
    float x;
    bool right;
    float y;
  };
  // A right-aligned place gets x1 0 and x2 set to x. For example, Suu ends at 115 on the first
  // line (y 14), and Tnk ends at 115 on the second line (y 17).
  const Place places[] = {{"Prp", 15, false, 14},    {"Hin1", 30, false, 14},  {"Suu", 115, true, 14},
                          {"Tni", 120, false, 14},   {"Tek", 140, false, 14},  {"Rit", 205, true, 14},
                          {"Hyo", 235, true, 14},    {"AraRit", 265, true, 14}, {"Hin2", 30, false, 17},
                          {"Tnk", 115, true, 17},    {"Kin", 145, true, 17},   {"GenTnk", 175, true, 17},
                          {"GenKin", 205, true, 17}, {"AraTnk", 235, true, 17}, {"AraKin", 265, true, 17}};
  for (const Place& p : places) {
    LayoutItem& item = Font(items.At(p.key, p.right ? 0 : p.x, p.y), 9, false);
    if (p.right) item.x2 = p.x;
  }
  // Kin is made bold after the loop has set every detail item to regular.
  items["Kin"].bold = true;
  const Place sums[] = {{"PgeKin", 40, false, 0}, {"PgeGen", 100, false, 0}, {"PgeAra", 160, false, 0},
                        {"PgeRit", 220, false, 0}, {"EndRow", 20, false, 0}, {"NxtPge", 40, false, 0},
                        {"MnyInc", 100, false, 0}, {"MnyNon", 160, false, 0}, {"MnyTax", 220, false, 0}};
  // Every total item is set to 10 pt bold at y 0. EndRow is then made regular again, and the last
  // four are underlined.
  for (const Place& p : sums) Font(items.At(p.key, p.x, p.y), 10, true);
  items["EndRow"].bold = false;
  for (const char* key : {"NxtPge", "MnyInc", "MnyNon", "MnyTax"})
    items[QString::fromUtf8(key)].underline = true;
  return items.Text();
}

}  // namespace lks
