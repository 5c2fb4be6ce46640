#pragma once
// The records of CommonDb that the masters, the groups and the print settings
// keep: read and written on App().DataFilePaths(0) with the data files'
// password, by the reading and writing patterns of common_records.h (a
// missing record keeps the value in memory; the next write adds it).
#include <QString>
#include <QStringList>

#include "core/store/common_records.h"

namespace lks {

bool ReadCommonDb(const CommonTableMapping& mapping);
bool WriteCommonDb(const CommonTableMapping& mapping);

// A table of numbered names (TblGrp, TblCtg): record n (numberField = n)
// holds names[n] in nameField, for n = 1 .. names.size() - 1 (index 0 of
// names is unused). names must outlive the mapping.
CommonTableMapping NumberedNamesMapping(const QString& tableName, const QString& indexName,
                                        const QString& numberField, const QString& nameField,
                                        QStringList& names);

// A name list 1..count (index 0 empty) in which every entry the list does
// not reach gets defaultName(n); entries past count are dropped.
QStringList CompleteNames(const QStringList& names, int count, QString (*defaultName)(int));

}  // namespace lks
