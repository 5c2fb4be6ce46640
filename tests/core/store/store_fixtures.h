#pragma once
// Fixtures of the store tests and benchmarks: a data folder whose paths are
// in App().DataFilePaths, group files filled with document records of a
// chosen size, and plain reads of what a file holds.
#include <QString>
#include <QStringList>

#include "core/shell/app_state.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/database.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

namespace lks::test {

// A fresh data folder set as App().DataFolder with its DataFilePaths.
class DataFolderFixture {
 public:
  DataFolderFixture() {
    saved_ = App().DataFolder;
    App().DataFolder = dir_.Path();
    RebuildDataFilePaths();
  }
  ~DataFolderFixture() {
    App().DataFolder = saved_;
    RebuildDataFilePaths();
  }
  QString Path() const { return dir_.Path(); }
  QString File(const QString& name) const { return dir_.File(name); }
  QString Group(int i) const { return App().DataFilePaths.at(i); }

 private:
  TempFolder dir_;
  QString saved_;
};

// The 12-digit key of fixture document n.
inline QString DocKey(int n) { return QStringLiteral("1%1").arg(n, 11, 10, QLatin1Char('0')); }

inline QStringList DocKeys(int first, int count) {
  QStringList keys;
  for (int i = 0; i < count; ++i) keys << DocKey(first + i);
  return keys;
}

// Clip text of one detail column with rows lines.
inline QString DetailColumn(const QString& cell, int rows) {
  QString s;
  for (int r = 1; r <= rows; ++r) {
    s += cell + QString::number(r);
    if (r < rows) s += QStringLiteral("\r\n");
  }
  return s;
}

// Adds documents first .. first+count-1 (keys DocKey) with detailRows rows
// in each of the 15 detail columns, in one transaction.
inline bool AddDocs(const QString& path, int first, int count, int detailRows) {
  DbHandle h;
  bool ok = OpenTable(path, Passwords().dataFiles, QStringLiteral("TblDoc"),
                      OpenMode::WriteExclusive, true, h);
  const QStringList cells = {"+",     "品名サンプル", "仕様・型番", "12.5",  "個",
                             "1,200", "15,000",       "摘要です",   "10",    "1,500",
                             "800",   "10,000",       "400",        "5,000", "33.3"};
  const QStringList detailFields = {
      "qClpAamPrp",    "qClpAamHin1",   "qClpAamHin2",   "qClpAamSuu",    "qClpAamTni",
      "qClpAamTnk",    "qClpAamKin",    "qClpAamTek",    "qClpAamTax",    "qClpAamHyo",
      "qClpAamGenTnk", "qClpAamGenKin", "qClpAamAraTnk", "qClpAamAraKin", "qClpAamAraRit"};
  QStringList columns;
  for (const QString& c : cells) columns << DetailColumn(c, detailRows);
  for (int n = first; ok && n < first + count; ++n) {
    Recordset& rs = *h.recordset;
    ok = rs.AddNew() && rs.SetValue("qIdu", DocKey(n)) &&
         rs.SetValue("qClpAas", QString(QStringLiteral("案件%1\t\t\t").arg(n) + DocKey(n))) &&
         rs.SetValue("qAnken", QStringLiteral("案件%1").arg(n)) && rs.SetValue("bEra", true) &&
         rs.SetValue("lTaxKnd", 4) && rs.SetValue("cTaxRat", qint64(100000)) &&
         rs.SetValue("qNme1", QStringLiteral("株式会社サンプル")) &&
         rs.SetValue("lDteMit", 20240615) && rs.SetValue("cMnyInc", qint64(165000000)) &&
         rs.SetValue("qExtra", QString());
    for (int c = 0; ok && c < detailFields.size(); ++c)
      ok = rs.SetValue(detailFields[c], columns[c]);
    ok = ok && rs.Update();
  }
  CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback);
  return ok;
}

// The keys of TblDoc in key order; empty list with *ok false on failure.
inline QStringList KeysIn(const QString& path, bool* ok = nullptr) {
  DbHandle h;
  QStringList keys;
  bool good = OpenQuery(path, Passwords().dataFiles,
                        QStringLiteral("SELECT [qIdu] FROM TblDoc ORDER BY [qIdu]ASC;"),
                        OpenMode::ReadShared, false, h);
  while (good && !h.recordset->IsEof()) {
    keys << h.recordset->Value(0).toString();
    good = h.recordset->MoveNext();
  }
  CloseTable(h, CloseMode::Leave);
  if (ok) *ok = good;
  return keys;
}

// PRAGMA integrity_check of a file opened without the layer's password check.
inline QString IntegrityCheck(const QString& path) {
  auto db = Database::OpenExisting(path);
  if (!db) return QStringLiteral("cannot open");
  Statement st = db->Prepare(QStringLiteral("PRAGMA integrity_check"));
  QStringList lines;
  while (st.IsValid() && st.Next()) lines << st.ColumnText(0);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace lks::test
