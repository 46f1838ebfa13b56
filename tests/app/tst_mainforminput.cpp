// The main window's input rules across the five editions: a click on a button or menu never
// moves the focus, outside edit state the controls change nothing, a string field takes no more
// characters than its size, Exit and About do what their commands say, and the File menu's
// letters reach Exit.
#include "AboutDlg.h"
#include "MainFormFixture.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBCheckBox.h"
#include "TField.h"
#include "TMenus.h"
#include "TQuery.h"

#include <QMenu>
#include <QTimer>

using namespace ykew;
using namespace ykew::fixture;

// Every slot builds its own MainFormWindow and drops it on return. The slots with a _data twin
// fetch their "edition" column from AddEditionRows. All slots read the tables that initTestCase
// writes once.
class TestMainFormInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stringFieldsLimitTyping_data() { AddEditionRows(); }
    void stringFieldsLimitTyping();
    void browseStateTypingChangesNothing_data() { AddEditionRows(); }
    void browseStateTypingChangesNothing();
    void commandsLeaveTheFocus_data() { AddEditionRows(); }
    void commandsLeaveTheFocus();
    void exitClosesAndAboutShowsModally();
    void fileMenuLetterReachesExit_data() { AddEditionRows(); }
    void fileMenuLetterReachesExit();
    void refusedDateKeepsItsSheet();

private:
    // Holds every edition's tables for the whole run. QTemporaryDir deletes its folder when
    // destroyed, so it must outlive all the slots.
    QTemporaryDir dir_;
};

void TestMainFormInput::initTestCase() {
    // Stops the run before makeAllEditionTables writes into a folder that could not be created.
    QVERIFY(dir_.isValid());
    makeAllEditionTables(dir_);
}

void TestMainFormInput::stringFieldsLimitTyping() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    QVERIFY(w.showAndActivate());
    w.window->MainQuery().Open();
    // Insert puts the query in edit state, so the controls take typing. Cancel at the end drops
    // the new record unposted.
    w.window->MainQuery().Insert();
    QVERIFY(w.window->IsEditing());
    // Only string fields are tried. Each gets three letters more than its Size, e.g. a field of
    // size 20 receives 23 'm's and must show exactly 20.
    for (int n = 1; n <= 12; ++n) {
        TDBControl* control = w.window->DBEdit(n);
        TField* field = control->Field();
        if (field->DataType() != TFieldType::ftString)
            continue;
        // EditionControls is zero-based while DBEdit counts from 1, hence n - 1. The control's
        // sheet is made active first so the control can take the focus.
        w.window->PageControl()->SetActivePage(
            w.window->Sheet(edition->EditionControls.at(n - 1).sheet));
        control->SetFocus();
        QTest::keyClicks(control->Widget(), QString(field->Size() + 3, QLatin1Char('m')));
        QCOMPARE(control->Text().size(), field->Size());
    }
    w.window->MainQuery().Cancel();
}

void TestMainFormInput::browseStateTypingChangesNothing() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    QVERIFY(w.showAndActivate());
    w.window->MainQuery().Open();
    // Open alone leaves the query browsing, which is the state under test.
    QVERIFY(!w.window->IsEditing());
    for (int n = 1; n <= 12; ++n) {
        TDBControl* control = w.window->DBEdit(n);
        w.window->PageControl()->SetActivePage(
            w.window->Sheet(edition->EditionControls.at(n - 1).sheet));
        control->SetFocus();
        const QString before = control->Text();
        const QString value = control->Field()->AsString();
        // Letters, a space and Backspace together try inserting, toggling and deleting keys on
        // every control.
        QTest::keyClicks(control->Widget(), QStringLiteral("zz "));
        QTest::keyClick(control->Widget(), Qt::Key_Backspace);
        QCOMPARE(control->Text(), before);
        // Check boxes also get a mouse click near their left edge, halfway down, and must keep
        // their check state.
        if (auto* box = dynamic_cast<TDBCheckBox*>(control)) {
            const Qt::CheckState state = box->checkState();
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QCOMPARE(box->checkState(), state);
        }
        // After UpdateData the field's string must still equal the value read before any key was
        // pressed.
        control->UpdateData();
        QCOMPARE(control->Field()->AsString(), value);
    }
}

