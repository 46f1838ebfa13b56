// The re-select on the real main window, in every edition: Edit Record on a set that cannot be
// modified narrows it to the records that share the two texts on screen, whatever characters
// they hold; the narrowed set stays until Reset Data Set; a failed re-select leaves the controls
// following the query.
#include "Beep.h"
#include "RUXEdition.h"
#include "RecordCommandsFixture.h"
#include "TDataSource.h"

#include <QFile>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Removes the table's first record behind the main window's back.
void deleteStoredFirst(const TEditionDefinition& edition) {
    TQuery query(QStringLiteral("OtherQuery"), Session());
    query.SetDatabaseName(QStringLiteral("YKEW"));
    query.SetRequestLive(true);
    query.SQL().Add(edition.BrowseSql);
    query.Open();
    query.Delete();
}

// Leaves the main query open on the browse set as a set that cannot be modified, as a table
// on read-only media would give; the next opening asks for a live set again.
void makeSetReadOnly(TMainWindow& window) {
    TQuery& query = window.MainQuery();
    query.SetRequestLive(false);
    query.Close();
    query.Open();
    query.SetRequestLive(true);
    QVERIFY(!query.CanModify());
}

} // namespace

class TestReselect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void reselect_data();
    void reselect();
    void reselectNarrowsTheSet();
    void reselectOnReadOnlyTable();
    void failedReselectRestoresControls();
};

void TestReselect::initTestCase() {
    ProcessConfigHome();
    SetBeepSink([] {});
}

void TestReselect::cleanup() {
    AppFixture(RUXEdition()).ClearUserSettings();
}

void TestReselect::reselect_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::addRow("%s plain", code.constData()) << edition << "Bravo"
                                                    << "Two";
        QTest::addRow("%s quotes", code.constData()) << edition << "O'Hara"
                                                     << "'Tis ''so''";
        QTest::addRow("%s placeholders", code.constData()) << edition << "100% %s"
                                                           << "%1 and %2";
    }
}

// Edit Record on a set that cannot be modified narrows it to the record on screen, whatever
// characters its texts hold, and edits that record.
void TestReselect::reselect() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, first);
    QFETCH(QString, second);
    AppFixture fixture(*edition);
    fixture.WriteTable({record(*edition, QStringLiteral("Alpha"), QStringLiteral("One")),
                        record(*edition, first, second),
                        record(*edition, QStringLiteral("Charlie"), QStringLiteral("Three"))});
    TMainWindow& window = start(fixture);
    command(window, QStringLiteral("Next"));
    QCOMPARE(shown(window), first);
    makeSetReadOnly(window);
    command(window, QStringLiteral("Next"));
    const QString counter = PanelText(window, 1);

    command(window, QStringLiteral("Edit"));

    QCOMPARE(fixture.ShownErrors(), QStringList());
    TQuery& query = window.MainQuery();
    QCOMPARE(query.SQL().Count(), 1);
    QVERIFY(
        query.SQL()[0].startsWith(edition->ReselectSql.left(edition->ReselectSql.indexOf('\''))));
    QCOMPARE(query.RecordCount(), 1);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsEdit);
    QCOMPARE(shown(window, 1), first);
    QCOMPARE(shown(window, 2), second);
    QCOMPARE(PanelText(window, 1), counter);
    QVERIFY(!query.ControlsDisabled());

    typeInto(window, ShownField(*edition, 2), second + QStringLiteral(" changed"));
    command(window, QStringLiteral("Save"));
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QVERIFY(
        stored(*edition, ShownField(*edition, 2)).contains(second + QStringLiteral(" changed")));
}

