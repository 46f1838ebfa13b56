// The field last entered: what each data control records when the focus reaches it, in every
// edition, the state right after start-up, and how captions and field names are cut.
#include "AppFixture.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TDBEdit.h"
#include "TStdCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QTabBar>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// One row of what entering a data control should leave in the fixture's state: the caption and
// field name recorded, and the NotSearchable value, which is 0 or 1 in every table below.
struct Recorded {
    QString caption;
    QString field;
    int notSearchable;
};

// What entering DBEdit1 .. DBEdit12 records, edition by edition.
QList<Recorded> expectedStates(const QString& code) {
    // ZIT has a list of its own; the captions "Priva" and "Busine" show the cut that captionCut
    // checks, where "Business" is recorded as "Busine".
    if (code == QLatin1String("ZIT"))
        return {{"Name", "Name", 0},       {"Street", "Street", 0},   {"Post Code", "PostCode", 0},
                {"Region", "Region", 0},   {"Country", "Country", 0}, {"Priva", "Personal", 1},
                {"Busine", "Business", 1}, {"Phone", "Phone", 0},     {"Fax", "Fax", 0},
                {"E-mail", "Email", 0},    {"URL", "Web", 0},         {"Notes", "Notes", 1}};
    // The base list; the other editions patch single entries of it, and slot 12 records the
    // caption "From/to" with the field "Name".
    QList<Recorded> states = {
        {"Director", "Director", 0}, {"Title", "Title", 0},       {"Publisher", "Publisher", 0},
        {"Code", "Code", 0},         {"Category", "Category", 0}, {"Language", "Language", 0},
        {"Format", "Format", 0},     {"Notes", "Notes", 1},       {"Borrowed", "Borrowed", 1},
        {"Lent", "Lent", 0},         {"Date", "Date", 0},         {"From/to", "Name", 0}};
    if (code == QLatin1String("VEF"))
        states[0] = {"Artist", "Artist", 0};
    // GOX takes this change too, before its own two changes below, so its slots 1, 4 and 5 all
    // differ from the base list.
    if (code == QLatin1String("JUP") || code == QLatin1String("GOX"))
        states[0] = {"Author", "Author", 0};
    if (code == QLatin1String("GOX")) {
        states[3] = {"ISBN", "ISBN", 0};
        states[4] = {"Subject", "Subject", 0};
    }
    return states;
}

// Moves the focus to data control `number`, showing its sheet first, as a click on it would.
void enterControl(TMainWindow& w, int number) {
    // `number` counts from 1, so it must lie within 1 .. the edition's control count for at() to
    // find the definition.
    const EditionControl& definition = w.Edition().EditionControls.at(number - 1);
    // The sheet is shown first, since a widget on a hidden sheet cannot take the focus.
    w.PageControl()->SetActivePage(w.Sheet(definition.sheet));
    w.DBEdit(number)->SetFocus();
    // Lets the focus change be delivered, so that the control's enter handler has run before the
    // caller checks the state.
    QCoreApplication::processEvents();
    // A failure here returns from enterControl only, not from the test that called it.
    QVERIFY2(w.DBEdit(number)->Focused(), qPrintable(definition.name));
}

} // namespace

