// Duplicate Record across the five editions: which fields the copy carries and which start blank,
// the guard while editing, an empty set, Undo and Save right after, and sets that cannot be
// modified (re-selected first, or refused by the engine).
#include "AppFixture.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TField.h"
#include "TQuery.h"
#include "TSession.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QDate>
#include <QFile>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

constexpr int DuplicateButton = 12;
constexpr int UndoButton = 10;
constexpr int SaveButton = 11;

// A record with every field filled; string values carry `tag` so records can be told apart.
QVariantMap filledRow(const TEditionDefinition& edition, const QString& tag) {
    QVariantMap row;
    for (const EditionField& field : edition.EditionFields) {
        switch (field.kind) {
        case FieldKind::String:
            row.insert(field.name, QStringLiteral("%1 %2").arg(tag, field.name).left(field.size));
            break;
        case FieldKind::Boolean:
            row.insert(field.name, true);
            break;
        case FieldKind::Date:
            row.insert(field.name, QDate(2001, 2, 3));
            break;
        case FieldKind::Memo:
            row.insert(field.name, tag + QStringLiteral(" notes"));
            break;
        case FieldKind::AutoInc:
            break;
        }
    }
    return row;
}

// Records in the edition's table file, counted through a query of its own.
int tableCount(const TEditionDefinition& edition) {
    TQuery counter(QStringLiteral("Counter"), Session());
    counter.SetDatabaseName(QStringLiteral("YKEW"));
    counter.SQL().Add(edition.BrowseSql);
    counter.Open();
    const int count = counter.RecordCount();
    counter.Close();
    return count;
}

void clickDuplicate(TMainWindow& w) {
    ClickSpeedButton(w, DuplicateButton);
}

} // namespace

class TestDuplicate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProcessConfigHome(); }

    void carriesTheEditionsFields_data() { AddEditionRows(); }
    void carriesTheEditionsFields();
    void refusedWhileEditing_data() { AddEditionRows(); }
    void refusedWhileEditing();
    void emptySetGivesBlankRecord_data() { AddEditionRows(); }
    void emptySetGivesBlankRecord();
    void undoAndSaveRightAfter_data();
    void undoAndSaveRightAfter();
    void unmodifiableSetIsReselected_data() { AddEditionRows(); }
    void unmodifiableSetIsReselected();
    void readOnlyTableIsRefused_data() { AddEditionRows(); }
    void readOnlyTableIsRefused();
    void closedQueryIsOpenedAgain_data() { AddEditionRows(); }
    void closedQueryIsOpenedAgain();
};

void TestDuplicate::carriesTheEditionsFields() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    const QVariantMap first = filledRow(*edition, QStringLiteral("A"));
    f.WriteTable({first, filledRow(*edition, QStringLiteral("B"))});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);
    // The second record is on screen: the copy must take what is shown, not the first record.
    w.MainQuery().Next();
    const QVariantMap shown = filledRow(*edition, QStringLiteral("B"));

    clickDuplicate(w);

    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    QVERIFY(w.IsEditing());
    QCOMPARE(PanelText(w, 0), QStringLiteral("Record duplicated."));
    for (const EditionField& field : edition->EditionFields) {
        const TField& value = w.MainQuery().FieldByName(field.name);
        if (edition->DuplicateFields.contains(field.name))
            QCOMPARE(value.AsString(), shown.value(field.name).toString());
        else
            QVERIFY2(value.IsNull(), qPrintable(field.name + QStringLiteral(" is not blank")));
    }
    // The controls show the copy.
    for (int n = 1; n <= 12; ++n) {
        const TDBControl* control = w.DBEdit(n);
        if (edition->DuplicateFields.contains(control->DataField()))
            QCOMPARE(control->Text(), shown.value(control->DataField()).toString());
    }
    w.MainQuery().Cancel();
}

void TestDuplicate::refusedWhileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({filledRow(*edition, QStringLiteral("A"))});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);
    w.MainQuery().Edit();
    const QString field = edition->DuplicateFields.first();
    w.MainQuery().FieldByName(field).SetAsString(QStringLiteral("typed"));

    clickDuplicate(w);

    QCOMPARE(PanelText(w, 0), QStringLiteral("Undo or save the current record first."));
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsEdit);
    QCOMPARE(w.MainQuery().FieldByName(field).AsString(), QStringLiteral("typed"));
    QCOMPARE(w.MainQuery().RecordCount(), 1);

    // Insert state is guarded the same way.
    w.MainQuery().Cancel();
    w.MainQuery().Insert();
    w.StatusBar()->Panels()[0].SetText(QString());
    clickDuplicate(w);
    QCOMPARE(PanelText(w, 0), QStringLiteral("Undo or save the current record first."));
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    w.MainQuery().Cancel();
    QCOMPARE(w.MainQuery().RecordCount(), 1);
}

void TestDuplicate::emptySetGivesBlankRecord() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);

    clickDuplicate(w);

    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    QCOMPARE(PanelText(w, 0), QStringLiteral("Record duplicated."));
    for (const EditionField& field : edition->EditionFields)
        QVERIFY2(w.MainQuery().FieldByName(field.name).AsString().isEmpty(),
                 qPrintable(field.name));
    w.MainQuery().Cancel();
}

