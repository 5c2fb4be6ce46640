// Text import and export through the real windows offscreen: the detail rows
// of one document file written with "," and '"' and read into another one,
// with every delimiter, none included, texts holding quotation marks and
// amounts holding separators; the list written and read back as CP932 and
// into the same fields; a UTF-8 file read as UTF-8; a master written from the
// master dialog and read back into it; and a file that is no text refused.
#include "gui/auxiliary/text_io_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/calc/detail_layout.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/auxiliary/text_delimited.h"
#include "core/auxiliary/text_io.h"
#include "core/masters/master_commands.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/text_utils.h"
#include "gui/masters/master_dialog.h"
#include "support/fake_environment.h"
#include "support/gui_keys.h"
#include "support/program_run.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "support/temp_settings.h"

namespace lks::test {
namespace {

namespace Col = DetailCol;

class TextIoWindowTest : public ::testing::Test {
 protected:
  // program_ is declared first, so its folder exists when env_ is built.
  TextIoWindowTest() : env_(QDateTime(QDate(2024, 6, 15), QTime(9, 0)), program_.Folder()) {}
  // run_ is reset first, so the program's run ends before the shared documents, settings and
  // master context are cleared.
  ~TextIoWindowTest() override {
    run_.reset();
    Docs().SetUp();
    ApplySettingsDefaults();
    Master() = MasterContext();
  }

  void Trigger(const char* action) {
    auto* a = main_->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    // A disabled action triggers nothing. The test stops here rather than wait for a dialog that
    // would never open.
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
    Settle();
  }

  template <typename T>
  static std::unique_ptr<QTimer> When(std::function<void(T&)> drive, bool* opened) {
    return WhenModal<T>(std::move(drive), opened);
  }

  // Fills Tio1 and presses 決定, after answering its question with Yes.
  std::function<void(gui::TextIoDialog&)> Fill(const QString& file, int sep, int delim,
                                               const char* shot = nullptr) {
    // sep and delim are counted from 1 and the combo indexes from 0. Yes is queued before ok
    // because ok asks its question straight away.
    return [this, file, sep, delim, shot](gui::TextIoDialog& d) {
      d.FileName()->setText(file);
      d.Separator()->setCurrentIndex(sep - 1);
      d.Delimiter()->setCurrentIndex(delim - 1);
      Settle();
      if (shot) SaveShot(&d, QString::fromLatin1(shot));
      Answers().Answer(MsgAnswer::Yes);
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    };
  }

  void RunTio(const char* action, const QString& file, int sep, int delim,
              const char* shot = nullptr) {
    bool opened = false;
    // Armed before Trigger, since the dialog opens inside the action.
    auto poll = When<gui::TextIoDialog>(Fill(file, sep, delim, shot), &opened);
    Trigger(action);
    EXPECT_TRUE(opened) << action;
  }

  // One file for each delimiter, so each export can be read back later in the test.
  QString Exported(int delim) { return files_.File(QStringLiteral("明細%1.csv").arg(delim)); }
  // The stored columns of rows 1..last as one clip text, compared whole before and after.
  static QString DetailRows(int last) { return Docs().Detail().ClipText(1, 1, Col::kStoredCount, last); }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    // An unreadable file gives empty bytes, which the checks that follow then reject.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  ScriptedAnswerer& Answers() { return run_->answers; }

