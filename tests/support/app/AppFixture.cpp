// A program of any edition, started in a temporary directory.
#include "AppFixture.h"

#include "AboutDlg.h"
#include "BrowserRegistration.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "ProgramFile.h"
#include "QueryDlg.h"
#include "RUXEdition.h"
#include "TApplication.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TSession.h"
#include "Utf8KeepingBytes.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace ykew::fixture {

// The list is built on the first call and kept for the process, in the order RUX, VEF, JUP, ZIT,
// GOX.
const QList<const TEditionDefinition*>& AllEditions() {
    static const QList<const TEditionDefinition*> editions = {
        &RUXEdition(), &VEFEdition(), &JUPEdition(), &ZITEdition(), &GOXEdition()};
    return editions;
}

// For a test's _data function: one row per edition, named by its product code, holding the
// definition's pointer.
void AddEditionRows() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode)) << edition;
}

// `number` is 1-based, so control 1 reads EditionControls[0].
QString ShownField(const TEditionDefinition& edition, int number) {
    return edition.EditionControls.at(number - 1).dataField;
}

// Only fields marked required get a value, each the text "Req" whatever the field's kind.
QVariantMap RequiredFieldsFilled(const TEditionDefinition& edition) {
    QVariantMap row;
    for (const EditionField& field : edition.EditionFields)
        if (field.required)
            row.insert(field.name, QStringLiteral("Req"));
    return row;
}

QString PanelText(const TMainWindow& window, int index) {
    return window.StatusBar()->Panels()[index].Text();
}

void ClickSpeedButton(TMainWindow& window, int number) {
    QTest::mouseClick(window.SpeedButton(number), Qt::LeftButton);
}

// QVERIFY2 returns from this helper when the item is missing, so a null item is never triggered.
void TriggerMenuItem(TMainWindow& window, const QString& name) {
    TMenuItem* menuItem = window.MenuItem(name);
    QVERIFY2(menuItem != nullptr, qPrintable(name));
    menuItem->Action()->trigger();
}

// An active query is left with its SQL and position. Otherwise the edition's browse SQL replaces
// whatever the query held, and the query is opened.
void EnsureBrowseSetOpen(TMainWindow& window) {
    TQuery& query = window.MainQuery();
    if (query.Active())
        return;
    query.SQL().Clear();
    query.SQL().Add(window.Edition().BrowseSql);
    query.Open();
}

// Each field kind maps to one Column factory. String and memo fields carry their size into the
// declared type.
QList<Column> EditionColumns(const TEditionDefinition& edition) {
    QList<Column> columns;
    for (const EditionField& field : edition.EditionFields) {
        switch (field.kind) {
        case FieldKind::String:
            columns.append(Column::Alpha(field.name, field.size));
            break;
        case FieldKind::Boolean:
            columns.append(Column::Logical(field.name));
            break;
        case FieldKind::Date:
            columns.append(Column::Date(field.name));
            break;
        case FieldKind::AutoInc:
            columns.append(Column::AutoInc(field.name));
            break;
        case FieldKind::Memo:
            columns.append(Column::Memo(field.name, field.size));
            break;
        }
    }
    return columns;
}

void UseNoBrowser() {
    SetBrowserProbe([](const QString&) { return false; });
}

// Both statics live until the process ends, and the lambda runs once, on the first call. Every
// fixture in the process therefore shares one configuration home and the no-browser probe.
QString ProcessConfigHome() {
    static QTemporaryDir home;
    static const QString path = [] {
        useConfigHome(home.path());
        // The desktop of the machine the tests run on must not decide what they see.
        UseNoBrowser();
        return home.path();
    }();
    return path;
}

