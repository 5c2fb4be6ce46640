// The command-line PDF mode of the real program (build/src/lks50 --pdf): one
// PDF per document of a group, equal in text to what ＰＤＦ出力 of the
// preview window writes; the error cases exit non-zero and leave the data
// files as they were.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "test_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/documents/data_dispatch.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/apply_defaults.h"
#include "core/masters/settings_files.h"
#include "core/print/batch_pdf.h"
#include "core/print/print_request.h"
#include "core/shell/app_state.h"
#include "core/store/data_files.h"
#include "gui/print/preview_window.h"
#include "support/pdf_tools.h"
#include "support/qt_printers.h"
#include "support/recording_feedback.h"
#include "support/sample_document.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

// exitCode stays -1 when the process does not finish within the wait, and becomes -2 when it does
// not exit normally.
struct ProcessResult {
  int exitCode = -1;
  QString out, err;
};

class CommandLinePdfTest : public ::testing::Test {
 protected:
  // The tests compare text extracted by pdftotext, so they are skipped without it. Data files 0
  // and 2 are created in the temporary data folder with group 2 current. The data loaders are
  // installed only if "aax" is not yet registered in this process.
  void SetUp() override {
    if (PdfTool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    InitLimitsAndTables();
    ApplyDefaults();
    App().DataFolder = data.Path();
    RebuildDataFilePaths();
    App().CurrentGroup = 2;
    ASSERT_TRUE(CreateDataFile(0));
    ASSERT_TRUE(CreateDataFile(2));
    if (!HasLoader(QStringLiteral("aax"))) InstallDataSubsystem();
    // Three documents of group 2; the last title holds characters no file
    // name takes.
    const QStringList titles{QStringLiteral("本社空調更新工事"), QStringLiteral("倉庫照明ＬＥＤ化"),
                             QStringLiteral("配管/修理:A*B?\"<1>|")};
    // Documents No.101 to No.103 are added in the title order. ASSERT_NO_FATAL_FAILURE stops SetUp
    // when an ASSERT inside AddDocument failed.
    for (int i = 0; i < titles.size(); ++i)
      ASSERT_NO_FATAL_FAILURE(AddDocument(QStringLiteral("No.%1").arg(101 + i), titles[i]));
    // Hashes are taken after all documents are saved, as the baseline the command-line run must
    // leave unchanged. Index 1, for a file never created, hashes empty, but it keeps hashes[i]
    // aligned with DataFilePaths[i].
    for (int i = 0; i <= 2; ++i) hashes.append(Hash(App().DataFilePaths[i]));
  }
  // A saved document of group 2 with the № and title; its key joins keys.
  void AddDocument(const QString& number, const QString& title) {
    // Creates the record, appends its key, fills the sheets with sample data, and writes the title
    // and number. It then reloads the list and activates the row holding the new key, so
    // SaveDocFromSheets writes into that record.
    const NewDocRecord record = CreateDocRecord();
    ASSERT_TRUE(record.ok);
    keys.append(record.key);
    // The second argument grows with the number of keys, giving 10, 20 and 30 for the first three
    // documents.
    FillSampleDocument(Docs(), 1, 10 * int(keys.size()), 10);
    SetCellText(Docs().Format(), FormatRow::kValueCol, FormatRow::kTitle, title);
    SetCellText(Docs().Customer(), 1, customer_row::kNumber, number);
    ASSERT_TRUE(LoadDocList());
    Sheet& list = Docs().List();
    for (int row = 1; row <= list.MaxRows(); ++row)
      if (GetCellText(list, list_col::kKey, row) == record.key) list.SetActiveCell(1, row);
    ASSERT_TRUE(SaveDocFromSheets());
  }
  // Print settings and the document sheets are reset so the next test starts from defaults.
  void TearDown() override {
    ApplySettingsDefaults();
    Docs().SetUp();
  }
  // Returns an empty array when the file cannot be opened, which is the case for a data file never
  // created.
  static QByteArray Hash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  void ExpectDataUntouched() {
    EXPECT_EQ(Hash(App().DataFilePaths[0]), hashes[0]);
    EXPECT_EQ(Hash(App().DataFilePaths[2]), hashes[2]);
    // A leftover "-journal" file next to the group file would mean a write transaction was started
    // there.
    EXPECT_FALSE(QFile::exists(App().DataFilePaths[2] + QStringLiteral("-journal")));
  }
  // The child gets a temporary HOME and XDG_CONFIG_HOME, so its settings reads and writes stay
  // inside the test folder. DISPLAY and the Qt platform variable are removed. After two minutes
  // without finishing, the result keeps exit code -1.
  ProcessResult Run(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.Path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.File(QStringLiteral(".config")));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the mode needs no display of its own
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LKS_BINARY_DIR "/src/lks50"), args);
    ProcessResult r;
    if (!p.waitForFinished(120000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
  }
  // The arguments every case shares: PDF mode, the temporary data folder and group 2.
  QStringList Base() const {
    return {QStringLiteral("--pdf"), QStringLiteral("--data"), data.Path(), QStringLiteral("--group"),
            QStringLiteral("2")};
  }
  // What ＰＤＦ出力 of the preview window writes for the document.
  QString PreviewPdf(const QString& key, int kind) {
    Sheet& list = Docs().List();
    EXPECT_TRUE(LoadDocList());
    for (int row = 1; row <= list.MaxRows(); ++row)
      if (GetCellText(list, list_col::kKey, row) == key) list.SetActiveCell(1, row);
    EXPECT_TRUE(LoadDocIntoSheets());
    PrepareLoadedDoc(Docs());
    PrintJob job = MakePrintJob(kind, PrintRangeText{}, true);
    SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
    gui::PreviewWindow preview(job, TakePrintSnapshot());
    const QString path = home.File(key + QStringLiteral(".pdf"));
    answerer.AnswerFile(path);
    preview.WritePdf();
    return path;
  }

  TempFolder data, out, home;
  QStringList keys;
  QList<QByteArray> hashes;
  ScriptedAnswerer answerer;
  RecordingFeedback feedback;
};

