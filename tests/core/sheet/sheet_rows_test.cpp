// Clip text, inserting, deleting and sorting rows of a sheet.
#include <gtest/gtest.h>

#include "core/shell/sheet.h"

using namespace lks;

namespace {

// A sheet whose cell (c, r) holds "rc" (row first: "11", "12" ... "43").
void FillNumbered(Sheet& sheet) {
  // Tens digit is the row and ones digit the column, so "32" is row 3, column 2. The names stay
  // unambiguous only while both counts are below 10, and every sheet in this file stays inside
  // that.
  for (int r = 1; r <= sheet.MaxRows(); ++r)
    for (int c = 1; c <= sheet.MaxCols(); ++c)
      sheet.SetText(c, r, QString::number(r) + QString::number(c));
}

// Column col of rows 1..MaxRows joined by "|".
QString Column(const Sheet& sheet, int col) {
  QStringList texts;
  // An empty cell still adds a slot, so the result always has MaxRows entries. For example,
  // "11||21" means row 2 of that column is empty.
  for (int r = 1; r <= sheet.MaxRows(); ++r) texts << sheet.Text(col, r);
  return texts.join(QLatin1Char('|'));
}

}  // namespace

TEST(SheetClip, ReadsBlockWithTabsAndCrLf) {
  Sheet sheet(3, 4);
  FillNumbered(sheet);
  // Arguments run first column, first row, last column, last row. Cells are joined by a tab and
  // rows by CR LF, with no CR LF after the last row.
  EXPECT_EQ(sheet.ClipText(1, 1, 2, 2), QStringLiteral("11\t12\r\n21\t22"));
  // One column over rows 2-4, so each line holds a single cell.
  EXPECT_EQ(sheet.ClipText(3, 2, 3, 4), QStringLiteral("23\r\n33\r\n43"));
  EXPECT_EQ(sheet.ClipText(2, 3, 2, 3), QStringLiteral("32"));
  // Outside the sheet or reversed: nothing.
  EXPECT_EQ(sheet.ClipText(2, 3, 1, 3), QString());
  // Column 4 lies beyond a 3-column sheet, so the whole block is outside.
  EXPECT_EQ(sheet.ClipText(4, 1, 5, 1), QString());
  // A block reaching past the sheet is cut at its edge.
  EXPECT_EQ(sheet.ClipText(3, 4, 9, 9), QStringLiteral("43"));
}

TEST(SheetClip, RoundTripKeepsEmptyCellsAndJapanese) {
  const QString clips[] = {
      QStringLiteral("見積\t\t1,000\r\n\t品名２\t\r\n\t\t"),
      QStringLiteral("a\tb\tc\r\nd\te\tf\r\ng\th\ti"),
      QStringLiteral("\t\t\r\n\t\t\r\n\t\t"),
  };
  for (const QString& clip : clips) {
    Sheet sheet(3, 3);
    // The block is exactly 3x3, so reading back must give the same text. Empty fields, including a
    // row made only of tabs, must survive as empty cells.
    sheet.SetClipText(1, 1, 3, 3, clip);
    EXPECT_EQ(sheet.ClipText(1, 1, 3, 3), clip);
  }
}

TEST(SheetClip, WriteIgnoresExtraRowsAndCellsAndLeavesUnreachedCells) {
  struct Case {
    QString clip;
    QString expected;  // ClipText(1, 1, 3, 3) after writing into block (1,1)-(2,2)
  };
  // In the first case, X sits in column 3 and Y and Z in row 3, all outside the 2x2 block. Cells
  // 13, 23 and all of row 3 therefore keep their numbered text.
  const Case cases[] = {
      // Extra cell in a row and an extra row: ignored.
      {"a\tb\tX\r\nc\td\tY\r\nZ", "a\tb\t13\r\nc\td\t23\r\n31\t32\t33"},
      // Short rows and a missing row leave the rest alone.
      {"a", "a\t12\t13\r\n21\t22\t23\r\n31\t32\t33"},
      {"a\r\n\tb", "a\t12\t13\r\n\tb\t23\r\n31\t32\t33"},
      // An empty text writes one empty cell.
      {"", "\t12\t13\r\n21\t22\t23\r\n31\t32\t33"},
      // A trailing CR LF is an empty first cell of the next row.
      {"a\tb\r\n", "a\tb\t13\r\n\t22\t23\r\n31\t32\t33"},
  };
  for (const auto& c : cases) {
    Sheet sheet(3, 3);
    FillNumbered(sheet);
    sheet.SetClipText(1, 1, 2, 2, c.clip);
    EXPECT_EQ(sheet.ClipText(1, 1, 3, 3), c.expected) << c.clip.toStdString();
  }
}

