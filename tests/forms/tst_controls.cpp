// The controls that carry no data: speed buttons, the status bar, menus and their letters, the
// page control, the keyboard order, and the enter events with the focus rules that the program's
// current-field tracking relies on.
#include "TApplication.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBEdit.h"
#include "TForm.h"
#include "TMenus.h"
#include "TStdCtrls.h"
#include "TabWalk.h"

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <stdexcept>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// A form with a menu, a tool button, two edit boxes on two sheets of a page control, one edit
// box outside it, and a status bar; every enter event is logged.
struct Fixture {
    TApplication application;
    TForm* form = nullptr;
    TPageControl* pages = nullptr;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TEdit* outside = nullptr;
    TSpeedButton* button = nullptr;
    TStatusBar* status = nullptr;
    TMainMenu* menu = nullptr;
    TMenuItem* next = nullptr;
    TMenuItem* disabled = nullptr;
    QStringList log;

    Fixture() {
        application.SetMessageShower([this](const QString&, const QString& text) {
            log.append(QStringLiteral("error: ") + text);
        });
        application.CreateForm(form, QStringLiteral("Host"));
        form->SetClientSize(300, 200);
        pages = new TPageControl(QStringLiteral("Pages"), form->Client());
        pages->setGeometry(0, 30, 300, 140);
        TTabSheet* main = pages->AddSheet(QStringLiteral("TabMain"), QStringLiteral("Main"));
        TTabSheet* notes = pages->AddSheet(QStringLiteral("TabNotes"), QStringLiteral("Notes"));
        first = new TEdit(QStringLiteral("First"), main);
        second = new TEdit(QStringLiteral("Second"), notes);
        outside = new TEdit(QStringLiteral("Outside"), form->Client());
        outside->setGeometry(200, 2, 90, 20);
        button = new TSpeedButton(QStringLiteral("SpeedButton1"), form->Client());
        button->setGeometry(2, 2, 26, 26);
        button->SetHint(QStringLiteral("Next Record"));
        status = new TStatusBar(QStringLiteral("StatusBar"), form->Client());
        status->setGeometry(0, 180, 300, 20);
        status->AddPanel(QStringLiteral("PanelInfo"), 200, QStringLiteral("PanelInfo"));
        status->AddPanel(QStringLiteral("PanelRec"), 50, QStringLiteral("PanelRec "));
        menu = new TMainMenu(QStringLiteral("MainMenu"), form);
        form->SetMenu(menu);
        TMenuItem* navigate = menu->Add(QStringLiteral("DataBase1"), QStringLiteral("&Navigate"));
        next = navigate->Add(QStringLiteral("NextRecord1"), QStringLiteral("&Next Record"));
        navigate->AddSeparator();
        disabled = navigate->Add(QStringLiteral("PrintSet1"), QStringLiteral("Print &Set"));
        disabled->SetEnabled(false);

        auto logTo = [this](const QString& what) { return [this, what] { log.append(what); }; };
        pages->OnEnter = logTo(QStringLiteral("enter Pages"));
        first->OnEnter = logTo(QStringLiteral("enter First"));
        second->OnEnter = logTo(QStringLiteral("enter Second"));
        outside->OnEnter = logTo(QStringLiteral("enter Outside"));
        button->OnClick = logTo(QStringLiteral("button"));
        next->OnClick = logTo(QStringLiteral("next"));
        disabled->OnClick = logTo(QStringLiteral("disabled"));
        status->OnClick = logTo(QStringLiteral("click"));
        status->OnDblClick = logTo(QStringLiteral("double click"));
    }

    bool showAndActivate() {
        form->Show();
        QApplication::setActiveWindow(form);
        return QTest::qWaitForWindowActive(form);
    }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void speedButtonNeverTakesFocus();
    void speedButtonFailureIsReported();
    void statusBarPanelsAndClicks_data();
    void statusBarPanelsAndClicks();
    void longLastPanelTakesRoomFromThePanelBefore_data();
    void longLastPanelTakesRoomFromThePanelBefore();
    void menuCommandLeavesFocus();
    void disabledMenuItemDoesNothing();
    void menuLettersPassOverDisabledItems();
    void enterEventsOutermostFirst();
    void focusBackToContainerRaisesNoEnter();
    void reactivatingWindowRaisesNoEnter();
    void tabClickFocusesPageControl();
    void tabFollowsTabOrder();
    void sheetKeysEnterOnlyTheFirstControl();
};

