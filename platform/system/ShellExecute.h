// The shell's "open" verb: a program, the user's text editor for "notepad.exe", or a web address
// in the user's browser. Programs always start from an argument list, never from a shell string.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace ykew {

// Show commands of the shell call; the desktop chooses how new windows appear, so only the
// value the program passes is defined.
constexpr int SW_SHOWNORMAL = 1;

// Starts a program detached from ours; true when it could be started.
using ProcessLauncher = std::function<bool(const QString& program, const QStringList& arguments,
                                           const QString& workingDirectory)>;

// Replaces the launcher used by ShellExecute (an empty function restores the real one, which
// is QProcess::startDetached). Returns the launcher in use before.
ProcessLauncher SetProcessLauncher(ProcessLauncher launcher);

// Opens `file` with the verb `operation` (only "open" is known) and returns without waiting.
// - "notepad.exe" (any letter case, with or without ".exe") stands for the user's text editor:
//   $VISUAL, else $EDITOR (each split into words as a shell would, expanding nothing; skipped
//   when it runs in a terminal and this program has none), else the desktop's default
//   application for text/plain (as xdg-mime names it; started by gtk-launch, gio launch or
//   xdg-open); nothing when the desktop has none. `parameters`, when not empty, is the file to
//   edit, passed as one argument.
// - An http or https address goes to $BROWSER when set (a colon-separated list of commands,
//   "%s" standing for the address), else to xdg-open, else to QDesktopServices. Addresses of any
//   other scheme are refused.
// - Anything else is a program (run with `parameters` as its one argument) or, when it is not
//   executable, a document opened with the desktop's default application.
// `directory`, when not empty, is the working directory of the started program. `owner` and
// `showCommand` are accepted for the callers' sake; the desktop places the new window.
// Returns whether something was started; the program's callers do not look at it.
bool ShellExecute(QWidget* owner, const QString& operation, const QString& file,
                  const QString& parameters, const QString& directory, int showCommand);

// The command (program first) that edits a text file on this desktop, as ShellExecute resolves
// "notepad.exe"; empty when nothing at all is available.
QStringList TextEditorCommand();

// Splits a command the way a POSIX shell splits words, quotes and backslashes included, but
// expands nothing: the text only ever becomes an argument list.
QStringList SplitCommand(const QString& text);

} // namespace ykew
