// The main window's form across the five editions: components, properties, geometry, sheets,
// labels, keyboard order, speed buttons, menus, and the query with its data source.
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainFormFixture.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBCheckBox.h"
#include "TDBComboBox.h"
#include "TDBEdit.h"
#include "TDataSource.h"
#include "TExtCtrls.h"
#include "TField.h"
#include "TGraphics.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TStdCtrls.h"
#include "TabWalk.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTabBar>
#include <algorithm>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Flattens a main menu into text so a whole menu tree can be compared with one string. Each
// top-level item gives a line "Name Caption", and each of its children gives an indented line
// below it. Only those two levels are walked. Lines are joined with newlines and no trailing
// newline, so an empty menu gives an empty string.
QString menuDump(const TMainMenu& menu) {
    QStringList lines;
    for (int i = 0; i < menu.Count(); ++i) {
        TMenuItem* top = menu.Items(i);
        // Top-level lines never get a disabled marker; only child items report " [disabled]".
        lines.append(top->Name() + QLatin1Char(' ') + top->Caption());
        for (int j = 0; j < top->Count(); ++j) {
            TMenuItem* item = top->Items(j);
            // A separator shows as a plain line: no text of its own for the style to draw.
            lines.append(
                item->IsSeparator()
                    ? QStringLiteral("  -") + item->Action()->text()
                    : QStringLiteral("  %1 %2%3")
                          .arg(item->Name(), item->Caption(),
                               item->Enabled() ? QString() : QStringLiteral(" [disabled]")));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Data-driven Qt Test class in which most tests fetch an "edition" column and run once per row
// that AddEditionRows adds. tabOrder and menus build their own rows with extra expected-value
// columns.
class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formProperties_data() { AddEditionRows(); }
    void formProperties();
    void frameComponents_data() { AddEditionRows(); }
    void frameComponents();
    void labels_data() { AddEditionRows(); }
    void labels();
    void dataControls_data() { AddEditionRows(); }
    void dataControls();
    void tabOrder_data();
    void tabOrder();
    // Reuses the tabOrder rows so both tests share one keyboard order per edition; this test
    // fetches only edition and keyboardOrder and ignores the sheets column.
    void sheetKeysEnterFirstControl_data() { tabOrder_data(); }
    void sheetKeysEnterFirstControl();
    void speedButtons_data() { AddEditionRows(); }
    void speedButtons();
    void menus_data();
    void menus();
    void queryAndDataSource_data() { AddEditionRows(); }
    void queryAndDataSource();

private:
    // Holds the edition tables for the whole run; QTemporaryDir removes them when the test object
    // is destroyed.
    QTemporaryDir dir_;
};

// Runs once before every test; if it fails, Qt Test skips the rest of the run.
void TestMainForm::initTestCase() {
    QVERIFY(dir_.isValid());
    // Every edition's tables are made up front, so the query opened in queryAndDataSource has a
    // table that fits its persistent fields.
    makeAllEditionTables(dir_);
}

// Checks the form's design-time properties while it is still hidden, then shows it and checks what
// those properties produce at run time: centring, fixed size, title-bar buttons, icon and font.
void TestMainForm::formProperties() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    TMainWindow* window = w.window;
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window->Caption(), edition->ProductCode);
    QCOMPARE(window->ClientWidth(), 513);
    // RUX is the one edition one pixel shorter; frameComponents derives the status bar and page
    // control positions from this height.
    QCOMPARE(window->ClientHeight(), edition->ProductCode == QLatin1String("RUX") ? 372 : 373);
    QCOMPARE(window->Position(), TPosition::poScreenCenter);
    QVERIFY(!window->isVisible());
    QVERIFY(w.errors.isEmpty());

    // The window is first moved off-centre, so the check below can only pass if poScreenCenter
    // recentres it on show.
    window->move(3, 5); // wherever the description puts it, it opens centred
    QVERIFY(w.showAndActivate());
    // Centring is measured on the frame, title bar included, against the screen's available area,
    // not its full geometry.
    QCOMPARE(window->frameGeometry().center(), window->screen()->availableGeometry().center());
    // Equal minimum and maximum sizes mean the user cannot resize the window, which matches the
    // missing maximize button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The client area keeps exactly 513 by ClientHeight after show, so the menu bar and frame are
    // added outside it.
    QCOMPARE(window->Client()->size(), QSize(513, window->ClientHeight()));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The family's program icon in both its sizes, the same in every edition.
    const QIcon icon = window->windowIcon();
    // QCOMPARE on the list also checks order: the 32-pixel image must come before the 16-pixel
    // one.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    for (const int size : {32, 16}) {
        const QImage family(QStringLiteral(":/ykew/icons/ykew-%1.png").arg(size));
        QVERIFY(!family.isNull());
        // Both images are converted to ARGB32 first, so a difference in storage format alone
        // cannot fail the pixel comparison.
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                 family.convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window->font().pixelSize(), 11);
}

