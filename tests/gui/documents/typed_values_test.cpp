// Numbers typed into the detail sheet of the real main window offscreen as
// people write amounts, and a refused entry shown where the eye is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

// The fixture follows the same pattern as the other full-window tests. program_ comes before env_
// for the folder env_ needs. The destructor tears the run down before it resets the shared
// documents and settings.
class TypedValuesTest : public ::testing::Test {
 protected:
  TypedValuesTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  ~TypedValuesTest() override {
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  bool OpenDetailScreen() {
    main_ = StartAndEnter(run_);
    if (!main_) return false;
    QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
    Settle();
    run_->answers.boxes.clear();  // those of the start
    return main_->ShownScreen() == "aam";
  }
  // Typed into the cell's editor and ended with Enter.
  static void TypeInto(int col, int row, const QString& text) {
    ActivateCell(Docs().Detail(), col, row);
    Settle();
    Type(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  gui::MainWindow* main_ = nullptr;
};

TEST_F(TypedValuesTest, AmountsAsPeopleWriteThemAreStoredAsTheColumnShowsThem) {
  ASSERT_TRUE(OpenDetailScreen());
  Sheet& detail = Docs().Detail();
  // Unit price has no decimal places. So 333.5 rounds up to 334, while 333.49 and 333. become 333.
  ASSERT_EQ(detail.Format(Col::kUnitPrice, 1).decimalPlaces, 0);
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"333.5", "334"},     {"333.", "333"},      {"¥12345", "12,345"}, {"￥12,345", "12,345"},
      {"12345円", "12,345"}, {" 500", "500"},     {"1 000 円", "1,000"}, {"333.49", "333"},
  };
  int row = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A quantity of 1 makes each row's amount equal its unit price, so both cells must show the
    // stored form. Yen signs, 円, spaces and commas are all accepted, and the value is shown with
    // grouping, as in 12,345.
    detail.EnterText(Col::kQuantity, row, QStringLiteral("1"));
    TypeInto(Col::kUnitPrice, row, QString::fromUtf8(c.typed));
    EXPECT_EQ(detail.Text(Col::kUnitPrice, row), QString::fromUtf8(c.stored));
    EXPECT_EQ(detail.Text(Col::kAmount, row), QString::fromUtf8(c.stored));
    ++row;
  }
  // Accepted entries leave the status bar empty.
  EXPECT_TRUE(main_->statusBar()->currentMessage().isEmpty());
}

TEST_F(TypedValuesTest, ARefusedEntryIsShownInTheStatusBar) {
  ASSERT_TRUE(OpenDetailScreen());
  Sheet& detail = Docs().Detail();
  detail.EnterText(Col::kUnitPrice, 2, QStringLiteral("700"));
  // "7OO" is typed with letter O's. It is refused, the cell keeps 700, and the reason appears in
  // the status bar.
  TypeInto(Col::kUnitPrice, 2, QStringLiteral("7OO"));
  EXPECT_EQ(detail.Text(Col::kUnitPrice, 2), "700");
  EXPECT_EQ(main_->statusBar()->currentMessage(),
            "「7OO」は入力できません。元の値のままです。");
}

}  // namespace
}  // namespace lks::test
