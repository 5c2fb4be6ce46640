/*
 * Exercises the window helpers on real offscreen widgets: status label colours, progress bar
 * steps, gradient backgrounds, shadowed captions, form centring and sizing, busy cursors, focus
 * moves and closing. Most checks read back what was painted, by grabbing the widget or painting
 * into a QImage, so a right palette with a wrong fill still fails. Gradient cases fix the band
 * arithmetic and the colour of each name. Focus tests first wait for the window to become active,
 * since focus changes in an inactive window deliver no focus events. Each nullptr call checks that
 * a missing widget is ignored without a crash.
 */
#include "gui/shell/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "support/qt_printers.h"

using namespace lks;

namespace {

// Runs pending events until the condition holds or a second has passed.
template <typename Condition>
bool WaitFor(Condition condition) {
  // The timer bounds the wait at 1000 ms, and each pass runs events for at most 20 ms, so a false
  // condition still returns within about a second.
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  // Checked once more after the loop, so a condition that turns true during the last pass still
  // counts.
  return condition();
}

// Grabbing renders the widget, so this reads the colour that was actually drawn rather than the
// palette entry.
QColor Sample(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }

}  // namespace

// Sampling at x 198 of a 200-wide label checks that the background fills the whole label, not just
// the area behind the text.
TEST(SetStatusLabel, BusyAndIdleColours) {
  QLabel label;
  label.resize(200, 20);
  SetStatusLabel(&label, true, QStringLiteral("しばらくお待ちください…"));
  EXPECT_EQ(label.text(), QStringLiteral("しばらくお待ちください…"));
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xFF, 0xD0, 0xFF));
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 160));
  EXPECT_EQ(Sample(label, 198, 1), QColor(0xFF, 0xD0, 0xFF));

  SetStatusLabel(&label, false, QStringLiteral("「初期メニュ」のメニュを選択してください。"));
  EXPECT_EQ(label.text(), QStringLiteral("「初期メニュ」のメニュを選択してください。"));
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xE8, 0xE8, 0xE8));
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(Sample(label, 198, 1), QColor(0xE8, 0xE8, 0xE8));

  // Passes only if a null label is ignored without a crash.
  SetStatusLabel(nullptr, true, QStringLiteral("x"));  // ignored
}

TEST(Progress, StepsAndClamping) {
  QProgressBar bar;
  struct Step {
    const char* code;
    int count;
    int value;
    int maximum;
  };
  // Read in order, since each step starts from the bar left by the one before: "stt" 10 sets
  // maximum 10 and value 0, "ing" adds its count (3, then 4), and 20 more stops at the maximum.
  // "end" and unknown codes set 0, "max" sets the value to the maximum, −5 from 0 stays 0, and a
  // start with count 0 gives maximum 1.
  const Step steps[] = {
      {"stt", 10, 0, 10}, {"ing", 3, 3, 10},  {"ing", 1, 4, 10},    {"ing", 20, 10, 10},
      {"ing", 1, 10, 10}, {"end", 0, 0, 10},  {"ing", 4, 4, 10},    {"max", 0, 10, 10},
      {"xyz", 0, 0, 10},  {"ing", -5, 0, 10}, {"stt", 0, 0, 1},     {"max", 0, 1, 1},
      {"stt", 3, 0, 3},   {"ing", 2, 2, 3},   {"stt", 500, 0, 500}, {"", 0, 0, 500},
  };
  for (const auto& s : steps) {
    Progress(&bar, QString::fromLatin1(s.code), s.count);
    // The code and count are streamed so a failure names its table row.
    EXPECT_EQ(bar.value(), s.value) << s.code << " " << s.count;
    EXPECT_EQ(bar.maximum(), s.maximum) << s.code << " " << s.count;
  }
  // The enum overload with a null bar must be ignored without a crash.
  Progress(nullptr, ProgressStep::Start, 5);  // ignored
}

TEST(PaintGradient, BandsRunFromBaseToFullIntensity) {
  // 16 pixels high in bands of 4: four bands with v = 0, 85, 170, 255.
  QImage image(10, 16, QImage::Format_RGB32);
  {
    QPainter p(&image);
    // 16 rows in bands of 4 give four bands, and the value rises from the base 0 to 255 in steps
    // of 255/3 = 85.
    PaintGradient(p, image.rect(), QStringLiteral("赤"), 4, QStringLiteral("-"), 0);
  }
  const int expected[] = {0, 85, 170, 255};
  for (int band = 0; band < 4; ++band)
    for (int y = band * 4; y < band * 4 + 4; ++y)
      EXPECT_EQ(image.pixelColor(5, y), QColor(expected[band], 0, 0)) << "y " << y;

  // "+" runs the other way, from 255 down to the base.
  {
    QPainter p(&image);
    // Bands of 8 on 16 rows give just two bands, so "+" puts 255 in the top eight rows and the
    // base 55 in the bottom eight.
    PaintGradient(p, image.rect(), QStringLiteral("緑"), 8, QStringLiteral("+"), 55);
  }
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(9, 7), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(0, 8), QColor(0, 55, 0));
  EXPECT_EQ(image.pixelColor(9, 15), QColor(0, 55, 0));
}

