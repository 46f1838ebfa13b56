// Copy To Clipboard and Paste From Clipboard across the five editions, on the real clipboard:
// each kind of data control, with and without a selection, in and outside edit state, a picture
// on the clipboard, one line of plain text into a one-line control, plain text only from the
// memo, a control on a hidden sheet, the state right after start and no control.
#include "AppFixture.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBCheckBox.h"
#include "TDBComboBox.h"
#include "TDBEdit.h"
#include "TField.h"
#include "TQuery.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QImage>
#include <QMimeData>
#include <QTabBar>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// The four button numbers are handed to ClickSpeedButton through Program::click; every test that
// uses one goes through the same numbers.
constexpr int CopyButton = 13;
constexpr int PasteButton = 14;
constexpr int UndoButton = 10;
constexpr int SaveButton = 11;

// Builds the one record each test starts from, keyed by field name. A string field gets "v" plus
// its name, cut to the field's size: a field "Title" of size 3 gets "vTi". Booleans are true,
// dates 2001-02-03, memos "memo text", and AutoInc fields get no value at all.
QVariantMap filledRow(const TEditionDefinition& edition) {
    QVariantMap row;
    for (const EditionField& field : edition.EditionFields) {
        switch (field.kind) {
        case FieldKind::String:
            row.insert(field.name, QStringLiteral("v%1").arg(field.name).left(field.size));
            break;
        case FieldKind::Boolean:
            row.insert(field.name, true);
            break;
        case FieldKind::Date:
            row.insert(field.name, QDate(2001, 2, 3));
            break;
        case FieldKind::Memo:
            row.insert(field.name, QStringLiteral("memo text"));
            break;
        case FieldKind::AutoInc:
            break;
        }
    }
    return row;
}

// This is the real system clipboard, shared with other programs and kept between tests, so each
// check first puts Sentinel or its own text there rather than trusting what was left behind.
QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

// Another program's text on the clipboard.
const QString Sentinel = QStringLiteral("from elsewhere");

// The edition's program started with one filled record, its window active.
struct Program {
    // Owns the running program; window points into it and is only valid while fixture lives.
    AppFixture fixture;
    TMainWindow* window = nullptr;

    // The table is written before Start so the program opens on the filled record, and the window
    // is made active so focus and key clicks reach its controls.
    explicit Program(const TEditionDefinition& edition) : fixture(edition) {
        fixture.WriteTable({filledRow(edition)});
        window = &fixture.Start();
        QApplication::setActiveWindow(window);
    }
    // Waits until the window is really active and returns false on timeout; tests check it before
    // they rely on focus.
    bool active() { return QTest::qWaitForWindowActive(window); }

    // Control numbers are 1-based (DBEdit1 to DBEdit12), hence the minus one into the edition's
    // list.
    ControlClass kind(int number) const {
        return fixture.Edition().EditionControls.at(number - 1).controlClass;
    }
    // The number of the edition's memo; 0 when it has none.
    int memo() const {
        // Scans all twelve controls and returns the first memo found.
        for (int n = 1; n <= 12; ++n)
            if (kind(n) == ControlClass::TDBMemo)
                return n;
        return 0;
    }
    // Whether pasted text can reach the control's field (its field is text).
    bool takesText(int number) const {
        // A control with no field, or with a field that is neither string nor memo, counts as not
        // taking text, so paste tests skip it.
        const TField* field = window->DBEdit(number)->Field();
        return field != nullptr && (field->DataType() == TFieldType::ftString ||
                                    field->DataType() == TFieldType::ftMemo);
    }
    // Shows the control's sheet and gives it the focus, as the user's click would.
    void enter(int number) {
        // The page is switched first because focus cannot go to a control on a hidden sheet.
        const EditionControl& control = fixture.Edition().EditionControls.at(number - 1);
        window->PageControl()->SetActivePage(window->Sheet(control.sheet));
        window->DBEdit(number)->SetFocus();
    }
    void click(int button) { ClickSpeedButton(*window, button); }
};

