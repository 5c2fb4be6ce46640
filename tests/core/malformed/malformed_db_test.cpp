// Damaged data files, as SQLite tests itself: one stored field of one record
// of every table the program reads is set in turn to a value outside its
// range, of another type, NULL or very long; then the files are read, the
// group listed, every document opened and printed to PDF, and saved, as the
// program does. Nothing may crash or hang, every failure ends in a box, and
// nothing changes in the files before the user saves.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <limits>
#include <sqlite3.h>

#include "core/calc/detail_settings.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/apply_defaults.h"
#include "core/masters/default_masters.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/print/painter_surface.h"
#include "core/print/print_job.h"
#include "core/print/print_request.h"
#include "core/print/print_settings.h"
#include "core/print/recording_surface.h"
#include "core/shell/app_state.h"
#include "core/store/data_files.h"
#include "core/store/schema.h"
#include "core/store/store_fixtures.h"
#include "support/fake_environment.h"
#include "support/recording_feedback.h"
#include "support/sample_document.h"
#include "support/scripted_answerer.h"
#include "support/temp_folder.h"

namespace lks::test {
namespace {

// A value to store, of any of SQLite's types.
struct Stored {
  enum Type { Integer, Real, Text, Blob, Null } type;
  qint64 integer = 0;
  double real = 0;
  QByteArray bytes;  // text (UTF-8) or blob
  std::string Describe() const {
    switch (type) {
      case Integer: return std::to_string(integer);
      case Real: return std::to_string(real);
      case Text: return "text of " + std::to_string(bytes.size()) + " bytes";
      case Blob: return "blob";
      case Null: return "NULL";
    }
    return {};
  }
};

Stored Int(qint64 v) { return {Stored::Integer, v, 0, {}}; }
Stored Real(double v) { return {Stored::Real, 0, v, {}}; }
Stored Txt(const QString& s) { return {Stored::Text, 0, 0, s.toUtf8()}; }

// What a damaged or foreign file may hold in a field of each type.
QList<Stored> MutationsOf(FieldType type) {
  const Stored null{Stored::Null, 0, 0, {}};
  const Stored blob{Stored::Blob, 0, 0, QByteArray("\xFF\x00\xFE\x80", 4)};
  const Stored huge = Txt(QString(200000, QChar(0x3042)) + QStringLiteral("\t\r\n") + QString(200000, QLatin1Char('9')));
  switch (type) {
    case FieldType::Long:
    case FieldType::Currency:
      return {Int(-3),   Int(2147483647), Int(std::numeric_limits<qint64>::min()), Int(std::numeric_limits<qint64>::max()),
              Real(1e300), Txt(QStringLiteral("12abc")), blob, null};
    case FieldType::Boolean:
      return {Int(2), Int(-1), Txt(QStringLiteral("abc")), null};
    default:
      return {null, huge, Int(std::numeric_limits<qint64>::max()), blob,
              Txt(QStringLiteral("\x01\t\r\n\t\t\r\n\x7F"))};
  }
}

QByteArray Hash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Stores the value into one field of the table's first record, past the
// program's store layer, as another program or a damaged disk would.
bool StoreRaw(const QString& path, const QString& table, const QString& field, const Stored& value) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  const QByteArray sql = QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = (SELECT min(rowid) FROM \"%1\")")
                             .arg(table, field)
                             .toUtf8();
  ok = ok && sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    switch (value.type) {
      case Stored::Integer: sqlite3_bind_int64(st, 1, value.integer); break;
      case Stored::Real: sqlite3_bind_double(st, 1, value.real); break;
      case Stored::Text: sqlite3_bind_text(st, 1, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT); break;
      case Stored::Blob: sqlite3_bind_blob(st, 1, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT); break;
      case Stored::Null: sqlite3_bind_null(st, 1); break;
    }
    ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) == 1;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

class MalformedDbTest : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    InitLimitsAndTables();
    ApplyDefaults();
    if (!HasLoader(QStringLiteral("aax"))) InstallDataSubsystem();
  }
  void SetUp() override {
    InitLimitsAndTables();
    ApplyDefaults();
    App().DataFolder = data.Path();
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    ASSERT_TRUE(CreateDataFile(0));
    ASSERT_TRUE(CreateDataFile(1));
    // Every table holds records: the common data, the default masters and
    // two documents of the sample.
    ASSERT_TRUE(SaveData(QStringLiteral("db1")));
    ASSERT_TRUE(CreateDefaultMasters());
    for (int i = 0; i < 2; ++i) {
      const NewDocRecord record = CreateDocRecord();
      ASSERT_TRUE(record.ok);
      FillSampleDocument(Docs(), 1 + i, 30, 25);
      ASSERT_TRUE(LoadDocList());
      SelectKey(record.key);
      ASSERT_TRUE(SaveDocFromSheets());
    }
    for (int i = 0; i <= 1; ++i) ASSERT_TRUE(QFile::copy(App().DataFilePaths[i], Pristine(i)));
  }
  void TearDown() override {
    ApplyDefaults();
    BuildDefaultPrintSettings();
    Docs().SetUp();
  }

  QString Pristine(int file) const { return data.File(QStringLiteral("pristine%1").arg(file)); }
  void Restore() {
    for (int i = 0; i <= 1; ++i) {
      QFile::remove(App().DataFilePaths[i]);
      ASSERT_TRUE(QFile::copy(Pristine(i), App().DataFilePaths[i]));
    }
  }
  static void SelectKey(const QString& key) {
    Sheet& list = Docs().List();
    for (int row = 1; row <= list.MaxRows(); ++row)
      if (GetCellText(list, list_col::kKey, row) == key) list.SetActiveCell(list_col::kTitle, row);
  }
  // Each step either works or shows a box (the retry box answered No).
  void Step(bool ok, const char* what, const std::string& where) {
    if (!ok) {
      EXPECT_GT(answerer.boxes.size(), boxesBefore) << what << " failed without a box: " << where;
    }
    boxesBefore = answerer.boxes.size();
  }

  // The program's round on the damaged files; `where` names the case.
  void Session(const std::string& where) {
    ApplyDefaults();
    BuildDefaultPrintSettings();
    Docs().SetUp();
    boxesBefore = answerer.boxes.size();
    const QByteArray before[2] = {Hash(App().DataFilePaths[0]), Hash(App().DataFilePaths[1])};
    Master().Kind = 211;  // the first list of the default masters
    for (const char* kind : {"grp", "cop", "ctg", "prs", "mas"})
      Step(LoadData(QString::fromLatin1(kind)), kind, where);
    Step(LoadData(QStringLiteral("aas")), "list", where);
    Sheet& list = Docs().List();
    QStringList keys;
    for (int row = 1; row <= list.MaxRows(); ++row)
      if (!GetCellText(list, list_col::kKey, row).isEmpty()) keys << GetCellText(list, list_col::kKey, row);
    QString opened;
    for (const QString& key : keys) {
      SelectKey(key);
      const bool loaded = LoadData(QStringLiteral("aax"));
      Step(loaded, "open", where);
      if (!loaded) continue;
      opened = key;
      PrepareLoadedDoc(Docs());
      EXPECT_GT(ReadDocumentSettings(Docs().Format()).ValidLinesPerPage(), 0) << where;
      // The document prints to PDF whatever its record held; the list
      // prints or refuses a layout that has no room for a line.
      PrintJob job = MakePrintJob(1, PrintRangeText{}, true);
      SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
      PdfSurface pdf(data.File(QStringLiteral("out.pdf")));
      EXPECT_TRUE(RunPrintJob(job, pdf, TakePrintSnapshot(), Docs())) << key.toStdString() << ": " << where;
      job = MakePrintJob(kOutputList, PrintRangeText{}, true);
      SetJobLayout(job, CurrentPrintSettings(), Docs().Format());
      RecordingSurface recorded;
      RunPrintJob(job, recorded, TakePrintSnapshot(), Docs());
      boxesBefore = answerer.boxes.size();  // the page-count warning may come
    }
    EXPECT_EQ(Hash(App().DataFilePaths[0]), before[0]) << "the common file changed unsaved: " << where;
    EXPECT_EQ(Hash(App().DataFilePaths[1]), before[1]) << "the group file changed unsaved: " << where;
    if (opened.isEmpty()) return;
    // Saving what was opened stores what the sheets show, and it opens again.
    SelectKey(opened);
    const bool saved = SaveData(QStringLiteral("doc"));
    Step(saved, "save", where);
    if (!saved) return;
    EXPECT_EQ(IntegrityCheck(App().DataFilePaths[1]), QStringLiteral("ok")) << where;
    const QString clip = ReadClip(Docs().Detail(), 1, DetailCol::kStoredCount, 1, Docs().Detail().MaxRows());
    SelectKey(opened);
    ASSERT_TRUE(LoadData(QStringLiteral("aax"))) << where;
    EXPECT_EQ(ReadClip(Docs().Detail(), 1, DetailCol::kStoredCount, 1, Docs().Detail().MaxRows()), clip) << where;
  }

  TempFolder data;
  FakeEnvironment env;
  ScriptedAnswerer answerer;  // No to every retry
  RecordingFeedback feedback;
  qsizetype boxesBefore = 0;
};

TEST_P(MalformedDbTest, EveryFieldDamagedInTurnIsReadListedPrintedAndSavedSafely) {
  const TableDef* table = FindTableDef(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(table);
  const int file = table->name == TblDocDef().name ? 1 : 0;
  for (const FieldDef& field : table->fields) {
    for (const Stored& value : MutationsOf(field.type)) {
      const std::string where = table->name.toStdString() + "." + field.name.toStdString() + " = " + value.Describe();
      ASSERT_NO_FATAL_FAILURE(Restore());
      ASSERT_TRUE(StoreRaw(App().DataFilePaths[file], table->name, field.name, value)) << where;
      ASSERT_NO_FATAL_FAILURE(Session(where));
      for (const MessageBoxSpec& box : answerer.boxes) {
        EXPECT_TRUE(box.title.startsWith(QStringLiteral("■ ")) && box.title.endsWith(QStringLiteral(" ■"))) << where;
        EXPECT_FALSE(box.text.isEmpty()) << where;
      }
      answerer.boxes.clear();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, MalformedDbTest,
                         ::testing::Values("TblDoc", "TblPrs", "TblGrp", "TblCtg", "TblCop", "TblMas"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace lks::test