  TempFolder program_;
  FakeEnvironment env_;
  TempSettings settings_;
  TempFolder files_;
  std::unique_ptr<ProgramRun> run_;
  gui::MainWindow* main_ = nullptr;
};

TEST_F(TextIoWindowTest, DetailsWrittenWithCommaAndQuotesReadIntoAnotherDocumentFile) {
  main_ = StartAndEnter(run_);
  ASSERT_NE(main_, nullptr);
  // Ctrl+F12 shows the detail screen aam.
  QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main_->ShownScreen(), "aam");
  Sheet& detail = Docs().Detail();
  // "A,B" holds the separator, so its field needs quotation marks. Row 1's amount is 3 x 1000 =
  // "3,000".
  const QList<QStringList> typed = {{"A,B", "3", "1000", "700"}, {"ボルト", "12", "150", "90"}};
  for (int i = 0; i < typed.size(); ++i) {
    ASSERT_TRUE(detail.EnterText(Col::kName1, i + 1, typed[i][0]));
    ASSERT_TRUE(detail.EnterText(Col::kQuantity, i + 1, typed[i][1]));
    ASSERT_TRUE(detail.EnterText(Col::kUnitPrice, i + 1, typed[i][2]));
    ASSERT_TRUE(detail.EnterText(Col::kCostPrice, i + 1, typed[i][3]));
  }
  // The subtotal goes to row 3, just below the two typed rows.
  ActivateCell(detail, Col::kName1, 3);
  Trigger("mnu_r23");  // a subtotal row below them
  const int last = 3;
  ASSERT_EQ(detail.Text(Col::kRowType, last), "S");
  const QString before = DetailRows(last);
  ASSERT_EQ(detail.Text(Col::kAmount, 1), "3,000");
  Trigger("tbr_sve");
  // The totals of the saved document in list row 1, compared later with those of the document read
  // in.
  const QString totals = Docs().List().ClipText(list_col::kTotalWithTax, 1, list_col::kTax, 1);

  const QString file = files_.File("明細.csv");
  Answers().boxes.clear();
  // Separator 1 with delimiter 1 quotes every field, empty ones included, as the expected start
  // shows.
  RunTio("mnu_tio_amo", file, 1, 1, "tio1_detail_export");
  // Two boxes: the question before writing and the completion message.
  ASSERT_EQ(Answers().boxes.size(), 2);
  EXPECT_EQ(Answers().boxes[0].text,
            "「" + file + "」のファイル名で「明細入力」テキスト出力します。\r\rよろしいですか？");
  EXPECT_EQ(Answers().Last().text, "「明細入力」テキスト出力を完了しました。");
  const QByteArray bytes = Bytes(file);
  EXPECT_TRUE(bytes.startsWith(ToCp932("\"+\",\"A,B\",\"\",\"3.0\",\"\",\"1,000\",\"3,000\""))) << FromCp932(bytes).toStdString();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // One CRLF for each row. Two item rows and the subtotal row give 3.
  EXPECT_EQ(bytes.count("\r\n"), last);

  // Another document file: the rows come back where they were, amounts and all.
  Trigger("mnu_fil_new");
  // The new document file is list row 2, so its totals are read from row 2 after the save.
  ASSERT_EQ(Docs().List().MaxRows(), 2);
  ASSERT_EQ(detail.Text(Col::kName1, 1), "");
  RunTio("mnu_tio_ami", file, 1, 1, "tio1_detail_import");
  EXPECT_EQ(Answers().Last().text, "「明細入力」テキスト入力を完了しました。");
  EXPECT_EQ(DetailRows(last), before);
  EXPECT_EQ(detail.Text(Col::kName1, 1), "A,B");
  // The active row ends just below the last row read.
  EXPECT_EQ(detail.ActiveRow(), last + 1);
  EXPECT_TRUE(App().DocModified);
  Trigger("tbr_sve");
  EXPECT_EQ(Docs().List().ClipText(list_col::kTotalWithTax, 2, list_col::kTax, 2), totals);

