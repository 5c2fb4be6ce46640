// A file written whole or not at all: whatever fails (the write, the sync to
// the disk, the folder), the old file stays byte for byte and the caller
// learns why. Once with faults injected at the write and sync calls, once on
// a real file system that is full.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/shell/file_utils.h"
#include "support/disk_faults.h"
#include "support/temp_folder.h"

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#endif

using namespace lks;
using lks::test::DiskFault;

namespace {

const QByteArray kOld = QByteArrayLiteral("the settings as they were\r\n");

QByteArray Content(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList Names(const test::TempFolder& dir) {
  return QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(WriteWholeFile, ReplacesTheContentAndLeavesNothingBeside) {
  test::TempFolder dir;
  const QString path = dir.File("lks50x.dt1");
  ASSERT_TRUE(Put(path, kOld));
  const QByteArray fresh(5214, 'n');
  FileFault fault = FileFault::Other;
  EXPECT_TRUE(WriteWholeFile(path, fresh, &fault));
  EXPECT_EQ(fault, FileFault::None);
  EXPECT_EQ(Content(path), fresh);
  EXPECT_EQ(Names(dir), QStringList{"lks50x.dt1"});
}

TEST(WriteWholeFile, AFailedWriteOrSyncKeepsTheOldFileAndTellsTheCause) {
  const struct {
    DiskFault::At at;
    int error;
    FileFault fault;
  } cases[] = {
      {DiskFault::AtWrite, ENOSPC, FileFault::DiskFull},
      {DiskFault::AtSync, ENOSPC, FileFault::DiskFull},
      {DiskFault::AtWrite, EDQUOT, FileFault::DiskFull},
      {DiskFault::AtWrite, EROFS, FileFault::NoPermission},
      {DiskFault::AtSync, EACCES, FileFault::NoPermission},
      {DiskFault::AtSync, EIO, FileFault::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at << " errno " << c.error);
    test::TempFolder dir;
    const QString kept = dir.File("lks50x.dt1");
    ASSERT_TRUE(Put(kept, kOld));
    DiskFault disk(c.at, c.error);
    FileFault fault = FileFault::None;
    EXPECT_FALSE(WriteWholeFile(kept, QByteArray(5214, 'n'), &fault));
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(Content(kept), kOld);
    // A file that was not there before is not there after.
    EXPECT_FALSE(WriteWholeFile(dir.File("new.txt"), QByteArray(100, 'n')));
    EXPECT_EQ(DiskFault::Met(), 2);
    EXPECT_EQ(Names(dir), QStringList{"lks50x.dt1"});
  }
}

TEST(WriteWholeFile, ANewFileThatCannotBeMadeBesideTheOldOneFailsWithoutWritingInPlace) {
  test::TempFolder dir;
  FileFault fault = FileFault::None;
  EXPECT_FALSE(WriteWholeFile(dir.File("not/connected/lks50x.dt1"), kOld, &fault));
  EXPECT_EQ(fault, FileFault::Missing);

  // A folder where no file may be made: the file itself stays as it was,
  // even though it could be written in place.
  if (::geteuid() == 0) GTEST_SKIP() << "root may make files in any folder";
  const QString kept = dir.File("lks50x.dt1");
  ASSERT_TRUE(Put(kept, kOld));
  ASSERT_TRUE(QFile::setPermissions(dir.Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(WriteWholeFile(kept, QByteArray(5214, 'n'), &fault));
  QFile::setPermissions(dir.Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
  EXPECT_EQ(fault, FileFault::NoPermission);
  EXPECT_EQ(Content(kept), kOld);
}

#ifdef Q_OS_LINUX
namespace {

// What the child found, as its exit code.
enum FullDiskOutcome { kKept = 0, kNoMount = 77, kSetupFailed = 2, kReportedSuccess = 3, kOldLost = 4 };

// A mount namespace of its own, where this process may mount: as root
// directly, otherwise as root of a new user namespace when the system allows
// that. The mounts die with the process.
bool PrivateMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto put = [](const char* file, const QByteArray& text) {
      QFile f(QString::fromLatin1(file));
      return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    if (!put("/proc/self/setgroups", "deny") ||
        !put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// In the child: a 64 KiB file system holding the old file, filled up by
// another file; then the new content is written over the old file.
int WriteOnAFullDisk(const QString& folder) {
  if (!PrivateMountNamespace()) return kNoMount;
  const QByteArray where = QFile::encodeName(folder);
  if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0) return kNoMount;
  const QString kept = folder + QStringLiteral("/lks50x.dt1");
  if (!Put(kept, kOld)) return kSetupFailed;
  QFile filler(folder + QStringLiteral("/filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return kSetupFailed;
  const QByteArray block(512, 'f');
  while (filler.write(block) == block.size()) {
  }
  filler.close();
  if (WriteWholeFile(kept, QByteArray(5214, 'n'))) return kReportedSuccess;
  return Content(kept) == kOld ? kKept : kOldLost;
}

}  // namespace

TEST(WriteWholeFile, OnARealFullFileSystemTheOldFileStaysWhole) {
  test::TempFolder dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(WriteOnAFullDisk(dir.Folder()));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const int outcome = WEXITSTATUS(status);
  if (outcome == kNoMount)
    GTEST_SKIP() << "this system lets the test mount no file system of its own";
  EXPECT_NE(outcome, kSetupFailed) << "the full file system could not be set up";
  EXPECT_NE(outcome, kReportedSuccess) << "a write onto a full disk was reported as done";
  EXPECT_NE(outcome, kOldLost) << "the old file did not stay whole";
  EXPECT_EQ(outcome, kKept);
}
#endif
