// Text import and export on the program's sheets: detail rows from file
// lines in each layout, the 決定 checks of Tio1, and whole operations of
// "tio" with a scripted dialog, including files refused with nothing changed.
#include "core/auxiliary/text_io.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/document_sheets.h"
#include "core/masters/master_editor.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/commands.h"
#include "core/shell/text_utils.h"
#include "support/disk_faults.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

using namespace lks;
namespace Col = lks::DetailCol;

namespace {

// Each test starts from reset tables, default settings and a fresh document, with "tio" as the
// only registered command. Its dialog is a lambda that records every request in dialogs. When
// answerDialog is set, the lambda fills in the request and reports acceptance only if
// ConfirmTextIoRequest accepts it, so the 決定 checks run inside every scripted command.
class TextIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    Docs().SetUp();
    // The refresh includes digit formats, so numbers typed through Row take their cell form; for
    // example, 1500 comes back as "1,500".
    RefreshDetailSheet(Docs().Detail(), Docs().Format(), DetailSheetDefaults{},
                       DetailRefresh::RowHeaders | DetailRefresh::ColumnHeadings |
                           DetailRefresh::Digits);
    // Clearing handlers before registering means RunCommand in these tests can reach the text I/O
    // command only.
    ClearCommandHandlers();
    RegisterTextIoCommand();
    // While answerDialog is empty, the lambda still records the request but returns false, so the
    // request is never accepted.
    SetTextIoDialog([this](TextIoRequest& r) {
      dialogs << r;
      if (!answerDialog) return false;
      answerDialog(r);
      return ConfirmTextIoRequest(r) == TextIoConfirm::Accepted;
    });
    // Cleared so tests can check that only a completed import sets DocModified and a refused one
    // leaves it false.
    App().DocModified = false;
  }
  // The dialog callback and the edited master are dropped because tests create MasterEditor
  // objects as locals; a pointer left in SetEditedMaster would outlive them.
  void TearDown() override {
    SetTextIoDialog({});
    SetEditedMaster(nullptr);
    ClearCommandHandlers();
    ApplySettingsDefaults();
    Docs().SetUp();
  }

  static Sheet& Detail() { return Docs().Detail(); }
  // The first entry of cells goes to column 2, because column 1 holds the type code that
  // ApplyRowType sets.
  static void Row(int row, RowType type, const QStringList& cells) {
    ApplyRowType(Detail(), type, row);
    for (int i = 0; i < cells.size(); ++i) Detail().SetText(i + 2, row, cells.at(i));
  }
  // This snapshot covers columns 1 to kStoredCount and rows 1 to last, so one string comparison
  // checks a whole sheet before and after an operation.
  static QString Rows(int last) { return Detail().ClipText(1, 1, Col::kStoredCount, last); }
  // An unopenable or missing file yields an empty array, so comparing against earlier content
  // still fails cleanly.
  static QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // An ASSERT failure here returns only from this helper, not from the test that called it.
  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  // Runs "tio" with the dialog answered: file, separator, delimiter, layout
  // and, for exports, the range (0 keeps the default); Yes to the question.
  void Run(const char* sub, const QString& file, int sep, int delim, int layout = 1,
           int start = 0, int end = 0) {
    // The lambda copies its arguments because it is stored in the fixture and called later from
    // inside RunCommand, after Run's parameters are gone.
    answerDialog = [=](TextIoRequest& r) {
      r.fileName = file;
      r.separator = sep;
      r.delimiter = delim;
      r.oldLayout = layout;
      if (start) r.startRow = start;
      if (end) r.endRow = end;
    };
    // Only one Yes is queued, for Tio1's question. A test that expects further boxes queues their
    // answers before calling Run, in the order the boxes appear.
    answers.Answer(MsgAnswer::Yes);
    RunCommand(QStringLiteral("tio"), QString::fromLatin1(sub));
  }

  test::ScriptedAnswerer answers;
  test::TempFolder dir;
  QList<TextIoRequest> dialogs;
  std::function<void(TextIoRequest&)> answerDialog;
};