  // A file that is no text: refused, the rows stay as they are.
  const QString binary = files_.File("picture.csv");
  QFile b(binary);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  b.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  b.close();
  Answers().boxes.clear();
  RunTio("mnu_tio_ami", binary, 1, 1);
  ASSERT_EQ(Answers().boxes.size(), 2);
  EXPECT_EQ(Answers().Last().title, "■ 「明細入力」テキスト入力 ■");
  EXPECT_EQ(Answers().Last().text,
            "テキストファイルではないため、読み込めません。\r（２行目）\r\rテキスト入力は行われませんでした。");
  EXPECT_EQ(DetailRows(last), before);
  // The refused read leaves the document unchanged, as it was after the save.
  EXPECT_FALSE(App().DocModified);
}

TEST_F(TextIoWindowTest, TheListWrittenAsTextReadsBackAsCp932) {
  main_ = StartAndEnter(run_);
  ASSERT_NE(main_, nullptr);
  // F12 without Ctrl shows the format screen aaf, whose title becomes the first list column.
  QTest::keyClick(main_, Qt::Key_F12);
  ASSERT_EQ(main_->ShownScreen(), "aaf");
  ASSERT_TRUE(Docs().Format().EnterText(FormatRow::kValueCol, FormatRow::kTitle,
                                        QStringLiteral("表計算の案件")));
  Trigger("tbr_sve");
  QTest::keyClick(main_, Qt::Key_F11);
  ASSERT_EQ(main_->ShownScreen(), "aas");
  const QString file = files_.File("一覧.txt");
  // Separator 3 with delimiter 3 gives tab-separated fields without quotation marks, as the
  // expected text shows.
  RunTio("mnu_tio_aso", file, 3, 3, "tio1_list_export");
  EXPECT_EQ(Answers().Last().text, "「一覧選択」テキスト出力を完了しました。");
  bool ok = false;
  // ok reports whether the bytes decode as CP932.
  const QString text = FromCp932(Bytes(file), &ok);
  ASSERT_TRUE(ok);
  const Sheet& list = Docs().List();
  QStringList cells;
  // Every list column but the last is written in order, as the single line of the single document.
  for (int col = 1; col < list.MaxCols(); ++col) cells << list.Text(col, 1);
  EXPECT_EQ(text, cells.join('\t') + "\r\n");
  EXPECT_TRUE(text.startsWith(QStringLiteral("表計算の案件\t")));
  EXPECT_TRUE(text.contains(QStringLiteral("2024/06/15")));
  EXPECT_FALSE(text.contains(list.Text(list.MaxCols(), 1)));  // the key is not written
}

TEST_F(TextIoWindowTest, DetailsWrittenWithEveryDelimiterReadBackIntoTheSameCells) {
  main_ = StartAndEnter(run_);
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main_->ShownScreen(), "aam");
  Sheet& detail = Docs().Detail();
  // As the office types them: an inch mark, an apostrophe, a comma, amounts
  // in the thousands.
  const QList<QStringList> typed = {{"1/2\" パイプ", "it's", "3", "1000"},
                                    {"全角数字", "A,B \"特\"", "12", "1500"}};
  for (int i = 0; i < typed.size(); ++i) {
    ASSERT_TRUE(detail.EnterText(Col::kName1, i + 1, typed[i][0]));
    ASSERT_TRUE(detail.EnterText(Col::kRemark, i + 1, typed[i][1]));
    ASSERT_TRUE(detail.EnterText(Col::kQuantity, i + 1, typed[i][2]));
    ASSERT_TRUE(detail.EnterText(Col::kUnitPrice, i + 1, typed[i][3]));
  }
  ActivateCell(detail, Col::kName1, 3);
  Trigger("mnu_r23");  // a subtotal row below them
  const int last = 3;
  const QString before = DetailRows(last);
  // 12 x 1500 = 18,000, and the subtotal row adds 3,000 + 18,000 = 21,000.
  ASSERT_EQ(detail.Text(Col::kAmount, 2), "18,000");
  ASSERT_EQ(detail.Text(Col::kAmount, 3), "21,000");
  Trigger("tbr_sve");

  // Separator 1 with each of the three delimiters, each export to its own file.
  for (int delim = 1; delim <= 3; ++delim) {
    SCOPED_TRACE(delim);
    Answers().boxes.clear();
    RunTio("mnu_tio_amo", Exported(delim), 1, delim);
    ASSERT_EQ(Answers().Last().text, "「明細入力」テキスト出力を完了しました。");
  }
  // Delimiter 3 quotes only the fields that hold the comma. The amounts get quotation marks, while
  // the inch mark of 1/2" and the apostrophe stay bare.
  EXPECT_TRUE(Bytes(Exported(3)).startsWith(
      ToCp932("+,1/2\" パイプ,,3.0,,\"1,000\",\"3,000\",it's")))
      << FromCp932(Bytes(Exported(3))).toStdString();

