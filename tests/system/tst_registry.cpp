// The registry: the per-user registry file, TRegistry, TRegIniFile, the classes root's browser
// key, and the reading of settings texts as integers.
#include "BrowserRegistration.h"
#include "DesktopFixture.h"
#include "RegistryError.h"
#include "RegistryFile.h"
#include "StrToIntDef.h"
#include "TRegIniFile.h"
#include "TRegistry.h"
#include "TableFixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <memory>

using namespace ykew;
using ykew::fixture::fileBytes;
using ykew::fixture::writeFileBytes;

// An opaque declaration of a scoped enum is already a complete type, so it can be registered here
// as a metatype for the data column of handEditedLinesAreKept_data before its enumerators are
// listed.
enum class Write;
Q_DECLARE_METATYPE(Write)

namespace {

// Backslash-separated key path below the current-user root; the tests keep their settings in its
// Settings subkey.
const QString kSettingsKey = QStringLiteral("Software\\Quenderoff\\yKEW");

// The message of the ERegistryException that `action` raises; empty when it raises none.
template <typename Action> QString ErrorOf(Action&& action) {
    // Only ERegistryException is caught, so any other exception escapes to the test framework. An
    // action that succeeds yields an empty message, which never equals the non-empty messages the
    // tests expect.
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.Message();
    }
    return QString();
}

// Puts a text value into the settings subkey the way another program would have stored it.
void StoreSound(RegValueType type, const QString& text) {
    TRegistry registry;
    // Opened with create set, so the Settings key is made if it is missing; a failing QVERIFY here
    // marks the test failed but returns only from this helper.
    QVERIFY(registry.OpenKey(kSettingsKey + QStringLiteral("\\Settings"), true));
    if (type == RegValueType::String)
        registry.WriteString(QStringLiteral("Sound"), text);
    else
        registry.WriteExpandString(QStringLiteral("Sound"), text);
}

} // namespace

// Tests for the registry emulation. init gives each test an empty temporary configuration home, so
// no test sees another test's registry file.
class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void strToIntDef_data();
    void strToIntDef();
    void defaultFilePathFollowsXdgConfigHome();

    void firstOpenCreatesKey();
    void keyNamesIgnoreCase();
    void keyPaths();
    void readBool_data();
    void readBool();
    void readBoolOfDwordFails();
    void textRoundTrip_data();
    void textRoundTrip();
    void numbersRoundTrip();
    void fileKeepsEveryTypeAndKey();
    void writesKeepOtherProgramsChanges();
    void handEditedLinesAreKept_data();
    void handEditedLinesAreKept();
    void symlinkedFileIsWrittenThrough();

    void damagedFileIsReportedAndKept_data();
    void damagedFileIsReportedAndKept();
    void unreadableFileIsReported();
    void unwritableFileFailsToSetData();
    void unwritableDirectoryFailsToCreateKey();
    void readOnlyFileFailsToSetData();

    void browserKey_data();
    void browserKey();
    void defaultBrowserProbe_data();
    void defaultBrowserProbe();

private:
    // Where the registry file must lie given the XDG_CONFIG_HOME that init sets: the ykew
    // directory under it.
    QString RegistryPath() const { return dir_->path() + QStringLiteral("/ykew/registry.txt"); }

    // Held by pointer so that init can make, and cleanup delete, a new directory for every test.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestRegistry::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Points the registry file at this test's directory; any test that changes the variable again
    // is undone by the next init.
    qputenv("XDG_CONFIG_HOME", dir_->path().toLocal8Bit());
    // Clears any browser probe a test installed, here and in cleanup, so browserKey's probe cannot
    // reach another test.
    SetBrowserProbe({});
}

void TestRegistry::cleanup() {
    SetBrowserProbe({});
    dir_.reset();
}

// The rows pin down these rules: blanks may lead but not trail, and a sign is allowed before
// decimal digits and before '$' but not before '0x'. Hex reads all 32 bits as two's complement,
// and a decimal value must fit int exactly; anything else gives the default.
void TestRegistry::strToIntDef_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    const int d = -7; // the default, told apart from every value below
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("double zero") << "00" << 0;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("plus zero") << "+0" << 0;
    QTest::newRow("plus sign") << "+12" << 12;
    QTest::newRow("leading zeros") << "000000000000000000012" << 12;
    // Leading blanks are skipped before the sign, but no blank may follow the sign.
    QTest::newRow("leading blank") << " 5" << 5;
    QTest::newRow("leading blanks and sign") << "   -5" << -5;
    QTest::newRow("trailing blank") << "5 " << d;
    QTest::newRow("blank between sign and digits") << "- 5" << d;
    QTest::newRow("word") << "yes" << d;
    QTest::newRow("True") << "True" << d;
    QTest::newRow("empty") << "" << d;
    QTest::newRow("blank only") << " " << d;
    QTest::newRow("sign only") << "-" << d;
    QTest::newRow("decimal point") << "1.5" << d;
    QTest::newRow("exponent") << "1e3" << d;
    // Only ASCII digits count; a digit of another script is not a number.
    QTest::newRow("other script digit") << QString(QChar(0x0663)) << d;
    // Both 0x and 0X start hex, but only at the very start, with no blank or sign before them.
    QTest::newRow("0x lower") << "0x10" << 16;
    QTest::newRow("0X upper") << "0X1F" << 31;
    QTest::newRow("0x alone") << "0x" << d;
    QTest::newRow("0x bad digits") << "0xZZ" << d;
    QTest::newRow("0x then blank") << "0x 1" << d;
    QTest::newRow("blank before 0x") << " 0x10" << d;
    QTest::newRow("sign before 0x") << "-0x10" << d;
    // '$' also starts hex and, unlike 0x, may follow a minus: -$10 is -16.
    QTest::newRow("dollar") << "$1F" << 31;
    QTest::newRow("minus dollar") << "-$10" << -16;
    QTest::newRow("dollar alone") << "$" << d;
    QTest::newRow("dollar bad digit") << "$G" << d;
    // Hex values of up to 32 bits wrap into int, so $80000000 is INT_MIN; a 33rd bit, as in
    // 0x100000000, gives the default.
    QTest::newRow("hex all bits") << "0xFFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "$80000000" << INT_MIN;
    QTest::newRow("hex overflow") << "0x100000000" << d;
    // Decimal bounds are exact: one past either end, or a far larger value, gives the default
    // rather than wrapping.
    QTest::newRow("largest") << "2147483647" << INT_MAX;
    QTest::newRow("largest plus one") << "2147483648" << d;
    QTest::newRow("smallest") << "-2147483648" << INT_MIN;
    QTest::newRow("smallest minus one") << "-2147483649" << d;
    QTest::newRow("far overflow") << "99999999999999999999" << d;
}

