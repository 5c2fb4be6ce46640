#pragma once
// The postal-code file zip??.mde: one table TblZip of postal codes (qZip,
// seven digits without hyphen) and addresses (qAdr, whose first four
// characters hold the prefecture name, right-aligned with half-width
// blanks). The program only reads it; the build writes it from Japan Post's
// data, and tests write small ones of their own.
#include <QList>
#include <QString>

namespace lks {

struct TableDef;

// TblZip. Its one index (qZip, qAdr) serves the look-up of a postal code
// with its addresses in order. Beside it the file holds TblZipText, a
// trigram index of the addresses (SQLite FTS5), and TblZipPair, the rows
// holding each two characters in a row, for the search of a text anywhere
// in them.
const TableDef& TblZipDef();

struct PostalEntry {
  QString zip;      // seven digits
  QString address;  // qAdr as stored
};

// qAdr of a prefecture and the rest of the address: the prefecture name
// right-aligned in four characters, then the rest.
QString ZipAddressField(const QString& prefecture, const QString& rest);

// Creates a new postal-code file at path (nothing may exist there) with the
// postal file's password and the entries, in one transaction. Duplicate
// pairs are written once. False, with the store error set, on failure; no
// file is left behind then.
bool WritePostalFile(const QString& path, const QList<PostalEntry>& entries);

}  // namespace lks