// Moves the caret to the start (or end) of the control's text, optionally selecting `count`
// characters from there, with the keys a user would press.
void placeCaret(QWidget* widget, bool memo, bool atEnd, int select = 0) {
    // In a memo, Home and End stop at the ends of the current line, so Ctrl is added to reach the
    // start or end of the whole text. Each Shift+Right then grows the selection by one character:
    // select = 3 from the start covers Text().left(3).
    const Qt::KeyboardModifiers jump = memo ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(widget, atEnd ? Qt::Key_End : Qt::Key_Home, jump);
    for (int i = 0; i < select; ++i)
        QTest::keyClick(widget, Qt::Key_Right, Qt::ShiftModifier);
}

// Caret to the start, then Shift+End (Ctrl+Shift+End in a memo) selects up to the end of the text.
void selectAll(QWidget* widget, bool memo) {
    placeCaret(widget, memo, false);
    QTest::keyClick(widget, Qt::Key_End,
                    memo ? Qt::ControlModifier | Qt::ShiftModifier
                         : Qt::KeyboardModifiers(Qt::ShiftModifier));
}

} // namespace

// Most tests run once per edition through the rows from AddEditionRows. Two _data slots add their
// own columns, and emojiTakesTheLastPlace and noControlEntered run once each.
class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProcessConfigHome(); }

    void controlKinds_data() { AddEditionRows(); }
    void controlKinds();
    void copiesTheSelection_data() { AddEditionRows(); }
    void copiesTheSelection();
    void copyWithNothingSelected_data() { AddEditionRows(); }
    void copyWithNothingSelected();
    void pasteWhileEditing_data();
    void pasteWhileEditing();
    void pasteOutsideEditStateChangesNothing_data() { AddEditionRows(); }
    void pasteOutsideEditStateChangesNothing();
    void pictureIsNotPasted_data() { AddEditionRows(); }
    void pictureIsNotPasted();
    void oneLineIntoOneLineControls_data();
    void oneLineIntoOneLineControls();
    void emojiTakesTheLastPlace();
    void memoCopiesPlainTextOnly_data() { AddEditionRows(); }
    void memoCopiesPlainTextOnly();
    void checkBoxesAreRefused_data() { AddEditionRows(); }
    void checkBoxesAreRefused();
    void actsOnControlOfHiddenSheet_data() { AddEditionRows(); }
    void actsOnControlOfHiddenSheet();
    void actsOnFirstEditBoxAfterStart_data() { AddEditionRows(); }
    void actsOnFirstEditBoxAfterStart();
    void noControlEntered();
};

// The kind of each data control decides what both commands do with it.
void TestClipboard::controlKinds() {
    QFETCH(const TEditionDefinition*, edition);
    using C = ControlClass;
    // ZIT lays out its twelve controls in a different order from the other editions, so it gets
    // its own list. Each list has exactly two check boxes and one memo, which later tests count
    // on.
    const bool zit = edition == &ZITEdition();
    const QList<ControlClass> expected =
        zit ? QList<ControlClass>{C::TDBEdit,     C::TDBEdit,     C::TDBEdit,     C::TDBComboBox,
                                  C::TDBComboBox, C::TDBCheckBox, C::TDBCheckBox, C::TDBEdit,
                                  C::TDBEdit,     C::TDBEdit,     C::TDBEdit,     C::TDBMemo}
            : QList<ControlClass>{C::TDBEdit,     C::TDBEdit,     C::TDBComboBox, C::TDBEdit,
                                  C::TDBComboBox, C::TDBComboBox, C::TDBComboBox, C::TDBMemo,
                                  C::TDBCheckBox, C::TDBCheckBox, C::TDBEdit,     C::TDBEdit};
    Program p(*edition);
    for (int n = 1; n <= 12; ++n) {
        const ControlClass kind = expected.at(n - 1);
        QVERIFY2(p.kind(n) == kind, qPrintable(QStringLiteral("DBEdit%1").arg(n)));
        TMainWindow& w = *p.window;
        // The cast that matches the expected class must succeed. The last branch covers
        // TDBCheckBox, the only class left.
        const bool built = kind == C::TDBEdit       ? w.DBEditAs<TDBEdit>(n) != nullptr
                           : kind == C::TDBMemo     ? w.DBEditAs<TDBMemo>(n) != nullptr
                           : kind == C::TDBComboBox ? w.DBEditAs<TDBComboBox>(n) != nullptr
                                                    : w.DBEditAs<TDBCheckBox>(n) != nullptr;
        QVERIFY2(built, qPrintable(QStringLiteral("DBEdit%1").arg(n)));
    }
}