  // Each file into a new document file: the same cells, amounts and all.
  for (int delim = 1; delim <= 3; ++delim) {
    SCOPED_TRACE(delim);
    // A new document file each round, saved at the end of the round, so each read starts from
    // empty rows.
    Trigger("mnu_fil_new");
    ASSERT_EQ(detail.Text(Col::kName1, 1), "");
    Answers().boxes.clear();
    RunTio("mnu_tio_ami", Exported(delim), 1, delim);
    EXPECT_EQ(Answers().Last().text, "「明細入力」テキスト入力を完了しました。");
    EXPECT_EQ(DetailRows(last), before);
    EXPECT_EQ(detail.Text(Col::kName1, 1), "1/2\" パイプ");
    // The unit price comes back formatted with its thousands separator.
    EXPECT_EQ(detail.Text(Col::kUnitPrice, 2), "1,500");
    Trigger("tbr_sve");
  }

  // A UTF-8 file without a byte-order mark, as other programs write it.
  const QString utf8 = files_.File("utf8.csv");
  QFile u(utf8);
  ASSERT_TRUE(u.open(QIODevice::WriteOnly));
  // UTF-8 bytes with no byte-order mark, read below with delimiter 3.
  u.write(QString::fromUtf8("+,見積書,,1,,100,100\r\n").toUtf8());
  u.close();
  Trigger("mnu_fil_new");
  RunTio("mnu_tio_ami", utf8, 1, 3);
  EXPECT_EQ(Answers().Last().text, "「明細入力」テキスト入力を完了しました。");
  EXPECT_EQ(detail.Text(Col::kName1, 1), "見積書");
  EXPECT_EQ(detail.Text(Col::kAmount, 1), "100");
}

TEST_F(TextIoWindowTest, TheListWrittenWithEveryDelimiterReadsBackIntoTheSameFields) {
  main_ = StartAndEnter(run_);
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main_->ShownScreen(), "aam");
  Sheet& detail = Docs().Detail();
  ASSERT_TRUE(detail.EnterText(Col::kName1, 1, QStringLiteral("品")));
  ASSERT_TRUE(detail.EnterText(Col::kQuantity, 1, QStringLiteral("3")));
  // 3 x 12345 = 37,035, so the list's amounts carry a thousands separator, which the check on the
  // cells requires.
  ASSERT_TRUE(detail.EnterText(Col::kUnitPrice, 1, QStringLiteral("12345")));
  QTest::keyClick(main_, Qt::Key_F12);
  ASSERT_EQ(main_->ShownScreen(), "aaf");
  // The title holds an inch mark, a comma and apostrophes, so the first field tests quoting under
  // each delimiter.
  ASSERT_TRUE(Docs().Format().EnterText(FormatRow::kValueCol, FormatRow::kTitle,
                                        QStringLiteral("1/2\" 配管, 'A'工区")));
  Trigger("tbr_sve");
  QTest::keyClick(main_, Qt::Key_F11);
  ASSERT_EQ(main_->ShownScreen(), "aas");
  const Sheet& list = Docs().List();
  QStringList cells;
  for (int col = 1; col < list.MaxCols(); ++col) cells << list.Text(col, 1);
  ASSERT_TRUE(cells.join(QString()).contains(QLatin1Char(','))) << "amounts hold separators";
  for (int delim = 1; delim <= 3; ++delim) {
    SCOPED_TRACE(delim);
    const QString file = files_.File(QStringLiteral("一覧%1.csv").arg(delim));
    RunTio("mnu_tio_aso", file, 1, delim);
    EXPECT_EQ(Answers().Last().text, "「一覧選択」テキスト出力を完了しました。");
    // The read expects as many fields as the sheet has written columns, and its first row must
    // equal the cells.
    const TextReadResult read = ReadDelimitedFile(file, TextSeparatorChar(1),
                                                  TextDelimiterChar(delim), int(cells.size()), 10);
    ASSERT_TRUE(read.ok());
    // One line for each list row.
    ASSERT_EQ(read.lineCount, list.MaxRows());
    EXPECT_EQ(read.rows.first(), cells);
    // No line has more fields than the sheet has columns.
    const TextReadResult wide = ReadDelimitedFile(file, TextSeparatorChar(1),
                                                  TextDelimiterChar(delim), int(cells.size()) + 5, 10);
    // Asking for 5 more fields gives 5 empty ones, so no line carries a stray field split from a
    // quoted value.
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide.rows.first().mid(cells.size()), QStringList(5));
  }
}

