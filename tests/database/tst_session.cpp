// The session's aliases and their configuration file: round trip, names without regard to case,
// damaged, read-only, hand-edited, symlinked and non-UTF-8 files, paths the file cannot hold,
// and many aliases.
#include "DatabaseError.h"
#include "TSession.h"
#include "TableFixture.h"
#include "Utf8KeepingBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// The text of the engine error that `action` raises; empty when it raises none.
template <typename Action> QString ErrorOf(Action&& action) {
    // Only EDBEngineError is caught, so any other exception escapes and fails the test instead of
    // reading as an empty message; callers tell "no error" from "error" by comparing against the
    // empty string.
    try {
        action();
    } catch (const EDBEngineError& error) {
        return error.Message();
    }
    return QString();
}

} // namespace

// Qt Test runs each private slot as a test function and calls init() before every one of them, and
// before every data row of a data-driven test.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    // All test functions share the one temporary directory held by temp_, so init() deletes the
    // configuration file left by the previous test and each test starts with no file at all.
    void init() {
        QVERIFY(temp_.isValid());
        configFile_ = useConfigHome(temp_.path());
        QFile::remove(configFile_);
    }

    void defaultPathFollowsXdgConfigHome();
    void missingFileReadsAsEmpty();
    void aliasRoundTripThroughTheFile();
    void namesIgnoreCase();
    void modifyReplacesParameters();
    // Each _data slot fills rows whose columns QFETCH reads in the test function of the same name,
    // which then runs once per row.
    void malformedFile_data();
    void malformedFile();
    void badParametersAreRefused();
    void pathWithLineBreakIsRefused_data();
    void pathWithLineBreakIsRefused();
    void handEditedLinesAreKept_data();
    void handEditedLinesAreKept();
    void symlinkedFileIsWrittenThrough();
    void unknownAlias();
    void seesWhatAnotherProgramSaved();
    void readOnlyFileIsNotReplaced();
    void bytesThatAreNotUtf8AreKept_data();
    void bytesThatAreNotUtf8AreKept();
    void duplicateAmongManyAliases();

private:
    // Lives as long as the test object, so its directory, and any folders tests make in it,
    // persist across test functions.
    QTemporaryDir temp_;
    QString configFile_;
};

// The default path is the configuration home that init() set up plus "/ykew/aliases.cfg", and a
// session built without a path uses exactly the file init() returned.
void TestSession::defaultPathFollowsXdgConfigHome() {
    QCOMPARE(TSession::DefaultConfigFilePath(), temp_.path() + "/ykew/aliases.cfg");
    QCOMPARE(TSession().ConfigFilePath(), configFile_);
}

// The list is filled with "stale" first, to show that GetAliasNames empties the list rather than
// appending to it; reading a missing file must also not create it.
void TestSession::missingFileReadsAsEmpty() {
    TSession session(configFile_);
    TStrings names;
    names.Add("stale");
    session.GetAliasNames(names);
    QCOMPARE(names.Count(), 0);
    QVERIFY(!QFile::exists(configFile_));
}

// The inner scope ends the first session before the file is read back, so only what SaveConfigFile
// wrote is checked.
void TestSession::aliasRoundTripThroughTheFile() {
    {
        TSession session(configFile_);
        session.AddStandardAlias("YKEW", "/opt/yrux/", "PARADOX");
        session.AddStandardAlias("Other", "/srv/data", "PARADOX");
        session.SaveConfigFile();
    }
    const QByteArray text = fileBytes(configFile_);
    QVERIFY(text.startsWith(';'));
    // Each alias is a bracketed header followed by one KEY=VALUE line per parameter, with the
    // trailing slash of the path kept as given.
    QVERIFY(text.contains("[YKEW]\nPATH=/opt/yrux/\nDEFAULT DRIVER=PARADOX\n"));
    // Hidden files are counted too, so a save must leave no temporary or backup file beside the
    // configuration file.
    QVERIFY(QDir(temp_.path() + "/ykew").entryList(QDir::Files | QDir::Hidden).size() == 1);

    TSession again(configFile_);
    TStrings names;
    again.GetAliasNames(names);
    // Names come back in the order they were added, with their case as written.
    QCOMPARE(names.lines(), QStringList({"YKEW", "Other"}));
    TStrings params;
    again.GetAliasParams("YKEW", params);
    QCOMPARE(params.lines(), QStringList({"PATH=/opt/yrux/", "DEFAULT DRIVER=PARADOX"}));
    QCOMPARE(again.AliasPath("Other"), QString("/srv/data"));
}

