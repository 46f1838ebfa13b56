// The commands that hand work to other programs (Edit Lists, Read Notices, Help Topics, the web
// pages) and Reload Lists, across the five editions: what is started, with which arguments and
// working directory, and what the reload leaves in the drop-down lists and on screen.
#include "AppFixture.h"
#include "BrowserRegistration.h"
#include "GOXEdition.h"
#include "HelpEngine.h"
#include "HelpViewer.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "ShellExecute.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBComboBox.h"
#include "TDataSource.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TScreen.h"
#include "Utf8KeepingBytes.h"
#include "VEFEdition.h"
#include "WebSite.h"
#include "ZITEdition.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// The command placed in VISUAL: the launcher is expected to record this first word as the program,
// and to pass "--new-window" ahead of the file name as the first argument.
const QString EditorProgram = QStringLiteral("ykew-test-editor");
// BROWSER holds this name followed by "%s". webCommands expects exactly one argument, the full
// address, so the "%s" is replaced by the address.
const QString BrowserProgram = QStringLiteral("ykew-test-browser");
// Status-bar text that webCommandsWithoutBrowser expects from every web command when no browser
// was found at start.
const QString NoBrowser = QStringLiteral("No web browser configured.");

// One call the program made to the process launcher, with the program, its argument list and its
// working directory.
struct Launch {
    QString program;
    QStringList arguments;
    QString directory;
};

// A function-local static, so the launcher lambda installed once in initTestCase can reach the
// record without capturing anything. init empties it before every test row, and most tests empty
// it again after Start so that launches made during startup are not counted.
QList<Launch>& launches() {
    static QList<Launch> recorded;
    return recorded;
}

// Drops the "DBEdit" prefix and reads the rest as a number. For example, "DBEdit7" gives 7. A name
// with no digits after the prefix gives 0, because toInt fails.
int controlNumber(const QString& name) {
    return name.mid(QStringLiteral("DBEdit").size()).toInt();
}

// The drop-down box that a value list fills, found by the number at the end of its combo-box
// control name.
TDBComboBox* listBox(TMainWindow& w, const ValueList& list) {
    return w.DBEditAs<TDBComboBox>(controlNumber(list.comboBox));
}

// The data field bound to the named control, or an empty string when no control of the edition has
// that name.
QString fieldOf(const TEditionDefinition& edition, const QString& control) {
    for (const EditionControl& c : edition.EditionControls)
        if (c.name == control)
            return c.dataField;
    return {};
}

// One record whose value-list fields hold a value that is in no list.
QVariantMap recordedRow(const TEditionDefinition& edition) {
    // Each value-list field gets "Kept " plus the first three letters of its section. A section
    // "Colours" gives "Kept Col", which can never be one of the generated keys, so a reload cannot
    // pick it from a list.
    QVariantMap row;
    for (const ValueList& list : edition.ValueLists)
        row.insert(fieldOf(edition, list.comboBox), QStringLiteral("Kept ") + list.section.left(3));
    return row;
}

// A data file with the given key names per section (sections missing from the map are left out).
QString dataFile(const QMap<QString, QStringList>& sections, const QString& sound) {
    // [Settings] with its Sound key always comes first. Sections follow in QMap key order, each
    // key written with an empty value. For example, {"Colours": ["Red"]} with sound "0" gives
    // "[Settings]\nSound=0\n\n[Colours]\nRed=\n".
    QString text = QStringLiteral("[Settings]\nSound=%1\n").arg(sound);
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        text += QStringLiteral("\n[%1]\n").arg(it.key());
        for (const QString& name : it.value())
            text += name + QStringLiteral("=\n");
    }
    return text;
}

// Case-insensitive sort, the order the tests expect a filled list to show. For example, "X Delta",
// "X Alpha", "X Charlie" becomes Alpha, Charlie, Delta. The list is taken by value, so the
// caller's copy keeps its order.
QStringList sorted(QStringList names) {
    names.sort(Qt::CaseInsensitive);
    return names;
}

// What each case writes in place of the first file, and what each section's list shows after.
enum class Change { Added, Changed, Removed, SectionRemoved, FileDeleted, LowerCaseSection };

} // namespace

// Qt Test runs each slot once per data row. initTestCase runs once for the whole run; init and
// cleanup run around every row.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notepadCommands_data();
    void notepadCommands();
    void webCommands_data();
    void webCommands();
    void webCommandsWithoutBrowser_data();
    void webCommandsWithoutBrowser();
    void helpTopics_data();
    void helpTopics();
    void filesBesideAProgramFolderNotUtf8_data();
    void filesBesideAProgramFolderNotUtf8();
    void reloadLists_data();
    void reloadLists();
    void reloadListsWhileEditing_data();
    void reloadListsWhileEditing();
    void handOverCommandsWhileAdding();

