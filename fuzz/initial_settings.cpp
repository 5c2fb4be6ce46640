// The initial settings record (lks50x.dt1) as read at start-up. What is read
// must come back the same after being written and read again.
#include "core/masters/initial_settings.h"
#include "fuzz_support.h"

using namespace lks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList replaced;
  const InitialSettings read = DecodeInitialSettings(fuzz::Bytes(data, size), &replaced);
  const QByteArray written = EncodeInitialSettings(read);
  if (written.size() != kInitialSettingsBytes) fuzz::Fail("a record of the wrong size");
  QStringList replacedAgain;
  if (!(DecodeInitialSettings(written, &replacedAgain) == read))
    fuzz::Fail("the settings read back differ from those written");
  if (!replacedAgain.isEmpty()) fuzz::Fail("a written field fails its own check");
  return 0;
}