// "ykew" clashes with "YKEW" and is refused, while lookups in any case still find the alias first
// added under "YKEW".
void TestSession::namesIgnoreCase() {
    TSession session(configFile_);
    session.AddStandardAlias("YKEW", "/a/", "PARADOX");
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.AddStandardAlias("ykew", "/b/", "PARADOX"));
    TStrings names;
    session.GetAliasNames(names);
    QCOMPARE(names.IndexOf("ykew"), 0);
    QCOMPARE(session.AliasPath("Ykew"), QString("/a/"));
}

// The parameters are read as DEFAULT DRIVER, PATH=/old, ENABLE BCD; Set(0) overwrites DEFAULT
// DRIVER, so the stored list becomes PATH=/new/, PATH=/old, ENABLE BCD=FALSE, and AliasPath takes
// the first PATH, giving /new/.
void TestSession::modifyReplacesParameters() {
    writeFileBytes(configFile_, "[YKEW]\nDEFAULT DRIVER=PARADOX\nPATH=/old\nENABLE BCD=FALSE\n");
    TSession session(configFile_);
    TStrings params;
    session.GetAliasParams("YKEW", params);
    params.Set(0, "PATH=/new/");
    // The lowercase name still finds the alias that was stored as "YKEW".
    session.ModifyAlias("ykew", params);
    session.SaveConfigFile();
    TSession again(configFile_);
    TStrings stored;
    again.GetAliasParams("YKEW", stored);
    QCOMPARE(stored.lines(), QStringList({"PATH=/new/", "PATH=/old", "ENABLE BCD=FALSE"}));
    QCOMPARE(again.AliasPath("YKEW"), QString("/new/"));
}

// Every row is a file that must be refused on reading; the last two show that a name repeated in
// another case counts as given twice.
void TestSession::malformedFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("parameter before any alias") << QByteArray("PATH=/x\n[YKEW]\n");
    QTest::newRow("line without =") << QByteArray("[YKEW]\nPATH /x\n");
    QTest::newRow("unclosed section") << QByteArray("[YKEW\nPATH=/x\n");
    QTest::newRow("alias twice") << QByteArray("[YKEW]\nPATH=/x\n[ykew]\nPATH=/y\n");
    QTest::newRow("alias twice, letters beyond ASCII")
        << QByteArray("[Zo\xc3\xab]\nPATH=/x\n[ZO\xc3\x8b]\nPATH=/y\n");
}

void TestSession::malformedFile() {
    QFETCH(QByteArray, content);
    writeFileBytes(configFile_, content);
    TSession session(configFile_);
    TStrings names;
    const QString message = ErrorOf([&] { session.GetAliasNames(names); });
    // The refusal must name the file, so a user knows which file to repair.
    QVERIFY2(message.contains(configFile_), qPrintable(message));
    // Nothing the session does afterwards may replace the file with less than it holds.
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.AddStandardAlias("YKEW2", "/z/", "PARADOX"));
    // After a failed read, saving fails as well, and the damaged bytes stay exactly as they were
    // written.
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.SaveConfigFile());
    QCOMPARE(fileBytes(configFile_), content);
}

// A name containing "]\n[" or a path containing a line break would add a section of its own to the
// file, and a parameter without '=' cannot be read back; each is refused, so only YKEW is saved.
void TestSession::badParametersAreRefused() {
    TSession session(configFile_);
    session.AddStandardAlias("YKEW", "/a/", "PARADOX");
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.AddStandardAlias("X]\n[Y", "/b/", "PARADOX"));
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.AddStandardAlias("Z", "/b\n[Y]", "PARADOX"));
    TStrings params;
    params.Add("PATH=/a/");
    params.Add("no equals sign");
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.ModifyAlias("YKEW", params));
    session.SaveConfigFile();
    TSession again(configFile_);
    TStrings names;
    again.GetAliasNames(names);
    QCOMPARE(names.lines(), QStringList({"YKEW"}));
}

// "shown" is how the path reads in the error: each line break appears as the replacement
// character, and in the last row the byte kept by DecodeUtf8KeepingBytes shows as one as well, so
// "caf" is followed by two of them.
void TestSession::pathWithLineBreakIsRefused_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString unreadable(QChar::ReplacementCharacter);
    QTest::newRow("added, line feed") << true << "/tmp/new\nfolder/"
                                      << "/tmp/new" + unreadable + "folder/";
    QTest::newRow("modified, carriage return") << false << "/tmp/new\rfolder/"
                                               << "/tmp/new" + unreadable + "folder/";
    QTest::newRow("modified, beside a byte not UTF-8")
        << false << DecodeUtf8KeepingBytes("/tmp/caf\xe9\n/")
        << "/tmp/caf" + unreadable + unreadable + "/";
}