TEST_F(TextIoTest, FileLinesBecomeDetailRowsInEachLayout) {
  struct Case {
    int layout;
    QStringList line;
    QStringList cells;  // columns 1..15 expected
    bool typed;
  };
  // A layout 1 line fills all 15 columns field for field. Layouts 2 and 3 have 12 and 14 fields,
  // and blanks are inserted where they lack a column; for example, layout 3's "9" lands at index 9
  // because index 8 stays empty.
  const QList<Case> cases = {
      // 金額 0 and 数量 abc give empty cells; other fields keep their text.
      {1, {"+", "品", "二", "abc", "個", "1,200", "0", "摘", "8", "x", "700", "", "", "", ""},
       {"+", "品", "二", "", "個", "1,200", "", "摘", "8", "", "700", "", "", "", ""}, true},
      // Layout 2: no 品名２, 個別税率 or 標準価格; the type as a number.
      {2, {"2", "値引", "1", "式", "500", "500", "備", "300", "1", "2", "3", "4"},
       {"-", "値引", "", "1", "式", "500", "500", "備", "", "", "300", "1", "2", "3", "4"}, true},
      // Layout 3: no 個別税率.
      {3, {"S", "小計", "", "", "", "", "", "", "9", "8", "7", "6", "5", "4"},
       {"S", "小計", "", "", "", "", "", "", "", "9", "8", "7", "6", "5", "4"}, true},
      // A code that is none of the six is kept and the row is untyped.
      {1, {"x", "何か"}, {"x", "何か", "", "", "", "", "", "", "", "", "", "", "", "", ""}, false},
      {2, {"+", "記号"}, {"+", "記号", "", "", "", "", "", "", "", "", "", "", "", "", ""}, false},
  };
  for (const Case& c : cases) {
    // Short lines, such as the two-field untyped cases, are padded with empty fields up to
    // DetailFileColumns(layout) before conversion.
    QStringList line = c.line;
    while (line.size() < DetailFileColumns(c.layout)) line << QString();
    const QList<ImportedDetailRow> rows = DetailRowsFromText({line}, c.layout);
    ASSERT_EQ(rows.size(), 1);
    // The layout and the joined line are printed so a failure points to its case.
    EXPECT_EQ(rows[0].cells, c.cells) << c.layout << " " << c.line.join(',').toStdString();
    EXPECT_EQ(rows[0].typed, c.typed);
  }
}

TEST_F(TextIoTest, ImportIntoRowsUpTo490AddsTenRowsAndDropsTheRest) {
  for (int row = 1; row <= 490; ++row) Row(row, RowType::Normal, {QStringLiteral("既%1").arg(row)});
  QList<ImportedDetailRow> rows;
  for (int i = 1; i <= 20; ++i) {
    ImportedDetailRow r;
    r.cells = QStringList(15);
    r.cells[0] = "+";
    r.cells[1] = QStringLiteral("新%1").arg(i);
    r.typed = true;
    rows << r;
  }
  // Rows 1 to 490 are taken, so only 10 of the 20 rows fit, at 491 to 500. AppendDetailRows
  // returns that count, and 新11 to 新20 are dropped.
  EXPECT_EQ(AppendDetailRows(Detail(), Docs().Format(), rows), 10);
  EXPECT_EQ(Detail().Text(Col::kName1, 490), "既490");
  EXPECT_EQ(Detail().Text(Col::kName1, 491), "新1");
  EXPECT_EQ(Detail().Text(Col::kName1, 500), "新10");
}

