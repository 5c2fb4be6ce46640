// "rat" through RunCommand with the real dialog offscreen: the rate
// calculator of the active detail row, 計算, 逆算 and 反映 into the row, 閉じる
// writing nothing, and the error on a row that is not a normal row.
#include "gui/calc/rate_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/rate_calc.h"
#include "core/documents/document_sheets.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "support/qt_printers.h"
#include "support/screenshot.h"
#include "support/scripted_answerer.h"

namespace lks::gui {
namespace {

namespace Col = DetailCol;

// Each test gets a detail sheet with a normal row 3, a discount row 4 and a subtotal row 5, and
// only the rate command registered.
class RateCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    Docs().SetUp();
    ClearCommandHandlers();
    RegisterRateCommand();
    RefreshDetailSheet(
        Detail(), Docs().Format(), DetailSheetDefaults{},
        DetailRefresh::RowHeaders | DetailRefresh::ColumnHeadings | DetailRefresh::Digits);
    // Row 3: 2 × list price 12,500; a subtotal in row 5.
    Detail().SetText(Col::kName1, 3, QStringLiteral("品"));
    // Row 3 is quantity 2 at list price 12,500; it has no unit price until a rate is reflected.
    Detail().SetText(Col::kQuantity, 3, QStringLiteral("2"));
    Detail().SetText(Col::kListPrice, 3, QStringLiteral("12,500"));
    CalcDetailRow(Detail(), Docs().Format(), 3);
    ApplyRowType(Detail(), RowType::Subtotal, 5);
    ApplyRowType(Detail(), RowType::Discount, 4);
    // A discount of 100 in row 4, so the subtotal in row 5 is reduced by 100 once row 3 gets an
    // amount.
    Detail().SetText(Col::kUnitPrice, 4, QStringLiteral("100"));
    CalcDetailRow(Detail(), Docs().Format(), 4);
    CalcSubtotals(Detail());
    // Cleared after the setup's own edits, so only the dialog's writes count.
    App().DocModified = false;
  }
  void TearDown() override { ClearCommandHandlers(); }
  static Sheet& Detail() { return Docs().Detail(); }

  // Runs "rat" on `row` and hands the dialog, once shown, to `drive`.
  bool RunOn(int row, const std::function<void(RateDialog&)>& drive) {
    // The active cell's row is the row the command works on.
    Detail().SetActiveCell(Col::kName1, row);
    bool opened = false;
    // If no modal dialog opens, drive never runs and RunOn returns false, which the
    // not-a-normal-row test relies on.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<RateDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      opened = true;
      drive(*dialog);
    });
    RunCommand(QStringLiteral("rat"));
    QApplication::processEvents();
    return opened;
  }

  test::ScriptedAnswerer answerer;
};

TEST_F(RateCommandTest, EightyPercentOfTheListPriceReflectedIntoTheRow) {
  const bool opened = RunOn(3, [](RateDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "Rat1");
    EXPECT_EQ(dialog.windowTitle(), "■ 掛率計算 ■");
    EXPECT_EQ(dialog.findChild<QPushButton*>("close")->text(), "閉じる");
    EXPECT_EQ(dialog.findChild<QPushButton*>("help")->text(), "ヘルプ(&H)");
    Sheet& rate = dialog.RateSheet();
    // Row 2 is the list price row, filled from the detail row's 12,500, with the cursor starting
    // in the rate column.
    EXPECT_EQ(rate.RowHeading(2), "標準価格（定価）");
    EXPECT_EQ(rate.Text(RateCol::kValue, 2), "12,500");
    EXPECT_EQ(rate.ActiveCol(), RateCol::kRate);
    EXPECT_TRUE(rate.EnterText(RateCol::kRate, 2, QStringLiteral("80")));
    rate.PressButton(RateCol::kCalc, 2);
    // 80% of 12,500 gives 10,000.
    EXPECT_EQ(rate.Text(RateCol::kResult, 2), "10,000");
    test::SaveShot(&dialog, QStringLiteral("rate_calculator"));
    EXPECT_TRUE(rate.EnterText(RateCol::kResult, 3, QStringLiteral("9000")));
    rate.SetText(RateCol::kValue, 3, QStringLiteral("12,500"));
    rate.PressButton(RateCol::kReverse, 3);
    // Reverse calculation gives 9,000 ÷ 12,500 = 0.72, shown as the rate 72.
    EXPECT_EQ(rate.Text(RateCol::kRate, 3), "72");
    // Only row 2's result is reflected, so the unit price becomes 10,000, the amount 2 × 10,000 =
    // 20,000 and the subtotal 20,000 − 100 = 19,900; no close click follows, since RunCommand
    // returns only after this ends the modal dialog.
    rate.PressButton(RateCol::kReflect, 2);
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(answerer.boxes.isEmpty());
  EXPECT_EQ(Detail().Text(Col::kUnitPrice, 3), "10,000");
  EXPECT_EQ(Detail().Text(Col::kAmount, 3), "20,000");
  EXPECT_EQ(Detail().Text(Col::kAmount, 5), "19,900");  // the subtotal with the discount
  EXPECT_TRUE(App().DocModified);
}

TEST_F(RateCommandTest, OverflowShowsTheBoxInsideTheDialog) {
  // 900,000,000,000 at a rate of 2,000,000% would be 18,000,000,000,000,000, too many digits, so
  // 計算 must fail with a box.
  Detail().SetText(Col::kListPrice, 3, QStringLiteral("900,000,000,000"));
  const bool opened = RunOn(3, [this](RateDialog& dialog) {
    Sheet& rate = dialog.RateSheet();
    rate.SetText(RateCol::kRate, 2, QStringLiteral("2000000"));
    rate.PressButton(RateCol::kCalc, 2);
    // The result cell stays empty and the error box is shown while the dialog is still open.
    EXPECT_EQ(rate.Text(RateCol::kResult, 2), "");
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.Last().title, "■ 掛率計算 ■");
    EXPECT_EQ(answerer.Last().icon, MsgIcon::Error);
    QTest::mouseClick(dialog.findChild<QPushButton*>("close"), Qt::LeftButton);
  });
  EXPECT_TRUE(opened);
  // Closing after a failed calculation leaves the detail row without a unit price and the document
  // unmodified.
  EXPECT_EQ(Detail().Text(Col::kUnitPrice, 3), "");
  EXPECT_FALSE(App().DocModified);
}

