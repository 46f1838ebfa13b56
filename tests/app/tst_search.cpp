// Find Record and the query dialog: the refusals and their order, the dialog's outcomes (Execute,
// Enter, Cancel, Escape, the close box), the statement built from the pattern, what a search
// finds and counts, and the searches on the logical and date columns.
#include "AppFixture.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "ParadoxTypes.h"
#include "QueryDlg.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TField.h"
#include "TMenus.h"
#include "TQuery.h"
#include "TStdCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QAction>
#include <QDate>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ykew;
using namespace ykew::fixture;

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

using Answer = std::function<void(TQueryDialog&)>;

// Clicks Find Record (the speed button, or the menu item); while the query dialog is up, `answer`
// acts on it. Returns whether the dialog was shown.
bool findRecord(TMainWindow& w, const Answer& answer, bool viaMenu = false) {
    TQueryDialog* dialog = w.State().QueryDialog;
    bool shown = false;
    QTimer::singleShot(0, dialog, [&] {
        if (!dialog->isVisible())
            return;
        shown = true;
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("query dialog not active");
        answer(*dialog);
        // An answer that leaves the dialog up is a failure the checks report; never hang on it.
        if (dialog->isVisible())
            dialog->close();
    });
    if (viaMenu)
        w.MenuItem(QStringLiteral("FindRecord1"))->Action()->trigger();
    else
        QTest::mouseClick(w.SpeedButton(5), Qt::LeftButton);
    QCoreApplication::processEvents();
    return shown;
}

// Types `text` into QueryEd over what it holds and presses `key`.
Answer typeAndPress(const QString& text, Qt::Key key = Qt::Key_Return,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](TQueryDialog& dialog) {
        dialog.QueryEd()->clear();
        QTest::keyClicks(dialog.QueryEd(), text);
        QTest::keyClick(dialog.QueryEd(), key, modifiers);
    };
}

Answer typeAndClick(const QString& text, bool execute) {
    return [=](TQueryDialog& dialog) {
        dialog.QueryEd()->setText(text);
        QTest::mouseClick(execute ? dialog.ExecuteBut() : dialog.CancelBut(), Qt::LeftButton);
    };
}

void enterControl(TMainWindow& w, int number) {
    const EditionControl& definition = w.Edition().EditionControls.at(number - 1);
    w.PageControl()->SetActivePage(w.Sheet(definition.sheet));
    w.DBEdit(number)->SetFocus();
    QCoreApplication::processEvents();
    QVERIFY(w.DBEdit(number)->Focused());
}

QString counter(TMainWindow& w) {
    return w.StatusBar()->Panels()[1].Text();
}
QString message(TMainWindow& w) {
    return w.StatusBar()->Panels()[0].Text();
}

