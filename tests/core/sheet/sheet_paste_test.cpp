// A clip of several cells pasted onto a sheet: which clips are several
// cells, and how they land from the active cell over shown, changeable
// cells, with the question when rows run past the sheet's end.
#include "core/shell/sheet_paste.h"

#include <gtest/gtest.h>

#include "core/shell/sheet.h"
#include "support/scripted_answerer.h"

using namespace lks;

TEST(SheetPaste, AClipIsSeveralCellsWhenItHoldsATabOrASecondLine) {
  const struct {
    const char* clip;
    bool several;
  } cases[] = {
      {"one", false},     {"one\r\n", false}, {"one\n", false},  {"", false},
      {"a\tb", true},     {"a\r\nb", true},   {"a\rb", true},    {"a\n\n", true},
      {"a\tb\r\n", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsMultiCellClip(QString::fromUtf8(c.clip)), c.several) << c.clip;
  EXPECT_EQ(ClipCells(QStringLiteral("a\tb\r\nc\r\n")),
            (QList<QStringList>{{"a", "b"}, {"c"}}));
}

TEST(SheetPaste, CellsLandFromTheActiveCellAsTypedSkippingHiddenColumnsAndLockedCells) {
  Sheet sheet(5, 3);
  sheet.SetColumnHidden(3, true);
  sheet.SetLocked(CellRange::Cell(4, 3), true);
  sheet.SetByteLimit(CellRange::Column(2), 4);
  sheet.SetText(5, 2, QStringLiteral("kept"));
  sheet.SetActiveCell(2, 2);
  test::ScriptedAnswerer answers;
  ASSERT_TRUE(PasteClipAtActiveCell(sheet, QStringLiteral("表計算\tx\r\ny\tz\tw")));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_EQ(sheet.Text(2, 2), QStringLiteral("表計"));  // cut as typing cuts it
  EXPECT_EQ(sheet.Text(3, 2), QString());              // hidden: skipped
  EXPECT_EQ(sheet.Text(4, 2), QStringLiteral("x"));
  EXPECT_EQ(sheet.Text(5, 2), QStringLiteral("kept"));  // the clip's line ended
  EXPECT_EQ(sheet.Text(2, 3), QStringLiteral("y"));
  EXPECT_EQ(sheet.Text(4, 3), QString());  // locked
  EXPECT_EQ(sheet.Text(5, 3), QStringLiteral("w"));
  EXPECT_EQ(sheet.Text(1, 2), QString());
}

TEST(SheetPaste, RowsPastTheEndAreAskedAboutAndNoPastesNothing) {
  Sheet sheet(2, 3);
  sheet.SetActiveCell(1, 2);
  test::ScriptedAnswerer answers;
  const QString clip = QStringLiteral("a\r\nb\r\nc\r\n");
  answers.Answer(MsgAnswer::No);
  EXPECT_FALSE(PasteClipAtActiveCell(sheet, clip));
  ASSERT_EQ(answers.boxes.size(), 1);
  EXPECT_EQ(answers.Last().title, QStringLiteral("■ 貼り付け ■"));
  EXPECT_EQ(answers.Last().text,
            QStringLiteral("カーソルのある行（２行目）から３行のデータを貼り付けると、"
                           "最後の方の行が消失します。\r\r貼り付けを実行してよろしいですか？"));
  EXPECT_EQ(sheet.Text(1, 2), QString());
  answers.Answer(MsgAnswer::Yes);
  EXPECT_TRUE(PasteClipAtActiveCell(sheet, clip));
  EXPECT_EQ(sheet.ClipText(1, 1, 1, 3), QStringLiteral("\r\na\r\nb"));
}
