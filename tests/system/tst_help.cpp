// The help file format, the program's real help file, and the Help Topics window.
#include "HelpEngine.h"
#include "HelpFile.h"
#include "HelpViewer.h"
#include "TableFixture.h"
#include "Utf8KeepingBytes.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace ykew;

namespace {

// Finds the topic browser by its object name "topicView", so these tests rely on the viewer giving
// that child this name; findChild returns null when no child has it.
QTextBrowser* topicView(HelpViewer* viewer) {
    return viewer->findChild<QTextBrowser*>(QStringLiteral("topicView"));
}

// Takes the browser's plain text, with the HTML markup stripped, so checks compare the words a
// reader sees rather than the generated tags.
QString shownText(HelpViewer* viewer) {
    return topicView(viewer)->toPlainText();
}

// Counts only top-level widgets that are HelpViewer instances and are visible, which lets a test
// prove that a second command reused one window instead of opening another.
int helpWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<HelpViewer*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

} // namespace

// Covers three areas: the parser fed inline text, the real help file from the resources, and the
// topics window driven through HelpCommand. Window tests share the single viewer that HelpWindow
// returns, so cleanup removes it between tests.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void parsesTopicsBooksAndKeywords();
    void reportsWhatItCannotUnderstand_data();
    void reportsWhatItCannotUnderstand();
    void rendersTopicsAsHtml();
    void indexIsSortedWithoutCase();
    void loadReportsAnUnreadableFile();

    void realHelpFileIsWellFormed();
    void realHelpFileDescribesTheProgram_data();
    void realHelpFileDescribesTheProgram();

    void helpFinderOpensTheTopicsWindow();
    void reinvokingRaisesTheSameWindow();
    void missingFileIsReportedByTheWindow();
    void bareNameIsLookedForBesideProgramThenInCurrentDirectory();
    void folderNotUtf8IsKept();
    void contentsAndIndexShowTopics();
    void windowBelongsToItsOwner();
    void keyboardClosesTheWindow_data();
    void keyboardClosesTheWindow();
    void readAsAWindowWithItsTitle();

private:
    // Set once in initTestCase; every window test opens the real help file through this path.
    QString helpPath_;
    // The whole real help file decoded as UTF-8, used for substring searches and written out as a
    // copy into other folders.
    QString realText_;
};