void TestClipboard::copiesTheSelection() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    for (int n = 1; n <= 12; ++n) {
        // Check boxes are skipped here; checkBoxesAreRefused covers them.
        if (p.kind(n) == ControlClass::TDBCheckBox)
            continue;
        p.enter(n);
        TDBControl* control = p.window->DBEdit(n);
        // Three characters are selected from the start, so the copy must hold exactly
        // Text().left(3).
        placeCaret(control->Widget(), p.kind(n) == ControlClass::TDBMemo, false, 3);
        // Sentinel is put on the clipboard first, so a copy that did nothing would leave Sentinel
        // and fail the comparison.
        clipboard()->setText(Sentinel);
        p.click(CopyButton);
        QCOMPARE(clipboard()->text(), control->Text().left(3));
        QVERIFY(clipboard()->mimeData()->hasText());
        // The button takes no focus: the control keeps it, and its selection.
        QVERIFY(control->Focused());
        // A second copy with the same result proves the first click left the selection in place.
        clipboard()->setText(Sentinel);
        p.click(CopyButton);
        QCOMPARE(clipboard()->text(), control->Text().left(3));
    }
    // Panel 0 stays empty, so no error message was shown for any control.
    QCOMPARE(PanelText(*p.window, 0), QString());
}

void TestClipboard::copyWithNothingSelected() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) == ControlClass::TDBCheckBox)
            continue;
        p.enter(n);
        // With the caret at the end and nothing selected, the copy has no text to take.
        placeCaret(p.window->DBEdit(n)->Widget(), p.kind(n) == ControlClass::TDBMemo, true);
        clipboard()->setText(Sentinel);
        p.click(CopyButton);
        // An edit box or memo leaves the clipboard alone; a drop-down list empties it.
        const QString expected = p.kind(n) == ControlClass::TDBComboBox ? QString() : Sentinel;
        QVERIFY2(clipboard()->text() == expected, qPrintable(p.window->DBEdit(n)->DataField()));
    }
    QCOMPARE(PanelText(*p.window, 0), QString());
}

void TestClipboard::pasteWhileEditing_data() {
    // Each edition gets two rows: one ends the edit with Save and the other with Undo.
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("save");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::addRow("%s save", qPrintable(edition->ProductCode)) << edition << true;
        QTest::addRow("%s undo", qPrintable(edition->ProductCode)) << edition << false;
    }
}

void TestClipboard::pasteWhileEditing() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, save);
    Program p(*edition);
    QVERIFY(p.active());
    TQuery& query = p.window->MainQuery();
    // Edit state is entered first; outside it, paste changes nothing (see
    // pasteOutsideEditStateChangesNothing).
    query.Edit();
    const QVariantMap stored = filledRow(*edition);
    QList<int> pasted;
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) == ControlClass::TDBCheckBox || !p.takesText(n))
            continue;
        p.enter(n);
        TDBControl* control = p.window->DBEdit(n);
        selectAll(control->Widget(), p.kind(n) == ControlClass::TDBMemo);
        // Each control gets its own text, P1, P2 and so on, so a value that ends up in the wrong
        // field shows.
        clipboard()->setText(QStringLiteral("P%1").arg(n));
        p.click(PasteButton);
        QCOMPARE(control->Text(), QStringLiteral("P%1").arg(n));
        pasted.append(n);
    }
    // At least five text controls must have been pasted into, so the test cannot pass with almost
    // nothing checked.
    QVERIFY(pasted.size() >= 5);
    // Focus goes back to a data control before Save or Undo is clicked, as it would after a user's
    // typing.
    p.window->DBEdit(1)->SetFocus();
    p.click(save ? SaveButton : UndoButton);
    QCOMPARE(p.fixture.ShownErrors(), QStringList());
    QCOMPARE(query.State(), TDataSetState::dsBrowse);
    for (int n : pasted) {
        const QString field = p.window->DBEdit(n)->DataField();
        // After Undo, the expected value is the one filledRow stored: for a string field named
        // Title of size 3 that is "vTi". Both the field and the shown text must agree.
        const QString expected =
            save ? QStringLiteral("P%1").arg(n) : stored.value(field).toString();
        QCOMPARE(query.FieldByName(field).AsString(), expected);
        QCOMPARE(p.window->DBEdit(n)->Text(), expected);
    }
}

