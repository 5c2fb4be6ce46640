// "gtx", "dts" and "dtc" through RunCommand on a document file of a real
// group file: their questions, No changing nothing, and what they write
// surviving a save and a reload.
#include "core/documents/fill_commands.h"

#include <gtest/gtest.h>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/fixed.h"
#include "core/calc/number_cells.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_links.h"
#include "core/documents/sheet_layout.h"
#include "core/shell/commands.h"
#include "doc_io_fixture.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// A blank line between message paragraphs, written as CR CR.
const QString kGap = QStringLiteral("\r\r");

class FillCommandsTest : public DocIoTest {
 protected:
  void SetUp() override {
    DocIoTest::SetUp();
    // Handlers left from earlier tests are cleared, then only the fill commands and the scripted
    // calendar are registered.
    ClearCommandHandlers();
    RegisterFillCommands();
    // The calendar answers from the test: confirmed with calendarText.
    RegisterCommand(QStringLiteral("cal"), [this](const QString&) {
      ++calendarRuns;
      // Records the date text the calendar was opened with, before it is replaced by calendarText.
      openedWith = Calendar().dateText;
      Calendar().confirmed = calendarConfirms;
      Calendar().dateText = calendarText;
    });
    ASSERT_TRUE(CreateDocRecord().ok);
    ASSERT_TRUE(LoadDocList());
    ASSERT_TRUE(Load());
    // Cleared after the load, so each DocModified check sees only the command's effect.
    App().DocModified = false;
  }
  void TearDown() override {
    ClearCommandHandlers();
    DocIoTest::TearDown();
  }
  static bool Load() {
    if (!LoadDocIntoSheets()) return false;
    PrepareLoadedDoc(Docs());
    return true;
  }
  static bool SaveAndReload() {
    if (!SaveDocFromSheets()) return false;
    Docs().SetUp();
    // The sheets were reset first, so what is checked after this is what was stored.
    return LoadDocList() && Load();
  }
  Sheet& Detail() { return Docs().Detail(); }
  QString Cell(int col, int row) { return Detail().Text(col, row); }
  // Fills a normal row and computes its amount; for example, Item(1, 2, 1000, ...) gives 2,000.
  void Item(int row, int quantity, int price, const QString& cost) {
    ApplyRowType(Detail(), RowType::Normal, row);
    Detail().SetText(Col::kName1, row, QStringLiteral("品%1").arg(row));
    SetCellNumber(Detail(), Col::kQuantity, row, *Fixed::FromInteger(quantity));
    SetCellNumber(Detail(), Col::kUnitPrice, row, *Fixed::FromInteger(price));
    Detail().SetText(Col::kCostPrice, row, cost);
    CalcDetailRow(Detail(), Docs().Format(), row);
  }
  // Dates of all document kinds, in kind order.
  QStringList Dates() {
    QStringList dates;
    for (int kind = 1; kind <= doc_kind::kCount; ++kind)
      dates << Docs().DocKind(kind).Text(header_col::kValue, tab_row::kDate);
    return dates;
  }
  void ExpectQuestion(const QString& title, const QString& text) {
    // Exactly one box: the command asks once and shows nothing after the answer.
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.Last().title, title);
    EXPECT_EQ(answerer.Last().text, text);
    EXPECT_EQ(answerer.Last().icon, MsgIcon::Question);
    EXPECT_EQ(answerer.Last().buttons, MsgButtons::YesNo);
  }

  int calendarRuns = 0;
  QString openedWith = QStringLiteral("unset");
  bool calendarConfirms = true;
  QString calendarText;
};

const QString kCostQuestion = QStringLiteral(
    "既存の明細通常行の全行で、原価単価を単価に反映します。\r\r反映してよろしいですか？");

TEST_F(FillCommandsTest, CostPricesBecomeUnitPricesOfEveryNormalRow) {
  Item(1, 2, 1000, QStringLiteral("700"));
  Item(2, 3, 500, QString());  // an empty 原価単価 empties 単価 and 金額
  ApplyRowType(Detail(), RowType::Discount, 3);
  Detail().SetText(Col::kUnitPrice, 3, QStringLiteral("100"));
  CalcDetailRow(Detail(), Docs().Format(), 3);
  ApplyRowType(Detail(), RowType::Subtotal, 4);
  Item(6, 1, 300, QStringLiteral("250"));  // after a blank row
  CalcSubtotals(Detail());
  // Rows 1 to 3 add up as 2,000 + 1,500 - 100 = 3,400.
  ASSERT_EQ(Cell(Col::kAmount, 4), "3,400");

  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("gtx"));
  ExpectQuestion(QStringLiteral("■ 原価単価→単価反映機能 ■"), kCostQuestion);
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), "700");
  // 2 × 700 after the cost price replaces the unit price.
  EXPECT_EQ(Cell(Col::kAmount, 1), "1,400");
  EXPECT_EQ(Cell(Col::kGrossAmount, 1), "");
  EXPECT_EQ(Cell(Col::kUnitPrice, 2), "");
  EXPECT_EQ(Cell(Col::kAmount, 2), "");
  EXPECT_EQ(Cell(Col::kUnitPrice, 3), "-100");  // the discount row keeps its discount
  EXPECT_EQ(Cell(Col::kAmount, 4), "1,300");    // the subtotal recomputed
  EXPECT_EQ(Cell(Col::kUnitPrice, 6), "250");
  // Row 6 lies below the subtotal row, with 1 × 250.
  EXPECT_EQ(Cell(Col::kAmount, 6), "250");

  ASSERT_TRUE(SaveAndReload());
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), "700");
  EXPECT_EQ(Cell(Col::kAmount, 4), "1,300");
}