void TestControls::speedButtonNeverTakesFocus() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.outside->setFocus();
    f.log.clear();
    QCOMPARE(f.button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.button->Hint(), QStringLiteral("Next Record"));
    QCOMPARE(f.button->toolTip(), QStringLiteral("Next Record"));
    QTest::mouseClick(f.button, Qt::LeftButton);
    QCOMPARE(f.log, QStringList{"button"});
    QCOMPARE(QApplication::focusWidget(), f.outside);
}

void TestControls::speedButtonFailureIsReported() {
    Fixture f;
    f.button->OnClick = [] { throw std::runtime_error("Cannot modify a read-only dataset"); };
    QVERIFY(f.showAndActivate());
    f.log.clear();
    QTest::mouseClick(f.button, Qt::LeftButton);
    QCOMPARE(f.log, QStringList{"error: Cannot modify a read-only dataset"});
}

void TestControls::longLastPanelTakesRoomFromThePanelBefore_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("counterWhole");
    QTest::newRow("short counter: stored widths") << "Already at the end."
                                                  << " rec. 1 of 2" << true;
    QTest::newRow("million records") << ""
                                     << " rec. 1000000 of 1000000" << true;
    QTest::newRow("million records beside a message") << "Undo or save"
                                                      << " rec. 1000000 of 1000000" << true;
    // Where both cannot be whole, the message keeps its room and the counter is cut as before.
    QTest::newRow("both long") << QString(30, QLatin1Char('m')) << " rec. 1000000 of 1000000"
                               << false;
}

void TestControls::longLastPanelTakesRoomFromThePanelBefore() {
    QFETCH(QString, message);
    QFETCH(QString, counter);
    QFETCH(bool, counterWhole);
    Fixture f; // a bar of 300 pixels: panel 0 stored at 200, panel 1 filling 100
    QVERIFY(f.showAndActivate());
    TStatusPanel& info = f.status->Panels()[0];
    TStatusPanel& rec = f.status->Panels()[1];
    info.SetText(message);
    rec.SetText(counter);
    QCOMPARE(info.Width(), 200);
    QCOMPARE(rec.Label()->x(), info.Label()->width());
    QCOMPARE(rec.Label()->x() + rec.Label()->width(), 300);
    QVERIFY(info.Label()->width() >= qMin(200, info.Label()->sizeHint().width()));
    QCOMPARE(rec.Label()->width() >= rec.Label()->sizeHint().width(), counterWhole);
    if (rec.Label()->sizeHint().width() <= 100)
        QCOMPARE(info.Label()->width(), 200);
    else
        QVERIFY(info.Label()->width() < 200 || !counterWhole);
    // Back to a short counter, the panels take their stored widths again.
    rec.SetText(QStringLiteral(" rec. 1 of 2"));
    QCOMPARE(info.Label()->width(), 200);
}

void TestControls::statusBarPanelsAndClicks_data() {
    QTest::addColumn<int>("x");
    QTest::newRow("over panel 0") << 20;
    QTest::newRow("over panel 1") << 260;
}

void TestControls::statusBarPanelsAndClicks() {
    QFETCH(int, x);
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.log.clear();
    QCOMPARE(f.status->Panels().Count(), 2);
    QLabel* info = f.status->Panels()[0].Label();
    QLabel* counter = f.status->Panels()[1].Label();
    QCOMPARE(info->text(), QStringLiteral("PanelInfo"));
    QCOMPARE(info->width(), 200);
    QCOMPARE(counter->x(), 200);
    QCOMPARE(counter->width(), 100); // the last panel fills the bar
    f.status->Panels()[1].SetText(QStringLiteral(" rec. 1 of 2"));
    f.status->Refresh();
    QCOMPARE(counter->text(), QStringLiteral(" rec. 1 of 2"));

    QTest::mouseClick(f.status, Qt::LeftButton, {}, QPoint(x, 10));
    QCOMPARE(f.log, QStringList{"click"});
    f.log.clear();
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(f.status, Qt::LeftButton, {}, QPoint(x, 10));
    QTest::mouseDClick(f.status, Qt::LeftButton, {}, QPoint(x, 10));
    QCOMPARE(f.log, QStringList({"click", "double click"}));
}

