// Snapshots of a table file and the comparison of two of them.
#include "FileSnapshot.h"

#include "Utf8KeepingBytes.h"

#include <sys/stat.h>

namespace ykew {

namespace {

// Folds seconds and nanoseconds into one count so that two times compare with a single test; 2 s
// and 5 ns give 2000000005.
long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

} // namespace

// The data version is set before stat is tried, so a failed stat still returns it. A failed stat
// leaves size at -1, which Compare reads as Deleted.
FileSnapshot FileSnapshot::OnDisk(const QString& filePath, std::optional<qint64> dataVersion) {
    FileSnapshot snapshot;
    snapshot.dataVersion = dataVersion;
    struct stat info {};
    if (::stat(EncodeUtf8KeepingBytes(filePath).constData(), &info) != 0)
        return snapshot;
    snapshot.device = static_cast<unsigned long long>(info.st_dev);
    snapshot.inode = static_cast<unsigned long long>(info.st_ino);
    snapshot.size = static_cast<long long>(info.st_size);
    snapshot.modifiedNs = Nanoseconds(info.st_mtim);
    snapshot.statusChangedNs = Nanoseconds(info.st_ctim);
    return snapshot;
}

// The order of the tests decides the answer. Commits by other connections also move the size and
// the times, so the data version is tested before them; only a file whose count is unchanged but
// whose size or times moved counts as Overwritten.
FileChange Compare(const FileSnapshot& then, const FileSnapshot& now) {
    if (now.size < 0)
        return FileChange::Deleted;
    if (now.device != then.device || now.inode != then.inode)
        return FileChange::Replaced;
    if (now.size == 0)
        return FileChange::Emptied;
    if (!now.dataVersion || now.dataVersion != then.dataVersion)
        return FileChange::CommittedByOthers;
    if (now.size != then.size || now.modifiedNs != then.modifiedNs ||
        now.statusChangedNs != then.statusChangedNs)
        return FileChange::Overwritten;
    return FileChange::Kept;
}

} // namespace ykew
