// Save Record and Delete Record on the real main window, in every edition, while another
// program writes the same table file: a refused write is reported, the record stays in edit
// state with what was typed, Undo Changes returns to browsing, and writes of the other program
// to other records never stand in the way.
#include "Beep.h"
#include "OtherProgram.h"
#include "ParadoxTypes.h"
#include "RUXEdition.h"
#include "RecordCommandsFixture.h"
#include "TDataSource.h"
#include "WriteRefusals.h"

#include <QFile>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// "<statement> <table> <set or where>" with the table's name and the field of DBEdit1.
QString Statement(const TEditionDefinition& edition, const char* pattern) {
    return QString::fromLatin1(pattern).arg(edition.MainTableName,
                                            QuoteIdentifier(ShownField(edition, 1)));
}

// The main window started on the fixture's table, its second record in edit state with "Typed"
// typed into DBEdit1.
TMainWindow& TypeIntoSecond(AppFixture& fixture) {
    TMainWindow& window = start(fixture);
    command(window, "Next");
    command(window, "Edit");
    typeInto(window, ShownField(fixture.Edition(), 1), "Typed");
    return window;
}

} // namespace

class TestSharedRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void writeWhileOtherProgramWrites_data();
    void writeWhileOtherProgramWrites();
    void tableFileOverwritten_data() { AddEditionRows(); }
    void tableFileOverwritten();
    void tableFileTouched_data() { AddEditionRows(); }
    void tableFileTouched();
};

void TestSharedRecords::initTestCase() {
    ProcessConfigHome();
    SetBeepSink([] {});
}

void TestSharedRecords::cleanup() {
    AppFixture(RUXEdition()).ClearUserSettings();
}

void TestSharedRecords::writeWhileOtherProgramWrites_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("name"); // Save or Delete, on Bravo in edit state
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refused"); // gone, changed, or empty: written
    QTest::addColumn<QString>("shownAfterUndo");
    QTest::addColumn<QStringList>("storedAfter");
    struct Row {
        const char* title;
        const char* name;
        const char* meanwhile;
        const char* refused;
        const char* shownAfterUndo;
        QStringList storedAfter;
    };
    const QList<Row> rows = {
        {"deleted, Save",
         "Save",
         "DELETE FROM %1 WHERE %2 = 'Bravo'",
         "gone",
         "",
         {"Alpha", "Charlie"}},
        {"deleted, Delete",
         "Delete",
         "DELETE FROM %1 WHERE %2 = 'Bravo'",
         "gone",
         "",
         {"Alpha", "Charlie"}},
        {"changed, Save",
         "Save",
         "UPDATE %1 SET %2 = 'by other' WHERE %2 = 'Bravo'",
         "changed",
         "by other",
         {"Alpha", "by other", "Charlie"}},
        {"changed, Delete",
         "Delete",
         "UPDATE %1 SET %2 = 'by other' WHERE %2 = 'Bravo'",
         "changed",
         "by other",
         {"Alpha", "by other", "Charlie"}},
        {"other record changed, Save",
         "Save",
         "UPDATE %1 SET %2 = 'by other' WHERE %2 = 'Alpha'",
         "",
         "",
         {"by other", "Typed", "Charlie"}},
        {"other record deleted, Delete",
         "Delete",
         "DELETE FROM %1 WHERE %2 = 'Charlie'",
         "",
         "",
         {"Alpha"}},
    };
    for (const TEditionDefinition* edition : AllEditions())
        for (const Row& row : rows)
            QTest::addRow("%s %s", qPrintable(edition->ProductCode), row.title)
                << edition << row.name << Statement(*edition, row.meanwhile) << row.refused
                << row.shownAfterUndo << row.storedAfter;
}

void TestSharedRecords::writeWhileOtherProgramWrites() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, name);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refused);
    QFETCH(QString, shownAfterUndo);
    QFETCH(QStringList, storedAfter);
    AppFixture fixture(*edition);
    fixture.WriteTable(threeRecords(*edition));
    TMainWindow& window = TypeIntoSecond(fixture);
    const QString field = ShownField(*edition, 1);
    OtherProgram other(tableFile(fixture));
    other.exec(meanwhile);
    const QByteArray stored = fileBytes(tableFile(fixture));

    command(window, name);

    QCOMPARE(fixture::stored(*edition, field), storedAfter);
    if (refused.isEmpty()) {
        QCOMPARE(fixture.ShownErrors(), QStringList());
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
        return;
    }
    const QString file = tableFile(fixture);
    QCOMPARE(fixture.ShownErrors(),
             QStringList{refusal(name == "Save" ? "saved" : "deleted",
                                 refused == "gone" ? recordGone(file) : recordChanged(file))});
    QCOMPARE(fileBytes(file), stored);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsEdit);
    QCOMPARE(shown(window), QString("Typed"));

    command(window, "Undo");
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(shown(window), shownAfterUndo);
    QCOMPARE(fixture.ShownErrors().size(), 1);
    QCOMPARE(fileBytes(file), stored);
}

// Another table file copied over the one in use, of the same shape so that SQLite cannot tell:
// Save is refused, as the record is no longer the one typed over, and the file keeps exactly
// what was copied; Undo Changes shows the record the file holds now; after Reset Data Set the
// set is the new file's and saves go into it.
void TestSharedRecords::tableFileOverwritten() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    const QString file = tableFile(fixture);
    const QString copied = fixture.ProgramDirPath() + "copied.db";
    fixture.WriteTable({record(*edition, "Delta", "Four"), record(*edition, "Eagle", "Five"),
                        record(*edition, "Foxtrot", "Six")});
    QVERIFY(QFile::rename(file, copied));
    fixture.WriteTable(threeRecords(*edition));
    QCOMPARE(fileBytes(file).mid(24, 16), fileBytes(copied).mid(24, 16));
    TMainWindow& window = TypeIntoSecond(fixture);
    const QString field = ShownField(*edition, 1);
    overwriteInPlace(file, copied);

    command(window, "Save");

    QCOMPARE(fixture.ShownErrors(), QStringList{refusal("saved", recordChanged(file))});
    QCOMPARE(fileBytes(file), fileBytes(copied));
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsEdit);
    QCOMPARE(shown(window), QString("Typed"));
    command(window, "Undo");
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(shown(window), QString("Eagle"));

    command(window, "Reset");
    QCOMPARE(shown(window), QString("Delta"));
    command(window, "Edit");
    typeInto(window, field, "Typed");
    command(window, "Save");
    QCOMPARE(fixture.ShownErrors().size(), 1);
    QCOMPARE(fixture::stored(*edition, field), QStringList({"Typed", "Eagle", "Foxtrot"}));
}

// A table file whose time another program moved on, its records untouched: Save goes through.
void TestSharedRecords::tableFileTouched() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(threeRecords(*edition));
    TMainWindow& window = TypeIntoSecond(fixture);
    const QString field = ShownField(*edition, 1);
    touchFile(tableFile(fixture));

    command(window, "Save");

    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(fixture::stored(*edition, field), QStringList({"Alpha", "Typed", "Charlie"}));
}

QTEST_MAIN(TestSharedRecords)
#include "tst_sharedrecords.moc"
