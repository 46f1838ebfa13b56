// Finding the default application in the XDG association files, as xdg-mime does. Where
// xdg-mime's shell reading has quirks (an entry taken up to its first ";" only, a cache line
// matched anywhere, a preference that must be a plain number), they are kept on purpose: the
// answer must be the one xdg-open acts on.
#include "XdgDefaultApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <unistd.h>

namespace ykew {

namespace {

QString EnvironmentOr(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QString DataDirsText() {
    return EnvironmentOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) +
           u':' + EnvironmentOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"));
}

// Split at colons only, as xdg-mime splits the list for mimeapps.list and desktop files.
QStringList DataDirs() {
    return DataDirsText().split(u':', Qt::SkipEmptyParts);
}

// The same list split at blanks too, as xdg-mime splits it for the caches and the fallback.
QStringList DataDirWords() {
    static const QRegularExpression separators(QStringLiteral("[:\\s]+"));
    return DataDirsText().split(separators, Qt::SkipEmptyParts);
}

bool IsReadable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

bool IsExecutableFile(const QString& path) {
    return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

// The program as `which` finds it: a name with a slash as it stands, any other in $PATH.
QString Which(const QString& program) {
    if (program.isEmpty())
        return {};
    if (program.contains(u'/'))
        return IsExecutableFile(program) ? program : QString();
    const QStringList path = qEnvironmentVariable("PATH").split(u':');
    for (const QString& element : path) {
        const QString candidate =
            (element.isEmpty() ? QStringLiteral(".") : element) + u'/' + program;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return {};
}

// The first word of the text as the shell's `read` takes it: blanks split, a backslash keeps
// the next character.
QString FirstWord(const QString& text) {
    QString word;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    for (; i < text.size() && text[i] != u' ' && text[i] != u'\t'; ++i) {
        if (text[i] == u'\\' && i + 1 < text.size())
            ++i;
        word += text[i];
    }
    return word;
}

QStringList SubDirectories(const QString& dir) {
    QStringList result;
    const QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        result.append(dir + u'/' + name);
    return result;
}

// The file of a desktop file name, looked up as xdg-mime looks it up: "vendor-app.desktop" first
// as "vendor/app.desktop", then in "applications" (or the older "applnk") and their direct
// subdirectories, in the first data directory that has one.
QString DesktopFilePath(const QString& desktopName) {
    const QString desktop = QFileInfo(desktopName).fileName();
    if (desktop.isEmpty())
        return {};
    for (const QString& dir : DataDirs()) {
        const QString applications = dir + QStringLiteral("/applications");
        const QString applnk = dir + QStringLiteral("/applnk");
        if (!QFileInfo(applications).isDir() && !QFileInfo(applnk).isDir())
            continue;
        if (desktop.contains(u'-')) {
            const QString vendor = desktop.left(desktop.lastIndexOf(u'-'));
            const QString app = desktop.mid(desktop.indexOf(u'-') + 1);
            for (const QString& base : {applications, applnk})
                if (IsReadable(base + u'/' + vendor + u'/' + app))
                    return base + u'/' + vendor + u'/' + app;
        }
        QStringList candidates{applications};
        candidates += SubDirectories(applications);
        candidates.append(applnk);
        candidates += SubDirectories(applnk);
        for (const QString& candidate : candidates)
            if (IsReadable(candidate + u'/' + desktop))
                return candidate + u'/' + desktop;
    }
    return {};
}

// Whether the desktop file exists and the program of its first Exec line can be found.
bool DesktopFileRuns(const QString& desktopName) {
    const QString path = DesktopFilePath(desktopName);
    if (path.isEmpty())
        return false;
    static const QRegularExpression execLine(QStringLiteral("^Exec(\\[[^\\]=]*\\])?="));
    const QStringList lines = TextFileLines(path);
    for (const QString& line : lines)
        if (execLine.match(line).hasMatch())
            return !Which(FirstWord(line.mid(line.indexOf(u'=') + 1))).isEmpty();
    return false;
}

// The first desktop file named for the type in a [Default Applications] section; only the text
// before its first ";" counts.
QString DefaultEntry(const QString& mimeAppsList, const QString& mimeType) {
    const QString prefix = mimeType + u'=';
    bool inDefaults = false;
    const QStringList lines = TextFileLines(mimeAppsList);
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("[Default Applications]")))
            inDefaults = true;
        else if (line.startsWith(u'['))
            inDefaults = false;
        else if (inDefaults && line.startsWith(prefix))
            return line.mid(prefix.size()).section(u';', 0, 0);
    }
    return {};
}

std::optional<QString> FromMimeAppsLists(const QString& mimeType) {
    QStringList prefixes;
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    for (const QString& desktop : desktops)
        if (!desktop.isEmpty())
            prefixes.append(desktop.toLower() + u'-');
    prefixes.append(QString());
    QStringList dirs = XdgConfigDirs();
    for (const QString& dir : DataDirs())
        dirs.append(dir + QStringLiteral("/applications"));
    for (const QString& dir : dirs) {
        for (const QString& prefix : prefixes) {
            const QString list = dir + u'/' + prefix + QStringLiteral("mimeapps.list");
            if (!QFileInfo(list).isFile())
                continue;
            const QString entry = DefaultEntry(list, mimeType);
            if (!entry.isEmpty() && DesktopFileRuns(entry))
                return entry;
        }
    }
    return std::nullopt;
}

// The first line of defaults.list or mimeinfo.cache that mentions the type, whatever its
// section, and whether or not the desktop file it names is still there.
std::optional<QString> FromCaches(const QString& mimeType) {
    const QString key = mimeType + u'=';
    const QString menuPrefix = qEnvironmentVariable("XDG_MENU_PREFIX");
    for (const QString& dir : DataDirWords()) {
        for (const QString& prefix : {menuPrefix, QString()}) {
            QStringList lines;
            for (const char* name : {"defaults.list", "mimeinfo.cache"})
                lines += TextFileLines(dir + QStringLiteral("/applications/") + prefix +
                                       QLatin1String(name));
            for (const QString& line : lines) {
                if (!line.contains(key))
                    continue;
                const QString entry = line.section(u'=', 1, 1).section(u';', 0, 0);
                if (!entry.isEmpty())
                    return entry.simplified();
                break;
            }
        }
    }
    return std::nullopt;
}

// The desktop files at or below `dir` whose text declares the type: files first, then each
// subdirectory in name order.
void DeclaringDesktopFiles(const QString& mimeType, const QString& dir, QStringList& found) {
    const QString declared = mimeType + u';';
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(dir + u'/' + name);
        if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(declared))
            found.append(file.fileName());
    }
    for (const QString& sub : SubDirectories(dir))
        DeclaringDesktopFiles(mimeType, sub, found);
}

