// A user's first day, through the real windows offscreen: an empty data
// folder, "stt", the list with its first document file, typing a detail row,
// saving, closing, and starting again to find the same document.
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/calc/parse_number.h"
#include "core/calc/rate_calc.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/print/painter_surface.h"
#include "core/print/print_request.h"
#include "core/print/print_settings.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/startup.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "gui/calc/page_totals_dialog.h"
#include "gui/calc/rate_dialog.h"
#include "gui/documents/document_screens.h"
#include "gui/documents/install_documents.h"
#include "gui/shell/gui_shell.h"
#include "gui/shell/sheet_view.h"
#include "support/screenshot.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/pdf_tools.h"
#include "support/program_run.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

class EndToEndTest : public ::testing::Test {
 protected:
  EndToEndTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}

  // Starts the program, presses "stt" and returns the main window.
  gui::MainWindow* Enter() { return StartAndEnter(run_); }

  // Closes the main window and ends the run; the next start finds nothing
  // of it in memory but what it stored.
  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  void Trigger(gui::MainWindow* main, const char* action) {
    auto* a = main->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    QApplication::processEvents();
  }

  // Types into a cell of the detail screen as a person does: the cell made
  // active, the text keyed in, Enter.
  static void TypeInto(SheetView* view, int col, int row, const QString& text) {
    view->setFocus();
    ActivateCell(Docs().Detail(), col, row);
    Settle();
    Type(text);
    SendKey(QApplication::focusWidget(), Qt::Key_Return);
  }

  // What the detail view shows in a cell.
  static QString Shown(SheetView* view, int col, int row) {
    return view->model()->index(row - 1, col - 1).data(Qt::DisplayRole).toString();
  }

  static QString ListCells(int col1, int col2) {
    return ReadClip(Docs().List(), col1, col2, 1, 1);
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(EndToEndTest, AFirstDayFromAnEmptyFolderToAReloadedDocument) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);

  // The data folder now holds CommonDb, the 50 group files and both
  // settings files.
  for (int i = 0; i <= App().MaxGroups; ++i)
    EXPECT_TRUE(QFileInfo::exists(App().DataFilePaths[i])) << App().DataFilePaths[i].toStdString();
  EXPECT_EQ(App().MaxGroups, 50);
  EXPECT_TRUE(QFileInfo::exists(InitialSettingsPath()));
  EXPECT_TRUE(QFileInfo::exists(ScreenSettingsPath()));
  ASSERT_EQ(run_->answers.boxes.size(), 1);
  EXPECT_EQ(run_->answers.Last().title, "■ 書類ファイル新規作成 ■");

  // One new document file: no result yet, made and estimated today.
  ASSERT_EQ(Docs().List().MaxRows(), 1);
  EXPECT_TRUE(ProgramScreens()->View(QStringLiteral("aas"))->isVisible());
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kResult, 1), "－");
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kEstimateDate, 1), "2024/06/15");
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kUpdated, 1), "2024/06/15");
  const QString key = GetCellText(Docs().List(), list_col::kKey, 1);
  ASSERT_FALSE(key.isEmpty());

  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  TypeInto(view, DetailCol::kQuantity, 1, QStringLiteral("3"));
  TypeInto(view, DetailCol::kUnitPrice, 1, QStringLiteral("1000"));
  TypeInto(view, DetailCol::kCostPrice, 1, QStringLiteral("700"));
  EXPECT_TRUE(App().DocModified);
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 1), "3,000");
  EXPECT_EQ(Shown(view, DetailCol::kCostAmount, 1), "2,100");
  EXPECT_EQ(Shown(view, DetailCol::kGrossPrice, 1), "300");
  EXPECT_EQ(Shown(view, DetailCol::kGrossAmount, 1), "900");
  EXPECT_EQ(Shown(view, DetailCol::kGrossRate, 1), "30.00");

  Trigger(main, "tbr_sve");
  EXPECT_FALSE(App().DocModified);
  // A new document is 内税 (rounded half up) at 10 %: 3,000 holds 273 of tax.
  EXPECT_EQ(ListCells(list_col::kTotalWithTax, list_col::kTax), "3,000\t2,727\t273");
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(run_->answers.boxes.isEmpty());  // the group is no longer empty
  ASSERT_EQ(Docs().List().MaxRows(), 1);
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kKey, 1), key);
  EXPECT_TRUE(ProgramScreens()->View(QStringLiteral("aas"))->isVisible());
  EXPECT_EQ(ListCells(list_col::kTotalWithTax, list_col::kTax), "3,000\t2,727\t273");
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  view = ProgramScreens()->View(QStringLiteral("aam"));
  EXPECT_EQ(Shown(view, DetailCol::kQuantity, 1), "3.0");
  EXPECT_EQ(Shown(view, DetailCol::kUnitPrice, 1), "1,000");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 1), "3,000");
  EXPECT_EQ(Shown(view, DetailCol::kCostPrice, 1), "700");
  EXPECT_EQ(Shown(view, DetailCol::kGrossAmount, 1), "900");
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 1), "+");
  EXPECT_FALSE(App().DocModified);
  Close(main);
}

