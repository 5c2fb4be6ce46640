#pragma once
// The fields of a settings file record: little-endian integers (Integer 16
// bits, Long 32 bits, Boolean an Integer with -1 for true, Currency a 64-bit
// count of ten-thousandths), single floats, and CP932 texts of a fixed number
// of bytes padded with blanks.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lks {

// Builds a record of a fixed size; bytes not written stay 0.
class RecordWriter {
 public:
  explicit RecordWriter(int size) : bytes_(size, '\0') {}
  void PutLong(int offset, qint32 value);
  void PutBoolean(int offset, bool value);
  void PutCurrency(int offset, qint64 value);
  void PutSingle(int offset, float value);
  // The text cut to `size` bytes (never half a character) and padded with blanks.
  void PutText(int offset, int size, const QString& text);
  const QByteArray& Bytes() const { return bytes_; }

 private:
  void Put(int offset, const QByteArray& field);
  QByteArray bytes_;
};

// A text field as read: `text` without its padding (trailing blanks and NULs);
// `isText` is false when the bytes are not CP932 or hold control characters.
struct TextField {
  QString text;
  bool isText = true;
};

// Reads the fields of a record that may be shorter than it should be: a field
// the bytes do not cover completely reads as nullopt.
class RecordReader {
 public:
  explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
  std::optional<qint32> Long(int offset) const;
  std::optional<bool> Boolean(int offset) const;  // any value but 0 is true
  std::optional<qint64> Currency(int offset) const;
  std::optional<float> Single(int offset) const;
  std::optional<TextField> Text(int offset, int size) const;

 private:
  bool Covers(int offset, int size) const;
  const char* At(int offset) const { return bytes_.constData() + offset; }
  QByteArray bytes_;
};

}  // namespace lks
