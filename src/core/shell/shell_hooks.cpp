/*
 * Holds the single process-wide set of hooks and the not-ready notice.
 */
#include "core/shell/shell_hooks.h"

#include "core/shell/answerer.h"

namespace lks {

ShellHooks& Hooks() {
  static ShellHooks hooks;
  return hooks;
}

void ShowNotReady(const QString& subject) {
  ShowInfo(subject, QStringLiteral("この機能は準備中です。"));
}

}  // namespace lks
