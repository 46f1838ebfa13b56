// The profile reader: sections and names as the Windows profile functions read them, the
// 8192-byte buffer of a section's names, and the settings read from a data file.
#include "TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ykew;

// Each test writes exact fixture bytes through WriteIni and reads them back with TIniFile. It
// checks section and name matching without case, which lines count as names, the cut made by the
// 8192-byte buffer of names, value parsing, and encoding detection line by line.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row. Replacing the unique_ptr deletes the previous
    // temporary directory, so each row starts empty.
    void init();

    void readSection_data();
    void readSection();
    void missingFileReadsAsEmpty();
    void sectionBuffer_data();
    void sectionBuffer();
    void readValues_data();
    void readValues();
    void namesInEitherEncoding_data();
    void namesInEitherEncoding();

private:
    QString WriteIni(const QByteArray& content);

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestIniFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Writes the bytes unchanged to ytest.dat, replacing any earlier content; qFatal stops the whole
// run if the file cannot be opened. The QFile closes when it leaves scope, so the bytes are
// flushed before the path is used.
QString TestIniFile::WriteIni(const QByteArray& content) {
    const QString path = dir_->filePath(QStringLiteral("ytest.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture %s", qPrintable(path));
    file.write(content);
    return path;
}

// Section names match without regard to case. Blanks inside the brackets are ignored, a header
// without its closing bracket still opens a section, and an empty name finds nothing.
void TestIniFile::readSection_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("expected");
    // From [Publisher]: "Faber & Faber" is trimmed. Hachette has no '=' and ";Commented" is a
    // comment, so both are skipped, as is the blank line. "penguin" repeats Penguin ignoring case
    // and "=no name" has no name, so both are dropped too; the later [publisher] section is never
    // read.
    const QStringList publishers = {"Penguin", "Faber & Faber", "Vintage", "Virago"};
    QTest::newRow("as written") << "Publisher" << publishers;
    QTest::newRow("lower case") << "publisher" << publishers;
    QTest::newRow("upper case") << "PUBLISHER" << publishers;
    QTest::newRow("blanks around the name") << "Category" << QStringList{"Fiction", "Poetry"};
    QTest::newRow("no keys") << "Empty" << QStringList();
    QTest::newRow("missing") << "Language" << QStringList();
    QTest::newRow("no closing bracket") << "Formats" << QStringList{"Paperback"};
    QTest::newRow("no name") << "" << QStringList();
}

void TestIniFile::readSection() {
    QFETCH(QString, section);
    QFETCH(QStringList, expected);
    // The fixture mixes CRLF and LF line endings, and its last line has no line ending at all.
    const QString path = WriteIni("orphan=before any section\r\n"
                                  "[Publisher]\r\n"
                                  "Penguin=1\r\n"
                                  "  Faber & Faber  =  \r\n"
                                  "Hachette\r\n"
                                  ";Commented=1\r\n"
                                  "\r\n"
                                  "penguin=second\r\n"
                                  "=no name\n"
                                  "Vintage=\"quoted\"\n"
                                  "Virago=a=b\n"
                                  "[ Category ]\n"
                                  "Fiction=\n"
                                  "Poetry=x\n"
                                  "[publisher]\n"
                                  "Late=ignored, only the first section counts\n"
                                  "[Empty]\n"
                                  "[Formats\n"
                                  "Paperback=");
    TStrings names;
    // "left over" appears in no expected list, so ReadSection must replace the list's contents,
    // not append to them.
    names.Add(QStringLiteral("left over"));
    TIniFile(path).ReadSection(section, names);
    QCOMPARE(names.lines(), expected);
}

// A missing file behaves as an empty one: the name list is cleared, and ReadString and ReadBool
// return their defaults, whichever default is passed.
void TestIniFile::missingFileReadsAsEmpty() {
    const TIniFile ini(dir_->filePath(QStringLiteral("absent.dat")));
    TStrings names;
    names.Add(QStringLiteral("left over"));
    ini.ReadSection(QStringLiteral("Publisher"), names);
    QCOMPARE(names.Count(), 0);
    QCOMPARE(
        ini.ReadString(QStringLiteral("Settings"), QStringLiteral("Sound"), QStringLiteral("d")),
        QStringLiteral("d"));
    QCOMPARE(ini.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), false), false);
    QCOMPARE(ini.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), true), true);

    // A directory by the file's name reads as empty too.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.dat")));
    TIniFile(dir_->filePath(QStringLiteral("folder.dat"))).ReadSection("Publisher", names);
    QCOMPARE(names.Count(), 0);
}

