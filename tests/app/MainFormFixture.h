// The main window as its form description builds it, over one-record tables of every edition,
// for the tests of the form's structure and of its input rules.
#pragma once

#include "AppFixture.h"
#include "MainWin.h"
#include "MainWinState.h"
#include "TApplication.h"
#include "TableFixture.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace ykew::fixture {

// The edition's table with one filled record, in `dir`.
inline void makeEditionTable(const QString& dir, const TEditionDefinition& edition) {
    QVariantList row;
    for (const EditionField& field : edition.EditionFields) {
        switch (field.kind) {
        case FieldKind::String:
            row.append(QStringLiteral("%1 one").arg(field.name).left(field.size));
            break;
        case FieldKind::Boolean:
            row.append(true);
            break;
        case FieldKind::Date:
            row.append(QDate(2001, 2, 3));
            break;
        case FieldKind::AutoInc:
            row.append(1);
            break;
        case FieldKind::Memo:
            row.append(QStringLiteral("A note."));
            break;
        }
    }
    createTable(dir, edition.MainTableName, EditionColumns(edition), {row});
}

// Every edition's table under `dir`, and the alias "YKEW" on them in a private configuration.
inline void makeAllEditionTables(const QTemporaryDir& dir) {
    const QString config = useConfigHome(dir.filePath(QStringLiteral("config")));
    const QString tables = dir.filePath(QStringLiteral("tables"));
    for (const TEditionDefinition* edition : AllEditions())
        makeEditionTable(tables, *edition);
    writeAliasConfig(config, QStringLiteral("YKEW"), tables);
}

// The form as its description builds it; its creation handler does not run, so the tests open
// the query themselves.
struct MainFormWindow {
    MainWinState state;
    TApplication application;
    std::unique_ptr<TMainWindow> owned;
    TMainWindow* window = nullptr;
    QStringList errors;

    explicit MainFormWindow(const TEditionDefinition& edition) {
        application.SetMessageShower(
            [this](const QString&, const QString& text) { errors.append(text); });
        owned = std::make_unique<TMainWindow>(application, edition, state);
        window = owned.get();
        state.MainWindow = window;
    }
    bool showAndActivate() {
        window->Show();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }
};

} // namespace ykew::fixture