TEST_F(TextIoTest, ImportedRowsAreKeptAsTypingWouldKeepThemAndTheirAmountsFollow) {
  Row(1, RowType::Normal, {"既", "", "1", "", "100", "100"});
  QList<ImportedDetailRow> rows = DetailRowsFromText(
      {{"+", QString(40, QChar(0x8868)), "", "2", "", "1500", "999", "", "", "", "1200"},  // 80 bytes of 表
       {"-", "値引", "", "", "", "300"},
       {"S", "小計"},
       {"/", QString(100, 'm')}},
      1);
  // Each row's cells are cut to at most the first 15 entries before appending.
  for (ImportedDetailRow& r : rows) r.cells = r.cells.mid(0, 15);
  ASSERT_EQ(AppendDetailRows(Detail(), Docs().Format(), rows), 4);
  // Row 1 is the existing row, so the imported rows are 2 to 5. The 80-byte name is cut to
  // kDetailItemNameBytes, and the 100-byte name of the memo row is cut to MemoRowBytes.
  EXPECT_EQ(ShiftJisLength(Detail().Text(Col::kName1, 2)), kDetailItemNameBytes);
  EXPECT_EQ(ShiftJisLength(Detail().Text(Col::kName1, 5)), App().MemoRowBytes);
  // Numbers take their cells' form; the amounts are computed from 数量 and
  // 単価 as when they are typed, whatever the file said.
  EXPECT_EQ(Detail().Text(Col::kUnitPrice, 2), "1,500");
  EXPECT_EQ(Detail().Text(Col::kCostPrice, 2), "1,200");
  // Traced: 数量 2 × 単価 1,500 gives 3,000, ignoring the file's 999. 2 × 原価単価 1,200 gives 2,400. The
  // discount "300" becomes -300. The subtotal in row 4 sums rows 1 to 3: 100 + 3,000 − 300 =
  // 2,800.
  EXPECT_EQ(Detail().Text(Col::kAmount, 2), "3,000");
  EXPECT_EQ(Detail().Text(Col::kCostAmount, 2), "2,400");
  EXPECT_EQ(Detail().Text(Col::kAmount, 3), "-300");
  EXPECT_EQ(Detail().Text(Col::kRowType, 4), "S");
  EXPECT_EQ(Detail().Text(Col::kAmount, 4), "2,800");
}

TEST_F(TextIoTest, ConfirmChecksTheRangeAndTheNameThenAsks) {
  const QString existing = dir.File("there.csv");
  WriteBytes(existing, "x");
  struct Case {
    TextOperation op;
    int start, end;
    QString file;
    MsgAnswer answer;
    TextIoConfirm result;
    QString text;  // the one box shown
    MsgIcon icon;
    int startAfter, endAfter;
  };
  const QString fresh = dir.File("new.csv");
  // The first two cases show the end row is checked before the start row, since start 0 with end 0
  // reports EndRow. A name of spaces counts as empty. Start 50 with end 10 is swapped to 10 and 50
  // and then accepted.
  const QList<Case> cases = {
      {TextOperation::DetailExport, 0, 5, fresh, MsgAnswer::Yes, TextIoConfirm::StartRow,
       "出力開始行が不正です。", MsgIcon::Error, 0, 5},
      {TextOperation::DetailExport, 0, 0, fresh, MsgAnswer::Yes, TextIoConfirm::EndRow,
       "出力終了行が不正です。", MsgIcon::Error, 0, 0},
      {TextOperation::DetailExport, 1, 5, "  ", MsgAnswer::Yes, TextIoConfirm::FileName,
       "ファイル名を入力してください。", MsgIcon::Error, 1, 5},
      {TextOperation::DetailExport, 50, 10, fresh, MsgAnswer::Yes, TextIoConfirm::Accepted,
       "「" + fresh + "」のファイル名で「明細入力」テキスト出力します。\r\rよろしいですか？",
       MsgIcon::Question, 10, 50},
      {TextOperation::ListExport, 1, 3, existing, MsgAnswer::No, TextIoConfirm::Stay,
       "既存の「" + existing + "」ファイルがあります。\r\r上書きしてよろしいですか？",
       MsgIcon::Question, 1, 3},
      // An import never asks about overwriting and has no range.
      {TextOperation::DetailImport, 0, 0, existing, MsgAnswer::Yes, TextIoConfirm::Accepted,
       "「" + existing + "」のファイル名で「明細入力」テキスト入力します。\r\rよろしいですか？",
       MsgIcon::Question, 0, 0},
  };
  for (const Case& c : cases) {
    answers.boxes.clear();
    // Only question boxes take a scripted answer; error boxes are shown with Ok and need none.
    if (c.icon == MsgIcon::Question) answers.Answer(c.answer);
    TextIoRequest r = PrepareTextIoRequest(c.op, 60);
    r.startRow = c.start;
    r.endRow = c.end;
    r.fileName = c.file;
    r.separator = 2;
    EXPECT_EQ(int(ConfirmTextIoRequest(r)), int(c.result)) << c.text.toStdString();
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_EQ(answers.Last().title, "■ テキスト入出力 ■");
    EXPECT_EQ(answers.Last().text, c.text);
    EXPECT_EQ(int(answers.Last().icon), int(c.icon));
    EXPECT_EQ(r.startRow, c.startAfter);
    EXPECT_EQ(r.endRow, c.endAfter);
    // The default button is No for the overwrite question, Yes for other questions and Ok for
    // errors.
    EXPECT_EQ(int(answers.Last().defaultAnswer),
              int(c.text.startsWith("既存") ? MsgAnswer::No : c.icon == MsgIcon::Question
                                                                 ? MsgAnswer::Yes
                                                                 : MsgAnswer::Ok));
  }
  // Yes stored the choices of the last accepted request.
  EXPECT_EQ(Settings().Screen.TextFileName, existing);
  EXPECT_EQ(Settings().Screen.TextSeparator, 2);
}