TEST(PaintGradient, ColourOfEveryName) {
  struct Case {
    const char16_t* name;
    QColor at255;
  };
  const Case cases[] = {
      {u"緑", {0, 255, 0}},       {u"水", {0, 255, 255}},     {u"赤", {255, 0, 0}},
      {u"紫", {255, 0, 255}},     {u"黄", {255, 255, 0}},     {u"白", {255, 255, 255}},
      {u"青変", {127, 127, 255}}, {u"緑変", {127, 255, 127}}, {u"水変", {127, 255, 255}},
      {u"赤変", {255, 127, 127}}, {u"紫変", {255, 127, 255}}, {u"黄変", {255, 255, 127}},
      {u"白変", {127, 127, 127}}, {u"青", {0, 0, 255}},       {u"", {0, 0, 255}},
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    QImage image(4, 2, QImage::Format_RGB32);
    {
      QPainter p(&image);
      // Two rows with band width 1 give two bands: row 0 at the base 100 and row 1 at full
      // intensity.
      PaintGradient(p, image.rect(), name, 1, QStringLiteral("-"), 100);
    }
    EXPECT_EQ(image.pixelColor(2, 1), c.at255) << name.toStdString();
    // The top band carries the base value.
    EXPECT_EQ(image.pixelColor(2, 0), GradientColor(name, 100)) << name.toStdString();
  }
  // A base of 101 for 白変 is expected to give 50 in each channel.
  EXPECT_EQ(GradientColor(QStringLiteral("白変"), 101), QColor(50, 50, 50));
}

TEST(PaintGradient, BandWidthIsKeptWithinOneToEight) {
  QImage image(2, 32, QImage::Format_RGB32);
  {
    QPainter p(&image);
    // A width of 50 is kept to 8, so 32 rows make four bands and the last row reaches full white.
    PaintGradient(p, image.rect(), QStringLiteral("白"), 50, QStringLiteral("-"), 0);
  }
  // Bands of 8: four bands, the first 8 rows alike, the ninth different.
  EXPECT_EQ(image.pixelColor(0, 0), image.pixelColor(0, 7));
  EXPECT_NE(image.pixelColor(0, 7), image.pixelColor(0, 8));
  EXPECT_EQ(image.pixelColor(0, 31), QColor(255, 255, 255));
  {
    QPainter p(&image);
    // A width of 0 is raised to 1, so even neighbouring rows differ.
    PaintGradient(p, image.rect(), QStringLiteral("白"), 0, QStringLiteral("-"), 0);
  }
  EXPECT_NE(image.pixelColor(0, 0), image.pixelColor(0, 1));  // bands of 1
}

TEST(PaintGradient, WidgetKeepsTheGradientAsItsBackground) {
  QWidget w;
  w.resize(20, 40);
  // With "+" the top row is full cyan, and with base 0 the bottom row is black.
  PaintGradient(&w, QStringLiteral("水"), 2, QStringLiteral("+"), 0);
  EXPECT_EQ(Sample(w, 10, 0), QColor(0, 255, 255));
  EXPECT_EQ(Sample(w, 10, 39), QColor(0, 0, 0));
}

