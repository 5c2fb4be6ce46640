#include "core/documents/doc_list.h"

#include <array>

#include "core/documents/doc_record.h"
#include "core/documents/document_sheets.h"
#include "core/documents/sheet_layout.h"
#include "core/documents/sheet_ops.h"
#include "core/masters/settings_files.h"
#include "core/shell/app_state.h"
#include "core/shell/dates.h"
#include "core/shell/feedback.h"
#include "core/shell/screens.h"
#include "core/shell/shell_host.h"
#include "core/store/access.h"
#include "core/store/data_files.h"
#include "core/store/query_recordset.h"

namespace lks {

namespace {

// The fields of list columns 1..14, in column order; they are sort keys
// 2..15, and any other key is the creation order.
constexpr std::array<const char*, 14> kListFields = {
    "qAnken", "qOboe1",   "qOboe2",  "lRsl",    "qNbr",    "qNme1",   "qNme2",
    "qNme3",  "lDteMit", "lAamPgeS", "cMnyInc", "cMnyNon", "cMnyTax", "lDteUpd"};

QString SortField(int key) {
  if (key >= 2 && key <= 15) return QLatin1String(kListFields[key - 2]);
  return QStringLiteral("qIdu");
}

// The record's own fields of list columns 1..8, read when its stored list
// line cannot be split as it was written.
constexpr std::array<const char*, 8> kLineFields = {"qAnken", "qOboe1", "qOboe2", "lRsl",
                                                    "qNbr",   "qNme1",  "qNme2",  "qNme3"};

// One row of the list as read from the file: the stored or composed list
// line, or, for a line that cannot be split as it was written, its columns.
struct ListRow {
  QString key;
  QString text;
  QStringList columns;  // columns 1..14 when the line was rebuilt
};

// A list line as written is fourteen columns each followed by TAB, then the
// key, on one line. One written before cells were kept to one line may hold
// a typed TAB or CR LF in a column, which would move the columns after it;
// such a line is rebuilt: columns 1..8 from the record's fields, read by its
// key, 9..14 (made by the program, never typed) counted from the line's end.
// False on a read error.
bool RebuildLineIfNeeded(Database& db, ListRow& row) {
  const QString& text = row.text;
  const bool asWritten = text.count(QLatin1Char('\t')) <= list_col::kLastShown &&
                         !text.contains(QLatin1String("\r\n"));
  if (asWritten) return true;
  QString sql = QStringLiteral("SELECT ");
  for (const char* field : kLineFields)
    sql += QLatin1Char('[') + QLatin1String(field) + QStringLiteral("],");
  sql.chop(1);
  sql += QStringLiteral(" FROM TblDoc WHERE [qIdu]=?;");
  const std::unique_ptr<QueryRecordset> fields = QueryRecordset::Open(db, sql, {row.key});
  if (!fields || !fields->HasCurrent()) return false;
  Recordset& rs = *fields;
  QStringList& columns = row.columns;
  for (const char* field : kLineFields) {
    if (QLatin1String(field) == QLatin1String("lRsl")) {
      qint64 result = 0;
      if (!IsReadOkOrMismatch(rs.Read(QString::fromLatin1(field), result))) return false;
      columns << App().ResultMarks.value(int(result));
      continue;
    }
    QString value;
    if (!IsReadOk(rs.Read(QString::fromLatin1(field), value))) return false;
    columns << value;
  }
  const QStringList parts = text.split(QLatin1Char('\t'));
  constexpr int kMadeColumns = list_col::kLastShown - list_col::kName3;  // 9..14
  for (int j = kMadeColumns; j >= 1; --j)
    columns << (parts.size() > j ? parts.at(parts.size() - 1 - j) : QString());
  return true;
}

void WriteListRow(Sheet& list, int i, const ListRow& row) {
  if (row.columns.isEmpty()) {
    WriteClip(list, 1, list_col::kLastShown, i, i, 0, row.text);
  } else {
    WriteClip(list, 1, list_col::kLastShown, i, i, 0, QString());
    for (int col = 1; col <= list_col::kLastShown; ++col)
      SetCellText(list, col, i, row.columns.at(col - 1));
  }
  SetCellText(list, list_col::kKey, i, row.key);
}

// The stored list line of the record with the key; false on a read error.
bool ReadStoredLine(Database& db, const QString& key, QString& text) {
  const std::unique_ptr<QueryRecordset> stored =
      QueryRecordset::Open(db, QStringLiteral("SELECT [qClpAas] FROM TblDoc WHERE [qIdu]=?;"), {key});
  return stored && stored->HasCurrent() && IsReadOk(stored->Read(QStringLiteral("qClpAas"), text));
}

// The list line of the current record as its save composed it, from the
// fields it saved beside it. False when the fields cannot tell it: the
// estimate date was no date (the line keeps the text as typed), the file was
// never saved (its line leaves pages and amounts empty), or the record was not
// written by a save; its stored line is read then. A read error sets failed.
bool ComposeListText(Recordset& rs, QString& text, bool& failed) {
  DocListLine line;
  qint64 number[7] = {};  // lRsl, lDteMit, lAamPgeS, cMnyInc, cMnyNon, cMnyTax, lDteUpd
  QString* texts[7] = {&line.title, &line.memo1, &line.memo2, &line.number,
                       &line.name1, &line.name2, &line.name3};
  int t = 0, n = 0;
  for (const char* field : kListFields) {
    const QString name = QString::fromLatin1(field);
    const bool isText = field[0] == 'q';
    if (!IsReadOkOrMismatch(isText ? rs.Read(name, *texts[t++]) : rs.Read(name, number[n++]))) {
      failed = true;
      return false;
    }
  }
  const auto [result, estimate, pages, included, excluded, tax, updated] = number;
  if (estimate == 0 || pages == 0 || updated == 0) return false;
  line.result = int(result);
  line.estimateDate = DateNumberToText(int(estimate), 1);
  line.pages = int(pages);
  line.totalIncluded = Fixed::FromRaw(included);
  line.totalExcluded = Fixed::FromRaw(excluded);
  line.totalTax = Fixed::FromRaw(tax);
  line.updated = QDate(int(updated / 10000), int(updated / 100 % 100), int(updated % 100));
  text = BuildListText(line);
  return true;
}

// Reads the rows of the list, at most MaxDocsPerGroup of them, while the
// file is open; nothing is shown meanwhile, so that the file is held no
// longer than the reading takes. False on a read error.
bool ReadRows(Database& db, Recordset& rs, QList<ListRow>& rows) {
  const int limit = App().MaxDocsPerGroup;
  for (bool more = rs.MoveFirst() && rs.HasCurrent(); more && rows.size() < limit;
       more = rs.MoveNext() && rs.HasCurrent()) {
    ListRow row;
    if (!IsReadOk(rs.Read(QStringLiteral("qIdu"), row.key))) return false;
    bool failed = false;
    if (!ComposeListText(rs, row.text, failed) &&
        (failed || !ReadStoredLine(db, row.key, row.text) || !RebuildLineIfNeeded(db, row)))
      return false;
    rows.append(std::move(row));
  }
  return true;
}

}  // namespace

QString BuildOrderBy() {
  const ScreenSettings& s = Settings().Screen;
  QString orderBy;
  for (int level = 0; level < 3; ++level) {
    bool repeated = false;
    for (int earlier = 0; earlier < level; ++earlier)
      repeated = repeated || s.SortKey[earlier] == s.SortKey[level];
    if (repeated) continue;
    if (!orderBy.isEmpty()) orderBy += QLatin1Char(',');
    orderBy += QLatin1Char('[') + SortField(s.SortKey[level]) + QLatin1Char(']') +
               (s.SortDir[level] == 2 ? QLatin1String("DESC") : QLatin1String("ASC"));
  }
  return orderBy;
}

QString ListQuerySql() {
  QString sql = QStringLiteral("SELECT [qIdu]");
  for (const char* field : kListFields) sql += QStringLiteral(",[") + QLatin1String(field) + QLatin1Char(']');
  return sql + QStringLiteral(" FROM TblDoc ORDER BY ") + BuildOrderBy() + QLatin1Char(';');
}

bool LoadDocList() {
  const QString sql = ListQuerySql();
  Sheet& list = Docs().List();
  QList<ListRow> rows;
  int records = 0;
  DbHandle h;
  bool ok = OpenQuery(CurrentGroupDbPath(), Passwords().dataFiles, sql, OpenMode::ReadShared,
                      false, h);
  if (ok) {
    records = int(h.recordset->RecordCount());
    ok = ReadRows(*h.database, *h.recordset, rows);
  }
  // The file is let go before anything is shown: another PC may be waiting
  // to save into it.
  CloseTable(h, CloseMode::Leave);
  if (!ok) rows.clear();
  const int count = int(rows.size());
  CurrentFeedback().Progress(ProgressStep::Start, records);
  list.SuspendRepaint();
  list.SetMaxRows(0);
  list.SetMaxRows(count);
  for (int i = 1; i <= count; ++i) {
    WriteListRow(list, i, rows.at(i - 1));
    CurrentFeedback().Progress(ProgressStep::Advance, 1);
  }
  if (count > 0) ActivateCell(list, 1, count);
  list.ResumeRepaint();
  if (count > 0) Host().SetListSheetVisible(true);
  ShowListPosition(count);
  CurrentFeedback().Progress(ProgressStep::End, 0);
  return ok;
}

}  // namespace lks
