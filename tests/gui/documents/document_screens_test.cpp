// The five document screens as widgets, driven offscreen: names and
// captions, the header's tabs and their panels, the group button, the focus
// path between customer block and tabs, typing and resizing.
#include "gui/documents/document_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/documents/document_sheets.h"
#include "core/documents/screen_events.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "gui/documents/header_screen.h"
#include "gui/documents/install_documents.h"
#include "core/shell/shell_hooks.h"
#include "gui/shell/sheet_view.h"
#include "support/recording_feedback.h"
#include "support/scripted_answerer.h"
#include "support/gui_keys.h"

using namespace lks;
using lks::test::SendKey;
using lks::test::Settle;
using lks::test::Type;

namespace {

// Fixture that builds the three layers in dependency order (sheets, then events over the sheets,
// then screens over both) and catches every command the screens raise. Each code in kCodes gets a
// handler that appends to commands, so a test checks which commands ran and in what order by
// comparing that list. TearDown removes the handlers before anything is destroyed, then frees the
// layers in reverse order.
class DocumentScreensTest : public ::testing::Test {
 protected:
  // Limits, tables and default settings must be in place before the sheets are built, since the
  // sheets and screens are constructed straight after.
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    sheets_ = std::make_unique<DocumentSheets>();
    events_ = std::make_unique<ScreenEvents>(*sheets_);
    screens_ = std::make_unique<DocumentScreens>(*sheets_, *events_);
    for (const char* code : kCodes) {
      const QString c = QString::fromLatin1(code);
      // A handler records the bare code, or the code and its argument joined by a slash, so code
      // "aam" with argument "2" is recorded as "aam/2". It captures this, which is why TearDown
      // clears it.
      RegisterCommand(c, [this, c](const QString& sub) {
        commands << (sub.isEmpty() ? c : c + QLatin1Char('/') + sub);
      });
    }
  }
  void TearDown() override {
    // The handlers are cleared first, so nothing raised while the screens go down reaches a
    // fixture that is being destroyed.
    for (const char* code : kCodes) RegisterCommand(QString::fromLatin1(code), {});
    // Screens go first, then events, then sheets, because each layer was built holding references
    // to the layers before it.
    screens_.reset();
    events_.reset();
    sheets_.reset();
    // Tests change settings (lines per page, start screen) and mark the document modified, so both
    // are restored here for the next test.
    ApplySettingsDefaults();
    App().DocModified = false;
  }

  // Shows one screen in a window of a usual size and gives it the focus.
  QWidget* Show(const QString& code) {
    QWidget* screen = screens().Screen(code);
    // A fixed 900x600 window makes size-dependent results, such as how many rows fit on a page,
    // the same on every run.
    screen->resize(900, 600);
    screen->show();
    screen->activateWindow();
    Settle();
    return screen;
  }

  DocumentSheets& sheets() { return *sheets_; }
  ScreenEvents& events() { return *events_; }
  DocumentScreens& screens() { return *screens_; }

  // These are the codes whose commands the tests expect to see raised. "aas" is not among them; it
  // is only shown and opened.
  static constexpr const char* kCodes[] = {"grs", "aaf", "aao", "aam", "aar", "mas"};
  QStringList commands;
  test::ScriptedAnswerer answerer;
  test::RecordingFeedback feedback;

 private:
  std::unique_ptr<DocumentSheets> sheets_;
  std::unique_ptr<ScreenEvents> events_;
  std::unique_ptr<DocumentScreens> screens_;
};

}  // namespace

