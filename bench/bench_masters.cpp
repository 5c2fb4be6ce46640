// The master lists users wait on, each beside the bare store work it rests on:
// - opening the master dialog on a list of 50,000 item rows (the list loaded
//   through "mas", parsed and put into the dialog's sheet) against a bare
//   seek and read of the same TblMas record plus splitting its clip text
//   into rows and cells;
// - 抽出 over those 50,000 rows;
// - registering one detail row at the top of a list of 49,999 entries and
//   saving it (the command as the menu runs it, the category chosen by
//   script), beside a bare UPDATE writing the same record in one transaction.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_layout.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/document_sheets.h"
#include "core/masters/master_commands.h"
#include "core/masters/master_editor.h"
#include "core/masters/master_lists.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/shell/shell_host.h"
#include "core/store/access.h"
#include "core/store/common_records.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "core/store/statement.h"
#include "support/scripted_answerer.h"

namespace {

using namespace lks;

constexpr int kEntries = 50000;
constexpr int kItemKind = 301;
constexpr int kCategory = 1;

class DetailHost final : public ShellHost {
 public:
  QString ShownScreen() const override { return QStringLiteral("aam"); }
};

QString ItemEntries(int count) {
  QStringList entries;
  entries.reserve(count);
  for (int i = 1; i <= count; ++i)
    entries << QStringLiteral("1\t品名%1 配管材料\tSUS304 %2A\t本\t%3\t特注品 ロット%4\t\t%5\t%6")
                   .arg(i)
                   .arg(10 + i % 40)
                   .arg(QString::number(1000 + i % 900))
                   .arg(i % 97)
                   .arg(QString::number(1500 + i % 700))
                   .arg(QString::number(700 + i % 500));
  return entries.join(QStringLiteral("\r\n"));
}

void StoreList(int count, const QString& clip) {
  Master().Kind = kItemKind;
  Master().Count = count;
  Master().Clip = clip;
  Settings().Screen.MasterCategory = kCategory;
  WriteMasterList();
}

struct Fixture {
  QTemporaryDir dir;
  QString full;     // 50,000 entries
  QString oneLess;  // 49,999 entries
  DetailHost host;
  Fixture() {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    App().DataFolder = AddBackslash(dir.path());
    RebuildDataFilePaths();
    CreateDataFile(0);
    RegisterStoredDataKinds();
    InstallShellHost(&host);
    Docs().SetUp();
    RefreshDetailSheet(Docs().Detail(), Docs().Format(), DetailSheetDefaults{},
                       DetailRefresh::ColumnHeadings | DetailRefresh::Digits);
    full = ItemEntries(kEntries);
    oneLess = full.section(QStringLiteral("\r\n"), 1);
    StoreList(kEntries, full);
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void OpenDialogSheet(Sheet& sheet) {
  Master().Kind = kItemKind;
  Settings().Screen.MasterCategory = kCategory;
  LoadMasterList();
  MasterEditor editor(sheet, kItemKind, MasterDialogMode::Call, kCategory);
  editor.Open(Master().Clip, Docs().Detail(), DetailSheetDefaults{});
}

void BM_OpenMas1On50000Rows(benchmark::State& state) {
  Data();
  for (auto _ : state) {
    OpenDialogSheet(MasterListSheet());
    benchmark::DoNotOptimize(MasterListSheet().MaxRows());
  }
  state.counters["rows"] = Master().Count;
}
BENCHMARK(BM_OpenMas1On50000Rows)->Unit(benchmark::kMillisecond);

void BM_BareSelectAndSplit(benchmark::State& state) {
  Data();
  const QString sql = QStringLiteral(
      "SELECT [lRowS],[qClp] FROM TblMas WHERE qIdu = ? AND lKnd = ? AND lCtg = ?;");
  for (auto _ : state) {
    DbHandle h;
    OpenQuery(App().DataFilePaths.value(0), Passwords().dataFiles, sql, OpenMode::ReadShared,
              false, h, {CommonIdu(), kItemKind, kCategory});
    QString clip;
    h.recordset->MoveFirst();
    h.recordset->Read(QStringLiteral("qClp"), clip);
    CloseTable(h, CloseMode::Leave);
    qsizetype cells = 0;
    for (const QString& row : clip.split(QStringLiteral("\r\n")))
      cells += row.split(QLatin1Char('\t')).size();
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_BareSelectAndSplit)->Unit(benchmark::kMillisecond);

void BM_ExtractOver50000Rows(benchmark::State& state) {
  Data();
  Sheet& sheet = MasterListSheet();
  int kept = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MasterEditor editor(sheet, kItemKind, MasterDialogMode::Call, kCategory);
    editor.Open(Data().full, Docs().Detail(), DetailSheetDefaults{});
    state.ResumeTiming();
    editor.Extract(6, QStringLiteral("ロット7"));  // 摘要: about one row in nine
    kept = sheet.MaxRows();
  }
  state.counters["kept"] = kept;
}
BENCHMARK(BM_ExtractOver50000Rows)->Unit(benchmark::kMillisecond);

void BM_RegisterAtTopOf50000(benchmark::State& state) {
  Fixture& data = Data();
  test::ScriptedAnswerer answers;
  Sheet& detail = Docs().Detail();
  detail.SetText(DetailCol::kName1, 1, QStringLiteral("新しい品名"));
  detail.SetText(DetailCol::kUnitPrice, 1, QStringLiteral("2,500"));
  detail.SetActiveCell(DetailCol::kName1, 1);
  for (auto _ : state) {
    state.PauseTiming();
    StoreList(kEntries - 1, data.oneLess);
    answers.AnswerSelect(kCategory - 1);
    state.ResumeTiming();
    RegisterMaster();
  }
  Master().Kind = kItemKind;
  LoadMasterList();
  state.counters["entries"] = Master().Count;
  state.counters["boxes"] = double(answers.boxes.size());
  StoreList(kEntries, data.full);
}
BENCHMARK(BM_RegisterAtTopOf50000)->Unit(benchmark::kMillisecond);

// What the register rests on: one transaction writing a list of 50,000
// entries into its record with a bare UPDATE, the text bound as it is.
// (The fixture's list is stored again by the register benchmark's end.)
void BM_BareUpdateOf50000(benchmark::State& state) {
  Fixture& data = Data();
  const QString sql = QStringLiteral(
      "UPDATE TblMas SET lRowS = ?, qClp = ? WHERE qIdu = ? AND lKnd = ? AND lCtg = ?;");
  // Two texts of different lengths in turn, so that every page of the text
  // changes, as a new entry at the top shifts the whole list.
  const QString texts[] = {QStringLiteral("1\t新しい品名\r\n") + data.oneLess,
                           QStringLiteral("1\t新しい品名２\r\n") + data.oneLess};
  int updated = 0;
  for (auto _ : state) {
    std::unique_ptr<Database> db =
        OpenDataFile(App().DataFilePaths.value(0), Passwords().dataFiles, OpenMode::WriteExclusive);
    db->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    Statement st = db->Prepare(sql);
    st.BindAll({kEntries, texts[updated % 2], CommonIdu(), kItemKind, kCategory});
    updated += st.Run() ? 1 : 0;
    db->Exec(QStringLiteral("COMMIT"));
  }
  state.counters["updated"] = updated;
}
BENCHMARK(BM_BareUpdateOf50000)->Unit(benchmark::kMillisecond);

}  // namespace
