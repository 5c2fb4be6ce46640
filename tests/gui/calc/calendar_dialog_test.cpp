// The calendar dialog offscreen: where it opens, the year steps, and what
// each way of closing it returns.
#include "gui/calc/calendar_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>

#include "support/qt_printers.h"
#include "support/screenshot.h"

namespace lks::gui {
namespace {

// Every dialog here is given this day as "today", so the 今日 button and an opening with empty text
// yield a known date whatever the machine clock says.
const QDate kToday(2024, 6, 15);

// Finds a push button by object name and clicks it; a missing name fails the test through the
// ASSERT, which returns only from this helper, so the caller goes on after the recorded failure.
void Click(CalendarDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

TEST(CalendarDialog, CarriesItsCaptionAndButtons) {
  CalendarDialog dialog(QString(), kToday);
  EXPECT_EQ(dialog.objectName(), "Cal1");
  EXPECT_EQ(dialog.windowTitle(), "■ カレンダ ■");
  // Pairs of object name and expected caption; the captions are compared after conversion from
  // UTF-8 because they hold Japanese text.
  const struct { const char* name; const char* text; } buttons[] = {
      {"yearBack", "<<"}, {"yearForward", ">>"}, {"ok", "決定"},
      {"cancel", "取消"}, {"today", "今日(&T)"}, {"clear", "クリア(&C)"}};
  for (const auto& b : buttons)
    EXPECT_EQ(dialog.findChild<QPushButton*>(b.name)->text(), QString::fromUtf8(b.text));
  EXPECT_EQ(dialog.ShownDate(), kToday);
}

TEST(CalendarDialog, SaturdaysBlueSundaysAndPublicHolidaysRed) {
  CalendarDialog dialog(QStringLiteral("2026/09/10"), kToday);
  auto* calendar = dialog.findChild<QCalendarWidget*>(QStringLiteral("calendar"));
  ASSERT_NE(calendar, nullptr);
  // A day's own text format wins when it sets a foreground colour, otherwise the weekday format
  // for its day of week applies, so both per-date holiday colours and per-weekday colours are seen
  // as they would paint.
  auto colour = [&](const QDate& day) {
    const QTextCharFormat own = calendar->dateTextFormat(day);
    if (own.hasProperty(QTextFormat::ForegroundBrush)) return own.foreground().color();
    return calendar->weekdayTextFormat(Qt::DayOfWeek(day.dayOfWeek())).foreground().color();
  };
  const QColor blue = CalendarDialog::kSaturdayColour;
  const QColor red = CalendarDialog::kHolidayColour;
  // If the two constants were equal, the red and blue checks below could not tell Saturdays from
  // holidays.
  EXPECT_NE(blue, red);
  EXPECT_EQ(colour(QDate(2026, 9, 12)), blue);   // a Saturday
  EXPECT_EQ(colour(QDate(2026, 9, 13)), red);    // a Sunday
  EXPECT_EQ(colour(QDate(2026, 9, 21)), red);    // 敬老の日
  EXPECT_EQ(colour(QDate(2026, 9, 22)), red);    // 国民の休日
  EXPECT_EQ(colour(QDate(2026, 9, 23)), red);    // 秋分の日
  EXPECT_NE(colour(QDate(2026, 9, 24)), red);    // a Thursday
  EXPECT_NE(colour(QDate(2026, 9, 24)), blue);
  // Sized and shown so the screenshot has a laid-out, exposed window to capture.
  dialog.resize(dialog.sizeHint());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  test::SaveShot(&dialog, QStringLiteral("calendar_2026_09"));

  // Another year's page gets that year's holidays: 5/6 of 2024, a substitute day.
  calendar->setCurrentPage(2024, 5);
  // Turning the page to May 2024 must bring that year's holidays; 5/4 of 2024 falls on a Saturday,
  // so red there shows a date's own holiday colour beating the Saturday blue.
  EXPECT_EQ(colour(QDate(2024, 5, 6)), red);
  EXPECT_EQ(colour(QDate(2024, 5, 4)), red);
  EXPECT_EQ(colour(QDate(2024, 5, 11)), blue);
  test::SaveShot(&dialog, QStringLiteral("calendar_2024_05"));
}

// The heading as it reads on screen: the visible captions of the month
// view's navigation bar from left to right.
QString Heading(QCalendarWidget* calendar) {
  // Only visible buttons with text count, so hidden controls and unlabelled arrows drop out.
  QList<QAbstractButton*> shown;
  for (QAbstractButton* b : calendar->findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) shown << b;
  // findChildren order is not screen order, so the captions are sorted by their left edge mapped
  // into the calendar's coordinates.
  std::sort(shown.begin(), shown.end(), [calendar](QAbstractButton* a, QAbstractButton* b) {
    return a->mapTo(calendar, QPoint()).x() < b->mapTo(calendar, QPoint()).x();
  });
  QString heading;
  // The '&' mnemonic markers are stripped so the captions compare as plain text.
  for (QAbstractButton* b : shown) heading += b->text().remove(u'&');
  return heading;
}

TEST(CalendarDialog, TheHeadingReadsYearThenMonth) {
  // December is chosen so that the next month crosses into a new year.
  CalendarDialog dialog(QStringLiteral("2026/12/10"), kToday);
  dialog.resize(dialog.sizeHint());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* calendar = dialog.findChild<QCalendarWidget*>(QStringLiteral("calendar"));
  EXPECT_EQ(Heading(calendar), "2026年12月");
  calendar->showNextMonth();
  // Events are processed so the navigation bar's captions are updated before they are read.
  QApplication::processEvents();
  EXPECT_EQ(Heading(calendar), "2027年1月");
  Click(dialog, "yearBack");
  QApplication::processEvents();
  // 2025年12月, not 2026年1月: the year step starts from the selected day 2026/12/10, which
  // showNextMonth left unchanged, not from the page shown.
  EXPECT_EQ(Heading(calendar), "2025年12月");
  test::SaveShot(&dialog, QStringLiteral("calendar_heading"));
}

TEST(CalendarDialog, YearStepsFromALeapDayAndConfirm) {
  // From 2024/02/29 one year forward has no Feb 29, so 2025/02/28; two steps back then give
  // 2024/02/28 and 2023/02/28, the day staying 28 once clamped.
  CalendarDialog dialog(QStringLiteral("2024/02/29"), kToday);
  Click(dialog, "yearForward");
  EXPECT_EQ(dialog.ShownDate(), QDate(2025, 2, 28));
  Click(dialog, "yearBack");
  Click(dialog, "yearBack");
  EXPECT_EQ(dialog.ShownDate(), QDate(2023, 2, 28));
  Click(dialog, "ok");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.DateText(), "2023/02/28");
}

TEST(CalendarDialog, EachWayOfClosingReturnsItsDate) {
  // A fresh dialog per case, each opened on 2020/01/10, so one case's result cannot carry into the
  // next.
  const struct {
    const char* button;
    QDialog::DialogCode result;
    const char* text;
  } cases[] = {
      {"today", QDialog::Accepted, "2024/06/15"},
      {"clear", QDialog::Accepted, ""},
      {"cancel", QDialog::Rejected, ""},
  };
  for (const auto& c : cases) {
    CalendarDialog dialog(QStringLiteral("2020/01/10"), kToday);
    Click(dialog, c.button);
    EXPECT_EQ(dialog.result(), c.result) << c.button;
    EXPECT_EQ(dialog.DateText(), QString::fromUtf8(c.text)) << c.button;
  }
}

TEST(CalendarDialog, ADoubleClickedDayConfirmsAndADayBeyondTheYearsKeptGivesNoText) {
  CalendarDialog dialog(QStringLiteral("2020/01/10"), kToday);
  // Emitting activated, the signal a double-click or Enter on a day raises, confirms that day
  // without hitting a cell on screen.
  Q_EMIT dialog.findChild<QCalendarWidget*>()->activated(QDate(2020, 1, 22));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.DateText(), "2020/01/22");

  // 2100/12/31 plus a year is 2101/12/31; the dialog still accepts, but DateText gives empty text
  // for that day.
  CalendarDialog late(QStringLiteral("2100/12/31"), kToday);
  Click(late, "yearForward");
  Click(late, "ok");
  EXPECT_EQ(late.result(), QDialog::Accepted);
  EXPECT_EQ(late.DateText(), "");
}

}  // namespace
}  // namespace lks::gui
