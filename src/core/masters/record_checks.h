#pragma once
// Reading a settings record field by field: a field the bytes reach replaces
// the value in memory, and a value that fails its check is replaced by the
// field's fallback. Every replacement is noted by the field's name.
#include <QString>
#include <QStringList>

#include "core/masters/binary_record.h"

namespace lks {

class FieldReader {
 public:
  FieldReader(const RecordReader& record, QStringList* replaced)
      : record_(record), replaced_(replaced) {}

  // A Long within lo..hi, else fallback.
  void Long(int offset, int& field, int lo, int hi, int fallback, const QString& name);
  // A Long taken as it is.
  void Long(int offset, int& field);
  void Boolean(int offset, bool& field);
  // A Currency within lo..hi (ten-thousandths), else fallback.
  void Currency(int offset, qint64& field, qint64 lo, qint64 hi, qint64 fallback,
                const QString& name);
  // A single float of at least `least`, else `least` (also for NaN and infinities).
  void Single(int offset, float& field, float least, const QString& name);
  // A text; bytes that are not text leave it empty.
  void Text(int offset, int size, QString& field, const QString& name);

  void Replaced(const QString& name);

 private:
  const RecordReader& record_;
  QStringList* replaced_;
};

// The name of an array element as replacements name it: "SortKey[3]".
QString IndexedName(const char* name, int index);

}  // namespace lks
