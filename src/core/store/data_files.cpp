#include "core/store/data_files.h"

#include <QFile>

#include "core/shell/app_state.h"
#include "core/shell/file_utils.h"
#include "core/store/database.h"
#include "core/store/schema.h"
#include "core/store/store_error.h"

namespace lks {

QString CommonIdu() { return QStringLiteral("000000000001"); }

StorePasswords& Passwords() {
  static StorePasswords passwords;
  return passwords;
}

QString DataFileName(int i) {
  return QStringLiteral("lks50x") + QString::number(100 + i).right(2) + QStringLiteral(".mdb");
}

int DataFileIndex(const QString& name, int maxGroups) {
  for (int i = 0; i <= maxGroups; ++i)
    if (name.compare(DataFileName(i), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QStringList BuildDataFilePaths(const QString& folder, int maxGroups) {
  const QString base = AddBackslash(folder);
  QStringList paths;
  for (int i = 0; i <= maxGroups; ++i) paths << base + DataFileName(i);
  return paths;
}

void RebuildDataFilePaths() {
  App().DataFilePaths = BuildDataFilePaths(App().DataFolder, App().MaxGroups);
}

QList<const TableDef*> DataFileTables(int i) {
  if (i == 0) return {&TblGrpDef(), &TblCopDef(), &TblCtgDef(), &TblMasDef(), &TblPrsDef()};
  return {&TblDocDef()};
}

// The common file keeps each master list in one record, several MB for a
// long list, rewritten whole by every entry registered at its top: larger
// pages read, journal and write it in a fraction of the steps. Document
// files keep the engine's usual pages, fitting their small records.
namespace {
int PageSizeFor(const QList<const TableDef*>& tables) {
  return tables.contains(&TblMasDef()) ? 16384 : 4096;
}
}  // namespace

bool CreateDatabaseFile(const QString& path, const QString& password,
                        const QList<const TableDef*>& tables,
                        const std::function<bool(const QString& building)>& fill) {
  ClearStoreError();
  if (path.trimmed().isEmpty()) return FailStore(dberr::kFileNotFound, QStringLiteral("no path"));
  if (QFile::exists(path)) return FailStore(dberr::kGeneral, QStringLiteral("exists: ") + path);
  const QString building = path + QStringLiteral(".new");
  QFile::remove(building);  // left over from a creation that was cut off
  QFile::remove(building + QStringLiteral("-journal"));
  bool ok = false;
  {
    // The file is private until it is renamed into place, so it is written
    // without a journal and made durable by one sync before the rename.
    auto db = Database::CreateNew(building);
    ok = db && db->Exec(QStringLiteral("PRAGMA page_size=%1").arg(PageSizeFor(tables))) &&
         db->Exec(QStringLiteral("PRAGMA journal_mode=OFF")) &&
         db->Exec(QStringLiteral("PRAGMA synchronous=OFF")) &&
         db->Exec(QStringLiteral("BEGIN EXCLUSIVE")) && db->WriteFileMarks() &&
         db->StorePassword(password);
    for (const TableDef* t : tables) ok = ok && CreateTable(*db, *t);
    ok = ok && db->Exec(QStringLiteral("COMMIT"));
  }
  // The first records go in as every later write does, with the journal.
  if (ok && fill) ok = fill(building);
  if (ok && !SyncFileToDisk(building))
    ok = FailStore(dberr::kDiskError, QStringLiteral("cannot sync ") + building);
  if (ok && !QFile::rename(building, path))
    ok = FailStore(dberr::kGeneral, QStringLiteral("cannot rename into ") + path);
  if (!ok) {
    QFile::remove(building);
    QFile::remove(building + QStringLiteral("-journal"));
  }
  return ok;
}

bool CreateDataFile(int i, const std::function<bool()>& fill) {
  QStringList& paths = App().DataFilePaths;
  if (i < 0 || i >= paths.size())
    return FailStore(dberr::kFileNotFound, QStringLiteral("no data file %1").arg(i));
  const QString path = paths[i];
  const auto fillThere = [&](const QString& building) {
    paths[i] = building;
    const bool ok = fill();
    App().DataFilePaths[i] = path;
    return ok;
  };
  return CreateDatabaseFile(path, Passwords().dataFiles, DataFileTables(i),
                            fill ? std::function<bool(const QString&)>(fillThere) : nullptr);
}

}  // namespace lks