// Each screen is found by its code and checked for its object name, its caption and the sheet its
// view shows. The model's row count must equal the sheet's MaxRows, and an unknown code gives a
// null screen.
TEST_F(DocumentScreensTest, EachScreenShowsItsSheetUnderItsCaption) {
  const struct {
    const char* code;
    const char* name;
    const char* caption;
    Sheet* sheet;
  } cases[] = {{"aas", "Aas1Body", "一覧選択", &sheets().List()},
               {"aaf", "Aaf1Body", "書式設定", &sheets().Format()},
               {"aao", "Aao1Body", "表書入力", &sheets().Customer()},
               {"aam", "Aam1Body", "明細入力", &sheets().Detail()},
               {"aar", "Aar1Body", "備考入力", &sheets().Remarks()}};
  for (const auto& c : cases) {
    const QString code = QString::fromLatin1(c.code);
    SCOPED_TRACE(c.code);
    ASSERT_NE(screens().Screen(code), nullptr);
    EXPECT_EQ(screens().Screen(code)->objectName(), QString::fromLatin1(c.name));
    EXPECT_EQ(screens().Screen(code)->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(screens().View(code)->sheet(), c.sheet);
    EXPECT_EQ(screens().View(code)->model()->rowCount(), c.sheet->MaxRows());
  }
  EXPECT_EQ(screens().Screen(QStringLiteral("xyz")), nullptr);
}

TEST_F(DocumentScreensTest, HeaderTabsCarryTheirTextsAndPictures) {
  QTabWidget* tabs = screens().Header()->tabs();
  ASSERT_EQ(tabs->count(), 8);
  const char* texts[] = {"見積書(&1)", "注文請書(&2)", "納品書(&3)", "請求書(&4)",
                         "領収書(&5)", "注文書(&6)",   "受領書(&7)", "その他(&8)"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(texts[i])) << i;
  // Equal cache keys mean two tabs share one icon. Tabs 0 to 4 share one picture, tabs 5 and 6
  // share another, and tab 7 has none.
  const qint64 toCustomers = tabs->tabIcon(0).cacheKey();
  const qint64 toSuppliers = tabs->tabIcon(5).cacheKey();
  EXPECT_FALSE(tabs->tabIcon(0).isNull());
  EXPECT_FALSE(tabs->tabIcon(5).isNull());
  EXPECT_NE(toCustomers, toSuppliers);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(tabs->tabIcon(i).cacheKey(), toCustomers) << i;
  EXPECT_EQ(tabs->tabIcon(6).cacheKey(), toSuppliers);
  EXPECT_TRUE(tabs->tabIcon(7).isNull());
  for (int kind = 1; kind <= 8; ++kind)
    EXPECT_EQ(screens().Header()->view(kind)->sheet(), &sheets().DocKind(kind)) << kind;
}

// Changing the current tab enables the new tab's panel and disables all the others, so at most one
// panel takes input at a time.
TEST_F(DocumentScreensTest, OnlyTheShownTabsPanelIsEnabled) {
  QTabWidget* tabs = screens().Header()->tabs();
  auto enabled = [tabs] {
    QList<bool> on;
    for (int i = 0; i < tabs->count(); ++i) on << tabs->widget(i)->isEnabled();
    return on;
  };
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(enabled(), QList<bool>({true, false, false, false, false, false, false, false}));
  tabs->setCurrentIndex(5);
  EXPECT_EQ(enabled(), QList<bool>({false, false, false, false, false, true, false, false}));
  tabs->setCurrentIndex(7);
  EXPECT_EQ(enabled(), QList<bool>({false, false, false, false, false, false, false, true}));
}

TEST_F(DocumentScreensTest, TheGroupButtonAboveTheListChangesTheGroup) {
  QPushButton* button = screens().GroupButton();
  EXPECT_EQ(button->text(), QStringLiteral("グループ変更(&G)"));
  Show(QStringLiteral("aas"));
  EXPECT_FALSE(screens().View(QStringLiteral("aas"))->isVisible());  // until a list is loaded
  // Clicking the button records exactly one command, "grs", even though the list view itself is
  // still hidden.
  button->click();
  EXPECT_EQ(commands, QStringList({"grs"}));
  EXPECT_EQ(button->parentWidget()->height(), 32);  // 480 twips at 96 dpi
}

TEST_F(DocumentScreensTest, DoubleClickOnAListRowOpensTheDocument) {
  Sheet& list = sheets().List();
  list.SetMaxRows(5);
  // Fills row 3 of the list with tab-separated text, so the double-click lands on a row that holds
  // data.
  WriteClip(list, 1, list_col::kCount, 3, 3, 1, QStringLiteral("工事\t\t\t○"));
  Settings().Initial.StartScreen = 3;
  Show(QStringLiteral("aas"));
  screens().SetListSheetVisible(true);
  Settle();
  SheetView* view = screens().View(QStringLiteral("aas"));
  // The press, release and double-click all go to the centre of cell (1, 3) in viewport
  // coordinates, with the matching global position, the same sequence a real double-click
  // delivers.
  const QPoint at = view->visualRect(view->IndexOf(1, 3)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &release);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, view->viewport()->mapToGlobal(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &twice);
  Settle();
  // The double-click must make row 3 the active list row and raise "aam" exactly once.
  EXPECT_EQ(list.ActiveRow(), 3);
  EXPECT_EQ(commands, QStringList({"aam"}));
}

TEST_F(DocumentScreensTest, AColumnDraggedToWidthOneSpringsBackToThree) {
  for (const char* code : {"aas", "aam", "aar"}) {
    SheetView* view = screens().View(QString::fromLatin1(code));
    // Shrinking view column 0 to one pixel must leave sheet column 1 at width 3.0. View columns
    // are zero-based while sheet columns start at 1, and the view width is put back to the pixels
    // of 3.0.
    view->horizontalHeader()->resizeSection(0, 1);
    Settle();
    EXPECT_EQ(view->sheet()->ColumnWidth(1), 3.0) << code;
    EXPECT_EQ(view->columnWidth(0), view->ColumnPixels(3.0)) << code;
  }
}

TEST_F(DocumentScreensTest, TypingThirtyLinesPerPageShowsTheDefault) {
  // Lines per page starts at 18. Typing 30 and pressing Return must be refused with one beep,
  // leaving "18" in the cell, yet the attempt still marks the document modified.
  Settings().Initial.lAamLinS = 18;
  Sheet& format = sheets().Format();
  Show(QStringLiteral("aaf"));
  SheetView* view = screens().View(QStringLiteral("aaf"));
  view->setFocus();
  ActivateCell(format, FormatRow::kValueCol, FormatRow::kLinesPerPage);
  Settle();
  Type(QStringLiteral("30"));
  SendKey(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(format.Text(FormatRow::kValueCol, FormatRow::kLinesPerPage), QStringLiteral("18"));
  EXPECT_EQ(feedback.beeps, 1);
  EXPECT_TRUE(App().DocModified);
}

TEST_F(DocumentScreensTest, UpAndDownPassBetweenCustomerBlockTabsAndTabSheet) {
  HeaderScreen* header = screens().Header();
  Show(QStringLiteral("aao"));
  Sheet& customer = sheets().Customer();
  SheetView* customerView = header->view(0);
  customerView->setFocus();
  ActivateCell(customer, header_col::kValue, customer_row::kMaster);
  Settle();

  // Down from the customer block moves the focus onto the tab bar. Down again from the bar enters
  // the sheet of the current tab at its date row.
  SendKey(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), header->tabs()->tabBar());

  // Tab index 2 is the delivery kind, and its sheet is shown by header view 3, because view 0
  // belongs to the customer block.
  header->tabs()->setCurrentIndex(2);
  SendKey(header->tabs()->tabBar(), Qt::Key_Down);
  Sheet& delivery = sheets().DocKind(doc_kind::kDelivery);
  EXPECT_EQ(delivery.ActiveRow(), tab_row::kDate);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  // The focus may rest on the view or on an editor inside it, so either one is accepted.
  EXPECT_TRUE(focus == header->view(3) || header->view(3)->isAncestorOf(focus));

  SendKey(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), header->tabs()->tabBar());
  // Up from the tab bar must return to the customer block on the row it left,
  // customer_row::kMaster.
  SendKey(header->tabs()->tabBar(), Qt::Key_Up);
  EXPECT_EQ(customer.ActiveRow(), customer_row::kMaster);
  focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == customerView || customerView->isAncestorOf(focus));
}

