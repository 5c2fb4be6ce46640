// Copy, move, delete and numbering of document files through the real
// windows offscreen, on real group files: the list of the main window, the
// multiple-selection window, the boxes read through the scripted answerer.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/documents/doc_list.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/doc_operations.h"
#include "core/files/listed_docs.h"
#include "core/masters/settings_files.h"
#include "gui/files/doc_choice_dialog.h"
#include "gui/shell/sheet_view.h"
#include "gui/shell/widget_feedback.h"
#include "gui/shell/window_helpers.h"
#include "support/fake_environment.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

// Fixture for tests that start the program offscreen with a fixed date and time and a temporary
// program folder; run_ holds the running program and its scripted answerer.
class DocFilesWindowTest : public ::testing::Test {
 protected:
  // env_ takes program_.Folder(), so program_ must stay declared before env_, because members are
  // initialized in declaration order.
  DocFilesWindowTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}

  // Every test checks this result against null before it uses the main window.
  gui::MainWindow* Enter() {
    return StartAndEnter(run_);
  }

  // Closing the main window must end the program shell; only then is run_ dropped and the document
  // sheets and settings defaults set up again, so the next test does not see this run's state.
  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
  }

  // ASSERT_NE inside a void helper returns from Trigger only, so a missing action fails the test
  // but the caller goes on.
  static void Trigger(gui::MainWindow* main, const char* name) {
    auto* action = main->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }

  static SheetView* ListView(gui::MainWindow* main) {
    return main->findChild<QWidget*>(QStringLiteral("Aas1Body"))
        ->findChild<SheetView*>(QStringLiteral("Xss1"));
  }

  // Rows are 1-based as IndexOf takes them; the scroll comes first because a row outside the
  // viewport has no reachable cell centre, and the modifiers make Control add a row and Shift
  // extend the selection as a user's click would.
  static void ClickRow(SheetView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    view->scrollTo(view->IndexOf(list_col::kTitle, row));
    const QRect cell = view->visualRect(view->IndexOf(list_col::kTitle, row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  // Runs the action; when the multiple-selection window opens, choose()
  // clicks its rows, then 決定 is pressed. What the window showed is kept.
  void ChooseInWindow(gui::MainWindow* main, const char* action,
                      const std::function<void(SheetView*)>& choose, const QString& shot) {
    // Trigger below does not return until the modal window closes, so this 5 ms timer fires inside
    // the window's own event loop and acts on it from there.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<gui::DocChoiceDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      // Stopping first makes the work run once, and a stopped timer is how the caller learns that
      // the window was found.
      poll.stop();
      // Title, label and row count are read before choose() changes anything.
      windowTitle_ = dialog->windowTitle();
      windowLabel_ = dialog->findChild<QLabel*>(QStringLiteral("label"))->text();
      windowRows_ = dialog->View()->model()->rowCount();
      choose(dialog->View());
      SaveShot(dialog, shot);
      // Pressing ok ends the window's loop; the action then goes on to the boxes answered by the
      // queued answers.
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    poll.start();
    Trigger(main, action);
    EXPECT_FALSE(poll.isActive()) << "the multiple-selection window did not open";
  }

  // Titles keeps the sheet's row order, so it checks positions, while ListKeys sorts so it can be
  // compared with KeysIn of the group file as a set.
  static QStringList Titles() {
    QStringList titles;
    const Sheet& list = Docs().List();
    for (int r = 1; r <= list.MaxRows(); ++r) titles << GetCellText(list, list_col::kTitle, r);
    return titles;
  }
  static QString Key(int row) { return GetCellText(Docs().List(), list_col::kKey, row); }
  static QStringList ListKeys() {
    QStringList keys;
    for (int r = 1; r <= Docs().List().MaxRows(); ++r) keys << Key(r);
    keys.sort();
    return keys;
  }
  // Groups are numbered from 1 and used directly as the index into DataFilePaths.
  static QString Group(int i) { return App().DataFilePaths.value(i); }
  ScriptedAnswerer& Answers() { return run_->answers; }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
  // Filled by ChooseInWindow from inside the open window, read by the test after Trigger returns.
  QString windowTitle_, windowLabel_;
  int windowRows_ = 0;
};

TEST_F(DocFilesWindowTest, CopyMoveDeleteAndNumberThroughTheRealWindows) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);  // group 1 holds its first, empty document file
  QStringList numbers;
  // Numbers 101 to 110 go to the ten documents in order, so row 2 later holds 102.
  for (int n = 101; n <= 110; ++n) numbers << QString::number(n);
  ASSERT_TRUE(AddListedDocs(Group(1), 1, 10, numbers));
  // Group 2 gets 1,195 documents, five short of the 1,200 limit, so a later move of ten has room
  // for only five.
  ASSERT_TRUE(AddDocs(Group(2), 1001, 1195, 1));
  // The Yes answers the box raised by mnu_upd; the relisted group then has 11 rows: the first,
  // empty file and the ten added.
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_upd");
  ASSERT_EQ(Docs().List().MaxRows(), 11);
  SheetView* list = ListView(main);

  // Copy the cursor row into group 1: appended with a new key.
  ClickRow(list, 2);
  // Queued answers are used in order: the group choice (index 0, group 1, as the box text
  // confirms), then Yes to the confirmation.
  Answers().AnswerSelect(0);
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "tbr_fcp");
  EXPECT_EQ(Answers().selections.last().prompt, "書類ファイルをコピーするグループを選択してください。");
  EXPECT_EQ(Answers().Last().title, "■ 書類ファイルコピー ■");
  EXPECT_EQ(Answers().Last().text,
            "カーソル行（２行目）の書類ファイルを、「＜グループ－１＞」にコピーしてよろしいですか？");
  // The copy is appended as row 12, equal to row 2 in every shown column but with its own key.
  ASSERT_EQ(Docs().List().MaxRows(), 12);
  for (int col = 1; col <= list_col::kLastShown; ++col)
    EXPECT_EQ(GetCellText(Docs().List(), col, 12), GetCellText(Docs().List(), col, 2)) << col;
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kNumber, 12), "102");
  EXPECT_NE(Key(12), Key(2));
  // The sorted list keys equal the keys in the group file, so the file and the list agree.
  EXPECT_EQ(ListKeys(), KeysIn(Group(1)));
  EXPECT_EQ(list->model()->rowCount(), 12);

  // Move three chosen files within the group: new keys, at the end in order.
  const QStringList before = {Key(3), Key(5), Key(7)};
  // Keys taken before the move, to prove that the moved files get new ones.
  Answers().AnswerSelect(0);
  Answers().Answer(MsgAnswer::Yes);
  // Control-clicks add rows 5 and 7 to row 3; windowRows_ shows that the window offered all 12
  // rows.
  ChooseInWindow(main, "tbr_fmx", [](SheetView* v) {
    ClickRow(v, 3);
    ClickRow(v, 5, Qt::ControlModifier);
    ClickRow(v, 7, Qt::ControlModifier);
  }, QStringLiteral("doc_choice_dialog"));
  EXPECT_EQ(windowTitle_, "■ 書類ファイル複数処理 ■");
  EXPECT_EQ(windowLabel_, "書類ファイルを選択してください。（拡張複数選択対応）  移動する");
  EXPECT_EQ(windowRows_, 12);
  EXPECT_EQ(Answers().Last().title, "■ 書類ファイル複数移動 ■");
  EXPECT_EQ(Answers().Last().text,
            "選択した書類ファイル（３ファイル）を、「＜グループ－１＞」に移動してよろしいですか？");
  // 案件3, 案件5 and 案件7 leave their places and are appended in the order chosen; the empty title is
  // the group's first document file.
  EXPECT_EQ(Titles(), (QStringList{"案件1", "案件2", "案件4", "案件6", "案件8", "案件9", "案件10",
                                   "", "案件2", "案件3", "案件5", "案件7"}));
  // Rows 10 to 12 hold the moved files, and none of them keeps an old key.
  for (int row = 10; row <= 12; ++row) EXPECT_FALSE(before.contains(Key(row))) << row;
  EXPECT_EQ(ListKeys(), KeysIn(Group(1)));

  // Move 10 files into a group holding 1,195: 5 move, 5 stay.
  Answers().AnswerSelect(1);
  Answers().Answer(MsgAnswer::Yes);
  Answers().Answer(MsgAnswer::Yes);
  ChooseInWindow(main, "tbr_fmx", [](SheetView* v) {
    ClickRow(v, 1);
    // Shift-click chooses rows 1 to 10; with 1,195 + 5 = 1,200 only the first five in list order
    // (案件1, 2, 4, 6, 8) move, and the other five stay ahead of 案件5 and 案件7.
    ClickRow(v, 10, Qt::ShiftModifier);
  }, QStringLiteral("doc_choice_ten"));
  // The confirmation is second to last because the over-limit box follows it.
  EXPECT_EQ(Answers().boxes[Answers().boxes.size() - 2].text,
            "選択した書類ファイル（１０ファイル）を、「＜グループ－２＞」に移動してよろしいですか？");
  EXPECT_EQ(Answers().Last().title, "■ 最大１グループ保存数オーバー ■");
  EXPECT_EQ(Answers().Last().text,
            "書類ファイルを移動すると、移動先の書類ファイル数が最大数（1,200）をオーバーします。\r"
            "（移動先のファイル数：1,195\t移動数：10）\r\r最大数に達するまで移動しますか？");
  EXPECT_EQ(Titles(), (QStringList{"案件9", "案件10", "", "案件2", "案件3", "案件5", "案件7"}));
  EXPECT_EQ(ListKeys(), KeysIn(Group(1)));
  EXPECT_EQ(KeysIn(Group(2)).size(), 1200);
  EXPECT_EQ(list->model()->rowCount(), 7);

  // Move into the full group: refused, nothing changes.
  ClickRow(list, 1);
  Answers().AnswerSelect(1);
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "tbr_fmv");
  EXPECT_EQ(Answers().Last().title, "■ 最大１グループ保存数オーバー ■");
  EXPECT_EQ(Answers().Last().text,
            "移動先の書類ファイル数が最大数（1,200）に達していますので、書類ファイルを移動できません。");
  EXPECT_EQ(Answers().Last().icon, MsgIcon::Warning);
  // The refusal leaves the 7 rows here and the 1,200 files in group 2.
  EXPECT_EQ(Titles().size(), 7);
  EXPECT_EQ(KeysIn(Group(2)).size(), 1200);

  // Delete the only file of a group: a new empty one follows.
  Answers().AnswerSelect(2);
  Trigger(main, "mnu_grs");
  ASSERT_EQ(Docs().List().MaxRows(), 1);  // group 3 got its first file
  // Counted here so that the delete's two boxes can be told apart: the confirmation first, then
  // the notice of the new file.
  const int boxes = int(Answers().boxes.size());
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "tbr_fdl");
  ASSERT_EQ(Answers().boxes.size(), boxes + 2);
  EXPECT_EQ(Answers().boxes[boxes].text, "カーソル行（１行目）の書類ファイルを、削除してよろしいですか？");
  EXPECT_EQ(Answers().Last().title, "■ 書類ファイル新規作成 ■");
  EXPECT_EQ(Answers().Last().text,
            "現在のグループ（「＜グループ－３＞」）に書類ファイルが登録されていませんので、"
            "書類ファイルを一つ新規作成します。");
  ASSERT_EQ(Docs().List().MaxRows(), 1);
  // The group 3 file holds only the key of the listed row, so a new file has replaced the deleted
  // one.
  EXPECT_EQ(KeysIn(Group(3)), QStringList{Key(1)});
  EXPECT_EQ(list->model()->rowCount(), 1);
  EXPECT_TRUE(list->isVisible());

  // "atn" on the file holding the largest №: numbered from the next largest.
  Answers().AnswerSelect(0);
  Trigger(main, "mnu_grs");
  // The row is found by title because the earlier moves changed positions; a missing title gives
  // -1 + 1 = 0, which ASSERT_GT catches.
  const int row = int(Titles().indexOf("案件10")) + 1;
  ASSERT_GT(row, 0);
  ClickRow(list, row);
  Trigger(main, "mnu_aao");
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_atn");
  EXPECT_EQ(Answers().Last().title, "■ 簡易自動連番 ■");
  EXPECT_EQ(GetCellText(Docs().Customer(), header_col::kValue, customer_row::kNumber), "110");
  EXPECT_TRUE(App().DocModified);
  // Queued before Close, so the question raised on closing is answered No.
  Answers().Answer(MsgAnswer::No);  // the save question on closing
  Close(main);
}