TEST_F(CommandLinePdfTest, AllDocumentsOfAGroupEqualTheirPdfOutputOfThePreview) {
  const ProcessResult r = Run(Base() + QStringList{QStringLiteral("--all"), QStringLiteral("--type"),
                                                   QStringLiteral("請求書"), QStringLiteral("--out"),
                                                   out.File(QStringLiteral("pdf"))});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // One output line per document, with a [done/total] counter ending at [3/3].
  EXPECT_EQ(r.out.count(QLatin1Char('\n')), 3) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("[3/3]")));
  // Files are named "№ title.pdf". The third title loses / : * ? " < > |, which gives "配管修理AB1".
  const QStringList names{QStringLiteral("No.101 本社空調更新工事.pdf"), QStringLiteral("No.102 倉庫照明ＬＥＤ化.pdf"),
                          QStringLiteral("No.103 配管修理AB1.pdf")};
  for (int i = 0; i < 3; ++i) {
    const QString path = out.File(QStringLiteral("pdf/") + names[i]);
    ASSERT_TRUE(QFile::exists(path)) << names[i].toStdString() << "\n" << r.out.toStdString();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("御請求金額"))) << text.toStdString();
    // The preview is made with kind 4, whose extracted text must equal the command-line output for
    // --type 請求書. The comparison is of extracted text, not of file bytes.
    EXPECT_EQ(text, PdfText(PreviewPdf(keys[i], 4))) << names[i].toStdString();
  }
  ExpectDataUntouched();
}

