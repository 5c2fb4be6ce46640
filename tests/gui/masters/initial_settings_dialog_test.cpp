// The initial settings screen through the real windows offscreen: settings
// changed and confirmed there hold after a restart, for the documents made
// afterwards, while a document stored before keeps its own values.
#include "gui/masters/initial_settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/masters/styles_table.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/startup.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/main_window.h"
#include "gui/shell/sheet_view.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

using Form = InitialSettingsForm;

class InitialSettingsDialogTest : public ::testing::Test {
 protected:
  InitialSettingsDialogTest()
      : env_(QDateTime(QDate(2026, 12, 13), QTime(9, 0)), ProgramFolder()) {}

  QString ProgramFolder() {
    QString p = program_.Path();
    p.chop(1);
    return p;
  }

  gui::MainWindow* Enter() { return StartAndEnter(run_); }

  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // Runs "ini" and, inside the modal screen, `act`; the screen must be
  // closed by act. A screen left open is closed without saving.
  static void WithSettingsScreen(const std::function<void(gui::InitialSettingsDialog*)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<gui::InitialSettingsDialog*>(QApplication::activeModalWidget());
      ran = dialog != nullptr;
      if (!dialog) return;
      act(dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the settings screen stayed open";
        dialog->done(QDialog::Rejected);
      }
    });
    RunCommand(QStringLiteral("ini"));
    EXPECT_TRUE(ran);
  }

  // A person's typing into a cell of a tab: the tab shown, the cell made
  // active, the text keyed in, Enter.
  static void TypeInto(gui::InitialSettingsDialog* dialog, Form::Tab tab, int col, int row,
                       const QString& text) {
    dialog->Tabs()->setCurrentIndex(tab);
    SheetView* view = dialog->View(tab);
    view->setFocus();
    ActivateCell(*view->sheet(), col, row);
    Settle();
    Type(text);
    SendKey(QApplication::focusWidget(), Qt::Key_Return);
  }

  static void Click(gui::InitialSettingsDialog* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }

  static QString FormatValue(int row) { return Docs().Format().Text(FormatRow::kValueCol, row); }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(InitialSettingsDialogTest, ConfirmedSettingsHoldAfterARestartForNewDocumentsOnly) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  auto* groupLabel = main->findChild<QLabel*>(QStringLiteral("lblGroup"));
  ASSERT_NE(groupLabel, nullptr);
  const QString firstKey = GetCellText(Docs().List(), list_col::kKey, 1);

  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "■ 初期値設定 ■");
    QStringList captions;
    for (int t = 0; t < dialog->Tabs()->count(); ++t) captions << dialog->Tabs()->tabText(t);
    EXPECT_EQ(captions.join(u' '),
              "一般(&1) グループ(&2) 自社名等(&3) 印刷書類(&4) 行文字(&5) 項目(&6) カテゴリ(&7) 和暦(&8)");
    QStringList kinds;
    for (int k = 0; k < dialog->DocKindBar()->count(); ++k) kinds << dialog->DocKindBar()->tabText(k);
    EXPECT_EQ(kinds.join(u' '), "見積書 注文請書 納品書 請求書 領収書 注文書 受領書 その他");

    Sheet& general = dialog->Form().TabSheet(Form::General);
    EXPECT_TRUE(general.PickItem(1, ini_row::kTaxKind, 3));  // 外税四捨五入
    TypeInto(dialog, Form::General, 1, ini_row::kTaxRate, QStringLiteral("8"));
    TypeInto(dialog, Form::General, 1, ini_row::kLinesPerPage, QStringLiteral("15"));
    EXPECT_EQ(general.Text(1, ini_row::kTaxRate), "8.0");
    EXPECT_EQ(general.Text(1, ini_row::kLinesPerPage), "15");

    Sheet& items = dialog->Form().TabSheet(Form::Items);
    EXPECT_TRUE(items.PickItem(ini_col::kDigits, ini_row::kFirstDetailItem + 6, 2));  // 金額 小数桁２

    dialog->Tabs()->setCurrentIndex(Form::DocTexts);
    dialog->DocKindBar()->setCurrentIndex(1);  // 注文請書
    TypeInto(dialog, Form::DocTexts, ini_col::kText, 2, QStringLiteral("Thank you"));
    dialog->DocKindBar()->setCurrentIndex(0);
    TypeInto(dialog, Form::DocTexts, ini_col::kText, 2, QStringLiteral("Quotation below"));

    TypeInto(dialog, Form::Groups, 1, 1, QStringLiteral("Head office"));

    TypeInto(dialog, Form::Styles, 3, ini_row::kStyleName, QStringLiteral("Nagoya"));
    TypeInto(dialog, Form::Styles, 3, ini_row::kFirstStyleLine, QStringLiteral("Nagoya Co."));
    dialog->Form().TabSheet(Form::Styles).PressButton(3, ini_row::kAdopted);
    Click(dialog, "ok");
  });
  EXPECT_TRUE(run_->answers.boxes.size() == 1) << "only the first start's question";
  // At once: the group label, and the style name of the shown document.
  EXPECT_EQ(groupLabel->text(), "Head office");
  EXPECT_EQ(Settings().Screen.AdoptedStyle, 3);
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), CompanyStyleName(1));
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  groupLabel = main->findChild<QLabel*>(QStringLiteral("lblGroup"));
  EXPECT_EQ(groupLabel->text(), "Head office");
  RunCommand(QStringLiteral("fil"), QStringLiteral("new"));
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  QTest::keyClick(main, Qt::Key_F12);  // 書式設定 of the new document
  ASSERT_EQ(main->ShownScreen(), "aaf");
  EXPECT_EQ(FormatValue(FormatRow::kTaxKind), "外税四捨五入");
  EXPECT_EQ(FormatValue(FormatRow::kTaxRate), "8.0");
  EXPECT_EQ(FormatValue(FormatRow::kLinesPerPage), "15");
  EXPECT_EQ(FormatValue(FormatRow::kDigitsAmount), "小数桁２");
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), "Nagoya");
  EXPECT_EQ(Docs().DocKind(1).Text(header_col::kValue, tab_row::kText1), "Quotation below");
  EXPECT_EQ(Docs().DocKind(2).Text(header_col::kValue, tab_row::kText1), "Thank you");
  EXPECT_EQ(Docs().Detail().RowHeading(16), "P02-01") << "15 lines a page";
  EXPECT_EQ(Docs().Detail().ColumnHeading(DetailCol::kAmount), "金額");

  // The document stored before keeps its own values.
  QTest::keyClick(main, Qt::Key_F11);
  ASSERT_EQ(main->ShownScreen(), "aas");
  ASSERT_EQ(GetCellText(Docs().List(), list_col::kKey, 1), firstKey);
  ActivateCell(Docs().List(), list_col::kTitle, 1);
  QTest::keyClick(main, Qt::Key_F12);
  ASSERT_EQ(main->ShownScreen(), "aaf");
  EXPECT_EQ(FormatValue(FormatRow::kTaxKind), "内税四捨五入");
  EXPECT_EQ(FormatValue(FormatRow::kTaxRate), "10.0");
  EXPECT_EQ(FormatValue(FormatRow::kLinesPerPage), "20");
  EXPECT_EQ(FormatValue(FormatRow::kCompanyStyle), CompanyStyleName(1));
  Close(main);
}

