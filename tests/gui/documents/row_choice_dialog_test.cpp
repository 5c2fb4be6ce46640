// The multiple-row dialog offscreen: caption, label, size, the read-only
// copy of the detail sheet with its colours, rows chosen by click,
// Ctrl-click and Shift-click, and 決定 with nothing chosen.
#include "gui/documents/row_choice_dialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "core/calc/calc_fixture.h"
#include "core/calc/detail_calc.h"
#include "gui/shell/sheet_view.h"
#include "support/screenshot.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// The sheet has rows 1..9 as normal rows worth 1,000 each, row 10 as a subtotal and row 11 as a
// memo. CalcSubtotals runs last, so row 10 holds the 9,000 total that the colour test reads.
class RowChoiceDialogTest : public DetailSheetTest {
 protected:
  void SetUp() override {
    DetailSheetTest::SetUp();
    for (int row = 1; row <= 9; ++row)
      Row(row, RowType::Normal,
          {{Col::kName1, QString("品目%1").arg(row).toUtf8().constData()}, {Col::kAmount, "1,000"}});
    Row(10, RowType::Subtotal, {{Col::kName1, "【 小計 】"}});
    Row(11, RowType::Memo, {{Col::kName1, "メモ行の説明"}});
    CalcSubtotals(detail);
  }

  // The click lands at the centre of the row's name cell in the viewport. Selection therefore goes
  // through the view's own mouse handling, modifiers included.
  static void ClickRow(gui::RowChoiceDialog& dialog, int row,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SheetView* view = dialog.View();
    const QRect cell = view->visualRect(view->IndexOf(Col::kName1, row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
  }
  static void Press(gui::RowChoiceDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  ScriptedAnswerer answerer;
};

TEST_F(RowChoiceDialogTest, CaptionLabelButtonsAndSize) {
  // The three actions share the object name, caption and buttons; only the label's wording
  // changes.
  const struct { const char* action; const char* label; } cases[] = {
      {"cut", " 切り取る行を選択してください。（拡張複数選択対応） "},
      {"cpy", " コピーする行を選択してください。（拡張複数選択対応） "},
      {"del", " 削除する行を選択してください。（拡張複数選択対応） "}};
  for (const auto& c : cases) {
    // Eleven rows are passed, and the model shows exactly that many.
    gui::RowChoiceDialog dialog(QString::fromLatin1(c.action), detail, 11);
    EXPECT_EQ(dialog.objectName(), "Amx1");
    EXPECT_EQ(dialog.windowTitle(), "■ 明細行複数処理 ■");
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(dialog.findChild<QPushButton*>("ok")->text(), "決定");
    EXPECT_EQ(dialog.findChild<QPushButton*>("cancel")->text(), "取消");
    EXPECT_EQ(dialog.findChild<QPushButton*>("help")->text(), "ヘルプ(&H)");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The size is 95% of the screen's free area, in integer arithmetic; for example, 1920 × 95 /
    // 100 = 1824.
    EXPECT_EQ(dialog.width(), area.width() * 95 / 100);
    EXPECT_EQ(dialog.height(), area.height() * 95 / 100);
  }
}

TEST_F(RowChoiceDialogTest, ShowsTheUsedRowsReadOnlyInTheirColours) {
  gui::RowChoiceDialog dialog(QStringLiteral("cut"), detail, 11);
  SheetView* view = dialog.View();
  QAbstractItemModel* model = view->model();
  EXPECT_EQ(model->rowCount(), 11);
  EXPECT_EQ(model->columnCount(), Col::kStoredCount);
  // Model indexes are zero-based while sheet columns and rows start at 1. So model (10, kName1 −
  // 1) is sheet row 11, and model row 9 is the subtotal row.
  EXPECT_EQ(model->index(10, Col::kName1 - 1).data().toString(), "メモ行の説明");
  EXPECT_EQ(model->index(9, Col::kAmount - 1).data().toString(), "9,000");
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), detail.RowHeading(1));
  EXPECT_EQ(model->headerData(Col::kName1 - 1, Qt::Horizontal).toString(),
            detail.ColumnHeading(Col::kName1));
  // Rows 1, 10 and 11 cover a normal row, a subtotal and a memo. In each, the checked cells must
  // be read-only and take the sheet's effective background.
  for (int row : {1, 10, 11}) {
    for (int col : {Col::kRowType, Col::kName1, Col::kQuantity, Col::kAmount}) {
      const QModelIndex index = view->IndexOf(col, row);
      EXPECT_FALSE(model->flags(index) & Qt::ItemIsEditable) << col << "," << row;
      EXPECT_EQ(index.data(Qt::BackgroundRole).value<QColor>(),
                detail.EffectiveBackColor(col, row))
          << col << "," << row;
    }
  }
  // The subtotal row's type cell must differ in colour from a normal row's.
  EXPECT_NE(view->IndexOf(Col::kRowType, 10).data(Qt::BackgroundRole).value<QColor>(),
            view->IndexOf(Col::kRowType, 1).data(Qt::BackgroundRole).value<QColor>());
  // The width comes from the sheet's column width, converted by the view's ColumnPixels.
  EXPECT_EQ(view->columnWidth(Col::kName1 - 1), view->ColumnPixels(detail.ColumnWidth(Col::kName1)));
  EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(RowChoiceDialogTest, NothingChosenWarnsAndStaysOpenThenClicksChooseRows) {
  gui::RowChoiceDialog dialog(QStringLiteral("del"), detail, 11);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // With nothing chosen, 決定 warns and leaves the dialog open.
  Press(dialog, "ok");
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ 明細行複数処理 ■");
  EXPECT_EQ(answerer.Last().text, "行が選択されていません。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Warning);
  EXPECT_TRUE(dialog.isVisible());

  // Here is the trace. Clicking 9, then a plain click on 4, leaves only 4. Shift to 6 gives 4..6.
  // Ctrl adds 2 and 8. Ctrl twice on 11 adds it and then takes it away. The rows come back as {2,
  // 4, 5, 6, 8}, in ascending order.
  ClickRow(dialog, 9);
  ClickRow(dialog, 4);  // a plain click starts afresh
  ClickRow(dialog, 6, Qt::ShiftModifier);  // 4..6
  ClickRow(dialog, 2, Qt::ControlModifier);
  ClickRow(dialog, 8, Qt::ControlModifier);
  ClickRow(dialog, 11, Qt::ControlModifier);
  ClickRow(dialog, 11, Qt::ControlModifier);  // clicked again: off
  test::SaveShot(&dialog, QStringLiteral("row_choice_dialog"));
  Press(dialog, "ok");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenRows(), (QList<int>{2, 4, 5, 6, 8}));
  // The count is still one: a valid choice raises no further box.
  EXPECT_EQ(answerer.boxes.size(), 1);
}

TEST_F(RowChoiceDialogTest, CancelHandsBackNothing) {
  gui::RowChoiceDialog dialog(QStringLiteral("cpy"), detail, 11);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ClickRow(dialog, 3);
  Press(dialog, "cancel");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Rows clicked before 取消 are not handed back.
  EXPECT_TRUE(dialog.ChosenRows().isEmpty());
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

}  // namespace
}  // namespace lks::test
