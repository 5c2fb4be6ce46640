#include "core/auxiliary/text_delimited.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#include "core/shell/file_utils.h"
#include "core/shell/text_utils.h"

namespace lks {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Bytes no text line holds: control characters other than TAB (CR and LF
// end lines before this is asked), and DEL. CP932 trail bytes are never
// below 0x40, so none of these can be half of a double-byte character.
bool IsControlByte(unsigned char b) { return (b < 0x20 && b != '\t') || b == 0x7F; }

QString DecodeLine(const char* data, qsizetype size, bool utf8, bool* ok) {
  const QByteArray line = QByteArray::fromRawData(data, size);
  if (!utf8) return FromCp932(line, ok);
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = dec.decode(line);
  *ok = !dec.hasError();
  return text;
}

// The character that encloses a field: the chosen delimiter, or without one
// the double quotation mark, which then encloses only a field that would
// not read back without it (see EnclosedField).
QChar EnclosingChar(QChar delimiter) { return delimiter.isNull() ? QLatin1Char('"') : delimiter; }

// Splits one line into exactly maxColumns fields; false when the line ends
// inside an enclosed field. A field is enclosed when it starts with the
// enclosing character; inside, that character doubled stands for itself,
// and a single one closes the field only before a separator or the line's
// end, so a text such as 1/2" パイプ reads as written. Elsewhere the
// enclosing character is an ordinary one.
bool SplitFields(const QString& line, QChar separator, QChar enclosing, int maxColumns,
                 QStringList& fields) {
  fields.clear();
  fields.reserve(maxColumns);
  const qsizetype n = line.size();
  qsizetype i = 0;
  for (;;) {
    QString field;
    if (i < n && line.at(i) == enclosing) {
      bool closed = false;
      for (++i; i < n && !closed; ++i) {
        const QChar c = line.at(i);
        if (c != enclosing) {
          field.append(c);
        } else if (i + 1 < n && line.at(i + 1) == enclosing) {
          field.append(c);
          ++i;
        } else if (i + 1 == n || line.at(i + 1) == separator) {
          closed = true;
        } else {
          field.append(c);
        }
      }
      if (!closed) return false;
    } else {
      const qsizetype stop = line.indexOf(separator, i);
      const qsizetype end = stop < 0 ? n : stop;
      field = line.mid(i, end - i);
      i = end;
    }
    if (fields.size() < maxColumns) fields.append(field);
    if (i >= n) break;
    ++i;  // the separator; a line ending in one ends in an empty field
  }
  while (fields.size() < maxColumns) fields.append(QString());
  return true;
}

// Without a chosen delimiter a line another program wrote may hold a field
// that merely starts with a quotation mark: the line is then split at every
// separator, as written.
bool SplitLine(const QString& line, QChar separator, QChar delimiter, int maxColumns,
               QStringList& fields) {
  if (SplitFields(line, separator, EnclosingChar(delimiter), maxColumns, fields)) return true;
  if (!delimiter.isNull()) return false;
  fields = line.split(separator);
  if (fields.size() > maxColumns) fields.resize(maxColumns);
  while (fields.size() < maxColumns) fields.append(QString());
  return true;
}

// A field as it is written: between delimiters with each delimiter inside
// doubled; without a delimiter as it is, unless it holds the separator or
// starts with a quotation mark, which would split it or be taken for an
// enclosing mark: such a field is enclosed in quotation marks the same way.
QString EnclosedField(const QString& text, QChar separator, QChar delimiter) {
  const QChar enclosing = EnclosingChar(delimiter);
  if (delimiter.isNull() && !text.contains(separator) && !text.startsWith(enclosing)) return text;
  QString doubled = text;
  doubled.replace(enclosing, QString(2, enclosing));
  return enclosing + doubled + enclosing;
}

// True when the bytes are UTF-8 with at least one multi-byte character: a
// text without a byte-order mark that CP932 would turn into other kanji.
bool LooksLikeUtf8(const QByteArray& bytes) {
  const bool multiByte =
      std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
  if (!multiByte) return false;
  QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = dec.decode(bytes);  // decodes only when made a QString
  return !dec.hasError();
}

// complete: the bytes reach the end of the file (false when the read
// stopped at kMaxTextReadBytes).
TextReadResult Parse(const QByteArray& bytes, bool complete, QChar separator, QChar delimiter,
                     int maxColumns, int maxRows) {
  TextReadResult result;
  result.status = TextReadStatus::Ok;
  if (maxColumns < 1 || maxRows < 1) return result;
  const char* data = bytes.constData();
  qsizetype end = bytes.size();
  qsizetype pos = 0;
  bool utf8 = bytes.startsWith(kUtf8Mark);
  if (utf8) pos = 3;
  // An end-of-file mark of old DOS programs closes the text.
  if (complete && end > pos && data[end - 1] == '\x1A') --end;
  if (!utf8) {
    // A read cut at its limit is judged up to its last whole line.
    qsizetype judged = end;
    if (!complete) {
      while (judged > pos && data[judged - 1] != '\r' && data[judged - 1] != '\n') --judged;
    }
    utf8 = LooksLikeUtf8(QByteArray::fromRawData(data + pos, judged - pos));
  }
  QStringList fields;
  while (pos < end && result.lineCount < maxRows) {
    qsizetype stop = pos;
    while (stop < end && data[stop] != '\r' && data[stop] != '\n') ++stop;
    const int lineNo = result.lineCount + 1;
    const bool lineEnded = stop < end;
    if (stop - pos > kMaxTextLineBytes) {
      result.status = TextReadStatus::LineTooLong;
      result.badLine = lineNo;
      break;
    }
    if (!lineEnded && !complete) {
      // The read stopped in the middle of the lines still wanted.
      result.status = TextReadStatus::TooLarge;
      break;
    }
    for (qsizetype i = pos; i < stop; ++i) {
      if (IsControlByte(static_cast<unsigned char>(data[i]))) {
        result.status = TextReadStatus::Binary;
        result.badLine = lineNo;
        break;
      }
    }
    if (!result.ok()) break;
    bool decoded = true;
    const QString line = DecodeLine(data + pos, stop - pos, utf8, &decoded);
    if (!decoded) {
      result.status = TextReadStatus::UnknownEncoding;
      result.badLine = lineNo;
      break;
    }
    if (!SplitLine(line, separator, delimiter, maxColumns, fields)) {
      result.status = TextReadStatus::OpenDelimiter;
      result.badLine = lineNo;
      break;
    }
    result.rows.append(fields);
    ++result.lineCount;
    pos = stop;
    if (pos < end && data[pos] == '\r') {
      ++pos;
      if (pos < end && data[pos] == '\n') ++pos;
    } else if (pos < end) {
      ++pos;  // LF
    }
  }
  if (result.ok() && !complete && result.lineCount < maxRows) result.status = TextReadStatus::TooLarge;
  if (!result.ok()) {
    result.rows.clear();
    result.lineCount = 0;
  }
  return result;
}

}  // namespace

int Cp932MissingCount(const QString& text) {
  const QByteArray substitute = ToCp932(QStringLiteral("？"));
  if (!ToCp932(text).contains(substitute)) return 0;
  int missing = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const qsizetype len = pair ? 2 : 1;
    const QString one = text.mid(i, len);
    if (one != QStringLiteral("？") && ToCp932(one) == substitute) ++missing;
    i += len - 1;
  }
  return missing;
}