void TestRegistry::strToIntDef() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    // -7 is the same default the data rows call d.
    QCOMPARE(StrToIntDef(text, -7), expected);
}

// An XDG_CONFIG_HOME that is empty or not absolute is ignored in favour of .config under the home
// directory.
void TestRegistry::defaultFilePathFollowsXdgConfigHome() {
    QCOMPARE(RegistryFile::DefaultFilePath(), RegistryPath());
    const QString fallback = QDir::homePath() + QStringLiteral("/.config/ykew/registry.txt");
    // qputenv with an empty value sets the variable to empty rather than removing it, so it is the
    // empty case that is checked.
    qputenv("XDG_CONFIG_HOME", "");
    QCOMPARE(RegistryFile::DefaultFilePath(), fallback);
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    QCOMPARE(RegistryFile::DefaultFilePath(), fallback);
}

// Constructing TRegIniFile creates the registry file but not the Settings subkey. Reading a
// missing value gives the default, and WriteBool then stores false as the text 0 with string type;
// a later WriteBool of true reads back as the text 1.
void TestRegistry::firstOpenCreatesKey() {
    QVERIFY(!QFile::exists(RegistryPath()));
    {
        TRegIniFile settings(kSettingsKey);
        QVERIFY(QFile::exists(RegistryPath()));
        QVERIFY(!settings.OpenKey(QStringLiteral("Settings"), false));
        QCOMPARE(settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true),
                 true);
        settings.WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false);
    }
    TRegistry registry;
    QVERIFY(registry.KeyExists(kSettingsKey));
    QVERIFY(registry.OpenKey(kSettingsKey + QStringLiteral("\\Settings"), false));
    QCOMPARE(registry.GetDataType(QStringLiteral("Sound")), rdString);
    QCOMPARE(registry.ReadString(QStringLiteral("Sound")), QStringLiteral("0"));

    TRegIniFile later(kSettingsKey);
    QVERIFY(later.OpenKey(QStringLiteral("Settings"), false));
    later.WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true);
    QCOMPARE(later.ReadString(QStringLiteral("Settings"), QStringLiteral("Sound"), QString()),
             QStringLiteral("1"));
    TStrings names;
    // Section names match regardless of case.
    later.ReadSection(QStringLiteral("settings"), names);
    QCOMPARE(names.lines(), QStringList{QStringLiteral("Sound")});
    // A missing section leaves names empty, so ReadSection replaces the list's contents rather
    // than adding to them.
    later.ReadSection(QStringLiteral("Missing"), names);
    QCOMPARE(names.Count(), 0);
}

// Key and value names match regardless of case: a differently spelt key opens the same key, and a
// differently spelt write changes the same value. The file keeps the spelling each name was first
// created with.
void TestRegistry::keyNamesIgnoreCase() {
    // A temporary TRegIniFile writes true before the differently spelt one opens the key.
    TRegIniFile(kSettingsKey).WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true);

    TRegIniFile zit(QStringLiteral("Software\\Quenderoff\\YKEW"));
    QVERIFY(zit.OpenKey(QStringLiteral("settings"), false));
    QCOMPARE(zit.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false), true);
    zit.WriteBool(QStringLiteral("SETTINGS"), QStringLiteral("SOUND"), false);
    QCOMPARE(TRegIniFile(kSettingsKey)
                 .ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true),
             false);

    // One key, spelt as first created.
    const QString text = QString::fromUtf8(fileBytes(RegistryPath()));
    QCOMPARE(text.count(QStringLiteral("[Software\\Quenderoff\\yKEW]")), 1);
    QCOMPARE(text.count(QStringLiteral("[Software\\Quenderoff\\yKEW\\Settings]")), 1);
    QVERIFY(text.contains(QStringLiteral("\"Sound\"=sz:\"0\"")));
    QVERIFY(!text.contains(QStringLiteral("YKEW")));
    QVERIFY(!text.contains(QStringLiteral("SOUND")));
}

