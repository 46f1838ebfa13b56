// The shell's "open": which program starts, with which arguments and working directory.
#include "ShellExecute.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ykew;

namespace {

struct Launch {
    QString program;
    QStringList arguments;
    QString directory;
};

// Writes an executable shell script into `dir`.
QString writeScript(const QString& dir, const QString& name, const QByteArray& body) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A program that writes its working directory and then each argument on a line of `log`.
QString writeRecorder(const QString& dir, const QString& name, const QString& log) {
    const QByteArray target = log.toLocal8Bit();
    return writeScript(dir, name,
                       "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + target +
                           ".tmp'\n/bin/mv '" + target + ".tmp' '" + target + "'\n");
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notepadStartsTheUsersEditor_data();
    void notepadStartsTheUsersEditor();
    void notepadFallsBackToTheDesktopDefault();
    void addressGoesToTheBrowser_data();
    void addressGoesToTheBrowser();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void programsAndDocuments();
    void realEditorProcessGetsFileAndDirectory();
    void realBrowserProcessGetsTheAddress();

private:
    QTemporaryDir bin_;  // stands in for PATH
    QTemporaryDir work_; // the program's directory
    QByteArray savedPath_;
    QList<Launch> launches_;
    bool launcherSucceeds_ = true;
};

void TestShell::initTestCase() {
    QVERIFY(bin_.isValid() && work_.isValid());
    savedPath_ = qgetenv("PATH");
}

void TestShell::init() {
    for (const char* name : {"VISUAL", "EDITOR", "BROWSER"})
        qunsetenv(name);
    // An empty PATH of our own: no real desktop tool is ever found or started.
    QDir(bin_.path()).removeRecursively();
    QDir().mkpath(bin_.path());
    qputenv("PATH", bin_.path().toLocal8Bit());
    launches_.clear();
    launcherSucceeds_ = true;
    SetProcessLauncher(
        [this](const QString& program, const QStringList& arguments, const QString& directory) {
            launches_ << Launch{program, arguments, directory};
            return launcherSucceeds_;
        });
}

void TestShell::cleanup() {
    SetProcessLauncher({});
    qputenv("PATH", savedPath_);
}

void TestShell::notepadStartsTheUsersEditor_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("visual");
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("expected"); // program, then arguments

    QTest::newRow("VISUAL") << "notepad.exe" << QByteArray("kate") << QByteArray() << "yrux.dat"
                            << QStringList{"kate", "yrux.dat"};
    QTest::newRow("VISUAL before EDITOR")
        << "notepad.exe" << QByteArray("gedit --new-window") << QByteArray("nano") << "instruct.txt"
        << QStringList{"gedit", "--new-window", "instruct.txt"};
    QTest::newRow("EDITOR alone, any letter case")
        << "NotePad.EXE" << QByteArray() << QByteArray("mousepad") << "ygox.dat"
        << QStringList{"mousepad", "ygox.dat"};
    QTest::newRow("quoted program path")
        << "notepad.exe" << QByteArray("'/opt/my editor/edit' -x") << QByteArray() << "yzit.dat"
        << QStringList{"/opt/my editor/edit", "-x", "yzit.dat"};
    QTest::newRow("double quotes and backslashes")
        << "notepad.exe" << QByteArray("\"/opt/x y/ed\" --title=\"a \\\"b\\\"\" my\\ ed")
        << QByteArray() << "yjup.dat"
        << QStringList{"/opt/x y/ed", "--title=a \"b\"", "my ed", "yjup.dat"};
    QTest::newRow("nothing expanded")
        << "notepad.exe" << QByteArray("ed $HOME `id` ~") << QByteArray() << "yjup.dat"
        << QStringList{"ed", "$HOME", "`id`", "~", "yjup.dat"};
    QTest::newRow("parameter never split")
        << "notepad.exe" << QByteArray("kate") << QByteArray() << "my notes; rm -rf ~ $(id).txt"
        << QStringList{"kate", "my notes; rm -rf ~ $(id).txt"};
    QTest::newRow("parameter is no option")
        << "notepad" << QByteArray("kate") << QByteArray() << "-rf" << QStringList{"kate", "./-rf"};
    QTest::newRow("no parameter") << "notepad.exe" << QByteArray("kate") << QByteArray() << ""
                                  << QStringList{"kate"};
}

void TestShell::notepadStartsTheUsersEditor() {
    QFETCH(QString, file);
    QFETCH(QByteArray, visual);
    QFETCH(QByteArray, editor);
    QFETCH(QString, parameters);
    QFETCH(QStringList, expected);
    if (!visual.isEmpty())
        qputenv("VISUAL", visual);
    if (!editor.isEmpty())
        qputenv("EDITOR", editor);

    QVERIFY(ShellExecute(nullptr, "open", file, parameters, work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
    QCOMPARE(launches_[0].directory, work_.path());
}

void TestShell::notepadFallsBackToTheDesktopDefault() {
    // The desktop's text/plain application, started through gtk-launch.
    writeScript(bin_.path(), "xdg-mime", "echo org.example.Notes.desktop\n");
    const QString gtkLaunch = writeScript(bin_.path(), "gtk-launch", "exit 0\n");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(launches_[0].program, gtkLaunch);
    QCOMPARE(launches_[0].arguments, (QStringList{"org.example.Notes.desktop", "yvef.dat"}));
    QCOMPARE(launches_[0].directory, work_.path());

    // No preference known: xdg-open opens the file in the working directory.
    QFile::remove(bin_.path() + "/xdg-mime");
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 2);
    QCOMPARE(launches_[1].program, xdgOpen);
    QCOMPARE(launches_[1].arguments, QStringList{"yvef.dat"});

    // Nothing at all to edit with: nothing starts, and that is all.
    QFile::remove(xdgOpen);
    QVERIFY(!ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), 1));
    QCOMPARE(launches_.size(), 2);
}

