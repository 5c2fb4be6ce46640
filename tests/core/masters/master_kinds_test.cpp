// The master of every input position: the kind name the cursor gives and
// the kind number of that name.
#include "core/masters/master_kinds.h"

#include "core/calc/detail_sheet.h"
#include "core/documents/sheet_layout.h"
#include "core/masters/master_fixture.h"

namespace lks::test {
namespace {

using MasterKindTest = MasterCommandTest;

// One row of the position table: the screen, the header sheet index, the cursor row and, for the
// detail screen only, the active row's type, with the kind number and kind name that
// FindMasterKind(true) must report at that position.
struct PositionCase {
  const char* screen;
  int headerIndex;  // header screen: the sheet last focused
  int row;
  std::optional<RowType> rowType;  // detail screen: the active row's type
  int kind;                        // 0: no master here
  const char* name;
};

// The expected kinds follow the table's layout. "aaf" rows 1 to 3 give 101 to 103. On "aao", sheet
// 0 gives 200 plus the row, and row 9 gives 200 for the whole customer master. Sheets 1 to 8 give
// 200 + 10 × sheet + (row − 1), so sheet 4 row 4 is 243, and their row 1 gives nothing. On "aam"
// the row type alone chooses the kind. On "aar" rows repeat 401 to 403, so row 4 gives 401 and row
// 150 gives 403.
TEST_F(MasterKindTest, EveryPositionOfTheTable) {
  const PositionCase cases[] = {
      {"aaf", 0, 1, {}, 101, "案件名"},
      {"aaf", 0, 2, {}, 102, "覚書１"},
      {"aaf", 0, 3, {}, 103, "覚書２"},
      {"aaf", 0, 4, {}, 0, ""},
      {"aao", 0, 1, {}, 201, "№"},
      {"aao", 0, 2, {}, 202, "郵便番号"},
      {"aao", 0, 5, {}, 205, "名前１"},
      {"aao", 0, 8, {}, 208, "メールアドレス"},
      {"aao", 0, 9, {}, 200, "顧客マスタ"},
      {"aao", 1, 1, {}, 0, ""},
      {"aao", 1, 2, {}, 211, "見積書－印刷書類名"},
      {"aao", 1, 3, {}, 212, "見積書－印刷書類文１"},
      {"aao", 1, 9, {}, 218, "見積書－印刷書類文７"},
      {"aao", 4, 4, {}, 243, "請求書－印刷書類文２"},
      {"aao", 8, 2, {}, 281, "その他－印刷書類名"},
      {"aao", 8, 9, {}, 288, "その他－印刷書類文７"},
      {"aam", 0, 3, RowType::Normal, 301, "明細通常行"},
      {"aam", 0, 3, RowType::Discount, 302, "明細値引行"},
      {"aam", 0, 3, RowType::Subtotal, 303, "明細小計行"},
      {"aam", 0, 3, RowType::MidTotal, 304, "明細中計行"},
      {"aam", 0, 3, RowType::GrandTotal, 305, "明細大計行"},
      {"aam", 0, 3, RowType::Memo, 306, "明細メモ行"},
      {"aar", 0, 1, {}, 401, "備考－１"},
      {"aar", 0, 2, {}, 402, "備考－２"},
      {"aar", 0, 3, {}, 403, "備考－３"},
      {"aar", 0, 4, {}, 401, "備考－１"},
      {"aar", 0, 150, {}, 403, "備考－３"},
      {"aas", 0, 1, {}, 0, ""},
      {"", 0, 1, {}, 0, ""},
  };
  for (const PositionCase& c : cases) {
    // The loop runs every case in one test, so the trace tags each failure with its screen, sheet
    // and row.
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.headerIndex << " row " << c.row);
    host.screen = QString::fromLatin1(c.screen);
    SetActiveHeaderSheet(c.headerIndex);
    // The header sheet is set on every screen, but a row type is applied to the detail only when
    // the case names one.
    if (c.rowType) ApplyRowType(Detail(), *c.rowType, c.row);
    // On "aao" the cursor goes on the header sheet of the case's index; other screens use their
    // own sheet, and the guard below skips the cell when no sheet is returned.
    Sheet* sheet = host.screen == "aao" ? &Docs().Header(c.headerIndex)
                                        : Docs().ScreenSheet(host.screen);
    if (sheet) sheet->SetActiveCell(1, c.row);
    const MasterKindResult found = FindMasterKind(true);
    // ok must be true exactly when a kind is expected, so a zero kind also demands ok false and an
    // empty name.
    EXPECT_EQ(found.ok, c.kind != 0);
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.kindName, QString::fromUtf8(c.name));
  }
}

TEST_F(MasterKindTest, NamesMapToKindsBothWays) {
  // Given false and a name, FindMasterKind looks the name up instead of reading the cursor; a text
  // number beyond 7 and an empty name are both refused.
  EXPECT_EQ(FindMasterKind(false, "受領書－印刷書類文３").kind, 274);
  EXPECT_EQ(FindMasterKind(false, "注文請書－印刷書類名").kind, 221);
  EXPECT_EQ(FindMasterKind(false, "顧客マスタ").kind, 200);
  EXPECT_FALSE(FindMasterKind(false, "見積書－印刷書類文８").ok);
  EXPECT_FALSE(FindMasterKind(false, "").ok);
  // Name and number must convert both ways for kinds taken from every range, customer master
  // included.
  for (int kind : {101, 200, 208, 211, 288, 301, 306, 401, 403})
    EXPECT_EQ(MasterKindOfName(MasterKindName(kind)), kind) << kind;
  // Numbers between the named ones, such as 209 after the last customer field and 300 below the
  // first detail kind, have no name.
  EXPECT_EQ(MasterKindName(209), "");
  EXPECT_EQ(MasterKindName(300), "");
}

TEST_F(MasterKindTest, TheHeaderSheetThatLastHadTheFocusDecides) {
  host.screen = "aao";
  Docs().DocKind(3).SetActiveCell(1, 2);
  Docs().DocKind(3).ReceiveFocus();
  // DocKind(3) at row 2 gives 200 + 30 + 1 = 231; after the customer sheet takes the focus, its
  // row 3 gives 203, so only the most recent focus counts.
  EXPECT_EQ(FindMasterKind(true).kind, 231);
  Docs().Customer().SetActiveCell(1, 3);
  Docs().Customer().ReceiveFocus();
  EXPECT_EQ(FindMasterKind(true).kind, 203);
}

}  // namespace
}  // namespace lks::test
