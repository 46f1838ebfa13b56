// Drives Find Record and its query dialog the way a user does.
#include "FindRecordDriver.h"

#include "AppFixture.h"
#include "MainWin.h"
#include "QueryDlg.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TField.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TStdCtrls.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ykew::fixture {

// The timer is queued before the command runs. When the command opens the modal dialog, the
// dialog's own event loop fires the timer while the dialog is up. A dialog that is not visible at
// that moment skips `answer` and leaves `shown` false. The dialog is the timer's context, so the
// timer is dropped if the dialog is destroyed first.
bool FindRecord(TMainWindow& window, const DialogAnswer& answer, bool viaMenu) {
    TQueryDialog* dialog = window.State().QueryDialog;
    bool shown = false;
    QTimer::singleShot(0, dialog, [&] {
        if (!dialog->isVisible())
            return;
        shown = true;
        // Not qWaitForWindowActive: Qt counts the dialog active while its owner is.
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            qWarning("query dialog not active");
        answer(*dialog);
        // An answer that leaves the dialog up is a failure the checks report; never hang on it.
        if (dialog->isVisible())
            dialog->close();
    });
    if (viaMenu)
        window.MenuItem(QStringLiteral("FindRecord1"))->Action()->trigger();
    else
        QTest::mouseClick(window.SpeedButton(5), Qt::LeftButton);
    // When no modal loop ran, this lets the timer fire before `shown`, captured by reference, is
    // read and leaves scope.
    QCoreApplication::processEvents();
    return shown;
}

// QueryEd is cleared, then each character is sent as a key press, so the edit's key handling runs
// as it does for typing.
DialogAnswer TypeAndPress(const QString& text, int key, Qt::KeyboardModifiers modifiers) {
    return [=](TQueryDialog& dialog) {
        dialog.QueryEd()->clear();
        QTest::keyClicks(dialog.QueryEd(), text);
        QTest::keyClick(dialog.QueryEd(), Qt::Key(key), modifiers);
    };
}

// setText bypasses key handling; only the button click goes through the mouse.
DialogAnswer TypeAndClick(const QString& text, bool execute) {
    return [=](TQueryDialog& dialog) {
        dialog.QueryEd()->setText(text);
        QTest::mouseClick(execute ? dialog.ExecuteBut() : dialog.CancelBut(), Qt::LeftButton);
    };
}

// The control's sheet is made active first, so the control is visible when it asks for the focus.
// processEvents delivers the focus change before the check.
void EnterControl(TMainWindow& window, int number) {
    const EditionControl& definition = window.Edition().EditionControls.at(number - 1);
    window.PageControl()->SetActivePage(window.Sheet(definition.sheet));
    window.DBEdit(number)->SetFocus();
    QCoreApplication::processEvents();
    QVERIFY2(window.DBEdit(number)->Focused(), qPrintable(definition.name));
}

// An inactive query gives an empty list. Otherwise the cursor walks from First to EOF and is then
// put back on First.
QStringList ResultColumn(TMainWindow& window, const QString& field) {
    QStringList values;
    TQuery& query = window.MainQuery();
    if (!query.Active())
        return values;
    query.First();
    while (!query.EOF()) {
        values.append(query.FieldByName(field).AsString());
        query.Next();
    }
    query.First();
    return values;
}

// Fields left out stay NULL: the last four records have no Lent or Date, and the last one has no
// Title.
QList<QVariantMap> Films() {
    return {
        {{"Title", "Alien"}, {"Director", "Scott"}, {"Lent", true}, {"Date", FirstFilmDate}},
        {{"Title", "Rock'n'Roll High School"},
         {"Director", "Arkush"},
         {"Lent", false},
         {"Date", QDate(1979, 8, 24)}},
        {{"Title", "The Ford Story"},
         {"Director", "ford"},
         {"Lent", true},
         {"Date", QDate(2001, 11, 30)}},
        {{"Title", "100% Pure"}, {"Director", "Smith"}},
        {{"Title", "A_B"}, {"Director", "Jones"}},
        {{"Title", "AxB"}, {"Director", "Jones"}},
        {{"Director", "Nobody"}},
    };
}

// Per-user settings are cleared first, so an earlier test's saved state does not reach this one. A
// window that does not become active only logs a warning.
TMainWindow& StartFilms(std::unique_ptr<AppFixture>& fixture) {
    fixture = std::make_unique<AppFixture>(RUXEdition());
    fixture->ClearUserSettings();
    fixture->WriteTable(Films());
    TMainWindow& window = fixture->Start();
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("main window not active");
    EnterControl(window, 2);
    return window;
}

} // namespace ykew::fixture
