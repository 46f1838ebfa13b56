// The application object: the handler dispatcher and its message box, form creation and
// ownership, the message loop, modal showing, the window that a box or dialog belongs to, and the
// screen cursor.
#include "DatabaseError.h"
#include "TApplication.h"
#include "TForm.h"
#include "TScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

using namespace ykew;

namespace {

// A form whose creation handler records what it saw and may fail halfway.
class RecordingForm : public TForm {
public:
    // The reference argument lets the creation handler check whether CreateForm has already stored
    // the new form in the caller's variable. The log receives "reference set" or "reference
    // unset", then "handler finished" only if fail is false, and "shown" on every show. The thrown
    // error therefore cuts the log off after its first entry.
    RecordingForm(TApplication& application, TForm** reference, QStringList* log, bool fail)
        : TForm(application, QStringLiteral("RecordingForm")) {
        OnCreate = [this, reference, log, fail] {
            log->append(*reference == this ? QStringLiteral("reference set")
                                           : QStringLiteral("reference unset"));
            if (fail)
                throw EDatabaseError(QStringLiteral("Table 'rux' not found"));
            log->append(QStringLiteral("handler finished"));
        };
        OnShow = [log] { log->append(QStringLiteral("shown")); };
    }
};

// The base TForm is built before the throw, so this exercises CreateForm's cleanup when a form
// dies inside its own constructor.
class FailingConstructorForm : public TForm {
public:
    explicit FailingConstructorForm(TApplication& application)
        : TForm(application, QStringLiteral("Broken")) {
        throw std::runtime_error("form description unreadable");
    }
};

// One call received by a replaced message shower: the caption and text it was given.
struct Shown {
    QString caption;
    QString text;
};

// The application's main form, shown and active, with two edits; the second has the keyboard.
struct ActiveMainForm {
    TForm* form = nullptr;
    QLineEdit* second = nullptr;
};

// Because CreateForm is called on a fresh application, this form becomes the main form. The second
// edit is moved 40 pixels down so the two edits do not overlap. Focus is set only after
// activation, so the second edit really holds the keyboard. A window that never activates only
// produces a warning, and the caller's checks then fail on their own.
ActiveMainForm showActiveMainForm(TApplication& application) {
    ActiveMainForm main;
    application.CreateForm(main.form, QStringLiteral("MainWindow"));
    main.form->SetClientSize(500, 400);
    new QLineEdit(main.form->Client());
    main.second = new QLineEdit(main.form->Client());
    main.second->move(0, 40);
    main.form->Show();
    if (!QTest::qWaitForWindowActive(main.form))
        qWarning("main form not active");
    main.second->setFocus();
    return main;
}

// The message box on the screen, or nullptr.
QMessageBox* shownMessageBox() {
    // Returns the first visible box among the top-level widgets. Hidden boxes left over from
    // earlier calls are skipped.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// Each slot builds its own TApplication, so no form, title, shower or error list carries over from
// one test to the next.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void handleEventReportsFailures_data();
    void handleEventReportsFailures();
    void unknownFailureIsReported();
    void realMessageBoxIsCaptionedWithTitle();
    void longUnbrokenTextStaysOnTheScreen();
    void createFormSetsReferenceBeforeHandler();
    void failingCreationHandlerIsReportedAndFormLives();
    void failingConstructorClearsReference();
    void runShowsMainFormAndEndsWhenItCloses();
    void runWithoutMainFormReturns();
    void showModalReturnsWhenClosed();
    void messageBoxBelongsToTheActiveWindow();
    void modalFormBelongsToTheActiveWindow();
    void formsAreFreedWithTheApplication();
    void screenCursorDoesNotStack();
};

// kind picks what the handler throws: 0 is a database error, 1 an engine error, 2 a standard
// exception, and 3 nothing. An empty expected text marks the row where nothing is reported.
void TestApplication::handleEventReportsFailures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("database error") << 0 << QStringLiteral("Field 'Name' must have a value");
    QTest::newRow("engine error") << 1 << QStringLiteral("Table 'gox' not found in /tmp/x");
    QTest::newRow("standard exception") << 2 << QStringLiteral("Printer is not ready");
    QTest::newRow("no failure") << 3 << QString();
}

