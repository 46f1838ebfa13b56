// Whether the desktop has a program registered for http addresses: the one fact that the
// read-only classes root of the registry reports, as its key "\http\shell\open\command".
#pragma once

#include <functional>

namespace ykew {

using BrowserProbe = std::function<bool()>;

// Asks the current probe: the one set by SetBrowserProbe, else DefaultBrowserProbe.
bool IsBrowserRegistered();

// Replaces the probe for the whole process (tests point it at a fixed answer); an empty
// function restores the default.
void SetBrowserProbe(BrowserProbe probe);

// True when $BROWSER is set and not empty, or when `xdg-settings get default-web-browser`, or
// else `xdg-mime query default x-scheme-handler/http`, names a handler. A missing tool, a
// failing one or one that takes more than about two seconds in all counts as no answer.
bool DefaultBrowserProbe();

} // namespace ykew
