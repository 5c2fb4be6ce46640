#pragma once
// Copying, moving and deleting document records in one transaction, and
// counting the document files of a group.
#include <QList>
#include <QString>
#include <QStringList>

namespace lks {

enum class TransferOp : int {
  CopyWithin = 11,  // copy records within one file
  MoveWithin = 21,  // re-create each record under a new key, delete the source
  CopyAcross = 12,  // copy records from path to path2
  MoveAcross = 22,  // move records from path to path2
  Delete = 31,      // delete records
};

// Runs one operation on the records keys (qIdu texts) of tableName through
// indexName. Copies stop with success before the first record that would
// take the destination past limit; keys no longer present are skipped. For
// 11 and 21 newKeys receives the new key of each entry, in the same order
// (also for skipped keys, which keep the key allocated for them). The whole
// operation is one transaction: on false nothing of it remains, in either file.
// done (when given) receives, for each entry of keys, whether that record was
// copied, moved or deleted: false for a skipped key and for keys past the limit.
bool TransferRecords(int operation, int limit, const QString& path, const QString& path2,
                     const QString& password, const QString& tableName, const QString& indexName,
                     const QStringList& keys, QStringList& newKeys, QList<bool>* done = nullptr);

bool CopyWithinFile(TransferOp op, int limit, const QString& path, const QString& password,
                    const QString& tableName, const QString& indexName, const QStringList& keys,
                    QStringList& newKeys, QList<bool>* done = nullptr);
// Both files are held exclusively and changed in one transaction (the
// destination attached to the source's connection): both or neither change.
bool CopyAcrossFiles(TransferOp op, int limit, const QString& path, const QString& path2,
                     const QString& password, const QString& tableName, const QString& indexName,
                     const QStringList& keys, QList<bool>* done = nullptr);
bool DeleteRecords(const QString& path, const QString& password, const QString& tableName,
                   const QString& indexName, const QStringList& keys, QList<bool>* done = nullptr);

// The number of document files (TblDoc records) in the group file at path,
// counted while the file is held exclusively.
bool CountDocs(const QString& path, qint64& count);

}  // namespace lks
