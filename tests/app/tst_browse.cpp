// The browse set on the real main window, in every edition: the first showing (the count, the
// counter, the initial current field, the focus), Reset Data Set, and the counter's text after
// commands that change records.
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
#include "TQuery.h"
#include "TScreen.h"
#include "TStdCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QFile>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// `count` records named "Record 1", "Record 2", ... in DBEdit1's field, required fields filled.
QList<QVariantMap> records(const TEditionDefinition& edition, int count) {
    // Each row starts from the filled required fields and then overwrites DBEdit1's field. For
    // example, count 3 gives "Record 1" to "Record 3", and count 0 gives no rows.
    QList<QVariantMap> rows;
    for (int i = 1; i <= count; ++i) {
        QVariantMap row = RequiredFieldsFilled(edition);
        row.insert(ShownField(edition, 1), QStringLiteral("Record %1").arg(i));
        rows.append(row);
    }
    return rows;
}

// Starts the program over the records without showing the main window yet.
TMainWindow& create(AppFixture& fixture) {
    // The settings file turns sound off. `Start(false)` creates the window without showing it, so
    // a test can change state before the show handler runs.
    fixture.WriteDataFile(QStringLiteral("[Settings]\nSound=0\n"));
    TMainWindow& window = fixture.Start(false);
    window.State().SoundFlag = false;
    return window;
}

TMainWindow& start(AppFixture& fixture) {
    TMainWindow& window = create(fixture);
    window.Show();
    // Processing events lets the show handler run. Panel 0 is then emptied so later checks see
    // only messages from the test's own commands.
    QCoreApplication::processEvents();
    window.StatusBar()->Panels()[0].SetText(QString());
    return window;
}

QString shown(const TMainWindow& window) {
    return window.DBEdit(1)->Text();
}
QString counter(int set, int total) {
    // The counter text has a leading space. For example, `counter(2, 3)` gives " rec. 2 of 3".
    return QStringLiteral(" rec. %1 of %2").arg(set).arg(total);
}

// The speed-button numbers of the commands used here.
enum Button {
    NextButton = 3,
    ResetButton = 6,
    AddButton = 7,
    DeleteButton = 8,
    EditButton = 9,
    SaveButton = 11
};

// Types `text` after what the control showing `fieldName` shows.
void typeInto(TMainWindow& window, const QString& fieldName, const QString& text) {
    for (int number = 1; number <= 12; ++number) {
        TDBControl* control = window.DBEdit(number);
        if (control != nullptr && control->DataField() == fieldName) {
            control->Widget()->setFocus();
            // Unlike a typing that replaces the text, End puts the caret after the shown text, so
            // "Record 2" with " typed" becomes "Record 2 typed".
            QTest::keyClick(control->Widget(), Qt::Key_End);
            QTest::keyClicks(control->Widget(), text);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no control shows ") + fieldName));
}

} // namespace

class TestBrowse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void formShow_data();
    void formShow();
    void formShowCutsCaption_data();
    void formShowCutsCaption();
    void formShowWithoutTable_data() { AddEditionRows(); }
    void formShowWithoutTable();
    void resetReturnsToFirst_data() { AddEditionRows(); }
    void resetReturnsToFirst();
    void resetWhileEditing_data() { AddEditionRows(); }
    void resetWhileEditing();
    void resetAfterSearch_data() { AddEditionRows(); }
    void resetAfterSearch();
    void counterAfterChanges_data() { AddEditionRows(); }
    void counterAfterChanges();
    void resetFailsAndRecovers_data() { AddEditionRows(); }
    void resetFailsAndRecovers();
};

void TestBrowse::initTestCase() {
    ProcessConfigHome();
    // Beeps go to a sink that does nothing.
    SetBeepSink([] {});
}

void TestBrowse::cleanup() {
    // Each test ends by clearing the user settings and restoring the cursor. Several tests set the
    // hour-glass, and formShowWithoutTable leaves it.
    AppFixture(RUXEdition()).ClearUserSettings();
    Screen().SetCursor(TCursor::crDefault);
}

void TestBrowse::formShow_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    // The expected initial current-field caption of each edition, in AllEditions order. Each
    // edition gets three rows, with 0, 1 and 3 records: fifteen in all.
    const QStringList captions = {"Director", "Artist", "Author", "Name", "Author"};
    for (int i = 0; i < 5; ++i)
        for (int count : {0, 1, 3})
            QTest::addRow("%s %d", qPrintable(AllEditions()[i]->ProductCode), count)
                << AllEditions()[i] << count << captions[i];
}

