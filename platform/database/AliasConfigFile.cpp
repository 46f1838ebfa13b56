// Reading and writing the alias configuration file.
#include "AliasConfigFile.h"

#include "DatabaseError.h"
#include "ReadOnlyFile.h"
#include "TextChars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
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

// The length of the well-formed UTF-8 sequence that starts at `at`; 0 when there is none.
qsizetype Utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    // The lead byte's high bits give the length; the shortest form is the only valid one.
    struct Form {
        uchar mask, bits;
        qsizetype length;
        char32_t smallest;
    };
    static constexpr Form forms[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = std::find_if(std::begin(forms), std::end(forms),
                                    [lead](const Form& f) { return (lead & f.mask) == f.bits; });
    if (form == std::end(forms))
        return 0;
    const qsizetype length = form->length;
    char32_t code = lead & static_cast<uchar>(~form->mask);
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < form->smallest || code > 0x10FFFF || surrogate ? 0 : length;
}

// Bytes that are not UTF-8 stand for themselves as the lone surrogates U+DC80 to U+DCFF, so that
// a line the programs do not change is written back byte for byte.
constexpr char16_t RawByteBase = 0xDC00;

QString DecodeLine(QByteArrayView bytes) {
    QString text;
    qsizetype run = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8SequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(run, i - run));
        text += QChar(RawByteBase + static_cast<uchar>(bytes[i]));
        run = ++i;
    }
    return text + QString::fromUtf8(bytes.sliced(run));
}

QByteArray EncodeLine(QStringView text) {
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < RawByteBase + 0x80 || unit > RawByteBase + 0xFF ||
            (i > 0 && IsPairAt(text, i - 1)))
            continue;
        bytes += text.sliced(run, i - run).toUtf8();
        bytes += static_cast<char>(unit - RawByteBase);
        run = i + 1;
    }
    return bytes + text.sliced(run).toUtf8();
}

// The lines of the file; most files are UTF-8 throughout and are decoded in one go.
QStringList DecodeLines(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n'))
        lines.append(DecodeLine(line));
    return lines;
}

// An alias name as names are compared, without regard to case: each character folded on its
// own, a lone surrogate standing for U+FFFD, as QString::compare with Qt::CaseInsensitive does.
QString FoldedName(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t code = name[i].unicode();
        if (IsPairAt(name, i)) {
            code = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        } else if (name[i].isSurrogate()) {
            code = QChar::ReplacementCharacter;
        }
        folded += QChar::fromUcs4(QChar::toCaseFolded(code));
    }
    return folded;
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
    QSet<QString> names;
    const QStringList lines = DecodeLines(bytes);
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
            const QString folded = FoldedName(name);
            if (names.contains(folded))
                Malformed(filePath, i + 1, QStringLiteral("alias %1 given twice").arg(name));
            names.insert(folded);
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
        content += "\n[" + EncodeLine(alias.name) + "]\n";
        for (const QString& line : alias.params.lines())
            content += EncodeLine(line) + '\n';
    }

    const QFileInfo info(filePath);
    // Replacing the file by rename would pass over its read-only mark.
    if (IsReadOnlyFile(info.absoluteFilePath()))
        WriteFailed(filePath, QStringLiteral("the file is read-only"));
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
