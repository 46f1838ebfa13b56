// The record commands on the real main window, in every edition: the navigation messages and
// sequences, what each command does in browse, edit and insert state, on an empty set and on a
// closed one, a refused save, and Exit while editing.
#include "Beep.h"
#include "GOXEdition.h"
#include "RUXEdition.h"
#include "RecordCommandsFixture.h"
#include "SqlText.h"
#include "TDataSource.h"
#include "ZITEdition.h"

#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

// Each slot is a QTest test function, fed row by row by the _data slot of the same name.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void navigation_data();
    void navigation();
    void stateTable_data();
    void stateTable();
    // One row per edition, with the "edition" column that closedSet fetches.
    void closedSet_data() { AddEditionRows(); }
    void closedSet();
    void refusedSave_data();
    void refusedSave();
    void exitWhileEditing_data();
    void exitWhileEditing();
};

void TestRecords::initTestCase() {
    ProcessConfigHome();
    // An empty function becomes the beep sink, so the beeps raised by refused commands do nothing
    // during the tests.
    SetBeepSink([] {});
}

void TestRecords::cleanup() {
    // A throwaway RUX fixture clears the user settings after every row, so no row starts from
    // settings left by the row before.
    AppFixture(RUXEdition()).ClearUserSettings();
}

void TestRecords::navigation_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("records");
    // Each step: command, the record shown after it, panel 0 after it.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::addColumn<QStringList>("messageAfter");
    // records is how many of the three sample records are written (3, or 0 for an empty table).
    // The three lists hold one entry per step, in the same order.
    struct Sequence {
        const char* name;
        int records;
        QStringList commands;
        QStringList shownAfter;
        QStringList messageAfter;
    };
    const QString a = QStringLiteral("Alpha"), b = QStringLiteral("Bravo"),
                  c = QStringLiteral("Charlie");
    // Successful moves leave panel 0 unchanged. In "third previous" it stays empty until the
    // refused third Prev, and in "success keeps refusal" the begining from First survives Next and
    // Last. On an empty set each of the four commands is refused with its own message.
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
    // Every sequence runs in every edition, with row names such as "RUX at start".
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
    // mid(0, records) keeps all three records for 3, and an empty table for 0.
    fixture.WriteTable(threeRecords(*edition).mid(0, records));
    TMainWindow& window = start(fixture);
    for (int i = 0; i < commands.size(); ++i) {
        command(window, commands[i]);
        const QString step = QStringLiteral("step %1 (%2)").arg(i + 1).arg(commands[i]);
        // The message names the step and the command and shows what was actually displayed, so a
        // failing row points at the exact step.
        QVERIFY2(shown(window) == shownAfter[i], qPrintable(step + ": " + shown(window)));
        QVERIFY2(PanelText(window, 0) == messageAfter[i],
                 qPrintable(step + ": " + PanelText(window, 0)));
    }
    // No error dialog may appear along the way, the refusals on an empty set included.
    QVERIFY(fixture.ShownErrors().isEmpty());
}

void TestRecords::stateTable_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("before"); // browse, edit, insert, empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<TDataSetState>("after");
    QTest::addColumn<QString>("shownAfter");
    // storedAfter is the number of values of shown field 1 in the table after the command, so it
    // counts the stored records.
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
    // In edit and insert state every move, Add and Edit is refused with undoFirst, and the typed
    // text stays on screen. Delete while editing removes the record (3 to 2) and shows Bravo, but
    // while inserting it is refused with toDelete. Saving an insert stores a fourth record. On an
    // empty set, Edit starts an insert.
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
    // The "empty" rows start from a table with no records, and every other row starts from the
    // three samples.
    fixture.WriteTable(before == QLatin1String("empty") ? QList<QVariantMap>()
                                                        : threeRecords(*edition));
    TMainWindow& window = start(fixture);
    // The window is put into edit or insert state before the command under test runs. Only the
    // insert needs the required fields typed, because the edited record already has them.
    if (before == QLatin1String("edit") || before == QLatin1String("insert")) {
        command(window,
                before == QLatin1String("edit") ? QStringLiteral("Edit") : QStringLiteral("Add"));
        // A new record must carry every required field to be saved.
        for (const EditionField& field : edition->EditionFields)
            if (field.required && before == QLatin1String("insert"))
                typeInto(window, field.name, QStringLiteral("Req"));
        // Types the text that the edit and insert rows expect to see after refused commands and
        // after Save.
        typeInto(window, ShownField(*edition, 1), QStringLiteral("Typed"));
    }
    // Panel 1 is read before the command, because no command in the table may change the record
    // counter.
    const QString counter = PanelText(window, 1);

    // The command is run through the menu, while the other tests use command().
    menuCommand(window, name);

    QCOMPARE(PanelText(window, 0), message);
    QCOMPARE(window.MainDataSource().State(), after);
    // IsEditing must agree with the data source: true exactly in dsEdit and dsInsert.
    QCOMPARE(window.IsEditing(),
             after == TDataSetState::dsEdit || after == TDataSetState::dsInsert);
    QCOMPARE(shown(window), shownAfter);
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(PanelText(window, 1), counter);
    QCOMPARE(stored(*edition, ShownField(*edition, 1)).size(), storedAfter);
}