// The mode only reads: a data file found in WAL mode (another tool may
// leave one so) keeps its mode and every byte.
TEST_F(CommandLinePdfTest, AFileInWalModeIsReadAsItIs) {
  const QString group = App().DataFilePaths[2];
  {
    sqlite3* db = nullptr;
    // The group file is switched to WAL through the SQLite library itself before the program reads
    // it.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(group).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const QByteArray before = Hash(group);
  const ProcessResult r = Run(Base() + QStringList{QStringLiteral("--all"), QStringLiteral("--type"),
                                                   QStringLiteral("1"), QStringLiteral("--out"), out.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(QDir(out.Path()).entryList(QDir::Files).size(), 3);
  EXPECT_EQ(Hash(group), before);
  QFile f(group);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // In the SQLite file header, offset 18 holds the write version, which is 2 for WAL.
  EXPECT_EQ(f.read(20).at(18), 2) << "still in WAL mode";
  EXPECT_EQ(Hash(App().DataFilePaths[0]), hashes[0]);
}

// Only the PDF of the second document is written.
TEST_F(CommandLinePdfTest, ChosenKeysOnly) {
  const ProcessResult r = Run(Base() + QStringList{QStringLiteral("--key"), keys[1], QStringLiteral("--type"),
                                                   QStringLiteral("1"), QStringLiteral("--out"), out.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(QDir(out.Path()).entryList(QDir::Files), QStringList{QStringLiteral("No.102 倉庫照明ＬＥＤ化.pdf")});
}

TEST_F(CommandLinePdfTest, ErrorsExitNonZeroWithAMessageAndWriteNothing) {
  struct Case {
    QStringList args;
    int exitCode;
    QString message;
  };
  // `outFolder` is never created by any case, and the end checks that it still does not exist.
  const QString outFolder = out.File(QStringLiteral("x"));
  // A plain file named "file" makes "file/sub" impossible as a folder, which triggers the
  // output-folder error.
  QFile blocker(out.File(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The cases: an unknown key; group 3, which has no data file; group 51; a data folder without
  // the shared file; an output path under a file; an unknown type name; and --key given together
  // with --all. Each is checked by exit code and a part of its error text.
  const QList<Case> cases{
      {Base() + QStringList{"--key", "999999999999", "--type", "1", "--out", outFolder}, kBatchMissingData,
       QStringLiteral("キー 999999999999 の書類ファイルがありません。")},
      {QStringList{"--pdf", "--data", data.Path(), "--group", "3", "--all", "--type", "1", "--out", outFolder},
       kBatchMissingData, QStringLiteral("グループ 3 のデータファイル")},
      {QStringList{"--pdf", "--data", data.Path(), "--group", "51", "--all", "--type", "1", "--out", outFolder},
       kBatchMissingData, QStringLiteral("グループ番号 51 はありません")},
      {QStringList{"--pdf", "--data", home.File("none"), "--group", "2", "--all", "--type", "1", "--out",
                   outFolder},
       kBatchMissingData, QStringLiteral("lks50x00.mdb がありません。")},
      {Base() + QStringList{"--all", "--type", "1", "--out", out.File("file/sub")}, kBatchOutputFolder,
       QStringLiteral("に書き込めません。")},
      {Base() + QStringList{"--all", "--type", "見積", "--out", outFolder}, kBatchUsage,
       QStringLiteral("書類の種類「見積」はありません")},
      {Base() + QStringList{"--all", "--key", keys[0], "--type", "1", "--out", outFolder}, kBatchUsage,
       QStringLiteral("--key か --all のどちらか一方を指定してください。")},
  };
  for (const Case& c : cases) {
    const ProcessResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(outFolder)) << "nothing was written";
  ExpectDataUntouched();
}

// --help exits 0 and mentions each of the seven options on standard output.
TEST(CommandLineHelp, DocumentsThePdfMode) {
  QProcess p;
  p.start(QStringLiteral(LKS_BINARY_DIR "/src/lks50"), {QStringLiteral("--help")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* option : {"--pdf", "--data", "--group", "--key", "--all", "--type", "--out"})
    EXPECT_TRUE(text.contains(QLatin1String(option))) << option;
}

TEST_F(CommandLinePdfTest, LongNamesAreCutToTheFileSystemsByteLimit) {
  // Half-width katakana take three bytes each in a UTF-8 file name.
  ASSERT_NO_FATAL_FAILURE(AddDocument(QString(40, QChar(0xFF71)), QString(60, QChar(0xFF76))));
  const ProcessResult r = Run(Base() + QStringList{QStringLiteral("--key"), keys.last(), QStringLiteral("--type"),
                                                   QStringLiteral("1"), QStringLiteral("--out"), out.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList written = QDir(out.Path()).entryList(QDir::Files);
  ASSERT_EQ(written.size(), 1);
  EXPECT_LE(written[0].toUtf8().size(), 255);
  // The cut keeps the whole number and the space, keeps at least the first title character, and
  // keeps the extension.
  EXPECT_TRUE(written[0].startsWith(QString(40, QChar(0xFF71)) + QLatin1Char(' ') + QChar(0xFF76)));
  EXPECT_TRUE(written[0].endsWith(QStringLiteral(".pdf")));
}

TEST_F(CommandLinePdfTest, AFailedDocumentSaysWhy) {
  // A folder where the PDF should go: the file cannot be written.
  ASSERT_TRUE(QDir(out.Path()).mkdir(QStringLiteral("No.102 倉庫照明ＬＥＤ化.pdf")));
  const ProcessResult r = Run(Base() + QStringList{QStringLiteral("--all"), QStringLiteral("--type"),
                                                   QStringLiteral("1"), QStringLiteral("--out"), out.Path()});
  EXPECT_EQ(r.exitCode, kBatchPrintFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("書類ファイル ") + keys[1] +
                             QStringLiteral(" のＰＤＦを書き出せませんでした: ファイル「")))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("」に書き込めません（"))) << r.err.toStdString();
  // Only files are listed, so the blocking folder is not counted, and the two other PDFs are
  // there.
  EXPECT_EQ(QDir(out.Path()).entryList(QDir::Files).size(), 2) << "the other documents are written";
}

// Characters no file system takes are dropped. A name that is empty, only dots or only white space
// falls back to the third argument. A trailing dot and space are trimmed, and an empty number
// gives no leading space.
TEST(SafePdfBaseName, DropsWhatNoFileSystemTakes) {
  struct Case {
    const char* number;
    const char* title;
    const char* want;
  };
  const Case cases[] = {
      {"No.1", "本社工事", "No.1 本社工事"},
      {"", "a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
      {"../..", "", "000000000007"},
      {"", "..", "000000000007"},
      {" ", "\t\n", "000000000007"},
      {"12", "title. ", "12 title"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SafePdfBaseName(QString::fromUtf8(c.number), QString::fromUtf8(c.title), QStringLiteral("000000000007")),
              QString::fromUtf8(c.want))
        << c.title;
}

}  // namespace
}  // namespace lks::test