// OpenKey with a relative path descends from the current key and ignores a trailing backslash,
// while a leading backslash starts from the root. From Software, 'a\b' is found as a relative path
// regardless of case, but '\A' names a root key that does not exist.
void TestRegistry::keyPaths() {
    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("Software\\A"), true));
    QVERIFY(registry.OpenKey(QStringLiteral("B\\"), true));
    QCOMPARE(registry.CurrentPath(), QStringLiteral("Software\\A\\B"));
    QVERIFY(registry.OpenKey(QStringLiteral("\\Software"), false));
    QCOMPARE(registry.CurrentPath(), QStringLiteral("Software"));
    QVERIFY(registry.KeyExists(QStringLiteral("a\\b")));
    QVERIFY(!registry.KeyExists(QStringLiteral("\\A")));
    TStrings names;
    registry.GetKeyNames(names);
    QCOMPARE(names.lines(), QStringList{QStringLiteral("A")});

    // The doubled backslash leaves an empty name between x and y. OpenKey refuses it, CreateKey
    // raises with the path as given, and not even x is created.
    QVERIFY(!registry.OpenKey(QStringLiteral("x\\\\y"), true));
    QCOMPARE(ErrorOf([&] { registry.CreateKey(QStringLiteral("x\\\\y")); }),
             QStringLiteral("Failed to create key x\\\\y"));
    QVERIFY(!registry.KeyExists(QStringLiteral("x")));
    // CloseKey returns to the root, so the relative lookup below starts there.
    registry.CloseKey();
    QCOMPARE(registry.CurrentPath(), QString());
    QVERIFY(registry.KeyExists(QStringLiteral("Software\\A\\B")));
}

// Rows with a word pass false as the default, so they only show that such text does not read as
// true. Empty text gives the default either way, as do a missing value and a missing key.
void TestRegistry::readBool_data() {
    QTest::addColumn<int>("type"); // -1: no value, -2: no section
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    const int sz = int(RegValueType::String);
    QTest::newRow("1") << sz << "1" << false << true;
    QTest::newRow("-1") << sz << "-1" << false << true;
    QTest::newRow("0") << sz << "0" << true << false;
    // Text is read as a number by the StrToIntDef rules: 0x10 is 16, which is nonzero, so true.
    QTest::newRow("0x10") << sz << "0x10" << false << true;
    QTest::newRow("letters") << sz << "yes" << false << false;
    QTest::newRow("True") << sz << "True" << false << false;
    QTest::newRow("empty, default false") << sz << "" << false << false;
    QTest::newRow("empty, default true") << sz << "" << true << true;
    // Expandable text is read like plain text.
    QTest::newRow("expandable text") << int(RegValueType::ExpandString) << "1" << false << true;
    QTest::newRow("no value, default false") << -1 << "" << false << false;
    QTest::newRow("no value, default true") << -1 << "" << true << true;
    QTest::newRow("no section") << -2 << "" << true << true;
}

void TestRegistry::readBool() {
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    // A type of -1 creates the Settings key with no Sound value; -2 writes nothing, so the key is
    // absent.
    if (type >= 0)
        StoreSound(RegValueType(type), text);
    else if (type == -1)
        QVERIFY(TRegistry().OpenKey(kSettingsKey + QStringLiteral("\\Settings"), true));
    TRegIniFile settings(kSettingsKey);
    QCOMPARE(settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), defaultValue),
             expected);
}

// Values are not converted between text and numbers. A DWORD cannot be read as text by ReadBool,
// ReadString or TRegIniFile, and a string cannot be read as an integer; a missing value raises
// from ReadInteger.
void TestRegistry::readBoolOfDwordFails() {
    TRegistry registry;
    QVERIFY(registry.OpenKey(kSettingsKey + QStringLiteral("\\Settings"), true));
    registry.WriteInteger(QStringLiteral("Sound"), 1);
    QCOMPARE(registry.GetDataType(QStringLiteral("Sound")), rdInteger);
    QCOMPARE(registry.ReadInteger(QStringLiteral("Sound")), 1);

    const QString invalid = QStringLiteral("Invalid data type for 'Sound'");
    TRegIniFile settings(kSettingsKey);
    QCOMPARE(ErrorOf([&] { settings.ReadBool("Settings", "Sound", false); }), invalid);
    QCOMPARE(ErrorOf([&] { settings.ReadString("Settings", "Sound", QString()); }), invalid);
    QCOMPARE(ErrorOf([&] { registry.ReadString("Sound"); }), invalid);

    registry.WriteString(QStringLiteral("Name"), QStringLiteral("1"));
    QCOMPARE(ErrorOf([&] { registry.ReadInteger("Name"); }),
             QStringLiteral("Invalid data type for 'Name'"));
    QCOMPARE(ErrorOf([&] { registry.ReadInteger("Missing"); }),
             QStringLiteral("Failed to get data for 'Missing'"));
    // Unlike ReadInteger just above, ReadString gives an empty string for a missing value instead
    // of raising.
    QCOMPARE(registry.ReadString(QStringLiteral("Missing")), QString());
}

// Texts made of the file's own syntax: quotes, backslashes, control characters, key brackets,
// comment and value lines, and escape sequences. Characters beyond Latin-1 are included, among
// them one outside the Basic Multilingual Plane.
void TestRegistry::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("plain") << "plain text";
    QTest::newRow("quote and backslash") << "say \"hi\" to C:\\dir\\";
    QTest::newRow("control characters") << "line\nbreak\ttab\rreturn\x01\x7f";
    QTest::newRow("looks like a key") << "[Software\\Quenderoff]";
    QTest::newRow("looks like a comment") << "; not a comment";
    QTest::newRow("looks like a value") << "\"Sound\"=sz:\"1\"";
    QTest::newRow("escape lookalike") << "\\x41\\\"";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("äöü € 漢字 😀");
}