// Checks the vertical stack of the frame: Panel1 fills rows 0 to 32, the page control starts at
// 33, and the status bar takes the last 20 rows.
void TestMainForm::frameComponents() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    TMainWindow* window = w.window;
    const int height = window->ClientHeight();

    TStatusBar* status = window->StatusBar();
    QCOMPARE(status->objectName(), QStringLiteral("StatusBar"));
    // With a client height of 373 the status bar starts at y = 353; RUX's 372 gives 352.
    QCOMPARE(status->geometry(), QRect(0, height - 20, 513, 20));
    QCOMPARE(status->Panels().Count(), 2);
    QCOMPARE(status->Panels()[0].Text(), QStringLiteral("PanelInfo"));
    QCOMPARE(status->Panels()[0].Width(), 400);
    // The trailing space is part of the expected panel text.
    QCOMPARE(status->Panels()[1].Text(), QStringLiteral("PanelRec "));
    QVERIFY(status->font().bold());

    TPageControl* pages = window->PageControl();
    QCOMPARE(pages->objectName(), QStringLiteral("PageControl"));
    QCOMPARE(pages->geometry(), QRect(0, 33, 513, edition->PageControlHeight));
    // Forces the page control to end right above the status bar, so PageControlHeight must equal
    // height minus 53: 373 - 33 - 20 = 320, or 319 for RUX.
    QCOMPARE(pages->geometry().bottom() + 1, height - 20);
    QVERIFY(pages->font().bold());
    QCOMPARE(pages->PageCount(), edition->EditionSheets.size());
    for (int i = 0; i < pages->PageCount(); ++i) {
        QCOMPARE(pages->Pages(i)->objectName(), edition->EditionSheets.at(i).name);
        QCOMPARE(pages->Pages(i)->Caption(), edition->EditionSheets.at(i).caption);
    }
    // The first sheet is the active one before the user touches the form.
    QCOMPARE(pages->ActivePage(), pages->Pages(0));

    TPanel* panel = window->Panel1();
    QCOMPARE(panel->geometry(), QRect(0, 0, 513, 33));
    QCOMPARE(panel->BevelOuter(), TPanelBevel::bvNone);
    // findChild searches all descendants, so the bevels are found by name however deeply they sit
    // inside Panel1.
    auto* bevel1 = panel->findChild<TBevel*>(QStringLiteral("Bevel1"));
    auto* bevel2 = panel->findChild<TBevel*>(QStringLiteral("Bevel2"));
    QVERIFY(bevel1 && bevel2);
    QCOMPARE(bevel1->Shape(), TBevelShape::bsTopLine);
    QCOMPARE(bevel1->geometry(), QRect(0, 0, 513, 7));
    QCOMPARE(bevel2->Shape(), TBevelShape::bsBottomLine);
    QCOMPARE(bevel2->geometry(), QRect(0, 25, 513, 8));
}

