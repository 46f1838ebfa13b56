// The sound setting and the drop-down value lists as the main window's creation loads them:
// first and later starts, the shared registry key, the reading rule, registry failures, and
// the lists filled from the data file and filled again.
#include "AppFixture.h"
#include "BrowserRegistration.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "RegistryFile.h"
#include "TDBComboBox.h"
#include "TRegistry.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Starts each edition through AppFixture and checks how the main window's creation reads the Sound
// setting and fills the drop-down value lists. On a first start Sound is read from the data file's
// [Settings] section and stored under SettingsPath as the text 1 or 0; on a later start the stored
// value decides and is left unchanged. An integer Sound value or a damaged registry file shows one
// error and leaves sound off, the lists empty and no browser found. ReadStoredSound and
// OpenSettingsKey reach that key directly, ListItems reads the combo boxes back, and ValueListFile
// writes a data file whose lists are known in advance.
const QString SettingsPath = QStringLiteral("\\Software\\Quenderoff\\yKEW\\Settings");

// present stays false when the key or the value is missing; text is filled only for the two string
// types, so an integer value shows here only through type.
struct StoredSound {
    bool present = false;
    TRegDataType type = rdUnknown;
    QString text;
};

StoredSound ReadStoredSound() {
    TRegistry registry;
    StoredSound sound;
    // The key is opened without creating it, so a missing key reads as no value instead of leaving
    // an empty key behind.
    if (!registry.OpenKey(SettingsPath, false) || !registry.ValueExists(QStringLiteral("Sound")))
        return sound;
    sound.present = true;
    sound.type = registry.GetDataType(QStringLiteral("Sound"));
    if (sound.type == rdString || sound.type == rdExpandString)
        sound.text = registry.ReadString(QStringLiteral("Sound"));
    return sound;
}

TRegistry OpenSettingsKey() {
    TRegistry registry;
    // Creates the key when absent; failing to open it aborts the whole test run.
    if (!registry.OpenKey(SettingsPath, true))
        qFatal("cannot create the settings key");
    return registry;
}

// The items of every value list of the window, by section.
QMap<QString, QStringList> ListItems(const TMainWindow& window) {
    QMap<QString, QStringList> items;
    for (const ValueList& list : window.Edition().ValueLists) {
        // The control's number is whatever follows the first six characters of the list's combo
        // box name, so a name such as XXXXXX12 gives 12.
        const auto* box = window.DBEditAs<TDBComboBox>(list.comboBox.mid(6).toInt());
        // A control that is not a TDBComboBox gives the single item <no box>, which can never
        // equal an expected list.
        items.insert(list.section, box ? box->Items().ToStringList() : QStringList{"<no box>"});
    }
    return items;
}

// A data file whose sections are written in lower case, with names out of order and with values
// that must not matter; each list's expected items, sorted.
QString ValueListFile(const TEditionDefinition& edition, QMap<QString, QStringList>& expected) {
    // The data file opens with a comment line and Sound=0, so a start also reads a settings
    // section before the lists.
    QString text = QStringLiteral("; lists\n[Settings]\nSound=0\n");
    int n = 0;
    for (const ValueList& list : edition.ValueLists) {
        ++n;
        // The tag is the section's first three letters and n the list's position, so no two lists
        // share items; a list at position 2 in a section starting Col gets zeta Col, Alpha Col and
        // beta Col 2.
        const QString tag = list.section.left(3);
        // Sections are written in lower case, so the lookup of each section must ignore case.
        text += QStringLiteral("[%1]\n").arg(list.section.toLower());
        // Only the keys become items; the values (empty, "ignored", "x") must have no effect.
        text += QStringLiteral("zeta %1=\nAlpha %1=ignored\nbeta %1 %2=x\n").arg(tag).arg(n);
        // Expected in sorted order: Alpha Col, beta Col 2, zeta Col for the example above, against
        // the file's order zeta, Alpha, beta.
        expected.insert(list.section, {QStringLiteral("Alpha %1").arg(tag),
                                       QStringLiteral("beta %1 %2").arg(tag).arg(n),
                                       QStringLiteral("zeta %1").arg(tag)});
    }
    // A section of no list, which must not turn up in any box.
    return text + QStringLiteral("[Unrelated]\nstray=1\n");
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstStart_data();
    void firstStart();
    void laterStartIgnoresDataFile_data();
    void laterStartIgnoresDataFile();
    void storedSound_data();
    void storedSound();
    void nonTextSoundFails_data();
    void nonTextSoundFails();
    void malformedRegistryFile();

    void valueLists_data();
    void valueLists();
    void reloadReplacesLists_data();
    void reloadReplacesLists();
    void missingDataFileGivesEmptyLists();

private:
    static void AddEditionRows();
};

void TestSettings::init() {
    ProcessConfigHome();
    // Removing the ykew folder under the config home clears what earlier starts stored, so the
    // next start behaves as a first one; laterStartIgnoresDataFile also calls this between its
    // passes.
    QDir(ProcessConfigHome() + QStringLiteral("/ykew")).removeRecursively();
}