// A rate too large to compute with gives the overflow box, however large:
// typed into the cell as a person does, for 計算 and for 逆算.
TEST_F(RateCommandTest, EveryTooLargeFigureShowsTheOverflowBox) {
  // Each case types a figure into one column, presses a button and checks the column that button
  // fills.
  struct Case {
    int typedCol, button, targetCol;
    const char* typed;
  } const cases[] = {
      {RateCol::kRate, RateCol::kCalc, RateCol::kResult, "700000000000000"},
      {RateCol::kRate, RateCol::kCalc, RateCol::kResult, "999999999999999"},
      {RateCol::kRate, RateCol::kCalc, RateCol::kResult, "99999999999999999999"},
      {RateCol::kResult, RateCol::kReverse, RateCol::kRate, "999999999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    answerer.boxes.clear();
    const bool opened = RunOn(3, [&](RateDialog& dialog) {
      Sheet& rate = dialog.RateSheet();
      // The target cell is set to 5 first, so its being empty afterwards shows the failure cleared
      // it.
      rate.SetText(c.targetCol, 2, QStringLiteral("5"));
      EXPECT_TRUE(rate.EnterText(c.typedCol, 2, QString::fromLatin1(c.typed)));
      rate.PressButton(c.button, 2);
      EXPECT_EQ(rate.Text(c.targetCol, 2), "");
      EXPECT_EQ(answerer.boxes.size(), 1);
      // The box's fields are read only when one exists, so a missing box fails the size check
      // without crashing on Last.
      if (!answerer.boxes.isEmpty()) {
        EXPECT_EQ(answerer.Last().title, "■ 掛率計算 ■");
        EXPECT_TRUE(answerer.Last().text.startsWith("計算に使用する桁数が大きすぎるため"));
        EXPECT_EQ(answerer.Last().icon, MsgIcon::Error);
      }
      dialog.findChild<QPushButton*>("close")->click();
    });
    EXPECT_TRUE(opened);
  }
  EXPECT_FALSE(App().DocModified);
}

TEST_F(RateCommandTest, CloseWritesNothing) {
  // 50% is calculated in row 1, but closing reflects nothing, so the row's unit price stays empty.
  const bool opened = RunOn(3, [](RateDialog& dialog) {
    Sheet& rate = dialog.RateSheet();
    rate.EnterText(RateCol::kRate, 1, QStringLiteral("50"));
    rate.PressButton(RateCol::kCalc, 1);
    dialog.findChild<QPushButton*>("close")->click();
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Detail().Text(Col::kUnitPrice, 3), "");
  EXPECT_FALSE(App().DocModified);
}

TEST_F(RateCommandTest, NotANormalRowShowsTheErrorAndOpensNothing) {
  // Row 4 is a discount row and row 5 a subtotal row; neither is a normal row.
  for (int row : {4, 5}) {
    answerer.boxes.clear();
    // Should the dialog open anyway, it is rejected at once so the test does not wait forever on
    // it.
    const bool opened = RunOn(row, [](RateDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(opened) << row;
    ASSERT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(answerer.Last().title, "■ 掛率計算 ■");
    EXPECT_EQ(answerer.Last().text, "ここでは（通常行ではないため）掛率計算機能を使用できません。");
    EXPECT_EQ(answerer.Last().icon, MsgIcon::Error);
  }
  EXPECT_FALSE(App().DocModified);
}

}  // namespace
}  // namespace lks::gui
