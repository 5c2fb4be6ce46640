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

bool RegisterJapaneseCollation(sqlite3* db) {
  UCollator* collator = SharedCollator();
  if (!collator) return false;
  return sqlite3_create_collation_v2(db, kJapaneseCollation, SQLITE_UTF16, collator, &Compare,
                                     nullptr) == SQLITE_OK;
}

}  // namespace lks
