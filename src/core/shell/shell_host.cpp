/*
 * Holds the installed shell host and falls back to a windowless default when none, or nullptr, is
 * installed.
 */
#include "core/shell/shell_host.h"

namespace lks {
namespace {
ShellHost g_none;
ShellHost* g_host = &g_none;
}  // namespace

ShellHost& Host() { return *g_host; }
void InstallShellHost(ShellHost* host) { g_host = host ? host : &g_none; }

}  // namespace lks
