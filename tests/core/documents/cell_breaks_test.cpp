// A TAB or a line break a person types or pastes into a cell stays inside
// that cell (as a blank): it never moves another cell, another list column
// or the list row's key, and documents stored before still load in place.
#include <gtest/gtest.h>

#include <QFile>

#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "doc_io_fixture.h"

namespace lks::test {
namespace {

class CellBreaksTest : public DocIoTest {
 protected:
  int RecordCount() {
    DbHandle h;
    int count = -1;
    if (OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                  OpenMode::ReadShared, false, h) &&
        h.recordset->MoveLast())
      count = h.recordset->HasCurrent() ? int(h.recordset->RecordCount()) : 0;
    CloseTable(h, CloseMode::Leave);
    return count;
  }
  static QString ListCell(int col) { return GetCellText(Docs().List(), col, 1); }
  // The group file and the sheets afresh, for the next case of a table.
  void Fresh() {
    TearDown();
    ASSERT_TRUE(QFile::remove(CurrentGroupDbPath()));
    SetUp();
  }
};

struct TypedText {
  const char* what;
  QString typed;
  QString kept;
};

const TypedText kTyped[] = {
    {"TAB", QStringLiteral("見積\t追加"), QStringLiteral("見積 追加")},
    {"CR LF", QStringLiteral("一行目\r\n二行目"), QStringLiteral("一行目  二行目")},
    {"LF", QStringLiteral("A\nB"), QStringLiteral("A B")},
    {"CR", QStringLiteral("A\rB"), QStringLiteral("A B")},
    {"all", QStringLiteral("\tx\r\n\t"), QStringLiteral(" x   ")},
};

// The list columns a person types: 案件名, 覚書, № and 名前.
struct TypedField {
  Sheet& (*sheet)();
  int row;
  int listCol;
};

Sheet& FormatSheet() { return Docs().Format(); }
Sheet& CustomerSheet() { return Docs().Customer(); }

const TypedField kFields[] = {
    {FormatSheet, FormatRow::kTitle, list_col::kTitle},
    {FormatSheet, FormatRow::kMemo1, list_col::kMemo1},
    {FormatSheet, FormatRow::kMemo2, list_col::kMemo2},
    {CustomerSheet, customer_row::kNumber, list_col::kNumber},
    {CustomerSheet, customer_row::kName1, list_col::kName1},
    {CustomerSheet, customer_row::kName3, list_col::kName3},
};

TEST_F(CellBreaksTest, TypedBreaksInListedFieldsNeverMoveTheListOrItsKey) {
  for (const TypedText& t : kTyped) {
    for (const TypedField& f : kFields) {
      SCOPED_TRACE(testing::Message() << t.what << " in list column " << f.listCol);
      Fresh();
      const QString key = NewLoadedDoc();
      Sheet& sheet = f.sheet();
      // Typed as a person does (the sheet's editing), then saved twice.
      ASSERT_TRUE(sheet.EnterText(1, f.row, t.typed));
      EXPECT_EQ(GetCellText(sheet, 1, f.row), t.kept);
      ASSERT_TRUE(SaveDocFromSheets());
      EXPECT_EQ(ListCell(list_col::kKey), key);
      EXPECT_EQ(ListCell(f.listCol), t.kept);
      EXPECT_EQ(ListCell(list_col::kUpdated), "2024/06/15");
      ASSERT_TRUE(SaveDocFromSheets()) << "a second save";
      EXPECT_EQ(RecordCount(), 1);
      // Listed again from the file: one row, the same columns and key.
      ASSERT_TRUE(LoadDocList());
      EXPECT_EQ(Docs().List().MaxRows(), 1);
      EXPECT_EQ(ListCell(list_col::kKey), key);
      EXPECT_EQ(ListCell(f.listCol), t.kept);
      EXPECT_EQ(ListCell(list_col::kEstimateDate), "2024/06/15");
      EXPECT_EQ(ListCell(list_col::kUpdated), "2024/06/15");
    }
  }
}

TEST_F(CellBreaksTest, SetCellTextKeepsOneLineInTheCell) {
  NewLoadedDoc();
  SetCellText(Docs().Format(), 1, FormatRow::kTitle, QStringLiteral("a\tb\r\nc"));
  EXPECT_EQ(GetCellText(Docs().Format(), 1, FormatRow::kTitle), "a b  c");
  ASSERT_TRUE(SaveDocFromSheets());
  EXPECT_EQ(ListCell(list_col::kTitle), "a b  c");
  EXPECT_EQ(ListCell(list_col::kMemo1), "");
}

// Every sheet stored as clip text: a break typed into one cell leaves every
// other cell of the column, down to the last row, where it was.
TEST_F(CellBreaksTest, TypedBreaksInClipCellsReloadInPlace) {
  NewLoadedDoc();
  Sheet& detail = Docs().Detail();
  Sheet& remarks = Docs().Remarks();
  Sheet& estimate = Docs().DocKind(doc_kind::kEstimate);
  const int lastDetail = detail.MaxRows();
  const int lastRemark = remarks.MaxRows();
  const int lastTab = estimate.MaxRows();
  SetCellText(detail, DetailCol::kName1, 3, QStringLiteral("上の行"));
  SetCellText(detail, DetailCol::kName1, 5, QStringLiteral("下の行"));
  SetCellText(detail, DetailCol::kName1, lastDetail, QStringLiteral("最後の行"));
  SetCellText(remarks, 1, lastRemark, QStringLiteral("最後の備考"));
  SetCellText(estimate, 1, lastTab, QStringLiteral("最後の書類文"));
  ASSERT_TRUE(detail.EnterText(DetailCol::kName1, 4, QStringLiteral("品名\r\n続き\t摘要")));
  ASSERT_TRUE(remarks.EnterText(1, 1, QStringLiteral("備考\r\n二行目")));
  ASSERT_TRUE(estimate.EnterText(1, 3, QStringLiteral("御見積\t書")));
  ASSERT_TRUE(SaveDocFromSheets());

  Docs().SetUp();
  ASSERT_TRUE(LoadDocList());
  ASSERT_TRUE(LoadDocIntoSheets());
  Sheet& d = Docs().Detail();
  EXPECT_EQ(GetCellText(d, DetailCol::kName1, 3), "上の行");
  EXPECT_EQ(GetCellText(d, DetailCol::kName1, 4), "品名  続き 摘要");
  EXPECT_EQ(GetCellText(d, DetailCol::kName1, 5), "下の行");
  EXPECT_EQ(GetCellText(d, DetailCol::kName1, lastDetail), "最後の行");
  EXPECT_EQ(GetCellText(Docs().Remarks(), 1, 1), "備考  二行目");
  EXPECT_EQ(GetCellText(Docs().Remarks(), 1, 2), "");
  EXPECT_EQ(GetCellText(Docs().Remarks(), 1, lastRemark), "最後の備考");
  Sheet& e = Docs().DocKind(doc_kind::kEstimate);
  EXPECT_EQ(GetCellText(e, 1, 3), "御見積 書");
  EXPECT_EQ(GetCellText(e, 1, lastTab), "最後の書類文");
}

// Files written before cells were kept to one line: the typed TAB or CR LF
// is in the stored fields and list line. They load without moving anything,
// and the next save puts them right.
TEST_F(CellBreaksTest, AStoredTypedTabOrLineBreakLoadsInPlace) {
  const struct {
    const char* what;
    QString title;
    QString shown;
  } stored[] = {
      {"TAB", QStringLiteral("案件\t名"), QStringLiteral("案件 名")},
      {"CR LF", QStringLiteral("案件\r\n名"), QStringLiteral("案件  名")},
  };
  for (const auto& s : stored) {
    SCOPED_TRACE(s.what);
    Fresh();
    const QString key = NewLoadedDoc();
    // As the earlier save wrote them: the typed text as it was, in the
    // field and in the list line, the key after the fourteenth TAB.
    const QString line = s.title + QStringLiteral("\t覚書\t\t△\tNo.7\t名前\t\t\t2024/06/01\t1\t1,100\t1,000\t100\t2024/06/02\t") + key;
    SetField(key, QStringLiteral("qAnken"), s.title);
    SetField(key, QStringLiteral("qOboe1"), QStringLiteral("覚書"));
    SetField(key, QStringLiteral("lRsl"), 3);
    SetField(key, QStringLiteral("qNbr"), QStringLiteral("No.7"));
    SetField(key, QStringLiteral("qNme1"), QStringLiteral("名前"));
    SetField(key, QStringLiteral("qClpAas"), line);
    SetField(key, QStringLiteral("qClpAamHin1"), QStringLiteral("一\r\n二\t続き\r\n三"));

    ASSERT_TRUE(LoadDocList());
    ASSERT_EQ(Docs().List().MaxRows(), 1);
    const QStringList expected = {s.shown, "覚書", "", "△", "No.7", "名前", "", "",
                                  "2024/06/01", "1", "1,100", "1,000", "100", "2024/06/02", key};
    for (int col = 1; col <= list_col::kCount; ++col)
      EXPECT_EQ(ListCell(col), expected[col - 1]) << "list column " << col;

    ASSERT_TRUE(LoadDocIntoSheets());
    EXPECT_EQ(GetCellText(Docs().Format(), 1, FormatRow::kTitle), s.shown);
    EXPECT_EQ(GetCellText(Docs().Detail(), DetailCol::kName1, 2), "二 続き");
    EXPECT_EQ(GetCellText(Docs().Detail(), DetailCol::kName1, 3), "三");
    ASSERT_TRUE(SaveDocFromSheets());
    ASSERT_TRUE(SaveDocFromSheets());
    EXPECT_EQ(RecordCount(), 1);
    EXPECT_EQ(ListCell(list_col::kKey), key);
    EXPECT_EQ(FieldOf(key, QStringLiteral("qClpAas")).toString().count(QLatin1Char('\t')), 14);
  }
}

}  // namespace
}  // namespace lks::test
