// Moving document files between TblDoc and the sheets, each beside the bare
// store operation it is built on:
// - the list of a group of 1,200 realistic document files ("aas") against a
//   bare SELECT of its two columns read record by record;
// - one document file of 500 detail rows into the sheets ("aax") against a
//   bare seek and read of every field of its record;
// - saving that document file ("doc") against a bare transaction writing
//   the same field values into the record.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QVariantList>

#include "core/calc/detail_calc.h"
#include "core/calc/detail_sheet.h"
#include "core/documents/doc_list.h"
#include "core/documents/doc_load.h"
#include "core/documents/doc_record.h"
#include "core/documents/doc_save.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/store/access.h"
#include "core/store/data_files.h"

namespace {

using namespace lks;

constexpr int kDocs = 1200;
constexpr int kDetailRows = 500;

const QString kTable = QStringLiteral("TblDoc");
const QString kIndex = QStringLiteral("qIduIDX");

void FillDocument(DocumentSheets& docs) {
  Sheet& f = docs.Format();
  SetCellText(f, 1, FormatRow::kTitle, QStringLiteral("本社ビル改装工事一式"));
  SetComboIndex(f, 1, FormatRow::kTaxKind, 4);
  SetCellText(f, 1, FormatRow::kTaxRate, QStringLiteral("10"));
  for (int r = 1; r <= 8; ++r)
    SetCellText(docs.Customer(), 1, r, QStringLiteral("顧客情報%1").arg(r));
  Sheet& d = docs.Detail();
  for (int row = 1; row <= kDetailRows; ++row) {
    ApplyRowType(d, RowType::Normal, row);
    SetCellText(d, DetailCol::kName1, row, QStringLiteral("品名%1 内装材料").arg(row));
    SetCellText(d, DetailCol::kQuantity, row, QString::number(row % 17 + 1));
    SetCellText(d, DetailCol::kUnit, row, QStringLiteral("個"));
    SetCellText(d, DetailCol::kUnitPrice, row, QString::number(1000 + row * 13));
    SetCellText(d, DetailCol::kCostPrice, row, QString::number(700 + row * 9));
    CalcDetailRow(d, f, row);
  }
}

// The data folder: group 1 holds kDocs copies of one document file of
// kDetailRows rows; the sheets show the first of them.
struct Fixture {
  QTemporaryDir dir;
  QString key;
  QVariantList values;  // the record's fields, for the bare write
  Fixture() {
    InitLimitsAndTables();
    ApplySettingsDefaults();
    App().DataFolder = AddBackslash(dir.path());
    RebuildDataFilePaths();
    App().CurrentGroup = 1;
    CreateDataFile(1);
    key = CreateDocRecord().key;
    LoadDocList();
    LoadDocIntoSheets();
    FillDocument(Docs());
    SaveDocFromSheets();
    DbHandle h;
    OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, kTable, OpenMode::WriteExclusive, true, h);
    SeekKey(*h.recordset, kIndex, key);
    for (int i = 0; i < h.recordset->FieldCount(); ++i) values << h.recordset->Value(i);
    for (int i = 1; i < kDocs; ++i)
      DuplicateRecord(*h.recordset, QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
    CloseTable(h, CloseMode::Commit);
    LoadDocList();
    ActivateCell(Docs().List(), 1, Docs().List().MaxRows());  // the document file made first
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_ListAas(benchmark::State& state) {
  Data();
  for (auto _ : state) benchmark::DoNotOptimize(LoadDocList());
  state.counters["rows"] = Docs().List().MaxRows();
  ActivateCell(Docs().List(), 1, Docs().List().MaxRows());
}
BENCHMARK(BM_ListAas)->Unit(benchmark::kMillisecond);

void BM_ListBareSelect(benchmark::State& state) {
  Data();
  const QString sql = QStringLiteral("SELECT [qClpAas],[qIdu] FROM TblDoc ORDER BY ") +
                      BuildOrderBy() + QLatin1Char(';');
  for (auto _ : state) {
    DbHandle h;
    OpenQuery(CurrentGroupDbPath(), Passwords().dataFiles, sql, OpenMode::ReadShared, false, h);
    QString text, key;
    int n = 0;
    for (bool more = h.recordset->MoveFirst(); more && h.recordset->HasCurrent() && n < kDocs;
         more = h.recordset->MoveNext(), ++n) {
      h.recordset->Read(QStringLiteral("qClpAas"), text);
      h.recordset->Read(QStringLiteral("qIdu"), key);
    }
    CloseTable(h, CloseMode::Leave);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ListBareSelect)->Unit(benchmark::kMillisecond);

void BM_LoadAax500Rows(benchmark::State& state) {
  Data();
  for (auto _ : state) benchmark::DoNotOptimize(LoadDocIntoSheets());
}
BENCHMARK(BM_LoadAax500Rows)->Unit(benchmark::kMillisecond);

// What opening a document file on a screen does after "aax": row types,
// digits, headings and limits applied to the 500 rows.
void BM_LoadAndPrepare500Rows(benchmark::State& state) {
  Data();
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadDocIntoSheets());
    PrepareLoadedDoc(Docs());
  }
}
BENCHMARK(BM_LoadAndPrepare500Rows)->Unit(benchmark::kMillisecond);

void BM_LoadBareRecord(benchmark::State& state) {
  const QString key = Data().key;
  for (auto _ : state) {
    DbHandle h;
    OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, kTable, OpenMode::ReadShared, false, h);
    SeekKey(*h.recordset, kIndex, key);
    for (int i = 0; i < h.recordset->FieldCount(); ++i)
      benchmark::DoNotOptimize(h.recordset->Value(i));
    CloseTable(h, CloseMode::Leave);
  }
}
BENCHMARK(BM_LoadBareRecord)->Unit(benchmark::kMillisecond);

void BM_SaveDoc(benchmark::State& state) {
  Data();
  LoadDocIntoSheets();
  for (auto _ : state) benchmark::DoNotOptimize(SaveDocFromSheets());
}
BENCHMARK(BM_SaveDoc)->Unit(benchmark::kMillisecond);

void BM_SaveBareTransaction(benchmark::State& state) {
  Fixture& data = Data();
  for (auto _ : state) {
    DbHandle h;
    OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, kTable, OpenMode::WriteExclusive, true, h);
    SeekKey(*h.recordset, kIndex, data.key);
    h.recordset->Edit();
    for (int i = 1; i < data.values.size(); ++i) h.recordset->SetValue(i, data.values[i]);
    h.recordset->Update();
    CloseTable(h, CloseMode::Commit);
  }
}
BENCHMARK(BM_SaveBareTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
