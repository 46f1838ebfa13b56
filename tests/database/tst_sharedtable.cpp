// Two programs on one table file, a second SQLite connection standing in for the other: a save
// or delete acts only on a record still stored as this set read it, in the file the set was
// opened on, else it is refused and the record keeps its state and typed values; another
// program's writes to other records never block ours; auto-increment numbers stay one above
// the highest stored.
#include "DatabaseFixture.h"
#include "OtherProgram.h"
#include "WriteRefusals.h"

#include <QDir>
#include <QFile>
#include <QTest>

// After the data set's header on purpose: the C library's EOF macro must not come back.
#include <cstdio>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// What SQLite compares to tell that another connection changed the file: the change counter,
// the page count and the free list, bytes 24 to 39 of the header.
QByteArray ChangeHeader(const QString& path) {
    return fileBytes(path).mid(24, 16);
}

// Every stored value of every record, rowids included.
QString Dump(OtherProgram& other) {
    return other
        .value("SELECT group_concat(rowid || ':' || quote(Title) || quote(Director) || "
               "quote(Lent) || quote(Date) || quote(Tracks), ';') FROM rux")
        .toString();
}

QString Title(TQuery& query) {
    return query.FieldByName("Title").AsString();
}

// The table A, B, C with B in edit state and "typed" as its Title.
std::unique_ptr<TQuery> TypeIntoB(DatabaseFixture& db) {
    createTable(db.dir(), "rux", sampleColumns(), sampleRows({"A", "B", "C"}));
    auto query = db.query("select * from rux");
    query->Open();
    query->Next();
    query->Edit();
    query->FieldByName("Title").SetAsString("typed");
    return query;
}

// A record added through the set; its auto-increment number.
qlonglong Add(TQuery& query, const QString& title) {
    query.Insert();
    query.FieldByName("Title").SetAsString(title);
    query.Post();
    return query.FieldByName("Tracks").Value().toLongLong();
}

} // namespace

class TestSharedTable : public QObject {
    Q_OBJECT

private slots:
    void recordChangedMeanwhile_data();
    void recordChangedMeanwhile();
    void fileOverwrittenInPlace_data();
    void fileOverwrittenInPlace();
    void fileWrittenWithoutCommit_data();
    void fileWrittenWithoutCommit();
    void fileDeletedOrReplaced_data();
    void fileDeletedOrReplaced();
    void autoIncrementWithSecondWriter();
    void autoIncrementOverOtherValues_data();
    void autoIncrementOverOtherValues();
    void writeAheadLogFile();
};

void TestSharedTable::recordChangedMeanwhile_data() {
    QTest::addColumn<QString>("write"); // Save or Delete, of record B in edit state
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refused"); // gone, changed, or empty: written
    QTest::addColumn<QString>("shownAfterUndo");
    QTest::newRow("save: record deleted") << "Save"
                                          << "DELETE FROM rux WHERE Title = 'B'"
                                          << "gone"
                                          << "";
    QTest::newRow("delete: record deleted") << "Delete"
                                            << "DELETE FROM rux WHERE Title = 'B'"
                                            << "gone"
                                            << "";
    QTest::newRow("save: same field changed")
        << "Save"
        << "UPDATE rux SET Title = 'by other' WHERE Tracks = 2"
        << "changed"
        << "by other";
    QTest::newRow("save: a field not typed into changed")
        << "Save"
        << "UPDATE rux SET Lent = 1 WHERE Title = 'B'"
        << "changed"
        << "B";
    QTest::newRow("delete: record changed") << "Delete"
                                            << "UPDATE rux SET Director = 'X' WHERE Title = 'B'"
                                            << "changed"
                                            << "B";
    QTest::newRow("save: same values written again")
        << "Save"
        << "UPDATE rux SET Title = 'B', Director = 'Dir B' WHERE Title = 'B'"
        << ""
        << "";
    QTest::newRow("save: other record changed") << "Save"
                                                << "UPDATE rux SET Title = 'A2' WHERE Title = 'A'"
                                                << ""
                                                << "";
    QTest::newRow("save: record added") << "Save"
                                        << "INSERT INTO rux (Title, Tracks) VALUES ('D', 9)"
                                        << ""
                                        << "";
    QTest::newRow("delete: other record deleted") << "Delete"
                                                  << "DELETE FROM rux WHERE Title = 'C'"
                                                  << ""
                                                  << "";
}