void TestClipboard::pasteOutsideEditStateChangesNothing() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    QVERIFY(!p.window->IsEditing());
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) == ControlClass::TDBCheckBox)
            continue;
        p.enter(n);
        TDBControl* control = p.window->DBEdit(n);
        const QString before = control->Text();
        selectAll(control->Widget(), p.kind(n) == ControlClass::TDBMemo);
        // The program is not in edit state, checked just above, so the paste must leave both the
        // shown text and the field as they were.
        clipboard()->setText(QStringLiteral("pasted"));
        p.click(PasteButton);
        // Drop-down lists included: they stay as read-only as the edit boxes.
        QVERIFY2(control->Text() == before, qPrintable(control->DataField()));
        QCOMPARE(control->Field()->AsString(), before);
    }
    QCOMPARE(PanelText(*p.window, 0), QString());
    QCOMPARE(p.fixture.ShownErrors(), QStringList());
}

// Neither the button nor the keys paste a picture: the selection stays.
void TestClipboard::pictureIsNotPasted() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    p.window->MainQuery().Edit();
    // An 8 by 8 picture; setImage replaces whatever text was on the clipboard.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) == ControlClass::TDBCheckBox || !p.takesText(n))
            continue;
        p.enter(n);
        TDBControl* control = p.window->DBEdit(n);
        const QString before = control->Text();
        // The control must show text, so a paste that emptied it would be noticed.
        QVERIFY(!before.isEmpty());
        const bool memo = p.kind(n) == ControlClass::TDBMemo;
        selectAll(control->Widget(), memo);
        clipboard()->setImage(picture);
        p.click(PasteButton);
        QVERIFY2(control->Text() == before, qPrintable(control->DataField()));
        // Ctrl+V and Shift+Insert are the control's own paste keys; they must refuse the picture
        // just as the button does.
        QTest::keyClick(control->Widget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(control->Widget(), Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY2(control->Text() == before, qPrintable(control->DataField()));
        QVERIFY(!control->Modified());
    }
    QCOMPARE(PanelText(*p.window, 0), QString());
    // Cancel ends the edit state opened above without storing anything.
    p.window->MainQuery().Cancel();
}

void TestClipboard::oneLineIntoOneLineControls_data() {
    // Three rows per edition: a LF line break, a CR LF line break, and an embedded NUL.
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("oneLine");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::addRow("%s line break", code.constData()) << edition << "line1\nline2"
                                                         << "line1";
        QTest::addRow("%s CR LF", code.constData()) << edition << "line1\r\nline2"
                                                    << "line1";
        QTest::addRow("%s NUL", code.constData())
            << edition << QString::fromLatin1("ab\0cd", 5) << "abcd";
    }
}

