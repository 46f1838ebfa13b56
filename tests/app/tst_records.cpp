// The record commands on the real main window, in every edition: the navigation messages and
// sequences, what each command does in browse, edit and insert state and on an empty set, a
// refused save, Exit while editing, and the re-select of a set that cannot be modified.
#include "AppFixture.h"
#include "Beep.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TDataSource.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TSession.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QAction>
#include <QFile>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// A record with these texts in the fields of DBEdit1 and DBEdit2, every other required field
// filled so that it can be saved again.
QVariantMap record(const TEditionDefinition& edition, const QString& first, const QString& second) {
    QVariantMap row = RequiredFieldsFilled(edition);
    row.insert(ShownField(edition, 1), first);
    row.insert(ShownField(edition, 2), second);
    return row;
}

QList<QVariantMap> threeRecords(const TEditionDefinition& edition) {
    return {record(edition, QStringLiteral("Alpha"), QStringLiteral("One")),
            record(edition, QStringLiteral("Bravo"), QStringLiteral("Two")),
            record(edition, QStringLiteral("Charlie"), QStringLiteral("Three"))};
}

TMainWindow& start(AppFixture& fixture) {
    fixture.WriteDataFile(QStringLiteral("[Settings]\nSound=0\n"));
    TMainWindow& window = fixture.Start();
    window.State().SoundFlag = false;
    window.StatusBar()->Panels()[0].SetText(QString());
    return window;
}

QString shown(const TMainWindow& window, int number = 1) {
    return window.DBEdit(number)->Text();
}

// Each command by its button, and by its menu item for the ones that have no button.
void command(TMainWindow& window, const QString& name) {
    static const QHash<QString, int> buttons = {
        {QStringLiteral("First"), 1},  {QStringLiteral("Prev"), 2},  {QStringLiteral("Next"), 3},
        {QStringLiteral("Last"), 4},   {QStringLiteral("Reset"), 6}, {QStringLiteral("Add"), 7},
        {QStringLiteral("Delete"), 8}, {QStringLiteral("Edit"), 9},  {QStringLiteral("Undo"), 10},
        {QStringLiteral("Save"), 11}};
    if (name == QLatin1String("Exit")) {
        TriggerMenuItem(window, QStringLiteral("Exit1"));
        return;
    }
    QVERIFY2(buttons.contains(name), qPrintable(name));
    ClickSpeedButton(window, buttons.value(name));
}

// The same commands through their menu items.
void menuCommand(TMainWindow& window, const QString& name) {
    static const QHash<QString, QString> items = {
        {QStringLiteral("First"), QStringLiteral("FirstRecord1")},
        {QStringLiteral("Prev"), QStringLiteral("PreviousRecord1")},
        {QStringLiteral("Next"), QStringLiteral("NextRecord1")},
        {QStringLiteral("Last"), QStringLiteral("LastRecord1")},
        {QStringLiteral("Add"), QStringLiteral("AddRecord1")},
        {QStringLiteral("Delete"), QStringLiteral("DeleteRecord1")},
        {QStringLiteral("Edit"), QStringLiteral("EditRecord1")},
        {QStringLiteral("Undo"), QStringLiteral("UndoChanges1")},
        {QStringLiteral("Save"), QStringLiteral("SaveRecord1")}};
    QVERIFY2(items.contains(name), qPrintable(name));
    TriggerMenuItem(window, items.value(name));
}