// QFINDTESTDATA returns an empty string when the file cannot be found; failing here stops the run
// before any test uses an empty path.
void TestHelp::initTestCase() {
    helpPath_ = QFINDTESTDATA("../../resources/help/yKEW.hlp");
    QVERIFY(!helpPath_.isEmpty());
    QFile file(helpPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    realText_ = QString::fromUtf8(file.readAll());
}

// Runs after each test function, and after each data row of a data-driven test, so every test
// starts with no viewer; when none was opened the pointer is null and delete does nothing.
void TestHelp::cleanup() {
    delete HelpWindow();
}

// Takes one text through every directive: a '#' comment line, a CRLF ending on @title, keywords
// split at ';', two @keywords lines that add up, a title with a second bar, and a bare @book that
// ends the current book.
void TestHelp::parsesTopicsBooksAndKeywords() {
    const HelpFile help = HelpFile::Parse(QStringLiteral("# a comment\n"
                                                         "@title Test Help\r\n"
                                                         "@topic top | At the top\n"
                                                         "@keywords alpha;  beta ; alpha\n"
                                                         "Some text.\n"
                                                         "@book First Book\n"
                                                         "@topic one | One\n"
                                                         "@keywords gamma\n"
                                                         "@keywords delta\n"
                                                         "@book Second Book\n"
                                                         "@topic two | Two | with a bar\n"
                                                         "@book\n"
                                                         "@topic three | Three\n"));
    QVERIFY2(help.Problems().isEmpty(), qPrintable(help.Problems().join('\n')));
    QCOMPARE(help.Title(), QStringLiteral("Test Help"));
    // The four topics are top, one, two and three; the comment line and the @book lines create
    // none.
    QCOMPARE(help.Topics().size(), 4);
    // "alpha;  beta ; alpha" gives alpha, beta: blanks around each keyword are trimmed and the
    // repeated one is dropped, keeping first-seen order.
    QCOMPARE(help.Topics()[0].keywords, (QStringList{"alpha", "beta"}));
    // A topic before any @book has an empty book.
    QCOMPARE(help.Topics()[0].book, QString());
    QCOMPARE(help.Topics()[0].body, QStringList{"Some text."});
    QCOMPARE(help.Topics()[1].keywords, (QStringList{"gamma", "delta"}));
    QCOMPARE(help.Topics()[1].book, QStringLiteral("First Book"));
    // Only the first bar splits the id from the title, so "two | Two | with a bar" keeps its
    // second bar in the title.
    QCOMPARE(help.Topics()[2].title, QStringLiteral("Two | with a bar"));
    // The bare "@book" line leaves topic three outside any book.
    QCOMPARE(help.Topics()[3].book, QString());
    // Books lists named books in the order they first appear; the bare @book adds no entry.
    QCOMPARE(help.Books(), (QStringList{"First Book", "Second Book"}));
    QVERIFY(help.Find("two"));
    // Find matches ids by exact case, so "Two" fails although the topic's id is "two".
    QVERIFY(!help.Find("Two"));
}

// Each row holds a text with exactly one problem and the single message expected for it. Lines are
// counted from 1, and a link split over two lines is reported at the line where it starts.
void TestHelp::reportsWhatItCannotUnderstand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("text before any topic") << "stray words\n@topic a | A\n"
                                           << "line 1: text outside a topic";
    QTest::newRow("unknown directive") << "@topic a | A\n@see b\n"
                                       << "line 2: unknown directive @see";
    QTest::newRow("duplicate id") << "@topic a | A\n@topic a | Again\n"
                                  << "line 2: duplicate topic id \"a\"";
    QTest::newRow("invalid id") << "@topic a b | A\n"
                                << "line 1: invalid topic id \"a b\"";
    QTest::newRow("no title") << "@topic a\n"
                              << "line 1: topic \"a\" has no title";
    QTest::newRow("keywords before any topic") << "@keywords x\n"
                                               << "line 1: keywords outside a topic";
    QTest::newRow("link to unknown topic") << "@topic a | A\nSee [[b|B]].\n"
                                           << "line 2: link to unknown topic \"b\"";
    QTest::newRow("link broken over lines") << "@topic a | A\nText\nsee [[b|the\nB]].\n"
                                            << "line 3: link to unknown topic \"b\"";
}

// The whole problem list is compared, so a row also fails if the parser reports any extra problem
// beyond the expected one.
void TestHelp::reportsWhatItCannotUnderstand() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(HelpFile::Parse(text).Problems(), QStringList{problem});
}

// Checks the rendering rules: escaping, indented continuation lines joined to their paragraph, a
// blank line ending a paragraph, "= " headings, "- " list items with continuations, **bold**, both
// link forms, and "| " lines forming a preformatted block.
void TestHelp::rendersTopicsAsHtml() {
    const HelpFile help = HelpFile::Parse(QStringLiteral("@topic a | A & B\n"
                                                         "First line\n"
                                                         "  joins <script>x</script>.\n"
                                                         "\n"
                                                         "= Sub heading\n"
                                                         "- item **one**\n"
                                                         "  goes on\n"
                                                         "- see [[b]] or [[b|the other]]\n"
                                                         "| [Section]\n"
                                                         "|   key=<v>\n"
                                                         "after\n"
                                                         "@topic b | Other \"topic\"\n"));
    QVERIFY2(help.Problems().isEmpty(), qPrintable(help.Problems().join('\n')));
    // TopicHtml looks the topic up by id and renders its title and body.
    const QString html = help.TopicHtml("a");
    QVERIFY2(html.contains("<h2>A &amp; B</h2>"), qPrintable(html));
    // "First line" and the indented "joins ..." make one paragraph joined by a single space, and
    // the script tags come out as escaped text.
    QVERIFY(html.contains("<p>First line joins &lt;script&gt;x&lt;/script&gt;.</p>"));
    QVERIFY(html.contains("<h3>Sub heading</h3>"));
    QVERIFY(html.contains("<li>item <b>one</b> goes on</li>"));
    // A bare [[b]] link takes topic b's title as its text, with the quotes escaped as &quot;.
    QVERIFY(html.contains("<a href=\"topic:b\">Other &quot;topic&quot;</a>"));
    QVERIFY(html.contains("<a href=\"topic:b\">the other</a>"));
    // The list is closed before the pre block opens. The bar and one blank are removed from each
    // "| " line, so "|   key=<v>" keeps two of its three blanks; the pre lines are joined by a
    // newline, and the plain line that follows starts a new paragraph.
    QVERIFY(html.contains("</ul>\n<pre>[Section]\n  key=&lt;v&gt;</pre>\n<p>after</p>"));
    // An unknown id renders as an empty string, not as an error page.
    QCOMPARE(help.TopicHtml("missing"), QString());
}

