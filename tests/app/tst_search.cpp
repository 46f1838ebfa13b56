// Find Record: the refusals and their order, the statement built from the pattern, what a search
// finds and counts, a search over a shown result, a pattern too long for the statement or holding
// a NUL and the keyboard after its refusal, the logical and date columns, and the field kept
// across a tab click.
#include "AppFixture.h"
#include "FindRecordDriver.h"
#include "MainWin.h"
#include "ParadoxTypes.h"
#include "QueryDlg.h"
#include "RUXEdition.h"
#include "TApplication.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TQuery.h"
#include "TStdCtrls.h"
#include "TabWalk.h"
#include "ZITEdition.h"

#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace ykew;
using namespace ykew::fixture;

// Drives Find Record on a seven-record film table and checks the statement it builds, the rows it
// finds, the status panels and its refusals. Each test function starts the application through
// StartFilms, answers the query dialog through FindRecord with a callback such as TypeAndPress,
// then reads MainWinState, the main query's SQL, the data controls and the errors the fixture
// recorded. Panel 1 reads " rec. N of T", with N the rows found and T the rows in the table; panel
// 0 carries the refusal texts. fixture_ is dropped after every test function, so nothing carries
// over between them.
class tst_search : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture_;
    MainWinState& state() { return fixture_->State(); }

