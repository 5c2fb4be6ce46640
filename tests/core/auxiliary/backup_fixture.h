#pragma once
// Data sets for the backup and restore tests: a data folder with CommonDb,
// group files with document records, the initial settings file and the
// per-computer screen settings, and a read-back of a folder's set in which
// every database file appears as a dump of all its tables.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "core/auxiliary/backup_files.h"
#include "core/masters/initial_settings.h"
#include "core/shell/file_utils.h"
#include "core/store/data_files.h"
#include "core/store/store_fixtures.h"

namespace lks::test {

// Every table of the file (the password table too), each row in rowid
// order, with the integrity check first; "" when it cannot be opened.
inline QString DumpDatabase(const QString& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    sqlite3_close_v2(db);
    return {};
  }
  QString out;
  auto run = [&](const QString& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
      out += QStringLiteral("<cannot run ") + sql + QStringLiteral(">\n");
      return QStringList();
    }
    QStringList firsts;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        const QString value = text ? QString::fromUtf8(text) : QStringLiteral("<null>");
        if (c == 0) firsts << value;
        out += QString::number(sqlite3_column_type(st, c)) + QLatin1Char(':') + value +
               QLatin1Char('\x1f');
      }
      out += QLatin1Char('\n');
    }
    if (rc != SQLITE_DONE) out += QStringLiteral("<failed>\n");
    sqlite3_finalize(st);
    return firsts;
  };
  run(QStringLiteral("PRAGMA integrity_check"));
  const QStringList tables = run(QStringLiteral(
      "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  for (const QString& t : tables) {
    out += QStringLiteral("== ") + t + QLatin1Char('\n');
    run(QStringLiteral("SELECT * FROM ") + QuoteName(t) + QStringLiteral(" ORDER BY rowid"));
  }
  sqlite3_close_v2(db);
  return out;
}

// The backup set of a folder by name: database files as dumps, other files as bytes.
inline QMap<QString, QByteArray> SetContent(const QString& folder) {
  QMap<QString, QByteArray> content;
  for (const QString& name : BackupSetNames(folder)) {
    const QString path = AddBackslash(folder) + name;
    if (IsDatabaseName(name)) {
      content.insert(name, DumpDatabase(path).toUtf8());
    } else {
      QFile f(path);
      content.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
  }
  return content;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A data set in folder: CommonDb, groups 1 .. groups with docs documents of
// rows detail rows each (their numbers start at firstDoc), lks50x.dt1 with
// a text of its own at the start of a whole record and the screen settings
// lks50x.dt2.
inline bool MakeDataSet(const QString& folder, int firstDoc, int groups = 2, int docs = 12,
                        int rows = 5) {
  const QString dir = AddBackslash(folder);
  if (!CreateDatabaseFile(dir + DataFileName(0), Passwords().dataFiles, DataFileTables(0)))
    return false;
  for (int g = 1; g <= groups; ++g) {
    const QString path = dir + DataFileName(g);
    if (!CreateDatabaseFile(path, Passwords().dataFiles, DataFileTables(g)) ||
        !AddDocs(path, firstDoc + 100 * g, docs, rows))
      return false;
  }
  return WriteBytes(dir + QStringLiteral("lks50x.dt1"),
                    QStringLiteral("初期設定 %1").arg(firstDoc).toUtf8().leftJustified(
                        kInitialSettingsBytes, '\0')) &&
         WriteBytes(dir + QStringLiteral("lks50x.dt2"),
                    QStringLiteral("画面設定 %1").arg(firstDoc).toUtf8());
}

}  // namespace lks::test
