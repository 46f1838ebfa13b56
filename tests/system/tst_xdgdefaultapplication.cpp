// The desktop's default application read from the XDG association files: each answer is the
// one xdg-mime gives for the same files, and where xdg-mime is installed it is asked as well.
#include "DesktopFixture.h"
#include "XdgDefaultApplication.h"

#include <QTest>

using namespace ykew;
using ykew::fixture::DesktopFixture;

namespace {

const QString kHttps = QStringLiteral("x-scheme-handler/https");

QString DesktopFile(const QString& mimeTypes = {}, const QString& exec = QStringLiteral("browser"),
                    const QString& more = {}) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Web\nExec=%1 %u\n").arg(exec) +
           (mimeTypes.isEmpty() ? QString() : QStringLiteral("MimeType=%1\n").arg(mimeTypes)) +
           more;
}

QString Defaults(const QString& entry, const QString& mimeType = kHttps) {
    return QStringLiteral("[Default Applications]\n%1=%2\n").arg(mimeType, entry);
}

} // namespace

class TestXdgDefaultApplication : public QObject {
    Q_OBJECT

private slots:
    void answersAsXdgMime_data();
    void answersAsXdgMime();
};

void TestXdgDefaultApplication::answersAsXdgMime_data() {
    QTest::addColumn<QByteArray>("desktop"); // $XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("files");  // path, text, path, text, ...
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("expected");

    const QString web = QStringLiteral("share/applications/web.desktop");
    const QString other = QStringLiteral("share/applications/other.desktop");
    const QByteArray none;

    QTest::newRow("no files") << none << QStringList() << kHttps << QString();
    QTest::newRow("user's mimeapps.list")
        << none << QStringList{"config/mimeapps.list", Defaults("web.desktop;"), web, DesktopFile()}
        << kHttps << "web.desktop";
    QTest::newRow("named desktop file missing")
        << none << QStringList{"config/mimeapps.list", Defaults("gone.desktop;")} << kHttps
        << QString();
    QTest::newRow("named program missing")
        << none
        << QStringList{"config/mimeapps.list", Defaults("web.desktop"), web,
                       DesktopFile({}, "no-such-browser")}
        << kHttps << QString();
    QTest::newRow("program by absolute path")
        << none
        << QStringList{"config/mimeapps.list", Defaults("web.desktop"), web,
                       DesktopFile({}, "%bin/browser")}
        << kHttps << "web.desktop";
    QTest::newRow("user's choice before the system's") << none
                                                       << QStringList{"etc/mimeapps.list",
                                                                      Defaults("web.desktop"),
                                                                      "config/mimeapps.list",
                                                                      Defaults("other.desktop"),
                                                                      web,
                                                                      DesktopFile(),
                                                                      other,
                                                                      DesktopFile()}
                                                       << kHttps << "other.desktop";
    QTest::newRow("a missing user's choice gives way")
        << none << QStringList{"etc/mimeapps.list",
                               Defaults("web.desktop"),
                               "config/mimeapps.list",
                               Defaults("gone.desktop"),
                               web,
                               DesktopFile()}
        << kHttps << "web.desktop";
    QTest::newRow("mimeapps.list of a data directory")
        << none
        << QStringList{"share/applications/mimeapps.list", Defaults("web.desktop"), web,
                       DesktopFile()}
        << kHttps << "web.desktop";
    QTest::newRow("desktop's own list first") << QByteArray("X-Cinnamon:GNOME")
                                              << QStringList{"config/mimeapps.list",
                                                             Defaults("web.desktop"),
                                                             "config/gnome-mimeapps.list",
                                                             Defaults("other.desktop"),
                                                             web,
                                                             DesktopFile(),
                                                             other,
                                                             DesktopFile()}
                                              << kHttps << "other.desktop";
    QTest::newRow("another desktop's list ignored") << QByteArray("GNOME")
                                                    << QStringList{"config/mimeapps.list",
                                                                   Defaults("web.desktop"),
                                                                   "config/kde-mimeapps.list",
                                                                   Defaults("other.desktop"),
                                                                   web,
                                                                   DesktopFile(),
                                                                   other,
                                                                   DesktopFile()}
                                                    << kHttps << "web.desktop";
    QTest::newRow("only the first of the list counts")
        << none
        << QStringList{"config/mimeapps.list", Defaults("gone.desktop;web.desktop;"), web,
                       DesktopFile()}
        << kHttps << QString();
    QTest::newRow("http handler does not answer https")
        << none
        << QStringList{"config/mimeapps.list",
                       Defaults("web.desktop", QStringLiteral("x-scheme-handler/http")), web,
                       DesktopFile()}
        << kHttps << QString();
    QTest::newRow("added association alone")
        << none
        << QStringList{"config/mimeapps.list",
                       "[Added Associations]\nx-scheme-handler/https=web.desktop;\n", web,
                       DesktopFile()}
        << kHttps << QString();
    QTest::newRow("removed association does not hide a default")
        << none
        << QStringList{"etc/mimeapps.list",
                       Defaults("web.desktop"),
                       "config/mimeapps.list",
                       "[Removed Associations]\nx-scheme-handler/https=web.desktop;\n",
                       web,
                       DesktopFile()}
        << kHttps << "web.desktop";
    QTest::newRow("defaults after another section")
        << none
        << QStringList{"config/mimeapps.list",
                       "[Added Associations]\nx-scheme-handler/https=other.desktop;\n" +
                           Defaults("web.desktop"),
                       web, DesktopFile()}
        << kHttps << "web.desktop";
    QTest::newRow("vendor subdirectory")
        << none
        << QStringList{"config/mimeapps.list", Defaults("kde4-web.desktop"),
                       "share/applications/kde4/web.desktop", DesktopFile()}
        << kHttps << "kde4-web.desktop";
    QTest::newRow("mimeinfo.cache, taken as it stands")
        << none
        << QStringList{"share/applications/mimeinfo.cache",
                       "[MIME Cache]\ntext/html=other.desktop;\n"
                       "x-scheme-handler/https=gone.desktop;web.desktop;\n"}
        << kHttps << "gone.desktop";
    QTest::newRow("defaults.list of the user")
        << none
        << QStringList{"data/applications/defaults.list", Defaults("web.desktop"),
                       "share/applications/mimeinfo.cache",
                       "[MIME Cache]\nx-scheme-handler/https=other.desktop;\n"}
        << kHttps << "web.desktop";
    QTest::newRow("a desktop file declaring the type")
        << none << QStringList{web, DesktopFile("text/html;x-scheme-handler/https;")} << kHttps
        << "web.desktop";
    QTest::newRow("the higher initial preference wins")
        << none
        << QStringList{web, DesktopFile("x-scheme-handler/https;"), other,
                       DesktopFile("x-scheme-handler/https;", "browser", "InitialPreference=7\n")}
        << kHttps << "other.desktop";
    QTest::newRow("declared in a subdirectory")
        << none
        << QStringList{"data/applications/local/web.desktop",
                       DesktopFile("x-scheme-handler/https;")}
        << kHttps << "web.desktop";
    QTest::newRow("the type declared only for http")
        << none << QStringList{web, DesktopFile("x-scheme-handler/http;")} << kHttps << QString();
    QTest::newRow("the mimeapps.list before the cache")
        << none
        << QStringList{"etc/mimeapps.list",
                       Defaults("web.desktop"),
                       "share/applications/mimeinfo.cache",
                       "[MIME Cache]\nx-scheme-handler/https=other.desktop;\n",
                       web,
                       DesktopFile()}
        << kHttps << "web.desktop";
}

void TestXdgDefaultApplication::answersAsXdgMime() {
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, files);
    QFETCH(QString, mimeType);
    QFETCH(QString, expected);

    DesktopFixture fixture;
    fixture.WriteAll(files);
    if (!desktop.isEmpty())
        fixture.SetEnvironment("XDG_CURRENT_DESKTOP", desktop);

    QCOMPARE(XdgDefaultApplication(mimeType), expected);
    if (const std::optional<QString> xdgMime =
            fixture.RunXdgUtils(QStringLiteral("xdg-mime"), {"query", "default", mimeType}))
        QCOMPARE(*xdgMime, expected);
}

QTEST_GUILESS_MAIN(TestXdgDefaultApplication)
#include "tst_xdgdefaultapplication.moc"
