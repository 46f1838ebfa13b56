// The failing disk: a SQLite file system that passes every call to the default one, and fails
// the calls that the fault in force concerns.
#include "FailingDisk.h"

#include <sqlite3.h>

namespace ykew::fixture {

namespace {

// One fault at a time: counted grows with each call the armed fault concerns, and failed stays set
// once a call has been failed.
struct FaultState {
    bool armed = false;
    DiskFault fault = DiskFault::Busy;
    int nth = 0;
    int counted = 0;
    bool failed = false;
};

// Shared by every connection and every file opened through the disk in the process.
FaultState state;
sqlite3_vfs* realVfs = nullptr;

// Whether this call, one that `concerned` concerns, fails.
bool Fails(DiskFault concerned) {
    // Short-circuiting means calls are counted only while armed and for the matching fault; with
    // nth 3 the first two such calls pass and the third and all later ones fail as counted keeps
    // growing, while nth 0 or 1 fails the first.
    if (!state.armed || state.fault != concerned || ++state.counted < state.nth)
        return false;
    state.failed = true;
    return true;
}

// A file of the failing disk: the default file system's file follows it in the same allocation.
struct File {
    // base comes first so that the sqlite3_file pointer SQLite passes in can be cast to File.
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDatabase;
};

// The size of File rounded up to a multiple of 8, so the default file system's file placed after
// it is aligned: 20 would become 24.
constexpr int RealFileOffset = (sizeof(File) + 7) & ~7;

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Checked before the real read, so a failed read leaves the buffer untouched.
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_READ;
    const int rc = Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
    // Pages past the first, read whole: a page type that no page has is damage SQLite reports.
    if (rc == SQLITE_OK && reinterpret_cast<File*>(file)->mainDatabase && offset > 0 &&
        amount >= 512 && Fails(DiskFault::DamagedPage))
        static_cast<unsigned char*>(buffer)[0] = 0xFF;
    return rc;
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // A write concerns two faults; with one armed, Fails returns false for the other without
    // counting, so only the armed fault's counter moves.
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_WRITE;
    if (Fails(DiskFault::Full))
        return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_TRUNCATE;
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

// Nothing is flushed to the device: a test's files need not outlive a crash, and the tests run
// many times faster without waiting for the disk.
int Sync(sqlite3_file*, int) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_FSYNC;
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_FSTAT;
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_LOCK;
    // Busy is counted on Lock calls only; Unlock never fails, so locks can still be released after
    // a failure.
    if (Fails(DiskFault::Busy))
        return SQLITE_BUSY;
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* result) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_CHECKRESERVEDLOCK;
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}

// File controls, sector size, device characteristics and shared memory pass straight through and
// never fail.
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}

// Version 2: no memory-mapped reads, so that every page is read through Read.
const sqlite3_io_methods fileMethods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<File*>(file);
    // SQLite allocated szOsFile bytes for this file, so the real file lives RealFileOffset bytes
    // in, inside the same block.
    own->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealFileOffset);
    // Remembered for Read, where only the main database file gets damaged pages.
    own->mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    // Mirrors whether the real open left methods set: with null pMethods SQLite does not call
    // xClose, so a file the real system never opened is not closed through Close.
    own->base.pMethods = own->real->pMethods != nullptr ? &fileMethods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return realVfs->xDelete(realVfs, name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    if (Fails(DiskFault::IoError))
        return SQLITE_IOERR_ACCESS;
    return realVfs->xAccess(realVfs, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}

void* DlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}

void DlError(sqlite3_vfs*, int size, char* message) {
    realVfs->xDlError(realVfs, size, message);
}

void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, library, symbol);
}

void DlClose(sqlite3_vfs*, void* library) {
    realVfs->xDlClose(realVfs, library);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}

// SQLite's wait for a lock counts the time it asked to sleep, so the wait ends as soon as it
// would have after the full time.
int Sleep(sqlite3_vfs*, int microseconds) {
    return microseconds;
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return realVfs->xCurrentTime(realVfs, now);
}

int GetLastError(sqlite3_vfs*, int size, char* message) {
    return realVfs->xGetLastError(realVfs, size, message);
}

int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return realVfs->xCurrentTimeInt64(realVfs, now);
}

// Static storage, because SQLite keeps the pointer once the file system is registered.
sqlite3_vfs failingVfs;

} // namespace

QString DiskFaultName(DiskFault fault) {
    switch (fault) {
    case DiskFault::Busy:
        return QStringLiteral("busy");
    case DiskFault::IoError:
        return QStringLiteral("I/O error");
    case DiskFault::DamagedPage:
        return QStringLiteral("damaged page");
    case DiskFault::Full:
        return QStringLiteral("disk full");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

FailingDisk::FailingDisk() {
    // Taken before registering, while the default is still the real file system; afterwards the
    // default would be this disk itself.
    realVfs = sqlite3_vfs_find(nullptr);
    // Zeroing first leaves every member not set below null.
    failingVfs = sqlite3_vfs{};
    failingVfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: the File header and the real file after it,
    // for instance 24 + 120 = 144.
    failingVfs.szOsFile = RealFileOffset + realVfs->szOsFile;
    failingVfs.mxPathname = realVfs->mxPathname;
    failingVfs.zName = "ykew-failing-disk";
    failingVfs.xOpen = Open;
    failingVfs.xDelete = Delete;
    failingVfs.xAccess = Access;
    failingVfs.xFullPathname = FullPathname;
    failingVfs.xDlOpen = DlOpen;
    failingVfs.xDlError = DlError;
    failingVfs.xDlSym = DlSym;
    failingVfs.xDlClose = DlClose;
    failingVfs.xRandomness = Randomness;
    failingVfs.xSleep = Sleep;
    failingVfs.xCurrentTime = CurrentTime;
    failingVfs.xGetLastError = GetLastError;
    failingVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default, so every later sqlite3_open that names no file system goes
    // through it.
    sqlite3_vfs_register(&failingVfs, 1);
}

FailingDisk& FailingDisk::Instance() {
    // A function-local static, so the constructor runs once, on the first call, even across
    // threads.
    static FailingDisk disk;
    return disk;
}

void FailingDisk::FailFrom(DiskFault fault, int nth) {
    // Resets the count and the failed flag, so nth counts from this call.
    state = FaultState{true, fault, nth, 0, false};
}

void FailingDisk::Heal() {
    // Only disarms: failed keeps its value, so Failed still tells after Heal whether the fault was
    // met.
    state.armed = false;
}

bool FailingDisk::Failed() const {
    return state.failed;
}

} // namespace ykew::fixture