// Types `text` into the control showing `fieldName`, replacing what it showed.
void typeInto(TMainWindow& window, const QString& fieldName, const QString& text) {
    for (int number = 1; number <= 12; ++number) {
        TDBControl* control = window.DBEdit(number);
        if (control != nullptr && control->DataField() == fieldName) {
            control->Widget()->setFocus();
            QTest::keyClick(control->Widget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(control->Widget(), Qt::Key_Delete);
            QTest::keyClicks(control->Widget(), text);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no control shows ") + fieldName));
}

// The table as stored, read through a query of its own: the texts of one field, in set order.
QStringList stored(const TEditionDefinition& edition, const QString& fieldName) {
    TQuery query(QStringLiteral("CheckQuery"), Session());
    query.SetDatabaseName(QStringLiteral("YKEW"));
    query.SQL().Add(edition.BrowseSql);
    query.Open();
    QStringList values;
    for (query.First(); !query.EOF(); query.Next())
        values.append(query.FieldByName(fieldName).AsString());
    return values;
}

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

const QString begining = QStringLiteral("Already at the begining.");
const QString noPrevious = QStringLiteral("No previous record.");
const QString atEnd = QStringLiteral("Already at the end.");
const QString noNext = QStringLiteral("No next record.");
const QString undoFirst = QStringLiteral("Undo or save the current record first.");
const QString toDelete = QStringLiteral("To delete, first go to edit record.");
const QString addFirst = QStringLiteral("Add or edit the current record first.");

} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void navigation_data();
    void navigation();
    void stateTable_data();
    void stateTable();
    void refusedSave_data();
    void refusedSave();
    void exitWhileEditing_data();
    void exitWhileEditing();
    void reselect_data();
    void reselect();
    void reselectNarrowsTheSet();
    void reselectOnReadOnlyTable();
    void failedReselectRestoresControls();
};

void TestRecords::initTestCase() {
    ProcessConfigHome();
    SetBeepSink([] {});
}

void TestRecords::cleanup() {
    AppFixture(RUXEdition()).ClearUserSettings();
}

void TestRecords::navigation_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("records");
    // Each step: command, the record shown after it, panel 0 after it.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::addColumn<QStringList>("messageAfter");
    struct Sequence {
        const char* name;
        int records;
        QStringList commands;
        QStringList shownAfter;
        QStringList messageAfter;
    };
    const QString a = QStringLiteral("Alpha"), b = QStringLiteral("Bravo"),
                  c = QStringLiteral("Charlie");
    const QList<Sequence> sequences = {
        {"at start", 3, {"First", "Prev"}, {a, a}, {begining, noPrevious}},
        {"third previous",
         3,
         {"Next", "Prev", "Prev", "Prev"},
         {b, a, a, a},
         {"", "", "", noPrevious}},
        {"first after previous",
         3,
         {"Next", "Prev", "First", "First"},
         {b, a, a, a},
         {"", "", "", begining}},
        {"third next", 3, {"Next", "Next", "Next", "Next"}, {b, c, c, c}, {"", "", "", noNext}},
        {"last after next", 3, {"Next", "Next", "Last", "Last"}, {b, c, c, c}, {"", "", "", atEnd}},
        {"last then next", 3, {"Last", "Next", "Last"}, {c, c, c}, {"", noNext, atEnd}},
        {"success keeps refusal",
         3,
         {"First", "Next", "Last"},
         {a, b, c},
         {begining, begining, begining}},
        {"empty set",
         0,
         {"First", "Prev", "Next", "Last"},
         {"", "", "", ""},
         {begining, noPrevious, noNext, atEnd}},
    };
    for (const TEditionDefinition* edition : AllEditions())
        for (const Sequence& sequence : sequences)
            QTest::addRow("%s %s", qPrintable(edition->ProductCode), sequence.name)
                << edition << sequence.records << sequence.commands << sequence.shownAfter
                << sequence.messageAfter;
}

void TestRecords::navigation() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, records);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, shownAfter);
    QFETCH(QStringList, messageAfter);
    AppFixture fixture(*edition);
    fixture.WriteTable(threeRecords(*edition).mid(0, records));
    TMainWindow& window = start(fixture);
    for (int i = 0; i < commands.size(); ++i) {
        command(window, commands[i]);
        const QString step = QStringLiteral("step %1 (%2)").arg(i + 1).arg(commands[i]);
        QVERIFY2(shown(window) == shownAfter[i], qPrintable(step + ": " + shown(window)));
        QVERIFY2(PanelText(window, 0) == messageAfter[i],
                 qPrintable(step + ": " + PanelText(window, 0)));
    }
    QVERIFY(fixture.ShownErrors().isEmpty());
}

