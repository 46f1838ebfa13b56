// The desktop's default application read from the XDG association files: each answer is the
// one xdg-mime gives for the same files, and where xdg-mime is installed it is asked as well.
#include "DesktopFixture.h"
#include "XdgDefaultApplication.h"

#include <QTest>

using namespace ykew;
using ykew::fixture::DesktopFixture;

namespace {

// The one MIME type every row queries, and the type Defaults names unless it is given another.
const QString kHttps = QStringLiteral("x-scheme-handler/https");

// Builds a desktop entry whose Exec line runs `exec` with %u. The MimeType line is written only
// when mimeTypes is non-empty. `more` goes last, so keys such as InitialPreference stay in the
// [Desktop Entry] group.
QString DesktopFile(const QString& mimeTypes = {}, const QString& exec = QStringLiteral("browser"),
                    const QString& more = {}) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Web\nExec=%1 %u\n").arg(exec) +
           (mimeTypes.isEmpty() ? QString() : QStringLiteral("MimeType=%1\n").arg(mimeTypes)) +
           more;
}

// A mimeapps.list (or defaults.list) at `path` naming `entry` as the type's default.
QStringList Defaults(const QString& path, const QString& entry, const QString& mimeType = kHttps) {
    // Returns a path and text pair, so rows can join several files with + into the flat files
    // column. For example, Defaults(user, "web.desktop;") gives config/mimeapps.list containing
    // "x-scheme-handler/https=web.desktop;".
    return {path, QStringLiteral("[Default Applications]\n%1=%2\n").arg(mimeType, entry)};
}

// A mimeinfo.cache of the system's applications directory with the line for https.
QStringList Cache(const QString& entries) {
    // A text/html line comes before the https line, so the reader has to match the key rather than
    // take the first entry. `entries` is written as given, trailing semicolons included.
    return {QStringLiteral("share/applications/mimeinfo.cache"),
            QStringLiteral("[MIME Cache]\ntext/html=other.desktop;\nx-scheme-handler/https=") +
                entries + u'\n'};
}

// An application's desktop file in the system's applications directory.
QStringList App(const QString& name, const QString& mimeTypes = {},
                const QString& exec = QStringLiteral("browser"), const QString& more = {}) {
    // `name` may hold a subdirectory. The vendor-subdirectory row expects kde4/web.desktop to be
    // named kde4-web.desktop.
    return {QStringLiteral("share/applications/") + name, DesktopFile(mimeTypes, exec, more)};
}

} // namespace

class TestXdgDefaultApplication : public QObject {
    Q_OBJECT

private slots:
    // QTest calls answersAsXdgMime once for each row that this data function adds.
    void answersAsXdgMime_data();
    void answersAsXdgMime();
};

