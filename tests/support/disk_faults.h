#pragma once
// A disk that fails every write of a plain file, as a full disk, a
// read-only medium or a lost connection does: either the write call itself
// or the sync that follows it fails with the given errno, for as long as the
// object lives. With spared, the syncs of the first files written go through
// (the disk fills up while the next file is written). The calls of WholeFileWrite are replaced; databases are not
// touched.
#include <QFileDevice>
#include <cerrno>

#include "core/shell/file_utils.h"

namespace lks::test {

class DiskFault {
 public:
  enum At { AtWrite, AtSync };

  DiskFault(At at, int error, int spared = 0) : calls_(Calls(at)) {
    Error() = error;
    Spared() = spared;
    Met() = 0;
  }

  // How many calls met the fault so far.
  static int& Met() {
    static int met = 0;
    return met;
  }

 private:
  static int& Error() {
    static int error = 0;
    return error;
  }
  static int& Spared() {
    static int spared = 0;
    return spared;
  }
  // The first call writes half of what it is given, as a disk that fills up
  // during the write does; the next one fails.
  static qint64 FailingWrite(QFileDevice& file, const char* data, qint64 size) {
    if (size > 1 && file.pos() == 0) return file.write(data, size / 2);
    ++Met();
    errno = Error();
    return -1;
  }
  static bool FailingSync(QFileDevice& file) {
    if (Spared() > 0) {
      --Spared();
      return SystemDiskCalls().sync(file);
    }
    file.flush();
    ++Met();
    errno = Error();
    return false;
  }
  static DiskCalls Calls(At at) {
    const DiskCalls system = SystemDiskCalls();
    if (at == AtWrite) return {FailingWrite, system.sync};
    return {system.write, FailingSync};
  }

  DiskCallsForTest calls_;
};

}  // namespace lks::test