void TestSettings::AddEditionRows() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode)) << edition;
}

void TestSettings::firstStart_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("dataFile"); // empty: no file at all
    QTest::addColumn<bool>("sound");
    // On a first start a whole number other than zero, hex included, turns sound on, as do -1 and
    // 0x10; a word such as yes, or a missing [Settings] section, leaves it off.
    const QList<std::tuple<const char*, QString, bool>> cases = {
        {"no data file", QString(), false},
        {"Sound=1", "[Settings]\nSound=1\n", true},
        {"Sound=0", "[Settings]\nSound=0\n", false},
        {"lower-case section, -1", "[settings]\nsound=-1\n", true},
        {"0x10", "[Settings]\nSound=0x10\n", true},
        {"yes", "[Settings]\nSound=yes\n", false},
        {"no Settings section", "[Publisher]\nSound=1\n", false},
    };
    for (const TEditionDefinition* edition : AllEditions())
        for (const auto& [name, file, sound] : cases)
            QTest::newRow(qPrintable(edition->ProductCode + ": " + name))
                << edition << file << sound;
}

void TestSettings::firstStart() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, dataFile);
    QFETCH(bool, sound);
    AppFixture f(*edition);
    f.WriteTable({});
    if (!dataFile.isEmpty())
        f.WriteDataFile(dataFile);
    f.Start(false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(f.State().SoundFlag, sound);
    const StoredSound stored = ReadStoredSound();
    QVERIFY(stored.present);
    QCOMPARE(stored.type, rdString);
    // Whatever the data file wrote, the stored text is 1 or 0, so Sound=0x10 and Sound=-1 are both
    // stored as 1.
    QCOMPARE(stored.text, sound ? QStringLiteral("1") : QStringLiteral("0"));
}

// The second start may be of another edition (ZIT spells the key "YKEW"): the key is shared,
// so its data file is not consulted.
void TestSettings::laterStartIgnoresDataFile_data() {
    QTest::addColumn<const TEditionDefinition*>("first");
    QTest::addColumn<const TEditionDefinition*>("second");
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode + " twice")) << edition << edition;
    QTest::newRow("RUX then ZIT") << &RUXEdition() << &ZITEdition();
    QTest::newRow("ZIT then GOX") << &ZITEdition() << &GOXEdition();
}

