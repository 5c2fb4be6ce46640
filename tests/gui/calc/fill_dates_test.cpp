// "dts" through RunCommand with the real calendar offscreen: the chosen day
// goes into all eight document kinds, クリア empties them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/documents/document_sheets.h"
#include "core/documents/fill_commands.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/calc/calendar_dialog.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

namespace lks::gui {
namespace {

// Each test rebuilds tables and documents, registers only the calendar and fill commands, and
// clears DocModified so only its own changes are seen.
class FillDatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    Docs().SetUp();
    // Handlers are cleared before registering so none left by other tests remain; TearDown clears
    // them again.
    ClearCommandHandlers();
    RegisterCalendarCommand();
    RegisterFillCommands();
    App().DocModified = false;
  }
  void TearDown() override { ClearCommandHandlers(); }

  // Runs "dts" (answered Yes); the calendar, once shown, gets `day` chosen
  // and `button` clicked.
  QString RunDts(const QDate& day, const char* button) {
    QString caption;
    // The zero-delay timer fires inside the modal loop RunCommand enters, so activeModalWidget is
    // the calendar; with no modal open the caption stays empty and the caption checks fail.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      caption = dialog->windowTitle();
      // An invalid QDate keeps the day the calendar opened on.
      if (day.isValid())
        dialog->findChild<QCalendarWidget*>(QStringLiteral("calendar"))->setSelectedDate(day);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(button)),
                        Qt::LeftButton);
    });
    // Yes is queued for the one box each run shows, which is why three runs leave three boxes.
    answerer.Answer(MsgAnswer::Yes);
    RunCommand(QStringLiteral("dts"));
    return caption;
  }
  static QStringList Dates() {
    QStringList dates;
    // Kinds are numbered from 1 to kCount, eight here, matching the eight-entry lists below.
    for (int kind = 1; kind <= doc_kind::kCount; ++kind)
      dates << Docs().DocKind(kind).Text(header_col::kValue, tab_row::kDate);
    return dates;
  }

  test::ScriptedAnswerer answerer;
};

TEST_F(FillDatesTest, ChosenDayOnAllEightKindsThenClearEmptiesThem) {
  EXPECT_EQ(RunDts(QDate(2026, 12, 24), "ok"), "■ カレンダ ■");
  EXPECT_EQ(Dates(), QStringList(8, QStringLiteral("2026/12/24")));
  EXPECT_TRUE(App().DocModified);

  App().DocModified = false;
  // 取消 leaves every date and DocModified as they were.
  EXPECT_EQ(RunDts(QDate(), "cancel"), "■ カレンダ ■");
  EXPECT_EQ(Dates(), QStringList(8, QStringLiteral("2026/12/24")));
  EXPECT_FALSE(App().DocModified);

  EXPECT_EQ(RunDts(QDate(), "clear"), "■ カレンダ ■");
  EXPECT_EQ(Dates(), QStringList(8, QString()));
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(answerer.boxes.size(), 3);
  EXPECT_EQ(answerer.Last().title, "■ 日付全設定 ■");
}

}  // namespace
}  // namespace lks::gui