void TestApplication::handleEventReportsFailures() {
    QFETCH(int, kind);
    QFETCH(QString, expected);
    TApplication application;
    application.SetTitle(QStringLiteral("yRUX 1.3"));
    QList<Shown> shown;
    // Replacing the shower keeps any real box off the screen and lets the test read the caption
    // and text it was given.
    application.SetMessageShower([&shown](const QString& caption, const QString& text) {
        shown.append({caption, text});
    });

    bool after = false;
    // The after flag proves the throw stopped the handler. HandleEvent returns false whenever
    // something was reported. For example, kind 3 yields ok true and after true, with nothing
    // shown.
    const bool ok = application.HandleEvent([&] {
        if (kind == 0)
            throw EDatabaseError(expected);
        if (kind == 1)
            throw EDBEngineError(expected);
        if (kind == 2)
            throw std::runtime_error(expected.toStdString());
        after = true;
    });

    QCOMPARE(ok, expected.isEmpty());
    QCOMPARE(after, expected.isEmpty());
    if (expected.isEmpty()) {
        QVERIFY(shown.isEmpty());
        QVERIFY(application.ShownErrors().isEmpty());
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).caption, QStringLiteral("yRUX 1.3"));
        QCOMPARE(shown.at(0).text, expected);
        QCOMPARE(application.ShownErrors(), QStringList{expected});
    }
    // Events raised by controls go through the same dispatcher.
    QVERIFY(!DispatchEvent([] { throw std::runtime_error("again"); }));
    QCOMPARE(application.ShownErrors().last(), QStringLiteral("again"));
}

void TestApplication::unknownFailureIsReported() {
    TApplication application;
    application.SetMessageShower([](const QString&, const QString&) {});
    // A thrown int is not an exception class, yet it is still reported once with some non-empty
    // text.
    QVERIFY(!application.HandleEvent([] { throw 42; }));
    QCOMPARE(application.ShownErrors().size(), 1);
    QVERIFY(!application.ShownErrors().first().isEmpty());
}

void TestApplication::realMessageBoxIsCaptionedWithTitle() {
    TApplication application;
    application.SetTitle(QStringLiteral("yZIT 1.3"));
    QString caption;
    QString text;
    // A zero-delay timer fires inside the real message box's own loop, since no shower was set.
    // Accepting the box is what lets HandleEvent return; without it the test would wait forever.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box != nullptr && box->isVisible()) {
                caption = box->windowTitle();
                text = box->text();
                box->accept();
            }
        }
    });
    application.HandleEvent([] { throw EDatabaseError(QStringLiteral("Field 'Fax' not found")); });
    QCOMPARE(caption, QStringLiteral("yZIT 1.3"));
    QCOMPARE(text, QStringLiteral("Field 'Fax' not found"));
}

void TestApplication::longUnbrokenTextStaysOnTheScreen() {
    TApplication application;
    // The 230 letters contain no space, so the text has nowhere to wrap and would make a box wider
    // than the screen unless it is hard-broken.
    const QString refused =
        QStringLiteral("unrecognized token: \"'%") + QString(230, QLatin1Char('a')) + "\"";
    QString text;
    int width = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget);
                box != nullptr && box->isVisible()) {
                text = box->text();
                width = box->width();
                box->accept();
            }
        }
    });
    application.HandleEvent([&] { throw EDatabaseError(refused); });

    // Broken into lines for the box, nothing lost, and the whole text is what was reported.
    for (const QString& run : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        QVERIFY(run.size() <= 80);
    QCOMPARE(QString(text).remove(QLatin1Char('\n')), refused);
    QVERIFY(width < QGuiApplication::primaryScreen()->availableGeometry().width());
    QCOMPARE(application.ShownErrors(), QStringList{refused});
}