// Each text is written both as a string and as an expandable string, with the text also inside the
// value names, so names and data both pass through the file's quoting. The writing TRegistry is
// gone before a new one reads.
void TestRegistry::textRoundTrip() {
    QFETCH(QString, text);
    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(QStringLiteral("Software\\Texts"), true));
        registry.WriteString(QStringLiteral("plain ") + text, text);
        registry.WriteExpandString(QStringLiteral("expand ") + text, text);
    }
    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("Software\\Texts"), false));
    QCOMPARE(registry.GetDataType(QStringLiteral("plain ") + text), rdString);
    QCOMPARE(registry.ReadString(QStringLiteral("plain ") + text), text);
    QCOMPARE(registry.GetDataType(QStringLiteral("expand ") + text), rdExpandString);
    QCOMPARE(registry.ReadString(QStringLiteral("expand ") + text), text);
    TStrings names;
    registry.GetValueNames(names);
    // Two names means neither value was lost or merged; for the empty text the names are 'plain '
    // and 'expand ', each keeping its trailing blank.
    QCOMPARE(names.Count(), 2);
}

// Integers are stored as dword values of eight hex digits in two's complement, so -1 is ffffffff;
// INT_MAX and INT_MIN check both ends of the range.
void TestRegistry::numbersRoundTrip() {
    const QList<int> numbers = {0, 1, -1, 42, INT_MAX, INT_MIN};
    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(QStringLiteral("Software\\Numbers"), true));
        for (int n : numbers)
            registry.WriteInteger(QString::number(n), n);
    }
    TRegistry registry;
    QVERIFY(registry.OpenKey(QStringLiteral("Software\\Numbers"), false));
    for (int n : numbers)
        QCOMPARE(registry.ReadInteger(QString::number(n)), n);
    QVERIFY(QString::fromUtf8(fileBytes(RegistryPath()))
                .contains(QStringLiteral("\"-1\"=dword:ffffffff")));
}

// Uses RegistryFile directly. Each value type listed, and a key with no values of its own, survive
// Save and a fresh Load unchanged, and the reloaded file produces the same text.
void TestRegistry::fileKeepsEveryTypeAndKey() {
    RegistryFile written(RegistryPath());
    written.CreateKey(QStringLiteral("Empty\\Child"));
    // CreateKey returns the key's name as stored, which SetValue then takes.
    const QString key = written.CreateKey(QStringLiteral("Software\\Types"));
    // The initialisers fill name, type, text, number and bytes in that order; each value type sets
    // only the field it uses.
    const QList<RegistryValue> values = {
        {QStringLiteral("Text"), RegValueType::String, QStringLiteral("a \"b\""), 0, {}},
        {QStringLiteral("Path"), RegValueType::ExpandString, QStringLiteral("%HOME%\\x"), 0, {}},
        {QStringLiteral("Count"), RegValueType::DWord, {}, 0x2a, {}},
        {QStringLiteral("Big"), RegValueType::QWord, {}, 0xFFFFFFFFFFFFFFFFull, {}},
        {QStringLiteral("Blob"), RegValueType::Binary, {}, 0, QByteArray("\x00\xff\x7a", 3)},
        {QStringLiteral("None"), RegValueType::Binary, {}, 0, {}},
    };
    for (const RegistryValue& value : values)
        QVERIFY(written.SetValue(key, value));
    // An empty key name puts the value at the root, above every key.
    QVERIFY(
        written.SetValue(QString(), {QStringLiteral("AtRoot"), RegValueType::String, "r", 0, {}}));
    written.Save();

    RegistryFile read(RegistryPath());
    read.Load();
    // Looked up in lower case: key names match regardless of case, and the values come back in the
    // order written.
    QCOMPARE(read.Values(QStringLiteral("software\\types")), values);
    QCOMPARE(read.Values(QString()).size(), 1);
    QVERIFY(read.KeyExists(QStringLiteral("Empty\\Child")));
    // Empty exists only as Child's parent, yet it is listed as a subkey of the root.
    QCOMPARE(read.SubKeyNames(QString()), (QStringList{"Empty", "Software"}));
    QCOMPARE(read.ToText(), written.ToText());

    const QString text = QString::fromUtf8(fileBytes(RegistryPath()));
    // A string is written as sz: with its quotes escaped by backslashes, a dword as eight hex
    // digits, and binary as comma-separated byte pairs.
    QVERIFY(text.contains(QStringLiteral("[Software\\Types]\n\"Text\"=sz:\"a \\\"b\\\"\"\n")));
    QVERIFY(text.contains(QStringLiteral("\"Count\"=dword:0000002a\n")));
    QVERIFY(text.contains(QStringLiteral("\"Blob\"=binary:00,ff,7a\n")));
    // After Save, no registry.txt.tmp is left beside the file.
    QVERIFY(!QDir(dir_->path() + QStringLiteral("/ykew"))
                 .entryList(QDir::Files)
                 .contains("registry.txt.tmp"));
}

// Each write keeps what another TRegistry wrote in the meantime. Second writes first; then first
// writes, with its key opened earlier; a reader sees both values.
void TestRegistry::writesKeepOtherProgramsChanges() {
    TRegistry first;
    TRegistry second;
    QVERIFY(first.OpenKey(QStringLiteral("Software\\Shared"), true));
    QVERIFY(second.OpenKey(QStringLiteral("Software\\Shared"), false));
    second.WriteString(QStringLiteral("Second"), QStringLiteral("2"));
    first.WriteString(QStringLiteral("First"), QStringLiteral("1"));

    TRegistry reader;
    QVERIFY(reader.OpenKey(QStringLiteral("Software\\Shared"), false));
    QCOMPARE(reader.ReadString(QStringLiteral("First")), QStringLiteral("1"));
    QCOMPARE(reader.ReadString(QStringLiteral("Second")), QStringLiteral("2"));
}

// What the program writes into a file edited by hand.
enum class Write { SoundOn, RootValue, NewKey };