TEST_F(EndToEndTest, AnAmountOfFifteenDigitsIsShownAndCountedInTheTotals) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // The size of the first start's (maximized) window on a 1366 × 768 screen.
  main->showNormal();
  main->resize(1366, 728);
  Settle();
  test::SaveShot(main, QStringLiteral("list_screen"));
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  TypeInto(view, DetailCol::kQuantity, 1, QStringLiteral("10000"));
  TypeInto(view, DetailCol::kUnitPrice, 1, QStringLiteral("10000000000"));
  TypeInto(view, DetailCol::kQuantity, 2, QStringLiteral("1"));
  TypeInto(view, DetailCol::kUnitPrice, 2, QStringLiteral("5"));
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 1), "100,000,000,000,000");
  EXPECT_EQ(Shown(view, DetailCol::kGrossAmount, 1), "100,000,000,000,000");
  // Columns still at their default width grow to the numbers typed and computed.
  EXPECT_EQ(Docs().Detail().ColumnWidth(DetailCol::kUnitPrice), 15.0);  // 10,000,000,000
  EXPECT_EQ(Docs().Detail().ColumnWidth(DetailCol::kAmount), 20.0);
  EXPECT_EQ(Docs().Detail().ColumnWidth(DetailCol::kGrossAmount), 20.0);
  test::SaveShot(main, QStringLiteral("detail_screen"));
  ActivateCell(Docs().Detail(), DetailCol::kGrossRate, 1);
  Settle();
  test::SaveShot(main, QStringLiteral("detail_screen_right"));

  Trigger(main, "tbr_sve");
  EXPECT_TRUE(run_->answers.boxes.size() == 1) << "only the first start's question";
  // 内税 at 10 %: the tax of 100 000 000 000 005 is 9 090 909 090 910.
  EXPECT_EQ(ListCells(list_col::kTotalWithTax, list_col::kTax),
            "100,000,000,000,005\t90,909,090,909,095\t9,090,909,090,910");
  Close(main);
}

TEST_F(EndToEndTest, MovingBetweenDocumentFilesAsksToSaveAndShowsEachOne) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  TypeInto(view, DetailCol::kName1, 1, QStringLiteral("first"));

  // A new document file from the detail screen: the changes are saved on
  // Yes, and the new, empty document file is shown.
  run_->answers.Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_fil_new");
  EXPECT_EQ(run_->answers.Last().title, "■ 保存 ■");
  EXPECT_EQ(run_->answers.Last().text, "保存されていません。\r保存しますか？");
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  EXPECT_EQ(Shown(view, DetailCol::kName1, 1), "");
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 1), "+");
  TypeInto(view, DetailCol::kName1, 1, QStringLiteral("second"));

  // Back to the first: No drops the typing, and the first one is shown.
  const int boxes = int(run_->answers.boxes.size());
  run_->answers.Answer(MsgAnswer::No);
  Trigger(main, "mnu_m01");
  EXPECT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(Docs().List().ActiveRow(), 1);
  EXPECT_EQ(Shown(view, DetailCol::kName1, 1), "first");
  EXPECT_FALSE(App().DocModified);
  Trigger(main, "mnu_m11");
  EXPECT_EQ(run_->answers.boxes.size(), boxes + 1);  // nothing to save
  EXPECT_EQ(Shown(view, DetailCol::kName1, 1), "");

  // Cancel keeps the document file and its changes.
  TypeInto(view, DetailCol::kName1, 1, QStringLiteral("kept"));
  run_->answers.Answer(MsgAnswer::Cancel);
  Trigger(main, "mnu_m03");
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  EXPECT_EQ(Shown(view, DetailCol::kName1, 1), "kept");
  EXPECT_TRUE(App().DocModified);

  // Saved, back on the list, refreshed: the list is read again from the file.
  Trigger(main, "mnu_sve");
  EXPECT_FALSE(App().DocModified);
  QTest::keyClick(main, Qt::Key_F11);
  ASSERT_EQ(main->ShownScreen(), "aas");
  run_->answers.Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_upd");
  EXPECT_EQ(run_->answers.Last().title, "■ 最新の情報に更新 ■");
  EXPECT_EQ(Docs().List().MaxRows(), 2);
  EXPECT_EQ(ListCells(list_col::kTitle, list_col::kTitle), "");
  Close(main);
}

TEST_F(EndToEndTest, TheCalendarOfTheDateRowWritesTheChosenDay) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ShiftModifier);
  ASSERT_EQ(main->ShownScreen(), "aao");
  Sheet& estimate = Docs().DocKind(doc_kind::kEstimate);
  ASSERT_EQ(GetCellText(estimate, header_col::kValue, tab_row::kDate), "2024/06/15");

  // The calendar is modal: it is worked once it is up.
  QString caption;
  QTimer::singleShot(0, [&caption] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    caption = dialog->windowTitle();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("yearForward")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  estimate.PressButton(header_col::kCalendar, tab_row::kDate);
  EXPECT_EQ(caption, "■ カレンダ ■");
  EXPECT_EQ(GetCellText(estimate, header_col::kValue, tab_row::kDate), "2025/06/15");
  EXPECT_TRUE(App().DocModified);

  estimate.PressButton(header_col::kClear, tab_row::kDate);
  EXPECT_EQ(GetCellText(estimate, header_col::kValue, tab_row::kDate), "");
  App().DocModified = false;
  Close(main);
}

