// Start-up across the five editions: the splash before everything else, the application's title
// and help file, the three forms in their order, the pause with the splash on the screen, the
// main window only after the splash has gone, failures of a creation handler reported while the
// splash is up, and exit code 0 after the main window closes.
#include "DatabaseError.h"
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "ProgramMain.h"
#include "RUXEdition.h"
#include "TExtCtrls.h"
#include "TableFixture.h"
#include "VEFEdition.h"
#include "ZITEdition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

using namespace ykew;

Q_DECLARE_METATYPE(const ykew::TEditionDefinition*)

namespace {

TWaitDialog* liveSplash() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<TWaitDialog*>(widget))
            return splash;
    return nullptr;
}

// Watches the windows that start-up shows: closes the main window as soon as it is shown (so the
// message loop ends) and any message box, noting what it saw.
class StartupWatcher : public QObject {
public:
    StartupWatcher() { qApp->installEventFilter(this); }
    ~StartupWatcher() override { qApp->removeEventFilter(this); }

    bool mainShown = false;
    bool splashAliveAtMainShow = true;
    QElapsedTimer sinceSplash;
    qint64 mainShownAfterMs = -1;
    QStringList boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (qobject_cast<TWaitDialog*>(watched) != nullptr && !sinceSplash.isValid())
            sinceSplash.start();
        if (auto* window = qobject_cast<TMainWindow*>(watched); window != nullptr && !mainShown) {
            mainShown = true;
            splashAliveAtMainShow = liveSplash() != nullptr;
            if (sinceSplash.isValid())
                mainShownAfterMs = sinceSplash.elapsed();
            QPointer<TMainWindow> guard(window);
            QTimer::singleShot(0, [guard] {
                if (guard)
                    guard->Close();
            });
        }
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            boxes.append(box->text());
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(0, [guard] {
                if (guard)
                    guard->accept();
            });
        }
        return false;
    }
};

// A main window whose creation handler fails at once, as when the database engine is missing.
class TFailingMainWindow : public TMainWindow {
public:
    TFailingMainWindow(TApplication& application, const TEditionDefinition& edition,
                       MainWinState& state)
        : TMainWindow(application, edition, state) {
        OnCreate = [] { throw EDBEngineError(QStringLiteral("Cannot load the database engine")); };
    }
};

// A main window that cannot even be constructed, as when its form cannot be built.
class TUnbuildableMainWindow : public TMainWindow {
public:
    TUnbuildableMainWindow(TApplication& application, const TEditionDefinition& edition,
                           MainWinState& state)
        : TMainWindow(application, edition, state) {
        throw std::runtime_error("The main window's form cannot be read");
    }
};

struct Snapshot {
    QString step;
    bool splashVisible = false;
    bool splashPainted = false;
    QString title;
    QString helpFile;
    int forms = 0;
    bool mainVisible = false;
};

Snapshot snapshot(const QString& step) {
    Snapshot shot;
    shot.step = step;
    if (TWaitDialog* splash = liveSplash()) {
        shot.splashVisible = splash->isVisible();
        shot.splashPainted = splash->Painted();
    }
    if (TApplication* application = Application()) {
        shot.title = application->Title();
        shot.helpFile = application->HelpFile();
        shot.forms = static_cast<int>(application->Forms().size());
        shot.mainVisible =
            application->MainForm() != nullptr && application->MainForm()->isVisible();
    }
    return shot;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startupOrder_data();
    void startupOrder();
    void splashForm();
    void failingCreationHandlerIsReportedAndStartupGoesOn();
    void programMainPausesBehindSplashAndEndsWithZero();
    void unbuildableFormIsReportedAndEndsTheProgram();

private:
    QTemporaryDir config_;
};

void TestStartup::initTestCase() {
    fixture::useConfigHome(config_.path());
}

void TestStartup::startupOrder_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    for (const TEditionDefinition* edition :
         {&RUXEdition(), &VEFEdition(), &JUPEdition(), &ZITEdition(), &GOXEdition()})
        QTest::newRow(qPrintable(edition->ProductCode)) << edition;
}

void TestStartup::startupOrder() {
    QFETCH(const TEditionDefinition*, edition);
    StartupWatcher watcher;
    QList<Snapshot> shots;
    StartupOptions options;
    options.SplashPauseMs = 5;
    options.Trace = [&shots](const QString& step) { shots.append(snapshot(step)); };
    options.MessageShower = [&watcher](const QString&, const QString& text) {
        watcher.boxes.append(text);
    };

    QCOMPARE(RunProgram(*edition, options), 0);

    QStringList steps;
    for (const Snapshot& shot : shots)
        steps.append(shot.step);
    QCOMPARE(steps, QStringList({"WaitDialog", "Initialize", "Title", "MainWindow", "AboutDialog",
                                 "QueryDialog", "Pause", "WaitDialogFreed", "Run"}));
    // The splash is up and painted before the application object is even initialised.
    QVERIFY(shots[0].splashVisible);
    QVERIFY(shots[0].splashPainted);
    QVERIFY(shots[0].title.isEmpty());
    QCOMPARE(shots[0].forms, 0);
    QVERIFY(shots[1].title.isEmpty());
    QCOMPARE(shots[2].title, edition->ApplicationTitle);
    QCOMPARE(shots[2].helpFile, QStringLiteral("yKEW.hlp"));
    // The forms in their order, the main window hidden, the splash up through the pause.
    for (int i = 3; i <= 6; ++i) {
        QVERIFY2(shots[i].splashVisible, qPrintable(shots[i].step));
        QCOMPARE(shots[i].forms, qMin(i - 2, 3));
        QVERIFY2(!shots[i].mainVisible, qPrintable(shots[i].step));
    }
    QVERIFY(!shots[7].splashVisible);
    QVERIFY(!shots[7].mainVisible);
    QVERIFY(watcher.mainShown);
    QVERIFY(!watcher.splashAliveAtMainShow);
    QCOMPARE(liveSplash(), nullptr);
}