// The file holds one parameter a line: a folder whose name holds a line break is refused with
// its name, and the file is left as it was.
void TestSession::pathWithLineBreakIsRefused() {
    QFETCH(bool, adding);
    QFETCH(QString, path);
    QFETCH(QString, shown);
    const QByteArray content = "[OTHER]\nPATH=/x/\n";
    // For the modify rows YKEW must already exist, so that ModifyAlias reaches the path check
    // rather than failing on an unknown alias.
    writeFileBytes(configFile_, content + (adding ? "" : "[YKEW]\nPATH=/old/\n"));
    const QByteArray before = fileBytes(configFile_);
    TSession session(configFile_);
    const QString message = ErrorOf([&] {
        if (adding) {
            session.AddStandardAlias("YKEW", path, "PARADOX");
        } else {
            TStrings params;
            params.Add("PATH=" + path);
            session.ModifyAlias("YKEW", params);
        }
    });
    QCOMPARE(message, "The alias YKEW cannot point at the folder '" + shown +
                          "': the database configuration file cannot hold a line break in a "
                          "folder's name");
    // Saving after the refusal succeeds and writes the same bytes as before, so the session kept
    // nothing of the refused change.
    session.SaveConfigFile();
    QCOMPARE(fileBytes(configFile_), before);
}

void TestSession::handEditedLinesAreKept_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("params"); // YKEW's new parameters; empty: YKEW is added
    QTest::addColumn<QByteArray>("after");
    const QStringList pointed = {"PATH=/new/", "DEFAULT DRIVER=PARADOX"};
    QTest::newRow("comments, blank lines and spaces")
        << QByteArray("; my aliases\n\n[OTHER]\n  PATH=/x/  \n# note\n[YKEW]\n; the table\n"
                      "PATH=/old/\n\tDEFAULT DRIVER=PARADOX \n")
        << pointed
        << QByteArray("; my aliases\n\n[OTHER]\n  PATH=/x/  \n# note\n[YKEW]\n; the table\n"
                      "PATH=/new/\n\tDEFAULT DRIVER=PARADOX \n");
    // The carriage return is kept on the rewritten line as well as on the untouched ones.
    QTest::newRow("line ends of the other system")
        << QByteArray("[YKEW]\r\nPATH=/old/\r\nDEFAULT DRIVER=PARADOX\r\n") << pointed
        << QByteArray("[YKEW]\r\nPATH=/new/\r\nDEFAULT DRIVER=PARADOX\r\n");
    // Only the line that changed is rewritten in the plain KEY=VALUE form; its neighbours keep
    // their spacing.
    QTest::newRow("changed line loses its spaces")
        << QByteArray("[YKEW]\n   PATH=/old/  \nDEFAULT DRIVER=PARADOX\n") << pointed
        << QByteArray("[YKEW]\nPATH=/new/\nDEFAULT DRIVER=PARADOX\n");
    // A new parameter goes right after the section's last parameter, ahead of a trailing comment
    // that belongs to the section.
    QTest::newRow("added after the last parameter")
        << QByteArray("[YKEW]\nPATH=/old/\n; end of YKEW\n[OTHER]\nPATH=/x/\n") << pointed
        << QByteArray("[YKEW]\nPATH=/new/\nDEFAULT DRIVER=PARADOX\n; end of YKEW\n[OTHER]\n"
                      "PATH=/x/\n");
    // In a section with no parameters, the new one goes directly under the header, above the
    // comment.
    QTest::newRow("added below the header")
        << QByteArray("[YKEW]\n; nothing yet\n") << QStringList{"PATH=/new/"}
        << QByteArray("[YKEW]\nPATH=/new/\n; nothing yet\n");
    // The line of a dropped parameter disappears, while the comment after it stays.
    QTest::newRow("removed") << QByteArray("[YKEW]\nPATH=/old/\nENABLE BCD=FALSE\n; end\n")
                             << QStringList{"PATH=/new/"}
                             << QByteArray("[YKEW]\nPATH=/new/\n; end\n");
    // When the last line has no line break, one is added, followed by a blank line and then the
    // new section.
    QTest::newRow("alias added, no last line break")
        << QByteArray("; mine\n[OTHER]\nPATH=/x/") << QStringList()
        << QByteArray("; mine\n[OTHER]\nPATH=/x/\n\n[YKEW]\nPATH=/new/\nDEFAULT DRIVER=PARADOX\n");
    // A new section is always preceded by one added blank line, so the two blank lines already
    // present become three.
    QTest::newRow("alias added") << QByteArray("; mine\n[OTHER]\nPATH=/x/\n\n") << QStringList()
                                 << QByteArray("; mine\n[OTHER]\nPATH=/x/\n\n\n[YKEW]\n"
                                               "PATH=/new/\nDEFAULT DRIVER=PARADOX\n");
}