void TestXdgDefaultApplication::answersAsXdgMime_data() {
    QTest::addColumn<QByteArray>("desktop"); // $XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("files");  // path, text, path, text, ...
    QTest::addColumn<QString>("expected");

    // An empty desktop makes the test leave XDG_CURRENT_DESKTOP untouched.
    const QByteArray none;
    const QString user = QStringLiteral("config/mimeapps.list");
    const QString system = QStringLiteral("etc/mimeapps.list");
    // The desktop files for web and other, with Exec=browser, so the named program counts as
    // present.
    const QStringList web = App("web.desktop");
    const QStringList other = App("other.desktop");
    // Has a trailing semicolon so it can be appended to another MimeType entry, as in "text/html;"
    // + https.
    const QString https = QStringLiteral("x-scheme-handler/https;");

    QTest::newRow("no files") << none << QStringList() << QString();
    QTest::newRow("user's mimeapps.list")
        << none << Defaults(user, "web.desktop;") + web << "web.desktop";
    QTest::newRow("named desktop file missing")
        << none << Defaults(user, "gone.desktop;") << QString();
    // The desktop file exists, but its Exec program cannot be found, so no default is given.
    QTest::newRow("named program missing")
        << none << Defaults(user, "web.desktop") + App("web.desktop", {}, "no-such-browser")
        << QString();
    QTest::newRow("program by absolute path")
        << none << Defaults(user, "web.desktop") + App("web.desktop", {}, "%bin/browser")
        << "web.desktop";
    QTest::newRow("user's choice before the system's")
        << none << Defaults(system, "web.desktop") + Defaults(user, "other.desktop") + web + other
        << "other.desktop";
    QTest::newRow("a missing user's choice gives way")
        << none << Defaults(system, "web.desktop") + Defaults(user, "gone.desktop") + web
        << "web.desktop";
    QTest::newRow("mimeapps.list of a data directory")
        << none << Defaults("share/applications/mimeapps.list", "web.desktop") + web
        << "web.desktop";
    // The list the row expects to win is gnome-mimeapps.list, which matches the second name in the
    // colon-separated desktop value. It is read before the plain mimeapps.list.
    QTest::newRow("desktop's own list first")
        << QByteArray("X-Cinnamon:GNOME")
        << Defaults(user, "web.desktop") + Defaults("config/gnome-mimeapps.list", "other.desktop") +
               web + other
        << "other.desktop";
    QTest::newRow("another desktop's list ignored")
        << QByteArray("GNOME")
        << Defaults(user, "web.desktop") + Defaults("config/kde-mimeapps.list", "other.desktop") +
               web + other
        << "web.desktop";
    // Only the first entry is used. gone.desktop has no file, so the answer is empty instead of
    // falling back to web.desktop.
    QTest::newRow("only the first of the list counts")
        << none << Defaults(user, "gone.desktop;web.desktop;") + web << QString();
    QTest::newRow("http handler does not answer https")
        << none << Defaults(user, "web.desktop", "x-scheme-handler/http") + web << QString();
    // An [Added Associations] entry alone does not make a default.
    QTest::newRow("added association alone")
        << none
        << QStringList{user, "[Added Associations]\nx-scheme-handler/https=web.desktop;\n"} + web
        << QString();
    QTest::newRow("removed association does not hide a default")
        << none
        << Defaults(system, "web.desktop") +
               QStringList{user, "[Removed Associations]\nx-scheme-handler/https=web.desktop;\n"} +
               web
        << "web.desktop";
    QTest::newRow("defaults after another section")
        << none
        << QStringList{user, "[Added Associations]\nx-scheme-handler/https=other.desktop;\n"
                             "[Default Applications]\nx-scheme-handler/https=web.desktop\n"} +
               web
        << "web.desktop";
    QTest::newRow("vendor subdirectory")
        << none << Defaults(user, "kde4-web.desktop") + App("kde4/web.desktop")
        << "kde4-web.desktop";
    // No desktop file is written here, yet the first cache entry is still the answer.
    QTest::newRow("mimeinfo.cache, taken as it stands")
        << none << Cache("gone.desktop;web.desktop;") << "gone.desktop";
    QTest::newRow("defaults.list of the user")
        << none
        << Defaults("data/applications/defaults.list", "web.desktop") + Cache("other.desktop;")
        << "web.desktop";
    QTest::newRow("the mimeapps.list before the cache")
        << none << Defaults(system, "web.desktop") + Cache("other.desktop;") + web << "web.desktop";
    QTest::newRow("a desktop file declaring the type")
        << none << App("web.desktop", "text/html;" + https) << "web.desktop";
    // Both files declare https. The explicit InitialPreference=7 beats the file that has none.
    QTest::newRow("the higher initial preference wins")
        << none
        << App("web.desktop", https) +
               App("other.desktop", https, "browser", "InitialPreference=7\n")
        << "other.desktop";
    // A desktop file under local/ is named by its base name alone.
    QTest::newRow("declared in a subdirectory")
        << none << App("local/web.desktop", https) << "web.desktop";
    QTest::newRow("the type declared only for http")
        << none << App("web.desktop", "x-scheme-handler/http;") << QString();
}

void TestXdgDefaultApplication::answersAsXdgMime() {
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    DesktopFixture fixture;
    // All files are written before the desktop variable is set, and both come before either query.
    fixture.WriteAll(files);
    if (!desktop.isEmpty())
        fixture.SetEnvironment("XDG_CURRENT_DESKTOP", desktop);

    // The library's answer must equal the row's expected value.
    QCOMPARE(XdgDefaultApplication(kHttps), expected);
    // xdg-mime is run against the same files. When that run gives no value, only the library's
    // answer is checked.
    if (const std::optional<QString> xdgMime =
            fixture.RunXdgUtils(QStringLiteral("xdg-mime"), {"query", "default", kHttps}))
        QCOMPARE(*xdgMime, expected);
}

// Makes a main function that runs this test class without creating a GUI application.
QTEST_GUILESS_MAIN(TestXdgDefaultApplication)
#include "tst_xdgdefaultapplication.moc"
