// The shell's "open" verb over QProcess argument lists and the desktop's own openers.
#include "ShellExecute.h"

#include "TerminalPrograms.h"
#include "Utf8KeepingBytes.h"
#include "XdgDefaultApplication.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ykew {

namespace {

ProcessLauncher& launcherSlot() {
    static ProcessLauncher launcher;
    return launcher;
}

// Qt hands a working directory to the system as UTF-8, which names another folder when the
// folder's name is not UTF-8; the program inherits ours instead, set for the moment it starts.
bool startDetachedIn(const QString& program, const QStringList& arguments,
                     const QString& directory) {
    if (directory.isEmpty())
        return QProcess::startDetached(program, arguments);
    const int ours = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ours < 0)
        return false;
    bool started = false;
    if (::chdir(EncodeUtf8KeepingBytes(directory).constData()) == 0) {
        started = QProcess::startDetached(program, arguments);
        if (::fchdir(ours) != 0)
            qWarning("Cannot return to the working directory: %s", std::strerror(errno));
    }
    ::close(ours);
    return started;
}

bool launch(const QString& program, const QStringList& arguments, const QString& directory) {
    if (const ProcessLauncher& launcher = launcherSlot())
        return launcher(program, arguments, directory);
    return startDetachedIn(program, arguments, directory);
}

// A file name given as an argument must not be taken for an option by the program receiving it.
QString fileArgument(const QString& name) {
    return name.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + name : name;
}

QStringList commandFromVariable(const char* name) {
    return SplitCommand(qEnvironmentVariable(name));
}

// The command that hands a file or an address to the desktop's default application.
QStringList desktopOpenerCommand() {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return {xdgOpen};
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty())
        return {gio, QStringLiteral("open")};
    return {};
}

bool launchCommand(QStringList command, const QStringList& extra, const QString& directory) {
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return launch(program, command + extra, directory);
}

bool isNotepad(const QString& file) {
    return file.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0 ||
           file.compare(QLatin1String("notepad"), Qt::CaseInsensitive) == 0;
}

bool hasScheme(const QString& file) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(file).hasMatch();
}

// One $BROWSER entry made into a command: "%s" is the address, "%%" a percent sign; an entry
// without "%s" takes the address as its last argument.
QStringList browserCommand(const QString& entry, const QString& address) {
    QStringList command = SplitCommand(entry);
    bool placed = false;
    for (QString& argument : command) {
        QString expanded;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument.at(i) == QLatin1Char('%') && i + 1 < argument.size()) {
                const QChar next = argument.at(i + 1);
                if (next == QLatin1Char('s') || next == QLatin1Char('%')) {
                    expanded += next == QLatin1Char('s') ? address : QStringLiteral("%");
                    placed = placed || next == QLatin1Char('s');
                    ++i;
                    continue;
                }
            }
            expanded += argument.at(i);
        }
        argument = expanded;
    }
    if (!command.isEmpty() && !placed)
        command << address;
    return command;
}

bool openAddress(const QString& file) {
    const QUrl url(file, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    const QString address = url.toString(QUrl::FullyEncoded);
    const QStringList browsers =
        qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : browsers) {
        if (launchCommand(browserCommand(entry, address), {}, {}))
            return true;
    }
    if (launchCommand(desktopOpenerCommand(), {address}, {}))
        return true;
    // The desktop services need a GUI application; a console one has said all it can.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool openProgramOrDocument(const QString& file, const QString& parameters,
                           const QString& directory) {
    if (file.isEmpty() || hasScheme(file))
        return false;
    const QDir base(directory.isEmpty() ? QDir::currentPath() : directory);
    QString program;
    if (file.contains(QLatin1Char('/'))) {
        program = QDir::cleanPath(base.absoluteFilePath(file));
    } else {
        program = QStandardPaths::findExecutable(file);
        if (program.isEmpty())
            program = base.absoluteFilePath(file);
    }
    const QFileInfo info(program);
    if (info.isFile() && info.isExecutable())
        return launch(program, parameters.isEmpty() ? QStringList() : QStringList{parameters},
                      directory);
    return launchCommand(desktopOpenerCommand(), {fileArgument(file)}, directory);
}

} // namespace

QStringList SplitCommand(const QString& text) {
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quote == QLatin1Char('\'')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('\\') && i + 1 < text.size() &&
                   (quote.isNull() || QStringLiteral("\"\\$`").contains(text.at(i + 1)))) {
            word += text.at(++i);
            inWord = true;
        } else if (quote == QLatin1Char('"')) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

ProcessLauncher SetProcessLauncher(ProcessLauncher launcher) {
    ProcessLauncher previous = std::move(launcherSlot());
    launcherSlot() = std::move(launcher);
    return previous;
}

QStringList TextEditorCommand() {
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QStringList command = commandFromVariable(variable);
        // Without a terminal of ours, a terminal editor would show nothing and write its screen
        // into our output; the desktop's own editor does the job instead.
        if (!command.isEmpty() && (HasTerminal() || !NeedsTerminal(command)))
            return command;
    }
    // Without an application for plain text, xdg-open would hand the file to a web browser.
    const QString id = XdgDefaultApplication(QStringLiteral("text/plain"));
    if (id.isEmpty())
        return {};
    const QString gtkLaunch = QStandardPaths::findExecutable(QStringLiteral("gtk-launch"));
    if (!gtkLaunch.isEmpty())
        return {gtkLaunch, id};
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (!gio.isEmpty() && !desktopFile.isEmpty())
        return {gio, QStringLiteral("launch"), desktopFile};
    // xdg-open starts that same application.
    return desktopOpenerCommand();
}

bool ShellExecute(QWidget* owner, const QString& operation, const QString& file,
                  const QString& parameters, const QString& directory, int showCommand) {
    Q_UNUSED(owner);
    Q_UNUSED(showCommand);
    if (!operation.isEmpty() && operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    if (isNotepad(file))
        return launchCommand(TextEditorCommand(),
                             parameters.isEmpty() ? QStringList()
                                                  : QStringList{fileArgument(parameters)},
                             directory);
    if (file.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
        file.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        return openAddress(file);
    return openProgramOrDocument(file, parameters, directory);
}

} // namespace ykew