// Keywords that differ only in case merge into one entry, spelled as first met in file order
// ("beta" and "Alpha" both come from topic a), with topic ids in file order; entries sort ignoring
// case, so "Alpha" precedes "beta".
void TestHelp::indexIsSortedWithoutCase() {
    const HelpFile help = HelpFile::Parse(QStringLiteral("@topic a | A\n@keywords beta; Alpha\n"
                                                         "@topic b | B\n@keywords alpha; Beta\n"
                                                         "@topic c | C\n@keywords Alpha\n"));
    QStringList keywords;
    // Flattens each entry to "keyword:id,id" so that one comparison checks the spelling, the order
    // and the topics of every entry.
    for (const HelpIndexEntry& entry : help.Index())
        keywords << entry.keyword + ':' + entry.topicIds.join(',');
    QCOMPARE(keywords, (QStringList{"Alpha:a,b,c", "beta:a,b"}));
}

// Load returns false and sets the error text for a path that does not exist; a directory path also
// returns false.
void TestHelp::loadReportsAnUnreadableFile() {
    QTemporaryDir dir;
    HelpFile help;
    QString error;
    // The fresh temporary directory is empty, so this file is sure to be absent.
    QVERIFY(!help.Load(dir.filePath("absent.hlp"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!help.Load(dir.path(), &error));
}

// The shipped file must parse with no problems, and every topic must carry keywords, belong to a
// book and render non-empty HTML; the failing topic's id is printed.
void TestHelp::realHelpFileIsWellFormed() {
    HelpFile help;
    QVERIFY(help.Load(helpPath_));
    QVERIFY2(help.Problems().isEmpty(), qPrintable(help.Problems().join('\n')));
    QCOMPARE(help.Title(), QStringLiteral("yKEW Help"));
    for (const HelpTopic& topic : help.Topics()) {
        QVERIFY2(!topic.keywords.isEmpty(), qPrintable(topic.id));
        QVERIFY2(!topic.book.isEmpty(), qPrintable(topic.id));
        QVERIFY2(!help.TopicHtml(topic.id).isEmpty(), qPrintable(topic.id));
    }
}

// Every command and every status text the user meets must be found in the help, texts exactly.
void TestHelp::realHelpFileDescribesTheProgram_data() {
    QTest::addColumn<QString>("text");
    // Entries that hold quotes include them, so a status message must appear in the help inside
    // quotes, spelled exactly as listed here.
    const QStringList texts{"First Record",
                            "Previous Record",
                            "Next Record",
                            "Last Record",
                            "Find Record",
                            "Reset Data Set",
                            "Add Record",
                            "Delete Record",
                            "Edit Record",
                            "Undo Changes",
                            "Save Record",
                            "Duplicate Record",
                            "Copy To Clipboard",
                            "Paste From Clipboard",
                            "Print Record",
                            "Edit Lists",
                            "Reload Lists",
                            "Home Page",
                            "Newsletter",
                            "Newsleter",
                            "FAQ",
                            "Support",
                            "Help Topics",
                            "Read Notices",
                            "About",
                            "Exit",
                            "\"Field not searchable.\"",
                            "\"Already at the begining.\"",
                            "\"No previous record.\"",
                            "\"Already at the end.\"",
                            "\"No next record.\"",
                            "\"Undo or save the current record first.\"",
                            "\"To delete, first go to edit record.\"",
                            "\"Add or edit the current record first.\"",
                            "\"Field not copiable.\"",
                            "\"Invalid selection.\"",
                            "\"Select a destination first.\"",
                            "\"Record duplicated.\"",
                            "\"No web browser configured.\"",
                            "\" Unknow error occurred.\"",
                            "\"Smile, clicking here is good for nothing...!\"",
                            "rec. 7 of 120",
                            "yrux.dat",
                            "yvef.dat",
                            "yjup.dat",
                            "yzit.dat",
                            "ygox.dat",
                            "sections Publisher, Category, Language and Format",
                            "sections Publisher, Subject, Language and Format",
                            "sections Region and Country",
                            "Sound",
                            "Settings",
                            "Lent check box reads \"True\" when ticked and \"False\"",
                            "short date format with a four-digit year",
                            "\"%\"",
                            "\"_\"",
                            "Halvorine 1.3",
                            "Tessamund 1.3",
                            "Orbelline 1.3",
                            "Quistadel 1.3",
                            "Marrowick 1.3"};
    // Each text becomes its own row named by the text itself, so a failure names exactly the text
    // that is missing.
    for (const QString& text : texts)
        QTest::newRow(qPrintable(text)) << text;
}

void TestHelp::realHelpFileDescribesTheProgram() {
    QFETCH(QString, text);
    // A plain substring search over the raw file text, so a text broken across two lines of the
    // file would not be found.
    QVERIFY(realText_.contains(text));
}

void TestHelp::helpFinderOpensTheTopicsWindow() {
    // HELP_FINDER opens the window on the first topic with the Contents tab (index 0) current; the
    // title is "Help Topics: " followed by the file's @title.
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0));
    HelpViewer* viewer = HelpWindow();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Help Topics: yKEW Help"));
    QVERIFY(shownText(viewer).startsWith(QStringLiteral("Welcome to yKEW")));
    QCOMPARE(viewer->findChild<QTabWidget*>("tabs")->currentIndex(), 0);
    auto* contents = viewer->findChild<QTreeWidget*>("contents");
    QCOMPARE(contents->topLevelItem(0)->text(0), QStringLiteral("Getting started"));
    // Closing the program's main window must end the program even while help is open.
    QVERIFY(!viewer->testAttribute(Qt::WA_QuitOnClose));
    // A command value not handled here is refused with false.
    QVERIFY(!HelpCommand(helpPath_, 0x0101, 0));
}

