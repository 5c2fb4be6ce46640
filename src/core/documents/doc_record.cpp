/*
 * Creates and describes TblDoc records of the current group's GroupDb. CreateDocRecord repeats
 * AddNewRecord while the file error box asks to retry; each attempt opens TblDoc exclusively,
 * allocates a key, fills the new record from the initial settings and commits, or rolls back on
 * any failure. BuildListText and SetListRow make and write the list line that every record keeps
 * in qClpAas. StoredDocDigest hashes a record so that the load and save code can tell whether
 * another PC changed it.
 */
#include "core/documents/doc_record.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include "core/calc/decimal_text.h"
#include "core/documents/doc_extra.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/environment.h"
#include "core/shell/text_utils.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/file_error.h"
#include "core/store/query_recordset.h"

namespace lks {

namespace {

const QLatin1Char kTab('\t');

QString Amount(Fixed value) { return FormatFixedDecimal(true, 0, value.ToText()); }

// The list line of a new document file: 受注結果 "－" and today as its
// estimate and update dates; pages and amounts stay empty until a save.
QString NewListText(const QString& today) {
  // Fourteen empty columns in BuildListText's order: index 3 is the result mark, 8 the estimate
  // date and 13 the update date. The trailing TAB gives every column a terminator, as
  // BuildListText does.
  QStringList columns(14);
  // Mark 1 matches the lRsl of 1 stored below; value() gives an empty text if there is no such
  // mark.
  columns[3] = App().ResultMarks.value(1);
  columns[8] = today;
  columns[13] = today;
  return columns.join(kTab) + kTab;
}

// The header clip text of kind 1..8 for a new document file.
QString NewHeaderClip(int kind, const QString& today) {
  const auto& texts = Settings().Initial.DocTexts[kind - 1];
  // Only kind 1 starts with today; every line, the first included, ends in CRLF. For example, kind
  // 2 with texts "ab  " and "c" gives "\r\nab\r\nc\r\n".
  QString clip = (kind == 1 ? today : QString()) + QStringLiteral("\r\n");
  for (const QString& t : texts) clip += TrimTrailing(t) + QStringLiteral("\r\n");
  return clip;
}

// Any failed step rolls the transaction back; out is filled only after a successful commit.
bool AddNewRecord(NewDocRecord& out) {
  DbHandle h;
  if (!OpenTable(CurrentGroupDbPath(), Passwords().dataFiles, QStringLiteral("TblDoc"),
                 OpenMode::WriteExclusive, true, h)) {
    CloseTable(h, CloseMode::Rollback);
    return false;
  }
  Recordset& rs = *h.recordset;
  const QString key = AllocateKey(rs, QStringLiteral("qIduIDX"));
  if (key.isEmpty()) {
    CloseTable(h, CloseMode::Rollback);
    return false;
  }
  const QDate today = CurrentEnvironment().Now().date();
  const QString todayText = today.toString(QStringLiteral("yyyy/MM/dd"));
  const QString listText = NewListText(todayText);

  const InitialSettings& ini = Settings().Initial;
  const int dateNumber = DateNumber(today);
  bool ok = rs.AddNew();
  // Once a step fails, ok stays false and the remaining calls of set skip SetValue.
  auto set = [&](const char* name, const QVariant& v) {
    ok = ok && rs.SetValue(QString::fromLatin1(name), v);
  };
  set("qIdu", key);
  set("qClpAas", listText);
  for (const char* f : {"qAnken", "qOboe1", "qOboe2", "qNbr", "qZip", "qAdr1", "qAdr2", "qNme1",
                        "qNme2", "qNme3", "qMail", "qClpAar"})
    set(f, QString());
  set("bEra", ini.bEra);
  set("lTaxKnd", ini.lTaxKnd);
  set("cTaxRat", ini.cTaxRat);
  set("lPrf", ini.lPrf);
  set("lAamLinS", ini.lAamLinS);
  set("lKtaSuu", ini.lKtaSuu);
  set("lKtaTnk", ini.lKtaTnk);
  set("lKtaKin", ini.lKtaKin);
  set("lKtaTax", ini.lKtaTax);
  set("lKtaRit", ini.lKtaRit);
  set("bNebGen", ini.bNebGen);
  set("bNebAra", ini.bNebAra);
  set("lFrcSum", ini.lFrcSum);
  set("qExtra", DocExtraText(ini.QualifiedInvoice));
  set("lRsl", 1);
  set("lCop", Settings().Screen.AdoptedStyle);
  const QStringList headers = HeaderClipFields();
  // j is the document kind, so the field order of HeaderClipFields decides which kind's texts each
  // field gets.
  for (int j = 1; j <= headers.size(); ++j)
    ok = ok && rs.SetValue(headers[j - 1], NewHeaderClip(j, todayText));
  for (const QString& f : DetailClipFields()) ok = ok && rs.SetValue(f, QString());
  set("lDteMit", dateNumber);
  set("lDteUpd", dateNumber);
  set("lAamPgeS", 0);
  for (const char* f : {"cMnyInc", "cMnyNon", "cMnyTax"}) set(f, qint64(0));
  ok = ok && rs.Update();
  // A failed commit also fails the whole call, even after a good Update.
  ok = CloseTable(h, ok ? CloseMode::Commit : CloseMode::Rollback) && ok;
  if (ok) {
    out.listText = listText;
    out.key = key;
  }
  return ok;
}

}  // namespace

// value() gives an empty path if CurrentGroup has no entry.
QString CurrentGroupDbPath() { return App().DataFilePaths.value(App().CurrentGroup); }

QStringList HeaderClipFields() {
  QStringList fields;
  // The order of these suffixes is the kind numbering 1..8 that callers index with kind - 1.
  for (const char* k : {"Mit", "Uke", "Nou", "Sei", "Ryo", "Tyu", "Zyu", "Son"})
    fields << QStringLiteral("qClpAao") + QLatin1String(k);
  return fields;
}

QStringList DetailClipFields() {
  QStringList fields;
  for (const char* k : {"Prp", "Hin1", "Hin2", "Suu", "Tni", "Tnk", "Kin", "Tek", "Tax", "Hyo",
                        "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"})
    fields << QStringLiteral("qClpAam") + QLatin1String(k);
  return fields;
}

QByteArray StoredDocDigest(Database& db, const QString& key) {
  const std::unique_ptr<QueryRecordset> record =
      QueryRecordset::Open(db, QStringLiteral("SELECT * FROM TblDoc WHERE [qIdu]=?;"), {key});
  if (!record || !record->HasCurrent()) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray fields;
  QDataStream out(&fields, QIODevice::WriteOnly);
  // Every field is serialized in query order into one buffer. A failed fetch gives the same empty
  // result as a missing record, so callers treat an empty digest as unreadable.
  for (int i = 0; i < record->FieldCount(); ++i) {
    QVariant value;
    if (!record->Fetch(i, value)) return {};
    out << value;
  }
  hash.addData(fields);
  return hash.result();
}

// year * 10000 + month * 100 + day, so the numbers sort as the dates do for four-digit years.
int DateNumber(const QDate& day) { return day.year() * 10000 + day.month() * 100 + day.day(); }

QString BuildListText(const DocListLine& line) {
  const QStringList columns = {line.title,
                               line.memo1,
                               line.memo2,
                               App().ResultMarks.value(line.result),
                               line.number,
                               line.name1,
                               line.name2,
                               line.name3,
                               line.estimateDate,
                               GroupThousands(QString::number(line.pages)),
                               Amount(line.totalIncluded),
                               Amount(line.totalExcluded),
                               Amount(line.totalTax),
                               line.updated.toString(QStringLiteral("yyyy/MM/dd"))};
  // A typed text is one cell: its TABs and line breaks never move the
  // columns after it.
  QString text;
  // Every column, the last included, is followed by a TAB, which keeps the column positions fixed.
  for (const QString& c : columns) text += SingleCellText(c) + kTab;
  return text;
}

void SetListRow(Sheet& list, int row, const QString& listText, const QString& key) {
  WriteClip(list, 1, list_col::kLastShown, row, row, 0, listText);
  SetCellText(list, list_col::kKey, row, key);
}

NewDocRecord CreateDocRecord() {
  NewDocRecord out;
  // out.ok keeps the last attempt's result, so it is false when the user stops retrying.
  while (!(out.ok = AddNewRecord(out))) {
    if (!FileErrorRetry(QStringLiteral("処理"))) break;
  }
  return out;
}

}  // namespace lks