// Every label the edition defines is looked up by name and checked for its caption, parent sheet,
// position, colour and bold 11-pixel font.
void TestMainForm::labels() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    for (const EditionLabel& definition : edition->EditionLabels) {
        TLabel* label = w.window->Label(definition.name);
        QVERIFY2(label != nullptr, qPrintable(definition.name));
        QCOMPARE(label->objectName(), definition.name);
        QCOMPARE(label->Caption(), definition.caption);
        QVERIFY(label->Caption().endsWith(QLatin1String(" :")));
        QCOMPARE(label->parentWidget(), w.window->Sheet(definition.sheet));
        QCOMPARE(label->pos(), QPoint(definition.left, definition.top));
        QCOMPARE(label->palette().color(QPalette::WindowText), clNavy);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 11);
    }
    // ZIT joins Label6 and Label7 into the single Label6and7, and the other editions have the pair
    // and no joined label. Comparing the null tests with zit checks both cases in one line.
    const bool zit = edition->ProductCode == QLatin1String("ZIT");
    QCOMPARE(w.window->Label(QStringLiteral("Label6")) == nullptr, zit);
    QCOMPARE(w.window->Label(QStringLiteral("Label7")) == nullptr, zit);
    QCOMPARE(w.window->Label(QStringLiteral("Label6and7")) != nullptr, zit);
}

void TestMainForm::dataControls() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    // DBEdit numbering runs from 1 to 12 exactly; numbers 0 and 13 return null.
    QCOMPARE(w.window->DBEdit(0), nullptr);
    QCOMPARE(w.window->DBEdit(13), nullptr);
    for (int n = 1; n <= 12; ++n) {
        // DBEditn is described by EditionControls[n - 1], so the edition list must be in
        // control-number order.
        const EditionControl& definition = edition->EditionControls.at(n - 1);
        TDBControl* control = w.window->DBEdit(n);
        QVERIFY(control != nullptr);
        QWidget* widget = control->Widget();
        QCOMPARE(widget->objectName(), QStringLiteral("DBEdit%1").arg(n));
        QCOMPARE(widget->parentWidget(), w.window->Sheet(definition.sheet));
        const Rect& r = definition.geometry;
        // The edition's Rect holds left, top, width and height, the same order QRect takes.
        QCOMPARE(widget->geometry(), QRect(r.left, r.top, r.width, r.height));
        // Every data control is bound to the form's one main data source.
        QCOMPARE(control->DataSource(), &w.window->MainDataSource());
        QCOMPARE(control->DataField(), definition.dataField);
        // The control resolves its data field to a field object without the query being opened in
        // this test.
        QVERIFY(control->Field() != nullptr);
        switch (definition.controlClass) {
        case ControlClass::TDBEdit:
            QVERIFY(qobject_cast<TDBEdit*>(widget));
            // Edits are 21 pixels high and check boxes 17; combo boxes get no height check.
            QCOMPARE(widget->height(), 21);
            break;
        case ControlClass::TDBComboBox:
            QVERIFY(qobject_cast<TDBComboBox*>(widget));
            // DBEditAs returns the control typed as the requested class; the combo box starts
            // sorted, editable and with no items.
            QVERIFY(w.window->DBEditAs<TDBComboBox>(n)->Sorted());
            QVERIFY(w.window->DBEditAs<TDBComboBox>(n)->isEditable());
            QCOMPARE(w.window->DBEditAs<TDBComboBox>(n)->Items().Count(), 0);
            break;
        case ControlClass::TDBCheckBox: {
            auto* box = w.window->DBEditAs<TDBCheckBox>(n);
            QVERIFY(box != nullptr);
            QCOMPARE(box->Caption(), definition.caption);
            QCOMPARE(box->ValueChecked(), QStringLiteral("True"));
            QCOMPARE(box->ValueUnchecked(), QStringLiteral("False"));
            // With the query not opened here, the box shows the partially checked third state
            // rather than checked or unchecked.
            QCOMPARE(box->checkState(), Qt::PartiallyChecked);
            QCOMPARE(widget->height(), 17);
            break;
        }
        case ControlClass::TDBMemo: {
            auto* memo = w.window->DBEditAs<TDBMemo>(n);
            QVERIFY(memo != nullptr);
            // The memo has a fixed 417 by 254 size and neither scroll bar.
            QCOMPARE(widget->size(), QSize(417, 254));
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            break;
        }
        }
    }
}

