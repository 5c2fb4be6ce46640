#include "core/shell/feedback.h"

namespace lks {
namespace {
Feedback g_silent;
Feedback* g_feedback = &g_silent;
}  // namespace

Feedback& CurrentFeedback() { return *g_feedback; }
void InstallFeedback(Feedback* feedback) { g_feedback = feedback ? feedback : &g_silent; }

}  // namespace lks
