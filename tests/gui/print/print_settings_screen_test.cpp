// The print settings screen "prs" through the real windows offscreen: an item
// moved there and saved moves its text in the PDF, a reset closed without
// saving changes nothing, the format file pair goes out and comes back
// through its buttons, and "プレビュ(&V)" previews through "psv" without
// 印刷 and ＰＤＦ出力.
#include "gui/print/print_settings_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/print/layout_item.h"
#include "core/print/painter_surface.h"
#include "core/print/print_request.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/print/preview_window.h"
#include "gui/print/print_commands.h"
#include "gui/shell/sheet_view.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/pdf_tools.h"
#include "support/program_run.h"
#include "support/sample_document.h"
#include "support/screenshot.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

using Layout = PrintSettingsForm::Layout;

// Looks for the key in the layout item field column. Returns 0 when absent, since sheet rows start
// at 1.
int RowOfKey(const Sheet& items, const QString& key) {
  for (int r = 1; r <= items.MaxRows(); ++r)
    if (items.Text(kLayoutItemFields, r) == key) return r;
  return 0;
}

// Runs `act` inside the modal screen of "prs"; a screen left open fails the
// test and is closed without saving.
void WithScreen(const std::function<void(gui::PrintSettingsScreen*)>& act) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* screen = qobject_cast<gui::PrintSettingsScreen*>(QApplication::activeModalWidget());
    ran = screen != nullptr;
    if (!screen) return;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    Settle();
    act(screen);
    if (screen->isVisible()) {
      ADD_FAILURE() << "the print settings screen stayed open";
      screen->done(QDialog::Rejected);
    }
  });
  RunCommand(QStringLiteral("prs"));
  EXPECT_TRUE(ran);
}

void Click(QWidget* window, const char* name) {
  auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton);
  Settle();
}

