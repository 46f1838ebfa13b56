// The program's directory, from the path of the running program file.
#include "ProgramDir.h"

#include <QCoreApplication>
#include <QDir>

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
} // namespace

QString ProgramDir() {
    if (!TestingDirectory().isEmpty())
        return WithTrailingSeparator(TestingDirectory());
    return WithTrailingSeparator(QCoreApplication::applicationDirPath());
}

void SetProgramDirForTesting(const QString& directory) {
    TestingDirectory() = directory;
}

} // namespace ykew
