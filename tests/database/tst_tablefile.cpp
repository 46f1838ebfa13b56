// Table files that cannot be used as they are: each error names the file and says what is wrong
// with it, in place of SQLite's bare text.
#include "DatabaseFixture.h"
#include "OtherProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

// After the data set's header on purpose: the C library's EOF macro must not come back.
#include <cstdio>

using namespace ykew;
using namespace ykew::fixture;

namespace {

QStringList Titles(int count) {
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles.append(QStringLiteral("Title number %1 with some length to fill pages").arg(i));
    return titles;
}

void MakeReadOnly(const QString& path) {
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

// Writes `bytes` over part of the file, in place.
void Scribble(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestTableFile : public QObject {
    Q_OBJECT

private slots:
    void damagedFiles_data();
    void damagedFiles();
    void emptiedWhileOpen();
};

void TestTableFile::damagedFiles_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("error"); // %1: the table file, %2: its directory
    QTest::newRow("empty file") << "empty"
                                << "Cannot open table file '%1': the file is empty (0 bytes)";
    QTest::newRow("not a table file")
        << "garbage"
        << "Table 'rux' in the directory '%2' cannot be opened: The file '%1' is not a table "
           "file (file is not a database)";
    QTest::newRow("damaged page")
        << "page"
        << "The table file '%1' is damaged (database disk image is malformed)";
    QTest::newRow("unfinished change, read-only file")
        << "journal"
        << "Table 'rux' in the directory '%2' cannot be opened: The table file '%1' cannot be "
           "read: another program left an unfinished change to it in '%1-journal', which "
           "cannot be rolled back while the table file is read-only";
}

void TestTableFile::damagedFiles() {
    QFETCH(QString, damage);
    QFETCH(QString, error);
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    if (damage == "empty") {
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else if (damage == "garbage") {
        Scribble(file, 0, QByteArray(4096, 'x'));
    } else if (damage == "page") {
        createTable(db.dir(), "rux", sampleColumns(), sampleRows(Titles(400)));
        const int pageSize = OtherProgram(file).value("PRAGMA page_size").toInt();
        // Page 1 is the schema, page 2 the table's root; the third holds records.
        Scribble(file, 2 * pageSize, QByteArray(pageSize, '\xff'));
    } else if (damage == "journal") {
        createTable(db.dir(), "rux", sampleColumns(), sampleRows(Titles(20)));
        leaveUnfinishedChange(file);
        MakeReadOnly(file);
    }
    auto query = db.query("select * from rux");
    const QString message = DatabaseFixture::errorOf([&] {
        query->Open();
        DatabaseFixture::walk(*query, "Title");
    });
    error.replace("%1", QDir::toNativeSeparators(file));
    error.replace("%2", QDir::toNativeSeparators(db.dir()));
    QCOMPARE(message, error);
}

// Emptied while the set is open, the file is told to be empty by the next record read, as at
// the next opening, rather than as a table that does not exist.
void TestTableFile::emptiedWhileOpen() {
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    createTable(db.dir(), "rux", sampleColumns(), sampleRows({"A", "B"}));
    auto query = db.query("select * from rux");
    query->Open();
    QCOMPARE(query->FieldByName("Title").AsString(), QString("A"));
    QVERIFY(QFile::resize(file, 0));
    const QString empty = QStringLiteral("Cannot open table file '%1': the file is empty (0 bytes)")
                              .arg(QDir::toNativeSeparators(file));

    QCOMPARE(DatabaseFixture::errorOf([&] {
                 query->Next();
                 query->FieldByName("Title").AsString();
             }),
             empty);
    query->Close();
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Open(); }), empty);
}

QTEST_GUILESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
