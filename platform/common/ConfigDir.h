// The per-user directory where the programs of the family keep their shared settings files.
#pragma once

#include "Utf8KeepingBytes.h"

#include <QDir>
#include <QString>

namespace ykew {

// $XDG_CONFIG_HOME/ykew/ (default ~/.config/ykew/), named as the file system holds it. A
// relative XDG_CONFIG_HOME is ignored, as the desktop's own programs do.
inline QString ConfigDir() {
    QString base = DecodeUtf8KeepingBytes(qgetenv("XDG_CONFIG_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QByteArray home = qgetenv("HOME");
        base = (home.isEmpty() ? QDir::homePath() : DecodeUtf8KeepingBytes(home)) +
               QStringLiteral("/.config");
    }
    return base + QStringLiteral("/ykew/");
}

} // namespace ykew
