// The desktop's default application for a MIME type, read from the XDG association files the way
// xdg-mime (xdg-utils 1.1) reads them. xdg-open starts what xdg-mime names, so answering as
// xdg-mime does tells exactly whether xdg-open will find a program; reading the files ourselves
// spares starting the shell scripts.
#pragma once

#include <QString>
#include <QStringList>

namespace ykew {

// The desktop file (for example "firefox-esr.desktop") that `xdg-mime query default <mimeType>`
// prints; empty when it prints nothing. In order, the first that names something:
// 1. [Default Applications] of mimeapps.list, preceded in each directory by
//    "<desktop>-mimeapps.list" for each desktop of $XDG_CURRENT_DESKTOP, in $XDG_CONFIG_HOME,
//    $XDG_CONFIG_DIRS, then the "applications" directories of $XDG_DATA_HOME and
//    $XDG_DATA_DIRS: the first desktop file of the entry, counted only when it exists and its
//    Exec program is found;
// 2. the first entry for the type in defaults.list or mimeinfo.cache of the "applications"
//    directories (with and without $XDG_MENU_PREFIX), taken as it stands;
// 3. any desktop file in those directories or below that declares the type, the one with the
//    highest InitialPreference.
// KDE's own trader, which xdg-mime asks first on KDE when it is installed, is not consulted.
QString XdgDefaultApplication(const QString& mimeType);

// The type under which a URL scheme's handler is registered: "x-scheme-handler/<scheme>".
QString SchemeHandlerType(const QString& scheme);

// $XDG_CONFIG_HOME (default ~/.config), then $XDG_CONFIG_DIRS (default /etc/xdg), split at
// colons as the shell splits them.
QStringList XdgConfigDirs();

// The lines of a text file; none when it cannot be read.
QStringList TextFileLines(const QString& path);

} // namespace ykew