// Each row gives the expected sheets as "objectName Caption" in page order, plus one keyboard
// order of DBEdit numbers across all sheets. The tests later filter that order per sheet.
void TestMainForm::tabOrder_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QList<int>>("keyboardOrder");
    const QStringList media = {"TabMain Main", "TabNotes Notes", "TabLoans Loans"};
    // On the main sheet the keyboard goes from DBEdit3 to DBEdit6 and only then to DBEdit4.
    const QList<int> mediaOrder = {1, 2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12};
    QTest::newRow("RUX") << &RUXEdition() << media << mediaOrder;
    QTest::newRow("VEF") << &VEFEdition() << media
                         << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("JUP") << &JUPEdition() << media << mediaOrder;
    // The second sheet is TabLoans captioned "Others"; the memo is DBEdit12 on the third.
    QTest::newRow("ZIT") << &ZITEdition()
                         << QStringList{"TabMain Main", "TabLoans Others", "TabNotes Notes"}
                         << QList<int>{1, 2, 5, 3, 4, 6, 7, 9, 10, 8, 11, 12};
    QTest::newRow("GOX") << &GOXEdition() << media << mediaOrder;
}

// Checks the sheet list, then walks Tab and Shift+Tab through the controls of each sheet in turn.
void TestMainForm::tabOrder() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QStringList, sheets);
    QFETCH(QList<int>, keyboardOrder);
    MainFormWindow w(*edition);
    TPageControl* pages = w.window->PageControl();
    QStringList shownSheets;
    for (int i = 0; i < pages->PageCount(); ++i) {
        const TTabSheet* sheet = pages->Pages(i);
        shownSheets.append(sheet->objectName() + QLatin1Char(' ') + sheet->Caption());
    }
    QCOMPARE(shownSheets, sheets);

    // With each sheet clicked, Tab goes from the page control through that sheet's controls and
    // back to the page control; Shift+Tab goes the same way backwards.
    QVERIFY(w.showAndActivate());
    QTabBar* strip = pages->tabBar();
    for (int page = 0; page < pages->PageCount(); ++page) {
        // Selecting the sheet by clicking its tab leaves the focus on the tab strip, so every walk
        // starts from PageControl.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(page).center());
        QCOMPARE(pages->currentIndex(), page);
        // The expected walk is PageControl, then this sheet's controls in keyboard order, then
        // PageControl again. With mediaOrder, a sheet holding DBEdit3, DBEdit4 and DBEdit6 gives
        // PageControl, DBEdit3, DBEdit6, DBEdit4, PageControl.
        QStringList expected{QStringLiteral("PageControl")};
        for (int number : keyboardOrder)
            if (pages->Pages(page)->isAncestorOf(w.window->DBEdit(number)->Widget()))
                expected.append(QStringLiteral("DBEdit%1").arg(number));
        expected.append(QStringLiteral("PageControl"));

        // TabWalk returns the focused name before the first press plus one name per press, so five
        // expected names need four presses.
        const int presses = static_cast<int>(expected.size()) - 1;
        QCOMPARE(TabWalk(presses), expected);
        // The reversed list is the Shift+Tab walk, which again starts and ends on PageControl.
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(TabWalk(presses, Qt::ShiftModifier), expected);
    }
    // Nothing may have been reported while the sheets were switched and walked.
    QVERIFY(w.errors.isEmpty());
}

