/*
 * Turns the package's callback-wrapped JSON files into postal entries. ReadPostalPackage hands
 * each *.json file's bytes, in name order, to ReadPostalPackageFile, which appends to the same
 * package. Entries therefore accumulate across files, and a later info row overwrites dataDate.
 * The first unreadable or malformed file stops the read with its name put before the error, and
 * entries already appended stay in the package.
 */
#include "core/auxiliary/postal_package.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace lks {
namespace {

// Indices of the fields within one row.
constexpr int kCode = 0, kPrefecture = 1, kCity = 2, kTown = 3, kStreet = 4;

bool IsSevenDigits(const QString& code) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{7}$"));
  return digits.match(code).hasMatch();
}

}  // namespace

bool ReadPostalPackageFile(const QByteArray& text, PostalPackage& package, QString* error) {
  // Everything between the first '(' and the last ')' is parsed as JSON; the callback's name is
  // not checked.
  const qsizetype open = text.indexOf('(');
  const qsizetype close = text.lastIndexOf(')');
  if (open < 0 || close <= open) {
    if (error) *error = QStringLiteral("not a callback around the data");
    return false;
  }
  QJsonParseError parse;
  const QJsonDocument doc = QJsonDocument::fromJson(text.mid(open + 1, close - open - 1), &parse);
  if (parse.error != QJsonParseError::NoError || !doc.isArray()) {
    if (error) *error = QStringLiteral("no JSON array: ") + parse.errorString();
    return false;
  }
  for (const QJsonValue& value : doc.array()) {
    const QJsonArray row = value.toArray();
    // A value that is not an array reads as an empty one and fails here too.
    if (row.size() <= kStreet) {
      if (error) *error = QStringLiteral("a row of fewer than five fields");
      return false;
    }
    QString code = row.at(kCode).toString();
    // Only one leading underscore is removed.
    if (code.startsWith(QLatin1Char('_'))) code.remove(0, 1);
    // The info row's date comes from its city field; with no date there, dataDate becomes empty.
    if (code == QLatin1String("000info")) {
      // "ver2.13 2025-09-25 2025-09-30": the data's date comes first.
      static const QRegularExpression date(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
      package.dataDate = date.match(row.at(kCity).toString()).captured();
      continue;
    }
    const QString prefecture = row.at(kPrefecture).toString();
    // Codes that are not seven ASCII digits are skipped without an error, as are prefecture names
    // that are empty or do not fit the four right-aligned characters.
    if (!IsSevenDigits(code) || prefecture.isEmpty() || prefecture.size() > 4) continue;
    package.entries.append({code, ZipAddressField(prefecture, row.at(kCity).toString() +
                                                                  row.at(kTown).toString() +
                                                                  row.at(kStreet).toString())});
  }
  return true;
}

bool ReadPostalPackage(const QString& folder, PostalPackage& package, QString* error) {
  const QDir dir(folder);
  // Only plain files are read, so 001.json comes before 002.json.
  const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = name + QStringLiteral(": ") + file.errorString();
      return false;
    }
    QString why;
    if (!ReadPostalPackageFile(file.readAll(), package, &why)) {
      if (error) *error = name + QStringLiteral(": ") + why;
      return false;
    }
  }
  // An empty folder ends here too. Entries the package held before the call count as found.
  if (package.entries.isEmpty()) {
    if (error) *error = QStringLiteral("no postal code found in ") + folder;
    return false;
  }
  return true;
}

}  // namespace lks
