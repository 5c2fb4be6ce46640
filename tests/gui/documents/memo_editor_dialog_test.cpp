// The memo-row editor offscreen: caption, buttons, the fixed-pitch box with
// the block's text and the caret at its end, the input mode, 行調整 and
// 決定 with their boxes, 取消, and closing the window after a change.
#include "gui/documents/memo_editor_dialog.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "support/screenshot.h"
#include "support/scripted_answerer.h"

namespace lks::test {
namespace {

// Each test reads the message boxes the dialog raised through answerer.boxes and Last(). It queues
// replies with Answer() before the press or close that raises the box, so the reply is ready when
// the box comes up.
class MemoEditorDialogTest : public ::testing::Test {
 protected:
  // A block of three memo rows 4..6 on a sheet used down to row 9.
  static MemoEditorInput MemoBlockInput() {
    // The input is built afresh on each call, so a test can change its own copy (as the kanji test
    // does) without touching the others. The block's text uses CR LF, yet the box is expected to
    // show plain LF breaks.
    MemoEditorInput input;
    input.block.first = 4;
    input.block.last = 6;
    input.block.onMemoRow = true;
    input.block.text = QStringLiteral("一行目\r\n二行目\r\n三行目");
    // The sheet's last used row (9) lies past the block's last row (6).
    input.lastDataRow = 9;
    return input;
  }
  // A button is found by object name. A missing one fails the test with that name as the message
  // and ends this helper before it clicks.
  static void Press(gui::MemoEditorDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The text is set straight into the box, not typed. The close test shows the dialog still counts
  // this as a change.
  static void SetText(gui::MemoEditorDialog& dialog, const QString& text) {
    dialog.TextBox()->setPlainText(text);
  }

  ScriptedAnswerer answerer;
};

// The dialog is shown and exposed first, so focus, caret position and viewport width are real
// values.
TEST_F(MemoEditorDialogTest, CaptionButtonsFixedPitchBoxAndCaretAtTheEnd) {
  gui::MemoEditorDialog dialog(MemoBlockInput());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.objectName(), "Mmx1");
  EXPECT_EQ(dialog.windowTitle(), "■ メモ行編集 ■");
  EXPECT_EQ(dialog.findChild<QPushButton*>("ok")->text(), "決定(&O)");
  EXPECT_EQ(dialog.findChild<QPushButton*>("cancel")->text(), "取消");
  EXPECT_EQ(dialog.findChild<QPushButton*>("adjust")->text(), "行調整(&R)");
  EXPECT_EQ(dialog.findChild<QPushButton*>("help")->text(), "ヘルプ(&H)");
  QPlainTextEdit* box = dialog.TextBox();
  EXPECT_EQ(box->toPlainText(), "一行目\n二行目\n三行目");
  // The caret is at the end: the box holds 3+1+3+1+3 = 11 characters, so position 11.
  EXPECT_EQ(box->textCursor().position(), box->toPlainText().size());
  EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
  // What the user sees in the box's own font: a line of 80 bytes is as wide
  // as 40 full-width characters, whichever characters fill it, and it is in
  // view without scrolling.
  const QFontMetrics metrics = box->fontMetrics();
  // The reference width is 40 full-width characters. Each sample below is 80 half-width bytes or
  // the same in full-width terms; for example, 10 × "全角" is 20 full-width characters, plus 40 'x'
  // equal 20 more. So the box's font must give a half-width character exactly half a full-width
  // one.
  const int lineWidth = metrics.horizontalAdvance(QStringLiteral("あ").repeated(40));
  const QStringList lines = {QString(80, QLatin1Char('0')), QString(80, QLatin1Char('i')),
                             QString(80, QLatin1Char('W')), QStringLiteral("ｱ").repeated(80),
                             QStringLiteral("全角").repeated(10) + QString(40, QLatin1Char('x')),
                             QStringLiteral("漢").repeated(40)};
  for (const QString& line : lines)
    EXPECT_EQ(metrics.horizontalAdvance(line), lineWidth) << line.toStdString();
  // The viewport is at least one 80-byte line wide, so such a line shows whole without scrolling.
  EXPECT_GE(box->viewport()->width(), lineWidth);
  // Keyboard focus starts in the box.
  EXPECT_EQ(QApplication::focusWidget(), box);
  test::SaveShot(&dialog, QStringLiteral("memo_editor_dialog"));
}

// The dialog need not be shown to be checked. The input method stays enabled either way, and only
// the hint changes with kanjiInput.
TEST_F(MemoEditorDialogTest, KanjiInputFollowsTheSettingOfTheItemName) {
  // The flag is set on a copy of the input for each of the two dialogs.
  for (const bool on : {true, false}) {
    MemoEditorInput input = MemoBlockInput();
    input.kanjiInput = on;
    gui::MemoEditorDialog dialog(input);
    QPlainTextEdit* box = dialog.TextBox();
    EXPECT_TRUE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(box->inputMethodHints(), on ? Qt::ImhNone : Qt::ImhPreferLatin);
  }
}

TEST_F(MemoEditorDialogTest, AdjustWrapsTheBoxAndTellsTheLineCount) {
  gui::MemoEditorDialog dialog(MemoBlockInput());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QString full40 = QStringLiteral("あ").repeated(40);
  // Here is the worked count. "一行目" is 6 bytes and stays as it is. 41 full-width characters are 82
  // bytes, so they split into 40 and "い". 81 'x' split into 80 and "x". That gives 1+2+2 = 5
  // lines, the number the message reports.
  SetText(dialog, QStringLiteral("一行目\n") + full40 + QStringLiteral("い") + QStringLiteral("\n") +
                      QString(81, QLatin1Char('x')));
  Press(dialog, "adjust");
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ メモ行編集 ■");
  EXPECT_EQ(answerer.Last().text,
            "行を８０バイト（全角４０文字／半角８０文字）で調整し、５行のメモ行となりました。");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Information);
  EXPECT_EQ(dialog.TextBox()->toPlainText(),
            QStringLiteral("一行目\n") + full40 + QStringLiteral("\nい\n") +
                QString(80, QLatin1Char('x')) + QStringLiteral("\nx"));
  // 行調整 only rewraps and reports; the editor stays open.
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MemoEditorDialogTest, ConfirmAsksNoKeepsTheEditorOpenYesHandsBackTheEdit) {
  gui::MemoEditorDialog dialog(MemoBlockInput());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Five lines against a block of three rows (4..6): three are overwritten and two inserted, as
  // the question says.
  SetText(dialog, QStringLiteral("一\n二\n三\n四\n五"));
  answerer.Answer(MsgAnswer::No);
  Press(dialog, "ok");
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ メモ行編集 ■");
  EXPECT_EQ(answerer.Last().text,
            "５行のメモ行を既存のメモ行（３行）に上書きし、不足分のメモ行（2行）を挿入します。"
            "\r\rよろしいですか？");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Question);
  EXPECT_EQ(answerer.Last().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(dialog.isVisible());
  // After No, nothing is handed back and the text stays for more editing.
  EXPECT_FALSE(dialog.Result());

  // With two lines, fewer than the block's three, the question instead says the surplus rows are
  // removed.
  SetText(dialog, QStringLiteral("一\n二"));
  answerer.Answer(MsgAnswer::Yes);
  Press(dialog, "ok");
  ASSERT_EQ(answerer.boxes.size(), 2);
  EXPECT_EQ(answerer.Last().text,
            "２行のメモ行を既存のメモ行に上書きし、余分な行は取り除きます。\r\rよろしいですか？");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.Result());
  EXPECT_EQ(dialog.Result()->mode, MemoEditMode::Overwrite);
  // The result keeps the block's own rows 4 and 6, not the new line count. The lines are split at
  // the box's breaks.
  EXPECT_EQ(dialog.Result()->first, 4);
  EXPECT_EQ(dialog.Result()->last, 6);
  EXPECT_EQ(dialog.Result()->lines, (QStringList{"一", "二"}));
}

