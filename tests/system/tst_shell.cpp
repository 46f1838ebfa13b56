// The shell's "open": which program starts, with which arguments and working directory.
#include "ShellExecute.h"
#include "TableFixture.h"
#include "TerminalPrograms.h"
#include "Utf8KeepingBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ykew;
using ykew::fixture::removeTree;

namespace {

// One call the stubbed launcher received, kept so a test can compare program, arguments and
// working directory without starting any process.
struct Launch {
    QString program;
    QStringList arguments;
    QString directory;
};

// Writes an executable shell script into `dir`.
QString writeScript(const QString& dir, const QString& name, const QByteArray& body) {
    // The file is written as dir/name; if it cannot be opened the function returns an empty string
    // instead of a path.
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Permissions are set after close, so the script is complete before it becomes executable, and
    // only the owner can read, write or run it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A program that writes its working directory and then each argument on a line of `log`.
QString writeRecorder(const QString& dir, const QString& name, const QString& log) {
    // The recorder prints its working directory first and then one line per argument. printf
    // '%s\n' keeps an argument containing blanks on one line, so with directory /w and argument
    // "yrux data.dat" the log reads "/w\nyrux data.dat\n". Writing to log.tmp and renaming it with
    // mv makes the log appear only once it is complete, which the tests rely on when they poll for
    // the file.
    const QByteArray target = log.toLocal8Bit();
    return writeScript(dir, name,
                       "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + target +
                           ".tmp'\n/bin/mv '" + target + ".tmp' '" + target + "'\n");
}

// Sets $VISUAL and $EDITOR to those that are not empty.
void setEditorVariables(const QByteArray& visual, const QByteArray& editor) {
    // init unsets both variables, so an empty value here leaves that variable absent for the test
    // row.
    if (!visual.isEmpty())
        qputenv("VISUAL", visual);
    if (!editor.isEmpty())
        qputenv("EDITOR", editor);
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
    void terminalEditorOnlyWithATerminal_data();
    void terminalEditorOnlyWithATerminal();
    void terminalEditorKnownByItsLink();
    void terminalEditorKnownByItsDesktopEntry_data();
    void terminalEditorKnownByItsDesktopEntry();
    void terminalEditorWithoutDesktopEditor();
    void stdinNotATerminalIsNoTerminal();
    void addressGoesToTheBrowser_data();
    void addressGoesToTheBrowser();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void programsAndDocuments();
    void realEditorProcessGetsFileAndDirectory_data();
    void realEditorProcessGetsFileAndDirectory();
    void realBrowserProcessGetsTheAddress();

private:
    // Each directory is emptied and filled again in init, so a test sees only the scripts, links
    // and entries it writes itself.
    QTemporaryDir bin_;    // stands in for PATH
    QTemporaryDir work_;   // the program's directory
    QTemporaryDir data_;   // stands in for the XDG data directories, desktop entries included
    QTemporaryDir config_; // stands in for the XDG config directories: no association there
    // Values from before the first init, put back by cleanup after every test function.
    QByteArray savedPath_;
    QByteArray savedDataHome_;
    QByteArray savedDataDirs_;
    QByteArray savedConfigHome_;
    QByteArray savedConfigDirs_;

    // Makes "org.example.Notes.desktop" the desktop's application for text/plain, as the
    // association files name it.
    void nameTextApplication();
    // Takes that association back: the desktop has no application for text/plain.
    void forgetTextApplication();
    // Every call the stub launcher received, in order; init clears it, and tests with several
    // steps index into it cumulatively.
    QList<Launch> launches_;
    // Return value of the stub launcher. When it is false every launch counts as failed, so
    // ShellExecute moves on to its next candidate, as programsAndDocuments shows.
    bool launcherSucceeds_ = true;
    // Answer of the stubbed terminal check. The stub reads it at call time, so a test may change
    // it after init.
    bool hasTerminal_ = false;
};

// Runs once, before any init, so the recorded environment is the one the tests were started with.
void TestShell::initTestCase() {
    QVERIFY(bin_.isValid() && work_.isValid() && data_.isValid() && config_.isValid());
    savedPath_ = qgetenv("PATH");
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    savedDataDirs_ = qgetenv("XDG_DATA_DIRS");
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    savedConfigDirs_ = qgetenv("XDG_CONFIG_DIRS");
}

void TestShell::nameTextApplication() {
    writeScript(bin_.path(), "notes", "exit 0\n");
    QFile entry(data_.path() + "/applications/org.example.Notes.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Notes\nExec=notes %F\n");
    QFile list(data_.path() + "/applications/mimeapps.list");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/plain=org.example.Notes.desktop;\n");
}

void TestShell::forgetTextApplication() {
    // QVERIFY fails the test if no association file exists, so this must follow
    // nameTextApplication.
    QVERIFY(QFile::remove(data_.path() + "/applications/mimeapps.list"));
}

// Runs before every test function and every data row, so the rows share no environment.
void TestShell::init() {
    for (const char* name : {"VISUAL", "EDITOR", "BROWSER"})
        qunsetenv(name);
    // An empty PATH of our own: no real desktop tool is ever found or started.
    QDir(bin_.path()).removeRecursively();
    // Recreating bin_ drops gtk-launch, xdg-open and links left by an earlier row.
    QDir().mkpath(bin_.path());
    qputenv("PATH", bin_.path().toLocal8Bit());
    // Nor are the machine's desktop entries read.
    QDir(data_.path()).removeRecursively();
    // The applications subfolder is recreated because nameTextApplication and the desktop-entry
    // test write into it without creating it.
    QDir().mkpath(data_.path() + "/applications");
    // Both the home and the system data paths point at data_, so desktop entries and mimeapps.list
    // are looked up only there.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data_.path().toLocal8Bit());
    // The config paths point at an empty directory, so no association comes from there.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", config_.path().toLocal8Bit());
    launches_.clear();
    launcherSucceeds_ = true;
    // As started from the desktop's menu: no terminal.
    hasTerminal_ = false;
    SetTerminalCheck([this] { return hasTerminal_; });
    // The stub only records the call and returns launcherSucceeds_, so no program actually runs.
    SetProcessLauncher(
        [this](const QString& program, const QStringList& arguments, const QString& directory) {
            launches_ << Launch{program, arguments, directory};
            return launcherSucceeds_;
        });
}

void TestShell::cleanup() {
    // The real-process tests clear these hooks and then see a real editor and browser run, so
    // clearing restores real launching and the real terminal check for later tests.
    SetProcessLauncher({});
    SetTerminalCheck({});
    qputenv("PATH", savedPath_);
    qputenv("XDG_DATA_HOME", savedDataHome_);
    qputenv("XDG_DATA_DIRS", savedDataDirs_);
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    qputenv("XDG_CONFIG_DIRS", savedConfigDirs_);
}

// Each row gives the file name ShellExecute is asked to open, the two variables, the parameters,
// and the command line expected to start.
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
    // The file name is matched without regard to letter case. The "parameter is no option" row
    // shows that "notepad" without .exe is also accepted.
    QTest::newRow("EDITOR alone, any letter case")
        << "NotePad.EXE" << QByteArray() << QByteArray("mousepad") << "ygox.dat"
        << QStringList{"mousepad", "ygox.dat"};
    QTest::newRow("quoted program path")
        << "notepad.exe" << QByteArray("'/opt/my editor/edit' -x") << QByteArray() << "yzit.dat"
        << QStringList{"/opt/my editor/edit", "-x", "yzit.dat"};
    QTest::newRow("double quotes and backslashes")
        << "notepad.exe" << QByteArray("\"/opt/x y/edit\" --title=\"a \\\"b\\\"\" my\\ ed")
        << QByteArray() << "yjup.dat"
        << QStringList{"/opt/x y/edit", "--title=a \"b\"", "my ed", "yjup.dat"};
    QTest::newRow("nothing expanded")
        << "notepad.exe" << QByteArray("edit $HOME `id` ~") << QByteArray() << "yjup.dat"
        << QStringList{"edit", "$HOME", "`id`", "~", "yjup.dat"};
    // The parameters string becomes exactly one argument, blanks, semicolons and $(...) included.
    QTest::newRow("parameter never split")
        << "notepad.exe" << QByteArray("kate") << QByteArray() << "my notes; rm -rf ~ $(id).txt"
        << QStringList{"kate", "my notes; rm -rf ~ $(id).txt"};
    // A parameter beginning with "-" is prefixed with "./", so the editor cannot read it as an
    // option.
    QTest::newRow("parameter is no option")
        << "notepad" << QByteArray("kate") << QByteArray() << "-rf" << QStringList{"kate", "./-rf"};
    // Empty parameters add no argument at all, not an empty one.
    QTest::newRow("no parameter") << "notepad.exe" << QByteArray("kate") << QByteArray() << ""
                                  << QStringList{"kate"};
}

void TestShell::notepadStartsTheUsersEditor() {
    QFETCH(QString, file);
    QFETCH(QByteArray, visual);
    QFETCH(QByteArray, editor);
    QFETCH(QString, parameters);
    QFETCH(QStringList, expected);
    setEditorVariables(visual, editor);

    QVERIFY(ShellExecute(nullptr, "open", file, parameters, work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    // The program and its arguments are compared as one list, so a wrong split or an extra
    // argument fails the row.
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
    QCOMPARE(launches_[0].directory, work_.path());
}

// The three steps share launches_, so its size grows from 1 to 2 and then stays at 2 when nothing
// starts.
void TestShell::notepadFallsBackToTheDesktopDefault() {
    // The desktop's text/plain application, started through gtk-launch.
    nameTextApplication();
    // With gtk-launch on PATH, the desktop file id comes first and the file name second.
    const QString gtkLaunch = writeScript(bin_.path(), "gtk-launch", "exit 0\n");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(launches_[0].program, gtkLaunch);
    QCOMPARE(launches_[0].arguments, (QStringList{"org.example.Notes.desktop", "yvef.dat"}));
    QCOMPARE(launches_[0].directory, work_.path());

    // Known, but no launcher for it: xdg-open starts that application on the file.
    QFile::remove(gtkLaunch);
    // After gtk-launch is removed, xdg-open is the opener and receives only the file.
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 2);
    QCOMPARE(launches_[1].program, xdgOpen);
    QCOMPARE(launches_[1].arguments, QStringList{"yvef.dat"});

    // No application for plain text: nothing starts, not even xdg-open, which would hand the
    // file to a web browser.
    forgetTextApplication();
    // ShellExecute returns false, and the unchanged count shows xdg-open was not tried.
    QVERIFY(!ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), 1));
    QCOMPARE(launches_.size(), 2);
}