// Fillers are nine-byte names, ten bytes each in the buffer; then come the tail names.
void TestIniFile::sectionBuffer_data() {
    QTest::addColumn<int>("fillers");
    QTest::addColumn<QByteArrayList>("tail");
    QTest::addColumn<QStringList>("expected");
    // Ten bytes, which takes eleven in the buffer with its zero byte.
    const QByteArray ten = "ABCDEFGHIJ";
    // 818 fillers end at offset 8180: a ten-byte name and its zero reach 8191, the final zero
    // takes the last byte.
    QTest::newRow("exact fit") << 818 << QByteArrayList{ten} << QStringList{ten};
    // An eleven-byte name is cut to its first ten bytes, not dropped.
    QTest::newRow("one byte over") << 818 << QByteArrayList{ten + "K"} << QStringList{ten};
    QTest::newRow("far over") << 818 << QByteArrayList{QByteArray(100, 'x')}
                              << QStringList{QString(10, u'x')};
    // Once one name has been cut, every name after it is left out.
    QTest::newRow("names after the cut one")
        << 818 << QByteArrayList{ten + "K", "NEXT"} << QStringList{ten};
    // A name that fits exactly leaves only the closing zero byte, so the next name gets no room at
    // all.
    QTest::newRow("full after a whole name")
        << 818 << QByteArrayList{ten, "LAST"} << QStringList{ten};
    // 819 fillers end at 8190: only the two closing zero bytes remain.
    QTest::newRow("cut to nothing") << 819 << QByteArrayList{"LAST"} << QStringList();
    // "name00001" repeats a filler, so it is skipped and uses no buffer space, which lets the
    // ten-byte name still fit exactly.
    QTest::newRow("duplicates take no room")
        << 818 << QByteArrayList{"name00001", ten} << QStringList{ten};
    // Windows-1252 letters are one byte each.
    const QByteArray letters = "\xC9\xC0\xC7\xDC\xD6\x80\x8A\x8E\x8C\xC6";
    const QString decoded = QString::fromUtf8("ÉÀÇÜÖ€ŠŽŒÆ");
    QTest::newRow("one byte a letter") << 818 << QByteArrayList{letters} << QStringList{decoded};
    // An eleventh one-byte letter is cut off, the same way as an eleventh ASCII byte.
    QTest::newRow("letters cut") << 818 << QByteArrayList{letters + "\xE9"} << QStringList{decoded};
    // Far from the limit, a name with a byte that is not valid UTF-8 is decoded as Windows-1252.
    QTest::newRow("small section")
        << 3 << QByteArrayList{"Caf\xE9"} << QStringList{QString::fromUtf8("Café")};
    // UTF-8 letters take two bytes each in the buffer, and a cut never splits one.
    const QByteArray utf8 = QString::fromUtf8("ééééé").toUtf8();
    // Five two-byte letters make ten bytes, the same exact fit as the ten ASCII bytes.
    QTest::newRow("UTF-8 exact fit") << 818 << QByteArrayList{utf8} << QStringList{"ééééé"};
    QTest::newRow("UTF-8 cut between letters")
        << 818 << QByteArrayList{utf8 + "\xC3\xA9"} << QStringList{"ééééé"};
    // "a" plus ten bytes is eleven; a cut at ten would split the fifth letter, so that letter is
    // dropped whole, leaving nine bytes.
    QTest::newRow("UTF-8 cut inside a letter")
        << 818 << QByteArrayList{"a" + utf8} << QStringList{"aéééé"};
    QTest::newRow("UTF-8 after a cut one")
        << 818 << QByteArrayList{"a" + utf8, utf8} << QStringList{"aéééé"};
}

// Builds [Other], then [List] holding the filler names with values that are ignored, then the tail
// names with empty values, then [After]. The section is requested as "list" in lower case, and the
// expected list is every filler followed by the expected tail.
void TestIniFile::sectionBuffer() {
    QFETCH(int, fillers);
    QFETCH(QByteArrayList, tail);
    QFETCH(QStringList, expected);
    QByteArray content = "[Other]\nbefore=1\n[List]\n";
    QStringList expectedNames;
    for (int i = 0; i < fillers; ++i) {
        // The index is padded to five digits, so 7 becomes "name00007", nine bytes.
        const QByteArray name = QByteArray("name") + QByteArray::number(i).rightJustified(5, '0');
        content += name + "=value that takes no room\n";
        expectedNames.append(QString::fromLatin1(name));
    }
    for (const QByteArray& name : tail)
        content += name + "=\n";
    content += "[After]\nafter=1\n";
    expectedNames += expected;

    TStrings names;
    TIniFile(WriteIni(content)).ReadSection(QStringLiteral("list"), names);
    // The count is compared first, so a size mismatch is reported before any names are compared.
    QCOMPARE(names.Count(), expectedNames.size());
    QCOMPARE(names.lines(), expectedNames);
}