// dir_ is declared before programDir_, so the temporary directory exists when its path is copied.
// A folder name makes the program directory a new subfolder, created from the raw bytes, so names
// that are not UTF-8 reach the file system unchanged.
AppFixture::AppFixture(const TEditionDefinition& edition, const QByteArray& folderName)
    : edition_(edition), programDir_(dir_.path()) {
    ProcessConfigHome();
    if (!folderName.isEmpty()) {
        programDir_ += QLatin1Char('/') + DecodeUtf8KeepingBytes(folderName);
        QVERIFY(::mkdir(EncodeUtf8KeepingBytes(programDir_).constData(), 0700) == 0);
    }
    SetProgramFileDirForTesting(programDir_);
}

// The application is destroyed first, while the program directory still exists and is registered.
// The subfolder is removed here because QTemporaryDir cannot remove non-UTF-8 names. dir_ itself
// goes with the fixture.
AppFixture::~AppFixture() {
    application_.reset();
    if (programDir_ != dir_.path())
        removeTree(programDir_);
    SetProgramFileDirForTesting(QString());
}

QString AppFixture::ProgramDirPath() const {
    return programDir_ + QLatin1Char('/');
}

// Rows count from 1. An auto-increment field takes the row's number unless the row sets it, and
// any other missing field stays invalid and is stored as NULL. Two rows without Tracks get 1 and
// 2.
void AppFixture::WriteTable(const QList<QVariantMap>& rows) {
    QList<QVariantList> values;
    int number = 0;
    for (const QVariantMap& row : rows) {
        ++number;
        QVariantList record;
        for (const EditionField& field : edition_.EditionFields) {
            if (field.kind == FieldKind::AutoInc)
                record.append(row.value(field.name, number));
            else
                record.append(row.value(field.name));
        }
        values.append(record);
    }
    createTable(programDir_, edition_.MainTableName, EditionColumns(edition_), values);
}

void AppFixture::WriteDataFile(const QString& text) {
    writeFileBytes(ProgramDirPath() + edition_.DataFile, text.toUtf8());
}

void AppFixture::ClearUserSettings() {
    QDir(ProcessConfigHome() + QStringLiteral("/ykew")).removeRecursively();
}

// For an existing alias, parameter 0 is overwritten with PATH=<program dir> and the others are
// kept. Saving writes the change to the configuration file.
void AppFixture::PointAliasHere() {
    TSession& session = Session();
    TStrings names;
    session.GetAliasNames(names);
    if (names.IndexOf(QStringLiteral("YKEW")) < 0) {
        session.AddStandardAlias(QStringLiteral("YKEW"), ProgramDirPath(),
                                 QStringLiteral("PARADOX"));
    } else {
        TStrings params;
        session.GetAliasParams(QStringLiteral("YKEW"), params);
        params.Set(0, QStringLiteral("PATH=") + ProgramDirPath());
        session.ModifyAlias(QStringLiteral("YKEW"), params);
    }
    session.SaveConfigFile();
}

// The alias is pointed before the application exists, so the main window's creation sees it. The
// message shower does nothing, so no message box blocks. The forms are made in the order main
// window, about dialog, query dialog.
TMainWindow& AppFixture::Start(bool show, bool pointAlias) {
    if (pointAlias)
        PointAliasHere();
    application_ = std::make_unique<TApplication>();
    application_->SetMessageShower([](const QString&, const QString&) {});
    application_->Initialize();
    application_->SetTitle(edition_.ApplicationTitle);
    application_->SetHelpFile(QStringLiteral("yKEW.hlp"));
    application_->CreateForm(state_.MainWindow, edition_, state_);
    application_->CreateForm(state_.AboutDialog, edition_, state_);
    application_->CreateForm(state_.QueryDialog, edition_, state_);
    if (show) {
        state_.MainWindow->Show();
        QCoreApplication::processEvents();
    }
    return *state_.MainWindow;
}

TMainWindow& AppFixture::MainWindow() const {
    return *state_.MainWindow;
}

// Before Start there is no application, and the list is empty.
QStringList AppFixture::ShownErrors() const {
    return application_ ? application_->ShownErrors() : QStringList();
}

} // namespace ykew::fixture