void TestStartup::splashForm() {
    TApplication application;
    TWaitDialog splash(application);
    QVERIFY(splash.isVisible()); // its description marks it visible
    QCOMPARE(splash.objectName(), QStringLiteral("WaitDialog"));
    QCOMPARE(splash.Client()->size(), QSize(441, 268));
    QCOMPARE(splash.size(), QSize(441, 268));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    // A splash screen, not an ordinary window with a task-bar entry.
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QVERIFY(splash.windowHandle() != nullptr);
    QCOMPARE(splash.windowHandle()->type(), Qt::SplashScreen);
    QCOMPARE(splash.Position(), TPosition::poScreenCenter);
    QCOMPARE(splash.Client()->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(splash.Panel()->geometry(), QRect(0, 0, 441, 268));
    QCOMPARE(splash.Panel()->BevelOuter(), TPanelBevel::bvRaised);
    // The panel covers the black form in its own default colour.
    QVERIFY(splash.Panel()->autoFillBackground());
    QCOMPARE(splash.Panel()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(splash.Image()->geometry(), QRect(3, 3, 432, 259));
    QVERIFY(!splash.Image()->pixmap().isNull());
    QCOMPARE(splash.Bevel()->Shape(), TBevelShape::bsFrame);
    QCOMPARE(splash.Bevel()->geometry(), QRect(3, 3, 435, 262));
    splash.Refresh();
    QVERIFY(splash.Painted());
}

void TestStartup::failingCreationHandlerIsReportedAndStartupGoesOn() {
    StartupWatcher watcher;
    QStringList steps;
    struct Shown {
        QString caption;
        QString text;
        QString afterStep;
        bool splashUp;
    };
    QList<Shown> shown;
    QString aboutCaption = QStringLiteral("unset");
    QString queryCaption = QStringLiteral("unset");
    StartupOptions options;
    options.SplashPauseMs = 5;
    options.Trace = [&](const QString& step) {
        steps.append(step);
        if (step == QLatin1String("QueryDialog")) {
            for (const auto& form : Application()->Forms()) {
                if (auto* about = qobject_cast<TAboutDialog*>(form.get()))
                    aboutCaption = about->Caption();
                if (auto* query = qobject_cast<TQueryDialog*>(form.get()))
                    queryCaption = query->Caption();
            }
        }
    };
    options.MessageShower = [&](const QString& caption, const QString& text) {
        TWaitDialog* splash = liveSplash();
        shown.append({caption, text, steps.value(steps.size() - 1),
                      splash != nullptr && splash->isVisible()});
    };

    QCOMPARE(RunProgram<TFailingMainWindow>(RUXEdition(), options), 0);

    // Only the creation failure is shown while the forms are made (showing the window later
    // meets the missing engine again, which is not this test's concern).
    QVERIFY(!shown.isEmpty());
    QCOMPARE(std::count_if(
                 shown.begin(), shown.end(),
                 [](const Shown& s) { return s.afterStep != QLatin1String("WaitDialogFreed"); }),
             1);
    QCOMPARE(shown[0].caption, QStringLiteral("yRUX 1.3"));
    QCOMPARE(shown[0].text, QStringLiteral("Cannot load the database engine"));
    QCOMPARE(shown[0].afterStep, QStringLiteral("Title")); // while the main window is made
    QVERIFY(shown[0].splashUp);
    QCOMPARE(steps.last(), QStringLiteral("Run"));
    QVERIFY(watcher.mainShown);
    // The title was never set, so the dialogs show none.
    QCOMPARE(aboutCaption, QStringLiteral("About "));
    QCOMPARE(queryCaption, QString());
}

void TestStartup::programMainPausesBehindSplashAndEndsWithZero() {
    StartupWatcher watcher;
    char name[] = "yRUX";
    char* argv[] = {name, nullptr};
    QCOMPARE(ProgramMain(RUXEdition(), 1, argv), 0);
    QVERIFY(watcher.mainShown);
    QVERIFY(!watcher.splashAliveAtMainShow);
    QVERIFY2(watcher.mainShownAfterMs >= 3000,
             qPrintable(QString::number(watcher.mainShownAfterMs)));
}

void TestStartup::unbuildableFormIsReportedAndEndsTheProgram() {
    QStringList steps;
    QStringList shown;
    StartupOptions options;
    options.SplashPauseMs = 5;
    options.Trace = [&](const QString& step) { steps.append(step); };
    options.MessageShower = [&](const QString& caption, const QString& text) {
        shown.append(caption + QStringLiteral(": ") + text);
    };

    QCOMPARE(RunProgram<TUnbuildableMainWindow>(RUXEdition(), options), 1);

    QCOMPARE(shown, QStringList{QStringLiteral("yRUX 1.3: The main window's form cannot be read")});
    // Nothing after the failed construction runs: no dialogs, no pause, no message loop.
    QCOMPARE(steps, (QStringList{QStringLiteral("WaitDialog"), QStringLiteral("Initialize"),
                                 QStringLiteral("Title")}));
    QVERIFY(liveSplash() == nullptr);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
