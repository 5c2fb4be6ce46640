// The masters through the real windows offscreen: a detail row registered
// in category 3 and called into another document file, a phrase registered
// twice and tidied, a call over all categories with 抽出, the list edited
// and stored, and the limit of entries per list.
#include "gui/masters/master_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/shell_host.h"
#include "gui/auxiliary/text_io_dialog.h"
#include "gui/shell/sheet_view.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

class MasterWindowTest : public ::testing::Test {
 protected:
  // The clock is fixed and the program folder is the temporary one. `program_` is declared before
  // `env_`, so it is built first and its folder already exists when `env_` is constructed from it.
  MasterWindowTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  // The run is dropped first so its windows close before the global document sheets, settings and
  // master context are put back to their defaults, which keeps one test's lists and categories out
  // of the next.
  ~MasterWindowTest() override {
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
    Master() = MasterContext();
  }

  // Starts the program, waits for the initial menu, and clicks its "stt" widget to reach the main
  // window. Returns nullptr when either window is missing, so callers assert on the result before
  // using it.
  gui::MainWindow* Enter() {
    run_ = std::make_unique<ProgramRun>();
    EXPECT_TRUE(StartApplication());
    gui::InitialMenu* menu = run_->shell.Menu();
    if (!menu) return nullptr;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::qWait(10);
    QTest::mouseClick(menu->findChild<QWidget*>(QStringLiteral("stt")), Qt::LeftButton);
    // Widgets scheduled with deleteLater, such as the menu just left, are destroyed now rather
    // than at some later turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gui::MainWindow* main = run_->shell.Main();
    if (!main) return nullptr;
    // The main window is made active, and its activation is awaited, so key clicks like Ctrl+F12
    // and F4 reach its shortcuts.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    // Message boxes recorded during start-up are dropped, so later checks count only the boxes
    // raised by the test's own steps.
    run_->answers.boxes.clear();
    return main;
  }

  // Fires a main-window action found by object name. An ASSERT in a void helper ends only the
  // helper, but it still marks the test failed. Settle then lets the action's queued work finish.
  void Trigger(const char* action) {
    auto* a = main_->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    Settle();
  }

  // Runs `start` and hands the master dialog, once it is shown, to `drive`;
  // false when no master dialog opened.
  bool WithDialog(const std::function<void()>& start,
                  const std::function<void(gui::MasterDialog&)>& drive) {
    // Set only inside the timer slot, so it stays false when no visible master dialog ever became
    // the active modal widget.
    bool opened = false;
    // The command lets pending events run before it opens the dialog, so
    // the dialog is looked for until it is there.
    QTimer poll;
    // The timer fires from whichever event loop is running, including a modal one that `start`
    // enters. This is how `drive` gets the dialog while `start` has not yet returned.
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<gui::MasterDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      // Stopped before `drive` runs, so the Settle calls inside `drive` cannot deliver another
      // timeout and enter `drive` a second time.
      poll.stop();
      opened = true;
      Settle();
      drive(*dialog);
    });
    poll.start();
    start();
    Settle();
    // Stopped again for the case where no dialog appeared, so the poll does not keep running into
    // later steps.
    poll.stop();
    return opened;
  }

  // Finds a push button by object name inside the dialog, clicks it, and settles so the click's
  // effects are visible to the next check.
  static void Click(gui::MasterDialog& dialog, const char* button) {
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }

  // The stored list (kind, category).
  static QStringList Stored(int kind, int category) {
    // The master context and the screen category are saved, replaced for the read, and restored
    // afterwards, so peeking at a stored list leaves the program's own state as it was.
    MasterContext saved = Master();
    const int current = Settings().Screen.MasterCategory;
    Master().Kind = kind;
    Settings().Screen.MasterCategory = category;
    EXPECT_TRUE(ReadMasterList());
    const QString clip = Master().Clip;
    Master() = saved;
    Settings().Screen.MasterCategory = current;
    // QString::split on an empty string yields one empty item, so an empty Clip is mapped to an
    // empty list. Stored entries are separated by CR LF.
    return clip.isEmpty() ? QStringList() : clip.split("\r\n");
  }

  // Enters each (column, text) pair into the given row of the detail sheet, stopping at the first
  // refused entry. It then puts the active cell on that row's first name column, so the register
  // command that follows works on this row.
  static void TypeRow(int row, const QList<std::pair<int, const char*>>& cells) {
    Sheet& detail = Docs().Detail();
    for (const auto& [col, text] : cells) ASSERT_TRUE(detail.EnterText(col, row, QString::fromUtf8(text)));
    detail.SetActiveCell(Col::kName1, row);
  }

  ScriptedAnswerer& Answers() { return run_->answers; }

  // Declared before `env_`, which the constructor builds from this folder.
  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  // Set by each test from Enter(); the helpers Trigger and the F4 and Ctrl+M steps look for
  // actions and send keys on it.
  gui::MainWindow* main_ = nullptr;
};

