// The read-only mark of a per-user file that the programs replace whole.
#pragma once

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew {

// Whether the file at `path` exists and must not be replaced: this user may not write it, or
// nobody may (a file made read-only on purpose stays so even for the superuser, who could write
// it anyway). Replacing it by rename would ignore the mark, as the directory allows the rename.
inline bool IsReadOnlyFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(name.constData(), W_OK) != 0;
}

} // namespace ykew
