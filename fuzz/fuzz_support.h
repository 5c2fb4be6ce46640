#pragma once
// What every fuzz target shares: the application object and the limits the
// program sets up at start, made once before the first input
// (LLVMFuzzerInitialize), and views of the input.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace lks::fuzz {

// The input's bytes without a copy; valid during the call.
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input's first byte (0 when empty) and the rest: a target takes its
// choices (separator, layout …) from the first byte.
struct Choice {
  std::uint8_t byte = 0;
  QByteArray rest;
};
inline Choice SplitChoice(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], Bytes(data + 1, size - 1)};
}

// A folder of its own for targets whose reader takes a path; removed at exit.
QString ScratchFolder();

// Stops the run as a finding: a property that must hold did not.
[[noreturn]] void Fail(const char* what);

}  // namespace lks::fuzz