// An edit box or a drop-down list takes the first line with its control characters left out,
// and that is what Save stores; the memo takes every line.
void TestClipboard::oneLineIntoOneLineControls() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, pasted);
    QFETCH(QString, oneLine);
    Program p(*edition);
    QVERIFY(p.active());
    TQuery& query = p.window->MainQuery();
    query.Edit();
    QList<int> oneLineControls;
    int memo = 0;
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) == ControlClass::TDBCheckBox || !p.takesText(n))
            continue;
        p.enter(n);
        TDBControl* control = p.window->DBEdit(n);
        const bool isMemo = p.kind(n) == ControlClass::TDBMemo;
        selectAll(control->Widget(), isMemo);
        clipboard()->setText(pasted);
        p.click(PasteButton);
        if (isMemo) {
            memo = n;
        } else {
            QCOMPARE(control->Text(), oneLine);
            oneLineControls.append(n);
        }
    }
    // At least six one-line controls and a memo must have been pasted into, so every edition's
    // layout is exercised.
    QVERIFY(oneLineControls.size() >= 6);
    QVERIFY(memo != 0);
    // The memo keeps every line but loses the CR: "line1\r\nline2" shows as "line1\nline2". The
    // NUL row has no line break, so the memo is not checked for it.
    if (pasted.contains(QLatin1Char('\n')))
        QCOMPARE(p.window->DBEdit(memo)->Text(), QString(pasted).remove(QLatin1Char('\r')));
    p.window->DBEdit(1)->SetFocus();
    p.click(SaveButton);
    QCOMPARE(p.fixture.ShownErrors(), QStringList());
    // What Save stored must be the same single line the control showed.
    for (int n : oneLineControls)
        QCOMPARE(query.FieldByName(p.window->DBEdit(n)->DataField()).AsString(), oneLine);
}

// 39 letters and an emoji fill the 40 places of RUX's Title: the emoji counts as one character
// and is stored whole.
void TestClipboard::emojiTakesTheLastPlace() {
    Program p(RUXEdition());
    QVERIFY(p.active());
    TQuery& query = p.window->MainQuery();
    query.Edit();
    p.enter(2);
    TDBControl* title = p.window->DBEdit(2);
    QCOMPARE(title->DataField(), QStringLiteral("Title"));
    // Thirty-nine letters leave one of Title's forty places free.
    const QString letters(39, QLatin1Char('A'));
    // This code point lies outside the Basic Multilingual Plane, so it takes two UTF-16 units in a
    // QString.
    const QString clapper = QStringLiteral("\U0001F3AC");
    selectAll(title->Widget(), false);
    clipboard()->setText(letters);
    p.click(PasteButton);
    // Two emoji are pasted into the one free place; only the first fits, and it must not be split
    // into its two UTF-16 halves.
    clipboard()->setText(clapper + clapper);
    p.click(PasteButton);
    QCOMPARE(title->Text(), letters + clapper);
    p.window->DBEdit(1)->SetFocus();
    p.click(SaveButton);
    QCOMPARE(p.fixture.ShownErrors(), QStringList());
    // Closing and reopening the query reads the record back, so the check is on what was stored
    // rather than on what the control shows.
    query.Close();
    query.Open();
    QCOMPARE(query.FieldByName(QStringLiteral("Title")).AsString(), letters + clapper);
}

// Copy from the memo, by the button or by its own keys, puts plain text alone on the clipboard.
void TestClipboard::memoCopiesPlainTextOnly() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    const int memo = p.memo();
    QVERIFY(memo != 0);
    p.enter(memo);
    QWidget* widget = p.window->DBEdit(memo)->Widget();
    // The first four characters of "memo text" are selected, so each copy must give "memo".
    placeCaret(widget, true, false, 4);
    const QList<std::function<void()>> copies = {
        [&p] { p.click(CopyButton); },
        [widget] { QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier); }};
    // Each way of copying starts from Sentinel, and the clipboard must then hold exactly one
    // format, text/plain.
    for (const auto& copy : copies) {
        clipboard()->setText(Sentinel);
        copy();
        QCOMPARE(clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(clipboard()->text(), QStringLiteral("memo"));
    }
}