// The rows pin down how a save edits a hand-written file. A changed value's line is rewritten in
// place without its surrounding blanks, while writing the same value again leaves the line as it
// was. CRLF line ends are kept, and with a value named twice the later line changes. A new value
// goes after the key's last value, ahead of any comment before the next key.
void TestRegistry::handEditedLinesAreKept_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Write>("write");
    QTest::addColumn<QByteArray>("after");
    const QByteArray settings = "[Software\\Quenderoff\\yKEW\\Settings]";
    QTest::newRow("changed in its place") << QByteArray("; kept by hand\n\n" + settings +
                                                        "\n  \"Sound\"=sz:\"0\"  \n\n"
                                                        "[Software\\Other]\n\"X\"=dword:1\n")
                                          << Write::SoundOn
                                          << QByteArray("; kept by hand\n\n" + settings +
                                                        "\n\"Sound\"=sz:\"1\"\n\n"
                                                        "[Software\\Other]\n\"X\"=dword:1\n");
    QTest::newRow("same value written again")
        << QByteArray(settings + "\n  \"sound\"=sz:\"1\"  \n") << Write::SoundOn
        << QByteArray(settings + "\n  \"sound\"=sz:\"1\"  \n");
    QTest::newRow("line ends of the other system")
        << QByteArray(settings + "\r\n\"Sound\"=sz:\"0\"\r\n") << Write::SoundOn
        << QByteArray(settings + "\r\n\"Sound\"=sz:\"1\"\r\n");
    QTest::newRow("value named twice: the later line")
        << QByteArray(settings + "\n\"Sound\"=sz:\"0\"\n\"SOUND\"=sz:\"0\"\n") << Write::SoundOn
        << QByteArray(settings + "\n\"Sound\"=sz:\"0\"\n\"Sound\"=sz:\"1\"\n");
    QTest::newRow("added after the key's last line")
        << QByteArray(settings + "\n\"Other\"=sz:\"x\"\n; next\n[Software\\Other]\n")
        << Write::SoundOn
        << QByteArray(settings + "\n\"Other\"=sz:\"x\"\n\"Sound\"=sz:\"1\"\n; next\n"
                                 "[Software\\Other]\n");
    // The child's header already makes Settings exist, so only Settings' own header is added, at
    // the end, with no headers for the keys above it.
    QTest::newRow("key made by its child's line")
        << QByteArray("[Software\\Quenderoff\\yKEW\\Settings\\Deeper]\n") << Write::SoundOn
        << QByteArray("[Software\\Quenderoff\\yKEW\\Settings\\Deeper]\n" + settings +
                      "\n\"Sound\"=sz:\"1\"\n");
    // A line break is added before appending. Software exists through [Software\Other], so headers
    // are added only from Quenderoff down.
    QTest::newRow("keys added, no last line break")
        << QByteArray("; mine\n[Software\\Other]\n\"X\"=sz:\"y\"") << Write::SoundOn
        << QByteArray("; mine\n[Software\\Other]\n\"X\"=sz:\"y\"\n[Software\\Quenderoff]\n"
                      "[Software\\Quenderoff\\yKEW]\n" +
                      settings + "\n\"Sound\"=sz:\"1\"\n");
    // Bytes that are not UTF-8 in other lines are kept as they are.
    QTest::newRow("bytes not UTF-8 elsewhere")
        << QByteArray("; caf\xe9\n[Software\\Caf\xe9]\n\"Name\"=sz:\"\xff\"\n" + settings +
                      "\n\"Sound\"=sz:\"0\"\n")
        << Write::SoundOn
        << QByteArray("; caf\xe9\n[Software\\Caf\xe9]\n\"Name\"=sz:\"\xff\"\n" + settings +
                      "\n\"Sound\"=sz:\"1\"\n");
    // A root value goes above the first key, after the comment and blank line that precede it.
    QTest::newRow("root value above the first key")
        << QByteArray("; top\n\n[K]\n") << Write::RootValue
        << QByteArray("; top\n\n\"R\"=sz:\"r\"\n[K]\n");
    // A new empty key is added at the end of the file, after the trailing comment.
    QTest::newRow("new key below the others")
        << QByteArray("; top\n[K]\n\"v\"=sz:\"1\"\n\n; end\n") << Write::NewKey
        << QByteArray("; top\n[K]\n\"v\"=sz:\"1\"\n\n; end\n[K\\New]\n");
}

// A save changes the lines of the values and keys it changes, and no other line.
void TestRegistry::handEditedLinesAreKept() {
    QFETCH(QByteArray, before);
    QFETCH(Write, write);
    QFETCH(QByteArray, after);
    // The file is written before any registry object exists, so the write below starts from these
    // exact bytes.
    writeFileBytes(RegistryPath(), before);
    switch (write) {
    case Write::SoundOn:
        TRegIniFile(kSettingsKey)
            .WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true);
        break;
    case Write::RootValue: {
        RegistryFile file(RegistryPath());
        file.Load();
        // An empty key name sets the value at the root.
        QVERIFY(file.SetValue(QString(), {QStringLiteral("R"), RegValueType::String, "r", 0, {}}));
        file.Save();
        break;
    }
    case Write::NewKey:
        QVERIFY(TRegistry().OpenKey(QStringLiteral("K\\New"), true));
        break;
    }
    // A whole-file byte comparison, so any change to another line fails.
    QCOMPARE(fileBytes(RegistryPath()), after);
}