void TestBrowse::formShow() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, count);
    QFETCH(QString, caption);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, count));
    TMainWindow& window = create(fixture);
    MainWinState& state = window.State();
    // Both counts are preset to 99 so the checks prove the show handler recomputes them.
    state.TotalCount = state.SetCount = 99;
    // The hour-glass is preset so the check below proves the show handler restores the default
    // cursor.
    Screen().SetCursor(TCursor::crHourGlass);

    window.Show();
    QCoreApplication::processEvents();

    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(state.TotalCount, count);
    QCOMPARE(state.SetCount, count);
    QCOMPARE(PanelText(window, 1), counter(count, count));
    QCOMPARE(state.MainTableName, edition->MainTableName);
    QCOMPARE(state.CurrentFieldCaption, caption);
    QCOMPARE(state.CurrentFieldName, ShownField(*edition, 1));
    QCOMPARE(state.NotSearchable, 0);
    QCOMPARE(window.focusWidget(), window.DBEdit(1)->Widget());
    QCOMPARE(state.LastControl, window.DBEdit(1));
    QCOMPARE(Screen().Cursor(), TCursor::crDefault);

    TQuery& query = window.MainQuery();
    // The browse query holds exactly the edition's browse statement, as a single line.
    QCOMPARE(query.SQL().lines(), QStringList{edition->BrowseSql});
    QVERIFY(query.Active());
    // After showing, the first record is current; with no records the control shows nothing.
    QVERIFY(query.BOF());
    QVERIFY(!query.ControlsDisabled());
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsBrowse);
    QCOMPARE(shown(window), count > 0 ? QStringLiteral("Record 1") : QString());
}

void TestBrowse::formShowCutsCaption_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // These rows pin how CurrentFieldCaption comes from Label1's caption. A 300-character caption
    // keeps 253 characters, two characters give an empty caption, one character is kept, and an
    // empty one stays empty.
    QTest::newRow("long") << QString(300, QLatin1Char('c')) << QString(253, QLatin1Char('c'));
    QTest::newRow("two") << QStringLiteral("ab") << QString();
    QTest::newRow("one") << QStringLiteral("x") << QStringLiteral("x");
    QTest::newRow("empty") << QString() << QString();
}

void TestBrowse::formShowCutsCaption() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    AppFixture fixture(RUXEdition());
    fixture.WriteTable(records(RUXEdition(), 1));
    TMainWindow& window = create(fixture);
    // The caption is changed before showing, so the show handler reads the new one.
    window.Label(QStringLiteral("Label1"))->SetCaption(label);
    window.Show();
    QCoreApplication::processEvents();
    QCOMPARE(window.State().CurrentFieldCaption, caption);
}

// A table that cannot be opened ends the show handler before anything is counted.
void TestBrowse::formShowWithoutTable() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    TMainWindow& window = create(fixture);
    // Errors already reported while creating are counted first, so exactly one new error from the
    // show handler is checked.
    const int errorsBefore = static_cast<int>(fixture.ShownErrors().size());
    const QString counterBefore = PanelText(window, 1);
    Screen().SetCursor(TCursor::crHourGlass);

    window.Show();
    QCoreApplication::processEvents();

    QCOMPARE(fixture.ShownErrors().size(), errorsBefore + 1);
    QVERIFY2(fixture.ShownErrors().last().contains(edition->MainTableName),
             qPrintable(fixture.ShownErrors().last()));
    QCOMPARE(window.State().TotalCount, 0);
    QCOMPARE(window.State().SetCount, 0);
    QVERIFY(!window.MainQuery().Active());
    QVERIFY(!window.MainQuery().ControlsDisabled());
    // The handler stops before the counter and the cursor are updated, so both stay as they were.
    QCOMPARE(PanelText(window, 1), counterBefore);
    QCOMPARE(Screen().Cursor(), TCursor::crHourGlass);
}

void TestBrowse::resetReturnsToFirst() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, 3));
    TMainWindow& window = start(fixture);
    ClickSpeedButton(window, NextButton);
    ClickSpeedButton(window, NextButton);
    QCOMPARE(shown(window), QStringLiteral("Record 3"));
    // A text in panel 0 checks that Reset writes no message there.
    window.StatusBar()->Panels()[0].SetText(QStringLiteral("earlier"));

    ClickSpeedButton(window, ResetButton);

    QCOMPARE(shown(window), QStringLiteral("Record 1"));
    QVERIFY(window.MainQuery().BOF());
    QCOMPARE(PanelText(window, 1), counter(3, 3));
    QCOMPARE(PanelText(window, 0), QStringLiteral("earlier"));
    QCOMPARE(fixture.ShownErrors(), QStringList());
}

void TestBrowse::resetWhileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, 3));
    TMainWindow& window = start(fixture);
    ClickSpeedButton(window, NextButton);
    ClickSpeedButton(window, EditButton);
    // A typed change makes the record unsaved, so Reset is refused with the undo-or-save message.
    // The edit and its text survive.
    typeInto(window, ShownField(*edition, 1), QStringLiteral(" typed"));

    ClickSpeedButton(window, ResetButton);

    QCOMPARE(PanelText(window, 0), QStringLiteral("Undo or save the current record first."));
    QCOMPARE(window.MainDataSource().State(), TDataSetState::dsEdit);
    QCOMPARE(shown(window), QStringLiteral("Record 2 typed"));
    QCOMPARE(PanelText(window, 1), counter(3, 3));
}

