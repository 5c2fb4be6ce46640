/*
 * Builds fixed descriptions of six data-file tables, turns them into CREATE TABLE and CREATE INDEX
 * text, and checks a schema for objects outside that set. Each TableDef is built on the first call
 * to its accessor and kept as a function-local static, so FindTableDef and the SQL builders hand
 * out references to the same objects. CreateTable issues a table's SQL and, for TblDoc, adds the
 * list index. EnsureDocListIndex brings an existing file's list index to the present column list.
 * CheckSchemaObjects walks sqlite_master and fails on the first row that IsOwnObject rejects.
 */
#include "core/store/schema.h"

#include "core/store/database.h"
#include "core/store/japanese_collation.h"
#include "core/store/store_error.h"

namespace lks {

namespace {

// Text fields default to 60 characters and no Japanese collation; the third argument sets
// japaneseSort, which DeclaredType turns into a COLLATE clause.
FieldDef Text(const char* name, int size = 60, bool sorted = false) {
  return {QString::fromLatin1(name), FieldType::Text, size, sorted};
}
// Memo, Long, Bool and Money leave size at 0 and japaneseSort false; size only matters for Text.
FieldDef Memo(const char* name) { return {QString::fromLatin1(name), FieldType::Memo}; }
FieldDef Long(const char* name) { return {QString::fromLatin1(name), FieldType::Long}; }
FieldDef Bool(const char* name) { return {QString::fromLatin1(name), FieldType::Boolean}; }
FieldDef Money(const char* name) { return {QString::fromLatin1(name), FieldType::Currency}; }

IndexDef Index(const char* name, QStringList fields) {
  return {QString::fromLatin1(name), std::move(fields)};
}

// Zero-pads to two digits, so k = 3 gives "03" and k = 12 gives "12"; the numbered field names
// built below take this width.
QString TwoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// Field order here is the column order of CREATE TABLE and the order LoadFields compares a file's
// columns against, so moving or inserting a field makes existing files fall back to types read
// from their declarations.
TableDef MakeDoc() {
  // The primary key is qIdu alone; the field list starts empty and is filled below.
  TableDef t{QStringLiteral("TblDoc"), {}, Index("qIduIDX", {"qIdu"})};
  t.fields = {Text("qIdu", 12),
              Memo("qClpAas"),
              Text("qAnken", 60, true),
              Text("qOboe1", 60, true),
              Text("qOboe2", 60, true),
              Bool("bEra"),
              Long("lTaxKnd"),
              Money("cTaxRat"),
              Long("lPrf"),
              Long("lAamLinS"),
              Long("lKtaSuu"),
              Long("lKtaTnk"),
              Long("lKtaKin"),
              Long("lKtaTax"),
              Long("lKtaRit"),
              Bool("bNebGen"),
              Bool("bNebAra"),
              Long("lRsl"),
              Long("lFrcSum"),
              Long("lCop"),
              Text("qNbr", 60, true),
              Text("qZip"),
              Text("qAdr1"),
              Text("qAdr2"),
              Text("qNme1", 60, true),
              Text("qNme2", 60, true),
              Text("qNme3", 60, true),
              Text("qMail")};
  // Appends eight Memo fields, each named qClpAao followed by one suffix (for example qClpAaoMit),
  // in the listed order.
  for (const char* k : {"Mit", "Uke", "Nou", "Sei", "Ryo", "Tyu", "Zyu", "Son"})
    t.fields << Memo(QByteArray("qClpAao").append(k).constData());
  // Fifteen Memo fields named qClpAam plus a suffix follow, before the trailing fields.
  for (const char* k : {"Prp", "Hin1", "Hin2", "Suu", "Tni", "Tnk", "Kin", "Tek", "Tax", "Hyo",
                        "GenTnk", "GenKin", "AraTnk", "AraKin", "AraRit"})
    t.fields << Memo(QByteArray("qClpAam").append(k).constData());
  t.fields << Memo("qClpAar") << Long("lDteMit") << Long("lAamPgeS") << Money("cMnyInc")
           << Money("cMnyNon") << Money("cMnyTax") << Long("lDteUpd") << Memo("qExtra");
  return t;
}

// TblPrs is keyed by qIdu alone; its fields come from several runs of loops, so the sequence of
// those loops fixes the column order.
TableDef MakePrs() {
  TableDef t{QStringLiteral("TblPrs"), {}, Index("qIduIDX", {"qIdu"})};
  t.fields = {Text("qIdu", 12), Memo("qFntNme"), Text("qHedAdd")};
  for (const char* n : {"lGraCorLT", "lGraCorRT", "lGraCorLB", "lGraCorRB", "lGraLinTop",
                        "lGraLinBtm", "lGraLinLft", "lGraLinRit"})
    t.fields << Long(n);
  // Adds qFilLgo01 through qFilLgo12 as Memo fields.
  for (int k = 1; k <= 12; ++k)
    t.fields << FieldDef{QStringLiteral("qFilLgo") + TwoDigits(k), FieldType::Memo};
  for (const char* n : {"lNetStamp", "lClrStamp", "lNetDoc", "lClrDoc", "lNetAamHed", "lClrAamHed",
                        "lNetAamSum", "lClrAamSum"})
    t.fields << Long(n);
  t.fields << Text("qHon1") << Text("qHon2") << Text("qHon3") << Long("lStampS");
  // char('0' + k) gives a single digit, so these names are qStampHed1 to qStampHed5 without the
  // zero padding of the TwoDigits runs.
  for (int k = 1; k <= 5; ++k)
    t.fields << Text(QByteArray("qStampHed").append(char('0' + k)).constData());
  for (const char* n : {"qMinus", "qAamFront", "qPutFront", "qPutBack"}) t.fields << Text(n);
  t.fields << Long("lPutKnd");
  for (const char* n :
       {"qEndRow", "qNxtPge", "qMnyInc", "qMnyNon", "qMnyTax", "qAarHed", "qPx1Nme"})
    t.fields << Text(n);
  t.fields << Memo("qPx1Clp1") << Memo("qPx1Clp2") << Text("qPx2Nme") << Memo("qPx2Clp1")
           << Memo("qPx2Clp2");
  // Each k adds a Text(60) name and two Memo fields in turn: qPx3Nme01, qPx3Clp101, qPx3Clp201,
  // then the 02 triple, 48 fields in all.
  for (int k = 1; k <= 16; ++k) {
    t.fields << FieldDef{QStringLiteral("qPx3Nme") + TwoDigits(k), FieldType::Text, 60}
             << FieldDef{QStringLiteral("qPx3Clp1") + TwoDigits(k), FieldType::Memo}
             << FieldDef{QStringLiteral("qPx3Clp2") + TwoDigits(k), FieldType::Memo};
  }
  t.fields << Memo("qExtraClp") << Long("lDteUpd") << Memo("qExtra");
  return t;
}

// TblCop has a two-field key (qIdu, lSs), so one qIdu can own many rows that differ in lSs.
TableDef MakeCop() {
  TableDef t{QStringLiteral("TblCop"),
             {Text("qIdu", 12), Long("lSs"), Text("qSty")},
             Index("qIdulSsIDX", {"qIdu", "lSs"})};
  for (int k = 1; k <= 10; ++k)
    t.fields << FieldDef{QStringLiteral("qCop") + TwoDigits(k), FieldType::Text, 60};
  t.fields << Memo("qExtra");
  return t;
}

// Maps a field to its declared column type; an empty result makes CreateTableSql write the column
// with no type.
QString DeclaredType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::Text: {
      // For a sorted Text(60) field this gives TEXT(60) followed by COLLATE and the collation
      // name; the number in parentheses is what FieldFromDeclaration later reads back as the size.
      QString t = QStringLiteral("TEXT(%1)").arg(f.size);
      if (f.japaneseSort)
        t += QStringLiteral(" COLLATE ") + QString::fromLatin1(kJapaneseCollation);
      return t;
    }
    case FieldType::Memo:
      return QStringLiteral("TEXT");
    case FieldType::Any:
      return QString();
    // Long, Boolean and Currency all land here and are stored as INTEGER.
    default:
      return QStringLiteral("INTEGER");
  }
}

}  // namespace