TEST_F(TextIoTest, ExportedDetailsReimportIntoAnotherDocumentAsTheSameRows) {
  // Every delimiter, none included: amounts with thousands separators and
  // texts holding separators or either quotation mark come back whole.
  for (int delim = 1; delim <= 3; ++delim) {
    SCOPED_TRACE(delim);
    // Each delimiter pass starts from a fresh document, so the snapshot holds only the four rows
    // typed below.
    Docs().SetUp();
    RefreshDetailSheet(Detail(), Docs().Format(), DetailSheetDefaults{}, DetailRefresh::Digits);
    Row(1, RowType::Normal, {"A,B", "1/2\" パイプ", "3", "個", "1,000", "3,000", "it's", "8", "1,200", "700"});
    // Row 1's computed cells and row 3's subtotal are filled before the snapshot, because the
    // reimport recomputes them and the two must match.
    CalcDetailRow(Detail(), Docs().Format(), 1);
    Row(2, RowType::Discount, {"値引", "", "", "", "-500", "-500"});
    Row(3, RowType::Subtotal, {"【 小計 】"});
    Row(4, RowType::Memo, {"メモ; 'x' です \"引用\""});
    CalcSubtotals(Detail());
    const QString before = Rows(4);
    const QString file = dir.File(QStringLiteral("detail%1.csv").arg(delim));

    answers.boxes.clear();
    dialogs.clear();
    Run("amo", file, 1, delim);
    ASSERT_EQ(dialogs.size(), 1);
    // Without an answer for the range, the end row defaults to 4, the last used row.
    EXPECT_EQ(dialogs[0].endRow, 4);  // the last used row
    EXPECT_EQ(answers.Last().title, "■ 「明細入力」テキスト出力 ■");
    EXPECT_EQ(answers.Last().text, "「明細入力」テキスト出力を完了しました。");
    const QByteArray bytes = FileBytes(file);
    // Four rows give exactly four CRLF line ends.
    EXPECT_EQ(bytes.count("\r\n"), 4);
    // For delimiter 1, embedded double quotes are doubled. For delimiter 2, single quotes wrap the
    // fields and the embedded double quote is left as it is. For delimiter 3, only fields holding
    // the separator are quoted, such as "A,B" and "1,000".
    const char* start[] = {"\"+\",\"A,B\",\"1/2\"\" パイプ\",\"3\"", "'+','A,B','1/2\" パイプ','3'",
                           "+,\"A,B\",1/2\" パイプ,3,個,\"1,000\",\"3,000\",it's"};
    EXPECT_TRUE(bytes.startsWith(ToCp932(QString::fromUtf8(start[delim - 1]))))
        << FromCp932(bytes).toStdString();

    Docs().SetUp();
    RefreshDetailSheet(Detail(), Docs().Format(), DetailSheetDefaults{}, DetailRefresh::Digits);
    App().DocModified = false;
    Run("ami", file, 1, delim);
    EXPECT_EQ(answers.Last().text, "「明細入力」テキスト入力を完了しました。");
    // After the reimport, the rows equal the snapshot, DocModified is set and the active row is 5,
    // one past the last imported row.
    EXPECT_EQ(Rows(4), before);
    EXPECT_EQ(Detail().Text(Col::kName1, 1), "A,B");
    EXPECT_TRUE(App().DocModified);
    EXPECT_EQ(Detail().ActiveRow(), 5);
  }
}