private:
    // Adds a single "edition" column with one row per edition, each row named by its product code.
    void AddEditionRows();
};

void TestCommands::AddEditionRows() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode)) << edition;
}

void TestCommands::initTestCase() {
    // The editor and browser commands are set once in the environment for the whole run.
    ProcessConfigHome();
    // Fixed commands stand for the user's editor and browser; the recorder starts neither.
    qputenv("VISUAL", (EditorProgram + QStringLiteral(" --new-window")).toUtf8());
    // With EDITOR removed, VISUAL is the only editor command the environment offers, so every
    // editor launch should show EditorProgram.
    qunsetenv("EDITOR");
    qputenv("BROWSER", (BrowserProgram + QStringLiteral(" %s")).toUtf8());
    // Records each launch and reports success without starting any process. This is the only
    // launcher for the run, so every count below is a count of recorded calls.
    SetProcessLauncher(
        [](const QString& program, const QStringList& arguments, const QString& directory) {
            launches().append({program, arguments, directory});
            return true;
        });
}

void TestCommands::init() {
    launches().clear();
    // Every row starts with the probe reporting a browser. webCommandsWithoutBrowser replaces it
    // before Start to get the opposite.
    SetBrowserProbe([](const QString&) { return true; });
}

void TestCommands::cleanup() {
    UseNoBrowser();
}

void TestCommands::notepadCommands_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("dataFileExists");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        // Edit Lists is run with and without a data file, so starting the editor must not depend
        // on the file being there. Read Notices is only run with one.
        QTest::newRow(code + " Edit Lists") << edition << QStringLiteral("EditLists1") << true;
        QTest::newRow(code + " Edit Lists, no data file")
            << edition << QStringLiteral("EditLists1") << false;
        QTest::newRow(code + " Read Notices") << edition << QStringLiteral("ReadNotices1") << true;
    }
}

void TestCommands::notepadCommands() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, item);
    QFETCH(bool, dataFileExists);
    AppFixture f(*edition);
    f.ClearUserSettings();
    f.WriteTable({});
    if (dataFileExists)
        f.WriteDataFile(dataFile({}, QStringLiteral("0")));
    TMainWindow& w = f.Start();
    // Cleared after Start so that only the two menu commands below are counted.
    launches().clear();

    // The same item is triggered twice. Two launches are expected, so each command starts its own
    // editor.
    TriggerMenuItem(w, item);
    TriggerMenuItem(w, item);

    // The bare name: the editor finds the file through its working directory. Each command
    // starts another editor.
    const QString file =
        item == QLatin1String("EditLists1") ? edition->DataFile : QStringLiteral("instruct.txt");
    QCOMPARE(launches().size(), 2);
    for (const Launch& launch : launches()) {
        QCOMPARE(launch.program, EditorProgram);
        QCOMPARE(launch.arguments, QStringList({QStringLiteral("--new-window"), file}));
        QCOMPARE(launch.directory, f.ProgramDirPath());
    }
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestCommands::webCommands_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("path");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::newRow(code + " Home Page") << edition << QStringLiteral("HomePage1") << "/";
        QTest::newRow(code + " Newsletter")
            << edition << edition->MenuItems.newsletter.name << "/newsletter.html";
        QTest::newRow(code + " FAQ") << edition << QStringLiteral("FAQ1") << "/faqs/kew.txt";
        QTest::newRow(code + " Support")
            << edition << QStringLiteral("Support1") << "/support.html";
    }
}

void TestCommands::webCommands() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, item);
    QFETCH(QString, path);
    // The site root must be a scheme and host with no trailing slash, so that appending a path
    // such as "/" or "/support.html" gives a well-formed address.
    QVERIFY(QRegularExpression(QStringLiteral("^https?://[^/]+$")).match(WebSiteRoot()).hasMatch());
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start();
    QVERIFY(w.BrowserFound);
    launches().clear();
    // Kept so the check below can show that a successful web command leaves the status text alone.
    const QString statusBefore = w.StatusBar()->Panels()[0].Text();

    TriggerMenuItem(w, item);

    QCOMPARE(launches().size(), 1);
    QCOMPARE(launches().at(0).program, BrowserProgram);
    // The whole address is a single argument: root plus path, for example the root followed by
    // "/faqs/kew.txt".
    QCOMPARE(launches().at(0).arguments, QStringList(WebSiteRoot() + path));
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), statusBefore);
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestCommands::webCommandsWithoutBrowser_data() {
    AddEditionRows();
}