// Reset Data Set after a search result: the whole table again, the counter back to the table's
// count, and the current field and search state untouched.
void TestBrowse::resetAfterSearch() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, 3));
    TMainWindow& window = start(fixture);
    MainWinState& state = window.State();
    TQuery& query = window.MainQuery();
    // The search statement selects only "Record 2". For example, for table T and field F it reads
    // "select * from T where F like '%Record 2%'". The state below is set as a search would leave
    // it.
    const QString search = QStringLiteral("select * from %1 where %2 like '%Record 2%'")
                               .arg(edition->MainTableName, ShownField(*edition, 1));
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(search);
    query.Open();
    state.SetCount = 1;
    state.SearchSql = search;
    state.SearchPattern = QStringLiteral("Record 2");
    state.CurrentFieldName = ShownField(*edition, 2);
    state.CurrentFieldCaption = QStringLiteral("Second");
    // With SetCount 1 and a total of 3, the counter reads " rec. 1 of 3".
    window.ShowRecordCounter();
    QCOMPARE(PanelText(window, 1), counter(1, 3));

    ClickSpeedButton(window, ResetButton);

    QCOMPARE(PanelText(window, 1), counter(3, 3));
    // Three records prove Reset reopened the full browse set, not the search.
    QCOMPARE(query.RecordCount(), 3);
    QCOMPARE(shown(window), QStringLiteral("Record 1"));
    QCOMPARE(state.CurrentFieldName, ShownField(*edition, 2));
    QCOMPARE(state.CurrentFieldCaption, QStringLiteral("Second"));
    QCOMPARE(state.SearchSql, search);
    QCOMPARE(state.SearchPattern, std::optional<QString>(QStringLiteral("Record 2")));
}

// Adding, saving and deleting leave the counter at the start-up count, and Reset Data Set copies
// that count back although the table has changed.
void TestBrowse::counterAfterChanges() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, 2));
    TMainWindow& window = start(fixture);
    QCOMPARE(PanelText(window, 1), counter(2, 2));

    // In the new record, each required field gets "New" appended to what it shows, so the record
    // can be saved.
    ClickSpeedButton(window, AddButton);
    for (const EditionField& field : edition->EditionFields)
        if (field.required)
            typeInto(window, field.name, QStringLiteral("New"));
    QCOMPARE(PanelText(window, 1), counter(2, 2));
    ClickSpeedButton(window, SaveButton);
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(PanelText(window, 1), counter(2, 2));

    ClickSpeedButton(window, ResetButton);
    QCOMPARE(PanelText(window, 1), counter(2, 2));
    // The reopened query sees the added record, yet the counter still shows the start-up count of
    // 2.
    QCOMPARE(window.MainQuery().RecordCount(), 3);

    // Each deletion is preceded by Edit, since Delete is refused outside editing. Two pairs take
    // the three records down to one.
    ClickSpeedButton(window, EditButton);
    ClickSpeedButton(window, DeleteButton);
    ClickSpeedButton(window, EditButton);
    ClickSpeedButton(window, DeleteButton);
    QCOMPARE(fixture.ShownErrors(), QStringList());
    QCOMPARE(window.MainQuery().RecordCount(), 1);
    QCOMPARE(PanelText(window, 1), counter(2, 2));
    ClickSpeedButton(window, ResetButton);
    QCOMPARE(PanelText(window, 1), counter(2, 2));
    QCOMPARE(window.State().TotalCount, 2);
}

// A reopening that fails leaves the query closed and the counter as it was; the next Reset
// Data Set, once the table is back, shows the browse set again.
void TestBrowse::resetFailsAndRecovers() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture fixture(*edition);
    fixture.WriteTable(records(*edition, 3));
    TMainWindow& window = start(fixture);
    window.State().SetCount = 1;
    window.ShowRecordCounter();
    // The path is built by concatenation, so ProgramDirPath must end with a separator.
    const QString file = fixture.ProgramDirPath() + edition->MainTableName + QStringLiteral(".db");
    const QString away = fixture.ProgramDirPath() + QStringLiteral("away");
    // Moving the table file away makes the next reopening fail.
    QVERIFY(QFile::rename(file, away));

    ClickSpeedButton(window, ResetButton);

    QCOMPARE(fixture.ShownErrors().size(), 1);
    QVERIFY(!window.MainQuery().Active());
    // The failed Reset leaves SetCount and the counter untouched, and the closed query shows no
    // text.
    QCOMPARE(window.State().SetCount, 1);
    QCOMPARE(PanelText(window, 1), counter(1, 3));
    QCOMPARE(shown(window), QString());

    QVERIFY(QFile::rename(away, file));
    // With the file back, Reset succeeds without a new error and sets the counter to the full 3 of
    // 3.
    ClickSpeedButton(window, ResetButton);
    QCOMPARE(fixture.ShownErrors().size(), 1);
    QCOMPARE(PanelText(window, 1), counter(3, 3));
    QCOMPARE(shown(window), QStringLiteral("Record 1"));
}

QTEST_MAIN(TestBrowse)
#include "tst_browse.moc"