// Several records sharing the two values all form the new set; after saving, the commands move
// only among them until Reset Data Set; a re-select that finds nothing starts a new record.
void TestReselect::reselectNarrowsTheSet() {
    for (const TEditionDefinition* edition : AllEditions()) {
        AppFixture fixture(*edition);
        QVariantMap twinA = record(*edition, QStringLiteral("Twin"), QStringLiteral("Same"));
        QVariantMap twinB = twinA;
        const QString third = edition->EditionControls.at(2).dataField;
        twinA.insert(third, QStringLiteral("first twin"));
        twinB.insert(third, QStringLiteral("second twin"));
        fixture.WriteTable(
            {record(*edition, QStringLiteral("Alpha"), QStringLiteral("One")), twinA, twinB});
        TMainWindow& window = start(fixture);
        command(window, QStringLiteral("Last"));
        makeSetReadOnly(window);
        command(window, QStringLiteral("Last"));
        QCOMPARE(window.DBEdit(3)->Text(), QStringLiteral("second twin"));

        command(window, QStringLiteral("Edit"));
        QCOMPARE(window.MainQuery().RecordCount(), 2);
        QCOMPARE(window.DBEdit(3)->Text(), QStringLiteral("first twin"));
        command(window, QStringLiteral("Save"));
        command(window, QStringLiteral("Next"));
        command(window, QStringLiteral("Next"));
        command(window, QStringLiteral("Next"));
        QCOMPARE(PanelText(window, 0), noNext);
        QCOMPARE(window.DBEdit(3)->Text(), QStringLiteral("second twin"));
        command(window, QStringLiteral("Prev"));
        command(window, QStringLiteral("Prev"));
        command(window, QStringLiteral("Prev"));
        QCOMPARE(PanelText(window, 0), noPrevious);
        QCOMPARE(shown(window), QStringLiteral("Twin"));

        command(window, QStringLiteral("Reset"));
        QCOMPARE(window.MainQuery().RecordCount(), 3);
        QCOMPARE(shown(window), QStringLiteral("Alpha"));

        // Nothing matches what the controls show any more: the set is empty and Edit starts a
        // new record.
        makeSetReadOnly(window);
        deleteStoredFirst(*edition);
        command(window, QStringLiteral("Edit"));
        QCOMPARE(window.MainQuery().RecordCount(), 0);
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsInsert);
        QCOMPARE(shown(window), QString());
        QCOMPARE(fixture.ShownErrors(), QStringList());
    }
}

// On a table file that cannot be written every set is read-only: the re-select still narrows
// the set, and the edit then fails with the data-access layer's error.
void TestReselect::reselectOnReadOnlyTable() {
    for (const TEditionDefinition* edition : AllEditions()) {
        AppFixture fixture(*edition);
        fixture.WriteTable(threeRecords(*edition));
        TMainWindow& window = start(fixture);
        const QString file = fixture.ProgramDirPath() + edition->MainTableName + ".db";
        QVERIFY(
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        command(window, QStringLiteral("Reset"));
        command(window, QStringLiteral("Next"));
        QVERIFY(!window.MainQuery().CanModify());

        command(window, QStringLiteral("Edit"));
        QCOMPARE(fixture.ShownErrors(),
                 QStringList{QStringLiteral("Cannot modify a read-only dataset")});
        QCOMPARE(window.MainQuery().RecordCount(), 1);
        QCOMPARE(shown(window), QStringLiteral("Bravo"));
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
        QVERIFY(!window.MainQuery().ControlsDisabled());

        command(window, QStringLiteral("Add"));
        QCOMPARE(fixture.ShownErrors().size(), 2);
        QCOMPARE(fixture.ShownErrors().last(), QStringLiteral("Cannot modify a read-only dataset"));
        QCOMPARE(window.MainQuery().RecordCount(), 1);
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    }
}

// When the re-select cannot open its statement, the query stays closed on it, but the controls
// and the data source follow the query again, so Reset Data Set brings the records back.
void TestReselect::failedReselectRestoresControls() {
    for (const TEditionDefinition* edition : AllEditions()) {
        AppFixture fixture(*edition);
        fixture.WriteTable(threeRecords(*edition));
        TMainWindow& window = start(fixture);
        makeSetReadOnly(window);
        const QString file = fixture.ProgramDirPath() + edition->MainTableName + ".db";
        const QString away = fixture.ProgramDirPath() + "away";
        QVERIFY(QFile::rename(file, away));

        command(window, QStringLiteral("Edit"));

        QCOMPARE(fixture.ShownErrors().size(), 1);
        TQuery& query = window.MainQuery();
        QVERIFY(!query.Active());
        QVERIFY(query.SQL()[0].contains(QStringLiteral("'Alpha'")));
        QVERIFY(!query.ControlsDisabled());
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsInactive);
        QCOMPARE(shown(window), QString());

        // Closed: the navigation commands answer from the flags, Save and Delete refuse.
        command(window, QStringLiteral("Next"));
        QCOMPARE(PanelText(window, 0), noNext);
        command(window, QStringLiteral("Save"));
        QCOMPARE(PanelText(window, 0), addFirst);

        QVERIFY(QFile::rename(away, file));
        command(window, QStringLiteral("Reset"));
        QCOMPARE(fixture.ShownErrors().size(), 1);
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
        QCOMPARE(shown(window), QStringLiteral("Alpha"));
        command(window, QStringLiteral("Next"));
        QCOMPARE(shown(window), QStringLiteral("Bravo"));
        command(window, QStringLiteral("Edit"));
        QCOMPARE(window.MainDataSource().State(), TDataSetState::dsEdit);
    }
}

QTEST_MAIN(TestReselect)
#include "tst_reselect.moc"