// A person's typing into a cell of a view: the cell made active, the text
// keyed in, Enter.
void TypeInto(SheetView* view, int col, int row, const QString& text) {
  view->setFocus();
  ActivateCell(*view->sheet(), col, row);
  // Scrolled into view so the typed keys reach a visible cell.
  view->scrollTo(view->IndexOf(col, row));
  Settle();
  Type(text);
  // Enter goes to whatever has focus after typing, which commits the typed text.
  SendKey(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
}

// The left edge (pt) of the first word of page 1 with the text; -1 when none.
double WordLeft(const QString& pdf, const QString& word) {
  // -bbox makes pdftotext write each word of page 1 with its box. The regex escapes the word and
  // takes xMin of the first exact match.
  const QString html = RunPdfTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                              QRegularExpression::escape(word) + QStringLiteral("</word>"));
  const QRegularExpressionMatch m = re.match(html);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

class PrintSettingsScreenTest : public ::testing::Test {
 protected:
  // `program_` is declared before `env_`, so the folder exists when the environment takes it.
  PrintSettingsScreenTest() : env_(QDateTime(QDate(2026, 12, 13), QTime(9, 0)), program_.Folder()) {}
  ~PrintSettingsScreenTest() override {
    if (run_) {
      // The main window is closed before the run is dropped, then the sheets, settings and print
      // settings are reset to defaults.
      if (gui::MainWindow* main = run_->shell.Main()) main->close();
      run_.reset();
    }
    Docs().SetUp();
    ApplySettingsDefaults();
    BuildDefaultPrintSettings();
  }
  // The engine's PDF of 見積書 of the sheets in the document's layout.
  QString EnginePdf(const QString& name) {
    // Uses job kind 1 with the layout the document selects and the current print settings, writing
    // the PDF into `dir_`.
    PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
    SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
    const QString path = dir_.File(name);
    PdfSurface surface(path);
    EXPECT_TRUE(RunPrintJob(job, surface, TakePrintSnapshot(), Docs()));
    return path;
  }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  TempFolder dir_;
  std::unique_ptr<ProgramRun> run_;
};

TEST_F(PrintSettingsScreenTest, AnItemMovedTenMillimetresAndSavedMovesItsTextTenMillimetres) {
  if (PdfTool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ASSERT_NE(StartAndEnter(run_), nullptr);
  // The sample document is filled before the first PDF, so `before` and `after` print the same
  // document.
  FillSampleDocument(Docs(), 1, 5, 25);
  const QString before = EnginePdf("before.pdf");
  run_->answers.boxes.clear();

  WithScreen([&](gui::PrintSettingsScreen* screen) {
    EXPECT_EQ(screen->windowTitle(), "■ 印刷値設定 ■");
    QStringList tabs;
    for (int t = 0; t < screen->Tabs()->count(); ++t) tabs << screen->Tabs()->tabText(t);
    EXPECT_EQ(tabs.join(u' '), "共通設定(&S) 一覧設定(&T) 実行予算書設定(&Z) 印刷書式設定(&P)");
    // Index 3 is the fourth tab, 印刷書式設定.
    EXPECT_EQ(screen->Tabs()->currentIndex(), 3) << "the format tabs are shown first";
    QStringList formats;
    for (int t = 0; t < screen->FormatTabs()->count(); ++t) formats << screen->FormatTabs()->tabText(t);
    EXPECT_EQ(formats.join(u' '), "書式１(&1) 書式２(&2) 書式３(&3) 書式４(&4) 書式５(&5) 書式６(&6) 書式７(&7) 書式８(&8)");
    QStringList buttons;
    for (const char* name : {"save", "close", "reset", "help"})
      buttons << screen->findChild<QPushButton*>(name)->text();
    EXPECT_EQ(buttons.join(u' '), "保存(&S) 閉じる リセット(&R) ヘルプ(&H)");
    EXPECT_EQ(screen->findChild<QGroupBox*>("formatFile")->title(), "書式ファイル");
    SaveShot(screen, "prs_formats");

    SheetView* items = screen->ItemView(Layout::Doc);
    const int nbr = RowOfKey(*items->sheet(), "Nbr");
    ASSERT_GT(nbr, 0);
    EXPECT_EQ(items->sheet()->Text(5, nbr), "5");
    // Column 5 of the Nbr row goes from 5 to 15, and the column shows it with two places.
    TypeInto(items, 5, nbr, "15");
    EXPECT_EQ(items->sheet()->Text(5, nbr), "15.00");
    EXPECT_TRUE(screen->Form().Changed());
    Click(screen, "save");
    EXPECT_FALSE(screen->Form().Changed());
    Click(screen, "close");
    // After saving, closing asks nothing, which the empty box list after the screen confirms.
    EXPECT_FALSE(screen->isVisible()) << "a saved screen closes without asking";
  });
  EXPECT_TRUE(run_->answers.boxes.isEmpty());

  // Saved into the data file: what is read back holds the moved item.
  BuildDefaultPrintSettings();
  ASSERT_TRUE(LoadData(QStringLiteral("prs")));
  const auto moved = FindLayoutItem(ParseLayoutItems(CurrentPrintSettings().DocLayouts[0].Items), "Nbr");
  ASSERT_TRUE(moved.has_value());
  EXPECT_FLOAT_EQ(moved->x1, 15.0f);
  // Kept as the number typed, not with the places the column shows.
  const QStringList rows = CurrentPrintSettings().DocLayouts[0].Items.split(QStringLiteral("\r\n"));
  // The line ending in a tab and Nbr is split into fields. Field index 4 holds the value typed
  // into column 5.
  const QStringList nbr = rows.filter(QRegularExpression(QStringLiteral("\tNbr$"))).value(0).split(u'\t');
  EXPECT_EQ(nbr.value(4), "15") << nbr.join(u'|').toStdString();

  const QString after = EnginePdf("after.pdf");
  const double x0 = WordLeft(before, "No.2026-0042");
  const double x1 = WordLeft(after, "No.2026-0042");
  ASSERT_GE(x0, 0);
  ASSERT_GE(x1, 0);
  // 10 mm is 10 × 72 / 25.4 ≈ 28.35 pt, and the word is allowed 0.3 pt either way.
  EXPECT_NEAR(x1 - x0, 10.0 * 72.0 / 25.4, 0.3);
}

TEST_F(PrintSettingsScreenTest, ResetThenCloseWithoutSavingLeavesThePrintSettingsUnchanged) {
  ASSERT_NE(StartAndEnter(run_), nullptr);
  // The tax label and layout 0 are set before the screen opens, and this state is taken as
  // `before`. Row 49 of the common sheet shows the label.
  CurrentPrintSettings().qMnyTax = QStringLiteral("税");
  CurrentPrintSettings().DocLayouts[0] = BuildDefaultDocLayout(4);
  const PrintSettings before = CurrentPrintSettings();
  const int orderBefore = Settings().Initial.DetailTotalOrder;
  run_->answers.boxes.clear();

  WithScreen([&](gui::PrintSettingsScreen* screen) {
    Sheet& common = screen->Form().Common();
    EXPECT_EQ(common.Text(prs_col::kValue, 49), "税");
    run_->answers.Answer(MsgAnswer::Yes);
    // Yes answers the reset question, and the screen's sheets then show the defaults, 消費税額 and
    // 一体型Ａ４縦.
    Click(screen, "reset");
    ASSERT_EQ(run_->answers.boxes.size(), 1);
    EXPECT_EQ(run_->answers.boxes[0].text, "既存のデータを破棄し、規定値にリセットします。\r\rよろしいですか？");
    EXPECT_EQ(common.Text(prs_col::kValue, 49), "消費税額");
    EXPECT_EQ(screen->Form().SettingsSheet(Layout::Doc).Text(2, 1), "一体型Ａ４縦");

    run_->answers.Answer(MsgAnswer::Cancel);
    Click(screen, "close");
    // Cancel keeps the screen open, and No closes it without saving. That makes three boxes: the
    // reset question and two save questions.
    EXPECT_TRUE(screen->isVisible()) << "Cancel stays";
    run_->answers.Answer(MsgAnswer::No);
    Click(screen, "close");
    EXPECT_FALSE(screen->isVisible());
  });
  ASSERT_EQ(run_->answers.boxes.size(), 3);
  const MessageBoxSpec& ask = run_->answers.boxes[1];
  EXPECT_EQ(ask.title, "■ 印刷値設定 ■");
  EXPECT_EQ(ask.text, "印刷値が変更されています。\r\r変更を保存しますか？");
  EXPECT_EQ(ask.buttons, MsgButtons::YesNoCancel);
  EXPECT_TRUE(CurrentPrintSettings() == before);
  // Neither the print settings nor the detail total order changed, even though the reset had
  // altered the screen's copy.
  EXPECT_EQ(Settings().Initial.DetailTotalOrder, orderBefore);
}

TEST_F(PrintSettingsScreenTest, TheFormatFileButtonsWriteAndReadBackTheSameLayout) {
  ASSERT_NE(StartAndEnter(run_), nullptr);
  run_->answers.boxes.clear();
  WithScreen([&](gui::PrintSettingsScreen* screen) {
    screen->FormatTabs()->setCurrentIndex(3);  // 書式４
    Settle();
    SheetView* items = screen->ItemView(Layout::Doc);
    // Column 6 of the Dte row on 書式４ is changed, so the exported layout differs from what 書式７
    // shows.
    TypeInto(items, 6, RowOfKey(*items->sheet(), "Dte"), "9.5");
    const PrintLayout written = screen->Form().ShownLayout(Layout::Doc);
    // Ok answers the message after the file is written. AnswerFile answers the file dialog. Export
    // from "four.fm" writes the .fm1 and .fm2 pair.
    run_->answers.Answer(MsgAnswer::Ok);
    run_->answers.AnswerFile(dir_.File("four.fm"));
    Click(screen, "export");
    EXPECT_EQ(run_->answers.Last().text,
              "現在表示の書式４を、書式ファイルとして吐き出しました。\r\r書式ファイル名：\r　　「" +
                  dir_.File("four") + ".fm1」\r　　「" + dir_.File("four") + ".fm2」");

    screen->FormatTabs()->setCurrentIndex(6);  // 書式７
    Settle();
    EXPECT_NE(screen->Form().ShownLayout(Layout::Doc), written);
    run_->answers.Answer(MsgAnswer::Ok);
    // Importing from the .fm1 file puts the layout onto the shown 書式７. 書式４ keeps its unsaved edit,
    // so both equal `written`.
    run_->answers.AnswerFile(dir_.File("four.fm1"));
    Click(screen, "import");
    EXPECT_EQ(run_->answers.Last().text, "書式ファイルから書式データを取り込みました。");
    EXPECT_EQ(screen->Form().ShownLayout(Layout::Doc), written);
    EXPECT_EQ(screen->Form().DocLayout(7), written);
    EXPECT_EQ(screen->Form().DocLayout(4), written);
    // No closes without saving the imported or edited layouts.
    run_->answers.Answer(MsgAnswer::No);
    Click(screen, "close");
  });
}

TEST_F(PrintSettingsScreenTest, PreviewShowsTheScreensLayoutWithoutPrintAndPdf) {
  // Without the program: the sample document in the sheets, no list shown.
  InitLimitsAndTables();
  ClearCommandHandlers();
  gui::RegisterPrintCommands();
  gui::RegisterPrintSettingsCommands();
  FillSampleDocument(Docs(), 1, 60, 25);
  ScriptedAnswerer answers;
  const PrintSettings before = CurrentPrintSettings();

  WithScreen([&](gui::PrintSettingsScreen* screen) {
    SheetView* items = screen->ItemView(Layout::Doc);
    TypeInto(items, 5, RowOfKey(*items->sheet(), "Nbr"), "25");
    bool previewed = false;
    // Queued before the click, so it runs inside the preview's modal loop, checks the disabled
    // buttons and the page count, and closes it.
    QTimer::singleShot(0, [&] {
      auto* preview = qobject_cast<gui::PreviewWindow*>(QApplication::activeModalWidget());
      previewed = preview != nullptr;
      if (!preview) return;
      EXPECT_FALSE(preview->findChild<QPushButton*>("print")->isEnabled());
      EXPECT_FALSE(preview->findChild<QPushButton*>("pdf")->isEnabled());
      EXPECT_EQ(preview->PageCount(), 3);
      preview->done(QDialog::Rejected);
    });
    // The preview button belongs to the widget holding the item view, so the search starts there.
    Click(screen->ItemView(Layout::Doc)->parentWidget(), "preview");
    EXPECT_TRUE(previewed);
    answers.Answer(MsgAnswer::No);
    Click(screen, "close");
  });
  // The moved Nbr item was never saved, and closing with No discards it.
  EXPECT_TRUE(CurrentPrintSettings() == before) << "a preview saves nothing";
  // Handlers are cleared so those registered here do not reach later tests.
  ClearCommandHandlers();
}

TEST_F(PrintSettingsScreenTest, ArrowKeysMoveBetweenTheTabRowTheSettingsAndTheItems) {
  InitLimitsAndTables();
  ClearCommandHandlers();
  gui::RegisterPrintSettingsCommands();
  ScriptedAnswerer answers;
  WithScreen([&](gui::PrintSettingsScreen* screen) {
    SheetView* settings = screen->SettingsView(Layout::Doc);
    SheetView* items = screen->ItemView(Layout::Doc);
    screen->activateWindow();
    QApplication::setActiveWindow(screen);
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
    settings->setFocus();
    ActivateCell(*settings->sheet(), 2, 4);
    Settle();
    // Down from row 4 of the settings moves into the items at (1,1). Up from the items goes back,
    // and Up from row 1 of the settings reaches the format tab bar.
    SendKey(settings, Qt::Key_Down);
    Settle();
    EXPECT_EQ(items->sheet()->ActiveRow(), 1);
    EXPECT_EQ(items->sheet()->ActiveCol(), 1);
    SendKey(items, Qt::Key_Up);
    Settle();
    ActivateCell(*settings->sheet(), 2, 1);
    Settle();
    SendKey(settings, Qt::Key_Up);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), screen->FormatTabs());
    // Moving between the parts marks nothing as changed, so close asks no question.
    EXPECT_FALSE(screen->Form().Changed());
    Click(screen, "close");
  });
  ClearCommandHandlers();
}

}  // namespace
}  // namespace lks::test
