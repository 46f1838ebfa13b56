// Reading and writing the alias configuration file.
#include "AliasConfigFile.h"

#include "DatabaseError.h"
#include "FileAccess.h"
#include "SettingsFileLines.h"
#include "TextChars.h"
#include "Utf8KeepingBytes.h"
#include "WholeFileWrite.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace ykew {

namespace {

// Callers pass the line's index plus one, so the message counts lines from 1.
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

[[noreturn]] void ReadFailed(const QString& filePath, const QString& reason) {
    // An empty reason, as for a directory, gives the message without the ": " and a reason.
    throw EDBEngineError(QStringLiteral("Cannot read the database configuration file '%1'%2")
                             .arg(QDir::toNativeSeparators(filePath),
                                  reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

// An alias name as names are compared, without regard to case: each character folded on its
// own, a lone surrogate standing for U+FFFD, as QString::compare with Qt::CaseInsensitive does.
QString FoldedName(QStringView name) {
    // Used as the key of the set of names seen, so sections "[Main]" and "[MAIN]" count as the
    // same alias and the second is rejected.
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

// A parameter line read as `old`, now `text`: left as it was when its text did not change.
QString ParameterLine(const QString& old, const QString& text) {
    // Parameters are stored trimmed, so the old line is compared trimmed: "  DB=x\r" with text
    // "DB=x" stays byte for byte, while text "DB=y" gives "DB=y\r".
    return old.trimmed() == text ? old : ReplacementLine(old, text);
}

const char header[] =
    "; yKEW database aliases, shared by the yKEW programs of this user.\n"
    "; One [alias] section per alias; its parameters follow as name=value lines, in order.\n"
    "; The programs rewrite this file whole when they change an alias.\n";

QStringList ComposeLines(const AliasConfig& config) {
    // What each line read is to the aliases: the header of alias a, or parameter k of alias a.
    struct Role {
        qsizetype alias;
        qsizetype param; // -1: the header
    };
    // Maps a line's index to its role; any line without a role (a comment, a blank, a stray line)
    // is copied as read.
    QHash<qsizetype, Role> roles;
    for (qsizetype a = 0; a < config.aliases.size(); ++a) {
        const AliasEntry& alias = config.aliases.at(a);
        if (alias.headerLine >= 0)
            roles.insert(alias.headerLine, {a, -1});
        for (qsizetype k = 0; k < alias.paramLines.size(); ++k)
            roles.insert(alias.paramLines.at(k), {a, k});
    }
    // The parameters beyond those read, after the last line that holds the alias.
    const auto addedParams = [](const AliasEntry& alias) {
        // Empty when the alias now has no more parameters than were read.
        return alias.params.lines().mid(alias.paramLines.size());
    };

    QStringList lines;
    for (qsizetype i = 0; i < config.lines.size(); ++i) {
        const auto role = roles.constFind(i);
        if (role == roles.constEnd()) {
            lines.append(config.lines.at(i));
            continue;
        }
        const AliasEntry& alias = config.aliases.at(role->alias);
        const qsizetype read = alias.paramLines.size();
        if (role->param < 0) {
            lines.append(config.lines.at(i));
            // An alias that had a header but no parameter lines gets its new parameters straight
            // after the header.
            if (read == 0)
                lines += addedParams(alias);
            continue;
        }
        // When the alias now holds fewer parameters than were read, the lines of those past its
        // count are left out.
        if (role->param < alias.params.Count())
            lines.append(ParameterLine(config.lines.at(i), alias.params[role->param]));
        // If two parameters were read and there are now three, the third is written right after
        // the second's line.
        if (role->param == read - 1)
            lines += addedParams(alias);
    }

    if (config.lines.isEmpty())
        lines = QString::fromLatin1(header).split(QLatin1Char('\n'));
    for (const AliasEntry& alias : config.aliases) {
        // AppendLines drops a trailing empty line before adding, so each new section follows
        // exactly one blank line and the file still ends with '\n'.
        if (alias.headerLine < 0)
            AppendLines(lines,
                        QStringList{QString(), QLatin1Char('[') + alias.name + QLatin1Char(']')} +
                            alias.params.lines());
    }
    return lines;
}

} // namespace

std::optional<AliasConfig> ReadAliasConfig(const QString& filePath) {
    const PathKind kind = KindOfPath(filePath);
    if (kind == PathKind::Missing)
        return std::nullopt;
    // Any other kind of path, such as a device, is left to the read to reject.
    if (kind == PathKind::Directory)
        ReadFailed(filePath, QString());
    AliasConfig config;
    QString error;
    if (!ReadSettingsFileLines(filePath, config.lines, error))
        ReadFailed(filePath, error);

    QList<AliasEntry>& aliases = config.aliases;
    QSet<QString> names;
    for (int i = 0; i < config.lines.size(); ++i) {
        const QString trimmed = config.lines.at(i).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            // Needs at least one character between the brackets; "[]" is rejected.
            if (!trimmed.endsWith(QLatin1Char(']')) || trimmed.size() < 3)
                Malformed(filePath, i + 1, QStringLiteral("bad section header"));
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            const QString folded = FoldedName(name);
            if (names.contains(folded))
                Malformed(filePath, i + 1, QStringLiteral("alias %1 given twice").arg(name));
            names.insert(folded);
            aliases.append({name, {}, i, {}});
            continue;
        }
        if (aliases.isEmpty())
            Malformed(filePath, i + 1, QStringLiteral("parameter outside an alias section"));
        if (!trimmed.contains(QLatin1Char('=')))
            Malformed(filePath, i + 1, QStringLiteral("expected name=value"));
        // The line's index is kept with the parameter so that ComposeLines can write it back in
        // the same place.
        aliases.last().params.Add(trimmed);
        aliases.last().paramLines.append(i);
    }
    return config;
}

void WriteAliasConfig(const QString& filePath, const AliasConfig& config) {
    // The trailing empty line gives the file its final '\n', and a '\r' kept at the end of a line
    // brings its "\r\n" back.
    const QByteArray content = EncodeUtf8KeepingBytes(ComposeLines(config).join(QLatin1Char('\n')));
    const std::optional<FileWriteFailure> failure = ReplaceFileWhole(filePath, content);
    if (!failure)
        return;
    // WriteFailed never returns, so no case falls into the next; only a System failure reaches the
    // system's reason below.
    switch (failure->cause) {
    case FileWriteFailure::Cause::ReadOnly:
        WriteFailed(filePath, QStringLiteral("the file is read-only"));
    case FileWriteFailure::Cause::NoDirectory:
        WriteFailed(filePath, QStringLiteral("cannot create its directory"));
    case FileWriteFailure::Cause::System:
        break;
    }
    WriteFailed(filePath, failure->reason);
}

} // namespace ykew