// An empty expected list stands for the desktop editor started through gtk-launch. The test fills
// it in because the script's path is known only after it is written.
void TestShell::terminalEditorOnlyWithATerminal_data() {
    QTest::addColumn<QByteArray>("visual");
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QStringList>("expected"); // program and arguments; empty: desktop editor

    const QStringList desktop;
    // A terminal-only editor is recognised by its name, by a full path, by a quoted path, and by
    // options such as -nw or --tty.
    QTest::newRow("vi") << QByteArray("vi") << QByteArray() << false << desktop;
    QTest::newRow("nano in EDITOR") << QByteArray() << QByteArray("nano") << false << desktop;
    QTest::newRow("vim by its path")
        << QByteArray("/usr/bin/vim") << QByteArray() << false << desktop;
    QTest::newRow("quoted path") << QByteArray("'/opt/my tools/nvim' -p") << QByteArray() << false
                                 << desktop;
    QTest::newRow("emacs -nw") << QByteArray("emacs -nw") << QByteArray() << false << desktop;
    QTest::newRow("emacsclient --tty")
        << QByteArray() << QByteArray("emacsclient --tty") << false << desktop;
    QTest::newRow("both need a terminal")
        << QByteArray("vim") << QByteArray("nano") << false << desktop;
    // When VISUAL needs a terminal, a windowed EDITOR is used before the desktop editor.
    QTest::newRow("terminal VISUAL, windowed EDITOR")
        << QByteArray("vim") << QByteArray("kate") << false << QStringList{"kate", "yrux.dat"};
    // Options such as -g or -c, a g-prefixed name, and emacs without -nw mark the editor as one
    // that opens its own window.
    QTest::newRow("vim -g") << QByteArray("vim -g") << QByteArray() << false
                            << QStringList{"vim", "-g", "yrux.dat"};
    QTest::newRow("gvim") << QByteArray("gvim -f") << QByteArray() << false
                          << QStringList{"gvim", "-f", "yrux.dat"};
    QTest::newRow("emacs") << QByteArray() << QByteArray("emacs") << false
                           << QStringList{"emacs", "yrux.dat"};
    QTest::newRow("emacsclient -c") << QByteArray("emacsclient -c") << QByteArray() << false
                                    << QStringList{"emacsclient", "-c", "yrux.dat"};
    // With a terminal, terminal editors are started directly.
    QTest::newRow("vim from a terminal")
        << QByteArray("vim") << QByteArray() << true << QStringList{"vim", "yrux.dat"};
    QTest::newRow("nano from a terminal")
        << QByteArray() << QByteArray("nano") << true << QStringList{"nano", "yrux.dat"};
}

