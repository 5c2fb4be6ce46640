#include "core/auxiliary/text_delimited.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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

// Splits one line into exactly maxColumns fields; false when the line ends
// inside delimiters.
bool SplitFields(const QString& line, QChar separator, QChar delimiter, int maxColumns,
                 QStringList& fields) {
  fields.clear();
  fields.reserve(maxColumns);
  QString field;
  bool inside = false;
  const bool delimited = !delimiter.isNull();
  for (const QChar c : line) {
    if (delimited && c == delimiter) {
      inside = !inside;
    } else if (!inside && c == separator) {
      if (fields.size() < maxColumns) fields.append(field);
      field.clear();
    } else if (fields.size() < maxColumns) {
      field.append(c);
    }
  }
  if (inside) return false;
  if (fields.size() < maxColumns) fields.append(field);
  while (fields.size() < maxColumns) fields.append(QString());
  return true;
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
  const bool utf8 = bytes.startsWith(kUtf8Mark);
  if (utf8) pos = 3;
  // An end-of-file mark of old DOS programs closes the text.
  if (complete && end > pos && data[end - 1] == '\x1A') --end;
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
      result.status = TextReadStatus::NotCp932;
      result.badLine = lineNo;
      break;
    }
    if (!SplitFields(line, separator, delimiter, maxColumns, fields)) {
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
      if (!delimiter.isNull()) text.append(delimiter);
      text.append(row.at(i));
      if (!delimiter.isNull()) text.append(delimiter);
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
