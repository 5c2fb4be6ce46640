/*
 * Reads a settings record into a typed struct field by field through a RecordReader. Each method
 * leaves the field untouched when the reader returns no value at that offset, for example past the
 * end of a short record. Range and validity failures store a fallback and append the field's name
 * to the optional replaced list.
 */
#include "core/masters/record_checks.h"

#include <cmath>

namespace lks {

// With a null list, replacements are not recorded.
void FieldReader::Replaced(const QString& name) {
  if (replaced_) replaced_->append(name);
}

namespace {

// Takes the value read when it is within lo..hi, the fallback otherwise;
// false when the fallback was taken.
template <typename T, typename V>
bool TakeInRange(const std::optional<V>& v, T& field, T lo, T hi, T fallback) {
  // An absent value counts as a success, so the field keeps its current value and no replacement
  // is noted.
  if (!v) return true;
  const bool inRange = *v >= lo && *v <= hi;
  // For lo 1, hi 3 and fallback 1, a read of 5 stores 1 and returns false; a read of 2 is stored
  // as it is.
  field = inRange ? T(*v) : fallback;
  return inRange;
}

}  // namespace

void FieldReader::Long(int offset, int& field, int lo, int hi, int fallback, const QString& name) {
  if (!TakeInRange(record_.Long(offset), field, lo, hi, fallback)) Replaced(name);
}

void FieldReader::Long(int offset, int& field) {
  // The unchecked overloads of Long and Boolean never report a replacement.
  if (const auto v = record_.Long(offset)) field = *v;
}

void FieldReader::Boolean(int offset, bool& field) {
  if (const auto v = record_.Boolean(offset)) field = *v;
}

void FieldReader::Currency(int offset, qint64& field, qint64 lo, qint64 hi, qint64 fallback,
                           const QString& name) {
  if (!TakeInRange(record_.Currency(offset), field, lo, hi, fallback)) Replaced(name);
}

void FieldReader::Single(int offset, float& field, float least, const QString& name) {
  const auto v = record_.Single(offset);
  if (!v) return;
  // isfinite rejects NaN and the infinities. A NaN would otherwise pass no comparison and
  // +infinity would pass the lower bound.
  if (std::isfinite(*v) && *v >= least) {
    field = *v;
  } else {
    field = least;
    Replaced(name);
  }
}

void FieldReader::Text(int offset, int size, QString& field, const QString& name) {
  const auto v = record_.Text(offset, size);
  if (!v) return;
  // Whatever text the reader produced is stored even when the bytes were not text; that case is
  // only noted as a replacement.
  field = v->text;
  if (!v->isText) Replaced(name);
}

QString IndexedName(const char* name, int index) {
  // The index is used as given; the callers here pass 1-based levels and columns.
  return QString::fromLatin1(name) + u'[' + QString::number(index) + u']';
}

}  // namespace lks
