#pragma once
// Fixture document files whose list lines carry a title, a № and a customer.
#include <QStringList>

#include "core/store/access.h"
#include "core/store/store_fixtures.h"

namespace lks::test {

// The list line of fixture document n: 案件n, № "No-n" unless given.
inline QString FixtureListLine(int n, const QString& number) {
  QStringList c(14);
  c[0] = QStringLiteral("案件%1").arg(n);
  c[3] = QStringLiteral("－");
  c[4] = number;
  c[5] = QStringLiteral("株式会社サンプル%1").arg(n);
  c[8] = QStringLiteral("2024/06/15");
  c[13] = QStringLiteral("2024/06/15");
  return c.join(QLatin1Char('\t')) + QLatin1Char('\t');
}

// Documents first .. first+count-1 (keys DocKey), with list lines and qNbr.
inline bool AddListedDocs(const QString& path, int first, int count,
                          const QStringList& numbers = {}) {
  if (!AddDocs(path, first, count, 2)) return false;
  DbHandle h;
  bool ok = OpenTable(path, Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::WriteExclusive, true, h);
  for (int i = 0; ok && i < count; ++i) {
    const QString number = i < numbers.size() ? numbers[i] : QStringLiteral("No-%1").arg(first + i);
    ok = SeekKey(*h.recordset, QStringLiteral("qIduIDX"), DocKey(first + i)) == SeekResult::Found &&
         h.recordset->Edit() &&
         h.recordset->SetValue(QStringLiteral("qClpAas"), FixtureListLine(first + i, number)) &&
         h.recordset->SetValue(QStringLiteral("qNbr"), number) && h.recordset->Update();
  }
  CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback);
  return ok;
}

}  // namespace lks::test