// Lines the programs do not change stay as they were written by hand, byte for byte.
void TestSession::handEditedLinesAreKept() {
    QFETCH(QByteArray, before);
    QFETCH(QStringList, params);
    QFETCH(QByteArray, after);
    writeFileBytes(configFile_, before);
    TSession session(configFile_);
    // An empty params row means the alias is added rather than modified.
    if (params.isEmpty()) {
        session.AddStandardAlias("YKEW", "/new/", "PARADOX");
    } else {
        TStrings lines;
        for (const QString& line : params)
            lines.Add(line);
        session.ModifyAlias("YKEW", lines);
    }
    session.SaveConfigFile();
    QCOMPARE(fileBytes(configFile_), after);
    QCOMPARE(TSession(configFile_).AliasPath("YKEW"), QString("/new/"));
}

// A configuration kept elsewhere and linked in stays linked, and the file it names changes.
void TestSession::symlinkedFileIsWrittenThrough() {
    const QString shared = temp_.path() + "/shared/aliases.cfg";
    QVERIFY(QDir().mkpath(temp_.path() + "/shared"));
    writeFileBytes(shared, "[YKEW]\nPATH=/old/\n");
    QVERIFY(QDir().mkpath(QFileInfo(configFile_).path()));
    // The link target is relative to the link's own folder, so it resolves to
    // temp/shared/aliases.cfg.
    QVERIFY(QFile::link("../shared/aliases.cfg", configFile_));

    TSession session(configFile_);
    TStrings params;
    params.Add("PATH=/new/");
    session.ModifyAlias("YKEW", params);
    session.SaveConfigFile();

    // After saving, the configuration path must still be a link to the shared file and must not
    // have been replaced by a regular file.
    QCOMPARE(QFileInfo(configFile_).symLinkTarget(), shared);
    QCOMPARE(fileBytes(shared), QByteArray("[YKEW]\nPATH=/new/\n"));
    QCOMPARE(TSession(configFile_).AliasPath("YKEW"), QString("/new/"));
}

// With no file at all, reading, modifying and asking for the path of an alias all raise an error.
void TestSession::unknownAlias() {
    TSession session(configFile_);
    TStrings params;
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.GetAliasParams("YKEW", params));
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.ModifyAlias("YKEW", params));
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.AliasPath("YKEW"));
    writeFileBytes(configFile_, "[YKEW]\nDEFAULT DRIVER=PARADOX\n");
    // An alias without a PATH parameter has no path to give, so AliasPath raises an error instead
    // of returning empty text.
    TSession noPath(configFile_);
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, noPath.AliasPath("YKEW"));
}

void TestSession::seesWhatAnotherProgramSaved() {
    TSession session(configFile_);
    TStrings names;
    session.GetAliasNames(names);
    QCOMPARE(names.Count(), 0);

    // A second session writes the file; the first session's next call to GetAliasNames must pick
    // that change up, so names are read from the file again.
    TSession other(configFile_);
    other.AddStandardAlias("YKEW", "/other/", "PARADOX");
    other.SaveConfigFile();
    session.GetAliasNames(names);
    QCOMPARE(names.lines(), QStringList({"YKEW"}));
    QCOMPARE(session.AliasPath("YKEW"), QString("/other/"));

    // A change of its own not saved yet is not lost to the next read.
    session.AddStandardAlias("Mine", "/mine/", "PARADOX");
    session.GetAliasNames(names);
    QCOMPARE(names.lines(), QStringList({"YKEW", "Mine"}));
    session.SaveConfigFile();

    // A file damaged since is not saved over, and is read again once it is sound.
    const QByteArray damaged = "PATH=/x\n[YKEW]\n";
    // The file is damaged behind the session's back: reading and saving both fail and the bytes
    // stay untouched; once writeAliasConfig makes the file sound again, the next read succeeds.
    writeFileBytes(configFile_, damaged);
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.GetAliasNames(names));
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, session.SaveConfigFile());
    QCOMPARE(fileBytes(configFile_), damaged);
    writeAliasConfig(configFile_, "YKEW", "/fixed/");
    session.GetAliasNames(names);
    QCOMPARE(names.lines(), QStringList({"YKEW"}));
    QCOMPARE(session.AliasPath("YKEW"), QString("/fixed/"));
}

