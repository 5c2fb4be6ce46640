#include "core/masters/record_checks.h"

#include <cmath>

namespace lks {

void FieldReader::Replaced(const QString& name) {
  if (replaced_) replaced_->append(name);
}

void FieldReader::Long(int offset, int& field, int lo, int hi, int fallback, const QString& name) {
  const auto v = record_.Long(offset);
  if (!v) return;
  if (*v >= lo && *v <= hi) {
    field = *v;
  } else {
    field = fallback;
    Replaced(name);
  }
}

void FieldReader::Long(int offset, int& field) {
  if (const auto v = record_.Long(offset)) field = *v;
}

void FieldReader::Boolean(int offset, bool& field) {
  if (const auto v = record_.Boolean(offset)) field = *v;
}

void FieldReader::Currency(int offset, qint64& field, qint64 lo, qint64 hi, qint64 fallback,
                           const QString& name) {
  const auto v = record_.Currency(offset);
  if (!v) return;
  if (*v >= lo && *v <= hi) {
    field = *v;
  } else {
    field = fallback;
    Replaced(name);
  }
}

void FieldReader::Single(int offset, float& field, float least, const QString& name) {
  const auto v = record_.Single(offset);
  if (!v) return;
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
  field = v->text;
  if (!v->isText) Replaced(name);
}

}  // namespace lks