TEST(SheetClip, WritePastTheSheetEdgeIsCut) {
  Sheet sheet(2, 2);
  sheet.SetClipText(2, 2, 5, 5, QStringLiteral("a\tb\r\nc"));
  // Only (2,2) is inside both the block and the 2x2 sheet, and it takes the clip's first cell "a".
  // "b" and the second line fall off the edge.
  EXPECT_EQ(sheet.ClipText(1, 1, 2, 2), QStringLiteral("\t\r\n\ta"));
}

TEST(SheetRows, InsertAndDeleteInsideBlock) {
  struct Case {
    const char* name;
    bool insert;
    CellRange block;
    int row, count;
    QString col1, col2, col3;  // the columns afterwards
  };
  // Trace of the second case: the block covers columns 1-2, rows 1-3. Two rows inserted at row 1
  // push old row 1 down to row 3, and old rows 2-3 drop off the block's end. Row 4 and column 3
  // are outside the block and stay put. In the delete cases, rows below the removed ones move up
  // within the block, and the freed bottom rows of the block come back empty.
  const Case cases[] = {
      {"insert whole width", true, CellRange::All(), 2, 1, "11||21|31", "12||22|32", "13||23|33"},
      {"insert two in columns 1-2 down to row 3", true, CellRange::Block(1, 1, 2, 3), 1, 2,
       "||11|41", "||12|42", "13|23|33|43"},
      {"insert more than fit", true, CellRange::Block(2, 2, 2, 4), 3, 9, "11|21|31|41", "12|22||",
       "13|23|33|43"},
      {"delete whole width", false, CellRange::All(), 1, 1, "21|31|41|", "22|32|42|", "23|33|43|"},
      {"delete in columns 2-3 rows up to 3", false, CellRange::Block(2, 1, 3, 3), 2, 1,
       "11|21|31|41", "12|32||42", "13|33||43"},
      {"delete more than there are", false, CellRange::Column(1), 3, 5, "11|21||", "12|22|32|42",
       "13|23|33|43"},
  };
  for (const auto& c : cases) {
    Sheet sheet(3, 4);
    FillNumbered(sheet);
    if (c.insert)
      sheet.InsertRows(c.block, c.row, c.count);
    else
      sheet.DeleteRows(c.block, c.row, c.count);
    EXPECT_EQ(Column(sheet, 1), c.col1) << c.name;
    EXPECT_EQ(Column(sheet, 2), c.col2) << c.name;
    EXPECT_EQ(Column(sheet, 3), c.col3) << c.name;
  }
}

TEST(SheetRows, RowsOutsideTheBlockOrBadCountsChangeNothing) {
  Sheet sheet(2, 3);
  FillNumbered(sheet);
  const QString before = sheet.ClipText(1, 1, 2, 3);
  // An insert above the block is not clamped into it; it is ignored.
  sheet.InsertRows(CellRange::Block(1, 2, 2, 3), 1, 1);  // above the block
  sheet.DeleteRows(CellRange::All(), 4, 1);              // below the sheet
  // These two-argument forms act on all columns. A count of zero or below leaves the sheet as it
  // was.
  sheet.InsertRows(2, 0);
  sheet.DeleteRows(2, -1);
  EXPECT_EQ(sheet.ClipText(1, 1, 2, 3), before);
}