// A file marked read-only is a failure to save, named with its cause; it stays as it was.
void TestSession::readOnlyFileIsNotReplaced() {
    const QByteArray content = "[YKEW]\nPATH=/old/\nDEFAULT DRIVER=PARADOX\n";
    writeFileBytes(configFile_, content);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(configFile_, readOnly));
    TSession session(configFile_);
    TStrings params;
    session.GetAliasParams("YKEW", params);
    params.Set(0, "PATH=/new/");
    session.ModifyAlias("YKEW", params);
    QCOMPARE(ErrorOf([&] { session.SaveConfigFile(); }),
             "Cannot write the database configuration file '" + configFile_ +
                 "': the file is read-only");
    QCOMPARE(fileBytes(configFile_), content);
    // 0x7077 keeps the owner, group and other permission bits and drops Qt's user bits, which
    // depend on who runs the test.
    QCOMPARE(QFileInfo(configFile_).permissions() & 0x7077, readOnly);
    // Once the owner may write again, the same session saves the change it still holds from before
    // the failed save.
    QVERIFY(QFile::setPermissions(configFile_, readOnly | QFile::WriteOwner));
    session.SaveConfigFile();
    QCOMPARE(TSession(configFile_).AliasPath("YKEW"), QString("/new/"));
}

// Each row is a section whose bytes are not valid UTF-8, placed after the YKEW block and its blank
// line.
void TestSession::bytesThatAreNotUtf8AreKept_data() {
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("Latin-1 letter") << QByteArray("[Caf\xe9]\nPATH=/data/caf\xe9/\n");
    QTest::newRow("stray bytes") << QByteArray("[Other]\nPATH=/\xff\xfe/\nNOTE=\x80\n");
    QTest::newRow("cut sequence") << QByteArray("[Other]\nPATH=/euro\xe2\x82\n");
    QTest::newRow("encoded surrogate") << QByteArray("[Other]\nPATH=/\xed\xa0\x80/\n");
    QTest::newRow("overlong slash") << QByteArray("[Other]\nPATH=/a\xc0\xaf"
                                                  "b/\n");
    QTest::newRow("beside UTF-8") << QByteArray("[Zo\xc3\xab]\nPATH=/\xe9\xf0\x9f\x8e\xac/\n");
}

// Lines the programs do not change are written back byte for byte, whatever their encoding.
void TestSession::bytesThatAreNotUtf8AreKept() {
    QFETCH(QByteArray, other);
    writeFileBytes(configFile_, "[YKEW]\nPATH=/old/\nDEFAULT DRIVER=PARADOX\n\n" + other);
    TSession session(configFile_);
    TStrings names;
    session.GetAliasNames(names);
    // Invalid bytes do not stop parsing: both aliases are listed.
    QCOMPARE(names.Count(), 2);
    TStrings params;
    session.GetAliasParams("YKEW", params);
    params.Set(0, "PATH=/new/");
    session.ModifyAlias("YKEW", params);
    session.SaveConfigFile();

    const QByteArray saved = fileBytes(configFile_);
    // The section after YKEW must come back byte for byte, even though only YKEW was rewritten.
    QVERIFY2(saved.endsWith("[YKEW]\nPATH=/new/\nDEFAULT DRIVER=PARADOX\n\n" + other),
             saved.constData());
    TSession again(configFile_);
    again.GetAliasNames(names);
    // The second alias's path reads the same from the saved file as it did before the save.
    QCOMPARE(again.AliasPath(names[1]), session.AliasPath(names[1]));
}

// The check for a name given twice stays correct over many aliases, whatever their case.
void TestSession::duplicateAmongManyAliases() {
    // 5000 generated names share a letter beyond ASCII, so the duplicate check must fold case
    // beyond ASCII.
    constexpr int count = 5000;
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content +=
            "[Alias\xc3\x84" + QByteArray::number(i) + "]\nPATH=/d" + QByteArray::number(i) + "/\n";
    writeFileBytes(configFile_, content);
    TStrings names;
    TSession(configFile_).GetAliasNames(names);
    QCOMPARE(names.Count(), count);
    // Looking the name up in another case finds the last alias, at index 4999.
    QCOMPARE(names.IndexOf(QString::fromUtf8("ALIAS\xc3\xa4"
                                             "4999")),
             count - 1);

    writeFileBytes(configFile_, content + "[alias\xc3\xa4"
                                          "1234]\nPATH=/again/\n");
    const QString message = ErrorOf([&] { TSession(configFile_).GetAliasNames(names); });
    QVERIFY2(message.contains(QString::fromUtf8("line %1: alias alias\xc3\xa4"
                                                "1234 given twice")
                                  .arg(2 * count + 1)),
             qPrintable(message));
}

// Creates a QCoreApplication without a GUI and runs every test slot of TestSession.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
