// The per-user directory where the programs of the family keep their shared settings files.
#pragma once

#include <QDir>
#include <QString>

namespace ykew {

// $XDG_CONFIG_HOME/ykew/ (default ~/.config/ykew/). A relative XDG_CONFIG_HOME is ignored, as
// the desktop's own programs do.
inline QString ConfigDir() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/ykew/");
}

} // namespace ykew