TEST_F(InitialSettingsDialogTest, ClosingAfterAChangeAsksWhetherToKeepIt) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  run_->answers.boxes.clear();
  // Cancel stays, No drops the change.
  run_->answers.Answer(MsgAnswer::Cancel);
  run_->answers.Answer(MsgAnswer::No);
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    dialog->close();
    Settle();
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    Settle();
  });
  ASSERT_EQ(run_->answers.boxes.size(), 2);
  for (const MessageBoxSpec& box : run_->answers.boxes) {
    EXPECT_EQ(box.title, "■ 初期値設定 ■");
    EXPECT_EQ(box.text, "内容が変更されています。\r\r変更を保存しますか？");
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
  }
  EXPECT_EQ(App().CategoryNames.value(1), "＜カテゴリ－１＞");

  // 取消 drops it without asking; an unchanged screen closes without asking.
  run_->answers.boxes.clear();
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    Click(dialog, "cancel");
  });
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) { dialog->close(); });
  EXPECT_TRUE(run_->answers.boxes.isEmpty());

  // Yes keeps it as 決定 does.
  run_->answers.Answer(MsgAnswer::Yes);
  WithSettingsScreen([&](gui::InitialSettingsDialog* dialog) {
    TypeInto(dialog, Form::Categories, 1, 1, QStringLiteral("Pipes"));
    dialog->close();
    Settle();
  });
  EXPECT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(App().CategoryNames.value(1), "Pipes");
  Close(main);
  main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(App().CategoryNames.value(1), "Pipes");
  Close(main);
}

}  // namespace
}  // namespace lks::test