void TestClipboard::checkBoxesAreRefused() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    p.window->MainQuery().Edit();
    int boxes = 0;
    for (int n = 1; n <= 12; ++n) {
        if (p.kind(n) != ControlClass::TDBCheckBox)
            continue;
        p.enter(n);
        auto* box = p.window->DBEditAs<TDBCheckBox>(n);
        const Qt::CheckState state = box->checkState();
        for (int button : {CopyButton, PasteButton}) {
            // The status panel is cleared before each click, so the message checked below comes
            // from that click.
            p.window->StatusBar()->Panels()[0].SetText(QString());
            // The clipboard text and the box's check state must both stay as they were, whichever
            // button is clicked.
            clipboard()->setText(QStringLiteral("True"));
            p.click(button);
            QCOMPARE(PanelText(*p.window, 0), QStringLiteral("Field not copiable."));
            QCOMPARE(clipboard()->text(), QStringLiteral("True"));
            QCOMPARE(box->checkState(), state);
        }
        ++boxes;
    }
    // Each edition has exactly two check boxes, as the lists in controlKinds show.
    QCOMPARE(boxes, 2);
    p.window->MainQuery().Cancel();
}

void TestClipboard::actsOnControlOfHiddenSheet() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    const int memo = p.memo();
    QVERIFY(memo != 0);
    const QString memoSheet = edition->EditionControls.at(memo - 1).sheet;
    TPageControl* pages = p.window->PageControl();
    int otherTab = 0;
    // Finds the first tab whose page is not the memo's sheet.
    while (pages->Pages(otherTab)->objectName() == memoSheet)
        ++otherTab;

    p.window->MainQuery().Edit();
    p.enter(memo);
    TDBControl* control = p.window->DBEdit(memo);
    placeCaret(control->Widget(), true, false, 4);
    // A click on another sheet's tab hides the memo without entering another data control.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {},
                      pages->tabBar()->tabRect(otherTab).center());
    QCOMPARE(pages->ActivePage(), pages->Pages(otherTab));
    // LastControl still names the memo after its sheet is hidden, so both buttons act on it.
    QCOMPARE(p.fixture.State().LastControl, control);

    clipboard()->setText(Sentinel);
    p.click(CopyButton);
    QCOMPARE(clipboard()->text(), QStringLiteral("memo"));
    clipboard()->setText(QStringLiteral("MEMO"));
    p.click(PasteButton);
    // "MEMO" replaces the four selected characters, leaving the rest: "MEMO text".
    QCOMPARE(control->Text(), QStringLiteral("MEMO text"));
    QCOMPARE(PanelText(*p.window, 0), QString());
    p.window->MainQuery().Cancel();
}

void TestClipboard::actsOnFirstEditBoxAfterStart() {
    QFETCH(const TEditionDefinition*, edition);
    Program p(*edition);
    QVERIFY(p.active());
    TDBControl* first = p.window->DBEdit(1);
    // Right after start, the first control is both LastControl and the focus widget, with no click
    // needed.
    QCOMPARE(p.fixture.State().LastControl, first);
    QCOMPARE(QApplication::focusWidget(), first->Widget());

    selectAll(first->Widget(), false);
    clipboard()->setText(Sentinel);
    p.click(CopyButton);
    QCOMPARE(clipboard()->text(), first->Text());

    const QString before = first->Text();
    clipboard()->setText(QStringLiteral("pasted"));
    // The program is not in edit state, so the paste leaves the text unchanged.
    p.click(PasteButton);
    QCOMPARE(first->Text(), before);
    QCOMPARE(PanelText(*p.window, 0), QString());
}

void TestClipboard::noControlEntered() {
    Program p(RUXEdition());
    // With LastControl cleared, neither button has a control to act on.
    p.fixture.State().LastControl = nullptr;
    clipboard()->setText(Sentinel);
    p.click(CopyButton);
    // Each button shows its own message in panel 0.
    QCOMPARE(PanelText(*p.window, 0), QStringLiteral("Invalid selection."));
    p.click(PasteButton);
    QCOMPARE(PanelText(*p.window, 0), QStringLiteral("Select a destination first."));
    // Neither button touched the clipboard.
    QCOMPARE(clipboard()->text(), Sentinel);
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
