// The whole-file replace of the settings files.
#include "WholeFileWrite.h"

#include "FileAccess.h"
#include "Utf8KeepingBytes.h"

#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew {

namespace {

// The system's own limit on links followed in one path.
constexpr int MaxLinks = 40;

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file that `path` names once every symbolic link on its end is followed; a dangling link
// gives the missing file it names. Sets errno and gives nothing when the links go round.
std::optional<QByteArray> LinkTarget(QByteArray path) {
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        target.truncate(length);
        path = target.startsWith('/') ? target : DirectoryOf(path) + '/' + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// This user may not write the file, or nobody may: a file made read-only on purpose stays so
// even for the superuser, who could write it anyway.
bool IsReadOnly(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.constData(), W_OK) != 0;
}

bool MakeDirectory(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode);
    if (path != DirectoryOf(path) && !MakeDirectory(DirectoryOf(path)))
        return false;
    return ::mkdir(path.constData(), 0777) == 0 ||
           (errno == EEXIST && ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode));
}

FileWriteFailure SystemFailure(int error) {
    return {FileWriteFailure::Cause::System, {}, SystemErrorText(error)};
}

std::optional<FileWriteFailure> WriteAll(int fd, QByteArrayView content) {
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t n =
            ::write(fd, content.data() + written, static_cast<size_t>(content.size() - written));
        if (n < 0 && errno != EINTR)
            return SystemFailure(errno);
        written += std::max<ssize_t>(n, 0);
    }
    if (::fsync(fd) != 0)
        return SystemFailure(errno);
    return std::nullopt;
}

} // namespace

std::optional<FileWriteFailure> ReplaceFileWhole(const QString& path, QByteArrayView content) {
    const std::optional<QByteArray> target = LinkTarget(EncodeUtf8KeepingBytes(path));
    if (!target)
        return SystemFailure(errno);
    if (IsReadOnly(*target))
        return FileWriteFailure{FileWriteFailure::Cause::ReadOnly, {}, {}};
    const QByteArray directory = DirectoryOf(*target);
    if (!MakeDirectory(directory))
        return FileWriteFailure{
            FileWriteFailure::Cause::NoDirectory, DecodeUtf8KeepingBytes(directory), {}};

    QByteArray temporary = directory + "/." + target->mid(target->lastIndexOf('/') + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return SystemFailure(errno);
    struct stat old {};
    const mode_t mode = ::stat(target->constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    std::optional<FileWriteFailure> failure;
    if (::fchmod(fd, mode) != 0)
        failure = SystemFailure(errno);
    if (!failure)
        failure = WriteAll(fd, content);
    if (::close(fd) != 0 && !failure)
        failure = SystemFailure(errno);
    if (!failure && ::rename(temporary.constData(), target->constData()) != 0)
        failure = SystemFailure(errno);
    if (failure) {
        ::unlink(temporary.constData());
        return failure;
    }
    // The rename itself reaches the disk only with the directory.
    const int directoryFd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd >= 0) {
        ::fsync(directoryFd);
        ::close(directoryFd);
    }
    return std::nullopt;
}

} // namespace ykew