// A second HELP_FINDER returns the same window, leaves its shown topic as it was, and switches
// back to the Contents tab. HELP_QUIT closes the window; QTRY_VERIFY lets the event loop run until
// HelpWindow reports none.
void TestHelp::reinvokingRaisesTheSameWindow() {
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0));
    HelpViewer* first = HelpWindow();
    first->ShowTopic("about");
    first->findChild<QTabWidget*>("tabs")->setCurrentIndex(1);
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0));
    QCOMPARE(HelpWindow(), first);
    QCOMPARE(helpWindowCount(), 1);
    QCOMPARE(first->CurrentTopic(), QStringLiteral("about"));
    QCOMPARE(first->findChild<QTabWidget*>("tabs")->currentIndex(), 0);

    QVERIFY(HelpCommand(helpPath_, HELP_QUIT, 0));
    QTRY_VERIFY(!HelpWindow());
}

// A missing file still opens the window, which shows the message with the full path and disables
// the tabs. The file is read again on each command, so the same window loads it once it exists.
void TestHelp::missingFileIsReportedByTheWindow() {
    QTemporaryDir dir;
    const QString missing = dir.filePath("yKEW.hlp");
    QVERIFY(HelpCommand(missing, HELP_FINDER, 0));
    HelpViewer* viewer = HelpWindow();
    QVERIFY(viewer && viewer->isVisible());
    QVERIFY2(shownText(viewer).startsWith("Cannot open the help file " + missing + "."),
             qPrintable(shownText(viewer)));
    QVERIFY(!viewer->findChild<QTabWidget*>("tabs")->isEnabled());

    // Put in place later, the file is read at the next command.
    QVERIFY(QFile::copy(helpPath_, missing));
    QVERIFY(HelpCommand(missing, HELP_FINDER, 0));
    // The existing window is reused and now holds the loaded file.
    QCOMPARE(HelpWindow(), viewer);
    QVERIFY(viewer->Loaded());
    QVERIFY(shownText(viewer).startsWith(QStringLiteral("Welcome to yKEW")));
}