TEST_F(TextIoTest, CharactersCp932CannotHoldAreNamedBeforeTheFileIsWritten) {
  Row(1, RowType::Normal, {"𠮷野家", "", "1"});
  Row(2, RowType::Normal, {"普通"});
  Row(3, RowType::Normal, {"笑顔😀", "", "", "", "", "", "❤\uFE0F"});
  const QString file = dir.File("odd.csv");
  // The message counts four characters over three cells and names each cell by row and column. Row
  // 2 is plain and is left out.
  const QString question =
      "シフトＪＩＳ（ＣＰ９３２）で表せない文字が４文字あります。\r（１行目の品名１、３行目の品名１、"
      "３行目の摘要）\r\rこれらの文字は「？」として出力されます。よろしいですか？";

  // No: nothing is written and nothing said to be done.
  answers.Answer(MsgAnswer::Yes);  // Tio1's question
  // The answers are consumed in order: Yes to Tio1's question, then No to the CP932 question, so
  // the file is never created.
  answers.Answer(MsgAnswer::No);
  answerDialog = [&](TextIoRequest& r) { r.fileName = file; };
  RunCommand("tio", "amo");
  EXPECT_EQ(answers.Last().title, "■ 「明細入力」テキスト出力 ■");
  EXPECT_EQ(answers.Last().text, question);
  EXPECT_EQ(int(answers.Last().buttons), int(MsgButtons::YesNo));
  EXPECT_FALSE(QFile::exists(file));

  // Yes: written with "？" in their places.
  answers.boxes.clear();
  answers.Answer(MsgAnswer::Yes);  // Tio1's question; Run answers the next Yes
  Run("amo", file, 3, 3);
  // Three boxes: Tio1's question, the CP932 question and the completion.
  ASSERT_EQ(answers.boxes.size(), 3);
  EXPECT_EQ(answers.boxes[1].text, question);
  EXPECT_EQ(answers.Last().text, "「明細入力」テキスト出力を完了しました。");
  // Separator 3 and delimiter 3 give unquoted tab-separated fields, with 𠮷 written as a single
  // "？".
  EXPECT_TRUE(FromCp932(FileBytes(file)).startsWith("+\t？野家\t\t1"));
}

TEST_F(TextIoTest, AUtf8FileWithoutAByteOrderMarkIsReadAsUtf8) {
  const QString file = dir.File("utf8.csv");
  // The bytes are plain UTF-8 with no byte order mark; the amount reads back as 100, which is 1 ×
  // 100.
  WriteBytes(file, QString::fromUtf8("+,見積書,,1,,100,100\r\n").toUtf8());
  Run("ami", file, 1, 3);
  EXPECT_EQ(answers.Last().text, "「明細入力」テキスト入力を完了しました。");
  EXPECT_EQ(Detail().Text(Col::kName1, 1), "見積書");
  EXPECT_EQ(Detail().Text(Col::kAmount, 1), "100");
}