// Lines per page typed on the format screen renumber the page and line
// labels of the detail rows at once.
TEST_F(EndToEndTest, TenLinesPerPageTypedOnTheFormatScreenRenumberTheDetailRows) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // Typed and left with Enter, typed in full-width digits, typed and left
  // by going straight to the detail screen.
  const struct {
    const char* typed;
    bool enter;
  } cases[] = {{"10", true}, {"１０", true}, {"10", false}, {"１１", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : " Ctrl+F12"));
    QTest::keyClick(main, Qt::Key_F12);
    ASSERT_EQ(main->ShownScreen(), "aaf");
    SheetView* formatView = ProgramScreens()->View(QStringLiteral("aaf"));
    Sheet& format = Docs().Format();
    Sheet& detail = Docs().Detail();
    formatView->setFocus();
    ActivateCell(format, FormatRow::kValueCol, FormatRow::kLinesPerPage);
    Settle();
    Type(QString::fromUtf8(c.typed));
    if (c.enter) SendKey(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(main->ShownScreen(), "aam");
    const int lines = QString::fromUtf8(c.typed) == "１１" ? 11 : 10;
    EXPECT_EQ(GetCellText(format, FormatRow::kValueCol, FormatRow::kLinesPerPage),
              QString::number(lines));
    EXPECT_EQ(detail.RowHeading(lines + 1), "P02-01");
    SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
    EXPECT_EQ(view->model()->headerData(lines, Qt::Vertical).toString(), "P02-01");
    EXPECT_EQ(view->model()->headerData(lines + 1, Qt::Vertical).toString(), "      02");
    // Back to 20 for the next case.
    SetCellText(format, FormatRow::kValueCol, FormatRow::kLinesPerPage, QStringLiteral("20"));
    RefreshDetailSheet(detail, format, DetailDefaultsFrom(Settings().Initial),
                       DetailRefresh::RowHeaders);
  }
  App().DocModified = false;
  Close(main);
}

TEST_F(EndToEndTest, RowCommandsFromTheirMenuEntriesToolbarButtonsAndShortcuts) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  Sheet& detail = Docs().Detail();
  // Nine item rows of 1 × (row × 100), entered as typing enters them.
  for (int row = 1; row <= 9; ++row) {
    detail.EnterText(DetailCol::kName1, row, QStringLiteral("品%1").arg(row));
    detail.EnterText(DetailCol::kQuantity, row, QStringLiteral("1"));
    detail.EnterText(DetailCol::kUnitPrice, row, QString::number(row * 100));
  }
  const int boxes = int(run_->answers.boxes.size());

  // 小計行挿入 from its menu entry: filled at once.
  ActivateCell(detail, DetailCol::kName1, 10);
  Trigger(main, "mnu_r23");
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 10), "S");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 10), "【 小計 】");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 10), "4,500");

  // 行複 on row 7, then Ctrl+E (明細行貼り付け) on row 3.
  ActivateCell(detail, DetailCol::kName1, 7);
  Trigger(main, "tbr_r02");
  ActivateCell(detail, DetailCol::kName1, 3);
  view->setFocus();
  run_->answers.Answer(MsgAnswer::Yes);
  QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(run_->answers.Last().title, "■ 明細行貼り付け ■");
  EXPECT_EQ(run_->answers.Last().text,
            "カーソルのある行（３行目）の前に、１行のデータを貼り付けます。\r\rよろしいですか？");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 3), "品7");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 3), "700");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 4), "品3");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 11), "5,200");

  // 改ページ on row 5 (line 5 of 20): the old row 5 opens page 2.
  ActivateCell(detail, DetailCol::kName1, 5);
  run_->answers.Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_nxp");
  EXPECT_EQ(run_->answers.Last().title, "■ 改ページ ■");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 21), "品4");
  EXPECT_EQ(view->model()->headerData(20, Qt::Vertical).toString(), "P02-01");
  EXPECT_EQ(detail.ActiveRow(), 21);

  // 明細行削除 (Ctrl+L) answered No leaves the row.
  run_->answers.Answer(MsgAnswer::No);
  QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(run_->answers.Last().title, "■ 明細行削除 ■");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 21), "品4");

  // 最適 from the toolbar, then 後移: the cursor after the last used row.
  Trigger(main, "tbr_fit");
  EXPECT_EQ(run_->answers.Last().text, "明細行の最適化を完了しました。");
  const int lastUsed = 27;  // the subtotal, after the copy and the page break
  EXPECT_EQ(Shown(view, DetailCol::kName1, lastUsed - 1), "品9");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, lastUsed), "5,200");
  EXPECT_EQ(detail.ActiveRow(), lastUsed + 1);
  ActivateCell(detail, DetailCol::kName1, 1);
  Trigger(main, "tbr_r41");
  EXPECT_EQ(detail.ActiveRow(), lastUsed + 1);
  test::SaveShot(main, QStringLiteral("detail_row_commands"));

  Trigger(main, "tbr_sve");
  EXPECT_FALSE(App().DocModified);
  Close(main);

  main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  view = ProgramScreens()->View(QStringLiteral("aam"));
  EXPECT_EQ(Shown(view, DetailCol::kName1, 3), "品7");
  EXPECT_EQ(Shown(view, DetailCol::kName1, 21), "品4");
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 27), "S");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 27), "5,200");
  Close(main);
}

