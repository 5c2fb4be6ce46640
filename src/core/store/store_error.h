#pragma once
// The error of the last failed store operation, as an engine error number and
// a description. Store operations never throw: they return false and leave
// the error here, where IsReadOk and the callers' logs can look at it.
#include <QString>

namespace lks {

// Error numbers of the database layer. They keep the numbering users and
// support staff know from the earlier engine, so that a number read out over
// the phone still means the same thing.
namespace dberr {
inline constexpr int kNone = 0;
inline constexpr int kNullToText = 94;           // a Null field read into a text
inline constexpr int kGeneral = 3000;            // any other engine failure
inline constexpr int kUpdateWithoutEdit = 3020;  // Update without AddNew or Edit
inline constexpr int kNoCurrentRecord = 3021;
inline constexpr int kDuplicateKey = 3022;  // unique index violated
inline constexpr int kFileNotFound = 3024;
inline constexpr int kDiskFull = 3026;  // not enough space on the disk
inline constexpr int kReadOnly = 3027;
inline constexpr int kBadPassword = 3031;
inline constexpr int kNoPermission = 3033;  // no right to use the file or folder
inline constexpr int kDiskError = 3043;
inline constexpr int kPathNotFound = 3044;  // the folder is not there
inline constexpr int kFileInUse = 3045;  // held by another process
inline constexpr int kCancelled = 3059;  // the user chose not to go on
inline constexpr int kNoSuchTable = 3078;
inline constexpr int kFieldTooSmall = 3163;       // text longer than its field
inline constexpr int kItemNotFound = 3265;        // no field of that name or position
inline constexpr int kUnsupported = 3251;         // operation not supported by this recordset
inline constexpr int kUnrecognizedFormat = 3343;  // not a database of this system
inline constexpr int kForeignObject = 3344;  // a trigger, view or table this system never makes
inline constexpr int kNumericOverflow = 3349;
inline constexpr int kTypeMismatch = 3421;
inline constexpr int kNoSuchIndex = 3800;
}  // namespace dberr

struct StoreError {
  int number = dberr::kNone;
  QString description;
};

// The pending error of this thread (number 0 when none).
const StoreError& LastStoreError();
// Records an error and returns false, so that failing paths read
// `return FailStore(dberr::kNoCurrentRecord, ...);`.
bool FailStore(int number, const QString& description);
void ClearStoreError();

}  // namespace lks
