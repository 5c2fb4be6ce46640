#pragma once
// A document file as one record of TblDoc in the GroupDb of the current
// group: its field names, the list line it keeps for the list screen, and
// the creation of a new, empty document file.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "core/calc/fixed.h"

namespace lks {

class Database;
class Sheet;
class Recordset;

// The GroupDb of App().CurrentGroup.
QString CurrentGroupDbPath();

// The fields of the header clip texts, one per document kind 1..8, and of the
// detail clip texts, one per stored detail column 1..15.
QStringList HeaderClipFields();
QStringList DetailClipFields();

// What the list line of a document file is built from.
struct DocListLine {
  QString title, memo1, memo2;  // qAnken, qOboe1, qOboe2
  int result = 1;               // lRsl
  QString number, name1, name2, name3;
  QString estimateDate;  // tab 1 row 1 as shown
  int pages = 0;
  Fixed totalIncluded, totalExcluded, totalTax;
  QDate updated;
};

// The fourteen list columns, each followed by TAB ("#,##0" numbers, amounts
// rounded half up, the update day as yyyy/mm/dd). The key is not part of it.
QString BuildListText(const DocListLine& line);

// Writes a list row: the fourteen columns of listText (the text may end with
// the key; it is not read) and the key of the record into column 15.
void SetListRow(Sheet& list, int row, const QString& listText, const QString& key);

// A digest of every field of the TblDoc record with the key, as the
// connection sees it: equal digests mean the record was not changed. Empty
// when there is no such record or it cannot be read.
QByteArray StoredDocDigest(Database& db, const QString& key);

// today as yyyymmdd.
int DateNumber(const QDate& day);

// Adds an empty document file to the GroupDb of the current group, with the
// file error box ("処理") around it.
struct NewDocRecord {
  bool ok = false;
  QString listText;  // the fourteen columns, without the key
  QString key;
};
NewDocRecord CreateDocRecord();

}  // namespace lks
