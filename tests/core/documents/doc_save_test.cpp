/*
 * Exercises saving a document from the sheets into the group database and loading it back. The
 * cases cover a record deleted elsewhere, stored values that are out of range or too long, saves
 * and commits that fail, a round trip of every field, preparing a loaded document, and the
 * question asked when another PC saved after the load. Each test starts from NewLoadedDoc. It then
 * edits sheet cells or stored fields, calls SaveDocFromSheets, LoadDocIntoSheets or SaveData, and
 * checks both the stored fields, read through FieldOf, and the document list row. DocSaveTest adds
 * SaveOnOtherPc, which tests use to make the record differ from what this PC loaded.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <limits>

#include "core/calc/detail_calc.h"
#include "core/calc/fixed.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/doc_kinds.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_save.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/shell/text_utils.h"
#include "core/store/database.h"
#include "doc_io_fixture.h"
#include "core/store/store_fixtures.h"
#include "support/fault_vfs.h"
#include "support/qt_printers.h"

namespace lks::test {
namespace {

// Fixture over DocIoTest whose only addition is SaveOnOtherPc.
class DocSaveTest : public DocIoTest {
 protected:
  // What another PC's save of the document file leaves in its record: 覚書２
  // and the list line that goes with it.
  void SaveOnOtherPc(const QString& key) {
    SetField(key, QStringLiteral("qOboe2"), QStringLiteral("覚書２"));
    // The line ends with the record's key, and its third column carries the same 覚書２ text that is
    // written into qOboe2.
    const QString line =
        QStringLiteral("\t\t覚書２\t－\t\t\t\t\t2024/06/15\t1\t0\t0\t0\t2024/06/15\t") + key;
    SetField(key, QStringLiteral("qClpAas"), line);
  }
};

TEST_F(DocSaveTest, ARecordDeletedElsewhereIsAddedAgainUnderItsKey) {
  const QString key = NewLoadedDoc();
  {
    // Deletes the record outside the program: the test seeks its key through the qIduIDX index,
    // deletes it, and commits.
    DbHandle h;
    ASSERT_TRUE(OpenForWrite(h));
    ASSERT_EQ(SeekKey(*h.recordset, QStringLiteral("qIduIDX"), key), SeekResult::Found);
    ASSERT_TRUE(h.recordset->Delete());
    CloseTable(h, CloseMode::Commit);
  }
  // With no record under the key left, the load must report failure.
  EXPECT_FALSE(LoadDocIntoSheets());
  SetCellText(Format(), 1, FormatRow::kTitle, QStringLiteral("復活"));
  // The save still succeeds: it adds a record under the same key, and list row 1 takes the new
  // title.
  EXPECT_TRUE(SaveDocFromSheets());
  EXPECT_EQ(FieldOf(key, QStringLiteral("qAnken")).toString(), "復活");
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kTitle, 1), "復活");
}

TEST_F(DocSaveTest, AnEstimateDateThatIsNoDateSavesZeroButListsItsText) {
  const QString key = NewLoadedDoc();
  SetCellText(Docs().DocKind(doc_kind::kEstimate), 1, tab_row::kDate, QStringLiteral("未定"));
  ASSERT_TRUE(SaveDocFromSheets());
  // Text that is not a date is stored as 0 in the date field, while the list row shows the cell
  // text as typed.
  EXPECT_EQ(FieldOf(key, QStringLiteral("lDteMit")).toInt(), 0);
  EXPECT_EQ(GetCellText(Docs().List(), list_col::kEstimateDate, 1), "未定");
}

TEST_F(DocSaveTest, AStoredTaxKindOutOfRangeLoadsAsItemOne) {
  const QString key = NewLoadedDoc();
  SetField(key, QStringLiteral("lTaxKnd"), 9);
  // The combo is set to 4 first, so that the item 1 given by the load shows up as a change.
  SetComboIndex(Format(), 1, FormatRow::kTaxKind, 4);
  ASSERT_TRUE(LoadDocIntoSheets());
  EXPECT_EQ(GetComboIndex(Format(), 1, FormatRow::kTaxKind), 1);
  // The load must leave event handling enabled after it fills the sheets.
  EXPECT_TRUE(App().EventsEnabled);
}

// A stored number outside what typing into its cell allows loads as the
// value a new document gets; one inside the range stays.
TEST_F(DocSaveTest, StoredNumbersOutOfTheirRangeLoadAsANewDocumentWould) {
  const QString key = NewLoadedDoc();
  // These are the values a new document gets; every out-of-range case expects them back as text.
  Settings().Initial.lAamLinS = 18;
  Settings().Initial.lPrf = 2;
  // Raw Fixed values are scaled by 10000, as the cMnyInc check of 3300 * 10000 further down also
  // shows, so 8 * 10000 is a rate of 8.
  Settings().Initial.cTaxRat = 8 * 10000;
  const QString lines = QStringLiteral("18"), prf = QStringLiteral("2");
  struct Case {
    const char* field;
    qint64 stored;
    int row, col;
    QString want;
  };
  // Read case by case, lines per page keeps 10 through 25 and falls back at 9 and 26. lPrf keeps 8
  // and falls back at 0 and 9. The extreme qint64 values check that a raw tax rate of any size
  // falls back. lCop's expected 1 is not set above.
  const QList<Case> cases{
      {"lAamLinS", -3, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", -5, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", 2147483647, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", 100000000, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", 9, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", 26, FormatRow::kLinesPerPage, 1, lines},
      {"lAamLinS", 10, FormatRow::kLinesPerPage, 1, QStringLiteral("10")},
      {"lAamLinS", 25, FormatRow::kLinesPerPage, 1, QStringLiteral("25")},
      {"lPrf", 0, FormatRow::kPrintSetting, FormatRow::kNumberCol, prf},
      {"lPrf", 9, FormatRow::kPrintSetting, FormatRow::kNumberCol, prf},
      {"lPrf", 8, FormatRow::kPrintSetting, FormatRow::kNumberCol, QStringLiteral("8")},
      {"lCop", -1, FormatRow::kCompanyStyle, FormatRow::kNumberCol, QStringLiteral("1")},
      {"lCop", 11, FormatRow::kCompanyStyle, FormatRow::kNumberCol, QStringLiteral("1")},
      {"cTaxRat", std::numeric_limits<qint64>::max(), FormatRow::kTaxRate, 1,
       Fixed::FromRaw(8 * 10000).ToText()},
      {"cTaxRat", std::numeric_limits<qint64>::min(), FormatRow::kTaxRate, 1,
       Fixed::FromRaw(8 * 10000).ToText()},
  };
  // Each case overwrites only its own field and reloads, so the other fields keep the values the
  // earlier cases stored.
  for (const Case& c : cases) {
    SetField(key, QString::fromLatin1(c.field), c.stored);
    ASSERT_TRUE(LoadDocIntoSheets()) << c.field;
    EXPECT_EQ(GetCellText(Format(), c.col, c.row), c.want) << c.field << " " << c.stored;
  }
}

// Detail and header cells hold only what could have been typed into them.
TEST_F(DocSaveTest, StoredCellTextsAreHeldToTheirCells) {
  const QString key = NewLoadedDoc();
  // Indexing by kQuantity - 1 shows that DetailClipFields is ordered by detail column.
  const QStringList detail = DetailClipFields();
  // This is one line per detail row. Only 12.5 and -1,234 could have been typed into a quantity
  // cell, so the other four lines load empty.
  SetField(key, detail[DetailCol::kQuantity - 1],
           QStringLiteral("1e308\r\n99999999999999\r\nabc\r\n12.5\r\n-1,234\r\ninf\r\n"));
  {
    // Longer than the field: only another program could have stored it.
    auto db = Database::OpenExisting(CurrentGroupDbPath());
    ASSERT_TRUE(db);
    Statement st = db->Prepare(QStringLiteral("UPDATE TblDoc SET qAnken = ? WHERE qIdu = ?"));
    // The title is set to 100000 copies of one character, far past the title cell's limit.
    ASSERT_TRUE(st.Bind(1, QString(100000, QChar(0x3042))) && st.Bind(2, key) && st.Run());
  }
  ASSERT_TRUE(LoadDocIntoSheets());
  Sheet& sheet = Docs().Detail();
  const QStringList want{"", "", "", "12.5", "-1,234", ""};
  for (int row = 1; row <= want.size(); ++row)
    EXPECT_EQ(GetCellText(sheet, DetailCol::kQuantity, row), want[row - 1]) << row;
  const QString title = GetCellText(Format(), 1, FormatRow::kTitle);
  // The title is cut to the cell's byte limit, counted in Shift JIS, and keeps its start.
  EXPECT_EQ(ShiftJisLength(title), Format().Format(1, FormatRow::kTitle).byteLimit);
  EXPECT_TRUE(QString(100000, QChar(0x3042)).startsWith(title));
}

TEST_F(DocSaveTest, AFailedSaveLeavesRecordAndListRowAsTheyWere) {
  const QString key = NewLoadedDoc();
  // Snapshot of columns 1 to 15 of list row 1, compared after the save fails.
  const QString before = ReadClip(Docs().List(), 1, 15, 1, 1);
  // 案件名 is a field of 60 characters.
  SetCellText(Format(), 1, FormatRow::kTitle, QString(61, QLatin1Char('x')));
  // The cell accepts all 61 characters, so the save is the first step to hit the field's limit.
  ASSERT_EQ(GetCellText(Format(), 1, FormatRow::kTitle).size(), 61);
  EXPECT_FALSE(SaveDocFromSheets());
  EXPECT_EQ(FieldOf(key, QStringLiteral("qAnken")).toString(), "");
  EXPECT_EQ(ReadClip(Docs().List(), 1, 15, 1, 1), before);
}

TEST_F(DocSaveTest, ACommitTheDiskRefusesIsAFailedSave) {
  const QString key = NewLoadedDoc();
  const QString before = ReadClip(Docs().List(), 1, 15, 1, 1);
  // The database bytes are kept so they can be restored after the counting run below.
  QFile file(CurrentGroupDbPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray original = file.readAll();
  file.close();
  SetCellText(Format(), 1, FormatRow::kTitle, QStringLiteral("保存できない"));
  FaultVfs vfs;
  // The writes and syncs of one save; its last is the sync of the file at the commit.
  vfs.Arm(0);
  ASSERT_TRUE(SaveDocFromSheets());
  const int ops = vfs.Count();
  // This puts the file and list row 1 back, so the second save starts from the same state and
  // makes the same operations.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(original), original.size());
  file.close();
  WriteClip(Docs().List(), 1, 15, 1, 1, 0, before);
  // The file was put back behind the program's back: load what it holds.
  ASSERT_TRUE(LoadDocIntoSheets());
  SetCellText(Format(), 1, FormatRow::kTitle, QStringLiteral("保存できない"));

  // Arming at the counted number makes the fault hit the last operation, the sync at the commit.
  vfs.Arm(ops);
  EXPECT_FALSE(SaveDocFromSheets());
  EXPECT_TRUE(vfs.Fired());
  vfs.Disarm();
  // The commit failed, so neither the stored title nor the list row shows the new title.
  EXPECT_EQ(FieldOf(key, QStringLiteral("qAnken")).toString(), "");
  EXPECT_EQ(ReadClip(Docs().List(), 1, 15, 1, 1), before);
}

TEST_F(DocSaveTest, EveryFieldSurvivesSaveAndLoad) {
  const QString key = NewLoadedDoc();
  Sheet& f = Format();
  SetCellText(f, 1, FormatRow::kTitle, QStringLiteral("本社改装工事"));
  SetCellText(f, 1, FormatRow::kMemo1, QStringLiteral("覚書A"));
  SetCellText(f, 1, FormatRow::kMemo2, QStringLiteral("覚書B"));
  SetCellText(f, 1, FormatRow::kEra, QStringLiteral("1"));
  SetComboIndex(f, 1, FormatRow::kTaxKind, 4);  // 外税四捨五入
  SetCellText(f, 1, FormatRow::kTaxRate, QStringLiteral("10"));
  SetCellText(f, 4, FormatRow::kPrintSetting, QStringLiteral("3"));
  SetCellText(f, 1, FormatRow::kLinesPerPage, QStringLiteral("15"));
  SetComboIndex(f, 1, FormatRow::kDigitsQuantity, 3);
  SetComboIndex(f, 1, FormatRow::kDigitsUnitPrice, 2);
  SetComboIndex(f, 1, FormatRow::kDigitsAmount, 1);
  SetComboIndex(f, 1, FormatRow::kDigitsTaxRate, 4);
  SetComboIndex(f, 1, FormatRow::kDigitsRate, 5);
  SetCellText(f, 1, FormatRow::kDiscountToCost, QStringLiteral("1"));
  // An empty cell must also come back empty.
  SetCellText(f, 1, FormatRow::kDiscountToGross, QString());
  SetComboIndex(f, 1, FormatRow::kResult, 2);
  SetComboIndex(f, 1, FormatRow::kPresentedRounding, 7);
  SetCellText(f, 4, FormatRow::kCompanyStyle, QStringLiteral("2"));
  const QStringList customer = {"A-01", "100-0001", "東京都千代田区", "一丁目",
                                "株式会社テスト", "営業部", "山田様", "a@example.jp"};
  for (int r = 1; r <= 8; ++r) SetCellText(Docs().Customer(), 1, r, customer[r - 1]);
  SetCellText(Docs().DocKind(doc_kind::kEstimate), 1, tab_row::kDate, QStringLiteral("2024/07/01"));
  SetCellText(Docs().DocKind(doc_kind::kInvoice), 1, tab_row::kText1, QStringLiteral("請求文"));
  Sheet& d = Docs().Detail();
  // As the screen does after a load: the row gets its type.
  ApplyRowType(d, RowType::Normal, 1);
  SetCellText(d, DetailCol::kName1, 1, QStringLiteral("床材"));
  SetCellText(d, DetailCol::kQuantity, 1, QStringLiteral("3"));
  SetCellText(d, DetailCol::kUnitPrice, 1, QStringLiteral("1,000"));
  SetCellText(d, DetailCol::kCostPrice, 1, QStringLiteral("700"));
  // The amount is computed from quantity and unit price: 3 × 1,000 = 3000.
  CalcDetailRow(d, f, 1);
  ASSERT_EQ(GetCellText(d, DetailCol::kAmount, 1), "3000") << ReadClip(d, 1, 15, 1, 1).toStdString();
  SetCellText(Docs().Remarks(), 1, 2, QStringLiteral("備考二行目"));

  // Collects the texts of every cell the save writes: Format columns 1 and 4, the eight customer
  // rows, the header rows of each document kind, three detail rows up to the stored columns, and
  // three remark rows.
  auto snapshot = [&] {
    QStringList s;
    s << ReadClip(f, 1, 1, 1, FormatRow::kCount) << ReadClip(f, 4, 4, 1, FormatRow::kCount);
    s << ReadClip(Docs().Customer(), 1, 1, 1, 8);
    for (int k = 1; k <= doc_kind::kCount; ++k)
      s << ReadClip(Docs().DocKind(k), 1, 1, 1, tab_row::kCount);
    s << ReadClip(d, 1, DetailCol::kStoredCount, 1, 3) << ReadClip(Docs().Remarks(), 1, 1, 1, 3);
    return s;
  };
  const QStringList saved = snapshot();
  ASSERT_TRUE(SaveDocFromSheets());
  // Resetting the sheets before loading proves that the compared values come from the database and
  // not from cells left over.
  Docs().SetUp();
  ASSERT_TRUE(LoadDocList());
  ASSERT_TRUE(LoadDocIntoSheets());
  EXPECT_EQ(snapshot(), saved);

  Sheet& list = Docs().List();
  // The amounts are 3,000 plus tax at 10% of 300, giving 3,300.
  EXPECT_EQ(ReadClip(list, 1, 15, 1, 1),
            "本社改装工事\t覚書A\t覚書B\t○\tA-01\t株式会社テスト\t営業部\t山田様\t2024/07/01\t1\t"
            "3,300\t3,000\t300\t2024/06/15\t" + key);
  // The date is stored as the integer yyyymmdd.
  EXPECT_EQ(FieldOf(key, QStringLiteral("lDteMit")).toInt(), 20240701);
  EXPECT_EQ(FieldOf(key, QStringLiteral("cMnyInc")).toLongLong(), 3300 * 10000LL);
  EXPECT_EQ(FieldOf(key, QStringLiteral("bEra")).toInt(), 0);
  // lPrf comes from column 4 of the print-setting row.
  EXPECT_EQ(FieldOf(key, QStringLiteral("lPrf")).toInt(), 3);
}

TEST_F(DocSaveTest, PreparingALoadedDocumentAppliesRowTypesAndLimitsWithoutRecomputing) {
  const QString key = NewLoadedDoc();
  // Stored columns as another PC left them: a normal row whose amount does
  // not match its quantity and price, a subtotal, a memo, and an unknown code.
  const QStringList codes = {"+", "S", "/", "X"};
  const QStringList fields = DetailClipFields();
  // Row types are stored as one field with the rows joined by CRLF: row 1 is +, row 2 S, row 3 /,
  // row 4 X.
  SetField(key, fields[DetailCol::kRowType - 1], codes.join(QStringLiteral("\r\n")));
  SetField(key, fields[DetailCol::kQuantity - 1], QStringLiteral("3"));
  SetField(key, fields[DetailCol::kUnitPrice - 1], QStringLiteral("1000"));
  // 999 differs from 3 × 1000 = 3000, so an unchanged 999 after preparing shows that nothing was
  // recomputed.
  SetField(key, fields[DetailCol::kAmount - 1], QStringLiteral("999"));
  SetField(key, QStringLiteral("lKtaTax"), 3);  // two decimal places
  // These two flags are checked below on the customer number and zip rows.
  Settings().Initial.KanjiInput[0] = true;
  Settings().Initial.KanjiInput[1] = false;
  ASSERT_TRUE(LoadDocIntoSheets());
  PrepareLoadedDoc(Docs());

  Sheet& d = Docs().Detail();
  EXPECT_EQ(GetCellText(d, DetailCol::kAmount, 1), "999");
  EXPECT_EQ(Format().Format(1, FormatRow::kTaxRate).decimalPlaces, 2);
  EXPECT_EQ(d.Format(DetailCol::kRowType, 2).backColor, RowTypeColor(RowType::Subtotal));
  EXPECT_TRUE(d.Locked(DetailCol::kQuantity, 2));
  EXPECT_FALSE(d.Locked(DetailCol::kQuantity, 1));
  // Row 3 holds the / code, a memo row, so its name cell takes the memo byte limit.
  EXPECT_EQ(d.Format(DetailCol::kName1, 3).byteLimit, App().MemoRowBytes);
  // The unknown row keeps what the load gave it; the rows below the last
  // used one take the item-name limit.
  EXPECT_EQ(d.Format(DetailCol::kName1, 4).byteLimit, App().MemoRowBytes);
  EXPECT_EQ(d.Format(DetailCol::kName1, 5).byteLimit, kDetailItemNameBytes);
  EXPECT_EQ(d.Format(DetailCol::kName1, d.MaxRows()).byteLimit, kDetailItemNameBytes);
  EXPECT_EQ(d.Text(0, 1), "P01-01");
  EXPECT_TRUE(Docs().Customer().Format(1, customer_row::kNumber).kanjiInput);
  EXPECT_FALSE(Docs().Customer().Format(1, customer_row::kZip).kanjiInput);
  // Preparing puts the cursor on the name cell of row 1 and leaves events enabled.
  EXPECT_EQ(d.ActiveRow(), 1);
  EXPECT_EQ(d.ActiveCol(), DetailCol::kName1);
  EXPECT_TRUE(App().EventsEnabled);
}

TEST_F(DocSaveTest, ASaveAfterAnotherPcSavedAsksWhichVersionStays) {
  // The document kinds are registered so that SaveData can dispatch "doc"; ClearDataProcedures at
  // the end removes them again.
  RegisterDocumentKinds();
  struct Case {
    MsgAnswer answer;
    bool saved;
    QString storedTitle, storedMemo2;  // of the record this PC loaded
    int newDocs;                       // records added by the save
  };
  // Cancel writes nothing and keeps the other PC's 覚書２. Yes overwrites that record and loses its
  // 覚書２. No adds a new record and leaves the other PC's record as it was.
  const Case cases[] = {
      {MsgAnswer::Cancel, false, "", "覚書２", 0},
      {MsgAnswer::Yes, true, "ＰＣ１の案件名", "", 0},
      {MsgAnswer::No, true, "", "覚書２", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    answerer.boxes.clear();
    const QString key = NewLoadedDoc();
    const qsizetype docsBefore = KeysIn(CurrentGroupDbPath()).size();
    // From here on, the record no longer matches what this PC loaded, so the save must ask.
    SaveOnOtherPc(key);
    SetCellText(Format(), 1, FormatRow::kTitle, QStringLiteral("ＰＣ１の案件名"));
    answerer.Answer(c.answer);
    EXPECT_EQ(SaveData(QStringLiteral("doc")), c.saved);
    ASSERT_EQ(answerer.boxes.size(), 1) << "no file error box after the answer";
    const MessageBoxSpec& box = answerer.Last();
    EXPECT_EQ(box.title, "■ 保存 ■");
    EXPECT_EQ(box.text,
              "この書類ファイルは、読み込んだ後に他のパソコンで保存されています。\r\r"
              "上書き：他のパソコンで保存された内容を、この内容で上書きします。\r"
              "新規保存：この内容を新しい書類ファイルとして保存します"
              "（他のパソコンで保存された内容はそのまま残ります）。\r"
              "取消：保存しません。");
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.defaultAnswer, MsgAnswer::Cancel);
    EXPECT_EQ((QStringList{box.yesText, box.noText, box.cancelText}),
              (QStringList{"上書き(&O)", "新規保存(&N)", "取消"}));
    EXPECT_EQ(FieldOf(key, QStringLiteral("qAnken")).toString(), c.storedTitle);
    EXPECT_EQ(FieldOf(key, QStringLiteral("qOboe2")).toString(), c.storedMemo2);
    EXPECT_EQ(KeysIn(CurrentGroupDbPath()).size(), docsBefore + c.newDocs);
    if (!c.saved) continue;

    // The list shows what is stored, and the sheets are the version stored
    // under the active row's key: the next save asks nothing.
    Sheet& list = Docs().List();
    const QString savedKey = GetCellText(list, list_col::kKey, list.ActiveRow());
    // Only an overwrite keeps the loaded key active; a new save moves the active row to the new
    // record.
    EXPECT_EQ(savedKey == key, c.answer == MsgAnswer::Yes);
    EXPECT_EQ(FieldOf(savedKey, QStringLiteral("qAnken")).toString(), "ＰＣ１の案件名");
    EXPECT_EQ(GetCellText(list, list_col::kTitle, list.ActiveRow()), "ＰＣ１の案件名");
    // The row of the original key shows its stored 覚書２: empty after an overwrite, kept after a new
    // save.
    for (int row = 1; row <= list.MaxRows(); ++row) {
      if (GetCellText(list, list_col::kKey, row) == key) {
        EXPECT_EQ(GetCellText(list, list_col::kMemo2, row), c.storedMemo2);
      }
    }
    // The box count staying at 1 shows that the second save asks nothing, because the sheets now
    // match the stored record.
    SetCellText(Format(), 1, FormatRow::kMemo1, QStringLiteral("もう一度"));
    EXPECT_TRUE(SaveData(QStringLiteral("doc")));
    EXPECT_EQ(answerer.boxes.size(), 1);
    EXPECT_EQ(FieldOf(savedKey, QStringLiteral("qOboe1")).toString(), "もう一度");
  }
  ClearDataProcedures();
}

TEST_F(DocSaveTest, AnOverwriteAsksAgainWhenTheRecordChangedOnceMoreMeanwhile) {
  const QString key = NewLoadedDoc();
  SaveOnOtherPc(key);
  SetCellText(Format(), 1, FormatRow::kTitle, QStringLiteral("ＰＣ１の案件名"));
  // While the first box is open, a third PC saves as well.
  answerer.whileShown = [this, key](const MessageBoxSpec&) {
    // The change is made only while the first box is shown, so the second box does not repeat it.
    if (answerer.boxes.size() == 1) SetField(key, QStringLiteral("qOboe1"), QStringLiteral("三台目"));
  };
  // Yes answers the first question. The record then changed again, so the save asks a second time,
  // and that question is answered Cancel.
  answerer.Answer(MsgAnswer::Yes);
  answerer.Answer(MsgAnswer::Cancel);
  EXPECT_FALSE(SaveDocFromSheets());
  EXPECT_EQ(answerer.boxes.size(), 2);
  // Cancel writes nothing: the third PC's memo stays and the title stays empty.
  EXPECT_EQ(FieldOf(key, QStringLiteral("qOboe1")).toString(), "三台目");
  EXPECT_EQ(FieldOf(key, QStringLiteral("qAnken")).toString(), "");
}

}  // namespace
}  // namespace lks::test
