// The query dialog: its form (geometry, fonts, colours, texts), the focus that stays in QueryEd,
// and its outcomes: Execute, Enter, Cancel, Escape and the close box.
#include "AppFixture.h"
#include "FindRecordDriver.h"
#include "MainWin.h"
#include "QueryDlg.h"
#include "RUXEdition.h"
#include "ScopeExit.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TGraphics.h"
#include "TQuery.h"
#include "TStdCtrls.h"
#include "ZITEdition.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

// Registers Qt::KeyboardModifiers with the meta-type system so that closingKeys_data can put it in
// a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class tst_querydialog : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture_;
    // Reads the state of the fixture that StartFilms puts in fixture_. It is only valid after a
    // test has started one, because fixture_ is empty before that and is reset in cleanup.
    MainWinState& state() { return fixture_->State(); }

private slots:
    // QTest calls this once before the first test function, so the ProcessConfigHome call covers
    // every test and every row.
    void initTestCase() { ProcessConfigHome(); }

    // Destroys the fixture after each test function and each data row, so the next one starts a
    // fresh window. Tests that build a local AppFixture leave fixture_ empty, and resetting an
    // empty pointer does nothing.
    void cleanup() { fixture_.reset(); }

    // The rows must carry the "edition" column that dialogForm fetches.
    void dialogForm_data() { AddEditionRows(); }

    // Checks the form with default settings and an empty table: caption, client size, texts,
    // QueryEd geometry, and buttons that never take focus. It then shows the dialog once to read
    // which field it searches on.
    void dialogForm() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        // The dialog already exists after Start, before it is ever shown, so its controls can be
        // read without opening it.
        TQueryDialog& dialog = *f.State().QueryDialog;
        QCOMPARE(dialog.Caption(), edition->ProductTitle);
        QCOMPARE(dialog.ClientWidth(), 294);
        QCOMPARE(dialog.ClientHeight(), 149);
        QCOMPARE(dialog.QueryLabel()->Caption(),
                 QStringLiteral("Please type the search pattern. Attention this is a case "
                                "sensitive search."));
        // The whole instruction fits the label's two lines in the face that stands in for the
        // form's own.
        QVERIFY(dialog.QueryLabel()->heightForWidth(238) <= 26);
        QCOMPARE(dialog.SearchOnLabel()->Caption(), QStringLiteral("Searching on :"));
        QCOMPARE(dialog.PatternLabel()->Caption(), QStringLiteral("For pattern :"));
        QCOMPARE(dialog.CancelBut()->Caption(), QStringLiteral("&Cancel"));
        QCOMPARE(dialog.ExecuteBut()->Caption(), QStringLiteral("&Execute"));
        QCOMPARE(dialog.QueryEd()->geometry(), QRect(130, 68, 133, 21));
        QCOMPARE(dialog.ExecuteBut()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.CancelBut()->focusPolicy(), Qt::NoFocus);
        // In ZIT the field name label has a fixed size: AutoSize is off and its width is 133, the
        // same as QueryEd's width. The other editions size it to its text.
        const bool zit = edition == &ZITEdition();
        QCOMPARE(dialog.FieldNameLabel()->AutoSize(), !zit);
        if (zit)
            QCOMPARE(dialog.FieldNameLabel()->width(), 133);

        // Entering control 2 decides the field the dialog names: Title, or Street in ZIT.
        EnterControl(w, 2);
        QString named;
        // The caption is copied inside the callback, while the dialog is shown, before Cancel
        // closes it; it is compared only after FindRecord has returned true.
        QVERIFY(FindRecord(w, [&](TQueryDialog& shown) {
            named = shown.FieldNameLabel()->Caption();
            QTest::mouseClick(shown.CancelBut(), Qt::LeftButton);
        }));
        QCOMPARE(named, zit ? QStringLiteral("Street") : QStringLiteral("Title"));
    }

    // Each row holds the object name, the expected rectangle, and whether the text colour follows
    // the window text colour (true) or is black (false).
    void controlsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("windowText");
        // Width and height 0: the label is sized to its text.
        QTest::newRow("QueryLabel") << "QueryLabel" << QRect(30, 14, 238, 26) << true;
        QTest::newRow("SearchOnLabel") << "SearchOnLabel" << QRect(28, 50, 0, 0) << false;
        QTest::newRow("FieldNameLabel") << "FieldNameLabel" << QRect(130, 50, 0, 0) << false;
        QTest::newRow("PatternLabel") << "PatternLabel" << QRect(28, 70, 0, 0) << false;
        // The two buttons share a 99x25 size. Execute spans x 38 to 137 and Cancel starts at 152,
        // which leaves a 15 px gap.
        QTest::newRow("CancelBut") << "CancelBut" << QRect(152, 110, 99, 25) << true;
        QTest::newRow("ExecuteBut") << "ExecuteBut" << QRect(38, 110, 99, 25) << true;
        // QueryEd starts at x 130, the same as FieldNameLabel, so the pattern box lines up under
        // the field name.
        QTest::newRow("QueryEd") << "QueryEd" << QRect(130, 68, 133, 21) << false;
    }

    // Each control at its place in its own bold font, in black or in the desktop's window text
    // colour; the form in its own font on silver. The window text colour is set to navy here,
    // so that the two colours can be told apart.
    void controlsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, windowText);
        // The desktop palette is copied before anything is changed, so that restore can put it
        // back.
        const QPalette desktop = QApplication::palette();
        QPalette navy = desktop;
        navy.setColor(QPalette::WindowText, clNavy);
        // The palette is set before the fixture starts, so the dialog and its controls take navy
        // as the window text colour from the moment they are built.
        QApplication::setPalette(navy);
        // ScopeExit also runs when a failing QCOMPARE returns early from the function, so later
        // rows and tests never inherit the navy palette.
        const ScopeExit restore([&desktop] { QApplication::setPalette(desktop); });
        AppFixture f(RUXEdition());
        f.ClearUserSettings();
        f.WriteTable({});
        f.Start(false);
        TQueryDialog& dialog = *f.State().QueryDialog;

        // The form's own font differs from its controls' font: System at 13 px, against MS Sans
        // Serif at 11 px bold.
        QCOMPARE(dialog.font().family(), QStringLiteral("System"));
        QCOMPARE(dialog.font().pixelSize(), 13);
        QCOMPARE(dialog.Client()->palette().color(QPalette::Window), clSilver);
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(dialog.Position(), TPosition::poScreenCenter);

        // The lookup is by object name, so each row's name must match a child's objectName. A miss
        // fails on the next line instead of dereferencing null.
        auto* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->pos(), geometry.topLeft());
        // A zero width marks an autosized label, whose size depends on the text and the font, so
        // only its position is compared.
        if (geometry.width() > 0)
            QCOMPARE(control->size(), geometry.size());
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pixelSize(), 11);
        QVERIFY(control->font().bold());
        // Picks the palette role that carries each kind of control's text colour: WindowText for
        // labels, Text for line edits, and ButtonText for the rest, which here are the buttons.
        const QPalette::ColorRole role =
            qobject_cast<QLabel*>(control) != nullptr      ? QPalette::WindowText
            : qobject_cast<QLineEdit*>(control) != nullptr ? QPalette::Text
                                                           : QPalette::ButtonText;
        // For the CancelBut row, windowText is true, so ButtonText must be navy. For the
        // SearchOnLabel row it is false, so WindowText must be black even though the application
        // palette says navy.
        QCOMPARE(control->palette().color(role), windowText ? clNavy : clBlack);
    }

    // Only QueryEd takes the focus: it has it whenever the dialog is up, and neither the keys
    // that move the focus nor a press on a button or a label take it away.
    void focusStaysInQueryEd() {
        TMainWindow& w = StartFilms(fixture_);
        // Two showings check that QueryEd gets the focus again when the dialog reopens, not only
        // the first time it appears.
        for (int showing = 1; showing <= 2; ++showing) {
            QList<bool> focused;
            QVERIFY(FindRecord(w, [&](TQueryDialog& dialog) {
                TEdit* edit = dialog.QueryEd();
                focused.append(edit->hasFocus());
                // The typed text stays in QueryEd through the Tab and Backtab, and it becomes the
                // pattern searched when Execute is clicked below.
                QTest::keyClicks(edit, QStringLiteral("Ali"));
                QTest::keyClick(edit, Qt::Key_Tab);
                focused.append(edit->hasFocus());
                QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
                focused.append(edit->hasFocus());
                for (QWidget* label :
                     {static_cast<QWidget*>(dialog.QueryLabel()),
                      static_cast<QWidget*>(dialog.PatternLabel()), dialog.Client()}) {
                    QTest::mouseClick(label, Qt::LeftButton);
                    focused.append(edit->hasFocus());
                }
                // The press alone is checked for focus. The mouse then moves off the button before
                // release, so the click does not complete and the dialog must still be visible.
                QTest::mousePress(dialog.CancelBut(), Qt::LeftButton);
                focused.append(edit->hasFocus());
                // (-5,-5) lies outside the button's rectangle, so the release there does not count
                // as a click on Cancel.
                QTest::mouseMove(dialog.CancelBut(), QPoint(-5, -5));
                QTest::mouseRelease(dialog.CancelBut(), Qt::LeftButton, {}, QPoint(-5, -5));
                QVERIFY(dialog.isVisible());
                // Here press and release both land on Execute, so the click completes, the search
                // for "Ali" runs and the dialog closes.
                QTest::mousePress(dialog.ExecuteBut(), Qt::LeftButton);
                focused.append(edit->hasFocus());
                QTest::mouseRelease(dialog.ExecuteBut(), Qt::LeftButton);
            }));
            // Eight samples: on showing, after Tab, after Backtab, after the three clicks, with
            // Cancel held, and with Execute held.
            QCOMPARE(focused, QList<bool>(8, true));
            QCOMPARE(state().SearchPattern, std::optional<QString>(QStringLiteral("Ali")));
            QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
            // Between the showings the focus goes back to the main window and its controls.
            EnterControl(w, 2);
            // QueryEd is emptied so the second showing types "Ali" into an empty box, because its
            // text otherwise carries over between showings.
            state().QueryDialog->QueryEd()->clear();
        }
    }

    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // toForm sends the key to the dialog widget itself instead of to QueryEd.
        QTest::addColumn<bool>("toForm");
        // searches tells whether the key must act as Execute (true) or as Cancel (false).
        QTest::addColumn<bool>("searches");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << false << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none << false << true;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << true;
        QTest::newRow("Shift+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << false;
        QTest::newRow("Alt+Escape")
            << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::AltModifier) << false << false;
        QTest::newRow("Enter to the form") << int(Qt::Key_Return) << none << true << true;
        QTest::newRow("Escape to the form") << int(Qt::Key_Escape) << none << true << false;
    }

    // Enter executes and Escape cancels, whatever the modifiers, in QueryEd and on the form.
    void closingKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, toForm);
        QFETCH(bool, searches);
        TMainWindow& w = StartFilms(fixture_);
        bool focused = false;
        QVERIFY(FindRecord(w, [&](TQueryDialog& dialog) {
            focused = dialog.QueryEd()->hasFocus();
            dialog.QueryEd()->setText(QStringLiteral("Alien"));
            // With toForm the key reaches the form directly, without passing through QueryEd, so
            // both routes must close the dialog.
            QWidget* target = toForm ? static_cast<QWidget*>(&dialog) : dialog.QueryEd();
            QTest::keyClick(target, Qt::Key(key), modifiers);
            // The single key click must already have closed the dialog while still inside the
            // callback.
            QVERIFY(!dialog.isVisible());
        }));
        QVERIFY(focused);
        // QueryCancelled is 0 after an Enter and 1 after an Escape.
        QCOMPARE(state().QueryCancelled, searches ? 0 : 1);
        QCOMPARE(state().SearchPattern.has_value(), searches);
        // At start the counter sits on rec. 7 of 7. A search moves it to rec. 1, and a cancel
        // leaves it where it was.
        QCOMPARE(PanelText(w, 1),
                 searches ? QStringLiteral(" rec. 1 of 7") : QStringLiteral(" rec. 7 of 7"));
        // After a cancel the main query still holds the edition's browse statement, not the search
        // statement.
        QCOMPARE(w.MainQuery().SQL().Text(), searches ? state().SearchSql : RUXEdition().BrowseSql);
        // The text stays in QueryEd for the next showing, also after a cancel.
        QCOMPARE(state().QueryDialog->QueryEd()->Text(), QStringLiteral("Alien"));
    }

    // Cancel after a search leaves the result, the pattern and the statement alone.
    void cancelChangesNothing() {
        TMainWindow& w = StartFilms(fixture_);
        // The second argument picks the outcome, as the counts below show: true searches and false
        // cancels.
        QVERIFY(FindRecord(w, TypeAndClick(QStringLiteral("Ford"), true)));
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        // The statement is kept so it can be compared after the cancel and after the close box.
        const QString statement = state().SearchSql;

        QVERIFY(FindRecord(w, TypeAndClick(QStringLiteral("A"), false)));
        QCOMPARE(state().QueryCancelled, 1);
        QCOMPARE(state().SearchPattern, std::optional<QString>(QStringLiteral("Ford")));
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        // The result still holds only the record the "Ford" search found, even though "A" was
        // typed before the cancel.
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), QStringList{"The Ford Story"});
        QCOMPARE(state().QueryDialog->QueryEd()->Text(), QStringLiteral("A"));

        // Each showing starts uncancelled: the close box now repeats the last Execute.
        QVERIFY(FindRecord(w, [](TQueryDialog& dialog) { dialog.close(); }));
        // The cancel from the previous showing does not count here: the close box acted as an
        // Execute, and the counter went back to 0.
        QCOMPARE(state().QueryCancelled, 0);
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        // Repeating the last Execute reruns the same statement on the main query.
        QCOMPARE(w.MainQuery().SQL().Text(), statement);
    }

    // The close box before any Execute does nothing; after one it searches that pattern again,
    // not the text now in QueryEd.
    void closeBox() {
        TMainWindow& w = StartFilms(fixture_);
        // Text is typed, but the dialog is closed before any Execute has run.
        QVERIFY(FindRecord(w, [](TQueryDialog& dialog) {
            dialog.QueryEd()->setText(QStringLiteral("Alien"));
            dialog.close();
        }));
        QCOMPARE(state().QueryCancelled, 0);
        QVERIFY(!state().SearchPattern.has_value());
        QCOMPARE(w.MainQuery().SQL().Text(), RUXEdition().BrowseSql);
        // SearchSql stays empty until the first Execute, which is why the close box has nothing to
        // repeat here.
        QCOMPARE(state().SearchSql, QString());
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 7 of 7"));

        QVERIFY(FindRecord(w, TypeAndClick(QStringLiteral("Alien"), true)));
        // Speed button 6 puts the counter back on rec. 7 of 7, so the search repeated below can be
        // seen moving it to rec. 1.
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 7 of 7"));

        QVERIFY(FindRecord(w, [](TQueryDialog& dialog) {
            dialog.QueryEd()->setText(QStringLiteral("Ford"));
            dialog.close();
        }));
        // The pattern is wrapped in % wildcards inside a like clause: "Alien" becomes '%Alien%'.
        // That is the pattern of the last Execute, not the "Ford" now typed in QueryEd.
        QCOMPARE(state().SearchSql, QStringLiteral("Select * from rux where Title like '%Alien%'"));
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), QStringList{"Alien"});
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
    }
};

QTEST_MAIN(tst_querydialog)
#include "tst_querydialog.moc"
