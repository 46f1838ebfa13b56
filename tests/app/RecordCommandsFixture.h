// Helpers shared by the tests of the record commands: small tables, the commands by their
// buttons and menu items, typing into a data control, and the table as stored.
#pragma once

#include "AppFixture.h"
#include "MainWin.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TQuery.h"
#include "TSession.h"

#include <QDir>
#include <QHash>
#include <QTest>

namespace ykew::fixture {

// A record with these texts in the fields of DBEdit1 and DBEdit2, every other required field
// filled so that it can be saved again.
inline QVariantMap record(const TEditionDefinition& edition, const QString& first,
                          const QString& second) {
    QVariantMap row = RequiredFieldsFilled(edition);
    row.insert(ShownField(edition, 1), first);
    row.insert(ShownField(edition, 2), second);
    return row;
}

inline QList<QVariantMap> threeRecords(const TEditionDefinition& edition) {
    return {record(edition, QStringLiteral("Alpha"), QStringLiteral("One")),
            record(edition, QStringLiteral("Bravo"), QStringLiteral("Two")),
            record(edition, QStringLiteral("Charlie"), QStringLiteral("Three"))};
}

// Starts and shows the program, silent, with panel 0 emptied.
inline TMainWindow& start(AppFixture& fixture) {
    fixture.WriteDataFile(QStringLiteral("[Settings]\nSound=0\n"));
    TMainWindow& window = fixture.Start();
    window.State().SoundFlag = false;
    window.StatusBar()->Panels()[0].SetText(QString());
    return window;
}

inline QString shown(const TMainWindow& window, int number = 1) {
    return window.DBEdit(number)->Text();
}

// Each command by its button, and by its menu item for the ones that have no button.
inline void command(TMainWindow& window, const QString& name) {
    static const QHash<QString, int> buttons = {
        {QStringLiteral("First"), 1},      {QStringLiteral("Prev"), 2},
        {QStringLiteral("Next"), 3},       {QStringLiteral("Last"), 4},
        {QStringLiteral("Reset"), 6},      {QStringLiteral("Add"), 7},
        {QStringLiteral("Delete"), 8},     {QStringLiteral("Edit"), 9},
        {QStringLiteral("Undo"), 10},      {QStringLiteral("Save"), 11},
        {QStringLiteral("Duplicate"), 12}, {QStringLiteral("Copy"), 13},
        {QStringLiteral("Paste"), 14},     {QStringLiteral("Print"), 15}};
    if (name == QLatin1String("Exit")) {
        TriggerMenuItem(window, QStringLiteral("Exit1"));
        return;
    }
    QVERIFY2(buttons.contains(name), qPrintable(name));
    ClickSpeedButton(window, buttons.value(name));
}

// The same commands through their menu items.
inline void menuCommand(TMainWindow& window, const QString& name) {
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
inline void typeInto(TMainWindow& window, const QString& fieldName, const QString& text) {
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
inline QStringList stored(const TEditionDefinition& edition, const QString& fieldName) {
    TQuery query(QStringLiteral("CheckQuery"), Session());
    query.SetDatabaseName(QStringLiteral("YKEW"));
    query.SQL().Add(edition.BrowseSql);
    query.Open();
    QStringList values;
    for (query.First(); !query.EOF(); query.Next())
        values.append(query.FieldByName(fieldName).AsString());
    return values;
}

// Every record of the table as stored, in set order: each field's text by field name.
inline QList<QVariantMap> storedRecords(const TEditionDefinition& edition) {
    TQuery query(QStringLiteral("CheckQuery"), Session());
    query.SetDatabaseName(QStringLiteral("YKEW"));
    query.SQL().Add(edition.BrowseSql);
    query.Open();
    QList<QVariantMap> records;
    for (query.First(); !query.EOF(); query.Next()) {
        QVariantMap record;
        for (const EditionField& field : edition.EditionFields)
            record.insert(field.name, query.FieldByName(field.name).AsString());
        records.append(record);
    }
    return records;
}

// The edition's table file in the program's directory.
inline QString tableFile(const AppFixture& fixture) {
    return QDir(fixture.ProgramDirPath()).filePath(fixture.Edition().MainTableName + ".db");
}

inline const QString begining = QStringLiteral("Already at the begining.");
inline const QString noPrevious = QStringLiteral("No previous record.");
inline const QString atEnd = QStringLiteral("Already at the end.");
inline const QString noNext = QStringLiteral("No next record.");
inline const QString undoFirst = QStringLiteral("Undo or save the current record first.");
inline const QString toDelete = QStringLiteral("To delete, first go to edit record.");
inline const QString addFirst = QStringLiteral("Add or edit the current record first.");

} // namespace ykew::fixture