// 明細行複数切り取り from the toolbar's drop-down: three rows that are not
// next to each other chosen in the multiple-row dialog with Ctrl-clicks,
// then pasted back as one block in their old order.
TEST_F(EndToEndTest, SeveralRowsCutThroughTheMultipleRowDialogPasteAsABlock) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  Sheet& detail = Docs().Detail();
  for (int row = 1; row <= 9; ++row) {
    detail.EnterText(DetailCol::kName1, row, QStringLiteral("品%1").arg(row));
    detail.EnterText(DetailCol::kQuantity, row, QStringLiteral("1"));
    detail.EnterText(DetailCol::kUnitPrice, row, QString::number(row * 100));
  }
  ActivateCell(detail, DetailCol::kName1, 10);
  Trigger(main, "mnu_r23");
  ASSERT_EQ(Shown(view, DetailCol::kAmount, 10), "4,500");
  const int boxes = int(run_->answers.boxes.size());

  QString caption;
  int shownRows = 0;
  // The command lets pending events run before it opens the dialog: the
  // dialog is worked once it is up.
  std::function<void()> work = [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      QTimer::singleShot(10, work);
      return;
    }
    caption = dialog->windowTitle();
    auto* rows = dialog->findChild<SheetView*>(QStringLiteral("sheet"));
    if (!rows) return;
    shownRows = rows->model()->rowCount();
    for (int row : {7, 2, 5}) {
      const QRect cell = rows->visualRect(rows->IndexOf(DetailCol::kName1, row));
      QTest::mouseClick(rows->viewport(), Qt::LeftButton,
                        row == 7 ? Qt::NoModifier : Qt::ControlModifier, cell.center());
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  };
  QTimer::singleShot(0, work);
  ActivateCell(detail, DetailCol::kName1, 4);
  run_->answers.Answer(MsgAnswer::Yes);
  Trigger(main, "tbr_r16");
  EXPECT_EQ(caption, "■ 明細行複数処理 ■");
  EXPECT_EQ(shownRows, 10);
  ASSERT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(run_->answers.Last().title, "■ 明細行複数切り取り ■");
  EXPECT_EQ(run_->answers.Last().text, "選択した行（３行）を、切り取りしてよろしいですか？");
  const char* left[] = {"品1", "品3", "品4", "品6", "品8", "品9"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(view, DetailCol::kName1, i + 1), left[i]) << i;
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 7), "3,100");  // 4,500 − 200 − 500 − 700

  // 行貼り付け on row 1: the three rows as one block in their old order.
  ActivateCell(detail, DetailCol::kName1, 1);
  run_->answers.Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_r03");
  EXPECT_EQ(run_->answers.Last().text,
            "カーソルのある行（１行目）の前に、３行のデータを貼り付けます。\r\rよろしいですか？");
  const char* pasted[] = {"品2", "品5", "品7", "品1"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(view, DetailCol::kName1, i + 1), pasted[i]) << i;
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 10), "4,500");
  EXPECT_TRUE(App().DocModified);
  Trigger(main, "tbr_sve");
  EXPECT_FALSE(App().DocModified);
  Close(main);
}

// Works the next modal dialog once it is up: a command lets pending events
// run before it opens its dialog.
void WhenModal(const std::function<void(QDialog*)>& work, int tries = 300) {
  QTimer::singleShot(tries == 300 ? 0 : 10, [work, tries] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog) {
      work(dialog);
    } else if (tries > 0) {
      WhenModal(work, tries - 1);
    }
  });
}

