#pragma once
// The reserved text fields qExtra of the stored records hold values added
// after the record's fields were fixed, one "name=value" line each. A record
// without a line reads as an empty value, so records written before a value
// existed keep their meaning.
#include <QString>

namespace lks {

// The value of the line "name=…" of extra; empty when there is none.
QString ExtraValue(const QString& extra, const QString& name);

// extra with the line of name set to value (added at the end when missing);
// an empty value removes the line. Other lines stay as they are.
QString WithExtraValue(const QString& extra, const QString& name, const QString& value);

}  // namespace lks