void TestRecords::stateTable_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("before"); // browse, edit, insert, empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TDataSetState>("after");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<int>("storedAfter");
    struct Row {
        const char* before;
        const char* name;
        QString message;
        TDataSetState after;
        QString shownAfter;
        int storedAfter;
    };
    using enum TDataSetState;
    const QString a = QStringLiteral("Alpha"), b = QStringLiteral("Bravo"),
                  typed = QStringLiteral("Typed");
    const QList<Row> rows = {
        {"browse", "First", begining, dsBrowse, a, 3},
        {"browse", "Prev", noPrevious, dsBrowse, a, 3},
        {"browse", "Next", "", dsBrowse, b, 3},
        {"browse", "Last", "", dsBrowse, QStringLiteral("Charlie"), 3},
        {"browse", "Add", "", dsInsert, "", 3},
        {"browse", "Edit", "", dsEdit, a, 3},
        {"browse", "Delete", toDelete, dsBrowse, a, 3},
        {"browse", "Undo", "", dsBrowse, a, 3},
        {"browse", "Save", addFirst, dsBrowse, a, 3},
        {"edit", "First", undoFirst, dsEdit, typed, 3},
        {"edit", "Prev", undoFirst, dsEdit, typed, 3},
        {"edit", "Next", undoFirst, dsEdit, typed, 3},
        {"edit", "Last", undoFirst, dsEdit, typed, 3},
        {"edit", "Add", undoFirst, dsEdit, typed, 3},
        {"edit", "Edit", undoFirst, dsEdit, typed, 3},
        {"edit", "Delete", "", dsBrowse, b, 2},
        {"edit", "Undo", "", dsBrowse, a, 3},
        {"edit", "Save", "", dsBrowse, typed, 3},
        {"insert", "First", undoFirst, dsInsert, typed, 3},
        {"insert", "Prev", undoFirst, dsInsert, typed, 3},
        {"insert", "Next", undoFirst, dsInsert, typed, 3},
        {"insert", "Last", undoFirst, dsInsert, typed, 3},
        {"insert", "Add", undoFirst, dsInsert, typed, 3},
        {"insert", "Edit", undoFirst, dsInsert, typed, 3},
        {"insert", "Delete", toDelete, dsInsert, typed, 3},
        {"insert", "Undo", "", dsBrowse, a, 3},
        {"insert", "Save", "", dsBrowse, typed, 4},
        {"empty", "First", begining, dsBrowse, "", 0},
        {"empty", "Prev", noPrevious, dsBrowse, "", 0},
        {"empty", "Next", noNext, dsBrowse, "", 0},
        {"empty", "Last", atEnd, dsBrowse, "", 0},
        {"empty", "Add", "", dsInsert, "", 0},
        {"empty", "Edit", "", dsInsert, "", 0},
        {"empty", "Delete", toDelete, dsBrowse, "", 0},
        {"empty", "Undo", "", dsBrowse, "", 0},
        {"empty", "Save", addFirst, dsBrowse, "", 0},
    };
    for (const TEditionDefinition* edition : AllEditions())
        for (const Row& row : rows)
            QTest::addRow("%s %s %s", qPrintable(edition->ProductCode), row.before, row.name)
                << edition << QString::fromLatin1(row.before) << QString::fromLatin1(row.name)
                << row.message << row.after << row.shownAfter << row.storedAfter;
}