void TestSharedTable::recordChangedMeanwhile() {
    QFETCH(QString, write);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refused);
    QFETCH(QString, shownAfterUndo);
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    auto query = TypeIntoB(db);

    OtherProgram other(file);
    other.exec(meanwhile);
    const QString stored = Dump(other);
    const bool saving = write == "Save";
    const QString error =
        DatabaseFixture::errorOf([&] { saving ? query->Post() : query->Delete(); });

    if (refused.isEmpty()) {
        QCOMPARE(error, QString());
        QCOMPARE(query->State(), TDataSetState::dsBrowse);
        QCOMPARE(other.value("SELECT Title FROM rux WHERE rowid = 2"),
                 saving ? QVariant("typed") : QVariant());
        return;
    }
    QCOMPARE(error, refusal(saving ? "saved" : "deleted",
                            refused == "gone" ? recordGone(file) : recordChanged(file)));
    QCOMPARE(Dump(other), stored);
    QCOMPARE(query->State(), TDataSetState::dsEdit);
    QCOMPARE(Title(*query), QString("typed"));
    QCOMPARE(query->RecordCount(), 3);

    // Undone, the record shows what is stored now.
    query->Cancel();
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    QCOMPARE(Title(*query), shownAfterUndo);
    QCOMPARE(Dump(other), stored);
}

void TestSharedTable::fileOverwrittenInPlace_data() {
    QTest::addColumn<QStringList>("otherTitles");
    QTest::addColumn<bool>("sameHeader");
    QTest::addColumn<QString>("refused"); // changed or gone
    // SQLite itself cannot see this one: its cached pages of the old file would be read as the
    // record, and written into the new file.
    QTest::newRow("file of the same shape") << QStringList{"X", "Y", "Z"} << true << "changed";
    QTest::newRow("another file, record changed")
        << QStringList{"X", "Y", "Z"} << false << "changed";
    QTest::newRow("another file, record missing") << QStringList{"X"} << false << "gone";
}

// Another table file written over the one in use: each write acts on the records as the new
// file holds them.
void TestSharedTable::fileOverwrittenInPlace() {
    QFETCH(QStringList, otherTitles);
    QFETCH(bool, sameHeader);
    QFETCH(QString, refused);
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    const QString otherFile = db.dir() + "other/rux.db";
    createTable(db.dir() + "other", "rux", sampleColumns(), sampleRows(otherTitles));
    if (!sameHeader)
        OtherProgram(otherFile).exec("UPDATE rux SET Director = 'Other'");
    auto query = TypeIntoB(db);
    QCOMPARE(ChangeHeader(file) == ChangeHeader(otherFile), sameHeader);
    overwriteInPlace(file, otherFile);
    const QByteArray overwritten = fileBytes(otherFile);

    const QString cause = refused == "changed" ? recordChanged(file) : recordGone(file);
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Post(); }), refusal("saved", cause));
    QCOMPARE(fileBytes(file), overwritten);
    QCOMPARE(query->State(), TDataSetState::dsEdit);
    QCOMPARE(Title(*query), QString("typed"));
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Delete(); }), refusal("deleted", cause));
    QCOMPARE(fileBytes(file), overwritten);

    // Undone, the record shows what the new file holds; a new record goes into that file.
    query->Cancel();
    QCOMPARE(Title(*query), otherTitles.value(1));
    QCOMPARE(Add(*query, "new"), otherTitles.size() + 1);
    OtherProgram other(file);
    QCOMPARE(other.value("PRAGMA integrity_check"), QVariant("ok"));

    // Reset, the set is the new file's, and writes go into it.
    query->Close();
    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), otherTitles + QStringList{"new"});
    query->Edit();
    query->FieldByName("Title").SetAsString("typed");
    query->Post();
    QCOMPARE(other.value("SELECT Title FROM rux WHERE rowid = 1"), QVariant("typed"));
}

// A file written outside SQLite that still holds every record as the set read it: the save
// goes through, and so does every write after it.
void TestSharedTable::fileWrittenWithoutCommit_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("touched") << "touch";
    QTest::newRow("the same bytes copied over it") << "copy";
    QTest::newRow("another program's change rolled back") << "rollback";
    QTest::newRow("a stopped program's change rolled back by another")
        << "unfinished, read by another";
    QTest::newRow("a stopped program's change rolled back by this one") << "unfinished";
}