// Started from the desktop, a terminal editor would show nothing and write its screen into our
// output: the desktop's own text editor opens the file instead.
void TestShell::terminalEditorOnlyWithATerminal() {
    QFETCH(QByteArray, visual);
    QFETCH(QByteArray, editor);
    QFETCH(bool, terminal);
    QFETCH(QStringList, expected);
    setEditorVariables(visual, editor);
    // Set before ShellExecute because the stubbed check reads this field when it is called.
    hasTerminal_ = terminal;
    nameTextApplication();
    const QString gtkLaunch = writeScript(bin_.path(), "gtk-launch", "exit 0\n");
    if (expected.isEmpty())
        expected = QStringList{gtkLaunch, "org.example.Notes.desktop", "yrux.dat"};

    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yrux.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
    QCOMPARE(launches_[0].directory, work_.path());
}

// "editor" and other names that lead through links to a terminal editor count as one.
void TestShell::terminalEditorKnownByItsLink() {
    // Only xdg-open is present, so it is the desktop fallback here. The links show that the editor
    // is judged by what a name resolves to: my-editor leads to vim.basic.
    nameTextApplication();
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    const QString vim = writeScript(bin_.path(), "vim.basic", "exit 0\n");
    QVERIFY(QFile::link(vim, bin_.path() + "/my-editor"));
    const QString kate = writeScript(bin_.path(), "kate", "exit 0\n");
    QVERIFY(QFile::link(kate, bin_.path() + "/my-gui-editor"));

    qputenv("EDITOR", "my-editor");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yzit.dat", work_.path(), SW_SHOWNORMAL));
    qputenv("EDITOR", "my-gui-editor");
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yzit.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 2);
    QCOMPARE(launches_[0].program, xdgOpen);
    QCOMPARE(launches_[0].arguments, QStringList{"yzit.dat"});
    // The windowed editor is started under the name given in EDITOR, not under the link's resolved
    // target.
    QCOMPARE(launches_[1].program, "my-gui-editor");
}

