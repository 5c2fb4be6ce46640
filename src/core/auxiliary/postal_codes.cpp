#include "core/auxiliary/postal_codes.h"

#include "core/store/access.h"
#include "core/store/query_recordset.h"
#include "core/store/data_files.h"
#include "core/shell/text_utils.h"

namespace lks {
namespace {

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
  return text.mid(i);
}

// Half-width blanks only, as the address cell is trimmed.
QString TrimHalfWidthBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
  while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

// A LIKE pattern that matches text anywhere, the text taken literally.
QString ContainsPattern(const QString& text) {
  QString pattern = QStringLiteral("%");
  for (const QChar c : text) {
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
      pattern += QLatin1Char('\\');
    pattern += c;
  }
  return pattern + QLatin1Char('%');
}

struct PostalQuery {
  QString sql;
  QVariantList values;
};

// Opens the postal-code file, runs the query build makes for it and hands
// each record's fields to take; false when the file or a read fails.
template <typename Build, typename Take>
bool ReadPostalQuery(const QString& path, Build build, const QStringList& fields, Take take) {
  DbHandle handle;
  handle.database = OpenDataFile(path, Passwords().postalFile, OpenMode::ReadShared);
  bool ok = handle.database != nullptr;
  if (ok) {
    const PostalQuery query = build(*handle.database);
    handle.recordset = QueryRecordset::Open(*handle.database, query.sql, query.values);
    ok = handle.recordset != nullptr;
  }
  if (ok) {
    Recordset& rs = *handle.recordset;
    if (rs.RecordCount() > 0) rs.MoveFirst();
    QStringList record(fields.size());
    while (ok && !rs.IsEof()) {
      for (qsizetype i = 0; ok && i < fields.size(); ++i) ok = IsReadOk(rs.Read(fields[i], record[i]));
      if (ok) take(record);
      rs.MoveNext();
    }
  }
  CloseTable(handle, CloseMode::Leave);
  return ok;
}

bool HasAddressTextIndex(Database& db) {
  Statement st = db.Prepare(QStringLiteral(
      "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'TblZipText';"));
  return st.IsValid() && st.Next();
}

// The search for text anywhere in the addresses. The trigram index of the
// addresses finds the candidates of a text of three characters or more
// without reading every address; the LIKE on TblZip decides. A shorter
// text, one with the pattern characters, or a file without that index is
// searched through every address.
PostalQuery AddressSearchQuery(Database& db, const QString& text) {
  const QString pattern = ContainsPattern(text);
  const bool literal = !text.contains(QLatin1Char('%')) && !text.contains(QLatin1Char('_')) &&
                       !text.contains(QLatin1Char('\\'));
  if (literal && text.toUcs4().size() >= 3 && HasAddressTextIndex(db))
    return {QStringLiteral("SELECT qZip, qAdr FROM TblZip WHERE rowid IN "
                           "(SELECT rowid FROM TblZipText WHERE qAdr LIKE ?) "
                           "AND qAdr LIKE ? ESCAPE '\\' ORDER BY qZip ASC;"),
            {pattern, pattern}};
  return {QStringLiteral("SELECT qZip, qAdr FROM TblZip WHERE qAdr LIKE ? ESCAPE '\\' ORDER BY qZip ASC;"),
          {pattern}};
}

}  // namespace

QString NormalizeZip(const QString& typed) {
  QString digits;
  for (const QChar c : typed) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') digits += c;
    else if (u >= u'０' && u <= u'９') digits += QChar(char16_t(u - u'０' + u'0'));
  }
  return QString(digits + QStringLiteral("0000000")).left(7);
}

QString HyphenatedZip(const QString& sevenDigits, bool fullWidth) {
  QString code = sevenDigits.left(3) + QLatin1Char('-') + sevenDigits.right(4);
  if (fullWidth) code = ToFullWidth(code).replace(QLatin1Char('-'), QChar(u'－'));
  return code;
}

PostalResult QueryAddresses(bool withPrefecture, const QString& path, const QString& code) {
  PostalResult result;
  const PostalQuery query{QStringLiteral("SELECT qAdr FROM TblZip WHERE qZip = ? ORDER BY qAdr ASC;"),
                          {NormalizeZip(code)}};
  result.ok = ReadPostalQuery(
      path, [&](Database&) { return query; }, {QStringLiteral("qAdr")}, [&](const QStringList& record) {
        const QString& adr = record.at(0);
        result.entries << (withPrefecture ? WithoutLeadingBlanks(adr) : adr.mid(4));
      });
  result.count = result.ok ? int(result.entries.size()) : 0;
  if (!result.ok) result.entries.clear();
  return result;
}

PostalResult QueryZipCodes(bool fullWidth, const QString& path, const QString& address,
                           const QString& separator) {
  PostalResult result;
  const QString text = TrimHalfWidthBlanks(address);
  result.ok = ReadPostalQuery(
      path, [&](Database& db) { return AddressSearchQuery(db, text); },
      {QStringLiteral("qZip"), QStringLiteral("qAdr")}, [&](const QStringList& record) {
        const QString code = HyphenatedZip(record.at(0), fullWidth);
        result.entries << (separator.isEmpty() ? code
                                               : code + separator + WithoutLeadingBlanks(record.at(1)));
      });
  result.count = result.ok ? int(result.entries.size()) : 0;
  if (!result.ok) result.entries.clear();
  return result;
}

QString AddressSearchText(const QString& cellText) {
  QString text;
  for (const QChar c : TrimHalfWidthBlanks(cellText)) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'　' || u == 0) continue;
    // What CP932 writes in one byte: ASCII and half-width katakana.
    const bool halfWidth = u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F);
    const bool wideDigit = u >= u'０' && u <= u'９';
    const bool wideLetter = (u >= u'ａ' && u <= u'ｚ') || (u >= u'Ａ' && u <= u'Ｚ');
    if (halfWidth || wideDigit || wideLetter) break;
    text += c;
  }
  return text;
}

}  // namespace lks
