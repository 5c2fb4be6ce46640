/*
 * Sets up the shared state for every fuzz target once, before the first input: one application
 * object and the program's limits. Also gives out one scratch folder, made on first request and
 * removed at exit, and stops a run when a property fails.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/shell/app_state.h"

namespace lks::fuzz {

namespace {

std::unique_ptr<QTemporaryDir>& Scratch() {
  static std::unique_ptr<QTemporaryDir> dir;
  return dir;
}

}  // namespace

QString ScratchFolder() {
  if (!Scratch()) Scratch() = std::make_unique<QTemporaryDir>();
  if (!Scratch()->isValid()) Fail("no temporary folder");
  return Scratch()->path();
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace lks::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  lks::InitLimitsAndTables();
  // The folder is removed explicitly at exit, so it goes even though the static unique_ptr holds
  // it.
  std::atexit([] { lks::fuzz::Scratch().reset(); });
  return 0;
}
