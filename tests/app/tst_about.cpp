// The about dialog across the five editions: its form, its captions from the product title, and
// the ways it closes (button, Enter with any modifiers, the accelerator, the close box) or stays
// open (Escape and every other key), shown through the main window's About command.
#include "AboutDlg.h"
#include "AppFixture.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TDBComboBox.h"
#include "TDataSource.h"
#include "TExtCtrls.h"
#include "TGraphics.h"
#include "TMenus.h"
#include "TScreen.h"
#include "TStdCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ykew;
using namespace ykew::fixture;

namespace {

struct Shown {
    bool modal = false;
    QString caption;
    QString title;
    bool openAfter = false;
};

// Runs the About command through `open` and, inside the dialog's modal showing, `whileShown`;
// reports what was shown and whether the dialog was still open afterwards (it is then closed
// with its button, so the command always returns).
Shown showAbout(TAboutDialog& dialog, const std::function<void()>& open,
                const std::function<void()>& whileShown = {}) {
    Shown shown;
    // The zero-delay timer can fire only once an event loop turns, and the first one to turn is
    // the dialog's modal loop started by `open`. So every reading below is taken while the dialog
    // is on screen, and the fields of `shown` keep their defaults until then.
    QTimer::singleShot(0, [&] {
        // Modal is recorded only when the dialog is both visible and modal. A dialog shown
        // modeless, or not shown at all, leaves it false.
        shown.modal = dialog.isVisible() && dialog.isModal();
        shown.caption = dialog.Caption();
        // The title is read from LabProd_2, the label that formAndCaptions checks against the
        // product title.
        shown.title = dialog.LabProd_2()->Caption();
        if (whileShown)
            whileShown();
        // Key and close events that `whileShown` posts must take effect before the visibility is
        // read. Without this step a closing key could still look open.
        QCoreApplication::processEvents();
        shown.openAfter = dialog.isVisible();
        // The dialog is closed with its button when it is still open, as it is after Escape or any
        // key that does not close it. This ends the modal loop, so `open` returns instead of
        // blocking the test.
        if (dialog.isVisible())
            QTest::mouseClick(dialog.CloseBut(), Qt::LeftButton);
    });
    // This call blocks in the dialog's modal loop until the dialog closes.
    open();
    return shown;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test function.
    void initTestCase() { ProcessConfigHome(); }

    void formAndCaptions_data();
    void formAndCaptions();
    void shownFromButtonAndMenu_data();
    void shownFromButtonAndMenu();
    void keys_data();
    void keys();
    void closeBox();
    void emptyProductTitle();
    void whileEditing_data();
    void whileEditing();
};

void TestAbout::formAndCaptions_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QList<int>>("iconSizes");
    // The expected window-icon widths per edition: 32 alone, 16 alone, or both, in ascending order
    // to match the sorted list below.
    const QList<int> large{32}, small{16}, both{16, 32};
    // Entries are paired with editions by position in the order AllEditions returns them. With
    // five editions, the fourth offers both sizes and the second only 16.
    const QList<int> sizes[] = {large, small, large, both, large};
    int i = 0;
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode)) << edition << sizes[i++];
}