void TestMainFormInput::commandsLeaveTheFocus() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    QVERIFY(w.showAndActivate());
    // The second data control holds the focus. Each command that follows must hand it back
    // unchanged.
    QWidget* second = w.window->DBEdit(2)->Widget();
    second->setFocus();
    QCOMPARE(QApplication::focusWidget(), second);

    // Speed buttons 1 and 4 are clicked without the focus leaving the second control.
    QTest::mouseClick(w.window->SpeedButton(1), Qt::LeftButton);
    QTest::mouseClick(w.window->SpeedButton(4), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), second);

    // Navigate > Next Record from the keyboard.
    QTest::keyClick(w.window, Qt::Key_N, Qt::AltModifier);
    // Alt+N must open DataBase1's submenu as the active popup. Pressing N there chooses its item.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup, w.window->MenuItem(QStringLiteral("DataBase1"))->SubMenu());
    QTest::keyClick(popup, Qt::Key_N);
    // QTRY waits because the popup closes and the focus returns only after events are processed.
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), second);
    QVERIFY(w.errors.isEmpty());
}

void TestMainFormInput::exitClosesAndAboutShowsModally() {
    MainFormWindow w(RUXEdition());
    // The title and the About dialog are set up before the window shows, so both routes to About
    // find the same dialog.
    w.state.ProductTitle = RUXEdition().ProductTitle;
    w.application.CreateForm(w.state.AboutDialog, RUXEdition(), w.state);
    TAboutDialog* about = w.state.AboutDialog;
    QVERIFY(w.showAndActivate());

    QStringList seen;
    auto closeAbout = [&] {
        seen.append(about->Caption() + (about->isVisible() && about->isModal()
                                            ? QStringLiteral(" modal")
                                            : QString()));
        about->CloseButClick();
    };
    // The dialog runs modally, so the click returns only once it closes. The zero timer queued
    // before each opening fires inside the dialog's own loop. It records the caption, adds "
    // modal" only while the dialog is visible and modal, then closes it.
    QTimer::singleShot(0, closeAbout);
    QTest::mouseClick(w.window->SpeedButton(16), Qt::LeftButton);
    QTimer::singleShot(0, closeAbout);
    w.window->MenuItem(RUXEdition().MenuItems.about.name)->Click();
    // One entry from speed button 16 and one from the About menu item.
    QCOMPARE(seen, QStringList({"About Halvorine 1.3 modal", "About Halvorine 1.3 modal"}));
    QVERIFY(!about->isVisible());

    // Clicking Exit1 must hide the main window without any error.
    w.window->MenuItem(QStringLiteral("Exit1"))->Click();
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.errors.isEmpty());
}

// Alt+F, then E: Export Data shares the letter but is disabled, so E chooses Exit.
void TestMainFormInput::fileMenuLetterReachesExit() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    QVERIFY(w.showAndActivate());
    QTest::keyClick(w.window, Qt::Key_F, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup, w.window->MenuItem(QStringLiteral("MenuFile"))->SubMenu());
    // QTRY waits because the window hides only after the menu has closed.
    QTest::keyClick(popup, Qt::Key_E);
    QTRY_VERIFY(!w.window->isVisible());
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(w.errors.isEmpty());
}

// Ctrl+Tab away from a date the field cannot read shows the refusal and leaves the sheet, the
// focus and the text as they were.
void TestMainFormInput::refusedDateKeepsItsSheet() {
    MainFormWindow w(RUXEdition());
    QVERIFY(w.showAndActivate());
    w.window->MainQuery().Open();
    w.window->MainQuery().Edit();
    TTabSheet* loans = w.window->Sheet(QStringLiteral("TabLoans"));
    w.window->PageControl()->SetActivePage(loans);
    // DBEdit(11) is the date control on the loans sheet. Ctrl+A selects its text so that "soon"
    // replaces it.
    TDBControl* date = w.window->DBEdit(11);
    date->SetFocus();
    QTest::keyClick(date->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(date->Widget(), QStringLiteral("soon"));
    QTest::keyClick(date->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.errors, QStringList{"'soon' is not a valid date"});
    QCOMPARE(w.window->PageControl()->ActivePage(), loans);
    QVERIFY(date->Focused());
    QCOMPARE(date->Text(), QStringLiteral("soon"));
    // Cancel leaves the record as it was stored.
    w.window->MainQuery().Cancel();
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMainFormInput)
#include "tst_mainforminput.moc"
