// What assistive tools read of the program across the five editions: every data control named by
// the caption of its label (ZIT's two check boxes by their own texts), the label's caption kept
// in step, the search pattern named by its label, and the main window, the two dialogs and the
// status bar in their own roles.
#include "AboutDlg.h"
#include "AppFixture.h"
#include "MainWin.h"
#include "QueryDlg.h"
#include "TComCtrls.h"
#include "TDBComboBox.h"
#include "TDBControl.h"
#include "TStdCtrls.h"

#include <QAccessible>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The captions of the labels that assistive tools find labelling `widget`.
QStringList labelledBy(QWidget* widget) {
    QStringList captions;
    for (const auto& [label, relation] : accessible(widget)->relations(QAccessible::Label))
        captions.append(label->text(QAccessible::Name));
    return captions;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void dataControlsNamedByTheirLabels_data() { AddEditionRows(); }
    void dataControlsNamedByTheirLabels();
    void windowsAndStatusBarRoles_data() { AddEditionRows(); }
    void windowsAndStatusBarRoles();
};

void TestAccessible::dataControlsNamedByTheirLabels() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({RequiredFieldsFilled(*edition)});
    TMainWindow& w = f.Start();
    QCOMPARE(f.ShownErrors(), QStringList());

    for (int n = 1; n <= 12; ++n) {
        const EditionControl& definition = edition->EditionControls.at(n - 1);
        QWidget* control = w.DBEdit(n)->Widget();
        QAccessibleInterface* face = accessible(control);
        QVERIFY(face != nullptr);
        if (!definition.caption.isEmpty()) {
            // ZIT's check boxes share "Type :"; each says its own text.
            QCOMPARE(face->text(QAccessible::Name), definition.caption);
            QCOMPARE(labelledBy(control), QStringList());
            continue;
        }
        const QString caption = w.Label(definition.label)->Caption();
        QCOMPARE(labelledBy(control), QStringList{caption});
        // A drop-down list names itself by its text on this desktop and leaves its label to the
        // relation; every other control takes the label's caption as its name.
        if (qobject_cast<TDBComboBox*>(control) == nullptr)
            QCOMPARE(face->text(QAccessible::Name), caption);
    }

    // The name follows the label's caption.
    TLabel* label = w.Label(QStringLiteral("Label2"));
    label->SetCaption(QStringLiteral("Renamed :"));
    QCOMPARE(accessible(w.DBEdit(2)->Widget())->text(QAccessible::Name),
             QStringLiteral("Renamed :"));
}

void TestAccessible::windowsAndStatusBarRoles() {
    QFETCH(const TEditionDefinition*, edition);
    AppFixture f(*edition);
    f.WriteTable({});
    TMainWindow& w = f.Start();
    QCOMPARE(f.ShownErrors(), QStringList());

    struct Expected {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    const QList<Expected> expected = {
        {&w, QAccessible::Window, edition->ProductTitle},
        {f.State().AboutDialog, QAccessible::Dialog, "About " + edition->ProductTitle},
        {f.State().QueryDialog, QAccessible::Dialog, edition->ProductTitle},
        {w.StatusBar(), QAccessible::StatusBar, QString()},
    };
    for (const Expected& e : expected) {
        QAccessibleInterface* face = accessible(e.object);
        QVERIFY(face != nullptr);
        QCOMPARE(face->role(), e.role);
        if (!e.name.isEmpty())
            QCOMPARE(face->text(QAccessible::Name), e.name);
    }
    TEdit* pattern = f.State().QueryDialog->findChild<TEdit*>(QStringLiteral("QueryEd"));
    QVERIFY(pattern != nullptr);
    QCOMPARE(accessible(pattern)->text(QAccessible::Name), QStringLiteral("For pattern :"));
    // The status panels are read as the bar's text.
    w.ShowErr(8);
    QAccessibleInterface* bar = accessible(w.StatusBar());
    QStringList texts;
    for (int i = 0; i < bar->childCount(); ++i)
        texts.append(bar->child(i)->text(QAccessible::Name));
    QVERIFY2(texts.contains(QStringLiteral("Undo or save the current record first.")),
             qPrintable(texts.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