TEST_F(FillCommandsTest, CostPricesNoChangesNothing) {
  Item(1, 2, 1000, QStringLiteral("700"));
  RunCommand(QStringLiteral("gtx"));  // the answerer says No
  ExpectQuestion(QStringLiteral("■ 原価単価→単価反映機能 ■"), kCostQuestion);
  // The price keeps its earlier text, separators included.
  EXPECT_EQ(Cell(Col::kUnitPrice, 1), "1,000");
  EXPECT_FALSE(App().DocModified);
}

TEST_F(FillCommandsTest, OneDateOnAllEightDocumentKindsThenAllCleared) {
  // Kind 3 already has a date, which shows that the fill overwrites existing dates too.
  Docs().DocKind(3).SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2020/01/01"));
  calendarText = QStringLiteral("2026/12/13");
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("dts"));
  ExpectQuestion(QStringLiteral("■ 日付全設定 ■"),
                 QStringLiteral("次に表示する「カレンダ」で日付を設定すると、一度に全部の印刷書類の"
                                "日付を設定できます。") +
                     kGap + QStringLiteral("実行しますか？"));
  EXPECT_EQ(calendarRuns, 1);
  EXPECT_EQ(openedWith, "");  // the calendar opens with no date
  // Dates returning eight entries shows that there are eight document kinds.
  EXPECT_EQ(Dates(), QStringList(8, QStringLiteral("2026/12/13")));
  EXPECT_TRUE(App().DocModified);
  ASSERT_TRUE(SaveAndReload());
  EXPECT_EQ(Dates(), QStringList(8, QStringLiteral("2026/12/13")));

  App().DocModified = false;
  answerer.boxes.clear();
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("dtc"));
  ExpectQuestion(QStringLiteral("■ 日付全消去 ■"),
                 QStringLiteral("現在表示されている全部の印刷書類の日付を一度に消去できます。") +
                     kGap + QStringLiteral("実行しますか？"));
  EXPECT_EQ(Dates(), QStringList(8, QString()));
  EXPECT_TRUE(App().DocModified);
  ASSERT_TRUE(SaveAndReload());
  EXPECT_EQ(Dates(), QStringList(8, QString()));
}

TEST_F(FillCommandsTest, DatesStayWhenAskedNoOrTheCalendarIsCancelled) {
  for (int kind = 1; kind <= doc_kind::kCount; ++kind)
    Docs().DocKind(kind).SetText(header_col::kValue, tab_row::kDate,
                                 QStringLiteral("2024/05/0%1").arg(kind));
  const QStringList before = Dates();
  // Both No answers leave the dates alone without opening the calendar. The third run is answered
  // Yes, but the calendar is not confirmed.
  RunCommand(QStringLiteral("dts"));  // No
  EXPECT_EQ(calendarRuns, 0);
  RunCommand(QStringLiteral("dtc"));  // No
  calendarConfirms = false;
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("dts"));  // 取消 in the calendar
  EXPECT_EQ(calendarRuns, 1);
  // Three questions, one for each run.
  EXPECT_EQ(answerer.boxes.size(), 3);
  EXPECT_EQ(Dates(), before);
  EXPECT_FALSE(App().DocModified);
}

TEST_F(FillCommandsTest, ClearInTheCalendarEmptiesAllEightDates) {
  for (int kind = 1; kind <= doc_kind::kCount; ++kind)
    Docs().DocKind(kind).SetText(header_col::kValue, tab_row::kDate, QStringLiteral("2024/05/01"));
  calendarText = QString();  // クリア(&C): confirmed with no date
  answerer.Answer(MsgAnswer::Yes);
  RunCommand(QStringLiteral("dts"));
  // A confirmed calendar with no date clears the date of every kind.
  EXPECT_EQ(Dates(), QStringList(8, QString()));
  EXPECT_TRUE(App().DocModified);
}

}  // namespace
}  // namespace lks::test