TEST(ShadowLabel, ModesColoursAndStacking) {
  QWidget surface;
  surface.resize(300, 60);
  // Painted first so the labels sit on a gradient surface, as they would in use.
  PaintGradient(&surface, QStringLiteral("青"), 1, QStringLiteral("-"), 0);
  QLabel shadow(&surface);
  QLabel label(&surface);
  label.setGeometry(10, 10, 200, 30);
  const QColor navy(0, 0, 128);

  // In mode 1 the shadow is offset by one pixel right and down, drawn navy, and placed behind a
  // white label.
  ShadowLabel(&label, &shadow, navy, 1, QStringLiteral("『ルクサン 5.0』"));
  EXPECT_EQ(label.text(), QStringLiteral("『ルクサン 5.0』"));
  EXPECT_EQ(shadow.text(), QStringLiteral("『ルクサン 5.0』"));
  EXPECT_EQ(shadow.geometry(), QRect(11, 11, 200, 30));
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(shadow.palette().color(QPalette::WindowText), navy);
  // Behind: the label comes later in the stacking order.
  EXPECT_LT(surface.children().indexOf(&shadow), surface.children().indexOf(&label));

  // Mode 2 swaps the colours and raises the shadow above the label.
  ShadowLabel(&label, &shadow, navy, 2, QStringLiteral("【初期メニュ】"));
  EXPECT_EQ(label.palette().color(QPalette::WindowText), navy);
  EXPECT_EQ(shadow.palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_GT(surface.children().indexOf(&shadow), surface.children().indexOf(&label));
}

TEST(CenterForm, ResizesAndCentresInTheWorkArea) {
  QWidget w;
  CenterForm(&w, true);
  // At 96 dpi a pixel is 15 twips, so 9600 by 6800 twips becomes 640 by 453 (6800/15 truncated).
  EXPECT_EQ(w.width(), TwipsToPixelsX(&w, 9600));
  EXPECT_EQ(w.height(), TwipsToPixelsY(&w, 6800));
  if (w.logicalDpiX() == 96) {
    EXPECT_EQ(w.size(), QSize(640, 453));
  }
  const QRect work = w.screen()->availableGeometry();
  // A tolerance of one pixel allows for the halving of odd sizes.
  EXPECT_NEAR(w.x() + w.width() / 2, work.center().x(), 1);
  EXPECT_NEAR(w.y() + w.height() / 2, work.center().y(), 1);

  // Larger than the work area: left and top stay on it.
  w.resize(work.width() + 200, work.height() + 100);
  // False leaves the oversized size alone; the position is held to the work area's top-left
  // corner.
  CenterForm(&w, false);
  EXPECT_EQ(w.pos(), work.topLeft());
  CenterForm(nullptr, true);  // ignored
}

TEST(FitSheetToScreen, MarginsInTwips) {
  QWidget screen;
  screen.resize(400, 300);
  QWidget sheet(&screen);
  sheet.resize(50, 60);
  // −1 leaves that dimension alone, so only the width changes, by the margin of 120 twips (8 px at
  // 96 dpi).
  FitSheetToScreen(&screen, &sheet, 120, -1);
  EXPECT_EQ(sheet.width(), 400 - TwipsToPixelsX(&screen, 120));
  EXPECT_EQ(sheet.height(), 60);
  FitSheetToScreen(&screen, &sheet, -1, 540);
  EXPECT_EQ(sheet.height(), 300 - TwipsToPixelsY(&screen, 540));
  FitSheetToScreen(&screen, &sheet, 0, 0);
  EXPECT_EQ(sheet.size(), QSize(400, 300));
  // A margin larger than the screen leaves the size alone.
  FitSheetToScreen(&screen, &sheet, 100000, 100000);
  EXPECT_EQ(sheet.size(), QSize(400, 300));
  FitSheetToScreen(&screen, nullptr, 0, 0);  // ignored
}

TEST(ShowBusy, StatusBarTextAndWaitCursor) {
  QStatusBar bar;
  ShowBusy(&bar, true, QStringLiteral("しばらくお待ちください…"));
  EXPECT_EQ(bar.currentMessage(), QStringLiteral("しばらくお待ちください…"));
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // A second busy call followed by one idle call must still clear the override cursor, so the
  // cursor is not counted per call.
  ShowBusy(&bar, true, QStringLiteral("二度目"));  // on twice, off once: normal again
  ShowBusy(&bar, false, QString());
  EXPECT_EQ(bar.currentMessage(), QString());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // ArrowWait shows the busy arrow, and ShowBusy without a status bar still restores the normal
  // cursor.
  SetCursorState(CursorState::ArrowWait);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
  ShowBusy(nullptr, false, QString());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CommitEdit, EndsTheEditBeforeTheCommand) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* neutral = new QLineEdit(&window);
  auto* cell = new QLineEdit(&window);
  layout->addWidget(neutral);
  layout->addWidget(cell);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
  cell->setFocus();
  ASSERT_TRUE(WaitFor([&] { return cell->hasFocus(); }));
  int finished = 0;
  QObject::connect(cell, &QLineEdit::editingFinished, [&] { ++finished; });
  cell->setText(QStringLiteral("5"));
  // Marks the text as changed, so losing the focus counts as a finished edit.
  cell->setModified(true);

  // Moving the focus to the neutral control makes the cell emit editingFinished exactly once,
  // before any following command runs.
  CommitEdit(neutral);
  EXPECT_TRUE(neutral->hasFocus());
  EXPECT_EQ(finished, 1);
}

TEST(SetFocusSafe, OnlyControlsThatTakeTheFocus) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit(&window);
  auto* disabled = new QLineEdit(&window);
  layout->addWidget(first);
  layout->addWidget(disabled);
  disabled->setEnabled(false);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
  SetFocusSafe(first);
  EXPECT_TRUE(WaitFor([&] { return first->hasFocus(); }));
  // A disabled control cannot take the focus and a null one is ignored, so the focus stays on the
  // first field.
  SetFocusSafe(disabled);
  SetFocusSafe(nullptr);
  EXPECT_TRUE(first->hasFocus());
}

TEST(CloseForm, WithAndWithoutAnimation) {
  for (bool animate : {false, true}) {
    QWidget w;
    w.resize(200, 100);
    w.show();
    ASSERT_TRUE(WaitFor([&] { return w.isVisible(); }));
    // Even with animation, the form must be hidden by the time the call returns.
    CloseForm(&w, animate);
    EXPECT_FALSE(w.isVisible()) << animate;
  }
  CloseForm(nullptr, true);  // ignored
}
