// What a connection makes of its table file changing under it: one answer for every kind of
// change, and a connection that reads the file as it is now after any change it takes in.
#include "OtherProgram.h"
#include "SqliteConnection.h"
#include "TableFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sqlite3.h>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// The Title of the second record, as the connection reads it.
QString SecondTitle(SqliteConnection& connection) {
    sqlite3_stmt* statement = connection.Prepare("SELECT Title FROM rux WHERE rowid = 2");
    StatementReset reset(statement);
    if (sqlite3_step(statement) != SQLITE_ROW)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
}

// A table file holding the records X, Y, Z in a table rux made like the one in `file`, and a
// table "extra" made first, so that each table's pages are where the other's are in `file`,
// to which "extra" is added: both files are at the second version of their schema.
QString LaidOutOtherwise(const QString& dir, const QString& file) {
    OtherProgram original(file);
    const QString ruxSql =
        original.value("SELECT sql FROM sqlite_master WHERE name = 'rux'").toString();
    original.exec("CREATE TABLE extra (x TEXT)");
    createTable(dir + "/layout", "extra", {{"x", "TEXT"}}, {{"e1"}, {"e2"}, {"e3"}});
    const QString otherFile = dir + "/layout/extra.db";
    OtherProgram other(otherFile);
    other.exec(ruxSql);
    for (const char* title : {"X", "Y", "Z"})
        other.exec("INSERT INTO rux (Title) VALUES (?)", {title});
    return otherFile;
}

} // namespace

class TestFileChange : public QObject {
    Q_OBJECT

private slots:
    void checkFile_data();
    void checkFile();
};

void TestFileChange::checkFile_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<FileChange>("expected");
    QTest::newRow("nothing") << "" << FileChange::Kept;
    QTest::newRow("another program commits") << "commit" << FileChange::CommittedByOthers;
    QTest::newRow("touched") << "touch" << FileChange::Overwritten;
    QTest::newRow("the same bytes copied over it") << "same copy" << FileChange::Overwritten;
    QTest::newRow("another program's change rolled back") << "rollback" << FileChange::Overwritten;
    QTest::newRow("another file of the same shape copied over it")
        << "other copy" << FileChange::Overwritten;
    // SQLite sees a commit, but keeps the tables where they were before, as the schema's
    // version number did not change.
    QTest::newRow("another file, its tables laid out otherwise, copied over it")
        << "other layout" << FileChange::CommittedByOthers;
    QTest::newRow("emptied") << "empty" << FileChange::Emptied;
    QTest::newRow("deleted") << "delete" << FileChange::Deleted;
    QTest::newRow("replaced by a file renamed over it") << "rename" << FileChange::Replaced;
}

void TestFileChange::checkFile() {
    QFETCH(QString, change);
    QFETCH(FileChange, expected);
    QTemporaryDir dir;
    const QString file = dir.filePath("rux.db");
    createTable(dir.path(), "rux", sampleColumns(), sampleRows({"A", "B", "C"}));
    // Made the same way, so that its header matches and SQLite cannot tell it from the first.
    createTable(dir.filePath("other"), "rux", sampleColumns(), sampleRows({"X", "Y", "Z"}));
    const QString otherFile = dir.filePath("other/rux.db");
    QVERIFY(QFile::copy(file, dir.filePath("copy.db")));
    const QString laidOut = change == "other layout" ? LaidOutOtherwise(dir.path(), file) : "";
    SqliteConnection connection(file, false);
    QCOMPARE(SecondTitle(connection), QString("B"));
    const qint64 seen = connection.ChangesSeen();
    waitForNewFileTime(file);

    if (change == "commit")
        OtherProgram(file).exec("UPDATE rux SET Title = 'B2' WHERE rowid = 2");
    else if (change == "touch")
        touchFile(file);
    else if (change == "same copy")
        overwriteInPlace(file, dir.filePath("copy.db"));
    else if (change == "rollback")
        rolledBackChange(file);
    else if (change == "other copy")
        overwriteInPlace(file, otherFile);
    else if (change == "other layout")
        overwriteInPlace(file, laidOut);
    else if (change == "empty")
        QVERIFY(QFile::resize(file, 0));
    else if (change == "delete")
        QVERIFY(QFile::remove(file));
    else if (change == "rename")
        QVERIFY(std::rename(QFile::encodeName(otherFile).constData(),
                            QFile::encodeName(file).constData()) == 0);

    QCOMPARE(connection.CheckFile(), expected);
    if (IsGone(expected)) {
        QCOMPARE(connection.CheckFile(), expected);
        QCOMPARE(connection.ChangesSeen(), seen);
        return;
    }
    // Taken in: the file as it is now is the one known, and it is read as it is.
    QCOMPARE(connection.CheckFile(), FileChange::Kept);
    QCOMPARE(connection.ChangesSeen(), seen + (expected == FileChange::Kept ? 0 : 1));
    QCOMPARE(SecondTitle(connection),
             OtherProgram(file).value("SELECT Title FROM rux WHERE rowid = 2").toString());
}

QTEST_GUILESS_MAIN(TestFileChange)
#include "tst_filechange.moc"