TEST_F(DocFilesWindowTest, TheWindowWarnsWhenNothingIsChosenAndCancelDoesNothing) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // Three documents plus the group's first file make the 4 rows checked at the end.
  ASSERT_TRUE(AddListedDocs(Group(1), 1, 3));
  Answers().Answer(MsgAnswer::Yes);
  Trigger(main, "mnu_upd");
  // Counted after the update, so only the window's warning adds to it.
  const int boxes = int(Answers().boxes.size());
  QTimer poll;
  poll.setInterval(5);
  bool stayedOpen = false, sizeOk = false, keyHidden = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<gui::DocChoiceDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    const QRect area = dialog->screen()->availableGeometry();
    // The width is 95% of the screen's available width but at least 10800 twips; for example, 1920
    // px gives 1920 * 95 / 100 = 1824 px when that is above the twip floor.
    sizeOk = dialog->width() == qMax(area.width() * 95 / 100, TwipsToPixelsX(dialog, 10800)) &&
             dialog->minimumSize() ==
                 QSize(TwipsToPixelsX(dialog, 10800), TwipsToPixelsY(dialog, 8400));
    // View columns are 0-based while list_col is 1-based, hence kKey - 1.
    keyHidden = dialog->View()->isColumnHidden(list_col::kKey - 1) &&
                dialog->View()->columnWidth(0) ==
                    dialog->View()->ColumnPixels(Docs().List().ColumnWidth(1));
    // ok with nothing chosen must leave the window open and record a warning; cancel then closes
    // it.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    stayedOpen = dialog->isVisible();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
  });
  poll.start();
  Trigger(main, "mnu_flx_del");
  EXPECT_FALSE(poll.isActive());
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(sizeOk);
  EXPECT_TRUE(keyHidden);
  // Only the warning was added: cancel raises no box, and the list keeps its 4 rows.
  ASSERT_EQ(Answers().boxes.size(), boxes + 1);
  EXPECT_EQ(Answers().Last().title, "■ 書類ファイル複数処理 ■");
  EXPECT_EQ(Answers().Last().text, "書類ファイルが選択されていません。");
  EXPECT_EQ(Answers().Last().icon, MsgIcon::Warning);
  EXPECT_EQ(Docs().List().MaxRows(), 4);
  Close(main);
}