// Linear, case-insensitive search, so "QIDU" finds qIdu; the first matching position is returned.
int TableDef::FieldIndex(const QString& field) const {
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Function-local statics are initialised once, thread-safely, and live until exit, so callers may
// keep the returned references and FindTableDef's pointers.
const TableDef& TblGrpDef() {
  static const TableDef t{QStringLiteral("TblGrp"),
                          {Text("qIdu", 12), Long("lGrp"), Text("qGrp")},
                          Index("qIdulGrpIDX", {"qIdu", "lGrp"})};
  return t;
}

const TableDef& TblCtgDef() {
  static const TableDef t{QStringLiteral("TblCtg"),
                          {Text("qIdu", 12), Long("lCtg"), Text("qCtg")},
                          Index("qIdulCtgIDX", {"qIdu", "lCtg"})};
  return t;
}

const TableDef& TblMasDef() {
  static const TableDef t{
      QStringLiteral("TblMas"),
      {Text("qIdu", 12), Long("lKnd"), Long("lCtg"), Long("lRowS"), Memo("qClp"), Memo("qExtra")},
      Index("qIdulKndlCtgIDX", {"qIdu", "lKnd", "lCtg"})};
  return t;
}

const TableDef& TblCopDef() {
  static const TableDef t = MakeCop();
  return t;
}

const TableDef& TblDocDef() {
  static const TableDef t = MakeDoc();
  return t;
}

const TableDef& TblPrsDef() {
  static const TableDef t = MakePrs();
  return t;
}

// Tries the six tables in a fixed order, comparing names without case; any other name, the
// password table included, gives nullptr.
const TableDef* FindTableDef(const QString& tableName) {
  for (const TableDef* t :
       {&TblGrpDef(), &TblCtgDef(), &TblMasDef(), &TblCopDef(), &TblDocDef(), &TblPrsDef()})
    if (t->name.compare(tableName, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

// Columns follow the field order, each quoted name followed by its declared type; the primary key
// is appended last as a named constraint, for TblCop one named qIdulSsIDX over qIdu and lSs.
QString CreateTableSql(const TableDef& table) {
  QStringList columns;
  for (const FieldDef& f : table.fields) {
    const QString type = DeclaredType(f);
    columns << (type.isEmpty() ? QuoteName(f.name) : QuoteName(f.name) + QLatin1Char(' ') + type);
  }
  QStringList keys;
  for (const QString& k : table.index.fields) keys << QuoteName(k);
  // Written as a table constraint rather than a separate CREATE INDEX, the key name lives only in
  // the table's sql text; SQLite lists its index under an engine-made sqlite_autoindex name, which
  // is why FindIndexFields parses the sql for it.
  columns << QStringLiteral("CONSTRAINT ") + QuoteName(table.index.name) +
                 QStringLiteral(" PRIMARY KEY (") + keys.join(QStringLiteral(", ")) +
                 QLatin1Char(')');
  return QStringLiteral("CREATE TABLE ") + QuoteName(table.name) + QStringLiteral(" (") +
         columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// For every table except TblDoc the short-circuit returns true once the table exists; TblDoc also
// gets its list index in the main schema.
bool CreateTable(Database& db, const TableDef& table) {
  if (!db.Exec(CreateTableSql(table))) return false;
  return table.name != TblDocDef().name || db.Exec(CreateDocListIndexSql(QStringLiteral("main")));
}

// The key field comes first, then the fourteen list fields; EnsureDocListIndex compares a file's
// index columns to exactly this order.
IndexDef DocListIndexDef() {
  return Index("qClpAasIDX", {"qIdu", "qAnken", "qOboe1", "qOboe2", "lRsl", "qNbr", "qNme1",
                              "qNme2", "qNme3", "lDteMit", "lAamPgeS", "cMnyInc", "cMnyNon",
                              "cMnyTax", "lDteUpd"});
}

QString CreateDocListIndexSql(const QString& schema) {
  const IndexDef index = DocListIndexDef();
  QStringList columns;
  // Each column is forced to BINARY, overriding the Japanese collation declared on the sorted Text
  // fields, so the index can be built and kept up without that collation registered.
  for (const QString& f : index.fields) columns << QuoteName(f) + QStringLiteral(" COLLATE BINARY");
  // With IF NOT EXISTS, a call on a schema that already has the index changes nothing.
  return QStringLiteral("CREATE INDEX IF NOT EXISTS ") + QuoteName(schema) + QLatin1Char('.') +
         QuoteName(index.name) + QStringLiteral(" ON ") + QuoteName(TblDocDef().name) +
         QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool EnsureDocListIndex(Database& db, const QString& schema) {
  // Counts the TblDoc table and the list index together: 0 means neither is present, 2 means both,
  // and 1 goes straight to creation at the end.
  qint64 found = 0;
  {
    // The schema is a database name and must be quoted into the text; the table and index names
    // are bound as parameters.
    Statement st = db.Prepare(QStringLiteral("SELECT count(*) FROM ") + QuoteName(schema) +
                              QStringLiteral(".sqlite_master WHERE (type='table' AND name=?) OR "
                                             "(type='index' AND name=?)"));
    // Any failed bind or step returns false with the store error already set by Statement.
    if (!st.IsValid() || !st.Bind(1, TblDocDef().name) || !st.Bind(2, DocListIndexDef().name) ||
        !st.Next())
      return false;
    found = st.ColumnInt64(0);
  }
  if (found == 0) return true;  // no TblDoc
  if (found == 2) {
    // An index of an earlier shape (one that also held the list line) is
    // made again in the present one.
    QStringList held;
    Statement st = db.Prepare(QStringLiteral("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno"));
    if (!st.IsValid() || !st.Bind(1, DocListIndexDef().name) || !st.Bind(2, schema)) return false;
    while (st.Next()) held << st.ColumnText(0);
    // A failed step leaves held incomplete, so the shape comparison must not run.
    if (st.HasFailed()) return false;
    st = Statement();
    // An index already in the present shape is kept.
    if (held == DocListIndexDef().fields) return true;
    // An index of another shape is dropped, and the creation at the end rebuilds it with the
    // present columns.
    if (!db.Exec(QStringLiteral("DROP INDEX ") + QuoteName(schema) + QLatin1Char('.') +
                 QuoteName(DocListIndexDef().name)))
      return false;
  }
  // Reached when only the table exists or after the drop.
  return db.Exec(CreateDocListIndexSql(schema));
}

namespace {

// Decides whether one sqlite_master row is an object this system makes; type is the row's type,
// table its tbl_name and sql its creation text.
bool IsOwnObject(const QString& type, const QString& name, const QString& table,
                 const QString& sql) {
  // Names starting with sqlite_ in any case are the engine's and are accepted for both tables and
  // indexes.
  const bool engine = name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
  // A virtual table runs the code of its module on every read.
  if (type == QLatin1String("table"))
    return engine || ((FindTableDef(name) ||
                       name.compare(QLatin1String(kPasswordTable), Qt::CaseInsensitive) == 0) &&
                      !sql.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive));
  // An index passes only as the list index on TblDoc; the primary-key indexes carry engine-made
  // sqlite_ names and pass through the engine rule.
  if (type == QLatin1String("index"))
    return engine || (name.compare(DocListIndexDef().name, Qt::CaseInsensitive) == 0 &&
                      table.compare(TblDocDef().name, Qt::CaseInsensitive) == 0);
  // Triggers, views and any other type are rejected here.
  return false;
}

}  // namespace

// Returns at the first rejected object; a failed step ends the loop and is reported by HasFailed
// at the end.
bool CheckSchemaObjects(Database& db, const QString& schema) {
  Statement st = db.Prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM ") +
                            QuoteName(schema) + QStringLiteral(".sqlite_master"));
  if (!st.IsValid()) return false;
  while (st.Next()) {
    const QString type = st.ColumnText(0);
    const QString name = st.ColumnText(1);
    if (!IsOwnObject(type, name, st.ColumnText(2), st.ColumnText(3)))
      return FailStore(dberr::kForeignObject, db.Path());  // the box names the file
  }
  return !st.HasFailed();
}

}  // namespace lks