void TestApplication::createFormSetsReferenceBeforeHandler() {
    TApplication application;
    QStringList log;
    TForm* first = nullptr;
    TForm* second = nullptr;
    // The trailing arguments go to the RecordingForm constructor. Passing &first lets its handler
    // see whether first was already assigned.
    application.CreateFormAs<RecordingForm>(first, &first, &log, false);
    application.CreateFormAs<RecordingForm>(second, &second, &log, false);
    QCOMPARE(log, QStringList(
                      {"reference set", "handler finished", "reference set", "handler finished"}));
    QVERIFY(first != nullptr && second != nullptr);
    // The first form created becomes the main form, and CreateForm does not show it.
    QCOMPARE(application.MainForm(), first);
    QVERIFY(!first->isVisible());
    QCOMPARE(application.Forms().size(), size_t(2));
}

void TestApplication::failingCreationHandlerIsReportedAndFormLives() {
    TApplication application;
    application.SetTitle(QStringLiteral("yGOX 1.3"));
    QList<Shown> shown;
    application.SetMessageShower([&shown](const QString& caption, const QString& text) {
        shown.append({caption, text});
    });
    QStringList log;
    TForm* form = nullptr;
    // A failure in the creation handler is caught and shown under the application title. The form
    // survives as the main form.
    application.CreateFormAs<RecordingForm>(form, &form, &log, true);
    QVERIFY(form != nullptr);
    QCOMPARE(application.MainForm(), form);
    QCOMPARE(log, QStringList{"reference set"});
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).caption, QStringLiteral("yGOX 1.3"));
    QCOMPARE(shown.at(0).text, QStringLiteral("Table 'rux' not found"));
}

void TestApplication::failingConstructorClearsReference() {
    TApplication application;
    // A non-null start value that is only compared, never used as a form, so the later nullptr
    // check proves CreateForm reset the reference. Unlike a failing creation handler, a throwing
    // constructor propagates out of CreateForm and leaves no form registered.
    FailingConstructorForm* form = reinterpret_cast<FailingConstructorForm*>(&application);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, application.CreateForm(form));
    QCOMPARE(form, nullptr);
    QCOMPARE(application.MainForm(), nullptr);
    QVERIFY(application.Forms().empty());
}

void TestApplication::runShowsMainFormAndEndsWhenItCloses() {
    TApplication application;
    application.Initialize();
    QStringList log;
    TForm* main = nullptr;
    TForm* other = nullptr;
    application.CreateFormAs<RecordingForm>(main, &main, &log, false);
    application.CreateFormAs<RecordingForm>(other, &other, &log, false);
    // The creation log is cleared, so only shows that happen inside Run are counted.
    log.clear();
    bool visibleInLoop = false;
    // The timer runs only after Run has entered its loop. The two "shown" entries come from Run
    // showing the main form and from other->Show(). Closing main on a later turn is what ends Run
    // and sets Terminated.
    QTimer::singleShot(0, [&] {
        visibleInLoop = main->isVisible() && application.Running();
        other->Show();
        other->Close(); // closing another form does not end the program
        QTimer::singleShot(0, [&] { main->Close(); });
    });
    application.Run();
    QVERIFY(visibleInLoop);
    QCOMPARE(log, QStringList({"shown", "shown"}));
    QVERIFY(application.Terminated());
    QVERIFY(!main->isVisible());
}

void TestApplication::runWithoutMainFormReturns() {
    TApplication application;
    // With no main form to show, Run returns at once instead of waiting in a loop.
    application.Run();
    QVERIFY(!application.Running());
}

