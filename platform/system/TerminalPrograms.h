// Which commands draw their screen in a terminal, and whether this program has a terminal to
// lend them. A terminal program started without one shows nothing and writes its screen codes
// into our own output.
#pragma once

#include <QStringList>
#include <functional>

namespace ykew {

// True when the program was started from a terminal: its standard input is one, and it has a
// controlling terminal.
bool HasTerminal();

// Replaces the check that HasTerminal makes (an empty function restores the real one). Returns
// the check in use before.
using TerminalCheck = std::function<bool()>;
TerminalCheck SetTerminalCheck(TerminalCheck check);

// True when `command` (program first) runs in a terminal. Decided, in this order, by
// - the program's name: the usual terminal editors (vi, vim, nano, ed, ...), vi and vim
//   unless given -g, emacs and emacsclient when given -nw, -t or --tty;
// - the same for the file the program's path leads to through links ("editor" -> nano);
// - a desktop entry starting the same command that says Terminal=true.
// Anything else is taken for a program with windows of its own.
bool NeedsTerminal(const QStringList& command);

} // namespace ykew
