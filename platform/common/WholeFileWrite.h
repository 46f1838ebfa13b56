// Writing a settings file whole or not at all, the one way every settings file is written.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace ykew {

struct FileWriteFailure {
    enum class Cause {
        ReadOnly,    // the file is marked read-only
        NoDirectory, // its directory does not exist and cannot be made
        System,      // the system refused: `reason`
    };
    Cause cause;
    QString directory; // NoDirectory: the directory that could not be made
    QString reason;    // System: the system's text
};

// Replaces the file at `path` (its name as the file system holds it, Utf8KeepingBytes.h) by
// `content`: a temporary file in the file's directory, flushed to disk, then renamed over it
// with the file's permissions, so that the file is either the old one or the new one. A
// symbolic link is written through to the file it names (a relative link counts from the
// link's directory; a link to a missing file makes that file), so the link stays a link. A
// read-only file is left as it is: replacing it by rename would pass over its mark, as the
// directory allows the rename. A missing directory is made. Returns the failure, if any.
std::optional<FileWriteFailure> ReplaceFileWhole(const QString& path, QByteArrayView content);

} // namespace ykew