TEST_F(MasterWindowTest, RegisterCallTidyExtractEditAndTheLimit) {
  main_ = Enter();
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main_->ShownScreen(), "aam");

  // Register a detail row of the first document file in category 3.
  TypeRow(1, {{Col::kName1, "配管工事"}, {Col::kName2, "20A"}, {Col::kQuantity, "5"},
              {Col::kUnit, "m"}, {Col::kUnitPrice, "1200"}, {Col::kCostPrice, "800"}});
  // Selection index 2 stores into category 3, and index 4 into category 5 below, so the register
  // list counts categories from 1.
  Answers().AnswerSelect(2);
  Trigger("mnu_mas_reg");
  ASSERT_EQ(Answers().selections.size(), 1);
  EXPECT_EQ(Answers().selections.last().prompt, "マスタ登録するカテゴリを選択してください。");
  EXPECT_TRUE(Answers().boxes.isEmpty());
  // The stored line holds the category, the two names, the unit, the price with a thousands
  // separator and the cost. The typed quantity 5 is not stored.
  EXPECT_EQ(Stored(301, 3), QStringList{"3\t配管工事\t20A\tm\t1,200\t\t\t\t800"});
  // And one more in category 5, by the row's own button.
  TypeRow(2, {{Col::kName1, "継手エルボ"}, {Col::kUnitPrice, "350"}});
  Answers().AnswerSelect(4);
  // The row's own store button registers row 2 without going through the menu action.
  Docs().Detail().PressButton(Col::kMasterStore, 2);
  Settle();
  EXPECT_EQ(Stored(301, 5), QStringList{"5\t継手エルボ\t\t\t350\t\t\t\t"});

  // A new document file; call the row into its empty first row with F4.
  Answers().Answer(MsgAnswer::Yes);
  Trigger("mnu_fil_new");
  // The new file makes two document files in the list, and the detail sheet now shows its empty
  // first row.
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  ASSERT_EQ(main_->ShownScreen(), "aam");
  ASSERT_EQ(Docs().Detail().Text(Col::kName1, 1), "");
  Docs().Detail().SetActiveCell(Col::kName1, 1);
  Answers().boxes.clear();
  // In the call's category list the first item is ＜全カテゴリ＞ (checked below), so index 3 is category
  // 3.
  Answers().AnswerSelect(3);
  bool opened = WithDialog([this] { QTest::keyClick(main_, Qt::Key_F4); },
                           [](gui::MasterDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "Mas1");
    EXPECT_EQ(dialog.windowTitle(), "■ マスタ ■");
    EXPECT_EQ(dialog.findChild<QLabel*>("kindName")->text(), "明細通常行");
    EXPECT_EQ(dialog.findChild<QLabel*>("prompt")->text(), "呼び出すデータを選択してください。");
    EXPECT_NE(dialog.findChild<QWidget*>("callTab"), nullptr);
    EXPECT_EQ(dialog.findChild<QWidget*>("editTab"), nullptr);
    QCheckBox* learning = dialog.findChild<QCheckBox*>("learning");
    EXPECT_EQ(learning->text(), "マスタ学習機能(&L)");
    EXPECT_TRUE(learning->isEnabled());
    EXPECT_TRUE(learning->isChecked());
    // Only the single category-3 entry is listed. In call mode the list cells are read-only.
    EXPECT_EQ(dialog.ListSheet().MaxRows(), 1);
    EXPECT_FALSE(dialog.ListSheet().CanEdit(2, 1));
    SaveShot(&dialog, "master_call");
    Click(dialog, "ok");
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Answers().selections.last().items.first(), "＜全カテゴリ＞");
  const Sheet& detail = Docs().Detail();
  EXPECT_EQ(detail.Text(Col::kName1, 1), "配管工事");
  EXPECT_EQ(detail.Text(Col::kName2, 1), "20A");
  EXPECT_EQ(detail.Text(Col::kUnit, 1), "m");
  EXPECT_EQ(detail.Text(Col::kUnitPrice, 1), "1,200");
  EXPECT_EQ(detail.Text(Col::kCostPrice, 1), "800");
  // Quantity and amount were never stored, so the called row leaves them empty.
  EXPECT_EQ(detail.Text(Col::kQuantity, 1), "");
  EXPECT_EQ(detail.Text(Col::kAmount, 1), "");
  // 400 is the unit price 1,200 less the cost 800, worked out again once the call fills the row.
  EXPECT_EQ(detail.Text(Col::kGrossPrice, 1), "400");  // the row recomputed
  EXPECT_TRUE(App().DocModified);
  EXPECT_TRUE(Answers().boxes.isEmpty());

  // The same phrase registered twice on the format screen; 整理 finds one duplicate.
  Trigger("mnu_aaf");
  ASSERT_EQ(main_->ShownScreen(), "aaf");
  ASSERT_TRUE(Docs().Format().EnterText(1, 1, "定例点検"));
  Docs().Format().SetActiveCell(1, 1);
  Trigger("mnu_mas_reg");
  // The toolbar button registers the same cell a second time. No message appears, so a duplicate
  // is stored as a second entry.
  Trigger("tbr_msr");
  EXPECT_TRUE(Answers().boxes.isEmpty());
  EXPECT_EQ(Stored(101, 0), (QStringList{"定例点検", "定例点検"}));
  opened = WithDialog([this] { Trigger("tbr_mse"); }, [this](gui::MasterDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>("prompt")->text(), "マスタを編集してください。");
    // Edit mode adds an empty row after the two entries and starts on it.
    EXPECT_EQ(dialog.ListSheet().MaxRows(), 3);
    EXPECT_EQ(dialog.ListSheet().ActiveRow(), 3);
    SaveShot(&dialog, "master_edit");
    // Yes answers the tidy's confirmation. The result box then counts one duplicate and no blank
    // entries.
    Answers().Answer(MsgAnswer::Yes);
    Click(dialog, "tidy");
    EXPECT_EQ(Answers().Last().title, "■ マスタ ■");
    EXPECT_EQ(Answers().Last().text,
              "マスタの整理を完了しました。\r\r同一データ数 ： 1\r空白データ数 ： 0");
    Click(dialog, "ok");
  });
  EXPECT_TRUE(opened);
  // After OK only the single tidied entry remains stored.
  EXPECT_EQ(Stored(101, 0), QStringList{"定例点検"});

  // Call with ＜全カテゴリ＞: both categories in order, learning disabled; 抽出.
  Trigger("mnu_aam");
  Docs().Detail().SetActiveCell(Col::kName1, 2);
  Answers().boxes.clear();
  // Index 0 picks ＜全カテゴリ＞, which lists both categories, 3 before 5, and disables learning.
  Answers().AnswerSelect(0);
  opened = WithDialog([this] { Trigger("mnu_mas_cll"); }, [this](gui::MasterDialog& dialog) {
    Sheet& list = dialog.ListSheet();
    ASSERT_EQ(list.MaxRows(), 2);
    EXPECT_EQ(list.Text(1, 1), "3");
    EXPECT_EQ(list.Text(1, 2), "5");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("learning")->isEnabled());
    auto* column = dialog.findChild<QComboBox*>("extractColumn");
    EXPECT_EQ(column->itemText(0), "品名１");
    // A keyword with no match raises a message and leaves both rows listed. The partial keyword
    // "エルボ" then keeps just the row whose name contains it.
    dialog.findChild<QLineEdit*>("keyword")->setText("ＸＹＺ");
    Click(dialog, "extract");
    ASSERT_EQ(Answers().boxes.size(), 1);
    EXPECT_EQ(Answers().Last().text, "該当データがなく、抽出できませんでした。");
    EXPECT_EQ(list.MaxRows(), 2);
    dialog.findChild<QLineEdit*>("keyword")->setText("エルボ");
    Click(dialog, "extract");
    ASSERT_EQ(list.MaxRows(), 1);
    EXPECT_EQ(list.Text(2, 1), "継手エルボ");
    // A double click on the row calls it.
    SheetView* view = dialog.View();
    const QRect cell = view->visualRect(view->IndexOf(2, 1));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Docs().Detail().Text(Col::kName1, 2), "継手エルボ");
  EXPECT_EQ(Docs().Detail().Text(Col::kUnitPrice, 2), "350");
  // Calling with ＜全カテゴリ＞ leaves the stored screen category at 0.
  EXPECT_EQ(Settings().Screen.MasterCategory, 0);

  // Edit category 3: insert, type, delete with 削除確認, move, 決定.
  Answers().boxes.clear();
  // As with registering, index 2 here is category 3, whose one entry plus the empty row gives two
  // rows.
  Answers().AnswerSelect(2);
  opened = WithDialog([this] {
                        // The main window is made active again after the earlier dialog closed, so
                        // Ctrl+M reaches it.
                        QApplication::setActiveWindow(main_);
                        QTest::keyClick(main_, Qt::Key_M, Qt::ControlModifier);
                      },
                      [this](gui::MasterDialog& dialog) {
    Sheet& list = dialog.ListSheet();
    ASSERT_EQ(list.MaxRows(), 2);
    list.SetActiveCell(2, 1);
    // Inserting on row 1 pushes the existing entry down. The new entry gets name "保温材" and, in
    // column 5, the price 90.
    Click(dialog, "insertRow");
    ASSERT_TRUE(list.EnterText(2, 1, "保温材"));
    ASSERT_TRUE(list.EnterText(5, 1, "90"));
    Click(dialog, "insertRow");
    ASSERT_TRUE(list.EnterText(2, 1, "消す行"));
    Answers().Answer(MsgAnswer::Yes);
    // Yes confirms deleting the second inserted row, which is row 1 at that point, as the message
    // says.
    Click(dialog, "deleteRow");
    EXPECT_EQ(Answers().Last().text, "１行目を削除します。\r\rよろしいですか？");
    list.SetActiveCell(2, 1);
    // Moving row 1 down swaps 保温材 below 配管工事, and the active row follows it to row 2. That is why
    // the stored order is 配管工事 then 保温材.
    Click(dialog, "moveDown");
    EXPECT_EQ(list.ActiveRow(), 2);
    EXPECT_EQ(list.Text(2, 1), "配管工事");
    // テキスト出力 opens the text export on this list; closed unused here
    // (the export itself has its own tests).
    QString textDialog;
    bool textOpened = false;
    // The watcher closes the text dialog as soon as it is modal. Resetting it after the click
    // stops the watching.
    auto poll = WhenModal<gui::TextIoDialog>(
        [&](gui::TextIoDialog& d) {
          textDialog = d.windowTitle();
          d.reject();
        },
        &textOpened);
    Click(dialog, "textOut");
    poll.reset();
    EXPECT_TRUE(textOpened);
    EXPECT_EQ(textDialog, "■ テキスト入出力 ■");
    Click(dialog, "ok");
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Stored(301, 3), (QStringList{"3\t配管工事\t20A\tm\t1,200\t\t\t\t800",
                                         "3\t保温材\t\t\t90\t\t\t\t"}));

  // The limit: the 50,000th entry is taken, the 50,001st refused.
  Trigger("mnu_aaf");
  // The format phrase list is overwritten with 49,999 numbered entries. Count is set to match the
  // number of lines in Clip.
  Master().Kind = 101;
  Master().Count = 49999;
  QStringList many;
  for (int i = 1; i <= 49999; ++i) many << QString::number(i);
  Master().Clip = many.join("\r\n");
  ASSERT_TRUE(WriteMasterList());
  // Format cell (1,1) still holds 定例点検, which is registered next.
  Docs().Format().SetActiveCell(1, 1);
  Answers().boxes.clear();
  Trigger("mnu_mas_reg");
  EXPECT_TRUE(Answers().boxes.isEmpty());
  QStringList stored = Stored(101, 0);
  // The 50,000th entry is taken without a message, and the new phrase goes to the front of the
  // list.
  ASSERT_EQ(stored.size(), 50000);
  EXPECT_EQ(stored.first(), "定例点検");
  // A second register at 50,000 entries is refused with a warning, and the stored size does not
  // change.
  Trigger("mnu_mas_reg");
  ASSERT_EQ(Answers().boxes.size(), 1);
  EXPECT_EQ(Answers().Last().title, "■ マスタ登録 ■");
  EXPECT_EQ(Answers().Last().text, "マスタ登録数が最大数（50,000）に達しています。");
  EXPECT_EQ(Answers().Last().icon, MsgIcon::Warning);
  EXPECT_EQ(Stored(101, 0).size(), 50000);
  // The full list in edit mode: no empty row, and 新規行 refused.
  opened = WithDialog([this] { Trigger("mnu_mas_edt"); }, [this](gui::MasterDialog& dialog) {
    EXPECT_EQ(dialog.ListSheet().MaxRows(), 50000);
    // In the full list, 新規行 gives the same limit message under the dialog's own title and adds no
    // row.
    Click(dialog, "newRow");
    EXPECT_EQ(Answers().Last().title, "■ マスタ ■");
    EXPECT_EQ(Answers().Last().text, "マスタ登録数が最大数（50,000）に達しています。");
    EXPECT_EQ(dialog.ListSheet().MaxRows(), 50000);
    // 取消 leaves without storing the untouched list.
    Click(dialog, "cancel");
  });
  EXPECT_TRUE(opened);
}