// started true means VISUAL runs; false means the file goes to xdg-open because VISUAL matches a
// desktop entry with Terminal=true.
void TestShell::terminalEditorKnownByItsDesktopEntry_data() {
    QTest::addColumn<QByteArray>("visual");
    QTest::addColumn<bool>("started");
    QTest::newRow("entry says Terminal=true") << QByteArray("tui-edit") << false;
    // A full path still matches the entry whose Exec names the bare program.
    QTest::newRow("by its path") << QByteArray("/usr/local/bin/tui-edit") << false;
    QTest::newRow("entry says Terminal=false") << QByteArray("win-edit") << true;
    // Plain dual-edit matches dual-edit.desktop, which has no Terminal line, while "dual-edit
    // --tui" matches the arguments of the terminal entry.
    QTest::newRow("other arguments than the terminal entry") << QByteArray("dual-edit") << true;
    QTest::newRow("arguments of the terminal entry") << QByteArray("dual-edit --tui") << false;
    QTest::newRow("no entry") << QByteArray("some-edit") << true;
}

void TestShell::terminalEditorKnownByItsDesktopEntry() {
    QFETCH(QByteArray, visual);
    QFETCH(bool, started);
    // Each entry is named after its file and then given the Exec and Terminal lines passed in.
    const auto writeEntry = [this](const QString& name, const QByteArray& body) {
        QFile entry(data_.path() + "/applications/" + name);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\n" + body);
    };
    writeEntry("tui-edit.desktop", "Exec=tui-edit %F\nTerminal=true\n");
    writeEntry("win-edit.desktop", "Exec=/usr/bin/win-edit %U\nTerminal=false\n");
    writeEntry("dual-edit.desktop", "Exec=dual-edit %F\n");
    writeEntry("dual-edit-tui.desktop", "Exec=dual-edit --tui %F\nTerminal=true\n");
    nameTextApplication();
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    qputenv("VISUAL", visual);

    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "ygox.dat", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    // For started rows, the expected command is VISUAL split by SplitCommand plus the file, so
    // "dual-edit" gives {dual-edit, ygox.dat}.
    const QStringList expected = started ? SplitCommand(QString::fromUtf8(visual)) << "ygox.dat"
                                         : QStringList{xdgOpen, "ygox.dat"};
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
}