// Every refusal shows Tio1's question and then one error box naming the first bad line, and the
// sheet and DocModified stay unchanged.
TEST_F(TextIoTest, BadFilesAreRefusedWithNothingChanged) {
  Row(1, RowType::Normal, {"既存", "", "2", "", "10", "20"});
  const QString before = Rows(500);
  struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
  };
  const QString end = "\r\rテキスト入力は行われませんでした。";
  // The binary case passes an explicit size so embedded NUL bytes stay in the array. The literal
  // is split so \x7F does not take the following hex letter into its escape.
  const QList<Case> cases = {
      {"binary.csv", QByteArray("\"a\",\"b\"\r\n\x7F" "ELF\0\0", 14),
       "テキストファイルではないため、読み込めません。\r（２行目）" + end},
      {"sjis.csv", QByteArray("\"a\"\r\n\"b\"\r\n\"\x85\x40\"\r\n"),
       "シフトＪＩＳ（ＣＰ９３２）とＵＴＦ－８のどちらの文字としても読めないデータがあるため、"
       "読み込めません。\r（３行目）" + end},
      {"quote.csv", "\"+\",\"ok\"\r\n\"+\",\"open\r\n\"+\",\"x\"\r\n",
       "テキスト区切り記号が閉じていない行があるため、読み込めません。\r（２行目）" + end},
      {"long.csv", "\"+\"," + QByteArray(200000, 'a') + "\r\n",
       "長すぎる行があるため、読み込めません。\r（１行目）" + end},
  };
  for (const Case& c : cases) {
    const QString file = dir.File(QString::fromLatin1(c.name));
    WriteBytes(file, c.bytes);
    answers.boxes.clear();
    Run("ami", file, 1, 1);
    ASSERT_EQ(answers.boxes.size(), 2) << c.name;  // the question, then the refusal
    EXPECT_EQ(answers.Last().title, "■ 「明細入力」テキスト入力 ■");
    EXPECT_EQ(answers.Last().text, c.text) << c.name;
    EXPECT_EQ(int(answers.Last().icon), int(MsgIcon::Error));
    EXPECT_EQ(Rows(500), before) << c.name;
    EXPECT_FALSE(App().DocModified) << c.name;
  }

  // A missing file asks to retry; No ends without a change.
  answers.boxes.clear();
  // Yes to Tio1's question, then No to the retry question that the missing file raises, so two
  // boxes are shown.
  answers.Answer(MsgAnswer::Yes);
  answerDialog = [&](TextIoRequest& r) { r.fileName = dir.File("none.csv"); };
  answers.Answer(MsgAnswer::No);
  RunCommand("tio", "ami");
  ASSERT_EQ(answers.boxes.size(), 2);
  EXPECT_EQ(answers.Last().text, "テキスト入力中にエラーが発生しました。\r\r再試行しますか？");
  EXPECT_EQ(Rows(500), before);
  EXPECT_FALSE(App().DocModified);
}

TEST_F(TextIoTest, AFileOfMoreThan500LinesFillsTheSheetToRow500) {
  QByteArray bytes;
  // There are 700 lines. Row 1 is taken, so 品1 to 品499 fill rows 2 to 500 and the remaining lines
  // are dropped.
  for (int i = 1; i <= 700; ++i) bytes += "+,品" + QByteArray::number(i) + ",1,,100\r\n";
  const QString file = dir.File("many.csv");
  WriteBytes(file, ToCp932(QString::fromUtf8(bytes)));
  Row(1, RowType::Normal, {"既存"});
  Run("ami", file, 1, 3);
  EXPECT_EQ(answers.Last().text, "「明細入力」テキスト入力を完了しました。");
  EXPECT_EQ(Detail().Text(Col::kName1, 2), "品1");
  EXPECT_EQ(Detail().Text(Col::kName1, 500), "品499");
}

TEST_F(TextIoTest, ListExportWritesEveryColumnButTheKey) {
  Sheet& list = Docs().List();
  list.SetMaxRows(2);
  for (int row = 1; row <= 2; ++row)
    for (int col = 1; col <= list.MaxCols(); ++col)
      list.SetText(col, row, QStringLiteral("案%1-%2").arg(row).arg(col));
  const QString file = dir.File("list.txt");
  Run("aso", file, 3, 3);
  const QString text = FromCp932(FileBytes(file));
  // Two rows split into three pieces, the last one empty after the final CRLF.
  const QStringList lines = text.split("\r\n");
  ASSERT_EQ(lines.size(), 3);
  // One column fewer than MaxCols is written, and no "-MaxCols" text appears, so the omitted
  // column is the last one.
  EXPECT_EQ(lines[0].split('\t').size(), list.MaxCols() - 1);
  EXPECT_TRUE(lines[1].startsWith("案2-1\t案2-2"));
  EXPECT_FALSE(text.contains(QStringLiteral("-%1").arg(list.MaxCols())));
}