void TestSharedTable::fileWrittenWithoutCommit() {
    QFETCH(QString, write);
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    auto query = TypeIntoB(db);
    const QByteArray before = fileBytes(file);
    const QString copy = db.dir() + "copy.db";
    QVERIFY(QFile::copy(file, copy));
    waitForNewFileTime(file);
    if (write == "touch") {
        touchFile(file);
    } else if (write == "copy") {
        overwriteInPlace(file, copy);
    } else if (write == "rollback") {
        rolledBackChange(file);
    } else {
        leaveUnfinishedChange(file);
        if (write.endsWith("read by another"))
            OtherProgram(file).value("SELECT COUNT(*) FROM rux");
    }
    if (write != "unfinished")
        QCOMPARE(fileBytes(file), before);

    QCOMPARE(DatabaseFixture::errorOf([&] { query->Post(); }), QString());
    QCOMPARE(Add(*query, "D"), 4);
    query->First();
    query->Edit();
    query->Delete();
    OtherProgram other(file);
    QCOMPARE(Dump(other), QString("2:'typed''Dir B'0NULL2;3:'C''Dir C'0NULL3;4:'D'NULLNULLNULL4"));
    QCOMPARE(other.value("PRAGMA integrity_check"), QVariant("ok"));
}

void TestSharedTable::fileDeletedOrReplaced_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << "deleted";
    QTest::newRow("replaced by a file renamed over it") << "replaced by another file";
    QTest::newRow("emptied") << "overwritten by another program";
}

void TestSharedTable::fileDeletedOrReplaced() {
    QFETCH(QString, how);
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    auto query = TypeIntoB(db);
    if (how == "deleted") {
        QVERIFY(QFile::remove(file));
    } else if (how.startsWith("replaced")) {
        createTable(db.dir() + "new", "rux", sampleColumns(), sampleRows({"X", "Y", "Z"}));
        QVERIFY(std::rename(QFile::encodeName(db.dir() + "new/rux.db").constData(),
                            QFile::encodeName(file).constData()) == 0);
    } else {
        QVERIFY(QFile::resize(file, 0));
    }
    const QByteArray bytes = fileBytes(file);
    const QString cause = tableFileGone(file, how);

    QCOMPARE(DatabaseFixture::errorOf([&] { query->Post(); }), refusal("saved", cause));
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Delete(); }), refusal("deleted", cause));
    QCOMPARE(query->State(), TDataSetState::dsEdit);
    QCOMPARE(Title(*query), QString("typed"));
    // Undo ends the edit also when the record cannot be read again, and says why.
    const bool emptied = how == "overwritten by another program";
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Cancel(); }),
             emptied ? QStringLiteral("Cannot open table file '%1': the file is empty (0 bytes)")
                           .arg(QDir::toNativeSeparators(file))
                     : QString());
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    query->Insert();
    query->FieldByName("Title").SetAsString("new");
    QCOMPARE(DatabaseFixture::errorOf([&] { query->Post(); }), refusal("saved", cause));
    QCOMPARE(query->State(), TDataSetState::dsInsert);
    QCOMPARE(query->RecordCount(), 3);
    QCOMPARE(QFile::exists(file), how != "deleted");
    QCOMPARE(fileBytes(file), bytes);
}

// Each new number is one above the highest stored at that moment, whatever the other program
// added, removed or renumbered in between, and after this set removed the highest itself.
void TestSharedTable::autoIncrementWithSecondWriter() {
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    createTable(db.dir(), "rux", sampleColumns(), sampleRows({"A", "B"}));
    auto query = db.query("select * from rux");
    query->Open();
    OtherProgram other(file);
    const auto highest = [&] { return other.value("SELECT MAX(Tracks) FROM rux").toLongLong(); };

    QCOMPARE(Add(*query, "ours 1"), 3);
    QCOMPARE(Add(*query, "ours 2"), 4);
    other.exec("INSERT INTO rux (Title, Tracks) VALUES ('theirs', 10)");
    QCOMPARE(Add(*query, "after their insert"), 11);
    other.exec("DELETE FROM rux WHERE Tracks >= 10");
    QCOMPARE(Add(*query, "after their delete"), 5);
    other.exec("UPDATE rux SET Tracks = 20 WHERE Title = 'A'");
    QCOMPARE(Add(*query, "after their renumbering"), 21);
    QCOMPARE(highest(), 21);

    // This set removes the highest: the next is one above the highest left.
    query->Edit();
    QCOMPARE(query->FieldByName("Tracks").Value(), QVariant(qlonglong(21)));
    query->Delete();
    QCOMPARE(Add(*query, "after our delete"), 21);
    // Removing another record keeps the numbering.
    query->Next();
    query->Edit();
    QVERIFY(query->FieldByName("Tracks").Value().toLongLong() < 21);
    query->Delete();
    QCOMPARE(Add(*query, "after another delete"), 22);
    QCOMPARE(highest(), 22);
    QCOMPARE(other.value("SELECT COUNT(*) FROM rux WHERE Tracks = 22"), QVariant(qlonglong(1)));
}