void TestAbout::formAndCaptions() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QList<int>, iconSizes);
    AppFixture f(*edition);
    // An empty table lets start-up open the query without error, so the dialog's captions are set.
    f.WriteTable({});
    f.Start();
    TAboutDialog& d = *f.State().AboutDialog;

    // Guards the comparison below: with an empty title both sides would be just "About ".
    QVERIFY(!edition->ProductTitle.isEmpty());
    QCOMPARE(d.Caption(), QStringLiteral("About ") + edition->ProductTitle);
    QCOMPARE(d.LabProd_2()->Caption(), edition->ProductTitle);
    QCOMPARE(d.LabProd_1()->Caption(), QStringLiteral("yKEW for Windows"));
    // Start-up leaves the screen cursor at its default.
    QCOMPARE(Screen().Cursor(), TCursor::crDefault);
    QVERIFY(!d.isVisible());

    QCOMPARE(d.ClientWidth(), 421);
    QCOMPARE(d.ClientHeight(), 328);
    QCOMPARE(d.AboutIco()->geometry(), QRect(26, 20, 32, 32));
    QCOMPARE(d.LabProd_1()->pos(), QPoint(88, 24));
    QCOMPARE(d.LabProd_2()->pos(), QPoint(90, 48));
    QCOMPARE(d.CloseBut()->geometry(), QRect(170, 286, 99, 25));
    QCOMPARE(d.CloseBut()->Caption(), QStringLiteral("&Close"));
    const auto* bevel1 = d.findChild<TBevel*>(QStringLiteral("Bevel1"));
    const auto* bevel2 = d.findChild<TBevel*>(QStringLiteral("Bevel2"));
    QVERIFY(bevel1 && bevel2);
    QCOMPARE(bevel1->geometry(), QRect(90, 98, 319, 2));
    QCOMPARE(bevel2->geometry(), QRect(90, 204, 319, 2));

    const QFont big = d.LabProd_1()->font();
    QCOMPARE(big.family(), QStringLiteral("Arial"));
    QCOMPARE(big.pixelSize(), 19);
    QVERIFY(big.bold());
    QCOMPARE(d.LabProd_1()->palette().color(QPalette::WindowText), clBlack);
    const QFont title = d.LabProd_2()->font();
    QCOMPARE(title.family(), QStringLiteral("Arial"));
    QCOMPARE(title.pixelSize(), 16);
    QVERIFY(title.bold());
    QCOMPARE(d.LabProd_2()->palette().color(QPalette::WindowText), clMaroon);
    QCOMPARE(d.CloseBut()->font().pixelSize(), 11);
    QVERIFY(d.CloseBut()->font().bold());

    // A close box and nothing else in the title bar.
    QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
    // No component takes the focus, so every key reaches the dialog itself.
    for (const QWidget* child : d.findChildren<QWidget*>())
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // The family's program icon, whatever the edition: in the form and as its window icon.
    const auto familyIcon = [](int size) {
        return QImage(QStringLiteral(":/ykew/icons/ykew-%1.png").arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    };
    // A missing resource would give two null images that compare equal. This check rules that out.
    QVERIFY(!familyIcon(32).isNull());
    // Both sides are converted to ARGB32 so the comparison is of pixels, not of the format each
    // image was loaded in.
    QCOMPARE(d.AboutIco()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             familyIcon(32));
    QList<int> sizes;
    // Every size the window icon offers must match the same-sized family image. The sorted widths
    // must equal the row's list, so an extra or a missing size fails.
    for (const QSize& size : d.windowIcon().availableSizes()) {
        sizes << size.width();
        QCOMPARE(d.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 familyIcon(size.width()));
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, iconSizes);
    // Start-up and the dialog's creation reported no error message.
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestAbout::shownFromButtonAndMenu_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    for (const TEditionDefinition* edition : AllEditions())
        QTest::newRow(qPrintable(edition->ProductCode)) << edition;
}

void TestAbout::shownFromButtonAndMenu() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start();
    TAboutDialog& d = *f.State().AboutDialog;
    const QString caption = QStringLiteral("About ") + edition->ProductTitle;

    // Passed as `whileShown`, so a false `openAfter` proves the button itself closed the dialog
    // rather than the fallback in showAbout.
    const auto clickClose = [&] { QTest::mouseClick(d.CloseBut(), Qt::LeftButton); };
    // The same dialog each time, with the same texts.
    for (int round = 0; round < 2; ++round) {
        // Speed button 16 opens the About command.
        const Shown byButton = showAbout(
            d, [&] { QTest::mouseClick(w.SpeedButton(16), Qt::LeftButton); }, clickClose);
        QVERIFY(byButton.modal);
        QCOMPARE(byButton.caption, caption);
        QCOMPARE(byButton.title, edition->ProductTitle);
        QVERIFY(!byButton.openAfter);
        QVERIFY(!d.isVisible());

        const Shown byMenu = showAbout(
            d, [&] { w.MenuItem(edition->MenuItems.about.name)->Action()->trigger(); }, clickClose);
        QVERIFY(byMenu.modal);
        QVERIFY(!byMenu.openAfter);
        QCOMPARE(byMenu.caption, caption);
        QCOMPARE(byMenu.title, edition->ProductTitle);
        QVERIFY(!d.isVisible());
    }
    // Closing the dialog leaves the main window shown.
    QVERIFY(w.isVisible());
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestAbout::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // `closes` says whether the key alone ends the dialog. Enter with any modifier, C and Alt+C
    // close it. Escape, Ctrl+C, Space, X and F4 leave it open.
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << true;
    QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    QTest::newRow("X") << int(Qt::Key_X) << int(Qt::NoModifier) << false;
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << false;
}