// Ctrl+Tab and Ctrl+Shift+Tab from a control show the next and the previous sheet, going round,
// and put the focus on the new sheet's first control in the keyboard order, which becomes the
// current field; Tab goes on from there. With the tab strip focused (after a click on a tab) the
// focus stays on the strip and the current field stays what it was.
void TestMainForm::sheetKeysEnterFirstControl() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QList<int>, keyboardOrder);
    MainFormWindow w(*edition);
    TPageControl* pages = w.window->PageControl();
    // Keeps only the numbers whose widget lies inside the given sheet, in keyboard order. first()
    // below relies on every sheet holding at least one control.
    auto controlsOn = [&](int page) {
        QList<int> numbers;
        for (int number : keyboardOrder)
            if (pages->Pages(page)->isAncestorOf(w.window->DBEdit(number)->Widget()))
                numbers.append(number);
        return numbers;
    };
    auto name = [](int number) { return QStringLiteral("DBEdit%1").arg(number); };
    QVERIFY(w.showAndActivate());
    // Focus starts on a control, so the first Ctrl+Tab comes from a control and not from the tab
    // strip.
    w.window->DBEdit(1)->SetFocus();
    const int count = pages->PageCount();
    // Each direction takes as many steps as there are sheets, so each pass goes all the way round
    // back to the first sheet.
    for (const bool forward : {true, false}) {
        for (int step = 1; step <= count; ++step) {
            // As the keyboard sends them: Shift turns Tab into Backtab.
            if (forward)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                Qt::ControlModifier | Qt::ShiftModifier);
            // With three sheets, forward steps give pages 1, 2, 0, and backward steps give (3 -
            // step) % 3 = 2, 1, 0. The backward pass starts where the forward pass ended, on page
            // 0.
            const int page = forward ? step % count : (count - step) % count;
            QCOMPARE(pages->currentIndex(), page);
            const QList<int> onSheet = controlsOn(page);
            const QString first = name(onSheet.first());
            QCOMPARE(FocusedControlName(), first);
            // Entering a sheet this way also records the control as the last one and takes its
            // data field as the current field.
            QCOMPARE(w.state.LastControl, w.window->DBEdit(onSheet.first()));
            QCOMPARE(w.state.CurrentFieldName, w.window->DBEdit(onSheet.first())->DataField());
            // When the sheet holds a single control, Tab leads straight back to PageControl.
            const QString next = onSheet.size() > 1 ? name(onSheet.at(1)) : "PageControl";
            // The Shift+Tab walk puts the focus back on the first control, so the next Ctrl+Tab is
            // again sent from a control.
            QCOMPARE(TabWalk(1), QStringList({first, next}));
            QCOMPARE(TabWalk(1, Qt::ShiftModifier), QStringList({next, first}));
        }
    }

    QTabBar* strip = pages->tabBar();
    // After the backward pass page 0 is already current; the click is there only to move the focus
    // onto the tab strip.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(0).center());
    // The control recorded before the sheet change; it must survive a Ctrl+Tab sent from the
    // strip.
    const TDBControl* current = w.state.LastControl;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // Ctrl+Tab from the strip still moves to the next sheet, but it enters no control.
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(FocusedControlName(), QStringLiteral("PageControl"));
    QCOMPARE(w.state.LastControl, current);
    QVERIFY(w.errors.isEmpty());
}

// Checks the 16 toolbar buttons on Panel1: name, position, hint, tooltip, focus policy and glyph.
void TestMainForm::speedButtons() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    // Buttons are 26 pixels wide and step by 26 inside a group; a 4-pixel gap separates groups, so
    // 80 is followed by 110. The groups are four buttons, then pairs, and the last two, at 390 and
    // 420, stand alone.
    const int lefts[16] = {2,   28,  54,  80,  110, 136, 166, 192,
                           222, 248, 278, 304, 334, 360, 390, 420};
    const QStringList hints = {"First Record",      "Previous Record",
                               "Next Record",       "Last Record",
                               "Find Record",       "Reset Data Set",
                               "Add Record",        "Delete Record",
                               "Edit Record",       "Undo Changes",
                               "Save Record",       "Duplicate Record",
                               "Copy To Clipboard", "Paste From Clipboard",
                               "Print Record",      "About " + edition->ProductShortName};
    // SpeedButton numbering ends at 16.
    QCOMPARE(w.window->SpeedButton(17), nullptr);
    for (int n = 1; n <= 16; ++n) {
        TSpeedButton* button = w.window->SpeedButton(n);
        QVERIFY(button != nullptr);
        QCOMPARE(button->objectName(), QStringLiteral("SpeedButton%1").arg(n));
        QCOMPARE(button->parentWidget(), w.window->Panel1());
        QCOMPARE(button->geometry(), QRect(lefts[n - 1], 4, 26, 26));
        QCOMPARE(button->Hint(), hints.at(n - 1));
        QCOMPARE(button->toolTip(), hints.at(n - 1));
        // With NoFocus the buttons never take the keyboard focus, which keeps them out of the Tab
        // walks checked in tabOrder.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY2(!button->icon().isNull(), "glyph");
        // The buttons show only their glyph, with no caption.
        QVERIFY(button->Caption().isEmpty());
    }
}