void TestSharedTable::autoIncrementOverOtherValues_data() {
    QTest::addColumn<QVariantList>("stored"); // put into Tracks by another tool, beside 1 and 2
    QTest::addColumn<QList<qlonglong>>("added");
    QTest::addColumn<QString>("error");
    QTest::newRow("text that is no number")
        << QVariantList{"n/a", ""} << QList<qlonglong>{3, 4} << QString();
    QTest::newRow("number written as text")
        << QVariantList{"150", "n/a"} << QList<qlonglong>{151, 152} << QString();
    QTest::newRow("fraction") << QVariantList{"7.5"} << QList<qlonglong>{3, 4} << QString();
    QTest::newRow("no number left")
        << QVariantList{"9223372036854775807"} << QList<qlonglong>{}
        << "No number is left for field 'Tracks' after 9223372036854775807";
}

// Whatever else the column holds, a new record is numbered one above the highest whole number
// in it, and never takes a number stored already.
void TestSharedTable::autoIncrementOverOtherValues() {
    QFETCH(QVariantList, stored);
    QFETCH(QList<qlonglong>, added);
    QFETCH(QString, error);
    DatabaseFixture db;
    createTable(db.dir(), "rux", sampleColumns(), sampleRows({"A", "B"}));
    auto query = db.query("select * from rux");
    query->Open();
    OtherProgram other(db.dir() + "rux.db");
    for (const QVariant& value : stored)
        other.exec("INSERT INTO rux (Title, Tracks) VALUES ('other', ?)", {value});

    QList<qlonglong> numbers;
    for (qsizetype i = 0; i < added.size(); ++i)
        numbers.append(Add(*query, "ours"));
    QCOMPARE(numbers, added);
    if (!error.isEmpty()) {
        QCOMPARE(DatabaseFixture::errorOf([&] { Add(*query, "ours"); }), error);
        QCOMPARE(query->State(), TDataSetState::dsInsert);
    }
    QCOMPARE(other.value("SELECT COUNT(*) FROM rux WHERE Title = 'ours'"),
             QVariant(qlonglong(added.size())));
    QCOMPARE(other.value("SELECT COUNT(*) FROM (SELECT Tracks FROM rux GROUP BY Tracks "
                         "HAVING COUNT(*) > 1)"),
             QVariant(qlonglong(0)));
}

// A table file another tool switched to write-ahead logging: the other program's commits, and
// its checkpoints copying them into the file, are SQLite's own writes and block nothing.
void TestSharedTable::writeAheadLogFile() {
    DatabaseFixture db;
    const QString file = db.dir() + "rux.db";
    auto query = TypeIntoB(db);
    OtherProgram other(file);
    QCOMPARE(other.value("PRAGMA journal_mode = WAL"), QVariant("wal"));
    other.exec("UPDATE rux SET Title = 'A2' WHERE Title = 'A'");
    other.value("PRAGMA wal_checkpoint(PASSIVE)");
    query->Post();
    other.value("PRAGMA wal_checkpoint(PASSIVE)");
    QCOMPARE(Add(*query, "D"), 4);
    other.exec("DELETE FROM rux WHERE Title = 'C'");
    other.value("PRAGMA wal_checkpoint(PASSIVE)");
    QCOMPARE(Title(*query), QString("D"));
    query->Edit();
    query->Delete();
    QCOMPARE(Dump(other), QString("1:'A2''Dir A'0NULL1;2:'typed''Dir B'0NULL2"));
}

QTEST_GUILESS_MAIN(TestSharedTable)
#include "tst_sharedtable.moc"
