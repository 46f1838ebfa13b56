// Files and folders reached through the bytes of their names.
#include "FileAccess.h"

#include "Utf8KeepingBytes.h"

#include <QDir>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew {

// Both the system's refusal and a name that does not exist give Missing, because any failure of
// stat is taken as no path. The name is encoded with its raw bytes kept, so a name that is not
// UTF-8 reaches the same file.
PathKind KindOfPath(const QString& path) {
    struct stat info {};
    if (::stat(EncodeUtf8KeepingBytes(path).constData(), &info) != 0)
        return PathKind::Missing;
    if (S_ISREG(info.st_mode))
        return PathKind::File;
    return S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::Other;
}

QString AbsolutePath(const QString& path) {
    char directory[PATH_MAX];
    // An absolute path, or a working directory the system cannot name (for example one longer than
    // PATH_MAX), is only cleaned, so in that second case a relative path stays relative.
    if (QDir::isAbsolutePath(path) || ::getcwd(directory, sizeof directory) == nullptr)
        return QDir::cleanPath(path);
    // With working directory "/home/u" and path "../x", this gives "/home/u/../x", which is
    // cleaned to "/home/x".
    return QDir::cleanPath(DecodeUtf8KeepingBytes(directory) + QLatin1Char('/') + path);
}

bool OpenForReading(QFile& file, const QString& path, QString& error, QIODevice::OpenMode mode) {
    const int fd = ::open(EncodeUtf8KeepingBytes(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemErrorText(errno);
        return false;
    }
    // The system opens a directory as well; what it holds is no file's text.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = SystemErrorText(EISDIR);
        return false;
    }
    // Once this open succeeds, `file` owns the descriptor and closes it when it closes; on failure
    // the descriptor is closed here.
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

QStringList EntryNames(const QString& directory) {
    // The deleter closes the stream on every return, and a null stream from a failed opendir is
    // never passed to closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        ::opendir(EncodeUtf8KeepingBytes(directory).constData()), &::closedir);
    QStringList names;
    if (!dir)
        return names;
    // readdir gives null both at the end and on an error, so any names read before an error are
    // still returned.
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names.append(DecodeUtf8KeepingBytes(name));
    }
    return names;
}

QString SystemErrorText(int error) {
    // The text strerror gives is in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace ykew