// Rows carry the body of the Internet menu and the whole Help menu as dump text. In common, %1 is
// the newsletter item. In helpMenu, %1 is the Help item's name, %2 the notices caption and %3 the
// About item's "Name Caption".
void TestMainForm::menus_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("help");
    const QString common = "  HomePage1 &Home Page\n"
                           "  %1\n"
                           "  -\n"
                           "  FAQ1 &FAQ\n"
                           "  Support1 &Support";
    const QString helpMenu = "%1 &Help\n"
                             "  HelpTopics1 &Help Topics\n"
                             "  -\n"
                             "  ReadNotices1 %2\n"
                             "  -\n"
                             "  %3";
    // For RUX the Help menu's first dump line becomes "Help1 &Help", where the other editions have
    // "MenuHelp &Help".
    QTest::newRow("RUX") << &RUXEdition() << common.arg("Newsleter1 &Newsleter")
                         << helpMenu.arg("Help1", "&Read Notices...", "AboutQopRUX1 About yRUX...");
    QTest::newRow("VEF") << &VEFEdition() << common.arg("Newsletter1 &Newsletter")
                         << helpMenu.arg("MenuHelp", "&Read Notices...", "About &About yVEF...");
    QTest::newRow("JUP") << &JUPEdition() << common.arg("Newsletter1 &Newsletter")
                         << helpMenu.arg("MenuHelp", "&Read Notices...", "About &About yJUP...");
    QTest::newRow("ZIT") << &ZITEdition() << common.arg("Newsletter1 &Newsletter")
                         << helpMenu.arg("MenuHelp", "&Read Notices...", "About &About yZIT...");
    // GOX puts a separator on both sides of the newsletter item, and its notices caption has no
    // accelerator.
    QTest::newRow("GOX") << &GOXEdition()
                         << QString("  HomePage1 &Home Page\n"
                                    "  -\n"
                                    "  Newsletter1 &Newsletter\n"
                                    "  -\n"
                                    "  FAQ1 &FAQ\n"
                                    "  Support1 &Support")
                         << helpMenu.arg("MenuHelp", "Read Notices...", "About &About yGOX...");
}