QChar TextSeparatorChar(int setting) {
  switch (setting) {
    case 2:
      return QLatin1Char(';');
    case 3:
      return QLatin1Char('\t');
    default:
      return QLatin1Char(',');
  }
}

QChar TextDelimiterChar(int setting) {
  switch (setting) {
    case 1:
      return QLatin1Char('"');
    case 2:
      return QLatin1Char('\'');
    default:
      return QChar();
  }
}

QByteArray ComposeDelimitedText(const TextRows& rows, QChar separator, QChar delimiter) {
  QString text;
  qsizetype chars = 0;
  for (const QStringList& row : rows)
    for (const QString& field : row) chars += field.size() + 3;
  text.reserve(chars);
  for (const QStringList& row : rows) {
    for (qsizetype i = 0; i < row.size(); ++i) {
      if (i > 0) text.append(separator);
      text.append(EnclosedField(row.at(i), separator, delimiter));
    }
    text.append(QLatin1String("\r\n"));
  }
  return ToCp932(text);
}

bool WriteDelimitedFile(const QString& path, const TextRows& rows, QChar separator,
                        QChar delimiter, FileFault* fault) {
  if (path.isEmpty() || QFileInfo(path).isDir()) {
    if (fault) *fault = FileFault::Other;
    return false;
  }
  return WriteWholeFile(path, ComposeDelimitedText(rows, separator, delimiter), fault);
}

TextReadResult ParseDelimitedText(const QByteArray& bytes, QChar separator, QChar delimiter,
                                  int maxColumns, int maxRows) {
  return Parse(bytes, true, separator, delimiter, maxColumns, maxRows);
}

TextReadResult ReadDelimitedFile(const QString& path, QChar separator, QChar delimiter,
                                 int maxColumns, int maxRows) {
  TextReadResult failed;
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return failed;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failed;
  // One byte past the limit tells a file that goes on from one that ends there.
  const QByteArray bytes = file.read(kMaxTextReadBytes + 1);
  if (file.error() != QFileDevice::NoError) return failed;
  const bool complete = bytes.size() <= kMaxTextReadBytes;
  return Parse(complete ? bytes : bytes.left(kMaxTextReadBytes), complete, separator, delimiter,
               maxColumns, maxRows);
}

}  // namespace lks