class tst_fields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ProcessConfigHome(); }

    void enteringRecords_data() {
        QTest::addColumn<const TEditionDefinition*>("edition");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("notSearchable");
        for (const TEditionDefinition* edition : AllEditions()) {
            const QList<Recorded> states = expectedStates(edition->ProductCode);
            for (int n = 1; n <= 12; ++n) {
                const Recorded& s = states.at(n - 1);
                // Twelve rows per edition, tagged like "ZIT DBEdit6".
                QTest::addRow("%s DBEdit%d", qPrintable(edition->ProductCode), n)
                    << edition << n << s.caption << s.field << s.notSearchable;
            }
        }
    }

    // Each control records itself with its constants, coming from a control of the other
    // searchability, so every member visibly changes.
    void enteringRecords() {
        QFETCH(const TEditionDefinition*, edition);
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(int, notSearchable);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        const QList<Recorded> states = expectedStates(edition->ProductCode);
        // Picks the lowest-numbered other control whose NotSearchable differs. For ZIT's DBEdit6
        // (1) that is DBEdit1 (0). For DBEdit1 in the base list, DBEdit2..7 are all 0, so it is
        // DBEdit8 (Notes, 1). Each list holds both values, so the loop stops inside the list.
        int before = 1;
        while (before == number || states.at(before - 1).notSearchable == notSearchable)
            ++before;
        enterControl(w, before);
        // Confirms that the first entry took, so the later comparisons prove a real change of
        // every member.
        QCOMPARE(f.State().LastControl, w.DBEdit(before));

        enterControl(w, number);
        QCOMPARE(f.State().CurrentFieldCaption, caption);
        QCOMPARE(f.State().CurrentFieldName, field);
        QCOMPARE(f.State().LastControl, w.DBEdit(number));
        QCOMPARE(f.State().NotSearchable, notSearchable);

        // Leaving and coming back leaves the same state.
        enterControl(w, before);
        enterControl(w, number);
        QCOMPARE(f.State().CurrentFieldCaption, caption);
        QCOMPARE(f.State().LastControl, w.DBEdit(number));
        QCOMPARE(f.State().NotSearchable, notSearchable);
    }

    void startUpDescribesFirstControl_data() {
        QTest::addColumn<const TEditionDefinition*>("edition");
        for (const TEditionDefinition* edition : AllEditions())
            QTest::newRow(qPrintable(edition->ProductCode)) << edition;
    }

    // Before the first command all four members name DBEdit1, also in ZIT, whose page control
    // records the Notes memo on the way in.
    void startUpDescribesFirstControl() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Delivers any enter events still pending from start-up before the state is read.
        QCoreApplication::processEvents();

        const Recorded first = expectedStates(edition->ProductCode).at(0);
        QCOMPARE(f.State().CurrentFieldCaption, first.caption);
        QCOMPARE(f.State().CurrentFieldName, first.field);
        QCOMPARE(f.State().LastControl, w.DBEdit(1));
        // Slot 1 is searchable in every edition's list, so 0 is expected here.
        QCOMPARE(f.State().NotSearchable, 0);
    }

    void pageControlEnter_data() { startUpDescribesFirstControl_data(); }

    // Only ZIT's page control has an enter handler, and it records the Notes memo.
    void pageControlEnter() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        // The handler counts as bound when OnEnter converts to true; only the ZIT edition object
        // may have it bound.
        const bool bound = static_cast<bool>(w.PageControl()->OnEnter);
        QCOMPARE(bound, edition == &ZITEdition());
        if (!bound)
            return;
        // Called directly, with no focus change, so only the handler's own effect is seen.
        w.PageControl()->OnEnter();
        QCOMPARE(f.State().CurrentFieldCaption, QStringLiteral("Notes"));
        QCOMPARE(f.State().CurrentFieldName, QStringLiteral("Notes"));
        QCOMPARE(f.State().LastControl, w.DBEdit(12));
        QCOMPARE(f.State().NotSearchable, 1);
    }

    void tabClickKeepsState_data() { startUpDescribesFirstControl_data(); }

    // A click on a tab shows its sheet without entering any of its controls: the state keeps
    // describing the control last entered, now on a hidden sheet (in ZIT the page control's own
    // enter handler must not run either).
    void tabClickKeepsState() {
        QFETCH(const TEditionDefinition*, edition);
        AppFixture f(*edition);
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        enterControl(w, 2);
        const Recorded second = expectedStates(edition->ProductCode).at(1);
        QTabBar* tabs = w.PageControl()->tabBar();
        // At least two tabs are needed for any click to show a different sheet.
        QVERIFY(tabs->count() > 1);
        // Clicks every tab from the last to the first, the one already shown included, checking
        // after each click that nothing was entered.
        for (int tab = tabs->count() - 1; tab >= 0; --tab) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCOMPARE(w.PageControl()->currentIndex(), tab);
            QCOMPARE(f.State().CurrentFieldCaption, second.caption);
            QCOMPARE(f.State().CurrentFieldName, second.field);
            QCOMPARE(f.State().LastControl, w.DBEdit(2));
            QCOMPARE(f.State().NotSearchable, 0);
        }
    }

    void captionCut_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("recorded");
        // The rows show the cut: the last two characters are dropped whatever they are ("Director
        // :" becomes "Director", "ab" becomes empty), a one-character caption is kept, and a
        // 300-character caption leaves 253.
        QTest::newRow("label") << "Director :"
                               << "Director";
        QTest::newRow("two characters") << "ab"
                                        << "";
        QTest::newRow("one character") << "a"
                                       << "a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no colon") << "Business"
                                  << "Busine";
        const QString longCaption = QString(150, QLatin1Char('a')) + QString(150, QLatin1Char('b'));
        QTest::newRow("300 characters") << longCaption << longCaption.left(253);
    }

    void captionCut() {
        QFETCH(QString, caption);
        QFETCH(QString, recorded);
        AppFixture f(RUXEdition());
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start(false);
        // A label outside any window, so that only SetCurrentField reads its caption.
        TLabel label(QStringLiteral("Probe"), nullptr);
        label.SetCaption(caption);
        // The caption comes from the label, the field name "Publisher" from DBEdit3's data field,
        // and the 1 becomes NotSearchable.
        w.SetCurrentField(&label, w.DBEdit(3), 1);
        QCOMPARE(f.State().CurrentFieldCaption, recorded);
        QCOMPARE(f.State().CurrentFieldName, QStringLiteral("Publisher"));
        QCOMPARE(f.State().LastControl, w.DBEdit(3));
        QCOMPARE(f.State().NotSearchable, 1);
    }

    void longFieldNameCut() {
        AppFixture f(RUXEdition());
        f.ClearUserSettings();
        f.WriteTable({});
        TMainWindow& w = f.Start(false);
        QWidget parent;
        // The edit is owned by `parent` and is freed with it at the end of the test.
        auto* edit = new TDBEdit(QStringLiteral("Probe"), &parent);
        // 300 characters long; only the first 255 are kept as the field name.
        const QString name = QString(200, QLatin1Char('F')) + QString(100, QLatin1Char('G'));
        edit->SetDataField(name);
        // Label2's caption is recorded as "Title", while the field name comes from the probe edit
        // that belongs to no window.
        w.SetCurrentField(w.Label(QStringLiteral("Label2")), edit, 0);
        QCOMPARE(f.State().CurrentFieldName, name.left(255));
        QCOMPARE(f.State().CurrentFieldCaption, QStringLiteral("Title"));
        QCOMPARE(f.State().LastControl, edit);
    }
};

QTEST_MAIN(tst_fields)
#include "tst_fields.moc"
