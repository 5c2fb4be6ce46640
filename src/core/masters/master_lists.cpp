/*
 * Reads and writes master lists in the TblMas table, one record per kind and category, holding a
 * row count (lRowS) and the list as CRLF-joined clip text (qClp). Master() is the single shared
 * context. Callers set Kind (and NewEntry before a register) before calling the read or write
 * functions, which fill or consume Count and Clip. Reading and writing whole lists go through the
 * common-table helpers, with a key mapping on kind and category. Registering a single entry opens
 * the data file directly and runs its SQL inside one exclusive transaction.
 */
#include "core/masters/master_lists.h"

#include <QList>
#include <QStringList>
#include <algorithm>

#include "core/masters/common_tables.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/statement.h"

namespace lks {

namespace {

// Records are keyed by lKnd and lCtg through the qIdulKndlCtgIDX index; the list functions fill in
// the records to read or write.
CommonTableMapping MasMapping() {
  CommonTableMapping m;
  m.tableName = QStringLiteral("TblMas");
  m.indexName = QStringLiteral("qIdulKndlCtgIDX");
  m.keyFields = {QStringLiteral("lKnd"), QStringLiteral("lCtg")};
  return m;
}

// Only item-row kinds use the saved category; every other kind always uses category 0.
int SavedCategory(int kind) {
  return IsItemRowKind(kind) ? Settings().Screen.MasterCategory : 0;
}

}  // namespace

MasterContext& Master() {
  static MasterContext context;
  return context;
}

bool IsItemRowKind(int kind) { return kind >= 301 && kind <= 306; }

bool ReadMasterList() {
  const int kind = Master().Kind;
  QList<int> categories;
  const int current = SavedCategory(kind);
  // Category 0 of an item-row kind means all categories, so each category 1..MaxCategories is read
  // as its own record.
  if (IsItemRowKind(kind) && current == 0) {
    for (int c = 1; c <= App().MaxCategories; ++c) categories << c;
  } else {
    categories << current;
  }
  // counts[r] and clips[r] belong to categories[r]; the read callback's r is that same record
  // index.
  QList<int> counts(categories.size(), 0);
  QStringList clips(categories.size());

  CommonTableMapping m = MasMapping();
  for (int c : categories) m.records << QVariantList{kind, c};
  // A count read that mismatches its type is still accepted and left to the range check below. The
  // clip text must read cleanly, or the whole read fails.
  m.read = [&counts, &clips](Recordset& rs, int r) {
    return IsReadOkOrMismatch(rs.Read(QStringLiteral("lRowS"), counts[r])) &&
           IsReadOk(rs.Read(QStringLiteral("qClp"), clips[r]));
  };
  if (!ReadCommonDb(m)) return false;

  int count = 0;
  QStringList parts;
  for (qsizetype r = 0; r < categories.size(); ++r) {
    // A missing or empty list adds neither entries nor an empty part to the join.
    if (clips.at(r).isEmpty()) continue;
    // A stored count no list can have is counted again from the list's lines.
    int rows = counts.at(r);
    // For example, a stored 0 with a clip holding two CRLFs counts as 3 entries. The recount is
    // capped at MaxMastersPerCategory.
    if (rows < 1 || rows > App().MaxMastersPerCategory)
      rows = std::min(int(clips.at(r).count(QStringLiteral("\r\n"))) + 1, App().MaxMastersPerCategory);
    count += rows;
    parts << clips.at(r);
  }
  Master().Count = count;
  // One list is taken as it is: a list of 50,000 entries is not copied again.
  Master().Clip = parts.size() == 1 ? parts.first() : parts.join(QStringLiteral("\r\n"));
  return true;
}

bool WriteMasterList() {
  const MasterContext& list = Master();
  CommonTableMapping m = MasMapping();
  // A single record at the current category, or 0 for other kinds; qExtra is cleared on every
  // write.
  m.records << QVariantList{list.Kind, SavedCategory(list.Kind)};
  m.write = [&list](Recordset& rs, int) {
    return rs.SetValue(QStringLiteral("lRowS"), list.Count) &&
           rs.SetValue(QStringLiteral("qClp"), list.Clip) &&
           rs.SetValue(QStringLiteral("qExtra"), QString());
  };
  return WriteCommonDb(m);
}

bool WriteMasterEntryAtTop() {
  MasterContext& list = Master();
  list.ListFull = false;
  // The key order qIdu, lKnd, lCtg matches the placeholders ?2..?4 of both the SELECT and the
  // write below.
  const QVariantList key{CommonIdu(), list.Kind, SavedCategory(list.Kind)};
  DbHandle h;
  bool ok = OpenTable(App().DataFilePaths.value(0), Passwords().dataFiles,
                      QStringLiteral("TblMas"), OpenMode::WriteExclusive, true, h);
  bool found = false;
  int count = 0;
  if (ok) {
    // The stored count, as every load of the list takes it: reading it
    // leaves the list's own pages (some 4 MB for 50,000 entries) unread.
    Statement read = h.database->Prepare(QStringLiteral(
        "SELECT lRowS FROM TblMas WHERE qIdu = ? AND lKnd = ? AND lCtg = ?;"));
    ok = read.IsValid() && read.BindAll(key);
    found = ok && read.Next();
    // A failed step fails the whole register. No matching row is not a failure, and the INSERT is
    // then taken.
    ok = ok && !read.HasFailed();
    if (found) count = int(read.ColumnInt64(0));
  }
  // With a limit of 50 and a stored count of 50, the list is full and nothing is written.
  list.ListFull = ok && count >= App().MaxMastersPerCategory;
  if (ok && !list.ListFull) {
    // Binds: ?1 is the count plus one (4 stored becomes 5), ?2..?4 the key and ?5 the new entry.
    // The CASE keeps an empty list from gaining a leading CRLF.
    Statement write = h.database->Prepare(
        found ? QStringLiteral("UPDATE TblMas SET lRowS = ?1, qExtra = '', qClp = CASE "
                               "WHEN qClp IS NULL OR qClp = '' THEN ?5 "
                               "ELSE ?5 || char(13, 10) || qClp END "
                               "WHERE qIdu = ?2 AND lKnd = ?3 AND lCtg = ?4;")
              : QStringLiteral("INSERT INTO TblMas (lRowS, qIdu, lKnd, lCtg, qClp, qExtra) "
                               "VALUES (?1, ?2, ?3, ?4, ?5, '');"));
    ok = write.IsValid() && write.BindAll(QVariantList{count + 1} + key + QVariantList{list.NewEntry}) &&
         write.Run();
  }
  // The table is closed even after a failure; only a successful write that was not refused as full
  // is committed.
  ok = CloseTable(h, ok && !list.ListFull ? CloseMode::Commit : CloseMode::Rollback) && ok;
  // The list in memory is now stale and is dropped; callers must read it again.
  list.Count = 0;
  list.Clip.clear();
  return ok;
}

}  // namespace lks
