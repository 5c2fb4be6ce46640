// Sorting, finding and counting, each beside the bare operation it is built
// on where a ratio matters:
// - "srt": the list of 1,200 realistic document files (about 20 KB each)
//   loaded again in the order of one column, against the bare SELECT of the
//   list query with the same ORDER BY, timed in turn in the same loop
//   (BM_SortListAgainstBareSelect/k, k the sort key: counter "ratio");
// - the bytes read from the group file to show that list, in every sort
//   order, with the list index and on the same file without it (as a file
//   written before the index existed): counters read_KB;
// - "fnd" over a full 500-row detail sheet that does not hold the text, with
//   and without あいまい検索;
// - "grp": the document files of 50 groups of 1,200 each counted.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/data_dispatch.h"
#include "core/documents/doc_kinds.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/documents/shell_links.h"
#include "core/files/find_text.h"
#include "core/files/groups.h"
#include "core/files/list_sort.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/shell/shell_hooks.h"
#include "core/shell/shell_host.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "support/fault_vfs.h"

namespace {

using namespace lks;

constexpr int kDocs = 1200;
constexpr int kDocRows = 110;  // detail rows of each listed document: about 20 KB a record
constexpr int kDetailRows = 500;
constexpr int kGroups = 50;

// One document file as a user writes it: a title, a customer, item rows.
void FillDocument(DocumentSheets& docs, int rows) {
  Sheet& f = docs.Format();
  SetCellText(f, 1, FormatRow::kTitle, QStringLiteral("本社ビル改装工事一式"));
  SetComboIndex(f, 1, FormatRow::kTaxKind, 4);
  SetCellText(f, 1, FormatRow::kTaxRate, QStringLiteral("10"));
  const QStringList customer = {"A-1024", "150-0001", "東京都渋谷区神宮前１丁目", "渋谷ビル５階",
                                "株式会社サンプル建設", "工事部", "山田太郎 様", "info@example.jp"};
  for (int r = 1; r <= customer.size(); ++r) SetCellText(docs.Customer(), 1, r, customer[r - 1]);
  Sheet& d = docs.Detail();
  for (int row = 1; row <= rows; ++row) {
    ApplyRowType(d, RowType::Normal, row);
    SetCellText(d, DetailCol::kName1, row, QStringLiteral("品名%1 内装材料").arg(row));
    SetCellText(d, DetailCol::kName2, row, QStringLiteral("規格 W%1×H900").arg(600 + row));
    SetCellText(d, DetailCol::kQuantity, row, QString::number(row % 17 + 1));
    SetCellText(d, DetailCol::kUnit, row, QStringLiteral("個"));
    SetCellText(d, DetailCol::kUnitPrice, row, QString::number(1000 + row * 13));
    SetCellText(d, DetailCol::kRemark, row, QStringLiteral("現場搬入"));
    SetCellText(d, DetailCol::kCostPrice, row, QString::number(700 + row * 9));
    CalcDetailRow(d, f, row);
  }
}

// Gives document i its own title, customer, dates and amounts, in its
// fields and in its list line alike.
bool VaryDocuments(const QString& path) {
  auto db = OpenDataFile(path, Passwords().dataFiles, OpenMode::WriteExclusive);
  if (!db) return false;
  Statement keys = db->Prepare(QStringLiteral("SELECT qIdu, qClpAas FROM TblDoc ORDER BY qIdu"));
  QList<QPair<QString, QString>> rows;
  while (keys.Next()) rows << qMakePair(keys.ColumnText(0), keys.ColumnText(1));
  keys = Statement();
  Statement update = db->Prepare(QStringLiteral(
      "UPDATE TblDoc SET qClpAas=?, qAnken=?, qNbr=?, qNme1=?, lDteMit=?, lDteUpd=?, cMnyInc=?, "
      "cMnyNon=?, cMnyTax=?, lRsl=? WHERE qIdu=?"));
  const QStringList kinds = {"改装工事", "外壁塗装", "配管更新", "屋根修繕", "内装仕上"};
  const QStringList names = {"株式会社サンプル建設", "有限会社テスト工務店", "山田商事株式会社",
                             "さくら不動産", "ミナト設備"};
  for (int i = 0; i < rows.size(); ++i) {
    QStringList cols = rows[i].second.split(QLatin1Char('\t'));
    const QString title = QStringLiteral("%1 第%2期").arg(kinds[(i * 7) % 5]).arg(i % 97 + 1);
    const QString number = QStringLiteral("M-%1").arg((i * 37) % 1200 + 1, 5, 10, QLatin1Char('0'));
    const QString name = names[(i * 3) % 5];
    const int date = 20230101 + (i % 12) * 100 + (i * 11) % 28;
    const qint64 non = qint64((i * 7919) % 900000 + 10000) * 10000;
    const qint64 tax = non / 10;
    if (cols.size() > list_col::kLastShown) {
      cols[list_col::kTitle - 1] = title;
      cols[list_col::kNumber - 1] = number;
      cols[list_col::kName1 - 1] = name;
    }
    update.BindAll({cols.join(QLatin1Char('\t')), title, number, name, date, date + 3, non + tax,
                    non, tax, i % 4, rows[i].first});
    if (!update.Run()) return false;
  }
  update = Statement();
  return db->Exec(QStringLiteral("COMMIT"));
}

// The data folder: group 1 holds kDocs documents of kDocRows rows each; a
// copy of it without the list index, as a file written before it existed.
struct ListFixture {
  QTemporaryDir dir;
  QString withoutIndex;
  qint64 recordBytes = 0;
  ListFixture() {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    App().DataFolder = AddBackslash(dir.path());
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    CreateDataFile(1);
    CreateDocRecord();
    LoadDocList();
    LoadDocIntoSheets();
    FillDocument(Docs(), kDocRows);
    SaveDocFromSheets();
    DbHandle h;
    OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
              OpenMode::WriteExclusive, true, h);
    for (int i = 1; i < kDocs; ++i)
      DuplicateRecord(*h.recordset, QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
    CloseTable(h, CloseMode::Commit);
    VaryDocuments(CurrentGroupDbPath());
    recordBytes = QFile(CurrentGroupDbPath()).size() / kDocs;
    withoutIndex = dir.filePath(QStringLiteral("old.mdb"));
    QFile::copy(CurrentGroupDbPath(), withoutIndex);
    auto db = Database::OpenExisting(withoutIndex);
    db->Exec(QStringLiteral("DROP INDEX qClpAasIDX"));
    db->Exec(QStringLiteral("VACUUM"));
    RegisterStoredDataKinds();
    RegisterDocumentKinds();
    InstallDocumentShellHooks(Docs());
    Hooks().LoadData = LoadData;
    LoadDocList();
  }
};

ListFixture& List() {
  static ListFixture fixture;
  return fixture;
}

// Sort key k alone (then the creation order), descending for even keys.
SortLevels LevelsOf(int key) { return {{key, 1, 1}, {key % 2 == 0 ? 2 : 1, 1, 1}}; }

// The bare SELECT of the list query (the keys and the fields of the list
// columns) with the sort order of the screen settings, every column of every
// row read; the rows read.
int BareSelect() {
  DbHandle h;
  OpenQuery(CurrentGroupDbPath(), Passwords().dataFiles, ListQuerySql(), OpenMode::ReadShared,
            false, h);
  Recordset& rs = *h.recordset;
  const QStringList fields = {"qIdu",   "qAnken", "qOboe1",  "qOboe2",   "lRsl",
                              "qNbr",   "qNme1",  "qNme2",   "qNme3",    "lDteMit",
                              "lAamPgeS", "cMnyInc", "cMnyNon", "cMnyTax", "lDteUpd"};
  QString text;
  int n = 0;
  for (bool more = rs.MoveFirst(); more && rs.HasCurrent() && n < kDocs;
       more = rs.MoveNext(), ++n)
    for (const QString& f : fields) rs.Read(f, text);
  CloseTable(h, CloseMode::Leave);
  return n;
}

// "srt" by key k (the dialog answered at once, the list loaded again, the
// cursor kept) and, in turn within each iteration, the bare SELECT with the
// same ORDER BY: the time is the sort's, the counters give both and the ratio.
void BM_SortListAgainstBareSelect(benchmark::State& state) {
  List();
  const SortLevels levels = LevelsOf(int(state.range(0)));
  SetSortDialog([&levels](SortLevels& chosen) {
    chosen = levels;
    return true;
  });
  ActivateCell(Docs().List(), 1, 600);
  double sortMs = 0, bareMs = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    t.start();
    SortList();
    const double ms = t.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000.0);
    sortMs += ms;
    t.restart();
    benchmark::DoNotOptimize(BareSelect());
    bareMs += t.nsecsElapsed() / 1e6;
  }
  SetSortDialog({});
  const double n = double(state.iterations());
  state.counters["sort_ms"] = sortMs / n;
  state.counters["bare_select_ms"] = bareMs / n;
  state.counters["ratio"] = sortMs / bareMs;
  state.counters["rows"] = Docs().List().MaxRows();
}
BENCHMARK(BM_SortListAgainstBareSelect)->DenseRange(1, 15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The list of the group file at path ("aas") read once through the counting
// VFS; the bytes read from the file itself.
void ListBytes(benchmark::State& state, const QString& path) {
  ListFixture& data = List();
  const SortLevels levels = LevelsOf(int(state.range(0)));
  Settings().Screen.SortKey = levels.keys;
  Settings().Screen.SortDir = levels.dirs;
  const QString kept = App().DataFilePaths[1];
  App().DataFilePaths[1] = path;
  test::FaultVfs vfs;
  qint64 bytes = 0;
  int rows = 0;
  for (auto _ : state) {
    vfs.ResetReadBytes();
    LoadDocList();
    bytes = vfs.ReadBytes();
    rows = Docs().List().MaxRows();
  }
  App().DataFilePaths[1] = kept;
  state.counters["read_KB"] = double(bytes) / 1024.0;
  state.counters["rows"] = rows;
  state.counters["record_KB"] = double(data.recordBytes) / 1024.0;
}

void BM_ListBytes(benchmark::State& state) {
  List();
  ListBytes(state, CurrentGroupDbPath());
}
BENCHMARK(BM_ListBytes)->DenseRange(1, 15)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ListBytesWithoutListIndex(benchmark::State& state) {
  ListBytes(state, List().withoutIndex);
}
BENCHMARK(BM_ListBytesWithoutListIndex)->Arg(1)->Arg(10)->Iterations(3)->Unit(benchmark::kMillisecond);

// A host showing the detail screen, as when "fnd" is run there.
class DetailShown final : public ShellHost {
 public:
  QString ShownScreen() const override { return QStringLiteral("aam"); }
};

void FindOnFullDetailSheet(benchmark::State& state, bool fuzzy) {
  List();
  Docs().SetUp();
  FillDocument(Docs(), kDetailRows);
  ActivateCell(Docs().Detail(), DetailCol::kName1, 1);
  DetailShown host;
  InstallShellHost(&host);
  CurrentFind() = {QStringLiteral("見つからない語"), fuzzy};
  bool found = true;
  for (auto _ : state) found = FindNext();
  InstallShellHost(nullptr);
  if (found) state.SkipWithError("the text was found");
  state.counters["rows"] = LastRowHoldingData(Docs().Detail());
}

void BM_FindDetailNotFound(benchmark::State& state) { FindOnFullDetailSheet(state, false); }
BENCHMARK(BM_FindDetailNotFound)->Unit(benchmark::kMillisecond);

void BM_FindDetailNotFoundFuzzy(benchmark::State& state) { FindOnFullDetailSheet(state, true); }
BENCHMARK(BM_FindDetailNotFoundFuzzy)->Unit(benchmark::kMillisecond);

// 50 group files of 1,200 document files each, copies of one.
struct GroupsFixture {
  QTemporaryDir dir;
  GroupsFixture() {
    InitLimitsAndTables();
    App().DataFolder = AddBackslash(dir.path());
    RebuildDataFilePaths();
    CreateDataFile(1);
    DbHandle h;
    OpenTable(App().DataFilePaths[1], Passwords().dataFiles, QStringLiteral("TblDoc"),
              OpenMode::WriteExclusive, true, h);
    for (int i = 1; i <= kDocs; ++i) {
      h.recordset->AddNew();
      h.recordset->SetValue(QStringLiteral("qIdu"), QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
      h.recordset->SetValue(QStringLiteral("qClpAas"), QStringLiteral("案件%1").arg(i));
      h.recordset->SetValue(QStringLiteral("qClpAamHin1"), QString(400, QChar(u'品')));
      h.recordset->Update();
    }
    CloseTable(h, CloseMode::Commit);
    for (int g = 2; g <= kGroups; ++g) QFile::copy(App().DataFilePaths[1], App().DataFilePaths[g]);
  }
};

void BM_GroupInfoCount(benchmark::State& state) {
  static GroupsFixture fixture;
  const QString kept = App().DataFolder;
  App().DataFolder = AddBackslash(fixture.dir.path());
  RebuildDataFilePaths();
  GroupCounts counts;
  for (auto _ : state) counts = CountGroupDocs();
  if (counts.total != qint64(kGroups) * kDocs) state.SkipWithError("a group was not counted");
  state.counters["total"] = double(counts.total);
  App().DataFolder = kept;
  RebuildDataFilePaths();
}
BENCHMARK(BM_GroupInfoCount)->Unit(benchmark::kMillisecond);

}  // namespace
