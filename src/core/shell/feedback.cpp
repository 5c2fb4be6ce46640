/*
 * Holds the installed Feedback, which defaults to a silent one whose calls do nothing.
 */
#include "core/shell/feedback.h"

namespace lks {
namespace {
Feedback g_silent;
Feedback* g_feedback = &g_silent;
}  // namespace

QString BusyWaitText() { return QStringLiteral("しばらくお待ちください…"); }

Feedback& CurrentFeedback() { return *g_feedback; }
void InstallFeedback(Feedback* feedback) { g_feedback = feedback ? feedback : &g_silent; }

}  // namespace lks