void TestApplication::showModalReturnsWhenClosed() {
    TApplication application;
    TForm* form = nullptr;
    application.CreateForm(form, QStringLiteral("Dialog"));
    bool modalWhileShown = false;
    // Checked inside ShowModal's loop. Setting a result and then closing ends the loop with that
    // result. The second call closes without setting a result and gets mrCancel, so the earlier
    // mrOk does not carry over.
    QTimer::singleShot(0, [&] {
        modalWhileShown = form->isVisible() && form->Modal() && form->isModal();
        form->SetModalResult(mrOk);
        form->Close();
    });
    QCOMPARE(form->ShowModal(), int(mrOk));
    QVERIFY(modalWhileShown);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->Modal());

    QTimer::singleShot(0, [&] { form->Close(); });
    QCOMPARE(form->ShowModal(), int(mrCancel));
}

// The box opens over the window it belongs to and, once closed, leaves the keyboard where it was.
void TestApplication::messageBoxBelongsToTheActiveWindow() {
    TApplication application;
    application.SetTitle(QStringLiteral("yRUX 1.3"));
    const ActiveMainForm main = showActiveMainForm(application);
    QWindow* owner = nullptr;
    QPoint boxCentre;
    QTimer::singleShot(0, [&] {
        if (QMessageBox* box = shownMessageBox()) {
            owner = box->windowHandle()->transientParent();
            boxCentre = box->frameGeometry().center();
            // Return closes the box as a user would. reject() is a fallback so that HandleEvent
            // still returns if the key did not close it.
            QTest::keyClick(box, Qt::Key_Return);
            if (box->isVisible())
                box->reject();
        }
    });
    application.HandleEvent([] { throw EDatabaseError(QStringLiteral("Field 'Fax' not found")); });
    // The box's transient parent is the main form's window, and its centre falls inside that form.
    // QTRY waits because reactivation after the box closes is asynchronous, and focus must then be
    // back on the second edit.
    QCOMPARE(owner, main.form->windowHandle());
    QVERIFY(main.form->frameGeometry().contains(boxCentre));
    QTRY_COMPARE(QApplication::activeWindow(), main.form);
    QCOMPARE(QApplication::focusWidget(), main.second);
}

void TestApplication::modalFormBelongsToTheActiveWindow() {
    TApplication application;
    const ActiveMainForm main = showActiveMainForm(application);
    TForm* dialog = nullptr;
    application.CreateForm(dialog, QStringLiteral("Dialog"));
    dialog->SetBorderStyle(TFormBorderStyle::bsDialog);
    QWindow* owner = nullptr;
    QTimer::singleShot(0, [&] {
        // The owner is read while the dialog is still shown; it is cleared once the dialog closes.
        owner = dialog->windowHandle()->transientParent();
        dialog->Close();
    });
    dialog->ShowModal();
    QCOMPARE(owner, main.form->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), main.form);
    QCOMPARE(QApplication::focusWidget(), main.second);
}

void TestApplication::formsAreFreedWithTheApplication() {
    // A QPointer turns null when its form is deleted, so it shows the forms die when the
    // application leaves scope. Application() also goes back to nullptr then.
    QPointer<TForm> kept;
    {
        TApplication application;
        TForm* form = nullptr;
        application.CreateForm(form, QStringLiteral("Owned"));
        kept = form;
        QCOMPARE(Application(), &application);
    }
    QVERIFY(kept.isNull());
    QCOMPARE(Application(), nullptr);
}

void TestApplication::screenCursorDoesNotStack() {
    // Qt stacks override cursors, so two pushes would need two restores. Here a single crDefault
    // clears the cursor after two hourglass calls, and a second crDefault changes nothing.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    Screen().SetCursor(TCursor::crHourGlass);
    Screen().SetCursor(TCursor::crHourGlass);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen().SetCursor(TCursor::crDefault);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(Screen().Cursor(), TCursor::crDefault);
    Screen().SetCursor(TCursor::crDefault);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// QTEST_MAIN builds the QApplication that every TApplication and widget here needs, then runs each
// slot in turn.
QTEST_MAIN(TestApplication)
#include "tst_application.moc"