// Compares the whole menu tree in one string: File, Edit, Navigate, Print and Utilities are fixed
// for every edition, and the Internet body and Help menu come from the row.
void TestMainForm::menus() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, internet);
    QFETCH(QString, help);
    MainFormWindow w(*edition);
    // File's import, export, backup and restore items and Print Set are listed as disabled; all
    // other items are enabled.
    const QString expected = QStringLiteral("MenuFile &File\n"
                                            "  Import &Import Data [disabled]\n"
                                            "  Export &Export Data [disabled]\n"
                                            "  -\n"
                                            "  Backup1 &Backup DB [disabled]\n"
                                            "  Restore1 &Restore DB [disabled]\n"
                                            "  -\n"
                                            "  Exit1 &Exit\n"
                                            "Edit1 &Edit\n"
                                            "  AddRecord1 &Add Record\n"
                                            "  DeleteRecord1 &Delete Record\n"
                                            "  -\n"
                                            "  EditRecord1 &Edit Record\n"
                                            "  UndoChanges1 &Undo Changes\n"
                                            "  -\n"
                                            "  SaveRecord1 &Save Record\n"
                                            "  DuplicateRecord1 Dupli&cate Record\n"
                                            "DataBase1 &Navigate\n"
                                            "  FirstRecord1 &First Record\n"
                                            "  LastRecord1 &Last Record\n"
                                            "  -\n"
                                            "  PreviousRecord1 &Previous Record\n"
                                            "  NextRecord1 &Next Record\n"
                                            "  -\n"
                                            "  FindRecord1 Fin&d Record\n"
                                            "  ResetDataSet1 &Reset Data Set\n"
                                            "Print1 &Print\n"
                                            "  PrintRecord1 Print &Record\n"
                                            "  PrintSet1 Print Set [disabled]\n"
                                            "Utilities1 &Utilities\n"
                                            "  EditLists1 &Edit Lists\n"
                                            "  ReloadLists1 &Reload Lists\n"
                                            "Internet1 &Internet\n") +
                             internet + QLatin1Char('\n') + help;
    QCOMPARE(menuDump(*w.window->MainMenu()), expected);
    // The form's Menu property points at the same main menu object.
    QCOMPARE(w.window->Menu(), w.window->MainMenu());
    // The menu bar stays inside the window instead of moving to a platform menu bar.
    QVERIFY(!w.window->MainMenu()->isNativeMenuBar());
    // Items carry no shortcut keys; their objects are named after the components.
    TMenuItem* exit = w.window->MenuItem(QStringLiteral("Exit1"));
    QVERIFY(exit != nullptr);
    QVERIFY(exit->Action()->shortcut().isEmpty());
    QCOMPARE(exit->Action()->objectName(), QStringLiteral("Exit1"));
}

// Checks the query and data source while closed, field by field in order, then opens the query on
// the edition's table and reads the first record through DBEdit1.
void TestMainForm::queryAndDataSource() {
    QFETCH(const TEditionDefinition*, edition);
    MainFormWindow w(*edition);
    TQuery& query = w.window->MainQuery();
    QCOMPARE(query.Name(), QStringLiteral("MainQuery"));
    QCOMPARE(query.DatabaseName(), QStringLiteral("YKEW"));
    QVERIFY(query.RequestLive());
    QVERIFY(!query.Active());
    // The stored SQL is the edition's browse statement with a semicolon added.
    QCOMPARE(query.SQL().Text(), edition->BrowseSql + QStringLiteral(";"));
    QCOMPARE(query.FieldCount(), edition->EditionFields.size());
    for (int i = 0; i < query.FieldCount(); ++i) {
        const EditionField& definition = edition->EditionFields.at(i);
        const TField& field = query.Fields(i);
        QCOMPARE(field.FieldName(), definition.name);
        QCOMPARE(field.Required(), definition.required);
        // Compared as integers, so each FieldKind value must equal the matching field DataType
        // value.
        QCOMPARE(static_cast<int>(field.DataType()), static_cast<int>(definition.kind));
        // Size is checked only for string and memo fields.
        if (definition.kind == FieldKind::String || definition.kind == FieldKind::Memo)
            QCOMPARE(field.Size(), definition.size);
    }
    TDataSource& source = w.window->MainDataSource();
    QCOMPARE(source.Name(), edition->MainDataSource);
    QCOMPARE(source.DataSet(), &query);
    // With AutoEdit off, typing into a data control does not start editing the record on its own.
    QVERIFY(!source.AutoEdit());

    // Opens the table made in initTestCase inside dir_.
    query.Open(); // the persistent fields fit the edition's table
    // RequestLive together with a modifiable result lets the form edit records through the query.
    QVERIFY(query.CanModify());
    // After opening, DBEdit1 shows its field's value in the first record. A first field named
    // NAME, for example, would show "NAME one".
    QCOMPARE(w.window->DBEdit(1)->Text(),
             QStringLiteral("%1 one").arg(edition->EditionControls.at(0).dataField));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
