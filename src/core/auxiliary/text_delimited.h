#pragma once
// Delimited text files as spreadsheet users exchange them: CP932 text, one
// row a line, lines ending in CR LF, fields joined by the separator. With a
// delimiter every field is written between two of them, a delimiter inside
// doubled; without one a field is written as it is, unless it holds the
// separator or starts with a quotation mark: that field alone is written
// between quotation marks the same way. So whatever was written reads back
// into the same fields.
//
// Reading takes a line to end at CR LF, CR or LF. A field that starts with
// the delimiter (without one, a quotation mark) runs to the next single
// delimiter before a separator or the line's end; a doubled delimiter inside
// it is one. Anywhere else a delimiter is an ordinary character. Fields past
// the last expected column are ignored, missing ones are empty.
//
// The text is CP932 unless it starts with a UTF-8 byte-order mark or all its
// bytes are UTF-8 with some multi-byte character among them (CP932 text
// almost never is; read as CP932 such UTF-8 would be other kanji).
//
// A file is outside input: everything is read and checked before a caller
// uses any of it, and a file that is not such a text (binary bytes, bytes
// that are neither CP932 nor UTF-8, a line that ends inside delimiters, a
// line or a file too large) is refused as a whole with the line where it
// went wrong.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/shell/file_utils.h"

namespace lks {

using TextRows = QList<QStringList>;

// Field separator by its setting number: 1 ",", 2 ";", 3 TAB.
QChar TextSeparatorChar(int setting);
// Text delimiter by its setting number: 1 '"', 2 '\'', 3 none (a null QChar).
QChar TextDelimiterChar(int setting);

// The lines of the rows in CP932, each ending in CR LF. A character CP932
// cannot hold is written as "？" (Cp932MissingCount tells them beforehand).
QByteArray ComposeDelimitedText(const TextRows& rows, QChar separator, QChar delimiter);
// The characters of text written as "？" because CP932 has none of them (a
// surrogate pair counts one).
int Cp932MissingCount(const QString& text);

// Writes the rows to path, replacing a file of that name only once the new
// one is complete (a failed write leaves the earlier file as it was).
// False on any error, with its cause in *fault when given.
bool WriteDelimitedFile(const QString& path, const TextRows& rows, QChar separator,
                        QChar delimiter, FileFault* fault = nullptr);

// Limits of what a read accepts.
inline constexpr int kMaxTextLineBytes = 64 * 1024;
inline constexpr qint64 kMaxTextReadBytes = 32 * 1024 * 1024;

enum class TextReadStatus {
  Ok,
  Unreadable,       // missing, not a file, or could not be opened or read
  Binary,           // NUL or other control bytes: not a text file
  UnknownEncoding,  // bytes that are neither CP932 nor UTF-8
  OpenDelimiter,    // a line ends inside delimiters
  LineTooLong,      // a line longer than kMaxTextLineBytes
  TooLarge,         // the lines to read take more than kMaxTextReadBytes
};

struct TextReadResult {
  TextReadStatus status = TextReadStatus::Unreadable;
  TextRows rows;     // each with exactly maxColumns fields
  int lineCount = 0; // lines read
  int badLine = 0;   // 1-based line of a refusal (0 when it is not one line's fault)
  bool ok() const { return status == TextReadStatus::Ok; }
};

// At most maxRows lines of at most maxColumns fields each from the bytes of
// a file.
TextReadResult ParseDelimitedText(const QByteArray& bytes, QChar separator, QChar delimiter,
                                  int maxColumns, int maxRows);

// The same from a file; Unreadable when it does not exist or cannot be read.
TextReadResult ReadDelimitedFile(const QString& path, QChar separator, QChar delimiter,
                                 int maxColumns, int maxRows);

}  // namespace lks