// InitialPreference as xdg-mime reads it: "0" followed by the values of every line naming it;
// anything but a plain number makes the file lose against every other.
std::optional<qlonglong> InitialPreference(const QString& desktopFile) {
    QStringList values;
    const QStringList lines = TextFileLines(desktopFile);
    for (const QString& line : lines)
        if (line.contains(QLatin1String("InitialPreference=")))
            values.append(line.section(u'=', 1, 1));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = (u'0' + values.join(u'\n')).split(blanks, Qt::SkipEmptyParts);
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (words.size() != 1 || !number.match(words.first()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = words.first().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

std::optional<QString> FromDesktopFiles(const QString& mimeType) {
    qlonglong best = -1;
    QString chosen;
    for (const QString& dir : DataDirWords()) {
        QStringList found;
        DeclaringDesktopFiles(mimeType, dir + QStringLiteral("/applications"), found);
        for (const QString& file : found) {
            const std::optional<qlonglong> preference = InitialPreference(file);
            if (preference && *preference > best) {
                best = *preference;
                chosen = file;
            }
        }
    }
    if (chosen.isEmpty())
        return std::nullopt;
    return QFileInfo(chosen).fileName();
}

} // namespace

QString XdgDefaultApplication(const QString& mimeType) {
    if (std::optional<QString> app = FromMimeAppsLists(mimeType))
        return *app;
    if (std::optional<QString> app = FromCaches(mimeType))
        return *app;
    return FromDesktopFiles(mimeType).value_or(QString());
}

QString SchemeHandlerType(const QString& scheme) {
    return QStringLiteral("x-scheme-handler/") + scheme.toLower();
}

QStringList XdgConfigDirs() {
    return (EnvironmentOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) + u':' +
            EnvironmentOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        .split(u':', Qt::SkipEmptyParts);
}

QStringList TextFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace ykew