private slots:
    void initTestCase() { ProcessConfigHome(); }

    // Runs after every test function; with fixture_ reset here, the next StartFilms starts from an
    // empty pointer rather than the last test's window and query.
    void cleanup() { fixture_.reset(); }

    void patterns_data() {
        // Each row gives the typed pattern, the LIKE literal expected after "Title like ", and the
        // titles expected in result order.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("word") << "Alien"
                              << "'%Alien%'" << QStringList{"Alien"};
        // Each single quote is doubled inside the literal so the statement stays one string:
        // Rock'n'Roll becomes Rock''n''Roll.
        QTest::newRow("quotes") << "Rock'n'Roll"
                                << "'%Rock''n''Roll%'" << QStringList{"Rock'n'Roll High School"};
        // Neither % nor _ is escaped, so both keep their LIKE meaning: 0%P matches 100% Pure, and
        // A_B matches both A_B and AxB.
        QTest::newRow("percent is a wildcard") << "0%P"
                                               << "'%0%P%'" << QStringList{"100% Pure"};
        QTest::newRow("underscore is a wildcard") << "A_B"
                                                  << "'%A_B%'" << QStringList{"A_B", "AxB"};
        // The match keeps case apart: ford finds nothing, while Ford finds The Ford Story.
        QTest::newRow("case kept apart") << "ford"
                                         << "'%ford%'" << QStringList{};
        QTest::newRow("case matches") << "Ford"
                                      << "'%Ford%'" << QStringList{"The Ford Story"};
        // '%%' finds six titles though the table holds seven records, so the seventh record has no
        // Title value and LIKE passes it by.
        QTest::newRow("empty pattern: every title that has a value")
            << ""
            << "'%%'"
            << QStringList{"Alien", "Rock'n'Roll High School", "The Ford Story", "100% Pure", "A_B",
                           "AxB"};
        // The pattern goes into the literal as typed, with neither %s nor %1 replaced by anything,
        // and no title matches it.
        QTest::newRow("place holder kept") << "%s%1"
                                           << "'%%s%1%'" << QStringList{};
    }

    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, condition);
        QFETCH(QStringList, titles);
        TMainWindow& w = StartFilms(fixture_);
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 7 of 7"));

        // FindRecord's result is true once the dialog has been shown and answered; in refusals it
        // is false when the dialog never opens.
        QVERIFY(FindRecord(w, TypeAndPress(pattern)));
        const QString statement = QStringLiteral("Select * from rux where Title like ") + condition;
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(w.MainQuery().SQL().Text(), statement);
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), titles);
        // SetCount and the first number of panel 1 both give the rows found, set against the
        // table's 7.
        QCOMPARE(state().SetCount, titles.size());
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. %1 of 7").arg(titles.size()));
        // The query stands on the first record of the result, and the controls show it.
        QCOMPARE(w.DBEdit(2)->Text(), titles.value(0));

        // Reset Data Set brings the whole table back; the search stays remembered.
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        // Reset shows all 7 rows again but leaves SearchSql and the current field as the search
        // set them.
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Title"));
    }

    // Every search runs on the whole table, not on the result shown.
    void searchWhileResultShown() {
        TMainWindow& w = StartFilms(fixture_);
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("Ford"))));
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        // Searching inside the Ford result would find none of these; three rows out of 7 show the
        // search ran on the whole table.
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("A"))));
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), (QStringList{"Alien", "A_B", "AxB"}));
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 3 of 7"));
    }

    void noMatch() {
        TMainWindow& w = StartFilms(fixture_);
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("zzz"))));
        // With no match the query stays open with zero rows, so the data controls go blank instead
        // of keeping the last record.
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 0 of 7"));
        QCOMPARE(state().SetCount, 0);
        QVERIFY(w.MainQuery().Active());
        QCOMPARE(w.DBEdit(2)->Text(), QString());
        QCOMPARE(w.DBEdit(1)->Text(), QString());
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        // Reset brings back all 7 rows and the first record, Alien.
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(w.DBEdit(2)->Text(), QStringLiteral("Alien"));
    }

    // Director: the statement holds 42 characters besides the pattern, so 213 fit whole.
    void longPatterns_data() {
        const QString clapper = QStringLiteral("\U0001F3AC");
        const QString tooLong = QStringLiteral(
            "The search pattern is too long: at most 213 characters can be searched for in "
            "Director (a single quote counts as two).");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("refusal");
        // The fixed part is "Select * from rux where Director like '%" (40 characters) plus "%'"
        // (2), 42 in all; 213 fitting and 214 not means a statement of 42 + 213 = 255 characters
        // is the longest accepted.
        QTest::newRow("213 letters fit") << QString(213, QLatin1Char('x')) << QString();
        // 211 letters plus one quote, doubled to two, make 213 after escaping, so the limit is
        // checked on the escaped text.
        QTest::newRow("a doubled quote as the last two")
            << QString(211, QLatin1Char('x')) + "'" << QString();
        // The escaped code point lies above U+FFFF, so each copy takes two QChars; 213 copies, 426
        // QChars, still fitting shows the limit counts characters, not UTF-16 units.
        QTest::newRow("213 emoji fit") << clapper.repeated(213) << QString();
        QTest::newRow("214 letters") << QString(214, QLatin1Char('x')) << tooLong;
        // 214 letters plus a quote doubled to two give 216 characters after escaping, three over
        // the limit.
        QTest::newRow("cut inside a doubled quote")
            << QString(214, QLatin1Char('x')) + "'" << tooLong;
        QTest::newRow("cut inside the literal") << QString(230, QLatin1Char('y')) << tooLong;
        QTest::newRow("214 emoji") << clapper.repeated(214) << tooLong;
        // The six-character pattern holds a NUL after "Sc" and gets its own message rather than
        // the length one.
        QTest::newRow("NUL") << QString::fromLatin1("Sc\0ott", 6)
                             << QStringLiteral("The search pattern contains a NUL character, "
                                               "which cannot be searched for.");
    }

    // A pattern whose statement fits runs whole; any other is refused before the query is
    // touched, and the result on screen stays.
    void longPatterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, refusal);
        TMainWindow& w = StartFilms(fixture_);
        // Control 1 is the Director field, as the expected statement shows; the Scott search
        // leaves a one-row result that a refusal must not disturb.
        EnterControl(w, 1);
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("Scott"))));
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        const QString before = state().SearchSql;

        QVERIFY(FindRecord(w, TypeAndClick(pattern, true)));
        // The pattern is remembered even when the search is refused.
        QCOMPARE(state().SearchPattern, std::optional<QString>(pattern));
        if (refusal.isEmpty()) {
            QCOMPARE(fixture_->ShownErrors(), QStringList());
            // The expected statement is built as the code under test must build it: quotes
            // doubled, then wrapped in '% and %'.
            const QString statement = QStringLiteral("Select * from rux where Director like '%") +
                                      QString(pattern).replace("'", "''") + "%'";
            QCOMPARE(state().SearchSql, statement);
            QCOMPARE(w.MainQuery().SQL().Text(), statement);
            // No director matches these long patterns, so each accepted search runs and finds 0
            // rows.
            QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 0 of 7"));
            return;
        }
        QCOMPARE(fixture_->ShownErrors(), QStringList{refusal});
        // A refusal leaves SearchSql, the query's SQL, its open state, the record shown and the
        // count just as the Scott search left them.
        QCOMPARE(state().SearchSql, before);
        QCOMPARE(w.MainQuery().SQL().Text(), before);
        QVERIFY(w.MainQuery().Active());
        QCOMPARE(w.DBEdit(1)->Text(), QStringLiteral("Scott"));
        QCOMPARE(state().SetCount, 1);
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 1 of 7"));
        // The commands still work: the next search runs.
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("Lee"))));
        // Still the one refusal: the Lee search added no error.
        QCOMPARE(fixture_->ShownErrors(), QStringList{refusal});
        QVERIFY(w.MainQuery().Active());
    }

    // The refusal's box opens over the main window, the query dialog having just closed, and
    // after OK the keyboard is back in the field searched, where Tab walks on.
    void refusalGivesTheKeyboardBack() {
        TMainWindow& w = StartFilms(fixture_);
        // With the shower emptied, the refusal comes up as a real message box, which answerBox has
        // to find and answer.
        fixture_->Application().SetMessageShower({});
        QWindow* owner = nullptr;
        int looks = 0;
        // Polls for a visible QMessageBox every 10 ms and gives up after 100 looks, about a
        // second, because the box opens only after the dialog has closed; it is a std::function so
        // the lambda can schedule itself again.
        std::function<void()> answerBox = [&] {
            QMessageBox* box = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && qobject_cast<QMessageBox*>(widget))
                    box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr) {
                if (++looks < 100)
                    QTimer::singleShot(10, answerBox);
                return;
            }
            // The box's transient parent is its owner window, checked below to be the main window
            // and not the closed dialog.
            owner = box->windowHandle()->transientParent();
            QTest::keyClick(box, Qt::Key_Return);
        };
        QVERIFY(FindRecord(w, [&](TQueryDialog& dialog) {
            TypeAndPress(QString(230, QLatin1Char('y')))(dialog);
            // A 0 ms timer starts the polling once control returns to an event loop, after the
            // pattern has been typed and Return pressed.
            QTimer::singleShot(0, answerBox);
        }));
        QCOMPARE(fixture_->ShownErrors().size(), 1);
        QCOMPARE(owner, w.windowHandle());
        // Activation comes back through the window system after the box closes, so QTRY_COMPARE
        // waits for it instead of checking once.
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QCOMPARE(TabWalk(1), (QStringList{"DBEdit2", "DBEdit3"}));
    }

    // LIKE on the logical column meets "True"/"False", on the date column the date as shown.
    void logicalAndDateColumns() {
        TMainWindow& w = StartFilms(fixture_);
        // Control 10 holds the logical Lent column, whose values are matched as the text True or
        // False, so Tru is enough to find the true rows.
        EnterControl(w, 10);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Lent"));
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("Tru"))));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")),
                 (QStringList{"Alien", "The Ford Story"}));
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("False"))));
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), QStringList{"Rock'n'Roll High School"});

        // Control 11 holds the Date column; the first film's date in its shown form matches only
        // Alien, while 2001 also matches The Ford Story.
        EnterControl(w, 11);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Date"));
        const QString shown = DisplayText(FirstFilmDate, ColumnKind::Date);
        QVERIFY(FindRecord(w, TypeAndPress(shown)));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")), QStringList{"Alien"});
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("2001"))));
        QCOMPARE(ResultColumn(w, QStringLiteral("Title")),
                 (QStringList{"Alien", "The Ford Story"}));
    }

    // The dialog names the field last entered, even when a tab click has hidden its sheet.
    void tabClickKeepsField() {
        TMainWindow& w = StartFilms(fixture_);
        QTabBar* tabs = w.PageControl()->tabBar();
        // Clicking tab 2 shows another sheet without entering a control on it, so LastControl
        // stays on DBEdit2, the Title field.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
        QCOMPARE(w.PageControl()->currentIndex(), 2);
        QCOMPARE(state().LastControl, w.DBEdit(2));
        QString named;
        QVERIFY(FindRecord(w, [&](TQueryDialog& dialog) {
            named = dialog.FieldNameLabel()->Caption();
            // Escape closes the dialog without searching; only the caption it showed is wanted.
            QTest::keyClick(dialog.QueryEd(), Qt::Key_Escape);
        }));
        QCOMPARE(named, QStringLiteral("Title"));
    }

    void refusals_data() {
        QTest::addColumn<const TEditionDefinition*>("edition");
        QTest::addColumn<int>("unsearchable");
        // The control that cannot be searched is number 12 in the ZIT edition and number 8 in
        // every other.
        for (const TEditionDefinition* edition : AllEditions())
            QTest::newRow(qPrintable(edition->ProductCode))
                << edition << (edition == &ZITEdition() ? 12 : 8);
    }

    // Not searchable comes before editing; neither shows the dialog. Afterwards DBEdit1 of
    // every edition searches.
    void refusals() {
        QFETCH(const TEditionDefinition*, edition);
        QFETCH(int, unsearchable);
        // The first edition control's data field is the column searched later, whatever each
        // edition names it.
        const QString field = edition->EditionControls.at(0).dataField;
        AppFixture f(*edition);
        f.ClearUserSettings();
        // Three rows, two of them holding Lee, so the closing search must give 2 of 3.
        f.WriteTable({{{field, "Ann Lee"}}, {{field, "Bob"}}, {{field, "Lee Ann"}}});
        TMainWindow& w = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        EnterControl(w, unsearchable);

        const auto noAnswer = [](TQueryDialog&) { QFAIL("the dialog was shown"); };
        QVERIFY(!FindRecord(w, noAnswer));
        QCOMPARE(PanelText(w, 0), QStringLiteral("Field not searchable."));
        // With the query in edit mode and panel 0 cleared, the not-searchable text appearing again
        // shows that check is made before the editing one.
        w.MainQuery().Edit();
        w.StatusBar()->Panels()[0].SetText(QString());
        QVERIFY(!FindRecord(w, noAnswer));
        QCOMPARE(PanelText(w, 0), QStringLiteral("Field not searchable."));

        EnterControl(w, 1);
        // On a searchable field the open edit itself is what blocks the search.
        QVERIFY(!FindRecord(w, noAnswer));
        QCOMPARE(PanelText(w, 0), QStringLiteral("Undo or save the current record first."));
        // Cancel ends edit mode, so the next search can run.
        w.MainQuery().Cancel();

        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 3 of 3"));
        QVERIFY(FindRecord(w, TypeAndPress(QStringLiteral("Lee")), true));
        QCOMPARE(f.State().SearchSql, QStringLiteral("Select * from %1 where %2 like '%Lee%'")
                                          .arg(edition->MainTableName, field));
        QCOMPARE(ResultColumn(w, field), (QStringList{"Ann Lee", "Lee Ann"}));
        QCOMPARE(PanelText(w, 1), QStringLiteral(" rec. 2 of 3"));
        QCOMPARE(f.ShownErrors(), QStringList());
    }
};

QTEST_MAIN(tst_search)
#include "tst_search.moc"
