#pragma once
// The calendar (Cal1): a month view with year steps above it; 決定 or a
// double click returns the chosen day, 今日 today, クリア an empty date.
#include <QColor>
#include <QDate>
#include <QDialog>
#include <QString>

class QCalendarWidget;

namespace lks::gui {

class CalendarDialog : public QDialog {
  Q_OBJECT
 public:
  // dateText: the date of the calling cell ("" for none: today is shown).
  CalendarDialog(const QString& dateText, const QDate& today, QWidget* parent = nullptr);

  // After Accepted: the date text chosen ("" after クリア, or for a day
  // outside the years the system keeps).
  QString DateText() const { return dateText_; }
  QDate ShownDate() const;

  // The colours of the days: Saturdays; Sundays and public holidays.
  static const QColor kSaturdayColour;
  static const QColor kHolidayColour;

 private:
  void StepYear(int years);
  // Gives the public holidays of the year shown (and its neighbours) the
  // holiday colour.
  void MarkHolidays(int year);
  void Confirm(const QString& dateText);

  QCalendarWidget* calendar_;
  QDate today_;
  QString dateText_;
  int markedYear_ = 0;
};

// Registers "cal": opens the calendar on the date of the calendar request
// (core/documents/document_links.h) and answers it.
void RegisterCalendarCommand();

}  // namespace lks::gui