void TestSettings::laterStartIgnoresDataFile() {
    QFETCH(const TEditionDefinition*, first);
    QFETCH(const TEditionDefinition*, second);
    // Two passes with opposite values; the second start's data file always says the other value,
    // so SoundFlag equal to initial shows the stored value won.
    for (const bool initial : {true, false}) {
        init();
        {
            AppFixture f(*first);
            f.WriteTable({});
            f.WriteDataFile(initial ? "[Settings]\nSound=1\n" : "[Settings]\nSound=0\n");
            f.Start(false);
            QCOMPARE(f.State().SoundFlag, initial);
        }
        AppFixture f(*second);
        f.WriteTable({});
        f.WriteDataFile(initial ? "[Settings]\nSound=0\n" : "[Settings]\nSound=1\n");
        f.Start(false);
        QCOMPARE(f.ShownErrors(), QStringList());
        QCOMPARE(f.State().SoundFlag, initial);
        QCOMPARE(ReadStoredSound().text, initial ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void TestSettings::storedSound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("sound");
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("0x10") << "0x10" << false << true;
    // $A counts as a nonzero number here, as 0x10 does; yes, True and the empty text read as off.
    QTest::newRow("$A") << "$A" << false << true;
    QTest::newRow("letters") << "yes" << false << false;
    QTest::newRow("True") << "True" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // An expandable string is read like a plain one.
    QTest::newRow("expandable text") << "1" << true << true;
}

void TestSettings::storedSound() {
    QFETCH(QString, text);
    QFETCH(bool, expand);
    QFETCH(bool, sound);
    TRegistry key = OpenSettingsKey();
    expand ? key.WriteExpandString("Sound", text) : key.WriteString("Sound", text);
    AppFixture f(RUXEdition());
    f.WriteTable({});
    // The data file always says the opposite of the expected flag, so only the stored text can
    // produce it.
    f.WriteDataFile(sound ? "[Settings]\nSound=0\n" : "[Settings]\nSound=1\n");
    f.Start(false);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(f.State().SoundFlag, sound);
    QCOMPARE(ReadStoredSound().text, text); // read, never rewritten
}

void TestSettings::nonTextSoundFails_data() {
    AddEditionRows();
}

void TestSettings::nonTextSoundFails() {
    QFETCH(const TEditionDefinition*, edition);
    // An integer Sound value is not text, which makes the settings read fail.
    OpenSettingsKey().WriteInteger("Sound", 1);
    AppFixture f(*edition);
    f.WriteTable({});
    QMap<QString, QStringList> filled;
    f.WriteDataFile(ValueListFile(*edition, filled));
    // The probe would report a browser, so BrowserFound false shows the browser step never ran.
    SetBrowserProbe([](const QString&) { return true; });
    TMainWindow& w = f.Start(false);
    UseNoBrowser();
    QCOMPARE(f.ShownErrors(), QStringList{"Invalid data type for 'Sound'"});
    QCOMPARE(f.State().SoundFlag, false);
    // The data file holds lists, yet every box stays empty: after the failure the lists are not
    // filled.
    for (const QStringList& items : ListItems(w))
        QCOMPARE(items, QStringList());
    QCOMPARE(w.BrowserFound, false);
    // The integer is left in place, not overwritten with text.
    QCOMPARE(ReadStoredSound().type, rdInteger);
    // The steps before the settings are done.
    QCOMPARE(f.State().ProductTitle, edition->ProductTitle);
}

void TestSettings::malformedRegistryFile() {
    const QString path = RegistryFile::DefaultFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // bogus:1 is a value the registry file's reader cannot take, so loading the file fails.
    const QByteArray damaged = "[Software\\Quenderoff\\yKEW\\Settings]\n\"Sound\"=bogus:1\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    AppFixture f(VEFEdition());
    f.WriteTable({});
    QMap<QString, QStringList> filled;
    f.WriteDataFile(ValueListFile(VEFEdition(), filled));
    TMainWindow& w = f.Start(false);
    QCOMPARE(f.ShownErrors().size(), 1);
    // The message must name the file, in either native or forward separators.
    QVERIFY2(f.ShownErrors().first().contains(QDir::toNativeSeparators(path)) ||
                 f.ShownErrors().first().contains(path),
             qPrintable(f.ShownErrors().first()));
    QCOMPARE(f.State().SoundFlag, false);
    for (const QStringList& items : ListItems(w))
        QCOMPARE(items, QStringList());
    QCOMPARE(w.BrowserFound, false);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The damaged file is left byte for byte as it was written.
    QCOMPARE(file.readAll(), damaged);
}

void TestSettings::valueLists_data() {
    AddEditionRows();
}

void TestSettings::valueLists() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({});
    QMap<QString, QStringList> expected;
    f.WriteDataFile(ValueListFile(*edition, expected));
    TMainWindow& w = f.Start(false);
    QCOMPARE(f.ShownErrors(), QStringList());
    // Every section is found though written in lower case, values are ignored, items come sorted,
    // and [Unrelated] feeds no box.
    QCOMPARE(ListItems(w), expected);
}

void TestSettings::reloadReplacesLists_data() {
    AddEditionRows();
}

void TestSettings::reloadReplacesLists() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({});
    QMap<QString, QStringList> expected;
    f.WriteDataFile(ValueListFile(*edition, expected));
    TMainWindow& w = f.Start(false);

    // The user drops each list's first entry and adds one; the first list loses its section.
    QString text;
    QMap<QString, QStringList> reloaded;
    for (const ValueList& list : edition->ValueLists) {
        // The first list gets no section in the new file, so a clearing reload must leave it
        // empty.
        if (&list == &edition->ValueLists.first()) {
            reloaded.insert(list.section, {});
            continue;
        }
        QStringList items = expected.value(list.section).mid(1);
        items.append(QStringLiteral("New entry"));
        // Joining with "=\n" puts each item on its own key line: for items beta Col 2, zeta Col
        // and New entry this writes "[Section]\nbeta Col 2=\nzeta Col=\nNew entry=\n".
        text += QStringLiteral("[%1]\n%2=\n").arg(list.section, items.join(QStringLiteral("=\n")));
        // Sorted without regard to case, as the boxes hold them: beta Col 2, New entry, zeta Col.
        items.sort(Qt::CaseInsensitive);
        reloaded.insert(list.section, items);
    }
    f.WriteDataFile(text);

    w.LoadValueLists(true);
    QCOMPARE(ListItems(w), reloaded);
    // A second clearing reload gives the same items, so none are doubled.
    w.LoadValueLists(true);
    QCOMPARE(ListItems(w), reloaded);

    // Without clearing nothing is removed: the old entries stay beside the file's.
    f.WriteDataFile(ValueListFile(*edition, expected));
    w.LoadValueLists(false);
    for (const ValueList& list : edition->ValueLists) {
        const QStringList items = ListItems(w).value(list.section);
        // Only presence is checked, so items of both the reload and the rewritten file may come in
        // any order.
        for (const QString& item : reloaded.value(list.section) + expected.value(list.section))
            QVERIFY2(items.contains(item), qPrintable(list.section + ": " + item));
    }
}

void TestSettings::missingDataFileGivesEmptyLists() {
    AppFixture f(GOXEdition());
    f.WriteTable({});
    // With no data file at all, no error is shown.
    TMainWindow& w = f.Start(false);
    QCOMPARE(f.ShownErrors(), QStringList());
    for (const QStringList& items : ListItems(w))
        QCOMPARE(items, QStringList());
    // A clearing reload with the file still missing leaves every box empty too.
    w.LoadValueLists(true);
    for (const QStringList& items : ListItems(w))
        QCOMPARE(items, QStringList());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
