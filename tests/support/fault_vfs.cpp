/*
 * A pass-through SQLite VFS over the default one that lets a test count and break disk operations.
 * RegisterOnce builds one VFS and one version-1 method table in static storage and registers them
 * once per process under FaultVfs::kName. Open puts each real file structure right behind its
 * FaultFile wrapper. Every other method forwards to the real file or VFS. Write, Truncate and Sync
 * first ask NextOperationFails, and main-database reads and opens are counted. All these static
 * hooks act through g_active, which the FaultVfs constructor sets and the destructor clears, so
 * without a living FaultVfs they only forward.
 */
#include "support/fault_vfs.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <csignal>
#include <cstring>

#include "core/store/database.h"

namespace lks::test {

namespace {

// The one living FaultVfs; while null, nothing is counted and nothing fails.
FaultVfs* g_active = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// pAppData holds the default VFS found at registration, so every forwarded call reaches it.
sqlite3_vfs* Real() { return static_cast<sqlite3_vfs*>(g_vfs.pAppData); }

// Our file: the real file's structure follows it in the same allocation.
struct FaultFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool mainDb;  // a database file itself, not a journal
};

sqlite3_file* RealOf(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
  // Only reads of a database file count, so journal reads do not change ReadBytes.
  if (reinterpret_cast<FaultFile*>(f)->mainDb) FaultVfs::CountRead(n);
  return RealOf(f)->pMethods->xRead(RealOf(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
  // Checked before the real write, so a failed write leaves the file untouched.
  if (FaultVfs::NextOperationFails()) return SQLITE_FULL;
  return RealOf(f)->pMethods->xWrite(RealOf(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (FaultVfs::NextOperationFails()) return SQLITE_IOERR_TRUNCATE;
  return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (FaultVfs::NextOperationFails()) return SQLITE_IOERR_FSYNC;
  return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
}
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
}

// g_vfs.szOsFile reserves room for the real structure right after FaultFile. On a 64-bit build
// FaultFile is 24 bytes, so ours + 1 is the address 24 bytes in.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<FaultFile*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  // Files opened without a name are not counted.
  if (ours->mainDb && name) FaultVfs::CountOpen(name);
  const int rc = Real()->xOpen(Real(), name, ours->real, flags, outFlags);
  // Version 1 methods: rollback journals only, no shared memory, no mapping.
  ours->base.pMethods = ours->real->pMethods ? &g_methods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return Real()->xDelete(Real(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Real()->xAccess(Real(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return Real()->xFullPathname(Real(), name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return Real()->xDlOpen(Real(), name); }
void DlError(sqlite3_vfs*, int n, char* out) { Real()->xDlError(Real(), n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
  return Real()->xDlSym(Real(), h, sym);
}
void DlClose(sqlite3_vfs*, void* h) { Real()->xDlClose(Real(), h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return Real()->xRandomness(Real(), n, out); }
int Sleep(sqlite3_vfs*, int us) { return Real()->xSleep(Real(), us); }
int CurrentTime(sqlite3_vfs*, double* out) { return Real()->xCurrentTime(Real(), out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return Real()->xGetLastError(Real(), n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return Real()->xCurrentTimeInt64(Real(), out);
}

// Idempotent within the process: the VFS stays registered after every FaultVfs is gone, and later
// objects reuse it.
void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  std::memset(&g_vfs, 0, sizeof g_vfs);
  // Version 2 adds xCurrentTimeInt64, which is forwarded like the rest.
  g_vfs.iVersion = 2;
  g_vfs.szOsFile = int(sizeof(FaultFile)) + real->szOsFile;
  g_vfs.mxPathname = real->mxPathname;
  g_vfs.zName = FaultVfs::kName;
  g_vfs.pAppData = real;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xDlOpen = DlOpen;
  g_vfs.xDlError = DlError;
  g_vfs.xDlSym = DlSym;
  g_vfs.xDlClose = DlClose;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;

  std::memset(&g_methods, 0, sizeof g_methods);
  // With no shared-memory methods SQLite cannot use WAL on these files.
  g_methods.iVersion = 1;
  g_methods.xClose = Close;
  g_methods.xRead = Read;
  g_methods.xWrite = Write;
  g_methods.xTruncate = Truncate;
  g_methods.xSync = Sync;
  g_methods.xFileSize = FileSize;
  g_methods.xLock = Lock;
  g_methods.xUnlock = Unlock;
  g_methods.xCheckReservedLock = CheckReservedLock;
  g_methods.xFileControl = FileControl;
  g_methods.xSectorSize = SectorSize;
  g_methods.xDeviceCharacteristics = DeviceCharacteristics;
  // Not the default VFS, so only opens that name kName use it.
  sqlite3_vfs_register(&g_vfs, 0);  // not the default: only the store uses it
}

}  // namespace

// Registration comes first, so that the store can find the VFS by name once SetStoreVfs is called.
FaultVfs::FaultVfs() {
  RegisterOnce();
  g_active = this;
  SetStoreVfs(kName);
}

// The store leaves the VFS before g_active is cleared, so later opens go through the default VFS.
FaultVfs::~FaultVfs() {
  SetStoreVfs(nullptr);
  g_active = nullptr;
}

// The count starts again at 0 on each call. A call with n = 0 leaves failAt_ at 0, so nothing
// fails.
void FaultVfs::Arm(int n, Mode mode) {
  mode_ = mode;
  fired_ = false;
  count_ = 0;
  failAt_ = n;
}

void FaultVfs::CountRead(qint64 bytes) {
  if (FaultVfs* v = g_active) v->readBytes_ += bytes;
}

void FaultVfs::CountOpen(const char* path) {
  FaultVfs* v = g_active;
  if (!v) return;
  // The mutex guards the list, since files may be opened from more than one thread; the folder
  // part is dropped.
  const QMutexLocker lock(&v->openedLock_);
  v->opened_ << QFileInfo(QString::fromUtf8(path)).fileName();
}

int FaultVfs::Opens(const QString& fileName) const {
  const QMutexLocker lock(&openedLock_);
  return int(opened_.count(fileName));
}

// Every call counts, armed or not. Example with Arm(3): calls 1 and 2 pass. Call 3 sets fired_ and
// fails. Call 4 passes under FailOnce and fails under FailOnwards. Under Kill, call 3 raises
// SIGKILL instead.
bool FaultVfs::NextOperationFails() {
  FaultVfs* v = g_active;
  if (!v) return false;
  const int n = ++v->count_;
  const int at = v->failAt_.load();
  if (at <= 0 || n < at) return false;
  if (v->mode_ == Mode::Kill) {
    if (n == at) std::raise(SIGKILL);
    return false;
  }
  if (n == at) v->fired_ = true;
  return n == at || v->mode_ == Mode::FailOnwards;
}

}  // namespace lks::test
