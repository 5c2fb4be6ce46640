// A cell holds one line: TAB, CR and LF become blanks wherever a text enters
// a cell, while clip text still spreads over several cells and rows.
#include <gtest/gtest.h>

#include "core/shell/sheet.h"
#include "core/shell/text_utils.h"

using namespace lks;

TEST(CellText, SingleCellTextBlanksEachTabAndLineBreak) {
  const struct {
    QString in, out;
  } cases[] = {
      {"", ""},
      {"見積書", "見積書"},
      {"a\tb", "a b"},
      {"a\r\nb", "a  b"},
      {"\n\r\t", "   "},
      {"　全角\t", "　全角 "},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleCellText(c.in), c.out) << c.in.toStdString();
}

TEST(CellText, TypedTabsAndLineBreaksBecomeBlanks) {
  Sheet sheet(2, 2);
  ASSERT_TRUE(sheet.BeginEdit(1, 1));
  EXPECT_EQ(sheet.UpdateEdit(QStringLiteral("品名\t数量\r\n"), 7), QStringLiteral("品名 数量  "));
  EXPECT_EQ(sheet.EditText(), QStringLiteral("品名 数量  "));
  EXPECT_TRUE(sheet.CommitEdit());
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("品名 数量  "));
  EXPECT_EQ(sheet.Text(2, 1), QString());
  EXPECT_EQ(sheet.Text(1, 2), QString());
  EXPECT_TRUE(sheet.EnterText(2, 2, QStringLiteral("x\ny")));
  EXPECT_EQ(sheet.Text(2, 2), QStringLiteral("x y"));
}

TEST(CellText, ProgramWritesKeepCellsToOneLineButNotHeadings) {
  Sheet sheet(2, 2);
  sheet.SetText(1, 1, QStringLiteral("a\tb\r\nc"));
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("a b  c"));
  sheet.SetColumnHeading(1, QStringLiteral("金額\r\n（税込額）"));
  EXPECT_EQ(sheet.ColumnHeading(1), QStringLiteral("金額\r\n（税込額）"));
  // The clip text of the block has exactly its own cells and rows.
  EXPECT_EQ(sheet.ClipText(1, 1, 2, 2), QStringLiteral("a b  c\t\r\n\t"));
}

TEST(CellText, ClipTextStillFillsSeveralCellsAndRows) {
  Sheet sheet(3, 3);
  sheet.SetClipText(1, 1, 3, 3, QStringLiteral("a\tb\r\nc\td\ne\r\nf"));
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("a"));
  EXPECT_EQ(sheet.Text(2, 1), QStringLiteral("b"));
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("c"));
  // A lone LF is no row break: it stays in its cell as a blank.
  EXPECT_EQ(sheet.Text(2, 2), QStringLiteral("d e"));
  EXPECT_EQ(sheet.Text(1, 3), QStringLiteral("f"));
  EXPECT_EQ(sheet.ClipText(1, 1, 2, 3), QStringLiteral("a\tb\r\nc\td e\r\nf\t"));
}