// A day of detail editing through the real windows, from a document of 30
// used rows to the same document reloaded after a restart: row copy and
// paste, several rows cut in the multiple-row dialog and pasted back, a
// subtotal inserted, a page break, a memo block grown in the memo-row
// editor, tidying, the rate calculator, lines per page and page totals,
// dates set and cleared on all document kinds.
// On a qualified invoice a discount row takes its own rate as an item row
// does: typed on the detail screen, a discount at 8 % reduces the 8 % amount
// and its tax, in the stored totals and on the printed invoice.
TEST_F(EndToEndTest, ADiscountRowAtItsOwnRateReducesThatRatesSum) {
  if (PdfTool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  Sheet& format = Docs().Format();
  ASSERT_TRUE(format.Checked(FormatRow::kValueCol, FormatRow::kQualifiedInvoice));
  ASSERT_TRUE(format.PickItem(FormatRow::kValueCol, FormatRow::kTaxKind, 4));  // 外税切り捨て
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  TypeInto(view, DetailCol::kName1, 1, QStringLiteral("Lunch"));
  TypeInto(view, DetailCol::kQuantity, 1, QStringLiteral("10"));
  TypeInto(view, DetailCol::kUnitPrice, 1, QStringLiteral("333"));
  TypeInto(view, DetailCol::kRowTaxRate, 1, QStringLiteral("8"));
  TypeInto(view, DetailCol::kName1, 2, QStringLiteral("Paper"));
  TypeInto(view, DetailCol::kQuantity, 2, QStringLiteral("5"));
  TypeInto(view, DetailCol::kUnitPrice, 2, QStringLiteral("777"));
  ActivateCell(Docs().Detail(), DetailCol::kName1, 3);
  Trigger(main, "mnu_r22");  // 値引行挿入
  ASSERT_EQ(Shown(view, DetailCol::kRowType, 3), "-");
  TypeInto(view, DetailCol::kUnitPrice, 3, QStringLiteral("330"));
  TypeInto(view, DetailCol::kRowTaxRate, 3, QStringLiteral("8"));
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 3), "-330");
  EXPECT_EQ(Shown(view, DetailCol::kRowTaxRate, 3), "8.0");

  // The switch off: the discount row's rate is kept but closed again.
  format.PressButton(FormatRow::kValueCol, FormatRow::kQualifiedInvoice);
  EXPECT_FALSE(Docs().Detail().CanEdit(DetailCol::kRowTaxRate, 3));
  format.PressButton(FormatRow::kValueCol, FormatRow::kQualifiedInvoice);
  EXPECT_TRUE(Docs().Detail().CanEdit(DetailCol::kRowTaxRate, 3));

  Trigger(main, "tbr_sve");
  EXPECT_FALSE(App().DocModified);
  // 8 %: 3,330 − 330 = 3,000, tax 240; 10 %: 3,885, tax ⌊388.5⌋ = 388.
  EXPECT_EQ(ListCells(list_col::kTotalWithTax, list_col::kTax), "7,513\t6,885\t628");

  PrintJob job = MakePrintJob(doc_kind::kInvoice, PrintRangeText{}, true);
  SetJobLayout(job, CurrentPrintSettings(), format);
  const QString pdf = program_.File(QStringLiteral("discount.pdf"));
  PdfSurface surface(pdf);
  ASSERT_TRUE(RunPrintJob(job, surface, TakePrintSnapshot(), Docs()));
  const QString text = PdfText(pdf).remove(QRegularExpression(QStringLiteral("[ \u3000]")));
  EXPECT_TRUE(text.contains("8%対象¥3,000消費税¥240")) << text.toStdString();
  EXPECT_TRUE(text.contains("10%対象¥3,885消費税¥388")) << text.toStdString();
  EXPECT_EQ(text.count("※"), 3) << "both 8 % rows and the legend";
  Close(main);
}

