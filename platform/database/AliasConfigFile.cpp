// Reading and writing the alias configuration file.
#include "AliasConfigFile.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew {

namespace {

[[noreturn]] void Malformed(const QString& filePath, int lineNumber, const QString& what) {
    throw EDBEngineError(
        QStringLiteral("The database configuration file '%1' is malformed (line %2: %3)")
            .arg(QDir::toNativeSeparators(filePath))
            .arg(lineNumber)
            .arg(what));
}

[[noreturn]] void WriteFailed(const QString& filePath, const QString& reason) {
    throw EDBEngineError(QStringLiteral("Cannot write the database configuration file '%1': %2")
                             .arg(QDir::toNativeSeparators(filePath), reason));
}

QString ErrnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

const char header[] =
    "; yKEW database aliases, shared by the yKEW programs of this user.\n"
    "; One [alias] section per alias; its parameters follow as name=value lines, in order.\n"
    "; The programs rewrite this file whole when they change an alias.\n";

} // namespace

std::optional<QList<AliasEntry>> ReadAliasConfig(const QString& filePath) {
    const QFileInfo info(filePath);
    if (!info.exists())
        return std::nullopt;
    QFile file(filePath);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw EDBEngineError(QStringLiteral("Cannot read the database configuration file '%1'%2")
                                 .arg(QDir::toNativeSeparators(filePath),
                                      file.errorString().isEmpty()
                                          ? QString()
                                          : QStringLiteral(": ") + file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EDBEngineError(QStringLiteral("Cannot read the database configuration file '%1': %2")
                                 .arg(QDir::toNativeSeparators(filePath), file.errorString()));

    QList<AliasEntry> aliases;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 3)
                Malformed(filePath, i + 1, QStringLiteral("bad section header"));
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            for (const AliasEntry& alias : aliases)
                if (alias.name.compare(name, Qt::CaseInsensitive) == 0)
                    Malformed(filePath, i + 1, QStringLiteral("alias %1 given twice").arg(name));
            aliases.append({name, {}});
            continue;
        }
        if (aliases.isEmpty())
            Malformed(filePath, i + 1, QStringLiteral("parameter outside an alias section"));
        if (!line.contains(QLatin1Char('=')))
            Malformed(filePath, i + 1, QStringLiteral("expected name=value"));
        aliases.last().params.Add(line.trimmed());
    }
    return aliases;
}

void WriteAliasConfig(const QString& filePath, const QList<AliasEntry>& aliases) {
    QByteArray content(header);
    for (const AliasEntry& alias : aliases) {
        content += "\n[" + alias.name.toUtf8() + "]\n";
        for (const QString& line : alias.params.lines())
            content += line.toUtf8() + '\n';
    }

    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        WriteFailed(filePath, QStringLiteral("cannot create its directory"));
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") +
                                             info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        WriteFailed(filePath, ErrnoText());
    auto fail = [&](const QString& reason) {
        ::close(fd);
        ::unlink(temporary.constData());
        WriteFailed(filePath, reason);
    };
    struct stat old {};
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0)
        fail(ErrnoText());
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + written,
                                  static_cast<size_t>(content.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(ErrnoText());
        }
        written += n;
    }
    if (::fsync(fd) != 0)
        fail(ErrnoText());
    if (::close(fd) != 0) {
        ::unlink(temporary.constData());
        WriteFailed(filePath, ErrnoText());
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const QString reason = ErrnoText();
        ::unlink(temporary.constData());
        WriteFailed(filePath, reason);
    }
    const QByteArray directory = QFile::encodeName(info.absolutePath());
    const int dirFd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace ykew
