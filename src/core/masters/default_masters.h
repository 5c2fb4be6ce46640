#pragma once
// The phrase lists a new CommonDb starts with: document titles and texts of
// the document kinds, as TblMas records of category 0.
#include <QList>
#include <QString>
#include <QStringList>

namespace lks {

struct DefaultMasterList {
  int kind = 0;         // lKnd
  QStringList entries;  // first entry first
};

// The default lists in kind order.
const QList<DefaultMasterList>& DefaultMasterLists();

// Writes every default list into TblMas of CommonDb (lKnd = kind, lCtg = 0,
// lRowS = the entry count, qClp = the entries joined by CR LF, qExtra empty)
// in one transaction. Run once, when CommonDb has just been created.
bool CreateDefaultMasters();

}  // namespace lks