// A registry kept elsewhere and linked in stays linked, and the file it names changes.
void TestRegistry::symlinkedFileIsWrittenThrough() {
    const QString shared = dir_->path() + QStringLiteral("/shared/registry.txt");
    writeFileBytes(shared, "; shared\n");
    QVERIFY(QDir().mkpath(QFileInfo(RegistryPath()).path()));
    // The relative link target resolves from the ykew directory to the shared file.
    QVERIFY(QFile::link(QStringLiteral("../shared/registry.txt"), RegistryPath()));

    TRegIniFile(kSettingsKey).WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true);

    // symLinkTarget gives the absolute target, so this shows the link was not replaced by a
    // regular file.
    QCOMPARE(QFileInfo(RegistryPath()).symLinkTarget(), shared);
    // The shared file now ends with the new section; on failure the message shows its contents.
    QVERIFY2(fileBytes(shared).endsWith("[Software\\Quenderoff\\yKEW\\Settings]\n\"Sound\"="
                                        "sz:\"1\"\n"),
             fileBytes(shared).constData());
    QVERIFY(TRegIniFile(kSettingsKey)
                .ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false));
}

void TestRegistry::damagedFileIsReportedAndKept_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");
    QTest::newRow("stray text") << QByteArray("[K]\nthis is not a line\n") << "at line 2";
    QTest::newRow("unknown type") << QByteArray("[K]\n\"v\"=string:\"x\"\n") << "at line 2";
    QTest::newRow("bad number") << QByteArray("\n[K]\n\"v\"=dword:1234567Z\n") << "at line 3";
    QTest::newRow("number too long") << QByteArray("\"v\"=dword:123456789\n") << "at line 1";
    QTest::newRow("no closing quote") << QByteArray("[K]\n\"v\"=sz:\"x\n") << "at line 2";
    QTest::newRow("text after the value") << QByteArray("\"v\"=sz:\"x\" more\n") << "at line 1";
    QTest::newRow("unknown escape") << QByteArray("\"v\"=sz:\"\\q\"\n") << "at line 1";
    QTest::newRow("empty key name") << QByteArray("[K\\\\L]\n") << "at line 1";
    QTest::newRow("key without bracket") << QByteArray("[K\n") << "at line 1";
}

// A damaged file raises the same error, naming the file and the line, from the TRegIniFile
// constructor, OpenKey and KeyExists. Writes raise it under a line naming the value or key, and
// the file keeps its bytes.
void TestRegistry::damagedFileIsReportedAndKept() {
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    writeFileBytes(RegistryPath(), content);

    // The lambda only constructs TRegIniFile, so it is the constructor that reads the file and
    // raises.
    const QString error = ErrorOf([] { TRegIniFile settings(kSettingsKey); });
    QVERIFY2(error.contains(RegistryPath()) && error.contains(where), qPrintable(error));

    TRegistry registry;
    QVERIFY(error == ErrorOf([&] { registry.OpenKey(QStringLiteral("K"), true); }));
    QVERIFY(error == ErrorOf([&] { registry.KeyExists(QStringLiteral("K")); }));
    // A write names the value or key, and then why the file could not take it.
    QCOMPARE(ErrorOf([&] { registry.WriteString("v", "new"); }),
             QStringLiteral("Failed to set data for 'v'\n") + error);
    QCOMPARE(ErrorOf([&] { registry.CreateKey("Other"); }),
             QStringLiteral("Failed to create key Other\n") + error);
    QCOMPARE(fileBytes(RegistryPath()), content);
}

void TestRegistry::unreadableFileIsReported() {
    // mkpath makes the registry path itself a directory, so it cannot be read as a file.
    QVERIFY(QDir().mkpath(RegistryPath()));
    const QString error = ErrorOf([] { TRegistry().OpenKey(kSettingsKey, false); });
    QVERIFY2(error.startsWith(QStringLiteral("Cannot read the registry file ") + RegistryPath()),
             qPrintable(error));
    // The directory is left in place.
    QVERIFY(QFileInfo(RegistryPath()).isDir());
}

// Once the file has been read, replacing it with a directory makes writes through TRegIniFile and
// TRegistry raise with both the write failure and the read failure. Reads still give the value
// written before, 0, not the defaults passed.
void TestRegistry::unwritableFileFailsToSetData() {
    TRegIniFile settings(kSettingsKey);
    settings.WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false);
    TRegistry registry;
    QVERIFY(registry.OpenKey(kSettingsKey + QStringLiteral("\\Settings"), false));

    // A directory where the file was: it can be neither read again nor replaced.
    QVERIFY(QFile::remove(RegistryPath()));
    QVERIFY(QDir().mkpath(RegistryPath()));
    const QString failed = QStringLiteral("Failed to set data for 'Sound'\nCannot read the "
                                          "registry file %1: it is a directory.")
                               .arg(RegistryPath());
    QCOMPARE(ErrorOf([&] { settings.WriteBool("Settings", "Sound", true); }), failed);
    QCOMPARE(ErrorOf([&] { registry.WriteString("Sound", "1"); }), failed);
    // What comes back is the earlier false, not the default true.
    QCOMPARE(settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true), false);
    QCOMPARE(registry.ReadString(QStringLiteral("Sound")), QStringLiteral("0"));
    QVERIFY(QFileInfo(RegistryPath()).isDir());
}

// With the configuration home a regular file, the TRegIniFile constructor does not raise; the key
// reads as missing and the bool as its default. WriteBool fails at creating Settings, before any
// value is set.
void TestRegistry::unwritableDirectoryFailsToCreateKey() {
    // The configuration directory is a regular file, so nothing can be made below it.
    const QString blocker = dir_->path() + QStringLiteral("/config");
    writeFileBytes(blocker, "not a directory");
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());

    TRegIniFile settings(kSettingsKey);
    QVERIFY(!settings.OpenKey(QStringLiteral("Settings"), false));
    QCOMPARE(settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false), false);
    const QString cause = QStringLiteral("\nCannot create the directory %1/ykew.").arg(blocker);
    QCOMPARE(ErrorOf([&] { settings.WriteBool("Settings", "Sound", false); }),
             QStringLiteral("Failed to create key Settings") + cause);

    TRegistry registry;
    QVERIFY(!registry.OpenKey(QStringLiteral("Software\\A"), true));
    QCOMPARE(ErrorOf([&] { registry.CreateKey("Software\\A"); }),
             QStringLiteral("Failed to create key Software\\A") + cause);
    // The blocking file keeps its content.
    QCOMPARE(fileBytes(blocker), QByteArray("not a directory"));
}

