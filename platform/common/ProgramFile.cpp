// The program file's directory, read from the system's link to the running program.
#include "ProgramFile.h"

#include "Utf8KeepingBytes.h"

#include <QCoreApplication>
#include <climits>
#include <unistd.h>

namespace ykew {

namespace {

QString& TestingDirectory() {
    static QString directory;
    return directory;
}

QString WithTrailingSeparator(QString directory) {
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

// The program file's path as the file system's bytes. Qt reports a name that is not UTF-8 as
// no name at all, so the link is read here.
QString ProgramFilePath() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == sizeof path)
        return QCoreApplication::applicationFilePath();
    return DecodeUtf8KeepingBytes(QByteArrayView(path, length));
}

} // namespace

QString ProgramFileDir() {
    if (!TestingDirectory().isEmpty())
        return WithTrailingSeparator(TestingDirectory());
    const QString file = ProgramFilePath();
    return WithTrailingSeparator(file.left(file.lastIndexOf(QLatin1Char('/'))));
}

void SetProgramFileDirForTesting(const QString& directory) {
    TestingDirectory() = directory;
}

} // namespace ykew