// With neither a usable editor nor a desktop to open text files, nothing starts at all.
void TestShell::terminalEditorWithoutDesktopEditor() {
    // Both editors need a terminal, and init left no desktop entry, gtk-launch or xdg-open, so
    // ShellExecute has no candidate.
    qputenv("VISUAL", "vim");
    qputenv("EDITOR", "nano");
    QVERIFY(!ShellExecute(nullptr, "open", "notepad.exe", "yvef.dat", work_.path(), 1));
    QVERIFY(launches_.isEmpty());
}

// The real check: standard input that is no terminal means none, whatever else the program has.
void TestShell::stdinNotATerminalIsNoTerminal() {
    // With the hook cleared, HasTerminal uses its own check of standard input.
    SetTerminalCheck({});
    // Standard input is saved with dup, replaced by /dev/null with dup2, and put back before the
    // result is verified, so a failing check does not leave later tests reading /dev/null.
    const int saved = dup(STDIN_FILENO);
    const int null = open("/dev/null", O_RDONLY);
    QVERIFY(saved >= 0 && null >= 0);
    dup2(null, STDIN_FILENO);
    const bool terminal = HasTerminal();
    dup2(saved, STDIN_FILENO);
    close(null);
    close(saved);
    QVERIFY(!terminal);
}

// Each row gives BROWSER, the address, and the command expected to start.
void TestShell::addressGoesToTheBrowser_data() {
    QTest::addColumn<QByteArray>("browser");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");

    const QString faq = "https://www.example.org/faqs/kew.txt";
    QTest::newRow("BROWSER command")
        << QByteArray("firefox --new-window") << faq << QStringList{"firefox", "--new-window", faq};
    // %s in BROWSER is replaced by the address and %% becomes one %, so 100%% turns into 100%.
    QTest::newRow("placeholder") << QByteArray("open-it --url=%s --x=100%%") << faq
                                 << QStringList{"open-it", "--url=" + faq, "--x=100%"};
    QTest::newRow("plain http") << QByteArray("lynx") << QString("http://www.example.org/")
                                << QStringList{"lynx", "http://www.example.org/"};
    // The blank is sent as %20, so the address stays one argument even for a browser that splits
    // on blanks.
    QTest::newRow("blank in address stays one argument")
        << QByteArray("lynx") << QString("https://www.example.org/a b.html")
        << QStringList{"lynx", "https://www.example.org/a%20b.html"};
}

