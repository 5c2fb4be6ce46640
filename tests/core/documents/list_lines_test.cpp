// The list shows each document file's line as its save composed it, although
// the list query reads only the fields of the list columns: lines composed
// from those fields equal the stored ones, and lines the fields cannot tell
// are read as stored.
#include <gtest/gtest.h>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "doc_io_fixture.h"

namespace lks::test {
namespace {

// The helpers read the list sheet as loaded by LoadDocList.
class ListLinesTest : public DocIoTest {
 protected:
  // Columns 1..14 of list row r.
  QStringList ListedColumns(int row) {
    QStringList columns;
    for (int col = 1; col <= list_col::kLastShown; ++col)
      columns << GetCellText(Docs().List(), col, row);
    return columns;
  }
  // The list row showing the key; 0 when none does.
  int RowOf(const QString& key) {
    // Rows start at 1, so 0 can mean that no row shows the key.
    for (int r = 1; r <= Docs().List().MaxRows(); ++r)
      if (GetCellText(Docs().List(), list_col::kKey, r) == key) return r;
    return 0;
  }
  static QStringList StoredColumns(const QString& line) {
    // The line's first kLastShown tab-separated fields. Fields after them are ignored, and a line
    // with fewer fields yields a shorter list, so the comparison fails.
    return line.split(QLatin1Char('\t')).mid(0, list_col::kLastShown);
  }
};

struct SavedCase {
  const char* title;
  const char* memo2;
  const char* number;
  const char* name1;
  const char* name3;
  int result;  // 受注結果 item 1..5
  const char* estimateDate;
  const char* unitPrice;  // of a normal row of quantity 3; "" for no detail row
  const char* discount;   // unit price of a discount row; "" for none
};

// Each case creates a record and loads the list to find its row. Activating that row lets
// LoadDocIntoSheets load that document. The fields are filled in and saved, the stored line is
// kept, and then the line is blanked.
TEST_F(ListLinesTest, LinesComposedFromTheFieldsEqualTheSavedLines) {
  const SavedCase cases[] = {
      {"本社ビル改装工事一式", "", "A-1024", "株式会社サンプル建設", "山田太郎 様", 2, "2024/06/01",
       "1,000", ""},
      {"ＡＢＣ　全角の案件名", "覚書ニ", "Ｎｏ．１２", "", "", 5, "2023/12/31", "33,333", ""},
      {"値引きが上回る", "", "", "ミナト設備", "", 4, "2024/02/29", "100", "1,000"},
      {"", "", "", "", "", 1, "2100/12/31", "1", ""},
      {"改行\tと\rタブ", "x", "1", "名", "様", 3, "1900/01/01", "12,345,678", "7"},
  };
  QStringList keys, stored;
  for (const SavedCase& c : cases) {
    const NewDocRecord doc = CreateDocRecord();
    ASSERT_TRUE(doc.ok);
    ASSERT_TRUE(LoadDocList());
    ActivateCell(Docs().List(), 1, RowOf(doc.key));
    ASSERT_TRUE(LoadDocIntoSheets());
    Sheet& f = Docs().Format();
    SetCellText(f, 1, FormatRow::kTitle, QString::fromUtf8(c.title));
    SetCellText(f, 1, FormatRow::kMemo2, QString::fromUtf8(c.memo2));
    SetComboIndex(f, 1, FormatRow::kResult, c.result);
    SetCellText(Docs().Customer(), 1, customer_row::kNumber, QString::fromUtf8(c.number));
    SetCellText(Docs().Customer(), 1, customer_row::kName1, QString::fromUtf8(c.name1));
    SetCellText(Docs().Customer(), 1, customer_row::kName3, QString::fromUtf8(c.name3));
    SetCellText(Docs().DocKind(doc_kind::kEstimate), 1, tab_row::kDate,
                QString::fromUtf8(c.estimateDate));
    Sheet& d = Docs().Detail();
    int row = 0;
    // An empty string skips the row. ++row puts a lone discount row on row 1.
    if (*c.unitPrice) {
      ApplyRowType(d, RowType::Normal, ++row);
      SetCellText(d, DetailCol::kQuantity, row, QStringLiteral("3"));
      SetCellText(d, DetailCol::kUnitPrice, row, QString::fromUtf8(c.unitPrice));
      CalcDetailRow(d, f, row);
    }
    if (*c.discount) {
      ApplyRowType(d, RowType::Discount, ++row);
      SetCellText(d, DetailCol::kUnitPrice, row, QString::fromUtf8(c.discount));
      CalcDetailRow(d, f, row);
    }
    ASSERT_TRUE(SaveDocFromSheets());
    keys << doc.key;
    stored << FieldOf(doc.key, QStringLiteral("qClpAas")).toString();
    // The stored line is no longer read: what the list shows is composed.
    SetField(doc.key, QStringLiteral("qClpAas"), QString());
  }
  // Reloaded after every save, so all lines are composed from the fields.
  ASSERT_TRUE(LoadDocList());
  for (int i = 0; i < keys.size(); ++i) {
    const int row = RowOf(keys[i]);
    ASSERT_GT(row, 0);
    EXPECT_EQ(ListedColumns(row), StoredColumns(stored[i])) << i;
  }
  // The totals include a negative one, and tax amounts rounded from fractions.
  EXPECT_TRUE(stored[2].split(QLatin1Char('\t')).at(10).startsWith(QLatin1Char('-'))) << stored[2].toStdString();
}

struct FieldCase {
  int result;                            // lRsl as stored, also outside 1..5
  // For example, −5000 is −0.5.
  qint64 included, excluded, tax;        // ten-thousandths
  int pages;
  int estimate, updated;                 // yyyymmdd
  const char* title;
};

// Rows are written straight through the recordset, bypassing the save. BuildListText formats the
// same values, and the list must compose an equal line from the fields alone.
TEST_F(ListLinesTest, EveryStoredValueListsAsTheSaveFormatsIt) {
  const FieldCase cases[] = {
      {0, -5000, -5000, 4999, 1, 20240615, 20240616, "０番の結果"},
      {6, 12345, 15000, 25000, 12, 19000101, 21001231, ""},
      {-1, -123456789, 1100000000000000005, 0, 1234, 20240229, 20240301, "ａｂｃ"},
      {9, 999999999999995000, -999999999999995000, 5, 2, 20231231, 20240101, "タブ\t入り"},
      {3, 0, 0, 0, 1, 20240101, 20240101, "最大"},
  };
  QStringList keys;
  QStringList expected;
  DbHandle h;
  ASSERT_TRUE(OpenForWrite(h));
  Recordset& rs = *h.recordset;
  for (const FieldCase& c : cases) {
    // Each row gets a newly allocated key so RowOf can find it.
    const QString key = AllocateKey(rs, QStringLiteral("qIduIDX"));
    DocListLine line;
    line.title = QString::fromUtf8(c.title);
    line.name2 = QStringLiteral("名前２");
    line.result = c.result;
    // yyyymmdd split by division: 20240615 / 10000 = 2024, / 100 % 100 = 6, % 100 = 15.
    line.estimateDate = QDate(c.estimate / 10000, c.estimate / 100 % 100, c.estimate % 100)
                            .toString(QStringLiteral("yyyy/MM/dd"));
    line.pages = c.pages;
    line.totalIncluded = Fixed::FromRaw(c.included);
    line.totalExcluded = Fixed::FromRaw(c.excluded);
    line.totalTax = Fixed::FromRaw(c.tax);
    line.updated = QDate(c.updated / 10000, c.updated / 100 % 100, c.updated % 100);
    ASSERT_TRUE(rs.AddNew());
    for (const auto& [field, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"qIdu", key},
             {"qClpAas", QString()},  // never read: the fields tell the line
             {"qAnken", line.title},
             {"qOboe1", QString()},
             {"qOboe2", QString()},
             {"lRsl", c.result},
             {"qNbr", QString()},
             {"qNme1", QString()},
             {"qNme2", line.name2},
             {"qNme3", QString()},
             {"lDteMit", c.estimate},
             {"lAamPgeS", c.pages},
             {"cMnyInc", c.included},
             {"cMnyNon", c.excluded},
             {"cMnyTax", c.tax},
             {"lDteUpd", c.updated}})
      ASSERT_TRUE(rs.SetValue(QString::fromLatin1(field), value)) << field;
    ASSERT_TRUE(rs.Update());
    keys << key;
    expected << BuildListText(line);
  }
  // Committed before the list is loaded.
  ASSERT_TRUE(CloseTable(h, CloseMode::Commit));
  ASSERT_TRUE(LoadDocList());
  for (int i = 0; i < keys.size(); ++i)
    EXPECT_EQ(ListedColumns(RowOf(keys[i])), StoredColumns(expected[i])) << i;
  // Spot checks of the formats themselves.
  EXPECT_EQ(ListedColumns(RowOf(keys[0])).mid(3, 11),
            QStringList({"－", "", "", "名前２", "", "2024/06/15", "1", "-1", "-1", "0",
                         "2024/06/16"}));
  // Result 6 lies outside 1..5 and shows nothing, unlike 0.
  EXPECT_EQ(ListedColumns(RowOf(keys[1])).at(list_col::kResult - 1), "");
  EXPECT_EQ(ListedColumns(RowOf(keys[2])).at(list_col::kPages - 1), "1,234");
  // The column after pages holds the included total: −12,345.6789 shows as "-12,346".
  EXPECT_EQ(ListedColumns(RowOf(keys[2])).at(list_col::kPages), "-12,346");
  // A tab in the title becomes a space.
  EXPECT_EQ(ListedColumns(RowOf(keys[3])).at(list_col::kTitle - 1), "タブ 入り");
}

TEST_F(ListLinesTest, LinesTheFieldsCannotTellAreListedAsStored) {
  // A new document file: pages and amounts empty, not "0".
  const NewDocRecord fresh = CreateDocRecord();
  ASSERT_TRUE(fresh.ok);
  // An estimate date that is no date lists as typed.
  const NewDocRecord typed = CreateDocRecord();
  ASSERT_TRUE(typed.ok);
  ASSERT_TRUE(LoadDocList());
  ActivateCell(Docs().List(), 1, RowOf(typed.key));
  ASSERT_TRUE(LoadDocIntoSheets());
  // "未定" is not a date, so the save stores lDteMit as 0 and the list must fall back to the stored
  // line.
  SetCellText(Docs().DocKind(doc_kind::kEstimate), 1, tab_row::kDate, QStringLiteral("未定"));
  ApplyRowType(Docs().Detail(), RowType::Normal, 1);
  SetCellText(Docs().Detail(), DetailCol::kQuantity, 1, QStringLiteral("2"));
  SetCellText(Docs().Detail(), DetailCol::kUnitPrice, 1, QStringLiteral("500"));
  CalcDetailRow(Docs().Detail(), Docs().Format(), 1);
  ASSERT_TRUE(SaveDocFromSheets());
  ASSERT_EQ(FieldOf(typed.key, QStringLiteral("lDteMit")).toInt(), 0);

  ASSERT_TRUE(LoadDocList());
  // The fresh record's stored line is what the list shows, with the four columns from kPages
  // onward empty.
  EXPECT_EQ(ListedColumns(RowOf(fresh.key)), StoredColumns(fresh.listText));
  EXPECT_EQ(ListedColumns(RowOf(fresh.key)).mid(list_col::kPages - 1, 4),
            QStringList({"", "", "", ""}));
  const QString typedLine = FieldOf(typed.key, QStringLiteral("qClpAas")).toString();
  EXPECT_EQ(ListedColumns(RowOf(typed.key)), StoredColumns(typedLine));
  EXPECT_EQ(ListedColumns(RowOf(typed.key)).at(list_col::kEstimateDate - 1), "未定");
}

}  // namespace
}  // namespace lks::test