// Counts the paint events of a widget.
class PaintCounter final : public QObject {
 public:
  // Returning false lets the paint event reach the bar; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

TEST_F(DocFilesWindowTest, TheProgressBarFollowsTheListAtIntervalsAndPaintsAfterwards) {
  gui::MainWindow* main = Enter();
  ASSERT_NE(main, nullptr);
  // The 600 documents are added behind the open list, so LoadDocList reads 601 rows, the first
  // file included.
  ASSERT_TRUE(AddDocs(Group(1), 1, 600, 1));
  QProgressBar* bar = main->ProgressBar();
  // A hidden bar never paints, which would make the zero count below prove nothing.
  ASSERT_TRUE(bar->isVisible());
  int changes = 0;
  QObject::connect(bar, &QProgressBar::valueChanged, [&] { ++changes; });
  PaintCounter painted;
  bar->installEventFilter(&painted);

  QElapsedTimer took;
  took.start();
  ASSERT_TRUE(LoadDocList());
  const qint64 ms = took.elapsed();
  EXPECT_EQ(Docs().List().MaxRows(), 601);
  EXPECT_EQ(painted.paints, 0) << "the bar painted itself while the list was made";
  // The start, the end, and at most one change per interval in between.
  EXPECT_LE(changes, 3 + ms / gui::kProgressIntervalMs) << "in " << ms << " ms";
  // Waiting runs the event loop, so the pending paints arrive.
  QTest::qWait(20);
  EXPECT_GT(painted.paints, 0) << "the bar is painted with the window";
  bar->removeEventFilter(&painted);
  Close(main);
}

}  // namespace
}  // namespace lks::test