void TestCommands::webCommandsWithoutBrowser() {
    QFETCH(const TEditionDefinition*, edition);
    // The probe fails before Start, so the window records that no browser exists.
    SetBrowserProbe([](const QString&) { return false; });
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start();
    QVERIFY(!w.BrowserFound);
    // A browser registered while the program runs is only seen at the next start.
    SetBrowserProbe([](const QString&) { return true; });
    launches().clear();

    for (const QString& item : {QStringLiteral("HomePage1"), edition->MenuItems.newsletter.name,
                                QStringLiteral("FAQ1"), QStringLiteral("Support1")}) {
        // The panel is cleared before each command, so every command must write the message itself
        // rather than leave the previous command's text behind.
        w.StatusBar()->Panels()[0].SetText(QString());
        TriggerMenuItem(w, item);
        QCOMPARE(w.StatusBar()->Panels()[0].Text(), NoBrowser);
    }
    // Nothing is started, even though the probe would now succeed.
    QCOMPARE(launches().size(), 0);
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestCommands::helpTopics_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("helpFileExists");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::newRow(qPrintable(edition->ProductCode + " with help file")) << edition << true;
        QTest::newRow(qPrintable(edition->ProductCode + " without help file")) << edition << false;
    }
}

void TestCommands::helpTopics() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, helpFileExists);
    AppFixture f(*edition);
    f.WriteTable({});
    // ProgramDirPath is joined without a separator, so it already ends with one;
    // filesBesideAProgramFolderNotUtf8 also checks for a trailing "/".
    const QString helpPath = f.ProgramDirPath() + QStringLiteral("yKEW.hlp");
    if (helpFileExists) {
        QFile help(helpPath);
        QVERIFY(help.open(QIODevice::WriteOnly));
        // A minimal help file: a title line and one contents topic.
        help.write("@title yKEW Help\n@topic contents | Contents\nWhat the program does.\n");
    }
    // The bare name is found beside the program.
    TMainWindow& w = f.Start();

    TriggerMenuItem(w, QStringLiteral("HelpTopics1"));

    HelpViewer* viewer = HelpWindow();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->parentWidget(), &w);
    // The viewer opens and is shown either way. Only Loaded tells whether the file was read.
    QCOMPARE(viewer->Loaded(), helpFileExists);
    if (helpFileExists)
        QCOMPARE(QFileInfo(viewer->FilePath()).canonicalFilePath(),
                 QFileInfo(helpPath).canonicalFilePath());
    // A missing file is the help window's to report, never a message box of the program.
    QCOMPARE(f.ShownErrors(), QStringList());
    // Help opens a window inside the program, so no process is launched.
    QCOMPARE(launches().size(), 0);
}

void TestCommands::filesBesideAProgramFolderNotUtf8_data() {
    AddEditionRows();
}

// The data file, the notices and the help file are found in a folder named on an old disk.
void TestCommands::filesBesideAProgramFolderNotUtf8() {
    QFETCH(const TEditionDefinition*, edition);
    // The program folder's name holds a byte that is not valid UTF-8 on its own.
    AppFixture f(*edition, "caf\xe9");
    f.WriteTable({});
    writeFileBytes(f.ProgramDirPath() + QStringLiteral("yKEW.hlp"),
                   "@title yKEW Help\n@topic contents | Contents\nWhat the program does.\n");
    TMainWindow& w = f.Start();
    launches().clear();

    TriggerMenuItem(w, QStringLiteral("EditLists1"));
    TriggerMenuItem(w, QStringLiteral("ReadNotices1"));
    QCOMPARE(launches().size(), 2);
    for (const Launch& launch : launches())
        QVERIFY(EncodeUtf8KeepingBytes(launch.directory).endsWith("/caf\xe9/"));

    const ValueList& list = edition->ValueLists.first();
    // Only the first value list gets a section, holding a single key "Entry".
    f.WriteDataFile(dataFile({{list.section, {QStringLiteral("Entry")}}}, QStringLiteral("0")));
    TriggerMenuItem(w, QStringLiteral("ReloadLists1"));
    QCOMPARE(listBox(w, list)->Items().ToStringList(), QStringList{QStringLiteral("Entry")});

    TriggerMenuItem(w, QStringLiteral("HelpTopics1"));
    QVERIFY(HelpWindow() != nullptr);
    QVERIFY(HelpWindow()->Loaded());
    // Compared directly rather than through canonical paths, so the viewer must keep the folder's
    // bytes exactly as given.
    QCOMPARE(HelpWindow()->FilePath(), f.ProgramDirPath() + QStringLiteral("yKEW.hlp"));
    HelpWindow()->close();
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestCommands::reloadLists_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<Change>("change");
    // Six kinds of change, each run as its own row for every edition.
    const std::pair<const char*, Change> changes[] = {
        {"keys added", Change::Added},
        {"key changed", Change::Changed},
        {"key removed", Change::Removed},
        {"first section removed", Change::SectionRemoved},
        {"file deleted", Change::FileDeleted},
        {"section named in lower case", Change::LowerCaseSection},
    };
    for (const TEditionDefinition* edition : AllEditions())
        for (const auto& [name, change] : changes)
            QTest::newRow(qPrintable(edition->ProductCode + QLatin1Char(' ') + QLatin1String(name)))
                << edition << change;
}

