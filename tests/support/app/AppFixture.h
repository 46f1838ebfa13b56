// A program of any edition, started in a temporary directory: its table (filled with the rows a
// test gives), its data file, a private per-user configuration, and the three forms made as
// start-up makes them, without the splash pause and without the message loop.
#pragma once

#include "MainWinState.h"
#include "TEditionDefinition.h"
#include "TableFixture.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace ykew {
class TApplication;
class TMainWindow;
} // namespace ykew

Q_DECLARE_METATYPE(const ykew::TEditionDefinition*)

namespace ykew::fixture {

// The five editions, in product order.
const QList<const TEditionDefinition*>& AllEditions();
// A data-driven test's column "edition" with one row per edition, named by its product code.
void AddEditionRows();

// The data field shown by data control `number` (DBEdit1 .. DBEdit12).
QString ShownField(const TEditionDefinition& edition, int number);
// A record with every required field filled with "Req", so that it can be saved again.
QVariantMap RequiredFieldsFilled(const TEditionDefinition& edition);

// The text of one panel of the main window's status bar.
QString PanelText(const TMainWindow& window, int index);
// Clicks speed button `number` with the mouse.
void ClickSpeedButton(TMainWindow& window, int number);
// Chooses the menu item named `name`; the test fails when there is none.
void TriggerMenuItem(TMainWindow& window, const QString& name);
// Opens the browse set on the main query unless start-up already did.
void EnsureBrowseSetOpen(TMainWindow& window);

// The columns of an edition's table, from its fields.
QList<Column> EditionColumns(const TEditionDefinition& edition);

// No web browser registered: the tests' default, whatever the machine's desktop says.
void UseNoBrowser();

// Points XDG_CONFIG_HOME at one temporary directory for the whole test process (the database
// session reads its configuration from there), sets UseNoBrowser, and returns the directory.
QString ProcessConfigHome();

class AppFixture {
public:
    // `folderName`, when given, is the program directory's own name, as the file system's
    // bytes, inside the temporary directory.
    explicit AppFixture(const TEditionDefinition& edition, const QByteArray& folderName = {});
    ~AppFixture();

    const TEditionDefinition& Edition() const { return edition_; }
    // The program's directory, with its trailing separator.
    QString ProgramDirPath() const;

    // The edition's table with these records; each row maps field names to values (QString,
    // bool, QDate; missing fields stay empty). Auto-increment fields are numbered 1, 2, ...
    void WriteTable(const QList<QVariantMap>& rows);
    // The data file, as text.
    void WriteDataFile(const QString& text);
    // Forget every per-user setting: registry and alias configuration.
    void ClearUserSettings();

    // Points the alias "YKEW" at the program directory, as the main window's creation does.
    void PointAliasHere();

    // Makes the forms as start-up does (the main window's creation handler runs) and, when
    // `show` is set, shows the main window (its show handler runs). Failures shown by the
    // application object are collected, see ShownErrors(). With `pointAlias` the alias is
    // pointed here first, so that tests of later commands do not depend on the creation step.
    TMainWindow& Start(bool show = true, bool pointAlias = true);

    TApplication& Application() const { return *application_; }
    TMainWindow& MainWindow() const;
    MainWinState& State() { return state_; }
    QStringList ShownErrors() const;

private:
    const TEditionDefinition& edition_;
    QTemporaryDir dir_;
    QString programDir_;
    MainWinState state_;
    std::unique_ptr<TApplication> application_;
};

} // namespace ykew::fixture
