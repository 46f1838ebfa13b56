// Status messages on the real main window: every code's text in the first panel, the alert
// sound as the user's setting says, and the status bar's own click and double click.
#include "AppFixture.h"
#include "Beep.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QEvent>
#include <QLabel>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

int beeps = 0;

QVariantMap record(const TEditionDefinition& edition, const QString& text) {
    QVariantMap row = RequiredFieldsFilled(edition);
    row.insert(edition.EditionControls.at(0).dataField, text);
    return row;
}

TMainWindow& start(AppFixture& fixture) {
    fixture.WriteTable({record(fixture.Edition(), QStringLiteral("One")),
                        record(fixture.Edition(), QStringLiteral("Two"))});
    fixture.WriteDataFile(QStringLiteral("[Settings]\nSound=0\n"));
    TMainWindow& window = fixture.Start();
    window.StatusBar()->Panels()[0].SetText(QString());
    beeps = 0;
    return window;
}

QLabel* panelLabel(const TMainWindow& window, int index) {
    return window.StatusBar()->Panels()[index].Label();
}

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

const QString unknown = QStringLiteral(" Unknow error occurred.");
const QString remark = QStringLiteral("Smile, clicking here is good for nothing...!");

} // namespace

class TestStatus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void showErr_data();
    void showErr();
    void sameRefusalTwice();
    void textIsPaintedAtOnce();
    void refusalOfACommand_data();
    void refusalOfACommand();
    void statusBarClick_data();
    void statusBarClick();
};

void TestStatus::initTestCase() {
    ProcessConfigHome();
    SetBeepSink([] { ++beeps; });
}

void TestStatus::cleanup() {
    AppFixture(RUXEdition()).ClearUserSettings();
}

void TestStatus::showErr_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QList<QPair<int, QString>> table = {
        {2, "Field not searchable."},
        {3, unknown},
        {4, "Already at the begining."},
        {5, "No previous record."},
        {6, "Already at the end."},
        {7, "No next record."},
        {8, "Undo or save the current record first."},
        {9, "To delete, first go to edit record."},
        {10, "Add or edit the current record first."},
        {11, unknown},
        {12, unknown},
        {13, "Field not copiable."},
        {14, "Invalid selection."},
        {15, "Select a destination first."},
        {16, "Record duplicated."},
        {17, "No web browser configured."},
        {0, unknown},
        {1, unknown},
        {18, unknown},
        {-1, unknown},
        {std::numeric_limits<int>::min(), unknown},
    };
    for (const auto& [code, text] : table)
        QTest::addRow("%d", code) << code << text;
}

// Each code's text replaces what panel 0 showed, the counter stays, and the sound follows the
// user's setting.
void TestStatus::showErr() {
    QFETCH(int, code);
    QFETCH(QString, text);
    AppFixture fixture(RUXEdition());
    TMainWindow& window = start(fixture);
    const QString counter = PanelText(window, 1);
    window.StatusBar()->Panels()[0].SetText(QStringLiteral("before"));

    window.State().SoundFlag = true;
    window.ShowErr(code);
    QCOMPARE(PanelText(window, 0), text);
    QCOMPARE(beeps, 1);

    window.StatusBar()->Panels()[0].SetText(QStringLiteral("before"));
    window.State().SoundFlag = false;
    window.ShowErr(code);
    QCOMPARE(PanelText(window, 0), text);
    QCOMPARE(beeps, 1);

    QCOMPARE(PanelText(window, 1), counter);
    QCOMPARE(fixture.ShownErrors(), QStringList());
}

void TestStatus::sameRefusalTwice() {
    AppFixture fixture(RUXEdition());
    TMainWindow& window = start(fixture);
    window.State().SoundFlag = true;
    QTest::mouseClick(window.SpeedButton(1), Qt::LeftButton);
    QTest::mouseClick(window.SpeedButton(1), Qt::LeftButton);
    QCOMPARE(PanelText(window, 0), QStringLiteral("Already at the begining."));
    QCOMPARE(beeps, 2);
}

// The message is on the screen before ShowErr returns, without the event loop running, so a
// handler that goes on working or opens a message box afterwards shows it already.
void TestStatus::textIsPaintedAtOnce() {
    AppFixture fixture(RUXEdition());
    TMainWindow& window = start(fixture);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter(panelLabel(window, 0));
    window.ShowErr(9);
    QVERIFY(counter.paints > 0);
    QCOMPARE(PanelText(window, 0), QStringLiteral("To delete, first go to edit record."));
}

void TestStatus::refusalOfACommand_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<bool>("sound");
    for (const TEditionDefinition* edition : AllEditions()) {
        QTest::addRow("%s sound on", qPrintable(edition->ProductCode)) << edition << true;
        QTest::addRow("%s sound off", qPrintable(edition->ProductCode)) << edition << false;
    }
}

// A refusal of a command comes with one sound when the setting is on; a command that then
// succeeds plays nothing and leaves the refusal on show.
void TestStatus::refusalOfACommand() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(bool, sound);
    AppFixture fixture(*edition);
    TMainWindow& window = start(fixture);
    window.State().SoundFlag = sound;
    QTest::mouseClick(window.SpeedButton(9), Qt::LeftButton); // Edit Record
    QTest::mouseClick(window.SpeedButton(3), Qt::LeftButton); // Next Record
    QCOMPARE(PanelText(window, 0), QStringLiteral("Undo or save the current record first."));
    QCOMPARE(beeps, sound ? 1 : 0);
    QTest::mouseClick(window.SpeedButton(10), Qt::LeftButton); // Undo Changes
    QTest::mouseClick(window.SpeedButton(3), Qt::LeftButton);
    QCOMPARE(PanelText(window, 0), QStringLiteral("Undo or save the current record first."));
    QCOMPARE(beeps, sound ? 1 : 0);
    QCOMPARE(fixture.ShownErrors(), QStringList());
}

void TestStatus::statusBarClick_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("over");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("text");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::addRow("%s click panel 0", code.constData()) << edition << 0 << false << remark;
        QTest::addRow("%s click panel 1", code.constData()) << edition << 1 << false << remark;
        QTest::addRow("%s double click panel 0", code.constData())
            << edition << 0 << true << QString();
        QTest::addRow("%s double click panel 1", code.constData())
            << edition << 1 << true << QString();
    }
}

// A click anywhere on the bar replaces a refusal with the remark, a double click leaves panel 0
// empty; neither plays a sound nor touches the counter.
void TestStatus::statusBarClick() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, over);
    QFETCH(bool, doubleClick);
    QFETCH(QString, text);
    AppFixture fixture(*edition);
    TMainWindow& window = start(fixture);
    window.State().SoundFlag = true;
    window.ShowErr(8);
    beeps = 0;
    const QString counter = PanelText(window, 1);

    if (doubleClick)
        QTest::mouseDClick(panelLabel(window, over), Qt::LeftButton);
    else
        QTest::mouseClick(panelLabel(window, over), Qt::LeftButton);

    QCOMPARE(PanelText(window, 0), text);
    QCOMPARE(PanelText(window, 1), counter);
    QCOMPARE(beeps, 0);
}

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