void TestCommands::reloadLists() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(Change, change);
    AppFixture f(*edition);
    f.ClearUserSettings();
    // One record, so every value-list box shows a text that is in none of the lists.
    f.WriteTable({recordedRow(*edition)});
    QMap<QString, QStringList> before;
    for (const ValueList& list : edition->ValueLists)
        before.insert(list.section, {list.section + QStringLiteral(" Delta"),
                                     list.section + QStringLiteral(" Alpha"),
                                     list.section + QStringLiteral(" Charlie")});
    f.WriteDataFile(dataFile(before, QStringLiteral("0")));
    TMainWindow& w = f.Start();
    const bool soundBefore = w.State().SoundFlag;
    // The start must have read Sound=0. The reload later faces Sound=1.
    QVERIFY(!soundBefore);
    for (const ValueList& list : edition->ValueLists)
        QCOMPARE(listBox(w, list)->Items().ToStringList(), sorted(before.value(list.section)));
    // Drop-down lists that no section fills keep what they have.
    QMap<int, QStringList> otherLists;
    // Controls 1 to 12 that are not drop-down boxes are skipped by the null check.
    for (int n = 1; n <= 12; ++n)
        if (TDBComboBox* box = w.DBEditAs<TDBComboBox>(n))
            otherLists.insert(n, box->Items().ToStringList());
    // The value-list boxes are removed from the map, leaving only boxes that no section fills.
    for (const ValueList& list : edition->ValueLists)
        otherLists.remove(controlNumber(list.comboBox));
    // Each value-list box's visible text, which the reload must leave unchanged.
    QMap<QString, QString> shown;
    for (const ValueList& list : edition->ValueLists)
        shown.insert(list.section, listBox(w, list)->Text());

    QMap<QString, QStringList> after = before;
    QString text;
    switch (change) {
    // For section "X": "X Delta Bravo" and "Echo" are added. Sorted, the list becomes Echo, X
    // Alpha, X Charlie, X Delta, X Delta Bravo.
    case Change::Added:
        for (auto& names : after)
            names << names.first() + QStringLiteral(" Bravo") << QStringLiteral("Echo");
        break;
    case Change::Changed:
        for (auto& names : after)
            names[1] = QStringLiteral("Zulu");
        break;
    case Change::Removed:
        for (auto& names : after)
            names.removeAt(0);
        break;
    case Change::SectionRemoved:
        // The first list's section is gone. after.value then yields an empty list, so that box is
        // expected to be emptied.
        after.remove(edition->ValueLists.first().section);
        break;
    case Change::FileDeleted:
        // Every section is missing, so every value-list box is expected to end up empty.
        after.clear();
        break;
    case Change::LowerCaseSection:
        // after is left equal to before. Only the file's section names change case, so the lists
        // must stay the same, which shows sections are matched regardless of case.
        break;
    }
    if (change == Change::LowerCaseSection) {
        QMap<QString, QStringList> lower;
        for (auto it = after.begin(); it != after.end(); ++it)
            lower.insert(it.key().toLower(), it.value());
        // Sound=1 is written in every case, so the final check shows the reload does not read it.
        text = dataFile(lower, QStringLiteral("1"));
    } else {
        text = dataFile(after, QStringLiteral("1"));
    }
    if (change == Change::FileDeleted)
        QVERIFY(QFile::remove(f.ProgramDirPath() + edition->DataFile));
    else
        f.WriteDataFile(text);

    // The reload runs twice. The second run must give the same lists, so entries are replaced and
    // not appended.
    for (int run = 1; run <= 2; ++run) {
        TriggerMenuItem(w, QStringLiteral("ReloadLists1"));
        for (const ValueList& list : edition->ValueLists) {
            TDBComboBox* box = listBox(w, list);
            QCOMPARE(box->Items().ToStringList(), sorted(after.value(list.section)));
            QCOMPARE(box->Text(), shown.value(list.section));
        }
        for (auto it = otherLists.begin(); it != otherLists.end(); ++it)
            QCOMPARE(w.DBEditAs<TDBComboBox>(it.key())->Items().ToStringList(), it.value());
        // The cursor must be back to the default after each reload.
        QCOMPARE(Screen().Cursor(), TCursor::crDefault);
    }
    // The reload reads the value lists only: the sound setting stays as the start made it.
    QCOMPARE(w.State().SoundFlag, soundBefore);
    // The reload must not leave the record set in another state.
    QCOMPARE(w.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestCommands::reloadListsWhileEditing_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("button"); // Edit Record or Add Record
    QTest::addColumn<TDataSetState>("state");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::newRow(qPrintable(edition->ProductCode + " editing"))
            << edition << 9 << TDataSetState::dsEdit;
        QTest::newRow(qPrintable(edition->ProductCode + " adding"))
            << edition << 7 << TDataSetState::dsInsert;
    }
}