TEST_F(EndToEndTest, ADayOfDetailEditingIsAllThereAfterARestart) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  ASSERT_NE(view, nullptr);
  Sheet& detail = Docs().Detail();
  ScriptedAnswerer& answers = run_->answers;
  const auto at = [&](int row) { ActivateCell(detail, DetailCol::kName1, row); };
  const auto name = [&](int row) { return Shown(view, DetailCol::kName1, row); };
  const auto amount = [&](int row) { return Shown(view, DetailCol::kAmount, row); };
  const auto header = [&](int row) {
    return view->model()->headerData(row - 1, Qt::Vertical).toString();
  };
  const auto yes = [&](const char* action) {
    answers.Answer(MsgAnswer::Yes);
    Trigger(main, action);
  };

  // 30 used rows: items 品1..品27 of 1 × (k × 100), a subtotal after each
  // nine, and a row 500 that holds a name.
  for (int k = 1; k <= 27; ++k) {
    detail.EnterText(DetailCol::kName1, k, QStringLiteral("品%1").arg(k));
    detail.EnterText(DetailCol::kQuantity, k, QStringLiteral("1"));
    detail.EnterText(DetailCol::kUnitPrice, k, QString::number(k * 100));
  }
  for (int row : {10, 20, 30}) {
    at(row);
    Trigger(main, "mnu_r23");
  }
  detail.EnterText(DetailCol::kName1, 500, QStringLiteral("最後の行"));
  ASSERT_EQ(amount(10), "4,500");
  ASSERT_EQ(amount(20), "12,600");
  ASSERT_EQ(amount(30), "20,700");
  ASSERT_EQ(LastRowHoldingData(detail), 500);

  // Copy row 7, paste at row 3: row 3 is the copy, row 500 is lost after the
  // warning, the subtotals below are recomputed.
  at(7);
  Trigger(main, "tbr_r02");
  at(3);
  yes("mnu_r03");
  EXPECT_EQ(answers.Last().title, "■ 明細行貼り付け ■");
  EXPECT_EQ(answers.Last().text,
            "カーソルのある行（３行目）の前に１行のデータを貼り付けると、最後の方の行が消失します。"
            "\r\r行貼り付けを実行してよろしいですか？");
  EXPECT_EQ(name(3), "品7");
  EXPECT_EQ(amount(3), "700");
  EXPECT_EQ(name(4), "品3");
  EXPECT_EQ(amount(11), "5,200");
  EXPECT_EQ(amount(21), "12,600");
  EXPECT_EQ(amount(31), "20,700");
  EXPECT_EQ(name(500), "");
  EXPECT_EQ(LastRowHoldingData(detail), 31);

  // Rows 2, 5 and 8 cut in the multiple-row dialog, pasted at row 1 as one
  // block in their old order.
  QString caption;
  WhenModal([&](QDialog* dialog) {
    caption = dialog->windowTitle();
    auto* rows = dialog->findChild<SheetView*>(QStringLiteral("sheet"));
    if (!rows) return;
    for (int row : {2, 5, 8}) {
      const QRect cell = rows->visualRect(rows->IndexOf(DetailCol::kName1, row));
      QTest::mouseClick(rows->viewport(), Qt::LeftButton,
                        row == 2 ? Qt::NoModifier : Qt::ControlModifier, cell.center());
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  yes("tbr_r16");
  EXPECT_EQ(caption, "■ 明細行複数処理 ■");
  EXPECT_EQ(answers.Last().text, "選択した行（３行）を、切り取りしてよろしいですか？");
  EXPECT_EQ(name(2), "品7");
  EXPECT_EQ(amount(8), "3,900");
  at(1);
  yes("mnu_r03");
  EXPECT_EQ(answers.Last().text,
            "カーソルのある行（１行目）の前に、３行のデータを貼り付けます。\r\rよろしいですか？");
  const char* block[] = {"品2", "品4", "品7", "品1", "品7", "品3", "品5"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(name(i + 1), block[i]) << i;
  EXPECT_EQ(amount(11), "5,200");

  // A subtotal inserted at row 16 sums the items since the previous one.
  at(16);
  ASSERT_EQ(name(16), "品14");
  Trigger(main, "mnu_r23");
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 16), "S");
  EXPECT_EQ(amount(16), "4,600");  // 品10..品13
  EXPECT_EQ(amount(22), "8,000");  // 品14..品18

  // A page break on line 7 of the 20-line page 1.
  at(7);
  const int boxes = int(answers.boxes.size());
  yes("mnu_nxp");
  EXPECT_EQ(answers.boxes.size(), boxes + 1);
  EXPECT_EQ(answers.Last().title, "■ 改ページ ■");
  EXPECT_EQ(header(21), "P02-01");
  EXPECT_EQ(name(21), "品5");
  EXPECT_EQ(name(7), "");
  EXPECT_EQ(detail.ActiveRow(), 21);
  ASSERT_EQ(LastRowHoldingData(detail), 46);

  // Three memo rows below the last used row, edited to five lines: one
  // line of 41 full-width characters wraps after the 40th.
  at(47);
  for (int i = 0; i < 3; ++i) Trigger(main, "mnu_r26");
  ASSERT_EQ(Shown(view, DetailCol::kRowType, 49), "/");
  const QString label = name(47);
  at(48);
  QString memoCaption;
  QString memoText;
  WhenModal([&](QDialog* dialog) {
    memoCaption = dialog->windowTitle();
    auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("text"));
    if (!box) return;
    memoText = box->toPlainText();
    box->setFocus();
    const auto typeLine = [box](const QString& text, bool last) {
      for (QChar c : text) SendKey(box, Qt::Key_unknown, QString(c));
      if (!last) SendKey(box, Qt::Key_Return, QStringLiteral("\r"));
    };
    SendKey(box, Qt::Key_A, QString(), Qt::ControlModifier);
    typeLine(QStringLiteral("一行目"), false);
    typeLine(QStringLiteral("二行目"), false);
    typeLine(QStringLiteral("全").repeated(41), false);
    typeLine(QStringLiteral("最終行"), true);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  yes("mnu_r31");
  EXPECT_EQ(memoCaption, "■ メモ行編集 ■");
  EXPECT_EQ(memoText, label + "\n" + label + "\n" + label);
  EXPECT_EQ(answers.Last().title, "■ メモ行編集 ■");
  EXPECT_EQ(answers.Last().text,
            "５行のメモ行を既存のメモ行（３行）に上書きし、不足分のメモ行（2行）を挿入します。"
            "\r\rよろしいですか？");
  const QString memo[] = {"一行目", "二行目", QStringLiteral("全").repeated(40), "全", "最終行"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(name(47 + i), memo[i]) << i;
    EXPECT_EQ(Shown(view, DetailCol::kRowType, 47 + i), "/") << i;
  }
  EXPECT_EQ(LastRowHoldingData(detail), 51);

  // Tidying: the cursor goes to the first free row.
  Trigger(main, "tbr_fit");
  EXPECT_EQ(answers.Last().text, "明細行の最適化を完了しました。");
  EXPECT_EQ(detail.ActiveRow(), 52);

  // The rate calculator on row 1 (品2) with a list price of 12,500.
  detail.EnterText(DetailCol::kListPrice, 1, QStringLiteral("12500"));
  at(1);
  QString rateCaption;
  QString rateResult;
  QString reverseRate;
  WhenModal([&](QDialog* dialog) {
    auto* rateDialog = qobject_cast<gui::RateDialog*>(dialog);
    if (!rateDialog) return;
    rateCaption = dialog->windowTitle();
    Sheet& rate = rateDialog->RateSheet();
    rate.EnterText(RateCol::kRate, 2, QStringLiteral("80"));
    rate.PressButton(RateCol::kCalc, 2);
    rateResult = rate.Text(RateCol::kResult, 2);
    rate.EnterText(RateCol::kResult, 2, QStringLiteral("9000"));
    rate.PressButton(RateCol::kReverse, 2);
    reverseRate = rate.Text(RateCol::kRate, 2);
    rate.PressButton(RateCol::kReflect, 2);
  });
  Trigger(main, "tbr_rat");
  EXPECT_EQ(rateCaption, "■ 掛率計算 ■");
  EXPECT_EQ(rateResult, "10,000");
  EXPECT_EQ(TryParseFixed(reverseRate), TryParseFixed(u"72"));
  EXPECT_EQ(Shown(view, DetailCol::kUnitPrice, 1), "9,000");
  EXPECT_EQ(amount(1), "9,000");
  EXPECT_EQ(amount(25), "14,000");  // the first subtotal: 5,200 − 200 + 9,000

  // 10 lines a page typed on the format screen, then the page totals. The
  // main window is active again once the dialogs are gone.
  QApplication::setActiveWindow(main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QTest::keyClick(main, Qt::Key_F12);
  ASSERT_EQ(main->ShownScreen(), "aaf");
  Sheet& format = Docs().Format();
  ProgramScreens()->View(QStringLiteral("aaf"))->setFocus();
  ActivateCell(format, FormatRow::kValueCol, FormatRow::kLinesPerPage);
  Settle();
  Type(QStringLiteral("10"));
  SendKey(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(detail.RowHeading(11), "P02-01");
  const int pages = (51 + 9) / 10;
  int pageRows = 0;
  QString lastHeading;
  QStringList pageTotal;
  WhenModal([&](QDialog* dialog) {
    auto* totals = qobject_cast<gui::PageTotalsDialog*>(dialog);
    if (!totals) return;
    Sheet& sheet = totals->PagesSheet();
    pageRows = sheet.MaxRows();
    lastHeading = sheet.RowHeading(pageRows);
    for (int col = 1; col <= 3; ++col) pageTotal << sheet.Text(col, pageRows);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
  });
  Trigger(main, "tbr_pge");
  EXPECT_EQ(pageRows, pages + 1);
  EXPECT_EQ(lastHeading, "ページ計");

  // The date on all eight document kinds, then cleared, on the header screen.
  QApplication::setActiveWindow(main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QTest::keyClick(main, Qt::Key_F12, Qt::ShiftModifier);
  ASSERT_EQ(main->ShownScreen(), "aao");
  QString calendarCaption;
  WhenModal([&](QDialog* dialog) {
    calendarCaption = dialog->windowTitle();
    if (auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("calendar")))
      calendar->setSelectedDate(QDate(2024, 7, 1));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
  });
  yes("mnu_dts");
  EXPECT_EQ(calendarCaption, "■ カレンダ ■");
  const auto dates = [] {
    QStringList texts;
    for (int kind = 1; kind <= doc_kind::kCount; ++kind)
      texts << Docs().DocKind(kind).Text(header_col::kValue, tab_row::kDate);
    return texts;
  };
  EXPECT_EQ(dates(), QStringList(8, QStringLiteral("2024/07/01")));
  yes("mnu_dtc");
  EXPECT_EQ(answers.Last().title, "■ 日付全消去 ■");
  EXPECT_EQ(dates(), QStringList(8, QString()));

  // Saved: the page totals are the saved totals.
  Trigger(main, "tbr_sve");
  EXPECT_FALSE(App().DocModified);
  const QStringList saved = ListCells(list_col::kTotalWithTax, list_col::kTax).split('\t');
  ASSERT_EQ(saved.size(), 3);
  ASSERT_EQ(pageTotal.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(TryParseFixed(pageTotal.at(i)), TryParseFixed(saved.at(i))) << i;
  const QString rows = ReadClip(detail, 1, DetailCol::kStoredCount, 1, detail.MaxRows());
  Close(main);

  // After a restart every change is there.
  main = Enter();
  ASSERT_NE(main, nullptr);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  view = ProgramScreens()->View(QStringLiteral("aam"));
  Sheet& reloaded = Docs().Detail();
  EXPECT_EQ(ReadClip(reloaded, 1, DetailCol::kStoredCount, 1, reloaded.MaxRows()), rows);
  EXPECT_EQ(GetCellText(Docs().Format(), FormatRow::kValueCol, FormatRow::kLinesPerPage), "10");
  EXPECT_EQ(header(11), "P02-01");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(name(i + 1), block[i]) << i;  // row 7 opened page 2
  EXPECT_EQ(Shown(view, DetailCol::kUnitPrice, 1), "9,000");
  EXPECT_EQ(name(21), "品5");
  EXPECT_EQ(amount(25), "14,000");
  EXPECT_EQ(amount(30), "4,600");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(name(47 + i), memo[i]) << i;
  EXPECT_EQ(Shown(view, DetailCol::kRowType, 51), "/");
  EXPECT_EQ(dates(), QStringList(8, QString()));
  EXPECT_EQ(ListCells(list_col::kTotalWithTax, list_col::kTax), saved.join('\t'));
  EXPECT_FALSE(App().DocModified);
  Close(main);
}

// The widget with the focus and its parents, for a failure message.
std::string FocusPath(const QWidget* focus) {
  std::string path;
  for (const QWidget* w = focus; w; w = w->parentWidget())
    path += std::string(w->metaObject()->className()) + ":" + w->objectName().toStdString() + " < ";
  return path;
}

// A screen chosen in the left pane takes the keys at once: its sheet (the
// customer block on the header screen) has the focus, so typing goes there.
TEST_F(EndToEndTest, AScreenChosenInTheLeftPaneTakesTheKeysAtOnce) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  const struct {
    const char* code;
    const char* view;
  } cases[] = {{"aam", "aam"}, {"aao", "aao"}, {"aar", "aar"}, {"aaf", "aaf"}, {"aas", "aas"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto* button = main->findChild<QWidget*>(QStringLiteral("btn_") + QString::fromLatin1(c.code));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(main->ShownScreen(), QString::fromLatin1(c.code));
    QWidget* sheet = ProgramScreens()->View(QString::fromLatin1(c.view));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == sheet || sheet->isAncestorOf(focus)) << FocusPath(focus);
  }
  Close(main);
}

TEST_F(EndToEndTest, ASaveAfterAnotherPcSavedAsksAndCanKeepBothVersions) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  const QString key = GetCellText(Docs().List(), list_col::kKey, 1);
  QTest::keyClick(main, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main->ShownScreen(), "aam");
  SheetView* view = ProgramScreens()->View(QStringLiteral("aam"));
  TypeInto(view, DetailCol::kQuantity, 1, QStringLiteral("3"));
  TypeInto(view, DetailCol::kUnitPrice, 1, QStringLiteral("1000"));

  // Another PC saves 覚書２ into the same document file meanwhile.
  const auto stored = [](const QString& k, const char* field) {
    DbHandle h;
    QVariant v;
    if (OpenTable(App().DataFilePaths[1], Passwords().dataFiles, QStringLiteral("TblDoc"),
                  OpenMode::ReadShared, false, h) &&
        SeekKey(*h.recordset, QStringLiteral("qIduIDX"), k) == SeekResult::Found)
      v = h.recordset->Value(QString::fromLatin1(field));
    CloseTable(h, CloseMode::Leave);
    return v;
  };
  {
    DbHandle h;
    ASSERT_TRUE(OpenTable(App().DataFilePaths[1], Passwords().dataFiles, QStringLiteral("TblDoc"),
                          OpenMode::WriteExclusive, true, h));
    ASSERT_EQ(SeekKey(*h.recordset, QStringLiteral("qIduIDX"), key), SeekResult::Found);
    ASSERT_TRUE(h.recordset->Edit());
    ASSERT_TRUE(h.recordset->SetValue(QStringLiteral("qOboe2"), QStringLiteral("覚書２")));
    const QString line =
        QStringLiteral("\t\t覚書２\t－\t\t\t\t\t2024/06/15\t1\t0\t0\t0\t2024/06/15\t") + key;
    ASSERT_TRUE(h.recordset->SetValue(QStringLiteral("qClpAas"), line));
    ASSERT_TRUE(h.recordset->Update());
    ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
  }

  ScriptedAnswerer& answers = run_->answers;
  answers.Answer(MsgAnswer::Cancel);
  Trigger(main, "tbr_sve");
  ASSERT_EQ(answers.boxes.size(), 2);  // the first start's question, then this one
  EXPECT_EQ(answers.Last().title, "■ 保存 ■");
  EXPECT_EQ((QStringList{answers.Last().yesText, answers.Last().noText, answers.Last().cancelText}),
            (QStringList{"上書き(&O)", "新規保存(&N)", "取消"}));
  EXPECT_TRUE(App().DocModified) << "取消 keeps the changes unsaved";
  EXPECT_EQ(stored(key, "qOboe2").toString(), "覚書２");
  EXPECT_EQ(stored(key, "cMnyInc").toLongLong(), 0);

  answers.Answer(MsgAnswer::No);  // 新規保存
  Trigger(main, "tbr_sve");
  EXPECT_EQ(answers.boxes.size(), 3);
  EXPECT_FALSE(App().DocModified);
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  const QString newKey = GetCellText(Docs().List(), list_col::kKey, Docs().List().ActiveRow());
  EXPECT_NE(newKey, key);
  EXPECT_EQ(stored(key, "qOboe2").toString(), "覚書２") << "the other PC's version stays";
  EXPECT_EQ(stored(newKey, "cMnyInc").toLongLong(), 30000000) << "3,000 in ten-thousandths";
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kMemo2, 1), "覚書２");
  EXPECT_EQ(main->ShownScreen(), "aam");
  EXPECT_EQ(Shown(view, DetailCol::kAmount, 1), "3,000");
  Close(main);
}

}  // namespace
}  // namespace lks::test