TEST_F(DocumentScreensTest, APageIsTheRowsTheViewShows) {
  Show(QStringLiteral("aam"));
  SheetView* view = screens().View(QStringLiteral("aam"));
  // Page rows are the whole rows that fit in the viewport, using integer division: a 560-pixel
  // viewport with 24-pixel rows gives 23.
  const int rows = view->viewport()->height() / view->verticalHeader()->defaultSectionSize();
  EXPECT_GT(rows, 5);
  EXPECT_EQ(events().PageRowsOf(&sheets().Detail()), rows);
}

TEST_F(DocumentScreensTest, MountingPutsEachScreenIntoItsContainer) {
  QWidget window;
  for (const char* name : {"Aas1", "Aaf1", "Aao1", "Aam1", "Aar1"}) {
    // Each container is named after a screen ("Aam1" for "aam") and holds a caption above a
    // placeholder, and MountInto looks for exactly that layout.
    auto* container = new QWidget(&window);
    container->setObjectName(QString::fromLatin1(name));
    // As the main window builds them: a caption, and a stand-in below it.
    auto* box = new QVBoxLayout(container);
    box->addWidget(new QLabel(QStringLiteral("caption"), container));
    auto* placeholder = new QWidget(container);
    placeholder->setObjectName(QStringLiteral("placeholder"));
    box->addWidget(placeholder, 1);
  }
  // MountInto returns true only when it finds the containers. A window without them gets false and
  // takes no screen.
  EXPECT_TRUE(screens().MountInto(&window));
  for (const char* code : {"aas", "aaf", "aao", "aam", "aar"}) {
    QWidget* screen = screens().Screen(QString::fromLatin1(code));
    QWidget* container = screen->parentWidget();
    ASSERT_NE(container, nullptr) << code;
    // The container must be the one whose name, lowercased and cut to three letters, equals the
    // screen's code, so "Aam1" gives "aam".
    EXPECT_EQ(container->objectName().toLower().left(3), QString::fromLatin1(code));
    auto* box = qobject_cast<QVBoxLayout*>(container->layout());
    ASSERT_NE(box, nullptr);
    // The placeholder is removed and the screen takes its place at index 1 with stretch 1, leaving
    // the caption at index 0.
    EXPECT_EQ(box->count(), 2) << code;
    EXPECT_EQ(box->itemAt(1)->widget(), screen) << code;
    EXPECT_EQ(box->stretch(1), 1) << code;
    EXPECT_EQ(container->findChild<QWidget*>(QStringLiteral("placeholder")), nullptr) << code;
  }
  // A window without the containers takes none of them.
  QWidget bare;
  EXPECT_FALSE(screens().MountInto(&bare));
  // The window owns the screens now: they go with it, and the screens' owner
  // must not delete them again.
}

