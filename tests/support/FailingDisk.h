// A disk that fails on demand, under every SQLite connection of the test process: SQLite's
// default file system wrapped so that, once told to, it fails the calls a kind of fault concerns,
// from the Nth on, until it is healed. The code under test opens its files as always and meets
// the failures on its real paths.
#pragma once

#include <QString>

namespace ykew::fixture {

enum class DiskFault {
    Busy,        // a lock is refused: another program holds the file
    IoError,     // a read, write, sync, lock, size or existence check fails
    DamagedPage, // a page reads back with a damaged header
    Full,        // a write finds the disk full
};

QString DiskFaultName(DiskFault fault);

class FailingDisk {
public:
    // Installs the disk as SQLite's default file system, once per process. Waits for a lock end
    // at once on this disk, so that a lock that stays held ends a command without delay.
    static FailingDisk& Instance();

    // From the `nth` call that `fault` concerns on (counted from now), every such call fails,
    // until Heal. Calls before are passed through.
    void FailFrom(DiskFault fault, int nth);
    // Every call passes through again.
    void Heal();
    // Whether a call has failed since the last FailFrom.
    bool Failed() const;

private:
    FailingDisk();
};

// Fails from the `nth` call for the life of the guard.
class DiskFailure {
public:
    DiskFailure(DiskFault fault, int nth) { FailingDisk::Instance().FailFrom(fault, nth); }
    ~DiskFailure() { FailingDisk::Instance().Heal(); }
    DiskFailure(const DiskFailure&) = delete;
    DiskFailure& operator=(const DiskFailure&) = delete;
};

} // namespace ykew::fixture