// A query left closed because its table could not be opened at start: the navigation commands,
// Delete and Save answer from the flags and the state without touching it, Undo does nothing,
// Add fails on the closed set, and Edit tries the table again through the re-select on what
// the (empty) controls show.
void TestRecords::closedSet() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    // No table is written, so the query cannot be opened at start and stays closed, and errors are
    // shown.
    TMainWindow& window = start(fixture);
    TQuery& query = window.MainQuery();
    QVERIFY(!query.Active());
    // The error count at start is the baseline. Refusals must add nothing to it, and Add and the
    // first Edit add one each.
    const qsizetype errors = fixture.ShownErrors().size();
    QVERIFY(errors > 0);

    const QList<QPair<QString, QString>> refusals = {
        {QStringLiteral("First"), begining},  {QStringLiteral("Prev"), noPrevious},
        {QStringLiteral("Next"), noNext},     {QStringLiteral("Last"), atEnd},
        {QStringLiteral("Delete"), toDelete}, {QStringLiteral("Save"), addFirst}};
    // Each command is answered only in panel 0, with no new error.
    for (const auto& [name, message] : refusals) {
        command(window, name);
        QVERIFY2(PanelText(window, 0) == message, qPrintable(name + ": " + PanelText(window, 0)));
    }
    // Undo leaves panel 0 at addFirst, the message from the Save before it.
    command(window, QStringLiteral("Undo"));
    QCOMPARE(PanelText(window, 0), addFirst);
    QCOMPARE(fixture.ShownErrors().size(), errors);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsInactive);

    command(window, QStringLiteral("Add"));
    QCOMPARE(fixture.ShownErrors().size(), errors + 1);
    QCOMPARE(fixture.ShownErrors().last(),
             QStringLiteral("Cannot perform this operation on a closed dataset"));
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsInactive);

    // Still no table: the re-select fails and leaves the query closed on its statement.
    command(window, QStringLiteral("Edit"));
    QCOMPARE(fixture.ShownErrors().size(), errors + 2);
    QVERIFY(!query.Active());
    // The query is left on ReselectSql, formatted with two empty strings: the two texts shown by
    // the empty controls.
    QCOMPARE(query.SQL().lines(),
             QStringList{FormatSql(edition->ReselectSql, {QString(), QString()})});
    // Even after the failed re-select, the controls are not left disabled.
    QVERIFY(!query.ControlsDisabled());

    // With the table back, the re-select on two empty texts finds nothing, so Edit starts a new
    // record.
    fixture.WriteTable(threeRecords(*edition));
    command(window, QStringLiteral("Edit"));
    // This time the re-select opens without error: the count stays at errors + 2.
    QCOMPARE(fixture.ShownErrors().size(), errors + 2);
    QVERIFY(query.Active());
    QCOMPARE(query.RecordCount(), 0);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsInsert);
    QCOMPARE(PanelText(window, 0), addFirst);
}

void TestRecords::refusedSave_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("emptyField");
    // ZIT has only Name as a required field, while GOX has three. Each field is tested once while
    // adding and once while editing.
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
    // Every required field gets "New" except the row's emptyField, which gets an empty string.
    // filled lists the fields whose text must survive the refused Save.
    for (const EditionField& field : edition->EditionFields) {
        if (!field.required)
            continue;
        typeInto(window, field.name, field.name == emptyField ? QString() : QStringLiteral("New"));
        if (field.name != emptyField)
            filled.append(field.name);
    }
    // The state (dsInsert or dsEdit) is kept so that the refused Save can be shown to leave it as
    // it was.
    const TDataSetState editState = window.MainDataSource().State();

    command(window, QStringLiteral("Save"));

    // Exactly one error appears, naming the empty field, e.g. "Field 'Title' must have a value".
    QCOMPARE(fixture.ShownErrors(),
             QStringList{QStringLiteral("Field '%1' must have a value").arg(emptyField)});
    QCOMPARE(window.MainDataSource().State(), editState);
    // Control numbers 1 to 12 are probed. DBEdit gives null where no control exists, and those
    // numbers are skipped.
    for (int number = 1; number <= 12; ++number) {
        TDBControl* control = window.DBEdit(number);
        if (control != nullptr && filled.contains(control->DataField()))
            QCOMPARE(control->Text(), QStringLiteral("New"));
    }
    // The table still holds its three values, none of them empty, so the refused record was not
    // stored.
    QCOMPARE(stored(*edition, emptyField).size(), 3);
    QVERIFY(!stored(*edition, emptyField).contains(QString()));

    // Corrected, the same record saves.
    typeInto(window, emptyField, QStringLiteral("Fixed"));
    command(window, QStringLiteral("Save"));
    // Still one error: the corrected Save adds none.
    QCOMPARE(fixture.ShownErrors().size(), 1);
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    // Adding stores a fourth record, while editing replaces a value in place and keeps the count
    // at 3.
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
    // The stored values of shown field 1 are taken before editing, so they can be compared after
    // Exit.
    const QStringList before = stored(*edition, ShownField(*edition, 1));
    command(window, how);
    // Every required field is filled, so the pending record could be saved, yet Exit must not
    // store it.
    for (const EditionField& field : edition->EditionFields)
        if (field.required)
            typeInto(window, field.name, QStringLiteral("Lost"));

    command(window, QStringLiteral("Exit"));

    QVERIFY(!window.isVisible());
    QCOMPARE(fixture.ShownErrors(), QStringList());
    // After Exit the table holds exactly what it held before, and no error was shown along the
    // way.
    QCOMPARE(stored(*edition, ShownField(*edition, 1)), before);
}

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
