#pragma once
// The Japanese collating order of sorted text columns (declared
// COLLATE JAPANESE), taken from ICU's "ja" collator. Texts the collator
// counts as equal are ordered by their code units, so that the order is total
// and "=" stays exact.
struct sqlite3;

namespace lks {

inline constexpr const char* kJapaneseCollation = "JAPANESE";

// Registers the collation on one connection; false when ICU has no
// Japanese collator (the connection then refuses statements that need it).
bool RegisterJapaneseCollation(sqlite3* db);

}  // namespace lks