void TestCommands::reloadListsWhileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, button);
    QFETCH(TDataSetState, state);
    AppFixture f(*edition);
    f.ClearUserSettings();
    // One record whose value-list fields hold texts that are in no list.
    f.WriteTable({recordedRow(*edition)});
    QMap<QString, QStringList> sections;
    for (const ValueList& list : edition->ValueLists)
        sections.insert(list.section, {QStringLiteral("Old")});
    f.WriteDataFile(dataFile(sections, QStringLiteral("0")));
    TMainWindow& w = f.Start();

    // Enters the state this row names, as the button column describes.
    QTest::mouseClick(w.SpeedButton(button), Qt::LeftButton);
    QCOMPARE(w.MainDataSource().State(), state);
    TDBComboBox* box = listBox(w, edition->ValueLists.first());
    box->setFocus();
    // The check uses "contains" because typing may add to the text the box already showed.
    QTest::keyClicks(box, QStringLiteral("Typed"));
    const QString typed = box->Text();
    QVERIFY2(typed.contains(QLatin1String("Typed")), qPrintable(typed));

    for (auto& names : sections)
        names = QStringList{QStringLiteral("New")};
    // Every section's single key changes from "Old" to "New" while the record is still being
    // edited or added.
    f.WriteDataFile(dataFile(sections, QStringLiteral("0")));
    TriggerMenuItem(w, QStringLiteral("ReloadLists1"));

    // The reload must keep the edit or insert state, the typed text and the focus, and still
    // refill every list.
    QCOMPARE(w.MainDataSource().State(), state);
    QCOMPARE(box->Text(), typed);
    QVERIFY(box->hasFocus());
    for (const ValueList& list : edition->ValueLists)
        QCOMPARE(listBox(w, list)->Items().ToStringList(), QStringList(QStringLiteral("New")));
    QCOMPARE(f.ShownErrors(), QStringList());
}

// No command that hands work to another program waits for the record to be saved or undone.
void TestCommands::handOverCommandsWhileAdding() {
    // Uses only the RUX edition.
    AppFixture f(RUXEdition());
    f.WriteTable({});
    TMainWindow& w = f.Start();
    // Add Record, as in reloadListsWhileEditing, so the record set is in insert state.
    QTest::mouseClick(w.SpeedButton(7), Qt::LeftButton);
    QCOMPARE(w.MainDataSource().State(), TDataSetState::dsInsert);
    const QString status = w.StatusBar()->Panels()[0].Text();
    launches().clear();

    // Four commands are triggered while the record is unsaved.
    for (const QString& item : {QStringLiteral("EditLists1"), QStringLiteral("ReadNotices1"),
                                QStringLiteral("HomePage1"), QStringLiteral("HelpTopics1")})
        TriggerMenuItem(w, item);

    // Three launches are expected: the editor twice and the browser once. Help Topics opens its
    // own window instead of a process.
    QCOMPARE(launches().size(), 3);
    QVERIFY(HelpWindow() && HelpWindow()->isVisible());
    QCOMPARE(w.MainDataSource().State(), TDataSetState::dsInsert);
    // The status text is unchanged, so no command asked for the record to be saved or undone.
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), status);
    QCOMPARE(f.ShownErrors(), QStringList());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
