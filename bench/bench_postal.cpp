// Speed of the postal-code look-ups on the real postal-code file the build
// makes: a postal code to its addresses, and an address to its postal codes
// (a search for the text anywhere in every address) compared with the bare
// SELECT of the same rows on a connection of its own, measured in the same
// run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>

#include "core/auxiliary/postal_codes.h"

namespace {

using namespace lks;

const QString kPath = QStringLiteral(LKS_POSTAL_DB);

bool HaveFile(benchmark::State& state) {
  if (QFile::exists(kPath)) return true;
  state.SkipWithError("no postal-code file: scripts/setup could not fetch its data");
  return false;
}

void BM_ZipToAddress(benchmark::State& state) {
  if (!HaveFile(state)) return;
  const QString codes[] = {QStringLiteral("1000001"), QStringLiteral("５３０－０００１"),
                           QStringLiteral("060-0000"), QStringLiteral("9071801")};
  int i = 0;
  for (auto _ : state) {
    const PostalResult r = QueryAddresses(true, kPath, codes[i++ % 4]);
    if (!r.ok || r.count == 0) state.SkipWithError("look-up failed");
    benchmark::DoNotOptimize(r.entries.size());
  }
}
BENCHMARK(BM_ZipToAddress)->Unit(benchmark::kMicrosecond);

// The rows of the same query, stepped through on a connection of its own,
// as every look-up opens the file for itself.
int BareSelect(const QByteArray& pattern) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(kPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  const QString text = QString::fromUtf8(pattern).mid(1).chopped(1);
  const qsizetype length = text.toUcs4().size();
  const char* sql =
      length >= 3 ? "SELECT qZip, qAdr FROM TblZip WHERE rowid IN "
                    "(SELECT rowid FROM TblZipText WHERE TblZipText MATCH ?2) "
                    "AND qAdr LIKE ?1 ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;"
      : length == 2 ? "SELECT qZip, qAdr FROM TblZip WHERE rowid IN "
                      "(SELECT lZip FROM TblZipPair WHERE qPair = ?2) "
                      "AND qAdr LIKE ?1 ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;"
                    : "SELECT qZip, qAdr FROM TblZip WHERE qAdr LIKE ?1 ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;";
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  // The pair, or every trigram quoted and joined by AND.
  QStringList trigrams;
  for (qsizetype i = 0; i + 3 <= text.size(); ++i)
    trigrams << QLatin1Char('"') + text.mid(i, 3) + QLatin1Char('"');
  const QByteArray key = (length == 2 ? text : trigrams.join(QStringLiteral(" AND "))).toUtf8();
  sqlite3_bind_text(st, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
  if (length >= 2) sqlite3_bind_text(st, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
  int rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
    benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
    ++rows;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

void AddressToZip(benchmark::State& state, const QString& address) {
  if (!HaveFile(state)) return;
  const QByteArray pattern = (QStringLiteral("%") + address + QStringLiteral("%")).toUtf8();
  double searchMs = 0, bareMs = 0;
  QElapsedTimer t;
  for (auto _ : state) {
    t.start();
    const PostalResult r = QueryZipCodes(false, kPath, address, QStringLiteral("："));
    const double ms = t.nsecsElapsed() / 1e6;
    if (!r.ok || r.count == 0) state.SkipWithError("search failed");
    state.SetIterationTime(ms / 1000);
    searchMs += ms;

    t.restart();
    if (BareSelect(pattern) != r.count) state.SkipWithError("bare select differs");
    bareMs += t.nsecsElapsed() / 1e6;
  }
  const double n = double(state.iterations());
  state.counters["search_ms"] = searchMs / n;
  state.counters["bare_select_ms"] = bareMs / n;
  state.counters["ratio"] = searchMs / bareMs;
}
// A text of three characters or more: found through the trigram index.
// (The bench texts are of the basic plane and hold no quote.)
void BM_AddressToZip(benchmark::State& state) { AddressToZip(state, QStringLiteral("東京都千代田区千代田")); }
BENCHMARK(BM_AddressToZip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
// Many results: every address of a prefecture.
void BM_AddressToZipWholePrefecture(benchmark::State& state) { AddressToZip(state, QStringLiteral("大阪府")); }
BENCHMARK(BM_AddressToZipWholePrefecture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
// A text of two characters: found through the pair table.
void BM_AddressToZipTwoCharacters(benchmark::State& state) { AddressToZip(state, QStringLiteral("港区")); }
BENCHMARK(BM_AddressToZipTwoCharacters)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
