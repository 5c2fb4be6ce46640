#pragma once
// Another PC holds a data file only for the moment of its save. A lock that
// fails because the file is in use is therefore tried again for about a
// second, with the busy text shown, before the caller's retry box asks the
// user. The wait is bounded: the engine's own busy timeout stays 0, so a file
// held for longer still comes to the user at once after it.
#include <functional>

namespace lks {

// How long a file in use is waited for before the attempt counts as failed.
inline constexpr int kInUseWaitMs = 1000;

// Runs attempt; while it fails with the file in use (dberr::kFileInUse) it
// is run again after a short pause, until kInUseWaitMs have passed. The
// result of the last attempt, its store error left as it was.
bool RetryWhileInUse(const std::function<bool()>& attempt);

}  // namespace lks