void TestControls::menuCommandLeavesFocus() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.first->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.first);
    f.log.clear();

    // Through the keyboard: Alt+N opens Navigate, N chooses Next Record.
    QTest::keyClick(f.form, Qt::Key_N, Qt::AltModifier);
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QTest::keyClick(popup, Qt::Key_N);
    QTRY_COMPARE(f.log, QStringList{"next"});
    QTRY_COMPARE(QApplication::focusWidget(), f.first);
    QCOMPARE(f.log, QStringList{"next"}); // and no enter event on the way back

    // Through the item itself, as a mouse choice triggers it.
    f.next->Action()->trigger();
    QCOMPARE(f.log, QStringList({"next", "next"}));
    QCOMPARE(QApplication::focusWidget(), f.first);
}

void TestControls::disabledMenuItemDoesNothing() {
    Fixture f;
    QVERIFY(!f.disabled->Enabled());
    f.disabled->Click();
    f.disabled->Action()->trigger();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.menu->Find(QStringLiteral("NextRecord1")), f.next);
    QCOMPARE(f.menu->Items(0)->Count(), 3);
    QVERIFY(f.menu->Items(0)->Items(1)->IsSeparator());
}

void TestControls::menuLettersPassOverDisabledItems() {
    Fixture f;
    TMenuItem* file = f.menu->Add(QStringLiteral("MenuFile"), QStringLiteral("&File"));
    auto add = [&](const QString& caption, bool enabled) {
        TMenuItem* item = file->Add(caption, caption);
        item->SetEnabled(enabled);
        item->OnClick = [&f, caption] { f.log.append(caption); };
        return item->Action();
    };
    add(QStringLiteral("&Import Data"), false);
    add(QStringLiteral("&Export Data"), false);
    QAction* backup = add(QStringLiteral("&Backup"), true);
    QAction* editList = add(QStringLiteral("&Edit List"), true);
    add(QStringLiteral("E&xit"), true);
    QAction* empty = add(QStringLiteral("&Empty"), true);
    QVERIFY(f.showAndActivate());
    f.log.clear();

    QTest::keyClick(f.form, Qt::Key_F, Qt::AltModifier);
    QMenu* popup = file->SubMenu();
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QCOMPARE(popup->activeAction(), backup);
    // Several enabled items carry E: each press moves on to the next, round again at the end.
    for (QAction* expected : {editList, empty, editList}) {
        QTest::keyClick(popup, Qt::Key_E);
        QCOMPARE(popup->activeAction(), expected);
    }
    // Only disabled items carry I: nothing moves, the menu stays.
    QTest::keyClick(popup, Qt::Key_I);
    QCOMPARE(popup->activeAction(), editList);
    QCOMPARE(QApplication::activePopupWidget(), popup);
    // One enabled item carries X: it runs at once, and the menu closes.
    QTest::keyClick(popup, Qt::Key_X);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(f.log, QStringList{"E&xit"});

    QTest::keyClick(f.form, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(popup, Qt::Key_B, Qt::ShiftModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(f.log, QStringList({"E&xit", "&Backup"}));
}

void TestControls::enterEventsOutermostFirst() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.outside->setFocus();
    f.log.clear();
    f.first->setFocus();
    QCOMPARE(f.log, QStringList({"enter Pages", "enter First"}));
    f.log.clear();
    f.first->setFocus(); // entering the same control again is no move
    QVERIFY(f.log.isEmpty());
    QTest::mouseClick(f.pages->tabBar(), Qt::LeftButton, {},
                      f.pages->tabBar()->tabRect(1).center());
    f.second->setFocus();
    QCOMPARE(f.log, QStringList{"enter Second"});
}

void TestControls::focusBackToContainerRaisesNoEnter() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.first->setFocus();
    f.log.clear();
    f.pages->setFocus();
    QVERIFY(f.pages->Focused());
    QVERIFY(f.log.isEmpty());
}

