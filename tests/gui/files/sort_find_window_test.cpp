// Sorting and finding through the real windows offscreen, on real group
// files: the sort dialog and its order kept over a restart, the find dialog
// on the list and on the detail sheet, with and without あいまい検索.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/files/find_text.h"
#include "core/masters/settings_files.h"
#include "core/shell/screens.h"
#include "core/store/store_fixtures.h"
#include "gui/files/find_dialog.h"
#include "gui/files/sort_dialog.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

struct ListedDoc {
  const char* key;
  const char* title;     // 案件名
  const char* customer;  // 名前１
  int estimateDate;      // 見積日
  const char* items;     // 品名１ of the detail rows, CR LF between them
};

// Creation order (keys) differs from both the title and the date order.
const ListedDoc kDocs[] = {
    {"100000000001", "さくら荘改修", "山田商事", 20240301, "ボルト\r\nナット"},
    {"100000000002", "かえで館塗装", "ｻｸﾗ不動産", 20240515, "塗料"},
    {"100000000003", "あおば寮配管", "青葉設備", 20240301, "アイウ部材\r\n継手\r\nあいう金具"},
    {"100000000004", "たちばな屋根", "橘工務店", 20231120, "瓦"},
    {"100000000005", "ウメ園外構", "梅田造園", 20240515, "砂利"},
};

// The documents into the group file, each with its list line and its
// detail rows (normal rows, the item in 品名１).
void AddListedDocs(const QString& path) {
  DbHandle h;
  ASSERT_TRUE(OpenTable(path, Passwords().dataFiles, QStringLiteral("TblDoc"),
                        OpenMode::WriteExclusive, true, h));
  for (const ListedDoc& d : kDocs) {
    QStringList cols(list_col::kLastShown);
    cols[list_col::kTitle - 1] = QString::fromUtf8(d.title);
    cols[list_col::kName1 - 1] = QString::fromUtf8(d.customer);
    cols[list_col::kEstimateDate - 1] = QString::number(d.estimateDate);
    const QString items = QString::fromUtf8(d.items);
    QStringList marks;
    for (int i = 0; i < items.count(QStringLiteral("\r\n")) + 1; ++i) marks << QStringLiteral("+");
    Recordset& rs = *h.recordset;
    ASSERT_TRUE(rs.AddNew() && rs.SetValue("qIdu", QString::fromLatin1(d.key)) &&
                rs.SetValue("qClpAas", QString(cols.join(QLatin1Char('\t')) + QLatin1Char('\t') +
                                               QString::fromLatin1(d.key))) &&
                rs.SetValue("qAnken", QString::fromUtf8(d.title)) &&
                rs.SetValue("qNme1", QString::fromUtf8(d.customer)) &&
                rs.SetValue("lDteMit", d.estimateDate) && rs.SetValue("lTaxKnd", 4) &&
                rs.SetValue("cTaxRat", qint64(100000)) &&
                rs.SetValue("qClpAamPrp", marks.join(QStringLiteral("\r\n"))) &&
                rs.SetValue("qClpAamHin1", items) && rs.Update());
  }
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
}

// Typed into the text box key by key, as a keyboard (or an input method)
// sends the characters.
void TypeInto(QWidget* box, const QString& text) {
  for (QChar c : text) {
    const int key = c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    SendKey(box, key, QString(c));
  }
}

QStringList ListedKeys() {
  const Sheet& list = Docs().List();
  QStringList keys;
  for (int r = 1; r <= list.MaxRows(); ++r) keys << GetCellText(list, list_col::kKey, r);
  return keys;
}

// Runs work on the modal dialog of type T as soon as it is open, while
// trigger opens it; false when it did not open.
template <typename T>
bool WithDialog(const std::function<void()>& trigger, const std::function<void(T*)>& work) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    seen = true;
    work(dialog);
  });
  poll.start();
  trigger();
  QApplication::processEvents();
  return seen;
}