TEST(SheetRows, FreedRowsGetColumnDefaultsAndFormatsMoveWithTheirRows) {
  Sheet sheet(2, 3);
  sheet.SetBackColor(CellRange::Column(1), QColor(0xF0, 0xFF, 0xFF));
  sheet.SetColumnDefaultText(1, QStringLiteral("+"));
  sheet.SetText(1, 2, QStringLiteral("S"));
  sheet.SetBackColor(CellRange::Row(2), QColor(Qt::yellow));
  sheet.SetLocked(CellRange::Row(2), true);

  // Deleting row 1 frees row 3. That row takes column 1's default text "+" and its background. It
  // is not locked, because the lock was set on row 2, not on the column.
  sheet.DeleteRows(1, 1);  // row 2 moves to row 1
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("S"));
  EXPECT_EQ(sheet.Format(2, 1).backColor, QColor(Qt::yellow));
  EXPECT_TRUE(sheet.Locked(2, 1));
  EXPECT_EQ(sheet.Text(1, 3), QStringLiteral("+"));
  EXPECT_EQ(sheet.Format(1, 3).backColor, QColor(0xF0, 0xFF, 0xFF));
  EXPECT_FALSE(sheet.Locked(2, 3));

  // Row 1 is freed again and refilled from the column default. "S" and the row lock move down
  // together to row 2.
  sheet.InsertRows(1, 1);  // and back down
  EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("+"));
  EXPECT_FALSE(sheet.Locked(1, 1));
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("S"));
  EXPECT_TRUE(sheet.Locked(1, 2));
}

TEST(SheetRows, RowAttributesStayInPlace) {
  Sheet sheet(1, 3);
  FillNumbered(sheet);
  sheet.SetRowHidden(2, true);
  sheet.SetRowHeading(2, QStringLiteral("P01-02"));
  // The cell text moves down one row, but the hidden flag and the heading stay on row 2. Text "11"
  // now sits in the hidden row headed P01-02.
  sheet.InsertRows(1, 1);
  EXPECT_TRUE(sheet.RowHidden(2));
  EXPECT_FALSE(sheet.RowHidden(3));
  EXPECT_EQ(sheet.RowHeading(2), QStringLiteral("P01-02"));
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("11"));
}

TEST(SheetSort, TextKeysAscendingDescendingStable) {
  struct Case {
    bool ascending;
    QString keys, ties;  // column 1 and 2 after sorting rows 1..5
  };
  // Keys b, a, b, c, a with tie markers 1..5 in column 2.
  const Case cases[] = {
      {true, "a|a|b|b|c", "2|5|1|3|4"},
      {false, "c|b|b|a|a", "4|1|3|2|5"},
  };
  for (const auto& c : cases) {
    Sheet sheet(2, 5);
    sheet.SetClipText(1, 1, 2, 5, QStringLiteral("b\t1\r\na\t2\r\nb\t3\r\nc\t4\r\na\t5"));
    sheet.SortRows(CellRange::All(), 1, c.ascending);
    EXPECT_EQ(Column(sheet, 1), c.keys);
    EXPECT_EQ(Column(sheet, 2), c.ties);
  }
}

TEST(SheetSort, NumberCellsSortByValueOnlyInsideTheBlock) {
  Sheet sheet(2, 6);
  sheet.SetKind(CellRange::Column(1), CellKind::Decimal);
  sheet.SetClipText(1, 1, 2, 6,
                    QStringLiteral("1,000\ta\r\n200\tb\r\n\tc\r\n-5\td\r\n30.5\te\r\n1\tf"));
  // With Decimal kind the key is the value, so 200 sorts before 1,000 although "1,000" is smaller
  // as text. The empty key comes first. Row 6 ("1") is left alone because the block ends at row 5.
  sheet.SortRows(CellRange::Block(1, 1, 2, 5), 1, true);  // row 6 stays
  EXPECT_EQ(Column(sheet, 1), QStringLiteral("|-5|30.5|200|1,000|1"));
  EXPECT_EQ(Column(sheet, 2), QStringLiteral("c|d|e|b|a|f"));
}

TEST(SheetSort, FormatsTravelWithTheirRows) {
  Sheet sheet(2, 2);
  sheet.SetClipText(1, 1, 2, 2, QStringLiteral("z\t\r\ny\t"));
  sheet.SetBold(CellRange::Row(1), true);
  // "z" sorts after "y", so row 1 moves to row 2. Checking column 2, which is not the key, shows
  // the whole row's format moves, not only the key cell's.
  sheet.SortRows(CellRange::All(), 1, true);
  EXPECT_EQ(sheet.Text(1, 2), QStringLiteral("z"));
  EXPECT_TRUE(sheet.Format(2, 2).bold);
  EXPECT_FALSE(sheet.Format(2, 1).bold);
}
