/*
 * Encodes and decodes the fixed-layout fields of settings records. RecordWriter overwrites byte
 * ranges of a zero-filled buffer that keeps its size. RecordReader checks that each field lies
 * inside its bytes before decoding, so a short record yields nullopt for the fields it lacks
 * instead of reading past its end.
 */
#include "core/masters/binary_record.h"

#include <QtEndian>
#include <bit>

#include "core/shell/text_utils.h"

namespace lks {

void RecordWriter::Put(int offset, const QByteArray& field) {
  // A field must fit inside the record; replacing with a range of equal size keeps the record
  // length fixed.
  Q_ASSERT(offset >= 0 && offset + field.size() <= bytes_.size());
  bytes_.replace(offset, field.size(), field);
}

namespace {

template <typename T>
QByteArray LittleEndian(T value) {
  char b[sizeof(T)];
  qToLittleEndian(value, b);
  return QByteArray(b, sizeof(T));
}

}  // namespace

void RecordWriter::PutLong(int offset, qint32 value) { Put(offset, LittleEndian(value)); }

void RecordWriter::PutBoolean(int offset, bool value) {
  // True is stored as the 16-bit value -1, that is, bytes FF FF; false is stored as 0.
  Put(offset, LittleEndian<qint16>(value ? -1 : 0));
}

void RecordWriter::PutCurrency(int offset, qint64 value) { Put(offset, LittleEndian(value)); }

void RecordWriter::PutSingle(int offset, float value) {
  // bit_cast keeps the IEEE bit pattern, so the float is stored as its 32 raw bits, not converted
  // to an integer value.
  Put(offset, LittleEndian(std::bit_cast<quint32>(value)));
}

void RecordWriter::PutText(int offset, int size, const QString& text) {
  Put(offset, ToCp932Field(text, size));
}

bool RecordReader::Covers(int offset, int size) const {
  // The sum is taken in qsizetype so that a large offset does not overflow int. Example: in a
  // 10-byte record, a Long at offset 8 needs bytes up to 12, which is more than 10, so it reads as
  // nullopt.
  return offset >= 0 && size >= 0 && qsizetype(offset) + size <= bytes_.size();
}

std::optional<qint32> RecordReader::Long(int offset) const {
  if (!Covers(offset, 4)) return std::nullopt;
  return qFromLittleEndian<qint32>(At(offset));
}

std::optional<bool> RecordReader::Boolean(int offset) const {
  if (!Covers(offset, 2)) return std::nullopt;
  return qFromLittleEndian<qint16>(At(offset)) != 0;
}

std::optional<qint64> RecordReader::Currency(int offset) const {
  if (!Covers(offset, 8)) return std::nullopt;
  return qFromLittleEndian<qint64>(At(offset));
}

std::optional<float> RecordReader::Single(int offset) const {
  if (!Covers(offset, 4)) return std::nullopt;
  return std::bit_cast<float>(qFromLittleEndian<quint32>(At(offset)));
}

std::optional<TextField> RecordReader::Text(int offset, int size) const {
  if (!Covers(offset, size)) return std::nullopt;
  QByteArray raw = bytes_.mid(offset, size);
  // Blanks and NULs are no trail byte of CP932, so cutting them off the end
  // never cuts a character.
  qsizetype n = raw.size();
  while (n > 0 && (raw.at(n - 1) == ' ' || raw.at(n - 1) == '\0')) --n;
  raw.truncate(n);
  TextField field;
  bool ok = true;
  field.text = FromCp932(raw, &ok);
  field.isText = ok;
  for (const QChar c : field.text) {
    if (c.category() == QChar::Other_Control || c == QChar::ReplacementCharacter) {
      field.isText = false;
      break;
    }
  }
  // A failed CP932 decode, or a control or replacement character, leaves isText false and an empty
  // text, so callers can tell unreadable bytes from a field that is really empty.
  if (!field.isText) field.text.clear();
  return field;
}

}  // namespace lks