TEST_F(MemoEditorDialogTest, ANewBlockPastTheLastRowCarriesTheWarning) {
  MemoEditorInput input;
  // This is a one-row block at row 499, far past lastDataRow 20, with onMemoRow left as
  // constructed. With three lines to insert, the question warns that rows at the end are lost, and
  // the mode handed back is New.
  input.block.first = input.block.last = 499;
  input.block.text = QStringLiteral("メモ");
  input.lastDataRow = 20;
  gui::MemoEditorDialog dialog(input);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SetText(dialog, QStringLiteral("a\nb\nc"));
  answerer.Answer(MsgAnswer::Yes);
  Press(dialog, "ok");
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().text,
            "３行のメモ行を新規に挿入します\r\rただし（挿入行が多く）最大明細行数をこえるため、"
            "最後の方の行が消失します。\r\rよろしいですか？");
  ASSERT_TRUE(dialog.Result());
  EXPECT_EQ(dialog.Result()->mode, MemoEditMode::New);
}

// 取消 drops even changed text, with no question asked.
TEST_F(MemoEditorDialogTest, CancelDropsTheTextWithoutAsking) {
  gui::MemoEditorDialog dialog(MemoBlockInput());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SetText(dialog, QStringLiteral("変えた"));
  Press(dialog, "cancel");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.Result());
  EXPECT_TRUE(answerer.boxes.isEmpty());
}