void TestShell::addressGoesToTheBrowser_data() {
    QTest::addColumn<QByteArray>("browser");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");

    const QString faq = "https://www.example.org/faqs/kew.txt";
    QTest::newRow("BROWSER command")
        << QByteArray("firefox --new-window") << faq << QStringList{"firefox", "--new-window", faq};
    QTest::newRow("placeholder") << QByteArray("open-it --url=%s --x=100%%") << faq
                                 << QStringList{"open-it", "--url=" + faq, "--x=100%"};
    QTest::newRow("plain http") << QByteArray("lynx") << QString("http://www.example.org/")
                                << QStringList{"lynx", "http://www.example.org/"};
    QTest::newRow("blank in address stays one argument")
        << QByteArray("lynx") << QString("https://www.example.org/a b.html")
        << QStringList{"lynx", "https://www.example.org/a%20b.html"};
}

void TestShell::addressGoesToTheBrowser() {
    QFETCH(QByteArray, browser);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    qputenv("BROWSER", browser);
    QVERIFY(ShellExecute(nullptr, "open", address, QString(), QString(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
}

void TestShell::onlyWebAddressesAreOpened_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("file");
    QTest::newRow("file scheme") << "open"
                                 << "file:///etc/passwd";
    QTest::newRow("javascript") << "open"
                                << "javascript:alert(1)";
    QTest::newRow("mailto") << "open"
                            << "mailto:someone@example.org";
    QTest::newRow("ftp") << "open"
                         << "ftp://ftp.example.org/";
    QTest::newRow("http without host") << "open"
                                       << "http:///etc/passwd";
    QTest::newRow("other verb") << "print"
                                << "https://www.example.org/";
    QTest::newRow("empty file") << "open"
                                << "";
}

void TestShell::onlyWebAddressesAreOpened() {
    QFETCH(QString, verb);
    QFETCH(QString, file);
    qputenv("BROWSER", "lynx");
    writeScript(bin_.path(), "xdg-open", "exit 0\n");
    QVERIFY(!ShellExecute(nullptr, verb, file, QString(), work_.path(), SW_SHOWNORMAL));
    QVERIFY(launches_.isEmpty());
}

void TestShell::programsAndDocuments() {
    // Without BROWSER the next entries of the list, then xdg-open, get the address.
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    qputenv("BROWSER", "first:second");
    launcherSucceeds_ = false;
    QVERIFY(!ShellExecute(nullptr, "open", "https://www.example.org/", {}, {}, SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 3);
    QCOMPARE(launches_[0].program, "first");
    QCOMPARE(launches_[1].program, "second");
    QCOMPARE(launches_[2].program, xdgOpen);
    launches_.clear();
    launcherSucceeds_ = true;

    // A program of the working directory runs with the parameters as one argument.
    const QString tool = writeScript(work_.path(), "tool.sh", "exit 0\n");
    QVERIFY(ShellExecute(nullptr, "open", "./tool.sh", "a b", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(launches_[0].program, tool);
    QCOMPARE(launches_[0].arguments, QStringList{"a b"});
    QCOMPARE(launches_[0].directory, work_.path());

    // A document goes to the desktop's opener, named relative to the working directory.
    QFile document(work_.path() + "/instruct.txt");
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    QVERIFY(ShellExecute(nullptr, "", "instruct.txt", QString(), work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 2);
    QCOMPARE(launches_[1].program, xdgOpen);
    QCOMPARE(launches_[1].arguments, QStringList{"instruct.txt"});
    QCOMPARE(launches_[1].directory, work_.path());
}

void TestShell::realEditorProcessGetsFileAndDirectory() {
    SetProcessLauncher({});
    QTemporaryDir logs;
    const QString log = logs.filePath("editor.log");
    const QString recorder = writeRecorder(logs.path(), "editor.sh", log);
    qputenv("VISUAL", ("'" + recorder + "'").toLocal8Bit());

    QVERIFY(
        ShellExecute(nullptr, "open", "notepad.exe", "yrux data.dat", work_.path(), SW_SHOWNORMAL));
    QTRY_VERIFY(QFile::exists(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{QDir(work_.path()).canonicalPath(), "yrux data.dat"}));
}

void TestShell::realBrowserProcessGetsTheAddress() {
    SetProcessLauncher({});
    QTemporaryDir logs;
    const QString log = logs.filePath("browser.log");
    const QString recorder = writeRecorder(logs.path(), "browser.sh", log);
    qputenv("BROWSER", recorder.toLocal8Bit());

    const QString address = "https://www.example.org/newsletter.html";
    QVERIFY(ShellExecute(nullptr, "open", address, QString(), QString(), SW_SHOWNORMAL));
    QTRY_VERIFY(QFile::exists(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(1), address);
    QCOMPARE(lines.size(), 2);
}

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
