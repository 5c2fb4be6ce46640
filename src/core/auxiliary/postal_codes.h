#pragma once
// Look-ups in the postal-code file: the addresses of a postal code and the
// postal codes of an address, and the texts both start from.
#include <QString>
#include <QStringList>

namespace lks {

struct PostalResult {
  bool ok = false;
  int count = 0;
  QStringList entries;
};

// The seven digits a typed postal code is searched as: full-width digits
// become half-width, everything but 0..9 is dropped, and the rest is filled
// up with zeros or cut to seven ("１００－０００１" and "100-0001" give
// 1000001, "12" gives 1200000, "abc" gives 0000000).
QString NormalizeZip(const QString& typed);

// "1000001" -> "100-0001"; full-width ("１００－０００１") when fullWidth.
QString HyphenatedZip(const QString& sevenDigits, bool fullWidth);

// The addresses of a postal code in the file at path, in address order:
// with the prefecture name (leading blanks dropped) when withPrefecture,
// otherwise from the fifth character on. ok is false when the file cannot
// be opened or read.
PostalResult QueryAddresses(bool withPrefecture, const QString& path, const QString& code);

// Every entry whose address contains address (without its leading and
// trailing blanks), in postal-code order: "100-0001" (full-width when
// fullWidth), followed by separator and the address without its leading
// blanks when separator is not empty. The text is matched as it is: quotes
// and the pattern characters % and _ have no special meaning.
PostalResult QueryZipCodes(bool fullWidth, const QString& path, const QString& address,
                           const QString& separator);

// The part of an address cell used for the search: blanks and NULs are
// dropped, and the first half-width character, full-width digit or
// full-width Latin letter ends it, so that block and house numbers are cut
// off ("東京都千代田区千代田１－１" gives "東京都千代田区千代田").
QString AddressSearchText(const QString& cellText);

}  // namespace lks
