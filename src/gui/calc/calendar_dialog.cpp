/*
 * Builds the modal calendar dialog and registers the "cal" command that runs it. The constructor
 * lays out the year-step buttons, a Japanese-locale QCalendarWidget with Saturdays, Sundays and
 * public holidays coloured, and four action buttons. Every way out except 取消 goes through Confirm,
 * which stores the date text and then accepts. MarkHolidays runs on each page change but does
 * nothing while the shown year stays the same. The command reads the shared calendar request,
 * opens the dialog on its date, and writes back whether it was accepted and, if so, the chosen
 * text.
 */
#include "gui/calc/calendar_dialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/calc/calendar_dates.h"
#include "core/calc/public_holidays.h"
#include "core/documents/document_links.h"
#include "core/shell/answerer.h"
#include "core/shell/commands.h"
#include "core/shell/environment.h"
#include "gui/shell/window_helpers.h"

namespace lks::gui {

namespace {

// Only the text colour is set, so every other attribute keeps the widget's default.
QTextCharFormat Coloured(const QColor& colour) {
  QTextCharFormat format;
  format.setForeground(colour);
  return format;
}

// The heading in Japanese order, "2026年12月": the year (with 年, also while
// it is typed) moves before the month in the widget's navigation bar.
void YearBeforeMonth(QCalendarWidget* calendar) {
  // The parts of the navigation bar are found by the object names QCalendarWidget gives its own
  // children; if any of the three is absent, the heading is left as the widget built it.
  auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
  auto* yearEdit = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
  if (!month || !year || !yearEdit) return;
  // The widget shows the edit's text on the year button at every page change.
  yearEdit->setSuffix(QStringLiteral("年"));
  // The suffix reaches the button only at the next page change, so the text is copied now to show
  // 年 on the first page as well.
  year->setText(yearEdit->text());
  auto* bar = qobject_cast<QBoxLayout*>(month->parentWidget()->layout());
  // If the bar is not a box layout, or the year button is not in it, the order is left as it is.
  if (!bar || bar->indexOf(year) < 0) return;
  bar->removeWidget(month);
  // The index is read after the removal, so it already accounts for the shift: with the month at 2
  // and the year at 3, the year moves to 2 and the month is inserted at 3.
  bar->insertWidget(bar->indexOf(year) + 1, month);
}

}  // namespace

const QColor CalendarDialog::kSaturdayColour{0, 0, 0xE0};
const QColor CalendarDialog::kHolidayColour{0xE0, 0, 0};

CalendarDialog::CalendarDialog(const QString& dateText, const QDate& today, QWidget* parent)
    : QDialog(parent), today_(today) {
  setObjectName(QStringLiteral("Cal1"));
  setWindowTitle(FrameTitle(QStringLiteral("カレンダ")));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* years = new QHBoxLayout;
  QPushButton* back = AddDialogButton(years, QStringLiteral("yearBack"), QStringLiteral("<<"));
  years->addStretch();
  QPushButton* forward = AddDialogButton(years, QStringLiteral("yearForward"), QStringLiteral(">>"));
  layout->addLayout(years);

  calendar_ = new QCalendarWidget;
  calendar_->setObjectName(QStringLiteral("calendar"));
  calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  calendar_->setGridVisible(true);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  YearBeforeMonth(calendar_);
  // Saturdays blue; Sundays and the holidays of the holiday law red.
  calendar_->setWeekdayTextFormat(Qt::Saturday, Coloured(kSaturdayColour));
  calendar_->setWeekdayTextFormat(Qt::Sunday, Coloured(kHolidayColour));
  // The signal fires on every month change; MarkHolidays returns at once unless the year differs,
  // so paging within one year repaints nothing.
  connect(calendar_, &QCalendarWidget::currentPageChanged, this,
          [this](int year, int) { MarkHolidays(year); });
  calendar_->setSelectedDate(CalendarOpeningDate(dateText, today));
  // If selecting the opening date changed the page, the signal has already marked its year and
  // this call returns early; if the page did not change, this call does the first marking.
  MarkHolidays(calendar_->yearShown());
  layout->addWidget(calendar_);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = AddDialogButton(buttons, QStringLiteral("ok"), QStringLiteral("決定"));
  QPushButton* cancel = AddDialogButton(buttons, QStringLiteral("cancel"), QStringLiteral("取消"));
  QPushButton* todayButton = AddDialogButton(buttons, QStringLiteral("today"), QStringLiteral("今日(&T)"));
  QPushButton* clear = AddDialogButton(buttons, QStringLiteral("clear"), QStringLiteral("クリア(&C)"));
  // 決定 is the default button, so Enter confirms the selected day.
  ok->setDefault(true);
  layout->addLayout(buttons);

  connect(back, &QPushButton::clicked, this, [this] { StepYear(-1); });
  connect(forward, &QPushButton::clicked, this, [this] { StepYear(1); });
  connect(ok, &QPushButton::clicked, this, [this] { Confirm(CalendarDateText(ShownDate())); });
  // activated also confirms a day directly, the same way 決定 does.
  connect(calendar_, &QCalendarWidget::activated, this,
          [this](QDate date) { Confirm(CalendarDateText(date)); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(todayButton, &QPushButton::clicked, this,
          [this] { Confirm(CalendarDateText(today_)); });
  // クリア confirms an empty string, which the command stores as the request's date text.
  connect(clear, &QPushButton::clicked, this, [this] { Confirm(QString()); });
}

void CalendarDialog::MarkHolidays(int year) {
  if (year == markedYear_) return;
  markedYear_ = year;
  // Runs before the new years are painted, so the holiday colours of the year range marked before
  // do not remain.
  calendar_->setDateTextFormat(QDate(), QTextCharFormat());  // clears every day's format
  // A month page also shows days of the neighbouring years.
  for (int y = year - 1; y <= year + 1; ++y) {
    // For 2026 the holidays of 2025, 2026 and 2027 are painted, so late December and early January
    // days on the page are coloured too.
    for (const QDate& day : PublicHolidays(y))
      calendar_->setDateTextFormat(day, Coloured(kHolidayColour));
  }
}

QDate CalendarDialog::ShownDate() const { return calendar_->selectedDate(); }

void CalendarDialog::StepYear(int years) {
  const QDate date = ShiftCalendarYear(ShownDate(), years);
  calendar_->setSelectedDate(date);
  // The page is set to the new date's year and month, so the month shown follows the selection.
  calendar_->setCurrentPage(date.year(), date.month());
}

void CalendarDialog::Confirm(const QString& dateText) {
  // Stored before accept, so DateText already holds the answer when exec returns.
  dateText_ = dateText;
  accept();
}

void RegisterCalendarCommand() {
  // The command's argument is not used; the date comes from the shared calendar request.
  RegisterCommand(QStringLiteral("cal"), [](const QString&) {
    CalendarRequest& request = Calendar();
    CalendarDialog dialog(request.dateText, CurrentEnvironment().Now().date(),
                          QApplication::activeWindow());
    // After 取消 or closing the window, confirmed is false and the request's date text is left
    // unchanged.
    request.confirmed = dialog.exec() == QDialog::Accepted;
    if (request.confirmed) request.dateText = dialog.DateText();
  });
}

}  // namespace lks::gui
