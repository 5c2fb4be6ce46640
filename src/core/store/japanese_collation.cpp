#include "core/store/japanese_collation.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>

namespace lks {

namespace {

UCollator* SharedCollator() {
  static UCollator* collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("ja", &status);
    if (U_FAILURE(status)) {
      if (c) ucol_close(c);
      return static_cast<UCollator*>(nullptr);
    }
    return c;
  }();
  return collator;
}

int Compare(void* arg, int len1, const void* s1, int len2, const void* s2) {
  auto* collator = static_cast<UCollator*>(arg);
  const auto* a = static_cast<const UChar*>(s1);
  const auto* b = static_cast<const UChar*>(s2);
  const int n1 = len1 / int(sizeof(UChar));
  const int n2 = len2 / int(sizeof(UChar));
  switch (ucol_strcoll(collator, a, n1, b, n2)) {
    case UCOL_LESS:
      return -1;
    case UCOL_GREATER:
      return 1;
    default:
      break;
  }
  const int common = std::min(n1, n2);
  for (int i = 0; i < common; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

}  // namespace

// Each connection compares with a clone of its own: a collator is not to be
// used by two threads at once, and a connection may live on another thread
// (the check of a backup copy). The clone shares the loaded rules.
bool RegisterJapaneseCollation(sqlite3* db) {
  const UCollator* shared = SharedCollator();
  if (!shared) return false;
  UErrorCode status = U_ZERO_ERROR;
  UCollator* own = ucol_clone(shared, &status);
  if (U_FAILURE(status) || !own) {
    if (own) ucol_close(own);
    return false;
  }
  // The engine closes the clone with the connection; not when it refuses it.
  if (sqlite3_create_collation_v2(db, kJapaneseCollation, SQLITE_UTF16, own, &Compare,
                                  [](void* c) { ucol_close(static_cast<UCollator*>(c)); }) ==
      SQLITE_OK)
    return true;
  ucol_close(own);
  return false;
}

}  // namespace lks
