/*
 * Tests PrintDrawing by reading back the ops it leaves on a RecordingSurface. Each test draws
 * through the fixture's drawing object, which wraps the surface and job with an origin of (5, 10),
 * and then checks the recorded ops of page one. SetUp starts the document and picks a 10 pt font,
 * so text widths and heights follow from the font size alone. Boxes are in millimetres, and kPt
 * converts the point sizes the tests reason in. The cases cover cutting and placing boxed text,
 * layout items and their modes, lines, filled boxes, gradients and shaded titles.
 */
#include "core/print/print_drawing.h"

#include <gtest/gtest.h>

#include "core/print/print_job.h"
#include "core/print/recording_surface.h"
#include "core/store/store_fixtures.h"  // PrintTo for QString

using namespace lks;

namespace {

// Millimetres per point, 25.4 mm an inch over 72 points an inch, so 5 pt is about 1.764 mm.
constexpr double kPt = 25.4 / 72;

class PrintDrawingTest : public ::testing::Test {
 protected:
  RecordingSurface surface;
  PrintJob job;
  // Members are initialised in declaration order, so surface and job already exist when drawing is
  // built. The test at ItemText shows the (5, 10) origin being added to item positions.
  PrintDrawing drawing{surface, job, 5, 10};
  void SetUp() override {
    surface.StartDocument();
    surface.SetFont({QStringLiteral("x"), 10, false, false, false});
  }
  // The most recent op on page one; callers must have drawn at least once.
  const RecordedOp& Last() const { return surface.pages[0].last(); }
};

// 10 pt: a half-width character measures 5 pt, "..." 15 pt.
TEST_F(PrintDrawingTest, BoxedTextIsCutWithAnEllipsis) {
  struct Case {
    const char* alignment;
    const char* text;
    double room;  // in half-width characters
    const char* drawn;
  };
  const Case cases[] = {
      {"左中", "abcdef", 10, "abcdef"},  // 6 + 3 < 10: fits with room for "..."
      {"左中", "abcdef", 9.5, "abcdef"},
      {"左中", "abcdef", 9, "abcde..."},  // only without "..." would it fit: the last one goes
      {"左中", "abcdef", 6, "ab..."},
      {"中央", "abcdef", 4, "..."},
      {"左上", "abcdef", 2, "..."},
      {"右中", "abcdef", 2, "abcdef"},  // right-aligned texts are never cut
  };
  for (const Case& c : cases) {
    // Turns half-width characters into millimetres: a room of 9 is 45 pt, about 15.875 mm.
    const double room = c.room * 5 * kPt;
    drawing.DrawBoxedText(QString::fromUtf8(c.alignment), Qt::black, {0, 0, room, 10}, QString::fromUtf8(c.text));
    EXPECT_EQ(Last().text, QString::fromUtf8(c.drawn)) << c.alignment << " " << c.room;
  }
}

TEST_F(PrintDrawingTest, BoxedTextPlacement) {
  // The box {10, 20, 110, 30} is 100 mm wide and 10 mm high. w6 is six characters at 5 pt each,
  // and h is the 10 pt line height, both in millimetres.
  const double w6 = 6 * 5 * kPt, h = 10 * kPt;
  struct Case {
    const char* alignment;
    double x, y;
  };
  const Case cases[] = {{"左上", 10, 20},
                        {"右中", 110 - w6, 20 + (10 - h) / 2},
                        {"中央", 10 + (100 - w6) / 2, 20 + (10 - h) / 2},
                        {"左下", 10, 30 - h}};
  for (const Case& c : cases) {
    drawing.DrawBoxedText(QString::fromUtf8(c.alignment), Qt::red, {10, 20, 110, 30}, "abcdef");
    EXPECT_NEAR(Last().x1, c.x, 1e-9) << c.alignment;
    EXPECT_NEAR(Last().y1, c.y, 1e-9) << c.alignment;
    EXPECT_EQ(Last().color, QColor(Qt::red));
  }
  // Bold measures 5 % wider and 1 % higher.
  surface.SetFont({QStringLiteral("x"), 10, true, false, false});
  drawing.DrawBoxedText("右下", Qt::black, {10, 20, 110, 30}, "abcdef");
  EXPECT_NEAR(Last().x1, 110 - w6 * 1.05, 1e-9);
  EXPECT_NEAR(Last().y1, 30 - h * 1.01, 1e-9);
}

TEST_F(PrintDrawingTest, ItemTextUsesTheItemsFontColourBoxAndPageRule) {
  // With fontSize 0 the test expects the face ＭＳ Ｐゴシック at 10 pt. Colour 255 is expected as pure
  // red (255, 0, 0).
  LayoutItem item;
  item.print = true;
  item.firstPageOnly = true;
  item.x1 = 20, item.y1 = 30;
  item.color = 255;
  item.fontSize = 0;
  item.bold = true;
  EXPECT_TRUE(drawing.DrawItemText(item, 0, 1, "左上", "abc", false));
  EXPECT_EQ(Last().text, "abc");
  EXPECT_EQ((std::array{Last().x1, Last().y1}), (std::array{25.0, 40.0})) << "origin (5, 10) added";
  EXPECT_EQ(Last().font, (SurfaceFont{"ＭＳ Ｐゴシック", 10, true, false, false}));
  EXPECT_EQ(Last().color, QColor(255, 0, 0));
  const qsizetype ops = surface.pages[0].size();
  // firstPageOnly skips page 2, but the call still returns true.
  EXPECT_TRUE(drawing.DrawItemText(item, 0, 2, "左上", "page 2", false));
  EXPECT_EQ(surface.pages[0].size(), ops) << "１頁のみ: nothing on page 2";
  // An item with print off draws nothing and still returns true.
  item.print = false;
  EXPECT_TRUE(drawing.DrawItemText(item, 0, 0, "左上", "off", false));
  EXPECT_EQ(surface.pages[0].size(), ops);
  // Mode 1 only sets the font, mode 2 only draws.
  item.print = true;
  item.fontName = "ＭＳ 明朝";
  item.fontSize = 14;
  EXPECT_TRUE(drawing.DrawItemText(item, 1, 0, "左上", "no", false));
  EXPECT_EQ(surface.pages[0].size(), ops);
  EXPECT_EQ(surface.Font().name, "ＭＳ 明朝");
  surface.SetFont({"other", 8, false, false, false});
  // Mode 2 keeps the surface's current 8 pt font instead of the item's. Right alignment in the 50
  // mm box shifted by the origin's 5 gives 5 + 50 - 2 * 4 * kPt for two 4 pt characters.
  EXPECT_TRUE(drawing.DrawItemText(item, 2, 0, "右上", "xy", false, MmBox{0, 0, 50, 5}));
  EXPECT_EQ(Last().font.name, "other");
  EXPECT_NEAR(Last().x1, 5 + 50 - 2 * 4 * kPt, 1e-9);
  // Clearing continueRun makes DrawItemText return false.
  job.continueRun = false;
  EXPECT_FALSE(drawing.DrawItemText(item, 0, 0, "左上", "stop", false));
}

TEST_F(PrintDrawingTest, LinesBoxesAndGradients) {
  // Three ops are recorded, and the second is a vertical line at x 4 from y 1 to 9.
  drawing.DrawLines("Y", Qt::blue, 0.5, 1, 9, 2, -1, 4, 0);
  ASSERT_EQ(surface.pages[0].size(), 3);
  EXPECT_EQ((std::array{surface.pages[0][1].x1, surface.pages[0][1].y1, surface.pages[0][1].x2,
                        surface.pages[0][1].y2}),
            (std::array{4.0, 1.0, 4.0, 9.0}));
  drawing.DrawLines("x", Qt::blue, 0.5, 1, 9, 3);
  EXPECT_EQ((std::array{Last().x1, Last().y1, Last().x2, Last().y2}), (std::array{1.0, 3.0, 9.0, 3.0}));
  // Width 0 leaves the outline invisible while the fill stays solid.
  drawing.DrawFilledBox(Qt::black, Qt::green, 0, 0, {1, 2, 3, 4});
  EXPECT_EQ(Last().penStyle, PenStyle::Invisible) << "width 0: no outline";
  EXPECT_EQ(Last().brushStyle, BrushStyle::Solid);
  drawing.DrawFilledBox(Qt::black, Qt::green, 1, 0.3, {1, 2, 3, 4});
  EXPECT_EQ(Last().penStyle, PenStyle::Solid);
  EXPECT_EQ(Last().brushStyle, BrushStyle::Transparent);
  struct Band {
    int kind;
    int lines;
  };
  // Kind 1 draws 512 lines and kinds 2 and 3 draw 256. Each starts black with a 0.1 pen, kind 3
  // from y 50 and the others from y 0.
  for (const Band& b : {Band{1, 512}, Band{2, 256}, Band{3, 256}}) {
    surface.pages[0].clear();
    drawing.DrawGradientBand("y", b.kind, {0, 50, 10, 0}, 1);
    EXPECT_EQ(surface.pages[0].size(), b.lines) << b.kind;
    const RecordedOp& first = surface.pages[0].first();
    EXPECT_EQ(first.color, QColor(0, 0, 0)) << "darkest at the edge";
    EXPECT_NEAR(first.penWidth, 0.1, 1e-12);
    EXPECT_EQ(first.y1, b.kind == 3 ? 50.0 : 0.0) << b.kind;
  }
  surface.pages[0].clear();
  // 192 ops in all. The first is in (255, 64, 64), and the second moves 0.1 in from 100 on both y1
  // and x2.
  drawing.DrawGradientCorner(4, 100, 100, 25, 4);
  ASSERT_EQ(surface.pages[0].size(), 192);
  EXPECT_EQ(surface.pages[0][0].color, QColor(255, 64, 64));
  EXPECT_NEAR(surface.pages[0][1].y1, 100 - 0.1, 1e-12);
  EXPECT_NEAR(surface.pages[0][1].x2, 100 - 0.1, 1e-12);
}

// A rounded box without outline, then the text in white. The box reaches 4 mm beyond the text on
// every side: from (16, 26) to the text's right and bottom plus 4.
TEST_F(PrintDrawingTest, ShadedTitleBoxAroundTheText) {
  drawing.DrawShadedTitle(true, Qt::blue, Qt::white, 20, 30, 4, "AB");
  ASSERT_EQ(surface.pages[0].size(), 2);
  const RecordedOp& box = surface.pages[0][0];
  EXPECT_TRUE(box.rounded);
  EXPECT_EQ(box.penStyle, PenStyle::Invisible);
  EXPECT_NEAR(box.x2, 20 + 4 + 2 * 5 * kPt, 1e-9);
  EXPECT_NEAR(box.y2, 30 + 4 + 10 * kPt, 1e-9);
  EXPECT_EQ((std::array{box.x1, box.y1}), (std::array{16.0, 26.0}));
  EXPECT_EQ(Last().color, QColor(Qt::white));
  surface.SetFont({"x", 10, false, true, false});
  drawing.DrawShadedTitle(false, Qt::blue, Qt::white, 20, 30, 4, "AB");
  EXPECT_NEAR(surface.pages[0][2].x2, 20 + 4 + 3 * 5 * kPt, 1e-9) << "italic: one blank wider";
}

}  // namespace