void TestIniFile::readValues_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("text"); // what ReadString gives, default "none"
    QTest::newRow("1") << QByteArray("Sound=1") << false << true << "1";
    QTest::newRow("0") << QByteArray("Sound=0") << true << false << "0";
    // "0x10" is read in base 16 and, being nonzero, counts as true; ReadString still returns the
    // raw "0x10".
    QTest::newRow("base 16, name in lower case")
        << QByteArray("sound=0x10") << false << true << "0x10";
    QTest::newRow("letters") << QByteArray("Sound = yes") << false << false << "yes";
    QTest::newRow("quoted") << QByteArray("Sound=\"1\"") << false << true << "1";
    QTest::newRow("blanks around") << QByteArray("Sound=  1  ") << false << true << "1";
    // An empty value falls back to the default for ReadBool and gives an empty string, not the
    // default, for ReadString.
    QTest::newRow("empty, default true") << QByteArray("Sound=") << true << true << "";
    QTest::newRow("empty, default false") << QByteArray("Sound=") << false << false << "";
    QTest::newRow("missing, default true") << QByteArray("Other=0") << true << true << "none";
    // When a name appears twice, only its first value counts.
    QTest::newRow("name twice") << QByteArray("Sound=0\nSound=1") << true << false << "0";
    // The first Settings section lacks Sound, and the later [SETTINGS] header is ignored as a
    // repeat, so both readers return their defaults.
    QTest::newRow("section twice")
        << QByteArray("Other=0\n[SETTINGS]\nSound=1") << false << false << "none";
    QTest::newRow("comment") << QByteArray(";Sound=1") << false << false << "none";
    // Rows starting with 0xEF are written without the wrapping sections, so the byte order mark
    // sits at the very start of the file before [Settings].
    QTest::newRow("after a byte order mark")
        << QByteArray("\xEF\xBB\xBF[Settings]\nSound=1") << false << true << "1";
    QTest::newRow("UTF-8 text") << QByteArray("Sound=caf\xC3\xA9 \xE2\x82\xAC") << false << false
                                << QString::fromUtf8("café €");
    // The value is decoded as UTF-8 when that is valid, otherwise as Windows-1252, so both rows
    // give the same text.
    QTest::newRow("Windows-1252 text")
        << QByteArray("Sound=caf\xE9 \x80") << false << false << QString::fromUtf8("café €");
}

// Other rows are wrapped after a [Publisher] section that holds Sound=1, so a reader that ignored
// sections would read 1. ReadString also asks with a different case for both the section and the
// name.
void TestIniFile::readValues() {
    QFETCH(QByteArray, lines);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QFETCH(QString, text);
    const QByteArray content = lines.startsWith("\xEF")
                                   ? lines
                                   : "[Publisher]\r\nSound=1\r\n[Settings]\r\n" + lines + "\r\n";
    const TIniFile ini(WriteIni(content));
    QCOMPARE(ini.ReadBool(QStringLiteral("Settings"), QStringLiteral("Sound"), defaultValue),
             expected);
    QCOMPARE(
        ini.ReadString(QStringLiteral("settings"), QStringLiteral("SOUND"), QStringLiteral("none")),
        text);
}

// Each name is decoded on its own, so one file may mix lines saved by different editors.
void TestIniFile::namesInEitherEncoding_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("UTF-8") << QByteArray("[Language]\nFran\xC3\xA7"
                                         "ais=\n\xC4\x8C"
                                         "e\xC5\xA1tina=\n")
                           << "Language" << QStringList{"Français", "Čeština"};
    QTest::newRow("Windows-1252") << QByteArray("[Language]\nFran\xE7"
                                                "ais=\n\x8A"
                                                "ana=\n")
                                  << "Language" << QStringList{"Français", "Šana"};
    // The first line is read as Windows-1252. The UTF-8 spelling of the same name is then dropped
    // as a duplicate. The last name is not valid UTF-8 as a whole, so every one of its bytes is
    // read as Windows-1252, including the pair that would otherwise be a single UTF-8 letter.
    QTest::newRow("mixed lines") << QByteArray("[Language]\nFran\xE7"
                                               "ais=\nFran\xC3\xA7"
                                               "ais=x\nD\xC3\xA9j\xE0=\n")
                                 << "Language"
                                 << QStringList{"Français",
                                                QStringLiteral(u"D\u00C3\u00A9j\u00E0")};
    QTest::newRow("UTF-8 after a byte order mark")
        << QByteArray("\xEF\xBB\xBF[Category]\nStra\xC3\x9F"
                      "e=\n")
        << "Category" << QStringList{"Straße"};
    // The UTF-8 header matches the upper-case request. The later Windows-1252 header decodes to
    // the same name and is ignored as a second section, so only "Un" is read.
    QTest::newRow("UTF-8 section name")
        << QByteArray("[Cat\xC3\xA9gorie]\nUn=\n[Cat\xE9gorie]\nDeux=\n") << "CATÉGORIE"
        << QStringList{"Un"};
    // A Windows-1252 header is decoded and then matches the lower-case request.
    QTest::newRow("Windows-1252 section name")
        << QByteArray("[Other]\nZero=\n[Cat\xE9gorie]\nDeux=\n") << "catégorie"
        << QStringList{"Deux"};
}

void TestIniFile::namesInEitherEncoding() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QStringList, expected);
    TStrings names;
    TIniFile(WriteIni(content)).ReadSection(section, names);
    QCOMPARE(names.lines(), expected);
}

// No widgets are used, so only a core application is created.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
