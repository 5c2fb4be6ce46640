#include "core/auxiliary/postal_file.h"

#include <QSet>

#include "core/store/data_files.h"
#include "core/store/database.h"
#include "core/store/schema.h"
#include "core/store/store_error.h"

namespace lks {

const TableDef& TblZipDef() {
  static const TableDef t{QStringLiteral("TblZip"),
                          {{QStringLiteral("qZip"), FieldType::Text, 7},
                           {QStringLiteral("qAdr"), FieldType::Text, 255}},
                          {QStringLiteral("qZipIDX"), {QStringLiteral("qZip"), QStringLiteral("qAdr")}}};
  return t;
}

QString ZipAddressField(const QString& prefecture, const QString& rest) {
  return prefecture.rightJustified(4, QLatin1Char(' ')) + rest;
}

namespace {

// TblZipPair: every two characters in a row of each address, with the rows
// holding them; the trigram index cannot find a text of two characters.
// Pairs with a blank are left out: a search text never holds one.
bool WriteAddressPairs(Database& db) {
  if (!db.Exec(QStringLiteral("CREATE TABLE TblZipPair (qPair TEXT NOT NULL, lZip INTEGER NOT "
                              "NULL, PRIMARY KEY (qPair, lZip)) WITHOUT ROWID;")))
    return false;
  Statement rows = db.Prepare(QStringLiteral("SELECT rowid, qAdr FROM TblZip;"));
  Statement insert =
      db.Prepare(QStringLiteral("INSERT OR IGNORE INTO TblZipPair (qPair, lZip) VALUES (?, ?);"));
  if (!rows.IsValid() || !insert.IsValid()) return false;
  while (rows.Next()) {
    const qint64 row = rows.ColumnInt64(0);
    const QList<uint> chars = rows.ColumnText(1).toUcs4();
    for (qsizetype i = 0; i + 1 < chars.size(); ++i) {
      if (QChar::isSpace(chars[i]) || QChar::isSpace(chars[i + 1])) continue;
      insert.Reset();
      if (!insert.Bind(1, QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[i]), 2)) ||
          !insert.Bind(2, row) || !insert.Run())
        return false;
    }
  }
  return !rows.HasFailed();
}

}  // namespace

bool WritePostalFile(const QString& path, const QList<PostalEntry>& entries) {
  return CreateDatabaseFile(path, Passwords().postalFile, {&TblZipDef()}, [&](const QString& building) {
    auto db = Database::OpenExisting(building);
    if (!db || !db->Exec(QStringLiteral("BEGIN EXCLUSIVE"))) return false;
    Statement insert = db->Prepare(QStringLiteral("INSERT INTO TblZip (qZip, qAdr) VALUES (?, ?)"));
    if (!insert.IsValid()) return false;
    QSet<QString> written;
    for (const PostalEntry& e : entries) {
      const QString pair = e.zip + QLatin1Char('\t') + e.address;
      if (written.contains(pair)) continue;
      written.insert(pair);
      insert.Reset();
      if (!insert.Bind(1, e.zip) || !insert.Bind(2, e.address) || !insert.Run()) return false;
    }
    // The trigram index of the addresses, for the search of a text anywhere
    // in them; it keeps no copy of the addresses.
    return db->Exec(QStringLiteral(
               "CREATE VIRTUAL TABLE TblZipText USING fts5(qAdr, content='TblZip', "
               "content_rowid='rowid', tokenize='trigram', detail='none');")) &&
           db->Exec(QStringLiteral("INSERT INTO TblZipText (TblZipText) VALUES ('rebuild');")) &&
           WriteAddressPairs(*db) && db->Exec(QStringLiteral("COMMIT"));
  });
}

}  // namespace lks
