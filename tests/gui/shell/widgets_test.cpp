/*
 * Tests the smaller shell pieces one at a time. WidgetAnswerer's message boxes and selection list,
 * the Japanese setup of Qt's own texts and fonts, and WidgetFeedback's status label, busy cursor
 * and interval-limited progress bar are covered first. Then come EditControl on several text
 * widgets, the version dialog and the help pages. Modal windows are handled by OnNextModal, whose
 * queued check runs once the modal loop is running and must close the window itself so the
 * blocking call can return.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "core/shell/outside_programs.h"
#include "core/shell/version_info.h"
#include "gui/shell/edit_active_control.h"
#include "gui/shell/japanese_ui.h"
#include "gui/shell/version_dialog.h"
#include "gui/shell/widget_answerer.h"
#include "gui/shell/widget_feedback.h"
#include "gui/shell/window_helpers.h"
#include "gui_fixture.h"
#include "support/screenshot.h"

using namespace lks;

namespace {

// Runs check on the modal window that opens next, then lets it close.
void OnNextModal(std::function<void(QWidget*)> check) {
  // A zero-delay single shot fires only when an event loop runs, which is the modal window's own
  // loop. An ASSERT failing inside leaves only this lambda.
  QTimer::singleShot(0, [check] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    check(modal);
  });
}

TEST(WidgetAnswererTest, BoxShowsTitleLinesIconAndJapaneseButtons) {
  gui::WidgetAnswerer answerer;
  OnNextModal([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "■ 保存 ■");
    EXPECT_EQ(box->text(), "保存されていません。\n保存しますか？");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "はい(&Y)");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "いいえ(&N)");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "キャンセル");
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
    box->button(QMessageBox::No)->click();
  });
  // A carriage return in the text shows as a line break in the box, and the default answer Cancel
  // makes Cancel the default button.
  EXPECT_EQ(answerer.Message({"■ 保存 ■", "保存されていません。\r保存しますか？", MsgIcon::Question,
                              MsgButtons::YesNoCancel, MsgAnswer::Cancel}),
            MsgAnswer::No);
}

TEST(WidgetAnswererTest, ButtonsCanSayWhatTheyDo) {
  gui::WidgetAnswerer answerer;
  MessageBoxSpec spec{"■ 保存 ■", "t", MsgIcon::Warning, MsgButtons::YesNoCancel, MsgAnswer::Cancel};
  spec.yesText = "上書き(&O)";
  spec.noText = "新規保存(&N)";
  spec.cancelText = "取消";
  const struct {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
  } clicks[] = {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
  // Each pass queues its own check before the blocking Message call and expects the clicked
  // button's answer back.
  for (const auto& click : clicks) {
    const QMessageBox::StandardButton button = click.button;
    OnNextModal([button](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "上書き(&O)");
      EXPECT_EQ(box->button(QMessageBox::No)->text(), "新規保存(&N)");
      EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "取消");
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
      box->button(button)->click();
    });
    EXPECT_EQ(answerer.Message(spec), click.answer);
  }
}

TEST(WidgetAnswererTest, SelectionListShowsPromptHeadingAndGreysAndReturnsTheChosenRow) {
  gui::WidgetAnswerer answerer;
  OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "■ 選択 ■");
    EXPECT_EQ(w->findChild<QLabel*>("prompt")->text(), "グループを選択してください。");
    auto* list = w->findChild<QTableWidget*>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "グループ選択");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(0, 0)->background().color(), QColor(0xF8, 0xF8, 0xF8));
    EXPECT_EQ(list->item(1, 0)->background().color(), QColor(0xF0, 0xF0, 0xF0));
    // The dialog must be at least as wide as 7680 twips converted to pixels for this widget.
    EXPECT_GE(w->width(), lks::TwipsToPixelsX(w, 7680));
    list->setCurrentCell(2, 0);
    w->findChild<QPushButton*>("ok")->click();
  });
  // The list starts on row 1 as asked; choosing row 2 and OK returns 2, and Cancel returns -1.
  EXPECT_EQ(answerer.Select({"グループ選択", "グループを選択してください。", {"a", "b", "c"}, 1}), 2);

  OnNextModal([](QWidget* w) { w->findChild<QPushButton*>("cancel")->click(); });
  EXPECT_EQ(answerer.Select({"グループ選択", "", {"a"}, 0}), -1);
}

TEST(JapaneseUi, QtsOwnTextsAreJapanese) {
  gui::SetUpJapaneseUi(*qApp);
  const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
  EXPECT_EQ(cancel, "キャンセル");
  // Compared in lower case, so only the substitute family's name matters and not its casing.
  EXPECT_EQ(QFont::substitute("ＭＳ Ｐゴシック").toLower(), "ipapgothic");
}

TEST(FeedbackTest, StatusLabelColoursStatusBarAndProgress) {
  gui::WidgetFeedback feedback;
  QLabel label;
  QStatusBar bar;
  QProgressBar progress;
  feedback.AttachStatusLabel(&label);
  feedback.AttachStatusBar(&bar);
  feedback.AttachProgressBar(&progress);

  feedback.SetStatusLabel(true, "必要なファイルを作成中です・・・（1/50）");
  EXPECT_EQ(label.text(), "必要なファイルを作成中です・・・（1/50）");
  // A busy label turns pink with dark blue text, and a false call returns it to the idle grey.
  EXPECT_EQ(label.palette().color(label.backgroundRole()), QColor(0xFF, 0xD0, 0xFF));
  EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(0, 0, 160));
  feedback.SetStatusLabel(false, "x");
  EXPECT_EQ(label.palette().color(label.backgroundRole()), QColor(0xE8, 0xE8, 0xE8));

  feedback.ShowBusy(true, "しばらくお待ちください…");
  EXPECT_EQ(bar.currentMessage(), "しばらくお待ちください…");
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  feedback.ShowBusy(false, "");
  EXPECT_EQ(bar.currentMessage(), "");
  // Ending the busy state clears the message and removes the wait cursor.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The bar follows the advances at intervals, with all that was advanced.
  feedback.Progress(ProgressStep::Start, 10);
  QTest::qWait(gui::kProgressIntervalMs);
  feedback.Progress(ProgressStep::Advance, 4);
  // One full interval has passed since Start, so the 4 advanced shows at once.
  EXPECT_EQ(progress.value(), 4);
  feedback.Progress(ProgressStep::Advance, 1);
  // This advance of 1 comes within the interval, so the bar stays at 4 until a later call after
  // the interval shows the total, 5.
  QTest::qWait(gui::kProgressIntervalMs);
  feedback.Progress(ProgressStep::Advance, 0);
  EXPECT_EQ(progress.value(), 5);
  QTest::qWait(gui::kProgressIntervalMs);
  feedback.Progress(ProgressStep::Advance, 40);
  // 5 + 40 would reach 45, but the bar shows 10, its maximum from Start.
  EXPECT_EQ(progress.value(), 10);
  feedback.Progress(ProgressStep::End, 0);
  EXPECT_EQ(progress.value(), 0);
}

TEST(EditControlTest, TextBoxWorksThroughTheClipboard) {
  QLineEdit edit("見積書");
  edit.selectAll();
  // Code 11 empties the selected text into the clipboard, and code 13 puts it back.
  gui::EditControl(&edit, 11);
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "見積書");
  gui::EditControl(&edit, 13);
  EXPECT_EQ(edit.text(), "見積書");
  // Code 21 followed by 14 empties the box, and code 1 brings the text back.
  gui::EditControl(&edit, 21);
  gui::EditControl(&edit, 14);
  EXPECT_EQ(edit.text(), "");
  gui::EditControl(&edit, 1);
  EXPECT_EQ(edit.text(), "見積書");
}

TEST(EditControlTest, DeleteRemovesTheSelectionOnly) {
  QComboBox combo;
  combo.setEditable(true);
  QLineEdit line;
  QTextEdit text;
  for (QWidget* control : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&combo),
                           static_cast<QWidget*>(&text)}) {
    const char* name = control->metaObject()->className();
    auto textOf = [&] {
      if (control == &text) return text.toPlainText();
      return control == &line ? line.text() : combo.lineEdit()->text();
    };
    // The editable combo box is edited through its line edit, and the text edit through its
    // cursor.
    QLineEdit* edit = control == &line ? &line : control == &combo ? combo.lineEdit() : nullptr;
    if (edit) {
      edit->setText(QStringLiteral("見積書"));
      edit->setCursorPosition(1);  // nothing selected
    } else {
      text.setPlainText(QStringLiteral("見積書"));
      QTextCursor cursor = text.textCursor();
      cursor.setPosition(1);
      text.setTextCursor(cursor);
    }
    // With only a cursor at position 1, code 14 must leave all three characters.
    gui::EditControl(control, 14);
    EXPECT_EQ(textOf(), QStringLiteral("見積書")) << name;
    if (edit) {
      edit->setSelection(1, 1);
    } else {
      QTextCursor cursor = text.textCursor();
      cursor.setPosition(1);
      cursor.setPosition(2, QTextCursor::KeepAnchor);
      text.setTextCursor(cursor);
    }
    // With one character selected from position 1, only that character goes.
    gui::EditControl(control, 14);
    EXPECT_EQ(textOf(), QStringLiteral("見書")) << name;
  }
}

class VersionDialogTest : public test::GuiFixture {};

TEST_F(VersionDialogTest, ShowsTitlesDetailsAndTheStampOnShiftCtrlAltClick) {
  // Fills the limits and tables that the details text reads.
  InitLimitsAndTables();
  gui::VersionDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "■ バージョン情報 ■");
  const QString details = dialog.findChild<QLabel*>("lblDetails")->text();
  EXPECT_TRUE(details.startsWith("　　　　　　　　　　　　　　①最大グループ数：50\n"));
  EXPECT_TRUE(details.endsWith("◆『ルクサン』詳細バージョン番号：[5.0.2.1]◆"));
  // 14 lines: 13 line breaks.
  EXPECT_EQ(details.count('\n'), 13);

  QWidget* icon = dialog.findChild<QWidget*>("picIcon");
  // Shift+Ctrl alone does nothing; only Shift+Ctrl+Alt on the icon shows the version stamp box.
  QTest::mouseClick(icon, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(answers_.boxes.isEmpty());
  QTest::mouseClick(icon, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(answers_.boxes.size(), 1);
  EXPECT_EQ(answers_.Last().title, "■ 『ルクサン 5.0』 ■");
  EXPECT_TRUE(answers_.Last().text.startsWith("5.0.2.1（"));
  EXPECT_TRUE(answers_.Last().text.endsWith("）"));

  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  test::SaveShot(&dialog, QStringLiteral("version_dialog"));
  // Escape closes the dialog.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(HelpPages, EveryScreenAndDialogHasItsPage) {
  gui::HelpWindow window;  // links the pages into the program
  for (const char* code : {"fst", "aas", "aaf", "aao", "aam", "aar", "amx", "ini", "flx", "fnd",
                           "tio", "mas", "srt", "rat", "mmx", "pra", "prv", "prs"}) {
    // Every code must resolve to a page that loads with a title and more than 80 characters of
    // text.
    const QString path = FindHelpPage(code);
    ASSERT_FALSE(path.isEmpty()) << code;
    window.ShowPage(path);
    EXPECT_FALSE(window.Browser()->documentTitle().isEmpty()) << code;
    EXPECT_GT(window.Browser()->toPlainText().size(), 80) << code;
  }
}

}  // namespace
