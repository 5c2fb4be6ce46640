/*
 * Keeps one StoreError per thread, so a failure recorded on one thread is never seen or
 * overwritten by another.
 */
#include "core/store/store_error.h"

namespace lks {
namespace {
thread_local StoreError t_error;
}  // namespace

const StoreError& LastStoreError() { return t_error; }

bool FailStore(int number, const QString& description) {
  t_error.number = number;
  t_error.description = description;
  return false;
}

void ClearStoreError() { t_error = StoreError{}; }

}  // namespace lks