// A registry file marked read-only is not replaced: the write fails and says why.
void TestRegistry::readOnlyFileFailsToSetData() {
    TRegIniFile settings(kSettingsKey);
    settings.WriteBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false);
    const QByteArray before = fileBytes(RegistryPath());
    // Owner and group may read, but nobody may write.
    QVERIFY(QFile::setPermissions(RegistryPath(), QFile::ReadOwner | QFile::ReadGroup));

    QCOMPARE(ErrorOf([&] { settings.WriteBool("Settings", "Sound", true); }),
             QStringLiteral("Failed to set data for 'Sound'\nCannot write the registry file %1: "
                            "the file is read-only.")
                 .arg(RegistryPath()));
    TRegistry registry;
    // Creating a key fails with the same cause.
    QCOMPARE(ErrorOf([&] { registry.CreateKey("Software\\New"); }),
             QStringLiteral("Failed to create key Software\\New\nCannot write the registry file "
                            "%1: the file is read-only.")
                 .arg(RegistryPath()));
    // Neither failure changed the file, and the value read back is still false.
    QCOMPARE(fileBytes(RegistryPath()), before);
    QCOMPARE(settings.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true), false);
}

// Every combination of http and https being registered with a browser.
void TestRegistry::browserKey_data() {
    QTest::addColumn<bool>("http");
    QTest::addColumn<bool>("https");
    QTest::newRow("both schemes") << true << true;
    QTest::newRow("https only") << false << true;
    QTest::newRow("http only") << true << false;
    QTest::newRow("no browser") << false << false;
}

// Under the classes root, keys come from the browser probe rather than the file. A registered
// scheme has shell\open\command and its ancestors, matched regardless of case, but no path below
// command and none that skips shell. The root exists in every row, and nothing can be created or
// written there.
void TestRegistry::browserKey() {
    QFETCH(bool, http);
    QFETCH(bool, https);
    QStringList asked;
    SetBrowserProbe([&](const QString& scheme) {
        asked.append(scheme);
        return scheme == QLatin1String("http") ? http : https;
    });
    TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    QCOMPARE(registry.RootKey(), HKEY_CLASSES_ROOT);
    QCOMPARE(registry.OpenKey(QStringLiteral("\\http\\shell\\open\\command"), false), http);
    QCOMPARE(registry.OpenKey(QStringLiteral("\\https\\shell\\open\\command"), false), https);
    // The two OpenKey calls asked the probe once per scheme, in order.
    QCOMPARE(asked, (QStringList{"http", "https"}));
    QCOMPARE(registry.KeyExists(QStringLiteral("\\HTTP\\Shell")), http);
    QCOMPARE(registry.KeyExists(QStringLiteral("\\HTTPS\\Shell\\Open")), https);
    QVERIFY(!registry.KeyExists(QStringLiteral("\\ftp\\shell\\open\\command")));
    QVERIFY(!registry.KeyExists(QStringLiteral("\\https\\shell\\open\\command\\more")));
    QVERIFY(!registry.KeyExists(QStringLiteral("\\https\\open")));
    QVERIFY(registry.KeyExists(QStringLiteral("\\")));

    // Read only: nothing can be made or written.
    QVERIFY(!registry.OpenKey(QStringLiteral("\\mailto"), true));
    QCOMPARE(ErrorOf([&] { registry.CreateKey("\\ftp"); }),
             QStringLiteral("Failed to create key \\ftp"));
    // Writing a value with an empty name raises too.
    QCOMPARE(ErrorOf([&] { registry.WriteString("", "x"); }),
             QStringLiteral("Failed to set data for ''"));
    // Reading the unnamed value gives empty text without raising.
    QCOMPARE(registry.ReadString(QString()), QString());
    TStrings names;
    // CloseKey returns to the root, whose subkeys are the registered schemes, http before https.
    registry.CloseKey();
    registry.GetKeyNames(names);
    QStringList schemes;
    if (http)
        schemes.append("http");
    if (https)
        schemes.append("https");
    QCOMPARE(names.lines(), schemes);
    // Only a registered https has shell, and its single subkey is open.
    QCOMPARE(registry.OpenKey(QStringLiteral("\\https\\shell"), false), https);
    if (https) {
        registry.GetKeyNames(names);
        QCOMPARE(names.lines(), QStringList{"open"});
    }

    // Back on the current-user root, the path starts empty and no class-root key is seen; the
    // registry file was never created, so the class-root queries did not touch it.
    registry.SetRootKey(HKEY_CURRENT_USER);
    QCOMPARE(registry.CurrentPath(), QString());
    QVERIFY(!registry.KeyExists(QStringLiteral("\\http")));
    QVERIFY(!QFile::exists(RegistryPath()));
}