void TestDuplicate::undoAndSaveRightAfter_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("save");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::addRow("%s undo", qPrintable(edition->ProductCode)) << edition << false;
        QTest::addRow("%s save", qPrintable(edition->ProductCode)) << edition << true;
    }
}

void TestDuplicate::undoAndSaveRightAfter() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, save);
    AppFixture f(*edition);
    const QVariantMap source = filledRow(*edition, QStringLiteral("A"));
    f.WriteTable({source, filledRow(*edition, QStringLiteral("B"))});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);
    w.StatusBar()->Panels()[1].SetText(QStringLiteral("counts before"));

    clickDuplicate(w);
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    QTest::mouseClick(w.SpeedButton(save ? SaveButton : UndoButton), Qt::LeftButton);

    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsBrowse);
    QCOMPARE(tableCount(*edition), save ? 3 : 2);
    QCOMPARE(w.StatusBar()->Panels()[1].Text(), QStringLiteral("counts before"));
    if (save) {
        // The stored copy is current and holds the carried values.
        for (const QString& field : edition->DuplicateFields)
            QCOMPARE(w.MainQuery().FieldByName(field).AsString(), source.value(field).toString());
    } else {
        QCOMPARE(w.MainQuery().RecordCount(), 2);
    }
}

void TestDuplicate::unmodifiableSetIsReselected() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    QVariantMap source = filledRow(*edition, QStringLiteral("A"));
    const QString field1 = edition->EditionControls.at(0).dataField;
    const QString field2 = edition->EditionControls.at(1).dataField;
    source.insert(field1, QStringLiteral("O'Brien"));
    // A second record sharing the two values is re-selected too.
    QVariantMap twin = filledRow(*edition, QStringLiteral("C"));
    twin.insert(field1, source.value(field1));
    twin.insert(field2, source.value(field2));
    f.WriteTable({source, filledRow(*edition, QStringLiteral("B")), twin});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);

    // Naming the columns one by one gives a set the engine does not let the program change.
    QStringList columns;
    for (const EditionField& field : edition->EditionFields)
        columns.append(field.name);
    w.MainQuery().Close();
    w.MainQuery().SQL().Clear();
    w.MainQuery().SQL().Add(QStringLiteral("select %1 from %2")
                                .arg(columns.join(QStringLiteral(", ")), edition->MainTableName));
    w.MainQuery().Open();
    QVERIFY(!w.MainQuery().CanModify());
    // The twin is on screen; the re-select makes the first record (the source) current, so the
    // copy shows whether the texts were taken before the query was touched.
    w.MainQuery().Last();
    QCOMPARE(w.DBEdit(3)->Text(), twin.value(ShownField(*edition, 3)).toString());

    clickDuplicate(w);

    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(PanelText(w, 0), QStringLiteral("Record duplicated."));
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    QVERIFY(w.MainQuery().SQL().Text().contains(QStringLiteral("O''Brien")));
    for (const QString& field : edition->DuplicateFields)
        QCOMPARE(w.MainQuery().FieldByName(field).AsString(), twin.value(field).toString());

    QTest::mouseClick(w.SpeedButton(SaveButton), Qt::LeftButton);
    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(tableCount(*edition), 4);
    // The re-selected records stay the set: the two twins and the copy.
    QCOMPARE(w.MainQuery().RecordCount(), 3);
}

void TestDuplicate::readOnlyTableIsRefused() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({filledRow(*edition, QStringLiteral("A"))});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);
    const QString file = f.ProgramDirPath() + edition->MainTableName + QStringLiteral(".db");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The set as opened from now on cannot be modified.
    w.MainQuery().Close();
    w.MainQuery().Open();
    QVERIFY(!w.MainQuery().CanModify());
    w.StatusBar()->Panels()[0].SetText(QString());

    clickDuplicate(w);

    QCOMPARE(f.ShownErrors(), QStringList{QStringLiteral("Cannot modify a read-only dataset")});
    QCOMPARE(PanelText(w, 0), QString());
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsBrowse);
    // The re-select ran before the refusal.
    QVERIFY(w.MainQuery().SQL().Text().contains(QStringLiteral(" where ")));
    QCOMPARE(w.MainQuery().RecordCount(), 1);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    w.MainQuery().Close();
    QCOMPARE(tableCount(*edition), 1);
}

// A closed query cannot be modified: the re-select opens the table on the empty texts the
// controls show, and the copy is blank.
void TestDuplicate::closedQueryIsOpenedAgain() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({filledRow(*edition, QStringLiteral("A"))});
    TMainWindow& w = f.Start();
    EnsureBrowseSetOpen(w);
    w.MainQuery().Close();
    QCOMPARE(w.DBEdit(1)->Text(), QString());

    clickDuplicate(w);

    QCOMPARE(f.ShownErrors(), QStringList());
    QCOMPARE(PanelText(w, 0), QStringLiteral("Record duplicated."));
    QVERIFY(w.MainQuery().Active());
    QCOMPARE(w.MainQuery().State(), TDataSetState::dsInsert);
    QVERIFY(w.MainQuery().SQL().Text().contains(QStringLiteral(" where ")));
    for (const EditionField& field : edition->EditionFields)
        QVERIFY2(w.MainQuery().FieldByName(field.name).AsString().isEmpty(),
                 qPrintable(field.name));
    w.MainQuery().Cancel();
    QCOMPARE(tableCount(*edition), 1);
}

QTEST_MAIN(TestDuplicate)
#include "tst_duplicate.moc"