// The values of `field` over the records of the result, in order.
QStringList resultColumn(TMainWindow& w, const QString& field) {
    QStringList values;
    TQuery& query = w.MainQuery();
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

const QDate firstDate(2001, 2, 3);

// Seven films: quotes, a percent sign, an underscore, case and an empty title.
QList<QVariantMap> films() {
    return {
        {{"Title", "Alien"}, {"Director", "Scott"}, {"Lent", true}, {"Date", firstDate}},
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

} // namespace

class tst_search : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture_;

    // RUX over the seven films, shown, with the current field Title.
    TMainWindow& startFilms() {
        fixture_ = std::make_unique<AppFixture>(RUXEdition());
        fixture_->ClearUserSettings();
        fixture_->WriteTable(films());
        TMainWindow& w = fixture_->Start();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("main window not active");
        enterControl(w, 2);
        return w;
    }
    MainWinState& state() { return fixture_->State(); }

private slots:
    void initTestCase() { ProcessConfigHome(); }
    void cleanup() { fixture_.reset(); }

    void patterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("word") << "Alien"
                              << "'%Alien%'" << QStringList{"Alien"};
        QTest::newRow("quotes") << "Rock'n'Roll"
                                << "'%Rock''n''Roll%'" << QStringList{"Rock'n'Roll High School"};
        QTest::newRow("percent is a wildcard") << "0%P"
                                               << "'%0%P%'" << QStringList{"100% Pure"};
        QTest::newRow("underscore is a wildcard") << "A_B"
                                                  << "'%A_B%'" << QStringList{"A_B", "AxB"};
        QTest::newRow("case kept apart") << "ford"
                                         << "'%ford%'" << QStringList{};
        QTest::newRow("case matches") << "Ford"
                                      << "'%Ford%'" << QStringList{"The Ford Story"};
        QTest::newRow("empty pattern: every title that has a value")
            << ""
            << "'%%'"
            << QStringList{"Alien", "Rock'n'Roll High School", "The Ford Story", "100% Pure", "A_B",
                           "AxB"};
        QTest::newRow("place holder kept") << "%s%1"
                                           << "'%%s%1%'" << QStringList{};
    }

    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(QString, condition);
        QFETCH(QStringList, titles);
        TMainWindow& w = startFilms();
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));

        QVERIFY(findRecord(w, typeAndPress(pattern)));
        const QString statement = QStringLiteral("Select * from rux where Title like ") + condition;
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(w.MainQuery().SQL().Text(), statement);
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), titles);
        QCOMPARE(state().SetCount, titles.size());
        QCOMPARE(counter(w), QStringLiteral(" rec. %1 of 7").arg(titles.size()));
        // The query stands on the first record of the result, and the controls show it.
        QCOMPARE(w.DBEdit(2)->Text(), titles.value(0));

        // Reset Data Set brings the whole table back; the search stays remembered.
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Title"));
    }

    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("toForm");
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
        TMainWindow& w = startFilms();
        bool focused = false;
        QVERIFY(findRecord(w, [&](TQueryDialog& dialog) {
            focused = dialog.QueryEd()->hasFocus();
            dialog.QueryEd()->setText(QStringLiteral("Alien"));
            QWidget* target = toForm ? static_cast<QWidget*>(&dialog) : dialog.QueryEd();
            QTest::keyClick(target, Qt::Key(key), modifiers);
            QVERIFY(!dialog.isVisible());
        }));
        QVERIFY(focused);
        QCOMPARE(state().QueryCancelled, searches ? 0 : 1);
        QCOMPARE(state().SearchPattern.has_value(), searches);
        QCOMPARE(counter(w),
                 searches ? QStringLiteral(" rec. 1 of 7") : QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(w.MainQuery().SQL().Text(), searches ? state().SearchSql : RUXEdition().BrowseSql);
        // The text stays in QueryEd for the next showing, also after a cancel.
        QCOMPARE(state().QueryDialog->QueryEd()->Text(), QStringLiteral("Alien"));
    }

    // Cancel after a search leaves the result, the pattern and the statement alone.
    void cancelChangesNothing() {
        TMainWindow& w = startFilms();
        QVERIFY(findRecord(w, typeAndClick(QStringLiteral("Ford"), true)));
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        const QString statement = state().SearchSql;

        QVERIFY(findRecord(w, typeAndClick(QStringLiteral("A"), false)));
        QCOMPARE(state().QueryCancelled, 1);
        QCOMPARE(state().SearchPattern, std::optional<QString>(QStringLiteral("Ford")));
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), QStringList{"The Ford Story"});
        QCOMPARE(state().QueryDialog->QueryEd()->Text(), QStringLiteral("A"));

        // Each showing starts uncancelled: the close box now repeats the last Execute.
        QVERIFY(findRecord(w, [](TQueryDialog& dialog) { dialog.close(); }));
        QCOMPARE(state().QueryCancelled, 0);
        QCOMPARE(state().SearchSql, statement);
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        QCOMPARE(w.MainQuery().SQL().Text(), statement);
    }

    // The close box before any Execute does nothing; after one it searches that pattern again,
    // not the text now in QueryEd.
    void closeBox() {
        TMainWindow& w = startFilms();
        QVERIFY(findRecord(w, [](TQueryDialog& dialog) {
            dialog.QueryEd()->setText(QStringLiteral("Alien"));
            dialog.close();
        }));
        QCOMPARE(state().QueryCancelled, 0);
        QVERIFY(!state().SearchPattern.has_value());
        QCOMPARE(w.MainQuery().SQL().Text(), RUXEdition().BrowseSql);
        QCOMPARE(state().SearchSql, QString());
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));

        QVERIFY(findRecord(w, typeAndClick(QStringLiteral("Alien"), true)));
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));

        QVERIFY(findRecord(w, [](TQueryDialog& dialog) {
            dialog.QueryEd()->setText(QStringLiteral("Ford"));
            dialog.close();
        }));
        QCOMPARE(state().SearchSql, QStringLiteral("Select * from rux where Title like '%Alien%'"));
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), QStringList{"Alien"});
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
    }

    // Every search runs on the whole table, not on the result shown.
    void searchWhileResultShown() {
        TMainWindow& w = startFilms();
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("Ford"))));
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("A"))));
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), (QStringList{"Alien", "A_B", "AxB"}));
        QCOMPARE(counter(w), QStringLiteral(" rec. 3 of 7"));
    }

    void noMatch() {
        TMainWindow& w = startFilms();
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("zzz"))));
        QCOMPARE(counter(w), QStringLiteral(" rec. 0 of 7"));
        QCOMPARE(state().SetCount, 0);
        QVERIFY(w.MainQuery().Active());
        QCOMPARE(w.DBEdit(2)->Text(), QString());
        QCOMPARE(w.DBEdit(1)->Text(), QString());
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(w.DBEdit(2)->Text(), QStringLiteral("Alien"));
    }

    // Director: the statement holds 42 characters besides the pattern, so 213 fit whole.
    void longPatterns() {
        TMainWindow& w = startFilms();
        enterControl(w, 1);
        const QString fits(213, QLatin1Char('x'));
        QVERIFY(findRecord(w, typeAndClick(fits, true)));
        QCOMPARE(state().SearchSql.size(), 255);
        QVERIFY(state().SearchSql.endsWith(QStringLiteral("x%'")));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(counter(w), QStringLiteral(" rec. 0 of 7"));

        // The cut falls between a doubled quote: the literal closes early and the shortened
        // condition runs.
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("Scott"))));
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        QVERIFY(findRecord(w, typeAndClick(QString(214, QLatin1Char('x')) + "'", true)));
        QCOMPARE(state().SearchSql.size(), 255);
        QVERIFY(state().SearchSql.endsWith(QStringLiteral("xx'")));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(counter(w), QStringLiteral(" rec. 0 of 7"));

        // Elsewhere the literal stays open: the engine refuses, the query stays closed and
        // the counter keeps its text until Reset Data Set.
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("Scott"))));
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        const QString tooLong(230, QLatin1Char('y'));
        QVERIFY(findRecord(w, typeAndClick(tooLong, true)));
        QCOMPARE(fixture_->ShownErrors().size(), 1);
        QCOMPARE(state().SearchSql,
                 (QStringLiteral("Select * from rux where Director like '%") + tooLong).left(255));
        QCOMPARE(state().SearchPattern, std::optional<QString>(tooLong));
        QVERIFY(!w.MainQuery().Active());
        QCOMPARE(w.DBEdit(1)->Text(), QString());
        QCOMPARE(state().SetCount, 1);
        QCOMPARE(counter(w), QStringLiteral(" rec. 1 of 7"));
        QTest::mouseClick(w.SpeedButton(6), Qt::LeftButton);
        QVERIFY(w.MainQuery().Active());
        QCOMPARE(counter(w), QStringLiteral(" rec. 7 of 7"));
        QCOMPARE(w.DBEdit(1)->Text(), QStringLiteral("Scott"));
    }

    // LIKE on the logical column meets "True"/"False", on the date column the date as shown.
    void logicalAndDateColumns() {
        TMainWindow& w = startFilms();
        enterControl(w, 10);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Lent"));
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("Tru"))));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(resultColumn(w, QStringLiteral("Title")),
                 (QStringList{"Alien", "The Ford Story"}));
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("False"))));
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), QStringList{"Rock'n'Roll High School"});

        enterControl(w, 11);
        QCOMPARE(state().CurrentFieldName, QStringLiteral("Date"));
        const QString shown = DisplayText(firstDate, ColumnKind::Date);
        QVERIFY(findRecord(w, typeAndPress(shown)));
        QCOMPARE(fixture_->ShownErrors(), QStringList());
        QCOMPARE(resultColumn(w, QStringLiteral("Title")), QStringList{"Alien"});
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("2001"))));
        QCOMPARE(resultColumn(w, QStringLiteral("Title")),
                 (QStringList{"Alien", "The Ford Story"}));
    }

    // The dialog names the field last entered, even when a tab click has hidden its sheet.
    void tabClickKeepsField() {
        TMainWindow& w = startFilms();
        QTabBar* tabs = w.PageControl()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
        QCOMPARE(w.PageControl()->currentIndex(), 2);
        QCOMPARE(state().LastControl, w.DBEdit(2));
        QString named;
        QVERIFY(findRecord(w, [&](TQueryDialog& dialog) {
            named = dialog.FieldNameLabel()->Caption();
            QTest::keyClick(dialog.QueryEd(), Qt::Key_Escape);
        }));
        QCOMPARE(named, QStringLiteral("Title"));
    }

    void refusals_data() {
        QTest::addColumn<const TEditionDefinition*>("edition");
        QTest::addColumn<int>("unsearchable");
        for (const TEditionDefinition* edition : AllEditions())
            QTest::newRow(qPrintable(edition->ProductCode))
                << edition << (edition == &ZITEdition() ? 12 : 8);
    }

    // Not searchable comes before editing; neither shows the dialog. Afterwards DBEdit1 of
    // every edition searches.
    void refusals() {
        QFETCH(const TEditionDefinition*, edition);
        QFETCH(int, unsearchable);
        const QString field = edition->EditionControls.at(0).dataField;
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({{{field, "Ann Lee"}}, {{field, "Bob"}}, {{field, "Lee Ann"}}});
        TMainWindow& w = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        enterControl(w, unsearchable);

        const auto noAnswer = [](TQueryDialog&) { QFAIL("the dialog was shown"); };
        QVERIFY(!findRecord(w, noAnswer));
        QCOMPARE(message(w), QStringLiteral("Field not searchable."));
        w.MainQuery().Edit();
        w.StatusBar()->Panels()[0].SetText(QString());
        QVERIFY(!findRecord(w, noAnswer));
        QCOMPARE(message(w), QStringLiteral("Field not searchable."));

        enterControl(w, 1);
        QVERIFY(!findRecord(w, noAnswer));
        QCOMPARE(message(w), QStringLiteral("Undo or save the current record first."));
        w.MainQuery().Cancel();

        QCOMPARE(counter(w), QStringLiteral(" rec. 3 of 3"));
        QVERIFY(findRecord(w, typeAndPress(QStringLiteral("Lee")), true));
        QCOMPARE(f.State().SearchSql, QStringLiteral("Select * from %1 where %2 like '%Lee%'")
                                          .arg(edition->MainTableName, field));
        QCOMPARE(resultColumn(w, field), (QStringList{"Ann Lee", "Lee Ann"}));
        QCOMPARE(counter(w), QStringLiteral(" rec. 2 of 3"));
        QCOMPARE(f.ShownErrors(), QStringList());
    }

    void dialogForm_data() { refusals_data(); }

    void dialogForm() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        TQueryDialog& dialog = *f.State().QueryDialog;
        QCOMPARE(dialog.Caption(), edition->ProductTitle);
        QCOMPARE(dialog.ClientWidth(), 294);
        QCOMPARE(dialog.ClientHeight(), 149);
        QCOMPARE(dialog.QueryLabel()->Caption(),
                 QStringLiteral("Please type the search pattern. Attention this is a case "
                                "sensitive search."));
        QCOMPARE(dialog.SearchOnLabel()->Caption(), QStringLiteral("Searching on :"));
        QCOMPARE(dialog.PatternLabel()->Caption(), QStringLiteral("For pattern :"));
        QCOMPARE(dialog.CancelBut()->Caption(), QStringLiteral("&Cancel"));
        QCOMPARE(dialog.ExecuteBut()->Caption(), QStringLiteral("&Execute"));
        QCOMPARE(dialog.QueryEd()->geometry(), QRect(130, 68, 133, 21));
        QCOMPARE(dialog.ExecuteBut()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.CancelBut()->focusPolicy(), Qt::NoFocus);
        const bool zit = edition == &ZITEdition();
        QCOMPARE(dialog.FieldNameLabel()->AutoSize(), !zit);
        if (zit)
            QCOMPARE(dialog.FieldNameLabel()->width(), 133);

        enterControl(w, 2);
        QString named;
        QVERIFY(findRecord(w, [&](TQueryDialog& shown) {
            named = shown.FieldNameLabel()->Caption();
            QTest::mouseClick(shown.CancelBut(), Qt::LeftButton);
        }));
        QCOMPARE(named, zit ? QStringLiteral("Street") : QStringLiteral("Title"));
    }
};

QTEST_MAIN(tst_search)
#include "tst_search.moc"
