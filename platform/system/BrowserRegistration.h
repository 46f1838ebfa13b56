// Whether the desktop has a program registered for web addresses of a scheme: the one fact that
// the read-only classes root of the registry reports, as its key "\<scheme>\shell\open\command".
#pragma once

#include <QString>
#include <functional>

namespace ykew {

// Answers for a scheme in lower case ("http", "https").
using BrowserProbe = std::function<bool(const QString& scheme)>;

// Asks the current probe: the one set by SetBrowserProbe, else DefaultBrowserProbe.
bool IsBrowserRegistered(const QString& scheme);

// Replaces the probe for the whole process (tests point it at a fixed answer); an empty
// function restores the default.
void SetBrowserProbe(BrowserProbe probe);

// What `xdg-settings get default-web-browser`, or else `xdg-mime query default
// x-scheme-handler/<scheme>`, would answer, worked out from the files they read instead of by
// running them: true when $BROWSER is set and not empty; else when the desktop names a browser
// of its own (Xfce's helpers.rc; KDE's BrowserApplication, else its text/html handler); else
// when XdgDefaultApplication names a handler for the scheme.
bool DefaultBrowserProbe(const QString& scheme);

} // namespace ykew