void TestControls::reactivatingWindowRaisesNoEnter() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.first->setFocus();
    f.log.clear();
    TForm* other = nullptr;
    f.application.CreateForm(other, QStringLiteral("Other"));
    other->SetClientSize(100, 50);
    other->Show();
    QApplication::setActiveWindow(other);
    QVERIFY(QTest::qWaitForWindowActive(other));
    other->Close();
    QApplication::setActiveWindow(f.form);
    QVERIFY(QTest::qWaitForWindowActive(f.form));
    QCOMPARE(QApplication::focusWidget(), f.first);
    QVERIFY(f.log.isEmpty());
}

void TestControls::tabClickFocusesPageControl() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.first->setFocus();
    f.log.clear();
    QTabBar* bar = f.pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(f.pages->ActivePage()->objectName(), QStringLiteral("TabNotes"));
    QVERIFY(f.pages->Focused());
    QVERIFY(f.log.isEmpty()); // the field last entered stays the current one
}

// Parent by parent in TabOrder, each control followed by those inside it; hidden and disabled
// controls passed over; a memo at the end of its sheet closes the ring like any other control.
void TestControls::tabFollowsTabOrder() {
    Fixture f;
    TTabSheet* main = f.pages->FindSheet(QStringLiteral("TabMain"));
    auto* memo = new TDBMemo(QStringLiteral("Memo"), main);
    memo->SetTabOrder(2);
    auto* third = new TEdit(QStringLiteral("Third"), main);
    third->SetTabOrder(0);
    f.first->SetTabOrder(1);
    f.outside->SetTabOrder(0);
    f.pages->SetTabOrder(1);
    QVERIFY(f.showAndActivate());
    f.outside->setFocus();
    QCOMPARE(TabWalk(5), QStringList({"Outside", "Pages", "Third", "First", "Memo", "Outside"}));
    QCOMPARE(TabWalk(5, Qt::ShiftModifier),
             QStringList({"Outside", "Memo", "First", "Third", "Pages", "Outside"}));
    third->setEnabled(false);
    QCOMPARE(TabWalk(2), QStringList({"Outside", "Pages", "First"}));
}

// The sheet shown by Ctrl+Tab is entered at its first control in TabOrder, not at the control
// made first, and no other control of it raises an enter event on the way. (Data controls: the
// query dialog's plain edit box keeps every key for itself.)
void TestControls::sheetKeysEnterOnlyTheFirstControl() {
    Fixture f;
    auto logTo = [&f](const QString& what) { return [&f, what] { f.log.append(what); }; };
    TTabSheet* main = f.pages->FindSheet(QStringLiteral("TabMain"));
    TTabSheet* notes = f.pages->FindSheet(QStringLiteral("TabNotes"));
    auto* start = new TDBEdit(QStringLiteral("Start"), main);
    start->setGeometry(0, 30, 90, 20);
    start->OnEnter = logTo(QStringLiteral("enter Start"));
    start->SetTabOrder(0);
    f.first->SetTabOrder(1);
    auto* third = new TDBEdit(QStringLiteral("Third"), notes);
    third->setGeometry(0, 30, 90, 20);
    third->OnEnter = logTo(QStringLiteral("enter Third"));
    third->SetTabOrder(0);
    f.second->SetTabOrder(1);
    QVERIFY(f.showAndActivate());
    start->setFocus();
    f.log.clear();
    QTest::keyClick(start, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.pages->ActivePage(), notes);
    QCOMPARE(QApplication::focusWidget(), third);
    QCOMPARE(f.log, QStringList{"enter Third"});
    f.log.clear();
    QTest::keyClick(third, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.pages->ActivePage(), main);
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(f.log, QStringList{"enter Start"});
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