TEST(InstallDocuments, TheProgramsScreensLiveInTheMainWindow) {
  InitLimitsAndTables();
  ApplySettingsDefaults();
  EXPECT_EQ(ProgramScreens(), nullptr);
  {
    QWidget window;
    for (const char* name : {"Aas1", "Aaf1", "Aao1", "Aam1", "Aar1"}) {
      auto* container = new QWidget(&window);
      container->setObjectName(QString::fromLatin1(name));
    }
    // Installing into the window registers the screens as ProgramScreens for as long as the window
    // lives. They show the program-wide sheets from Docs().
    DocumentScreens& screens = InstallDocumentScreens(&window);
    EXPECT_EQ(ProgramScreens(), &screens);
    EXPECT_EQ(screens.View(QStringLiteral("aam"))->sheet(), &Docs().Detail());
    EXPECT_TRUE(window.isAncestorOf(screens.Screen(QStringLiteral("aar"))));
    // The shell now reaches the program's list.
    Docs().List().SetMaxRows(12);
    // The shell hooks now read the list's row count from the program's own list sheet, so changing
    // MaxRows is visible through Hooks().
    EXPECT_EQ(Hooks().ListRowCount(), 12);
    Docs().List().SetMaxRows(0);
  }
  // Once the window and the screens it owns are destroyed, ProgramScreens is null again.
  EXPECT_EQ(ProgramScreens(), nullptr);
  // Resetting the hooks to their defaults keeps later tests from reaching into a list that
  // belonged to this window.
  Hooks() = ShellHooks{};
}