// `asToday`: the rows where xdg-utils, run here, must give the same answer (KDE's own setting
// needs kreadconfig5, which a test machine does not have).
void TestRegistry::defaultBrowserProbe_data() {
    QTest::addColumn<QByteArray>("browser"); // null: unset
    QTest::addColumn<QByteArray>("desktop"); // $XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("files");  // path, text, ...
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("asToday");

    // A null QByteArray, which the browser column reads as unset.
    const QByteArray none;
    const QString web = QStringLiteral("share/applications/web.desktop");
    // A minimal application entry whose MimeType line lists the given types; with none, the line
    // is empty.
    const auto desktopFile = [](const QString& mimeTypes) {
        return QStringLiteral("[Desktop Entry]\nType=Application\nExec=browser %u\nMimeType=") +
               mimeTypes + u'\n';
    };
    // A mimeapps.list that names web.desktop as the default for one type.
    const auto defaults = [](const QString& mimeType) {
        return QStringLiteral("[Default Applications]\n%1=web.desktop;\n").arg(mimeType);
    };
    const QString http = QStringLiteral("http");
    const QString https = QStringLiteral("https");

    // A nonblank BROWSER answers yes for any scheme; a value of blanks only counts as unset.
    QTest::newRow("BROWSER set") << QByteArray("firefox") << none << QStringList() << https << true
                                 << true;
    QTest::newRow("BROWSER blank")
        << QByteArray("  ") << none << QStringList() << http << false << true;
    QTest::newRow("nothing registered") << none << none << QStringList() << http << false << true;
    // An x-scheme-handler default counts only for its own scheme: an http default does not answer
    // https, but an https default does.
    QTest::newRow("http default") << none << none
                                  << QStringList{"config/mimeapps.list",
                                                 defaults("x-scheme-handler/http"), web,
                                                 desktopFile({})}
                                  << http << true << true;
    QTest::newRow("http default, https asked")
        << none << none
        << QStringList{"config/mimeapps.list", defaults("x-scheme-handler/http"), web,
                       desktopFile({})}
        << https << false << false;
    QTest::newRow("https default, https asked")
        << none << none
        << QStringList{"config/mimeapps.list", defaults("x-scheme-handler/https"), web,
                       desktopFile({})}
        << https << true << false;
    // A handler listed in mimeinfo.cache in the applications directory counts as registered.
    QTest::newRow("handler in mimeinfo.cache")
        << none << none
        << QStringList{"share/applications/mimeinfo.cache",
                       "[MIME Cache]\nx-scheme-handler/http=web.desktop;\n"}
        << http << true << true;
    // Under GNOME, an application whose desktop file lists the scheme handler counts, with no
    // default set.
    QTest::newRow("a browser's desktop file")
        << none << QByteArray("GNOME")
        << QStringList{web, desktopFile("text/html;x-scheme-handler/http;x-scheme-handler/https;")}
        << http << true << true;
    // Under Xfce, a WebBrowser line in helpers.rc decides.
    QTest::newRow("Xfce's preferred browser")
        << none << QByteArray("XFCE")
        << QStringList{"config/xfce4/helpers.rc", "TerminalEmulator=xterm\nWebBrowser=firefox\n"}
        << http << true << true;
    QTest::newRow("Xfce without a preferred browser")
        << none << QByteArray("XFCE")
        << QStringList{"config/xfce4/helpers.rc", "TerminalEmulator=xterm\n"} << http << false
        << true;
    // Under KDE, BrowserApplication in kdeglobals counts, and so does a default handler for
    // text/html; under GNOME the same text/html default does not.
    QTest::newRow("KDE's browser application")
        << none << QByteArray("KDE")
        << QStringList{"config/kdeglobals", "[General]\nBrowserApplication=firefox.desktop\n"}
        << https << true << false;
    QTest::newRow("KDE's html handler")
        << none << QByteArray("KDE")
        << QStringList{"config/mimeapps.list", defaults("text/html"), web, desktopFile({})} << http
        << true << true;
    QTest::newRow("an html handler elsewhere")
        << none << QByteArray("GNOME")
        << QStringList{"config/mimeapps.list", defaults("text/html"), web, desktopFile({})} << http
        << false << true;
}

// DefaultBrowserProbe and IsBrowserRegistered must both give the row's answer. For asToday rows,
// when xdg-settings is installed, the answer of the xdg-utils scripts run in the same fixture must
// match as well.
void TestRegistry::defaultBrowserProbe() {
    QFETCH(QByteArray, browser);
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, files);
    QFETCH(QString, scheme);
    QFETCH(bool, expected);
    QFETCH(bool, asToday);

    fixture::DesktopFixture fixture;
    // Writes each path and text pair of the row into the fixture.
    fixture.WriteAll(files);
    fixture.SetEnvironment("BROWSER", browser);
    if (!desktop.isEmpty())
        fixture.SetEnvironment("XDG_CURRENT_DESKTOP", desktop);

    QCOMPARE(DefaultBrowserProbe(scheme), expected);
    QCOMPARE(IsBrowserRegistered(scheme), expected);
    if (!asToday)
        return;
    // The answer xdg-settings and xdg-mime give, asked as the program used to ask them.
    const auto names = [&](const QString& script, const QStringList& arguments) {
        // A script that could not run, or that printed nothing, counts as naming no browser.
        return !fixture.RunXdgUtils(script, arguments).value_or(QString()).isEmpty();
    };
    // Without xdg-settings installed, the comparison with the scripts is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-settings")).isEmpty())
        return;
    // The scripts run only when BROWSER is blank, since || stops at the first true operand.
    const bool today =
        !browser.trimmed().isEmpty() ||
        names(QStringLiteral("xdg-settings"), {"get", "default-web-browser"}) ||
        names(QStringLiteral("xdg-mime"), {"query", "default", "x-scheme-handler/" + scheme});
    QCOMPARE(today, expected);
}

// Only a QCoreApplication is made, since nothing here draws.
QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