void TestRecords::stateTable() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(TDataSetState, after);
    QFETCH(QString, shownAfter);
    QFETCH(int, storedAfter);
    AppFixture fixture(*edition);
    fixture.WriteTable(before == QLatin1String("empty") ? QList<QVariantMap>()
                                                        : threeRecords(*edition));
    TMainWindow& window = start(fixture);
    if (before == QLatin1String("edit") || before == QLatin1String("insert")) {
        command(window,
                before == QLatin1String("edit") ? QStringLiteral("Edit") : QStringLiteral("Add"));
        // A new record must carry every required field to be saved.
        for (const EditionField& field : edition->EditionFields)
            if (field.required && before == QLatin1String("insert"))
                typeInto(window, field.name, QStringLiteral("Req"));
        typeInto(window, ShownField(*edition, 1), QStringLiteral("Typed"));
    }
    const QString counter = PanelText(window, 1);

    menuCommand(window, name);

    QCOMPARE(PanelText(window, 0), message);
    QCOMPARE(window.MainDataSource().State(), after);
    QCOMPARE(window.IsEditing(),
             after == TDataSetState::dsEdit || after == TDataSetState::dsInsert);
    QCOMPARE(shown(window), shownAfter);
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(PanelText(window, 1), counter);
    QCOMPARE(stored(*edition, ShownField(*edition, 1)).size(), storedAfter);
}

void TestRecords::refusedSave_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("emptyField");
    QTest::newRow("ZIT add Name") << &ZITEdition() << true << QStringLiteral("Name");
    QTest::newRow("ZIT edit Name") << &ZITEdition() << false << QStringLiteral("Name");
    for (const char* field : {"Author", "Title", "Publisher"}) {
        QTest::addRow("GOX add %s", field) << &GOXEdition() << true << QString::fromLatin1(field);
        QTest::addRow("GOX edit %s", field) << &GOXEdition() << false << QString::fromLatin1(field);
    }
}

void TestRecords::refusedSave() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, adding);
    QFETCH(QString, emptyField);
    AppFixture fixture(*edition);
    fixture.WriteTable(threeRecords(*edition));
    TMainWindow& window = start(fixture);
    command(window, adding ? QStringLiteral("Add") : QStringLiteral("Edit"));
    QStringList filled;
    for (const EditionField& field : edition->EditionFields) {
        if (!field.required)
            continue;
        typeInto(window, field.name, field.name == emptyField ? QString() : QStringLiteral("New"));
        if (field.name != emptyField)
            filled.append(field.name);
    }
    const TDataSetState editState = window.MainDataSource().State();

    command(window, QStringLiteral("Save"));

    QCOMPARE(fixture.ShownErrors(),
             QStringList{QStringLiteral("Field '%1' must have a value").arg(emptyField)});
    QCOMPARE(window.MainDataSource().State(), editState);
    for (int number = 1; number <= 12; ++number) {
        TDBControl* control = window.DBEdit(number);
        if (control != nullptr && filled.contains(control->DataField()))
            QCOMPARE(control->Text(), QStringLiteral("New"));
    }
    QCOMPARE(stored(*edition, emptyField).size(), 3);
    QVERIFY(!stored(*edition, emptyField).contains(QString()));

    // Corrected, the same record saves.
    typeInto(window, emptyField, QStringLiteral("Fixed"));
    command(window, QStringLiteral("Save"));
    QCOMPARE(fixture.ShownErrors().size(), 1);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(stored(*edition, emptyField).size(), adding ? 4 : 3);
    QVERIFY(stored(*edition, emptyField).contains(QStringLiteral("Fixed")));
}

void TestRecords::exitWhileEditing_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("how");
    for (const TEditionDefinition* edition : AllEditions())
        for (const char* how : {"Edit", "Add"})
            QTest::addRow("%s %s", qPrintable(edition->ProductCode), how)
                << edition << QString::fromLatin1(how);
}

void TestRecords::exitWhileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, how);
    AppFixture fixture(*edition);
    fixture.WriteTable(threeRecords(*edition));
    TMainWindow& window = start(fixture);
    const QStringList before = stored(*edition, ShownField(*edition, 1));
    command(window, how);
    for (const EditionField& field : edition->EditionFields)
        if (field.required)
            typeInto(window, field.name, QStringLiteral("Lost"));

    command(window, QStringLiteral("Exit"));

    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(stored(*edition, ShownField(*edition, 1)), before);
}

void TestRecords::reselect_data() {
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
void TestRecords::reselect() {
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
void TestRecords::reselectNarrowsTheSet() {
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
void TestRecords::reselectOnReadOnlyTable() {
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
void TestRecords::failedReselectRestoresControls() {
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

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