// An export over an earlier file on a full disk: the earlier file stays as it
// was, the retry question says why, and nothing claims the export was done.
TEST_F(TextIoTest, AnExportOntoAFullDiskKeepsTheEarlierFileAndSaysWhy) {
  Sheet& list = Docs().List();
  list.SetMaxRows(1);
  list.SetText(1, 1, QStringLiteral("案件"));
  Row(1, RowType::Normal, {QStringLiteral("品名")});
  const struct {
    const char* sub;
    const char* name;
    test::DiskFault::At at;
  } cases[] = {
      {"aso", "「一覧選択」テキスト出力", test::DiskFault::AtWrite},
      {"amo", "「明細入力」テキスト出力", test::DiskFault::AtSync},
  };
  // The list export fails at the write and the detail export at the sync. In both cases the
  // earlier bytes must survive two failed attempts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub);
    const QString file = dir.File(QStringLiteral("%1.csv").arg(QLatin1String(c.sub)));
    const QByteArray earlier = QByteArrayLiteral("earlier,export\r\n");
    WriteBytes(file, earlier);
    answers.boxes.clear();
    // The fault stays active for the scope of the loop body and fails with ENOSPC.
    test::DiskFault disk(c.at, ENOSPC);
    answerDialog = [=](TextIoRequest& r) { r.fileName = file; };
    answers.Answer(MsgAnswer::Yes);  // overwrite the earlier file
    answers.Answer(MsgAnswer::Yes);  // try again
    // Yes overwrites the earlier file and Yes retries after the first failure. This No ends the
    // command after the second failure.
    answers.Answer(MsgAnswer::No);
    RunCommand(QStringLiteral("tio"), QString::fromLatin1(c.sub));
    EXPECT_EQ(FileBytes(file), earlier);
    EXPECT_EQ(test::DiskFault::Met(), 2);  // the write was tried again after Yes
    // Three boxes: the overwrite question and the two identical retry questions.
    ASSERT_EQ(answers.boxes.size(), 3);
    EXPECT_TRUE(answers.boxes[0].text.startsWith(QStringLiteral("既存の「")));
    const QString title = QStringLiteral("■ %1 ■").arg(QString::fromUtf8(c.name));
    for (int i : {1, 2}) {
      EXPECT_EQ(answers.boxes[i].title, title);
      EXPECT_EQ(answers.boxes[i].text,
                QStringLiteral("テキスト出力中にエラーが発生しました。\r"
                               "（原因：ディスクの空き容量が不足しています。"
                               "不要なファイルを削除するなどして、空き容量を確保してください）"
                               "\r\r再試行しますか？"));
    }
  }
}