// Each answer to the save question is tried in turn: Cancel keeps the dialog open, No closes and
// discards, Yes closes and stores. Rounds before Yes store nothing, so every round starts from an
// empty list.
TEST_F(MasterWindowTest, ClosingAfterChangesAsksWhetherToKeepThem) {
  main_ = Enter();
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12);
  ASSERT_EQ(main_->ShownScreen(), "aaf");
  // Opening the edit command from this cell works on the list read back as kind 102, category 0.
  Docs().Format().SetActiveCell(1, 2);
  for (MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Yes}) {
    Answers().boxes.clear();
    bool stillOpen = false;
    const bool opened = WithDialog([this] { Trigger("mnu_mas_edt"); },
                                   [&](gui::MasterDialog& dialog) {
      ASSERT_TRUE(dialog.ListSheet().EnterText(1, 1, "覚書の文"));
      Answers().Answer(answer);
      // Escape after an edit asks the save question instead of closing at once.
      QTest::keyClick(&dialog, Qt::Key_Escape);
      Settle();
      stillOpen = dialog.isVisible();
      if (stillOpen) Click(dialog, "cancel");  // 取消 closes without a question
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(Answers().boxes.size(), 1);
    EXPECT_EQ(Answers().Last().title, "■ マスタ ■");
    EXPECT_EQ(Answers().Last().text, "内容が変更されています。\r\r変更を保存しますか？");
    EXPECT_EQ(Answers().Last().buttons, MsgButtons::YesNoCancel);
    // The dialog stays open only when the answer was Cancel.
    EXPECT_EQ(stillOpen, answer == MsgAnswer::Cancel);
    EXPECT_EQ(Stored(102, 0), answer == MsgAnswer::Yes ? QStringList{"覚書の文"} : QStringList());
  }
}

// The list is written with three entries, and the third is called first with learning off, then
// on. The off round runs first, so the list is still 一, 二, 三 when the on round calls 三.
TEST_F(MasterWindowTest, LearningMovesTheCalledEntryFirst) {
  main_ = Enter();
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12);
  Docs().Format().SetActiveCell(1, 1);
  Master().Kind = 101;
  Master().Count = 3;
  Master().Clip = "一\r\n二\r\n三";
  ASSERT_TRUE(WriteMasterList());
  for (bool learn : {false, true}) {
    const bool opened = WithDialog([this] { Trigger("mnu_mas_cll"); },
                                   [learn](gui::MasterDialog& dialog) {
      dialog.findChild<QCheckBox*>("learning")->setChecked(learn);
      // Row 3 is the entry 三.
      dialog.ListSheet().SetActiveCell(1, 3);
      Click(dialog, "ok");
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(Docs().Format().Text(1, 1), "三");
    // The check box state is kept in the screen settings after the call.
    EXPECT_EQ(Settings().Screen.MasterLearning, learn);
    const QStringList expected =
        learn ? QStringList{"三", "一", "二"} : QStringList{"一", "二", "三"};
    // With learning on the called entry moves to the front; with it off the order is left alone.
    EXPECT_EQ(Stored(101, 0), expected);
  }
}

}  // namespace
}  // namespace lks::test