class SortFindWindowTest : public ::testing::Test {
 protected:
  SortFindWindowTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}

  // Starts the program and enters the main window.
  gui::MainWindow* Start() {
    return StartAndEnter(run_);
  }

  // The first start, then the documents into group 2 and group 2 chosen.
  gui::MainWindow* StartOnListedGroup() {
    gui::MainWindow* main = Start();
    if (!main) return nullptr;
    AddListedDocs(App().DataFilePaths[2]);
    run_->answers.AnswerSelect(1);
    Trigger(main, "mnu_grs");
    EXPECT_EQ(Docs().List().MaxRows(), 5);
    return main;
  }

  void Close(gui::MainWindow* main) {
    main->close();
    EXPECT_TRUE(run_->shell.Ended());
    run_.reset();
    Docs().SetUp();
  }

  // F3 to the main window, active again after a dialog closed.
  static void PressF3(gui::MainWindow* main) {
    QApplication::setActiveWindow(main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F3);
  }

  static void Trigger(gui::MainWindow* main, const char* action) {
    main->findChild<QAction*>(QString::fromLatin1(action))->trigger();
  }

  // "fnd" from the toolbar: the text typed into the dialog, あいまい検索 set,
  // 決定 pressed.
  static bool FindThroughDialog(gui::MainWindow* main, const QString& text, bool fuzzy,
                                const QString& shot = QString()) {
    return WithDialog<gui::FindDialog>([main] { Trigger(main, "tbr_fnd"); },
                                       [&](gui::FindDialog* d) {
                                         d->TextBox()->selectAll();
                                         TypeInto(d->TextBox(), text);
                                         d->FuzzyBox()->setChecked(fuzzy);
                                         if (!shot.isEmpty()) SaveShot(d, shot);
                                         QTest::mouseClick(d->OkButton(), Qt::LeftButton);
                                       });
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(SortFindWindowTest, TheChosenOrderIsShownAndKeptOverARestart) {
  gui::MainWindow* main = StartOnListedGroup();
  ASSERT_NE(main, nullptr);
  const qsizetype boxes = run_->answers.boxes.size();
  ActivateCell(Docs().List(), list_col::kTitle, 3);  // あおば寮配管
  QString title;
  QStringList firstKeys, dirs;
  const bool opened = WithDialog<gui::SortDialog>(
      [main] { Trigger(main, "mnu_srt"); },
      [&](gui::SortDialog* d) {
        title = d->windowTitle();
        firstKeys.clear();
        for (int i = 0; i < d->KeyBox(1)->count(); ++i) firstKeys << d->KeyBox(1)->itemText(i);
        for (int i = 0; i < d->DirBox(1)->count(); ++i) dirs << d->DirBox(1)->itemText(i);
        EXPECT_EQ(d->KeyBox(1)->currentText(), "新規作成順");
        EXPECT_EQ(d->KeyBox(2)->currentText(), "№");
        EXPECT_EQ(d->KeyBox(3)->currentText(), "見積日");
        d->KeyBox(1)->setCurrentIndex(9);  // 見積日
        d->DirBox(1)->setCurrentIndex(1);  // 降順
        d->KeyBox(2)->setCurrentIndex(1);  // 案件名
        SaveShot(d, QStringLiteral("sort_dialog"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
      });
  ASSERT_TRUE(opened);
  EXPECT_EQ(title, "■ 並べ替え ■");
  EXPECT_EQ(firstKeys.size(), 15);
  EXPECT_EQ(firstKeys.value(0), "新規作成順");
  EXPECT_EQ(firstKeys.value(14), "更新日");
  EXPECT_EQ(dirs, QStringList({"昇順", "降順"}));
  // 見積日 descending, then 案件名 in the Japanese order (ウ as う before か);
  // level 3 (見積日 again) is left out.
  const QStringList sorted = {"100000000005", "100000000002", "100000000003", "100000000001",
                              "100000000004"};
  EXPECT_EQ(ListedKeys(), sorted);
  EXPECT_EQ(Docs().List().ActiveRow(), 3);  // still あおば寮配管
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kKey, 3), "100000000003");
  EXPECT_EQ(run_->answers.boxes.size(), boxes);
  Close(main);

  main = Start();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(App().CurrentGroup, 2);
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{10, 2, 10}));
  EXPECT_EQ(Settings().Screen.SortDir, (std::array<int, 3>{2, 1, 1}));
  EXPECT_EQ(ListedKeys(), sorted);

  // 取消 changes nothing.
  ASSERT_TRUE(WithDialog<gui::SortDialog>([main] { Trigger(main, "tbr_srt"); },
                                          [](gui::SortDialog* d) {
                                            EXPECT_EQ(d->KeyBox(1)->currentText(), "見積日");
                                            EXPECT_EQ(d->DirBox(1)->currentText(), "降順");
                                            d->KeyBox(1)->setCurrentIndex(0);
                                            d->findChild<QPushButton*>("cancel")->click();
                                          }));
  EXPECT_EQ(Settings().Screen.SortKey, (std::array<int, 3>{10, 2, 10}));
  EXPECT_EQ(ListedKeys(), sorted);
  Close(main);
}