TEST_F(TextIoTest, MasterColumnsByKindAndAMasterReadBackEqualsItself) {
  const QList<std::pair<int, QList<int>>> kinds = {
      {200, {1, 2, 3, 4, 5, 6, 7}}, {301, {2, 3, 4, 5, 6, 7, 8, 9}}, {302, {2, 3, 5, 6}},
      {303, {2, 3, 6}}, {305, {2, 3, 6}}, {306, {2}}, {101, {1}}, {401, {1}}};
  for (const auto& [kind, cols] : kinds) EXPECT_EQ(MasterTextColumns(kind), cols) << kind;

  // Each line has the kind in column 1 and then columns 2 to 9, matching kind 301's columns.
  // "品A,1" checks that a comma survives separator 1 with delimiter 1.
  const QString clip = "3\t品A,1\t二\t個\t1,000\t摘\t8\t1,200\t700\r\n3\t品B\t\t式\t50\t\t\t\t";
  Sheet sheet;
  MasterEditor editor(sheet, 301, MasterDialogMode::Edit, 3);
  editor.Open(clip, Detail(), DetailSheetDefaults{});
  SetEditedMaster(&editor);
  const QString file = dir.File("master.txt");
  Run("mso", file, 1, 1);
  EXPECT_EQ(answers.Last().text, "「マスタ」テキスト出力を完了しました。");
  // The export range ends at row 2, the last of the two entries.
  ASSERT_EQ(dialogs.last().endRow, 2);

  Sheet other;
  MasterEditor empty(other, 301, MasterDialogMode::Edit, 3);
  empty.Open(QString(), Detail(), DetailSheetDefaults{});
  SetEditedMaster(&empty);
  Run("msi", file, 1, 1);
  EXPECT_EQ(answers.Last().text, "「マスタ」テキスト入力を完了しました。");
  EXPECT_EQ(empty.StoredClip(), clip);
  EXPECT_TRUE(empty.Modified());
  // Three rows: the two imported entries and the empty row after them.
  EXPECT_EQ(other.MaxRows(), 3);  // one empty row stays at the end
}

}  // namespace

namespace {

// Texts that are no number land in no number column of a master: blanked as
// the detail import blanks them, and counted in a box before the completion.
TEST_F(TextIoTest, AMasterImportBlanksNonNumbersInNumberColumnsAndSaysHowMany) {
  const QString file = dir.File("items.txt");
  // 品名１, 品名２, 単位, 単価, 摘要, 個別税率, 標準価格, 原価単価.
  WriteBytes(file, ToCp932("品A,二,個,abc,摘,8,1200,x\r\n品B,,式,1500,abc,税,0,\r\n"));
  Sheet sheet;
  MasterEditor editor(sheet, 301, MasterDialogMode::Edit, 3);
  editor.Open(QString(), Detail(), DetailSheetDefaults{});
  SetEditedMaster(&editor);
  Run("msi", file, 1, 3);
  ASSERT_GE(answers.boxes.size(), 2);
  // The warning is the second-to-last box, shown just before the completion.
  const auto& warning = answers.boxes.at(answers.boxes.size() - 2);
  EXPECT_EQ(warning.title, "■ 「マスタ」テキスト入力 ■");
  EXPECT_EQ(warning.text, "数値の項目に数値ではないデータが 3 件あったため、空欄にしました。");
  EXPECT_EQ(warning.icon, MsgIcon::Warning);
  EXPECT_EQ(answers.Last().text, "「マスタ」テキスト入力を完了しました。");
  // Texts stay in text columns; the 0 is blank as in a detail row.
  EXPECT_EQ(editor.StoredClip(), "3\t品A\t二\t個\t\t摘\t8\t1200\t\r\n3\t品B\t\t式\t1500\tabc\t\t\t");
}

TEST_F(TextIoTest, AMasterImportStopsAtTheLimitOfEntries) {
  App().MaxMastersPerCategory = 5;
  Sheet sheet;
  MasterEditor editor(sheet, 101, MasterDialogMode::Edit, 0);
  editor.Open("一\r\n二\r\n三", Detail(), DetailSheetDefaults{});
  ASSERT_EQ(sheet.MaxRows(), 4);  // the empty row at the end
  // The limit is 5 and 3 entries are present, so only 四 and 五 fit out of the four offered. The
  // empty row is dropped at the limit, leaving 5 rows.
  EXPECT_EQ(editor.AppendEntries({{"四"}, {"五"}, {"六"}, {"七"}}, MasterTextColumns(101)), 2);
  EXPECT_EQ(sheet.MaxRows(), 5);  // at the limit: no empty row
  EXPECT_EQ(editor.StoredClip(), "一\r\n二\r\n三\r\n四\r\n五");
  EXPECT_EQ(editor.AppendEntries({{"八"}}, MasterTextColumns(101)), 0);
  // Restores the limit changed at the top of this test.
  InitLimitsAndTables();
}

}  // namespace
