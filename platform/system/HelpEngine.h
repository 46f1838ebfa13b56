// The help engine: the application's help commands open our "Help Topics" window.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace ykew {

class HelpViewer;

// Help commands the program gives.
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_FINDER = 11;

// HELP_FINDER and HELP_CONTENTS open the Help Topics window on `helpFile` (the first topic
// shown, the contents in front) or raise it when it is open already; HELP_QUIT closes it.
// A file that cannot be read is reported by the window itself. `data` is unused by these
// commands. The window is owned by `owner` when one is given (it then stays above it and goes
// with it). Returns false for a command it does not know; the program does not look.
bool HelpCommand(const QString& helpFile, unsigned command, quintptr data,
                 QWidget* owner = nullptr);

// Where a help file name is looked for: a path is taken as it is; a bare name beside the
// program first, then in the current directory. When neither holds it, the place beside the
// program, so that the window can name where it looked.
QString ResolveHelpFile(const QString& helpFile);

// The open Help Topics window, or nullptr.
HelpViewer* HelpWindow();

} // namespace ykew
