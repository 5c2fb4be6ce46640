#include "core/auxiliary/postal_codes.h"

#include <algorithm>

#include "core/store/access.h"
#include "core/store/database.h"
#include "core/store/statement.h"
#include "core/store/store_error.h"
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
// each result row's columns to take, stepping through the rows as they come
// (a whole prefecture is thousands of them); false when the file or a read
// fails.
template <typename Build, typename Take>
bool ReadPostalQuery(const QString& path, Build build, int columns, Take take) {
  ClearStoreError();
  // The postal file is only ever read here, and replaced whole by an update:
  // opened read-only and immutable, a lookup never writes to it (no journal
  // rolled back, no journal mode changed, no lock file).
  auto db = Database::OpenReadOnly(path, true);
  if (!db || !db->VerifyPassword(QStringLiteral("main"), Passwords().postalFile)) return false;
  const PostalQuery query = build(*db);
  Statement st = db->Prepare(query.sql);
  if (!st.IsValid() || !st.BindAll(query.values)) return false;
  QStringList row(columns);
  while (st.Next()) {
    for (int i = 0; i < columns; ++i) row[i] = st.ColumnText(i);
    take(row);
  }
  return !st.HasFailed();
}

bool HasTable(Database& db, const QString& name) {
  Statement st = db.Prepare(
      QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?;"));
  return st.IsValid() && st.Bind(1, name) && st.Next();
}

// The index query for the addresses holding every three characters in a
// row of text, each one quoted as the index's query language takes a
// string. The index reads no address for it; the LIKE afterwards does.
QString EveryTrigramOf(const QString& text) {
  const QList<uint> chars = text.toUcs4();
  QStringList trigrams;
  for (qsizetype i = 0; i + 2 < chars.size(); ++i) {
    QString t = QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[i]), 3);
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    trigrams << QLatin1Char('"') + t + QLatin1Char('"');
  }
  return trigrams.join(QStringLiteral(" AND "));
}

// The search for text anywhere in the addresses. The trigram index of the
// addresses finds the candidates of a text of three characters or more, the
// pair table those of a text of two, without reading every address; the
// LIKE on TblZip decides. A single character, two with a blank or an ASCII
// character, a text with the pattern characters, or a file without those
// indexes is searched through every address. Addresses of one code come in
// address order, the order of the file's key, whichever way they are found.
PostalQuery AddressSearchQuery(Database& db, const QString& text) {
  const QString pattern = ContainsPattern(text);
  const qsizetype length = text.toUcs4().size();
  const bool literal = !text.contains(QLatin1Char('%')) && !text.contains(QLatin1Char('_')) &&
                       !text.contains(QLatin1Char('\\'));
  if (literal && length >= 3 && HasTable(db, QStringLiteral("TblZipText")))
    return {QStringLiteral("SELECT qZip, qAdr FROM TblZip WHERE rowid IN "
                           "(SELECT rowid FROM TblZipText WHERE TblZipText MATCH ?) "
                           "AND qAdr LIKE ? ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;"),
            {EveryTrigramOf(text), pattern}};
  // A pair is found as it is written; LIKE ignores the case of ASCII letters.
  const bool exact = std::none_of(text.cbegin(), text.cend(),
                                  [](QChar c) { return c.isSpace() || c.unicode() < 0x80; });
  if (literal && length == 2 && exact && HasTable(db, QStringLiteral("TblZipPair")))
    return {QStringLiteral("SELECT qZip, qAdr FROM TblZip WHERE rowid IN "
                           "(SELECT lZip FROM TblZipPair WHERE qPair = ?) "
                           "AND qAdr LIKE ? ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;"),
            {text, pattern}};
  return {QStringLiteral("SELECT qZip, qAdr FROM TblZip WHERE qAdr LIKE ? ESCAPE '\\' ORDER BY qZip ASC, qAdr ASC;"),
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
      path, [&](Database&) { return query; }, 1, [&](const QStringList& record) {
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
      path, [&](Database& db) { return AddressSearchQuery(db, text); }, 2,
      [&](const QStringList& record) {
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
