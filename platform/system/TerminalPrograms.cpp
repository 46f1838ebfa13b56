// Terminal programs by name, by link target and by their desktop entries.
#include "TerminalPrograms.h"

#include "ShellExecute.h"
#include "TIniFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace ykew {

namespace {

TerminalCheck& checkSlot() {
    // The check stays empty until SetTerminalCheck installs one; while it is empty, HasTerminal
    // uses the real check.
    static TerminalCheck check;
    return check;
}

bool realTerminalCheck() {
    // Standard input must be a terminal, and the process must have a controlling terminal that can
    // be opened. O_NOCTTY keeps the open from acquiring one. The descriptor is closed at once,
    // since only whether it opens matters.
    if (!isatty(STDIN_FILENO))
        return false;
    const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return false;
    close(tty);
    return true;
}

enum class Kind { Terminal, Windowed, Unknown };

// An option matches exactly or with an attached value, so "--terminal=x" counts as "--terminal".
bool hasAnyOf(const QStringList& arguments, std::initializer_list<const char*> options) {
    for (const QString& argument : arguments)
        for (const char* option : options)
            if (argument == QLatin1String(option) ||
                argument.startsWith(QLatin1String(option) + QLatin1Char('=')))
                return true;
    return false;
}

// What the program's name alone tells, with the options that switch between a terminal and a
// window of its own.
Kind kindByName(const QString& name, const QStringList& arguments) {
    static const QSet<QString> vimLike{"vi",      "vim",      "view",       "vimdiff",   "rvim",
                                       "rview",   "ex",       "vim.tiny",   "vim.basic", "vim.nox",
                                       "vim.gtk", "vim.gtk3", "vim.athena", "vim.motif"};
    static const QSet<QString> windowedVim{"gvim",  "gview", "gvimdiff", "evim",
                                           "eview", "rgvim", "rgview"};
    static const QSet<QString> terminal{
        "nvim",  "nvi", "elvis", "vis",   "vile",   "nano",      "rnano",  "pico",
        "ed",    "red", "joe",   "jmacs", "jstar",  "jpico",     "rjoe",   "mg",
        "micro", "ne",  "jed",   "zile",  "mcedit", "kak",       "hx",     "helix",
        "tilde", "dte", "mle",   "le",    "e3",     "emacs-nox", "editor", "sensible-editor"};
    if (vimLike.contains(name))
        return arguments.contains(QLatin1String("-g")) ? Kind::Windowed : Kind::Terminal;
    if (windowedVim.contains(name))
        return Kind::Windowed;
    if (terminal.contains(name))
        return Kind::Terminal;
    // Without a terminal option, emacs stays Unknown, so the desktop entries decide.
    if ((name == QLatin1String("emacs") || name == QLatin1String("emacsclient")) &&
        hasAnyOf(arguments, {"-nw", "--no-window-system", "-t", "--tty", "--terminal"}))
        return Kind::Terminal;
    return Kind::Unknown;
}

// Field codes such as %F stand for the files a desktop entry is given; they are no part of the
// command itself.
QStringList withoutFieldCodes(const QStringList& words) {
    QStringList kept;
    for (const QString& word : words)
        if (!(word.size() == 2 && word.at(0) == QLatin1Char('%')))
            kept << word;
    return kept;
}

// Whether a desktop entry that starts this command (the program by any of `names`, with the
// same arguments) says it needs a terminal.
bool desktopEntrySaysTerminal(const QSet<QString>& names, const QStringList& arguments) {
    // Every *.desktop file in all application directories and their subdirectories is searched.
    // The first matching entry with Terminal=true answers true; a matching entry without it does
    // not stop the search.
    const QStringList dirs =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& dir : dirs) {
        QDirIterator entries(dir, {QStringLiteral("*.desktop")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const TIniFile entry(entries.next());
            const QString group = QStringLiteral("Desktop Entry");
            QStringList exec =
                withoutFieldCodes(SplitCommand(entry.ReadString(group, "Exec", QString())));
            // An entry matches only when its program's file name is one of `names` and its
            // remaining words equal `arguments` exactly, in order.
            if (exec.isEmpty() || !names.contains(QFileInfo(exec.takeFirst()).fileName()) ||
                exec != arguments)
                continue;
            // Only the exact text "true" counts.
            if (entry.ReadString(group, "Terminal", QString()) == QLatin1String("true"))
                return true;
        }
    }
    return false;
}

} // namespace

bool HasTerminal() {
    const TerminalCheck& check = checkSlot();
    return check ? check() : realTerminalCheck();
}

TerminalCheck SetTerminalCheck(TerminalCheck check) {
    // The previous check is returned so a caller can restore it; passing an empty check brings
    // back the real one.
    TerminalCheck previous = std::move(checkSlot());
    checkSlot() = std::move(check);
    return previous;
}

bool NeedsTerminal(const QStringList& command) {
    if (command.isEmpty())
        return false;
    const QString program = command.first();
    const QStringList arguments = command.mid(1);
    // `names` collects the file name as given and, below, the file name of the link target, both
    // for the desktop entry match.
    QSet<QString> names{QFileInfo(program).fileName()};
    Kind kind = kindByName(QFileInfo(program).fileName(), arguments);
    if (kind == Kind::Unknown) {
        // A program without '/' is looked up on PATH. When it is not found, the path is empty, so
        // the target is empty too and the kind stays Unknown.
        const QString path =
            program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        // Links are resolved, so a link "vi" pointing at "vim.basic" is judged by "vim.basic" as
        // well.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (!target.isEmpty()) {
            names << QFileInfo(target).fileName();
            kind = kindByName(QFileInfo(target).fileName(), arguments);
        }
    }
    // When neither name is known, only a desktop entry can say a terminal is needed; otherwise the
    // answer is false.
    if (kind == Kind::Unknown)
        return desktopEntrySaysTerminal(names, arguments);
    return kind == Kind::Terminal;
}

} // namespace ykew
