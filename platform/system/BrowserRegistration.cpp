// Finding the desktop's web browser registration. Which desktop is running is told from the
// environment alone; xdg-utils also asks D-Bus and the X root window, which would mean starting
// programs again.
#include "BrowserRegistration.h"

#include "XdgDefaultApplication.h"

#include <QFileInfo>

namespace ykew {

namespace {

enum class Desktop { Kde, Xfce, Other };

Desktop CurrentDesktop() {
    if (QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                          QStringLiteral("/flatpak-info")))
        return Desktop::Other;
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (current == QLatin1String("KDE"))
        return Desktop::Kde;
    if (current == QLatin1String("XFCE"))
        return Desktop::Xfce;
    static const QStringList otherKnown = {
        QStringLiteral("Cinnamon"), QStringLiteral("X-Cinnamon"), QStringLiteral("ENLIGHTENMENT"),
        QStringLiteral("DEEPIN"),   QStringLiteral("Deepin"),     QStringLiteral("deepin"),
        QStringLiteral("LXDE"),     QStringLiteral("LXQt"),       QStringLiteral("MATE"),
        QStringLiteral("X-Generic")};
    if (otherKnown.contains(current) || current.startsWith(QLatin1String("GNOME")))
        return Desktop::Other;
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION"))
        return Desktop::Kde;
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID") ||
        !qEnvironmentVariableIsEmpty("MATE_DESKTOP_SESSION_ID") ||
        qEnvironmentVariable("DESKTOP").startsWith(QLatin1String("Enlightenment")) ||
        !qEnvironmentVariableIsEmpty("LXQT_SESSION_CONFIG"))
        return Desktop::Other;
    static const QStringList xfceSessions = {QStringLiteral("xfce"), QStringLiteral("xfce4"),
                                             QStringLiteral("Xfce Session")};
    return xfceSessions.contains(qEnvironmentVariable("DESKTOP_SESSION")) ? Desktop::Xfce
                                                                          : Desktop::Other;
}

// Xfce's preferred web browser: a "WebBrowser=" line in a helpers.rc, even an empty one.
bool XfceNamesBrowser() {
    for (const QString& dir : XdgConfigDirs())
        for (const QString& line : TextFileLines(dir + QStringLiteral("/xfce4/helpers.rc")))
            if (line.startsWith(QLatin1String("WebBrowser=")))
                return true;
    return false;
}

// KDE's BrowserApplication of [General] in kdeglobals, the user's file first. A value starting
// with "!" names a command rather than a desktop file; it is left to the lookups that follow.
bool KdeNamesBrowser() {
    for (const QString& dir : XdgConfigDirs()) {
        bool inGeneral = false;
        for (const QString& raw : TextFileLines(dir + QStringLiteral("/kdeglobals"))) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                inGeneral = line == QLatin1String("[General]");
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (!inGeneral || equals < 0)
                continue;
            const QString key = line.left(equals).trimmed();
            if (key != QLatin1String("BrowserApplication") &&
                !key.startsWith(QLatin1String("BrowserApplication[")))
                continue;
            const QString value = line.mid(equals + 1).trimmed();
            return !value.isEmpty() && !value.startsWith(u'!');
        }
    }
    return false;
}

bool DesktopNamesBrowser() {
    switch (CurrentDesktop()) {
    case Desktop::Xfce:
        return XfceNamesBrowser();
    case Desktop::Kde:
        return KdeNamesBrowser() ||
               !XdgDefaultApplication(QStringLiteral("text/html")).trimmed().isEmpty();
    case Desktop::Other:
        break;
    }
    return false;
}

BrowserProbe& CurrentProbe() {
    static BrowserProbe probe;
    return probe;
}

} // namespace

bool IsBrowserRegistered(const QString& scheme) {
    const BrowserProbe& probe = CurrentProbe();
    return probe ? probe(scheme) : DefaultBrowserProbe(scheme);
}

void SetBrowserProbe(BrowserProbe probe) {
    CurrentProbe() = std::move(probe);
}

bool DefaultBrowserProbe(const QString& scheme) {
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty())
        return true;
    return DesktopNamesBrowser() ||
           !XdgDefaultApplication(SchemeHandlerType(scheme)).trimmed().isEmpty();
}

} // namespace ykew
