/*
 * Prints sample documents through the print fixture onto a RecordingSurface, which keeps every
 * drawing operation per page, then checks pages, texts, positions, colours and the run's outcome.
 * Fill loads a sample for a layout number, optionally with a row count, and Run draws it; a second
 * Run argument picks the document kind. The tests then read texts back with FindText or filter
 * pages for rectangles and lines. Expected positions are rebuilt in millimetres from the layout's
 * origin, its details frame and the heading and row heights, so SlotTop and kPt turn a row slot
 * and a point size into the coordinates the printer should use.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "core/calc/document_totals.h"
#include "core/calc/decimal_text.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/print/print_options.h"
#include "core/print/recording_surface.h"
#include "print_fixture.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

// Millimetres per point: 25.4 mm per inch over 72 points. For example, 9 pt is 3.175 mm.
constexpr double kPt = 25.4 / 72;

// Layout 1: origin (5, 5), details from y 105, heading 7 mm, rows 6 mm.
double SlotTop(int k) { return 5 + 105 + 7 + 6 * (k - 1); }

// Collects one page's solid rectangles in one brush colour, in drawing order. Pages count from 1,
// while the surface's list is indexed from 0.
QList<RecordedOp> Rectangles(const RecordingSurface& s, int page, const QColor& brush) {
  QList<RecordedOp> found;
  for (const RecordedOp& op : s.pages[page - 1])
    if (op.kind == RecordedOp::Rectangle && op.brushStyle == BrushStyle::Solid && op.brush == brush) found << op;
  return found;
}

// Slot 26 lies one past the 25 rows of page 1, so SlotTop(26) = 5 + 105 + 7 + 150 = 267 is the
// bottom of the frame, and the next-page mark sits 2 mm below it.
TEST_F(PrintTest, ThirtyRowsOnTwentyFivePerPageMakeTwoPages) {
  Fill(1);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  ASSERT_EQ(s.PageCount(), 2);
  EXPECT_TRUE(s.ended);
  EXPECT_EQ(s.documentName, "見積書 №No.2026-0042 本社ビル空調設備更新工事");
  // A run whose pages come out as expected raises no message box.
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_TRUE(s.FindText(1, " Page: 1 / 2 "));
  EXPECT_TRUE(s.FindText(2, " Page: 2 / 2 "));
  // Page 1: the mark under the frame, no totals.
  const RecordedOp* next = s.FindText(1, "【 次頁へ続く 】");
  ASSERT_TRUE(next);
  // The x is the origin 5, plus the frame's x of 0, plus the mark's own 10, plus a 0.4 mm inset,
  // giving 15.4.
  EXPECT_NEAR(next->x1, 5 + 0 + 10 + 0.4, 1e-6);
  EXPECT_NEAR(next->y1, SlotTop(26) + 2, 1e-6);
  EXPECT_FALSE(s.FindText(1, "税込額"));
  EXPECT_FALSE(s.FindText(1, "【 以下余白 】"));
  // Page 2: rows 26..30 in slots 1..5, the end mark in slot 6, totals.
  EXPECT_FALSE(s.FindText(2, "【 次頁へ続く 】"));
  const RecordedOp* end = s.FindText(2, "【 以下余白 】");
  ASSERT_TRUE(end);
  EXPECT_NEAR(end->x1, 5 + 0.4, 1e-6);
  // Texts in a slot are centred vertically: (6 − 3.175) / 2 ≈ 1.41 mm below the slot top.
  EXPECT_NEAR(end->y1, SlotTop(6) + (6 - 9 * kPt) / 2, 1e-6) << "左中 in slot 6";
  const RecordedOp* row26 = s.FindText(2, "産業廃棄物処理");
  ASSERT_TRUE(row26);
  EXPECT_NEAR(row26->y1, SlotTop(1) + (6 - 9 * kPt) / 2, 1e-6);
  for (const char* caption : {"税込額", "税抜額", "消費税額"}) EXPECT_TRUE(s.FindText(2, caption)) << caption;
  EXPECT_FALSE(s.FindText(1, "竣工図書作成")) << "row 28 is on page 2";
}

TEST_F(PrintTest, OnePageShowsItsNumberOnlyWhenTheLayoutSaysSo) {
  // Twenty rows fit inside the 25 slots of page 1, so only one page is printed.
  Fill(1, 20);
  RecordingSurface plain;
  ASSERT_TRUE(Run(plain));
  ASSERT_EQ(plain.PageCount(), 1);
  for (const QString& t : plain.Texts(1)) EXPECT_FALSE(t.startsWith(" Page:")) << t.toStdString();
  EXPECT_TRUE(plain.FindText(1, "【 以下余白 】"));
  // Cell (2, 8) of the layout's settings grid switches the page number on for a single page.
  SetSettingsCell(2, 8, "1");
  RecordingSurface numbered;
  ASSERT_TRUE(Run(numbered));
  EXPECT_TRUE(numbered.FindText(1, " Page: 1 / 1 "));
}

// Sixty rows on layout 4 fill three detail pages. With the first page set to 0, this separated
// layout also prints the cover, giving four pages.
TEST_F(PrintTest, SeparatedDocumentOfThreeDetailPagesHasFourPages) {
  Fill(4, 60);
  job.first = 0;
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  ASSERT_EQ(s.PageCount(), 4);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_TRUE(s.FindText(1, " Page: 1 / 4 "));
  for (int page = 2; page <= 4; ++page) {
    EXPECT_TRUE(s.FindText(page, QStringLiteral(" Page: %1 / 4 ").arg(page))) << page;
    EXPECT_TRUE(s.FindText(page, "No.2026-0042")) << page;
    // Items marked １頁のみ only on the cover: stamp headings, texts, presented total.
    EXPECT_FALSE(s.FindText(page, "責任者")) << page;
    EXPECT_FALSE(s.FindText(page, "下記のとおりお見積申しあげます。")) << page;
    for (const QString& t : s.Texts(page)) EXPECT_FALSE(t.startsWith(" 御見積金額")) << page;
  }
  EXPECT_TRUE(s.FindText(1, "責任者"));
  EXPECT_TRUE(s.FindText(1, "下記のとおりお見積申しあげます。"));
  EXPECT_TRUE(s.FindText(1, "株式会社サンプル商事 御中"));
  EXPECT_FALSE(s.FindText(1, "業務用エアコン室外機")) << "the cover holds no details";
  EXPECT_TRUE(s.FindText(2, "業務用エアコン室外機"));
  EXPECT_TRUE(s.FindText(4, "税込額"));
  EXPECT_FALSE(s.FindText(3, "税込額"));
  // Detail pages start at the origin (10, 5) + AamFra (0, 12).
  const RecordedOp* first = s.FindText(2, "業務用エアコン室外機");
  ASSERT_TRUE(first);
  // The expected position is layout 4's origin (10, 5), plus AamFra's y of 12, the 7 mm heading
  // and half the slot's spare height.
  EXPECT_NEAR(first->x1, 10 + 0.4, 1e-6);
  EXPECT_NEAR(first->y1, 5 + 12 + 7 + (6 - 9 * kPt) / 2, 1e-6);
}

// The run writes a first and last page of 0 back as 1, so only page 1 prints, while the label
// still counts both pages of the 30 rows.
TEST_F(PrintTest, IntegratedDocumentStartsAtPageOneEvenWhenFirstIsZero) {
  Fill(1);
  job.first = 0;
  job.last = 0;
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  EXPECT_EQ(job.first, 1);
  EXPECT_EQ(job.last, 1);
  EXPECT_EQ(s.PageCount(), 1);
  EXPECT_TRUE(s.FindText(1, " Page: 1 / 2 "));
}

// Fill(1) gives two pages, so page 2 is where first-page-only items must be absent.
TEST_F(PrintTest, FirstPageOnlyItemsOfAnIntegratedDocument) {
  Fill(1);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  for (const char* text : {"責任者", "担 当", "下記のとおりお見積申しあげます。", "受渡期日："}) {
    EXPECT_TRUE(s.FindText(1, text)) << text;
    EXPECT_FALSE(s.FindText(2, text)) << text;
  }
  // The title and the addressee are on every page.
  for (int page : {1, 2}) {
    EXPECT_TRUE(s.FindText(page, "御見積書")) << page;
    EXPECT_TRUE(s.FindText(page, "総務部　山田 太郎 様")) << page;
  }
  // The stamp frame: three boxes between x 135 and 190, heading band to y 88.
  QList<double> verticals;
  // StampFra (130, 78)–(185, 100) plus the origin 5 gives 135..190 by 83..105. Only vertical lines
  // spanning that full height are taken as dividers.
  for (const RecordedOp& op : s.pages[0])
    if (op.kind == RecordedOp::Line && op.x1 == op.x2 && op.y1 == 5 + 78 && op.y2 == 5 + 100) verticals << op.x1;
  // Two dividers split the 55 mm width into three boxes, at 153.33 and 171.67.
  ASSERT_EQ(verticals.size(), 2);
  EXPECT_NEAR(verticals[0], 135 + 55.0 / 3, 1e-4);
  EXPECT_NEAR(verticals[1], 135 + 110.0 / 3, 1e-4);
  QList<RecordedOp> band;
  // StampHed spans y 78..83 in the layout, so with the origin it runs 83..88. The band is picked
  // from the stamp-shade rectangles by its top edge.
  for (const RecordedOp& op : Rectangles(s, 1, ShadeColorOf(ShadeArea::Stamp, 8, 2)))
    if (op.y1 == 83) band << op;
  ASSERT_EQ(band.size(), 1);
  EXPECT_EQ((std::array{band[0].x1, band[0].y1, band[0].x2, band[0].y2}), (std::array{135.0, 83.0, 190.0, 88.0}));
  for (const RecordedOp& op : Rectangles(s, 2, ShadeColorOf(ShadeArea::Stamp, 8, 2))) EXPECT_NE(op.y1, 83);
}

// Row colours alternate from slot 1 on every page, and all 25 slots are shaded. That gives 13 odd
// and 12 even bands even on page 2, which holds only five rows. Every band spans the 185 mm frame
// from x 5, and the last odd band ends at SlotTop(26).
TEST_F(PrintTest, RowColoursCountFromTheFirstSlotOfEveryPage) {
  Fill(1);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  for (int page : {1, 2}) {
    const QList<RecordedOp> odd = Rectangles(s, page, ColorFromNumber(16777184));
    const QList<RecordedOp> even = Rectangles(s, page, ColorFromNumber(14745599));
    ASSERT_EQ(odd.size(), 13) << page;
    ASSERT_EQ(even.size(), 12) << page;
    EXPECT_NEAR(odd[0].y1, SlotTop(1), 1e-6) << page;
    EXPECT_NEAR(even[0].y1, SlotTop(2), 1e-6) << page;
    EXPECT_NEAR(odd[12].y2, SlotTop(26), 1e-6) << page;
    EXPECT_NEAR(odd[0].x1, 5, 1e-6);
    EXPECT_NEAR(odd[0].x2, 5 + 185, 1e-6);
  }
}

// captionTop undoes the centring of a 10 pt caption in its 7 mm line to get that line's top. It
// returns -1 when the caption is missing, so the comparison fails.
TEST_F(PrintTest, TotalLinesFollowTheOrderAndLeaveNoGap) {
  Fill(1);
  // Here b is 267.
  const double b = SlotTop(26);  // the bottom of the last row
  auto captionTop = [](const RecordingSurface& s, const char* caption) {
    const RecordedOp* op = s.FindText(2, QString::fromUtf8(caption));
    return op ? op->y1 - (7 - 10 * kPt * 1.01) / 2 : -1.0;
  };
  RecordingSurface all;
  ASSERT_TRUE(Run(all));
  // In the default order the three lines follow one another down from b in 7 mm steps: 267, 274
  // and 281.
  EXPECT_NEAR(captionTop(all, "税込額"), b, 1e-6);
  EXPECT_NEAR(captionTop(all, "税抜額"), b + 7, 1e-6);
  EXPECT_NEAR(captionTop(all, "消費税額"), b + 14, 1e-6);

  Settings().Initial.DetailTotalOrder = 5;  // 税額→税抜額→税込額
  SetItemField("MnyNon", 1, "0");           // 税抜額 does not print
  // With the middle line off, the remaining two close up to 267 and 274.
  RecordingSurface two;
  ASSERT_TRUE(Run(two));
  EXPECT_FALSE(two.FindText(2, "税抜額"));
  EXPECT_NEAR(captionTop(two, "消費税額"), b, 1e-6);
  EXPECT_NEAR(captionTop(two, "税込額"), b + 7, 1e-6) << "takes the line 税抜額 leaves";
  // The outline of the totals holds two lines.
  bool outline = false;
  // Only a transparent rectangle exactly from b to b + 14 counts as the outline.
  for (const RecordedOp& op : two.pages[1])
    outline |= op.kind == RecordedOp::Rectangle && op.brushStyle == BrushStyle::Transparent &&
               std::abs(op.y1 - b) < 1e-6 && std::abs(op.y2 - (b + 14)) < 1e-6;
  EXPECT_TRUE(outline);
}

// The qMinus text is put before negative amounts and quantities. Amounts also keep the currency
// sign after it.
TEST_F(PrintTest, AmountsWithTheMinusTextAndTheMark) {
  Fill(1);
  CurrentPrintSettings().qMinus = QStringLiteral("△");
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  // The width model counts the mark as one full width and the six half-width characters of \1,000
  // as three, so the text is 4 font sizes wide. Its right edge then lands 0.4 mm inside the column
  // end at 155 + 5.
  const RecordedOp* negative = s.FindText(1, "△\\1,000");
  ASSERT_TRUE(negative);
  const QStringList texts = s.Texts(1);
  EXPECT_TRUE(texts.contains("△1.0") || texts.contains("△1")) << "the quantity has no mark";
  EXPECT_TRUE(s.FindText(1, "\\900,000"));
  // Right-aligned in the 金額 column (x 135..155 + origin), not cut.
  EXPECT_NEAR(negative->x1 + negative->font.size * kPt * 4, 5 + 155 - 0.4, 1e-6);
}

// Hin1 is 65 mm wide. Less two 0.4 mm insets, that leaves 64.2 mm. At 3.175 mm per character plus
// 4.76 mm for "...", only 18 kept characters satisfy both checks below: 61.9 mm fits, and a 19th
// character would reach 65.1 mm.
TEST_F(PrintTest, TooWideTextsAreCutButAmountsAreNot) {
  Fill(1);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  QString cut;
  for (const QString& t : s.Texts(1))
    if (t.startsWith("特注ステンレス製")) cut = t;
  ASSERT_TRUE(cut.endsWith("...")) << cut.toStdString();
  // 65 mm less the insets at 9 pt: the text taken plus "..." stays below the room.
  const double full = 9 * kPt, half = full / 2;
  const double width = (cut.size() - 3) * full + 3 * half;
  EXPECT_LT(width, 65 - 0.8);
  EXPECT_GE(width + full, 65 - 0.8) << "one more character would not fit";
  // The kept part must be a prefix of the full name, so cutting only drops characters from the
  // end.
  EXPECT_TRUE(SampleLongItemName().startsWith(cut.chopped(3)));
}

// The expected line is rebuilt from CalcDocumentTotals with the same formatting, so it follows the
// sample data rather than fixed numbers.
TEST_F(PrintTest, PresentedTotalOnlyForEstimateInvoiceAndReceipt) {
  Fill(1);
  const DocumentTotals totals = CalcDocumentTotals(Docs().Detail(), Docs().Format());
  ASSERT_TRUE(totals.ok);
  // Amounts use HalfUp rounding and have the yen sign appended.
  auto amount = [](Fixed v) -> QString {
    return FormatDecimal(false, true, 14, 0, 0, 0, false, RoundingMode::HalfUp, v.ToText()) + "円";
  };
  const QString text = amount(totals.totals.TotalIncluded()) + " （税抜" + amount(totals.totals.TotalExcluded()) +
                       "、消費税等" + amount(totals.totals.TotalTax()) + "） ";
  const std::pair<int, const char*> labels[] = {{1, " 御見積金額： "}, {4, " 御請求金額： "}, {5, " 領収金額： "}};
  for (const auto& [kind, label] : labels) {
    RecordingSurface s;
    ASSERT_TRUE(Run(s, kind));
    EXPECT_TRUE(s.FindText(1, QString::fromUtf8(label) + text)) << kind;
  }
  for (int kind : {2, 3, 6, 7, 8}) {
    RecordingSurface s;
    ASSERT_TRUE(Run(s, kind));
    for (const QString& t : s.Texts(1)) EXPECT_FALSE(t.contains("金額：")) << kind << t.toStdString();
  }
}

// Field 24 is the key, so clearing it leaves no Stt row. The origin then falls to (0, 0), and Pge
// prints at its own (165, 0).
TEST_F(PrintTest, WithoutSttTheOriginIsZero) {
  Fill(1);
  SetItemField("Stt", 24, "");
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  const RecordedOp* page = s.FindText(1, " Page: 1 / 2 ");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->x1, 165);
  EXPECT_EQ(page->y1, 0);
}

// Field 19 is the font size and field 17 the font name. A size of 0 prints at 10 pt, an item's own
// name wins over qFntNme, and with neither set the item gets ＭＳ Ｐゴシック.
TEST_F(PrintTest, FontsFallBackToTheCommonFontThenToPGothic) {
  Fill(1);
  SetItemField("Pge", 19, "0");
  CurrentPrintSettings().qFntNme = QStringLiteral("ＭＳ 明朝");
  RecordingSurface mincho;
  ASSERT_TRUE(Run(mincho));
  const RecordedOp* page = mincho.FindText(1, " Page: 1 / 2 ");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->font.name, "ＭＳ 明朝");
  EXPECT_EQ(page->font.size, 10) << "size 0 prints at 10";
  CurrentPrintSettings().qFntNme.clear();
  SetItemField("Pge", 17, "ＭＳ ゴシック");
  RecordingSurface own;
  ASSERT_TRUE(Run(own));
  EXPECT_EQ(own.FindText(1, " Page: 1 / 2 ")->font.name, "ＭＳ ゴシック");
  EXPECT_EQ(own.FindText(1, "No.2026-0042")->font.name, "ＭＳ Ｐゴシック");
}

// Layout 6 supplies the paper code and landscape orientation. A colour setting of false reaches
// the surface as monochrome.
TEST_F(PrintTest, PaperColourAndCopies) {
  Fill(6);
  job.preview = false;
  job.copies = 3;
  Settings().Screen.ColorPrinting = false;
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  EXPECT_EQ(s.paperCode, 13);
  EXPECT_TRUE(s.landscape);
  EXPECT_FALSE(s.color);
  EXPECT_EQ(s.copies, 3);
  EXPECT_EQ(feedback.progressMax, 2 + 1) << "cover and one detail page";
  // With UseLayoutPaper off, the surface is given no orientation and paper code 0.
  Settings().Screen.UseLayoutPaper = false;
  RecordingSurface own;
  job.preview = true;
  ASSERT_TRUE(Run(own));
  EXPECT_FALSE(own.orientationSet);
  EXPECT_EQ(own.paperCode, 0);
  EXPECT_EQ(own.copies, 1) << "a preview has one copy";
}

// Field 1 turns a logo on, and fields 5 and 6 are x1 and y1. With the origin added, Lgo01 lands at
// (105, 55). Lgo02's file was never written, so exactly one picture is expected.
TEST_F(PrintTest, LogosFromPictureFilesAndMissingFilesDrawNothing) {
  Fill(1);
  TempFolder dir;
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(dir.File("logo.png")));
  CurrentPrintSettings().qFilLgo[0] = dir.File("logo.png");
  CurrentPrintSettings().qFilLgo[1] = dir.File("missing.bmp");
  SetItemField("Lgo01", 1, "1");
  SetItemField("Lgo01", 5, "100");
  SetItemField("Lgo01", 6, "50");
  SetItemField("Lgo02", 1, "1");
  SetItemField("Lgo07", 1, "1");  // beyond MaxLogos
  CurrentPrintSettings().qFilLgo[6] = dir.File("logo.png");
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  int pictures = 0;
  for (const RecordedOp& op : s.pages[0])
    if (op.kind == RecordedOp::Picture) {
      ++pictures;
      EXPECT_EQ(op.x1, 105);
      EXPECT_EQ(op.y1, 55);
    }
  EXPECT_EQ(pictures, 1);
}

// Fields 7 and 8 are x2 and y2, so Lin1's lines run from x 5 to 105. Both items are identified by
// their colour channels, and the counts are the number of lines each gradient draws.
TEST_F(PrintTest, GradientsDrawTheirLines) {
  Fill(1);
  SetItemField("Cor1", 1, "1");
  SetItemField("Lin1", 1, "1");
  SetItemField("Lin1", 7, "100");
  SetItemField("Lin1", 8, "10");
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  int corner = 0, band = 0;
  for (const RecordedOp& op : s.pages[0]) {
    if (op.kind != RecordedOp::Line) continue;
    // Cor1: yellow base (255, 255, k) from the corner (5, 5); Lin1: light blue (k, 255, 255).
    if (op.x1 == 5 && op.y2 == 5 && op.color.red() == 255 && op.color.green() == 255) ++corner;
    if (op.y1 == op.y2 && op.x1 == 5 && op.x2 == 105 && op.color.green() == 255 && op.color.blue() == 255) ++band;
  }
  EXPECT_EQ(corner, 192);
  EXPECT_EQ(band, 256);
}

// The run checks continueRun between events. Clearing it on the fifth ProcessEvents call stops the
// run, which discards the surface's document instead of ending it.
TEST_F(PrintTest, CancellingDiscardsTheDocument) {
  Fill(1);
  struct Canceller : Feedback {
    // The Canceller is installed as the global Feedback for its lifetime, and its destructor
    // removes it again so that later tests do not call into a destroyed object.
    Canceller() { InstallFeedback(this); }
    ~Canceller() override { InstallFeedback(nullptr); }
    PrintJob* job = nullptr;
    int events = 0;
    void ProcessEvents() override {
      // The job pointer is set after construction, so it must be assigned before Run is called.
      if (++events == 5) job->continueRun = false;
    }
  };
  Canceller cancel;
  cancel.job = &job;
  RecordingSurface s;
  EXPECT_FALSE(Run(s));
  EXPECT_TRUE(s.discarded);
  EXPECT_FALSE(s.ended);
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

TEST_F(PrintTest, ASurfaceErrorFailsTheRun) {
  Fill(1);
  RecordingSurface s;
  s.failDrawing = true;
  EXPECT_FALSE(Run(s));
  EXPECT_TRUE(s.discarded);
}

// A first page of 2 after a last page of 1 does not fail the run. It raises exactly one warning
// box with a fixed title and text.
TEST_F(PrintTest, PageCountDifferenceIsOnlyAWarning) {
  Fill(1);
  job.first = 2;
  job.last = 1;
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 印刷／印刷プレビュ ■");
  EXPECT_EQ(answerer.Last().text,
            "「印刷値設定」の座標設定値がページの許容範囲より大きいため複数ページにまたがっている可能性があります。"
            "\r\rプリンタの設定及び「印刷値設定」等をご確認ください。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Warning);
}

// The memo is the third row, so it sits in slot 3. Its x is the origin 5, plus a 10 mm indent,
// plus the 0.4 mm inset.
TEST_F(PrintTest, MemoRowsAreIndentedAcrossTheRow) {
  Fill(1);
  RecordingSurface s;
  ASSERT_TRUE(Run(s));
  const RecordedOp* memo = s.FindText(1, "※ 既設機器の撤去・処分を含みます");
  ASSERT_TRUE(memo);
  EXPECT_NEAR(memo->x1, 5 + 10 + 0.4, 1e-6);
  EXPECT_NEAR(memo->y1, SlotTop(3) + (6 - 9 * kPt) / 2, 1e-6);
}

// By default, remarks sit at AarCon's (10, 260) plus the origin, which gives (15, 265). Each page
// prints its own lines.
TEST_F(PrintTest, RemarksPerPageAndPlacedUnderTheDetails) {
  Fill(1);
  RecordingSurface fixed;
  ASSERT_TRUE(Run(fixed));
  const RecordedOp* line1 = fixed.FindText(1, "・お支払条件：月末締め翌月末現金振込");
  ASSERT_TRUE(line1);
  EXPECT_EQ((std::array{line1->x1, line1->y1}), (std::array{15.0, 265.0}));
  EXPECT_TRUE(fixed.FindText(2, "・２頁目の備考です"));
  EXPECT_FALSE(fixed.FindText(2, "・お支払条件：月末締め翌月末現金振込"));
  SetSettingsCell(3, 8, "1");  // 備考上座標: 自動配置
  RecordingSurface automatic;
  ASSERT_TRUE(Run(automatic));
  // Page 1: the details end with the next-page mark (7 mm) under the last row.
  const double bottom = SlotTop(26) + 7;
  EXPECT_NEAR(automatic.FindText(1, "【 備 考 】")->y1, bottom + 4, 1e-6);
  EXPECT_NEAR(automatic.FindText(1, "・お支払条件：月末締め翌月末現金振込")->y1, bottom + 8, 1e-6);
}

}  // namespace
}  // namespace lks::test
