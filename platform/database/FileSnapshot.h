// What a connection knows of its table file at one moment, and the one comparison that tells
// what became of the file since.
#pragma once

#include <QString>
#include <optional>

namespace ykew {

enum class FileChange {
    Kept,              // as the connection last saw it
    CommittedByOthers, // other connections committed to it; SQLite has seen that itself
    // Written in place outside SQLite: touched, a copy written over it, another program's
    // unfinished change rolled back. What is cached of it may no longer match it.
    Overwritten,
    Emptied,  // cut to 0 bytes
    Replaced, // another file at the path
    Deleted,  // no file at the path
};

// The path no longer holds the table the connection opened: nothing can be written into it.
inline bool IsGone(FileChange change) {
    return change == FileChange::Emptied || change == FileChange::Replaced ||
           change == FileChange::Deleted;
}

struct FileSnapshot {
    // The file at the path as the system describes it; `size` is -1 when there is none.
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedNs = -1;
    // Set by every write and by every change of its attributes, and by nothing else: a copy
    // that keeps the modification time still moves it.
    long long statusChangedNs = -1;
    // SQLite's count of commits by other connections, as the connection read it; none when it
    // could not be read.
    std::optional<qint64> dataVersion;

    static FileSnapshot OnDisk(const QString& filePath, std::optional<qint64> dataVersion);
};

// What became of the file between the two snapshots of one connection. A commit that cannot
// be ruled out (the count unreadable) counts as one.
FileChange Compare(const FileSnapshot& then, const FileSnapshot& now);

} // namespace ykew
