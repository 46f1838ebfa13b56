// A desktop of its own for a test: the XDG configuration and data directories, the desktop's
// name, $BROWSER and $PATH all pointed into a temporary directory, and put back afterwards.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <utility>

namespace ykew::fixture {

class DesktopFixture {
public:
    // Directories below Root(): "config" ($XDG_CONFIG_HOME), "etc" ($XDG_CONFIG_DIRS), "data"
    // ($XDG_DATA_HOME), "share" ($XDG_DATA_DIRS), "home" ($HOME), and "bin", put in front of
    // $PATH, holding an executable "browser". No desktop is named and $BROWSER is unset.
    DesktopFixture();
    ~DesktopFixture();
    DesktopFixture(const DesktopFixture&) = delete;
    DesktopFixture& operator=(const DesktopFixture&) = delete;

    QString Root() const { return dir_.path(); }

    // Writes a file below Root(), making its directories; "%bin" in the text stands for the
    // "bin" directory's path.
    void Write(const QString& relativePath, const QByteArray& text) const;
    // Files given as path, text, path, text, ...
    void WriteAll(const QStringList& pathsAndTexts) const;

    // Sets (or, with a null value, unsets) an environment variable until the fixture ends.
    void SetEnvironment(const char* name, const QByteArray& value);

    // What an xdg-utils script prints to its standard output here (with LC_ALL=C and no
    // display), trimmed; empty when it fails, nothing when it is not installed.
    std::optional<QString> RunXdgUtils(const QString& script, const QStringList& arguments) const;

private:
    QTemporaryDir dir_;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

} // namespace ykew::fixture