TEST_F(SortFindWindowTest, FindNextBeforeAnyFindOpensTheDialogAndFindsACustomerInTheList) {
  gui::MainWindow* main = StartOnListedGroup();
  ASSERT_NE(main, nullptr);
  const qsizetype boxes = run_->answers.boxes.size();
  ActivateCell(Docs().List(), list_col::kTitle, 1);
  bool okAtOpen = true, okForBlanks = true, okForText = false, fuzzyAtOpen = false;
  // F3 ("fnx") before any "fnd": the dialog opens.
  const bool opened = WithDialog<gui::FindDialog>(
      [main] { QTest::keyClick(main, Qt::Key_F3); },
      [&](gui::FindDialog* d) {
        EXPECT_EQ(d->windowTitle(), "■ 検索 ■");
        okAtOpen = d->OkButton()->isEnabled();
        fuzzyAtOpen = d->FuzzyBox()->isChecked();  // the setting "検索" is 1
        TypeInto(d->TextBox(), QStringLiteral("   "));
        okForBlanks = d->OkButton()->isEnabled();
        d->TextBox()->clear();
        TypeInto(d->TextBox(), QStringLiteral("さくら"));
        okForText = d->OkButton()->isEnabled();
        SaveShot(d, QStringLiteral("find_dialog"));
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
      });
  ASSERT_TRUE(opened);
  EXPECT_FALSE(okAtOpen);
  EXPECT_FALSE(okForBlanks);
  EXPECT_TRUE(okForText);
  EXPECT_TRUE(fuzzyAtOpen);
  // ｻｸﾗ不動産 (row 2) is found by あいまい検索 before さくら荘改修 of the cursor row.
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  EXPECT_EQ(Docs().List().ActiveCol(), list_col::kName1);
  // F3 again searches on without asking: the cursor row's own match comes last.
  PressF3(main);
  EXPECT_EQ(Docs().List().ActiveRow(), 1);
  PressF3(main);
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  EXPECT_EQ(run_->answers.boxes.size(), boxes);

  // Without あいまい検索 the hiragana does not match the half-width name.
  ASSERT_TRUE(FindThroughDialog(main, QStringLiteral("さくら不動産"), false));
  ASSERT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(run_->answers.Last().title, "■ 検索 ■");
  EXPECT_EQ(run_->answers.Last().text, "検索文字列が見つかりません。");
  EXPECT_EQ(run_->answers.Last().icon, MsgIcon::Warning);
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  Close(main);
}

// The dialog opens again with the last text, and 決定 searches it again
// without the text being touched.
TEST_F(SortFindWindowTest, TheFindDialogRepeatsTheLastSearchAsItOpens) {
  gui::MainWindow* main = StartOnListedGroup();
  ASSERT_NE(main, nullptr);
  ActivateCell(Docs().List(), list_col::kTitle, 1);
  ASSERT_TRUE(FindThroughDialog(main, QStringLiteral("さくら"), true));
  EXPECT_EQ(Docs().List().ActiveRow(), 2);
  QString shownText;
  bool okEnabled = false;
  QApplication::setActiveWindow(main);
  ASSERT_TRUE(WithDialog<gui::FindDialog>([main] { Trigger(main, "tbr_fnd"); },
                                          [&](gui::FindDialog* d) {
                                            shownText = d->TextBox()->text();
                                            okEnabled = d->OkButton()->isEnabled();
                                            SendKey(d->TextBox(), Qt::Key_Return);
                                            if (d->isVisible()) d->reject();
                                          }));
  EXPECT_EQ(shownText, "さくら");
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(Docs().List().ActiveRow(), 1) << "the search went on to the next match";
  Close(main);
}

TEST_F(SortFindWindowTest, AnItemIsFoundInTheDetailsWithFuzzyFind) {
  gui::MainWindow* main = StartOnListedGroup();
  ASSERT_NE(main, nullptr);
  const qsizetype boxes = run_->answers.boxes.size();
  ActivateCell(Docs().List(), list_col::kTitle, 3);  // あおば寮配管
  Trigger(main, "mnu_aam");
  ASSERT_EQ(Host().ShownScreen(), "aam");
  Sheet& detail = Docs().Detail();
  ASSERT_EQ(GetCellText(detail, DetailCol::kName1, 1), "アイウ部材");
  ActivateCell(detail, DetailCol::kName1, 1);
  // From the active cell: row 3's あいう first, then row 1's アイウ after every
  // other row of the sheet.
  ASSERT_TRUE(FindThroughDialog(main, QStringLiteral("ｱｲｳ"), true, QStringLiteral("find_detail")));
  EXPECT_EQ(detail.ActiveRow(), 3);
  EXPECT_EQ(detail.ActiveCol(), DetailCol::kName1);
  PressF3(main);
  EXPECT_EQ(detail.ActiveRow(), 1);
  EXPECT_EQ(run_->answers.boxes.size(), boxes);
  // Without it neither matches.
  ASSERT_TRUE(FindThroughDialog(main, QStringLiteral("ｱｲｳ"), false));
  ASSERT_EQ(run_->answers.boxes.size(), boxes + 1);
  EXPECT_EQ(run_->answers.Last().text, "検索文字列が見つかりません。");
  EXPECT_EQ(detail.ActiveRow(), 1);
  SaveShot(main, QStringLiteral("find_detail_main"));
  Close(main);
}

}  // namespace
}  // namespace lks::test