TEST_F(MemoEditorDialogTest, ClosingTheWindowAfterAChangeAsksWhetherToKeepIt) {
  // Unchanged: closes at once.
  {
    gui::MemoEditorDialog dialog(MemoBlockInput());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // close() returns true when the close is accepted. Unchanged text asks nothing.
    EXPECT_TRUE(dialog.close());
    EXPECT_TRUE(answerer.boxes.isEmpty());
    EXPECT_FALSE(dialog.Result());
  }
  gui::MemoEditorDialog dialog(MemoBlockInput());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  SetText(dialog, QStringLiteral("一\n二\n三"));
  // Cancel: stays open with the text.
  answerer.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(dialog.close());
  ASSERT_EQ(answerer.boxes.size(), 1);
  EXPECT_EQ(answerer.Last().title, "■ メモ行編集 ■");
  EXPECT_EQ(answerer.Last().text, "内容が変更されています。\r\r変更を保存しますか？");
  EXPECT_EQ(answerer.Last().icon, MsgIcon::Question);
  EXPECT_EQ(answerer.Last().buttons, MsgButtons::YesNoCancel);
  EXPECT_TRUE(dialog.isVisible());
  // Yes acts as 決定: its question, and No there keeps the editor open.
  answerer.Answer(MsgAnswer::Yes);
  answerer.Answer(MsgAnswer::No);
  EXPECT_FALSE(dialog.close());
  ASSERT_EQ(answerer.boxes.size(), 3);
  EXPECT_EQ(answerer.Last().text, "３行のメモ行を既存のメモ行に上書きします。\r\rよろしいですか？");
  EXPECT_TRUE(dialog.isVisible());
  // Yes and Yes: the edit is handed back.
  answerer.Answer(MsgAnswer::Yes);
  answerer.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(dialog.close());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.Result());
  EXPECT_EQ(dialog.Result()->lines, (QStringList{"一", "二", "三"}));
  // No: closes without a result.
  gui::MemoEditorDialog other(MemoBlockInput());
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  SetText(other, QStringLiteral("別"));
  answerer.Answer(MsgAnswer::No);
  // Escape on the box, with No queued for the save question, hides the dialog as Rejected and
  // without a result.
  QTest::keyClick(other.TextBox(), Qt::Key_Escape);
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(other.result(), QDialog::Rejected);
  EXPECT_FALSE(other.Result());
}

}  // namespace
}  // namespace lks::test
