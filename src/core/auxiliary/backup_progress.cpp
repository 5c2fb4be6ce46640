/*
 * Keeps the one progress window that copies report to, with a do-nothing one standing in until
 * another is installed.
 */
#include "core/auxiliary/backup_progress.h"

namespace lks {

namespace {

CopyProgress g_silent;
// Never null, so CurrentCopyProgress can always dereference it.
CopyProgress* g_current = &g_silent;

}  // namespace

CopyProgress& CurrentCopyProgress() { return *g_current; }

void InstallCopyProgress(CopyProgress* progress) { g_current = progress ? progress : &g_silent; }

}  // namespace lks