// For a bare name that exists nowhere, ResolveHelpFile returns the path beside the executable.
// When the name exists only in the current directory, that copy is returned. A path that includes
// a folder comes back unchanged, even when it does not exist.
void TestHelp::bareNameIsLookedForBesideProgramThenInCurrentDirectory() {
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath("ykew-test-absent.hlp");
    QCOMPARE(ResolveHelpFile("ykew-test-absent.hlp"), besideProgram);

    QTemporaryDir dir;
    QVERIFY(QFile::copy(helpPath_, dir.filePath("ykew-test-here.hlp")));
    const QString saved = QDir::currentPath();
    // The current directory belongs to the whole process, so it is restored right after the call,
    // before any check could return early.
    QDir::setCurrent(dir.path());
    const QString found = ResolveHelpFile("ykew-test-here.hlp");
    QDir::setCurrent(saved);
    // Canonical paths are compared, so two spellings of the same folder, such as one reached
    // through a symbolic link, still count as equal.
    QCOMPARE(QFileInfo(found).canonicalFilePath(),
             QFileInfo(dir.filePath("ykew-test-here.hlp")).canonicalFilePath());

    QCOMPARE(ResolveHelpFile(dir.filePath("x/yKEW.hlp")), dir.filePath("x/yKEW.hlp"));
}

// A help file in a folder named on an old disk is found and read, whether it is named with its
// folder or by its bare name in the working directory.
void TestHelp::folderNotUtf8IsKept() {
    QTemporaryDir dir;
    // The folder name contains a byte that is not valid UTF-8 on its own; DecodeUtf8KeepingBytes
    // turns it into a QString that EncodeUtf8KeepingBytes maps back to the same bytes.
    const QString folder = QDir(dir.path()).canonicalPath() + DecodeUtf8KeepingBytes("/caf\xe9");
    const QByteArray folderBytes = EncodeUtf8KeepingBytes(folder);
    // The POSIX mkdir call takes the raw bytes, so the folder on disk has exactly that name, with
    // mode 0700.
    QCOMPARE(::mkdir(folderBytes.constData(), 0700), 0);
    // The scope guard removes the folder on every exit, including an early return from a failed
    // check.
    const auto removal = qScopeGuard([&folder] { fixture::removeTree(folder); });
    const QString file = folder + QStringLiteral("/ykew-test-here.hlp");
    fixture::writeFileBytes(file, realText_.toUtf8());

    QCOMPARE(ResolveHelpFile(file), file);
    const QString saved = QDir::currentPath();
    // chdir takes the raw bytes. The bare name must then resolve to exactly the path built through
    // the byte-keeping decoding, and the window must be able to load it from there.
    QCOMPARE(::chdir(folderBytes.constData()), 0);
    const QString found = ResolveHelpFile(QStringLiteral("ykew-test-here.hlp"));
    QDir::setCurrent(saved);
    QCOMPARE(found, file);
    QVERIFY(HelpCommand(found, HELP_FINDER, 0));
    QVERIFY(HelpWindow()->Loaded());
}