void TestShell::addressGoesToTheBrowser() {
    QFETCH(QByteArray, browser);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);
    qputenv("BROWSER", browser);
    // No working directory is passed; only BROWSER decides what runs.
    QVERIFY(ShellExecute(nullptr, "open", address, QString(), QString(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(QStringList{launches_[0].program} + launches_[0].arguments, expected);
}

// Every row must be refused: schemes other than http and https, http without a host, verbs other
// than open, and an empty file.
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
    // A browser and xdg-open are both available, so an empty launch list shows that ShellExecute
    // itself refused the request.
    writeScript(bin_.path(), "xdg-open", "exit 0\n");
    QVERIFY(!ShellExecute(nullptr, verb, file, QString(), work_.path(), SW_SHOWNORMAL));
    QVERIFY(launches_.isEmpty());
}

void TestShell::programsAndDocuments() {
    // Without BROWSER the next entries of the list, then xdg-open, get the address.
    const QString xdgOpen = writeScript(bin_.path(), "xdg-open", "exit 0\n");
    qputenv("BROWSER", "first:second");
    // Every launch fails, so each colon-separated BROWSER entry is tried in turn and then
    // xdg-open; that makes three launches, and the result is false.
    launcherSucceeds_ = false;
    QVERIFY(!ShellExecute(nullptr, "open", "https://www.example.org/", {}, {}, SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 3);
    QCOMPARE(launches_[0].program, "first");
    QCOMPARE(launches_[1].program, "second");
    QCOMPARE(launches_[2].program, xdgOpen);
    launches_.clear();
    // Launches succeed again, so the later steps stop at their first candidate.
    launcherSucceeds_ = true;

    // A program of the working directory runs with the parameters as one argument.
    const QString tool = writeScript(work_.path(), "tool.sh", "exit 0\n");
    // "./tool.sh" is resolved against the working directory to the script's full path, and "a b"
    // is passed unsplit.
    QVERIFY(ShellExecute(nullptr, "open", "./tool.sh", "a b", work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 1);
    QCOMPARE(launches_[0].program, tool);
    QCOMPARE(launches_[0].arguments, QStringList{"a b"});
    QCOMPARE(launches_[0].directory, work_.path());

    // A document goes to the desktop's opener, named relative to the working directory.
    QFile document(work_.path() + "/instruct.txt");
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    // An empty verb is handled like "open" here. The relative name is passed unchanged because the
    // process starts in the working directory.
    QVERIFY(ShellExecute(nullptr, "", "instruct.txt", QString(), work_.path(), SW_SHOWNORMAL));
    QCOMPARE(launches_.size(), 2);
    QCOMPARE(launches_[1].program, xdgOpen);
    QCOMPARE(launches_[1].arguments, QStringList{"instruct.txt"});
    QCOMPARE(launches_[1].directory, work_.path());
}

// The folder name contains the byte 0xE9, which is not valid UTF-8, so the directory must survive
// the trip through DecodeUtf8KeepingBytes byte for byte.
void TestShell::realEditorProcessGetsFileAndDirectory_data() {
    QTest::addColumn<QByteArray>("folder"); // inside the program's directory; empty: itself
    QTest::newRow("plain") << QByteArray();
    QTest::newRow("folder not UTF-8") << QByteArray("caf\xe9");
}

void TestShell::realEditorProcessGetsFileAndDirectory() {
    QFETCH(QByteArray, folder);
    SetProcessLauncher({});
    QTemporaryDir logs;
    const QString log = logs.filePath("editor.log");
    const QString recorder = writeRecorder(logs.path(), "editor.sh", log);
    // Single quotes make the recorder's path one word for the command splitter, even if it
    // contains blanks.
    qputenv("VISUAL", ("'" + recorder + "'").toLocal8Bit());
    // The canonical path is used because it is compared with what pwd prints. The folder is made
    // with POSIX mkdir on raw bytes, and EEXIST is accepted so an existing folder does not fail
    // the row.
    QByteArray directory = QFile::encodeName(QDir(work_.path()).canonicalPath());
    if (!folder.isEmpty()) {
        directory += "/" + folder;
        QVERIFY(::mkdir(directory.constData(), 0700) == 0 || errno == EEXIST);
    }

    // ShellExecute must set the directory only for the new process and leave the test's own
    // current directory unchanged.
    const QString ours = QDir::currentPath();
    QVERIFY(ShellExecute(nullptr, "open", "notepad.exe", "yrux data.dat",
                         DecodeUtf8KeepingBytes(directory), SW_SHOWNORMAL));
    QCOMPARE(QDir::currentPath(), ours);
    // The editor runs as a separate process, so the log is polled for; the recorder's rename means
    // it appears complete.
    QTRY_VERIFY(QFile::exists(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first line holds the folder's exact bytes; the second holds the parameters as one
    // argument, blank included.
    QCOMPARE(file.readAll(), directory + "\nyrux data.dat\n");
    // Only the created folder is removed; QTemporaryDir removes its own directories.
    if (!folder.isEmpty())
        removeTree(DecodeUtf8KeepingBytes(directory));
}

void TestShell::realBrowserProcessGetsTheAddress() {
    SetProcessLauncher({});
    QTemporaryDir logs;
    const QString log = logs.filePath("browser.log");
    const QString recorder = writeRecorder(logs.path(), "browser.sh", log);
    // The recorder becomes BROWSER without quotes, so the log shows exactly the arguments the
    // browser receives.
    qputenv("BROWSER", recorder.toLocal8Bit());

    const QString address = "https://www.example.org/newsletter.html";
    QVERIFY(ShellExecute(nullptr, "open", address, QString(), QString(), SW_SHOWNORMAL));
    QTRY_VERIFY(QFile::exists(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // lines[0] is the working directory from pwd. The address must be the only argument, so there
    // are exactly two lines.
    QCOMPARE(lines.value(1), address);
    QCOMPARE(lines.size(), 2);
}

// Runs the tests with a core application only, with no windowing system needed.
QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
