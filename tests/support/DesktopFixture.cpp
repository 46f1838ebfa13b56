// A temporary desktop environment for the tests of the browser check.
#include "DesktopFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace ykew::fixture {

namespace {

// Every variable by which the XDG lookups or xdg-utils tell the desktop apart.
const char* const kDesktopVariables[] = {"XDG_CURRENT_DESKTOP",
                                         "XDG_MENU_PREFIX",
                                         "XDG_RUNTIME_DIR",
                                         "KDE_FULL_SESSION",
                                         "KDE_SESSION_VERSION",
                                         "GNOME_DESKTOP_SESSION_ID",
                                         "MATE_DESKTOP_SESSION_ID",
                                         "DESKTOP",
                                         "LXQT_SESSION_CONFIG",
                                         "DESKTOP_SESSION",
                                         "BROWSER",
                                         "DISPLAY",
                                         "WAYLAND_DISPLAY"};

} // namespace

DesktopFixture::DesktopFixture() {
    // On failure QVERIFY marks the test failed and returns from the constructor, so nothing is set
    // up and no variable is changed.
    QVERIFY(dir_.isValid());
    for (const char* sub : {"config", "etc", "data", "share", "home", "bin"})
        QDir().mkpath(dir_.filePath(QLatin1String(sub)));
    // The script exits 0 at once, so whatever is launched through it as a browser opens nothing.
    Write(QStringLiteral("bin/browser"), "#!/bin/sh\nexit 0\n");
    QFile(dir_.filePath(QStringLiteral("bin/browser")))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetEnvironment("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
    SetEnvironment("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath(QStringLiteral("etc"))));
    SetEnvironment("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
    SetEnvironment("XDG_DATA_DIRS", QFile::encodeName(dir_.filePath(QStringLiteral("share"))));
    SetEnvironment("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
    // bin goes first so its browser is found before an installed one; SetEnvironment saves the old
    // PATH before this value replaces it.
    SetEnvironment("PATH",
                   QFile::encodeName(dir_.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
    // A null value unsets each variable, while its earlier value is still saved for the
    // destructor.
    for (const char* name : kDesktopVariables)
        SetEnvironment(name, QByteArray());
}

DesktopFixture::~DesktopFixture() {
    // Restored in reverse so that, for a variable set twice, the value from before the fixture is
    // written last: PATH saved as [original, first set] ends as original.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

void DesktopFixture::Write(const QString& relativePath, const QByteArray& text) const {
    const QString path = dir_.filePath(relativePath);
    // Parent directories are made first, so a path such as config/a/b.desktop can be written into
    // fresh directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QByteArray bytes = text;
    bytes.replace("%bin", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))));
    file.write(bytes);
}

void DesktopFixture::WriteAll(const QStringList& pathsAndTexts) const {
    // i + 1 < size takes whole pairs only: with five entries, entries 0 and 1, then 2 and 3, are
    // written and the lone last path is ignored.
    for (qsizetype i = 0; i + 1 < pathsAndTexts.size(); i += 2)
        Write(pathsAndTexts[i], pathsAndTexts[i + 1].toUtf8());
}

void DesktopFixture::SetEnvironment(const char* name, const QByteArray& value) {
    // nullopt records an unset variable, kept apart from one set to empty text, so the destructor
    // can unset it again.
    saved_.append({QByteArray(name), qEnvironmentVariableIsSet(name)
                                         ? std::optional<QByteArray>(qgetenv(name))
                                         : std::nullopt});
    // QByteArray() is null and unsets the variable; QByteArray("") is empty but not null and sets
    // it to empty text.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

std::optional<QString> DesktopFixture::RunXdgUtils(const QString& script,
                                                   const QStringList& arguments) const {
    const QString program = QStandardPaths::findExecutable(script);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    // The environment is read at call time, so the script sees the fixture's XDG paths, PATH and
    // the unset desktop variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Standard input is the null device, so a script that reads it gets end of file instead of
    // waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // Timing out after 30 seconds, crashing or exiting non-zero all give an empty string, kept
    // apart from nullopt for a script that is not found.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace ykew::fixture