void TestAbout::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    AppFixture f(RUXEdition());
    f.WriteTable({});
    TMainWindow& w = f.Start();
    TAboutDialog& d = *f.State().AboutDialog;

    const Shown shown = showAbout(
        d, [&] { QTest::mouseClick(w.SpeedButton(16), Qt::LeftButton); },
        [&] {
            // The key goes to the dialog itself; formAndCaptions checks that no child takes the
            // focus.
            QTest::keyClick(&d, static_cast<Qt::Key>(key),
                            static_cast<Qt::KeyboardModifiers>(modifiers));
        });

    QVERIFY(shown.modal);
    // For a closing key the dialog is already hidden; otherwise it was still open and the fallback
    // closed it. Either way it ends hidden.
    QCOMPARE(shown.openAfter, !closes);
    QVERIFY(!d.isVisible());
    QCOMPARE(f.ShownErrors(), QStringList());
}

void TestAbout::closeBox() {
    AppFixture f(ZITEdition());
    f.WriteTable({});
    TMainWindow& w = f.Start();
    TAboutDialog& d = *f.State().AboutDialog;

    const Shown shown = showAbout(
        d, [&] { w.AboutClick(); }, [&] { d.close(); });

    QVERIFY(shown.modal);
    QVERIFY(!shown.openAfter);
    QVERIFY(w.isVisible());
    // Closing without the button leaves the modal result mrCancel.
    QCOMPARE(d.ModalResult(), int(mrCancel));
}

// A main window whose creation failed before setting the title leaves the dialog without one.
void TestAbout::emptyProductTitle() {
    AppFixture f(GOXEdition());
    TMainWindow& w = f.Start(); // no table: opening the query fails
    TAboutDialog& d = *f.State().AboutDialog;
    // The failed query open was reported while starting.
    QVERIFY(!f.ShownErrors().isEmpty());
    QCOMPARE(f.State().ProductTitle, QString());

    const Shown shown = showAbout(
        d, [&] { QTest::mouseClick(w.SpeedButton(16), Qt::LeftButton); },
        [&] { QTest::keyClick(&d, Qt::Key_Return); });

    QVERIFY(shown.modal);
    // The caption keeps its fixed prefix, followed by nothing.
    QCOMPARE(shown.caption, QStringLiteral("About "));
    QCOMPARE(shown.title, QString());
    QVERIFY(!shown.openAfter);
}

void TestAbout::whileEditing_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("button"); // Edit Record or Add Record
    QTest::addColumn<TDataSetState>("state");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::newRow(qPrintable(edition->ProductCode + " editing"))
            << edition << 9 << TDataSetState::dsEdit;
        QTest::newRow(qPrintable(edition->ProductCode + " adding"))
            << edition << 7 << TDataSetState::dsInsert;
    }
}

void TestAbout::whileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, button);
    QFETCH(TDataSetState, state);
    AppFixture f(*edition);
    // One record with no values given, so Edit has a current record to change.
    f.WriteTable({{}});
    TMainWindow& w = f.Start();
    TAboutDialog& d = *f.State().AboutDialog;
    // The first value list names its combo box as "DBEdit" plus a number. For example, "DBEdit7"
    // minus the prefix gives 7. The null check fails the row if the name has another form.
    const QString listName = edition->ValueLists.first().comboBox;
    auto* box = w.DBEditAs<TDBComboBox>(listName.mid(QStringLiteral("DBEdit").size()).toInt());
    QVERIFY(box != nullptr);

    QTest::mouseClick(w.SpeedButton(button), Qt::LeftButton);
    QCOMPARE(w.MainDataSource().State(), state);
    box->setFocus();
    // The typed text sits unsaved in the edit or insert under way.
    QTest::keyClicks(box, QStringLiteral("Typed"));
    QCOMPARE(box->Text(), QStringLiteral("Typed"));

    const Shown shown = showAbout(
        d, [&] { QTest::mouseClick(w.SpeedButton(16), Qt::LeftButton); },
        [&] { QTest::keyClick(&d, Qt::Key_Return); });

    QVERIFY(shown.modal);
    QVERIFY(!shown.openAfter);
    // Showing and closing About neither posts nor cancels the edit: the data-set state and the
    // typed text survive.
    QCOMPARE(w.MainDataSource().State(), state);
    QCOMPARE(box->Text(), QStringLiteral("Typed"));
    QCOMPARE(f.ShownErrors(), QStringList());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