TEST_F(TextIoWindowTest, AMasterWrittenFromTheMasterDialogReadsBackAsItself) {
  main_ = StartAndEnter(run_);
  ASSERT_NE(main_, nullptr);
  QTest::keyClick(main_, Qt::Key_F12, Qt::ControlModifier);
  ASSERT_EQ(main_->ShownScreen(), "aam");
  Docs().Detail().SetActiveCell(Col::kName1, 1);
  const QString file = files_.File("master.csv");
  QString written;

  // Edit the item-row master, write it out, leave without keeping it.
  bool masterOpened = false;
  std::unique_ptr<QTimer> tio;
  bool tioOpened = false;
  // The outer timer drives the master dialog while it is modal. It fills the dialog, writes it out
  // and closes it without keeping the changes.
  auto poll = When<gui::MasterDialog>(
      [&](gui::MasterDialog& d) {
        Sheet& sheet = d.ListSheet();
        // Entries hold commas and apostrophes. Empty strings are skipped, so those cells stay
        // blank.
        const QList<QStringList> entries = {{"品A,1", "二", "個", "1000", "摘,要", "8", "1200", "700"},
                                            {"品B", "", "式", "50", "", "", "", ""},
                                            {"品C 'x'", "三", "", "", "", "", "", "5"}};
        for (int i = 0; i < entries.size(); ++i) {
          // Row 1 is there at once, and each later entry first adds a row through newRow.
          if (i > 0) QTest::mouseClick(d.findChild<QPushButton*>("newRow"), Qt::LeftButton);
          for (int j = 0; j < entries[i].size(); ++j) {
            if (!entries[i][j].isEmpty()) {
              // Entry column j goes to sheet column j + 2.
              ASSERT_TRUE(sheet.EnterText(j + 2, i + 1, entries[i][j]));
            }
          }
        }
        // The stored form before the export, which the read-back must equal.
        written = d.Editor().StoredClip();
        // The text dialog's timer is armed before textOut, which opens that dialog.
        tio = When<gui::TextIoDialog>(Fill(file, 1, 1, "tio1_master_export"), &tioOpened);
        QTest::mouseClick(d.findChild<QPushButton*>("textOut"), Qt::LeftButton);
        Settle();
        // No declines to keep the changes, so the master is still empty in the second round.
        Answers().Answer(MsgAnswer::No);  // do not keep the changes
        d.reject();
      },
      &masterOpened);
  Answers().AnswerSelect(0);  // category 1
  Trigger("mnu_mas_edt");
  ASSERT_TRUE(masterOpened);
  ASSERT_TRUE(tioOpened);
  // Three entries in the stored form, one for each filled row.
  EXPECT_EQ(CountMasterEntries(written), 3);
  // At least the question and the completion box of the export.
  EXPECT_TRUE(Answers().boxes.size() >= 2);

  // Open it again (empty), read the file in and keep it.
  masterOpened = tioOpened = false;
  QString readBack;
  poll = When<gui::MasterDialog>(
      [&](gui::MasterDialog& d) {
        // No used rows shows that the first round's edits were not kept.
        EXPECT_EQ(d.Editor().LastUsedRow(), 0);
        tio = When<gui::TextIoDialog>(Fill(file, 1, 1, "tio1_master_import"), &tioOpened);
        QTest::mouseClick(d.findChild<QPushButton*>("textIn"), Qt::LeftButton);
        Settle();
        EXPECT_EQ(Answers().Last().text, "「マスタ」テキスト入力を完了しました。");
        // The read marks the editor changed, and ok then keeps it.
        EXPECT_TRUE(d.Editor().Modified());
        readBack = d.Editor().StoredClip();
        QTest::mouseClick(d.findChild<QPushButton*>("ok"), Qt::LeftButton);
      },
      &masterOpened);
  Answers().AnswerSelect(0);  // category 1
  Trigger("mnu_mas_edt");
  ASSERT_TRUE(masterOpened);
  ASSERT_TRUE(tioOpened);
  // The read gives back exactly the stored form that was written out.
  EXPECT_EQ(readBack, written);
  EXPECT_EQ(EditedMaster(), nullptr);  // the dialog is gone
}

}  // namespace
}  // namespace lks::test