// Tries three ways of changing the shown topic: a click in the contents, typing in the index, and
// following links. The window must first be exposed, so that item rectangles match the real
// geometry on screen.
void TestHelp::contentsAndIndexShowTopics() {
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0));
    HelpViewer* viewer = HelpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));

    // A topic clicked in the contents.
    auto* contents = viewer->findChild<QTreeWidget*>("contents");
    // Searches only the top-level items of column 0; value(0) gives null when no book has this
    // exact text, and the next line checks for that.
    QTreeWidgetItem* book = contents->findItems("Searching", Qt::MatchExactly).value(0);
    QVERIFY(book);
    // The book must be expanded so that its child has a visible rectangle to click.
    book->setExpanded(true);
    QTreeWidgetItem* reset = book->child(2);
    QCOMPARE(reset->text(0), QStringLiteral("Reset Data Set"));
    // The click goes to the viewport, at the centre of the item's rectangle in viewport
    // coordinates.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                      contents->visualItemRect(reset).center());
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("reset-data-set"));
    QVERIFY(shownText(viewer).startsWith(QStringLiteral("Reset Data Set")));

    // A keyword typed into the index.
    viewer->findChild<QTabWidget*>("tabs")->setCurrentIndex(1);
    auto* filter = viewer->findChild<QLineEdit*>("indexFilter");
    auto* index = viewer->findChild<QListWidget*>("indexList");
    filter->setFocus();
    QTest::keyClicks(filter, "wildc");
    QStringList shown;
    // Entries that do not match are hidden, not removed, so the rows are read through isHidden.
    for (int row = 0; row < index->count(); ++row)
        if (!index->item(row)->isHidden())
            shown << index->item(row)->text();
    QCOMPARE(shown, QStringList{"wildcards"});
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("find-record"));
    QVERIFY(shownText(viewer).contains(QStringLiteral("\"ford\" does not find \"Ford\"")));

    // A link followed from the topic.
    emit topicView(viewer)->anchorClicked(QUrl("topic:current-field"));
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("current-field"));
    // A URL with any other scheme leaves the current topic unchanged.
    emit topicView(viewer)->anchorClicked(QUrl("https://example.org/"));
    QCOMPARE(viewer->CurrentTopic(), QStringLiteral("current-field"));
}

// With an owner, the viewer becomes the owner's child but stays a separate window. Deleting the
// owner deletes the viewer with it, and HelpWindow must then report no window, without any call to
// close it.
void TestHelp::windowBelongsToItsOwner() {
    auto* owner = new QWidget;
    owner->show();
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0, owner));
    QVERIFY(HelpWindow());
    QCOMPARE(HelpWindow()->parentWidget(), owner);
    QVERIFY(HelpWindow()->isWindow());
    delete owner;
    QVERIFY(!HelpWindow());
}

void TestHelp::keyboardClosesTheWindow_data() {
    // Holds the object name of the part that gets focus; the same name is looked up with
    // findChild.
    QTest::addColumn<QString>("focus"); // the part of the window that has the keyboard
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape in the contents") << "contents" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Escape in the index") << "indexFilter" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Escape in the topic") << "topicView" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W in the index") << "indexFilter" << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Ctrl+W in the topic") << "topicView" << QKeySequence(Qt::CTRL | Qt::Key_W);
}

// The owner lives in a unique_ptr, so it is deleted on every exit path, taking any viewer it still
// owns with it.
void TestHelp::keyboardClosesTheWindow() {
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    const auto owner = std::make_unique<QWidget>();
    owner->show();
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0, owner.get()));
    HelpViewer* viewer = HelpWindow();
    // Not qWaitForWindowActive: Qt counts the window active while its owner is.
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    // The index filter sits on tab 1, and a widget on a hidden tab cannot take focus, so that tab
    // is made current first.
    if (focus == QLatin1String("indexFilter"))
        viewer->findChild<QTabWidget*>("tabs")->setCurrentIndex(1);
    auto* part = viewer->findChild<QWidget*>(focus);
    part->setFocus();
    // Confirms the keyboard really is in this part before the keys are sent, so the row tests the
    // shortcut from that exact place.
    QCOMPARE(QApplication::focusWidget(), part);
    QTest::keySequence(part, keys);
    // The key must destroy the window, not just hide it, since HelpWindow has to become null.
    QTRY_VERIFY(!HelpWindow());
    // The keyboard goes back to the owner, and another command opens the window again.
    QTRY_COMPARE(QApplication::activeWindow(), owner.get());
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0, owner.get()));
    QVERIFY(HelpWindow() && HelpWindow()->isVisible());
}

// Through accessibility, the viewer must present the Window role and use its window title as its
// name.
void TestHelp::readAsAWindowWithItsTitle() {
    QVERIFY(HelpCommand(helpPath_, HELP_FINDER, 0));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(HelpWindow());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Help Topics: yKEW Help"));
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
