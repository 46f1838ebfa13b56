// The data-aware controls over a real table: what they show, that they change nothing outside
// edit or insert state, how typed text reaches the field, the size limit of string fields, one
// line of plain text in the one-line controls, the grayed check box, the item list sorted in the
// user's alphabet and text kept as typed, the memo without a limit, and putting the focus into a
// field's control.
#include "DatabaseError.h"
#include "FailingDisk.h"
#include "TApplication.h"
#include "TComCtrls.h"
#include "TDBCheckBox.h"
#include "TDBComboBox.h"
#include "TDBEdit.h"
#include "TDataSource.h"
#include "TField.h"
#include "TForm.h"
#include "TQuery.h"
#include "TSession.h"
#include "TableFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Gives each test its own table, session, live query, data source and form, so no test sees
// another's edits. The table has two rows: a full "Alien" row and a "Brazil" row whose Format,
// Lent and Notes are null. Five controls are bound on two sheets: Title, Format, Lent and Notes on
// "Main", and Name alone on "Loans". Tests find controls by the object names DBEdit1 to DBEdit5,
// not by field.
struct Fixture {
    // Declared first, so it is destroyed last, after the session and query that use the table and
    // alias file inside it.
    QTemporaryDir dir;
    std::unique_ptr<TSession> session;
    std::unique_ptr<TQuery> query;
    std::unique_ptr<TDataSource> source;
    // Declared after source, so it is destroyed before the data source, query and session; the
    // destructor body has unbound every control before any member goes.
    TApplication application;
    // The form and control pointers are set in the constructor and never deleted by the fixture.
    TForm* form = nullptr;
    TPageControl* pages = nullptr;
    TDBEdit* title = nullptr;
    TDBComboBox* format = nullptr;
    TDBCheckBox* lent = nullptr;
    TDBMemo* notes = nullptr;
    TDBEdit* name = nullptr;
    // Collects the text of every message the application would show, so a test can require that
    // none appeared.
    QStringList errors;

    Fixture() {
        // The Alpha widths 10, 6 and 20 are the limits that stringFieldRefusesPastSize and
        // oneLineOfPlainTextArrives count against. The nulls in the second row give the empty
        // texts and the grayed box in showsTheCurrentRecord.
        createTable(dir.path(), QStringLiteral("t"),
                    {Column::Alpha(QStringLiteral("Title"), 10),
                     Column::Alpha(QStringLiteral("Format"), 6),
                     Column::Logical(QStringLiteral("Lent")), Column::Memo(QStringLiteral("Notes")),
                     Column::Alpha(QStringLiteral("Name"), 20)},
                    {{QStringLiteral("Alien"), QStringLiteral("DVD"), true,
                      QStringLiteral("A classic."), QStringLiteral("Ann")},
                     {QStringLiteral("Brazil"), QVariant(), QVariant(), QVariant(),
                      QStringLiteral("Bob")}});
        // The alias YKEW points at the temporary directory, which is how the query's database name
        // finds table t.
        const QString config = dir.filePath(QStringLiteral("aliases.cfg"));
        writeAliasConfig(config, QStringLiteral("YKEW"), dir.path());
        session = std::make_unique<TSession>(config);
        query = std::make_unique<TQuery>(QStringLiteral("MainQuery"), *session);
        query->SetDatabaseName(QStringLiteral("YKEW"));
        // A live result is what lets the tests call Edit, Insert and Post on this query.
        query->SetRequestLive(true);
        query->SQL().Add(QStringLiteral("select * from t"));
        // The persistent fields repeat the table's sizes. Name is required, so posting a new
        // record with no Name fails, which failedPostFocusesFieldOnItsSheet relies on.
        query->AddField(std::make_unique<TStringField>(QStringLiteral("Title"), 10));
        query->AddField(std::make_unique<TStringField>(QStringLiteral("Format"), 6));
        query->AddField(std::make_unique<TBooleanField>(QStringLiteral("Lent")));
        query->AddField(std::make_unique<TMemoField>(QStringLiteral("Notes")));
        query->AddField(std::make_unique<TStringField>(QStringLiteral("Name"), 20))
            .SetRequired(true);
        source = std::make_unique<TDataSource>(QStringLiteral("VideoDataSource"));
        source->SetDataSet(query.get());
        // With AutoEdit off, input in browse state cannot switch the query into edit, which is
        // what browseStateChangesNothing checks.
        source->SetAutoEdit(false);

        // Collects messages instead of showing a dialog, which would block a test run.
        application.SetMessageShower(
            [this](const QString&, const QString& text) { errors.append(text); });
        application.CreateForm(form, QStringLiteral("Host"));
        form->SetClientSize(400, 300);
        // The page control fills the 400 by 300 client area. Its two sheets put Name out of sight
        // until "Loans" is active.
        pages = new TPageControl(QStringLiteral("PageControl"), form->Client());
        pages->setGeometry(0, 0, 400, 300);
        QWidget* main = pages->AddSheet(QStringLiteral("TabMain"), QStringLiteral("Main"));
        QWidget* other = pages->AddSheet(QStringLiteral("TabLoans"), QStringLiteral("Loans"));
        // The controls sit one below the other at tops 10, 40, 70 and 100 on Main. The combo is
        // still named DBEdit2, and tests look it up by that name.
        title = bind(new TDBEdit(QStringLiteral("DBEdit1"), main), "Title", 10);
        format = bind(new TDBComboBox(QStringLiteral("DBEdit2"), main), "Format", 40);
        format->SetSorted(true);
        lent = bind(new TDBCheckBox(QStringLiteral("DBEdit3"), main), "Lent", 70);
        notes = bind(new TDBMemo(QStringLiteral("DBEdit4"), main), "Notes", 100);
        notes->resize(200, 80);
        name = bind(new TDBEdit(QStringLiteral("DBEdit5"), other), "Name", 10);
        // Opened only after every control is bound, so each control shows the first record,
        // "Alien", at once.
        query->Open();
    }

    // Runs before any member is destroyed, so each control drops its link to the data source while
    // the source and query still exist.
    ~Fixture() {
        for (TDBControl* control :
             std::initializer_list<TDBControl*>{title, format, lent, notes, name})
            control->SetDataSource(nullptr);
    }

    // Places the control at left 10 and the given top, 150 by 21, then sets the source before the
    // field name. Returning the same typed pointer lets the constructor bind and store the control
    // in one line.
    template <class T> T* bind(T* control, const char* field, int top) {
        control->setGeometry(10, top, 150, 21);
        control->SetDataSource(source.get());
        control->SetDataField(QString::fromLatin1(field));
        return control;
    }

    // Key and focus events in the tests need an active window. The result is false if the window
    // never became active, and every caller wraps it in QVERIFY.
    bool showAndActivate() {
        form->Show();
        QApplication::setActiveWindow(form);
        return QTest::qWaitForWindowActive(form);
    }

    // Reads the field in the query rather than the control, so a test can tell what has been
    // written to the record from what is only on screen.
    QString value(const char* field) const {
        return query->FieldByName(QString::fromLatin1(field)).AsString();
    }
};

} // namespace

// Every slot builds its own Fixture, so the order in which the slots run does not matter.
class TestDBControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheCurrentRecord();
    void eachControlRaisesItsEnterEvent();
    void browseStateChangesNothing_data();
    void browseStateChangesNothing();
    void typedTextReachesFieldOnLeaveAndPost();
    void stringFieldRefusesPastSize_data();
    void stringFieldRefusesPastSize();
    void oneLineOfPlainTextArrives_data();
    void oneLineOfPlainTextArrives();
    void memoTakesLinesOfPlainText_data();
    void memoTakesLinesOfPlainText();
    void storedTextStaysAsItWas();
    void checkBoxGrayedUntilClickedInEditState();
    void loadedValuesAreNotUserEdits();
    void cancelShowsTheRecordAgain();
    void unreadableFieldLeavesTypingTracked();
    void comboItemsSortedAndClearKeepsText();
    void comboItemsInTheUsersAlphabet_data();
    void comboItemsInTheUsersAlphabet();
    void comboKeepsTextAsTyped();
    void wheelChangesOnlyTheFocusedBox();
    void memoTakesMoreThanItsRecordSize();
    void failedPostFocusesFieldOnItsSheet();
};

// The static directory lives until the program ends, so the configuration home stays valid for
// every test. FailingDisk::Instance() is touched once here, before any fixture opens a file.
void TestDBControls::initTestCase() {
    static QTemporaryDir config;
    useConfigHome(config.path());
    FailingDisk::Instance();
}

// The second record's null strings show as empty text and its null logical as a grayed box. Once
// the query is closed, the controls show nothing and the box is gray again.
void TestDBControls::showsTheCurrentRecord() {
    Fixture f;
    QCOMPARE(f.title->Text(), QStringLiteral("Alien"));
    QCOMPARE(f.format->Text(), QStringLiteral("DVD"));
    QCOMPARE(f.lent->checkState(), Qt::Checked);
    QCOMPARE(f.notes->Text(), QStringLiteral("A classic."));
    QCOMPARE(f.name->Text(), QStringLiteral("Ann"));
    f.query->Next();
    QCOMPARE(f.title->Text(), QStringLiteral("Brazil"));
    QCOMPARE(f.format->Text(), QString());
    QCOMPARE(f.lent->checkState(), Qt::PartiallyChecked);
    QCOMPARE(f.notes->Text(), QString());
    f.query->Close();
    QCOMPARE(f.title->Text(), QString());
    QCOMPARE(f.lent->checkState(), Qt::PartiallyChecked);
}

// Each handler logs its own control's object name, so the log shows the order in which the enter
// events arrived.
void TestDBControls::eachControlRaisesItsEnterEvent() {
    Fixture f;
    QStringList log;
    const QList<TDBControl*> controls = {f.title, f.format, f.lent, f.notes, f.name};
    for (TDBControl* control : controls)
        control->OnEnter = [&log, control] { log.append(control->Widget()->objectName()); };
    QVERIFY(f.showAndActivate());
    // Showing and activating the window may already focus a control, so the log starts empty only
    // from here.
    log.clear();
    for (TDBControl* control : controls) {
        // Name lives on the hidden "Loans" sheet, so each control's sheet is made active before
        // the control is given the focus.
        f.pages->SetActivePage(qobject_cast<TTabSheet*>(control->Widget()->parentWidget()));
        control->SetFocus();
        QVERIFY(control->Focused());
    }
    QCOMPARE(log, QStringList({"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5"}));
}

// Each row pairs a control's object name with one kind of user input made while the query is in
// browse state.
void TestDBControls::browseStateChangesNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::newRow("edit: typing") << "DBEdit1"
                                  << "type";
    QTest::newRow("edit: delete key") << "DBEdit1"
                                      << "delete";
    QTest::newRow("edit: paste") << "DBEdit1"
                                 << "paste";
    QTest::newRow("combo: typing") << "DBEdit2"
                                   << "type";
    QTest::newRow("combo: arrow down") << "DBEdit2"
                                       << "down";
    QTest::newRow("combo: selected text set") << "DBEdit2"
                                              << "seltext";
    QTest::newRow("memo: typing") << "DBEdit4"
                                  << "type";
    QTest::newRow("memo: paste") << "DBEdit4"
                                 << "paste";
    QTest::newRow("check box: click") << "DBEdit3"
                                      << "click";
    QTest::newRow("check box: space") << "DBEdit3"
                                      << "space";
}

// Every action must leave the text, the check state, the Modified flag and the stored values as
// they were, raise no message, and keep the query in browse.
void TestDBControls::browseStateChangesNothing() {
    QFETCH(QString, control);
    QFETCH(QString, action);
    Fixture f;
    QVERIFY(f.showAndActivate());
    // Items give the down-arrow row something to move to.
    f.format->Items().AddStrings(TStrings({"VHS", "Blu-ray", "DVD"}));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    auto* widget = f.form->findChild<QWidget*>(control);
    // The widget is reached through its TDBControl side. QVERIFY stops the row if the object name
    // found nothing of that kind.
    auto* data = dynamic_cast<TDBControl*>(widget);
    QVERIFY(data != nullptr);
    widget->setFocus();
    const QString before = data->Text();
    // The check box state is compared in every row, so input aimed at the other controls is shown
    // not to touch it either.
    const Qt::CheckState checkBefore = f.lent->checkState();

    if (action == QLatin1String("type")) {
        QTest::keyClicks(widget, QStringLiteral("xyz"));
    } else if (action == QLatin1String("delete")) {
        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClick(widget, Qt::Key_Backspace);
    } else if (action == QLatin1String("paste")) {
        // Paste is tried both through the key shortcut and through the control's own
        // PasteFromClipboard.
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        if (auto* edit = qobject_cast<TDBEdit*>(widget))
            edit->PasteFromClipboard();
        if (auto* memo = qobject_cast<TDBMemo*>(widget))
            memo->PasteFromClipboard();
    } else if (action == QLatin1String("down")) {
        QTest::keyClick(widget, Qt::Key_Down);
        // The list is asked to open and must not: no popup may be active afterwards.
        f.format->showPopup();
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    } else if (action == QLatin1String("seltext")) {
        // Selects the whole line so that SetSelText would replace all of "DVD" with "LP".
        f.format->lineEdit()->selectAll();
        f.format->SetSelText(QStringLiteral("LP"));
    } else if (action == QLatin1String("click")) {
        // Clicks 6 pixels from the left edge at half the height, so the click lands on the box
        // indicator.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    } else if (action == QLatin1String("space")) {
        QTest::keyClick(widget, Qt::Key_Space);
    }

    QCOMPARE(data->Text(), before);
    QCOMPARE(f.lent->checkState(), checkBefore);
    QVERIFY(!data->Modified());
    f.pages->tabBar()->setFocus(); // leaving writes nothing either
    QCOMPARE(f.query->State(), TDataSetState::dsBrowse);
    QCOMPARE(f.value("Title"), QStringLiteral("Alien"));
    QCOMPARE(f.value("Format"), QStringLiteral("DVD"));
    QCOMPARE(f.value("Notes"), QStringLiteral("A classic."));
    QVERIFY(f.errors.isEmpty());
}

// Typed text stays in the control until the focus leaves it or the query posts.
void TestDBControls::typedTextReachesFieldOnLeaveAndPost() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Edit();
    f.title->setFocus();
    // Selecting all first makes the typed "Aliens" replace "Alien" rather than add to it.
    f.title->selectAll();
    QTest::keyClicks(f.title, QStringLiteral("Aliens"));
    QCOMPARE(f.value("Title"), QStringLiteral("Alien")); // not yet: the control still has it
    f.notes->setFocus();
    QCOMPARE(f.value("Title"), QStringLiteral("Aliens"));
    // Ctrl+End puts the caret after the last character of the memo.
    QTest::keyClick(f.notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.notes, QStringLiteral(" Seen twice."));
    f.query->Post(); // asks the controls for typed text first
    QCOMPARE(f.query->State(), TDataSetState::dsBrowse);
    // Closing and reopening rereads the table, which shows that Post really stored both values.
    f.query->Close();
    f.query->Open();
    QCOMPARE(f.value("Title"), QStringLiteral("Aliens"));
    QCOMPARE(f.value("Notes"), QStringLiteral("A classic. Seen twice."));
    QCOMPARE(f.notes->Text(), QStringLiteral("A classic. Seen twice."));
}

// Each size equals the field's size and the table column's width.
void TestDBControls::stringFieldRefusesPastSize_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("size");
    QTest::newRow("edit box, Title 10") << "DBEdit1" << 10;
    QTest::newRow("combo box, Format 6") << "DBEdit2" << 6;
    QTest::newRow("edit box, Name 20") << "DBEdit5" << 20;
}

// A new record starts empty, so the whole size is free. For Title, 15 typed w's leave 10, and
// pasting "more" into the full box adds nothing. UpdateData then writes exactly the size to the
// field.
void TestDBControls::stringFieldRefusesPastSize() {
    QFETCH(QString, control);
    QFETCH(int, size);
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Insert();
    auto* widget = f.form->findChild<QWidget*>(control);
    auto* data = dynamic_cast<TDBControl*>(widget);
    // Name sits on the hidden sheet, so its sheet must be active before it can take the focus.
    f.pages->SetActivePage(qobject_cast<TTabSheet*>(widget->parentWidget()));
    widget->setFocus();
    QTest::keyClicks(widget, QString(size + 5, QLatin1Char('w')));
    QCOMPARE(data->Text(), QString(size, QLatin1Char('w')));
    QApplication::clipboard()->setText(QStringLiteral("more"));
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(data->Text().size(), size);
    data->UpdateData();
    QCOMPARE(data->Field()->AsString(), QString(size, QLatin1Char('w')));
}

// Only the first line of the arriving text is kept. NUL and other control characters are dropped,
// and a tab becomes a space. The size is counted in code points, and a character made of several
// code points is kept or dropped whole. Example: "Alien" leaves 5 of Title's 10, so "1234" plus
// the clapper is exactly 10 and fits. "1234" plus e and a combining accent would need 11, so the
// accented letter is dropped and "Alien1234" is shown.
void TestDBControls::oneLineOfPlainTextArrives_data() {
    // One code point stored as two UTF-16 units, so the rows that contain it separate counting
    // code points from counting units.
    const QString clapper = QStringLiteral("\U0001F3AC");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("shown");
    // Title "Alien" of size 10, Format "DVD" of size 6; the text arrives at the end.
    QTest::newRow("edit: line feed") << "DBEdit1"
                                     << "x\ny"
                                     << "Alienx";
    QTest::newRow("edit: CR LF") << "DBEdit1"
                                 << "x\r\ny"
                                 << "Alienx";
    QTest::newRow("edit: paragraph separator") << "DBEdit1"
                                               << "x\u2029y"
                                               << "Alienx";
    QTest::newRow("edit: line break first") << "DBEdit1"
                                            << "\nx"
                                            << "Alien";
    // The explicit length of 3 keeps the NUL inside the string; without it the text would end at
    // the NUL.
    QTest::newRow("edit: NUL") << "DBEdit1" << QString::fromLatin1("a\0b", 3) << "Alienab";
    QTest::newRow("edit: control characters")
        << "DBEdit1" << QStringView(u"\u0001a\u001b\u007f\u009fb").toString() << "Alienab";
    QTest::newRow("edit: tab") << "DBEdit1"
                               << "a\tb"
                               << "Aliena b";
    QTest::newRow("edit: emoji as the last character") << "DBEdit1"
                                                       << "1234" + clapper << "Alien1234" + clapper;
    QTest::newRow("edit: emoji past the size") << "DBEdit1"
                                               << "12345" + clapper << "Alien12345";
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
    // Three people joined by two zero-width joiners, five code points that make one shown
    // character. "Alien" plus these five is exactly 10.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("edit: accented letter as the last character")
        << "DBEdit1"
        << "123" + accented << "Alien123" + accented;
    QTest::newRow("edit: accented letter past the size") << "DBEdit1"
                                                         << "1234" + accented << "Alien1234";
    QTest::newRow("edit: joined emoji as the last characters")
        << "DBEdit1" << family << "Alien" + family;
    QTest::newRow("edit: joined emoji past the size") << "DBEdit1"
                                                      << "12" + family << "Alien12";
    // Format "DVD" leaves 3 of 6. So "-R" fits, "-x" plus one clapper fits while a second is
    // dropped, and the five-code-point family after "-" is dropped whole.
    QTest::newRow("combo: line feed") << "DBEdit2"
                                      << "-R\nx"
                                      << "DVD-R";
    QTest::newRow("combo: NUL") << "DBEdit2" << QString::fromLatin1("a\0b", 3) << "DVDab";
    QTest::newRow("combo: emoji as a character") << "DBEdit2"
                                                 << "-" + clapper + "x"
                                                 << "DVD-" + clapper + "x";
    QTest::newRow("combo: emoji past the size") << "DBEdit2"
                                                << "-x" + clapper + clapper << "DVD-x" + clapper;
    QTest::newRow("combo: joined emoji past the size") << "DBEdit2"
                                                       << "-" + family << "DVD-";
}

// Pasted, dropped or composed by an input method, the text is the same one line.
void TestDBControls::oneLineOfPlainTextArrives() {
    QFETCH(QString, control);
    QFETCH(QString, arriving);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.showAndActivate());
    auto* widget = f.form->findChild<QWidget*>(control);
    auto* data = dynamic_cast<TDBControl*>(widget);
    // A combo receives drops and input method events through its line edit, so those events go to
    // that edit rather than to the combo itself.
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    // The value before any change, which every Cancel must bring back.
    const QString stored = data->Text();

    // All three ways run against one fixture. Each round enters edit state and cancels at its end,
    // so each way starts from the stored value.
    for (const QString way : {"paste", "drop", "input method"}) {
        f.query->Edit();
        widget->setFocus();
        // End puts the caret after the stored text, so the text arrives at the end.
        QTest::keyClick(widget, Qt::Key_End);
        if (way == QLatin1String("paste")) {
            QApplication::clipboard()->setText(arriving);
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("drop")) {
            QMimeData dragged;
            dragged.setText(arriving);
            const QPoint end(edit->width() - 2, edit->height() / 2);
            // The drag enter comes before the drop, as in a real drag. The point is 2 pixels
            // inside the right edge, past the stored text.
            QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        } else {
            // A commit string with no preedit inserts the text as if an input method had finished
            // composing it.
            QInputMethodEvent composed;
            composed.setCommitString(arriving);
            QApplication::sendEvent(edit, &composed);
        }
        // The failure message names the way and the text actually shown.
        QVERIFY2(data->Text() == shown, qPrintable(way + ": " + data->Text()));
        data->UpdateData();
        // UpdateData must store what is shown, not the raw text that arrived.
        QVERIFY2(data->Field()->AsString() == shown, qPrintable(way));
        f.query->Cancel();
        QCOMPARE(data->Text(), stored);
    }
}

// The same text is delivered once by paste and once by drop.
void TestDBControls::memoTakesLinesOfPlainText_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("paste") << "paste";
    QTest::newRow("drop") << "drop";
}

// The memo keeps the lines and tabs that arrive; NUL and other control characters never reach
// the field, and a clipboard without text changes nothing.
void TestDBControls::memoTakesLinesOfPlainText() {
    QFETCH(QString, way);
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Edit();
    f.notes->setFocus();
    f.notes->moveCursor(QTextCursor::End);
    // The clipboard takes ownership of mime data passed to setMimeData. The drop branch keeps
    // ownership and deletes it after use.
    QMimeData* arriving = new QMimeData;
    // The length without the final terminator keeps the NUL inside the text when the string is
    // built.
    static const char16_t text[] = u"m1\r\nm2\u0000m3\u0001\tm4\u2029m5\u007f";
    arriving->setText(QString::fromUtf16(text, std::size(text) - 1));
    // HTML is offered as well; the expected text has no "not this", so the plain text is what
    // arrives.
    arriving->setHtml(QStringLiteral("<b>not this</b>"));
    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setMimeData(arriving);
        QTest::keyClick(f.notes, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Drag events of a text edit go to its viewport. The point near its bottom-right corner
        // lies after the last text.
        const QPoint end(f.notes->viewport()->width() - 2, f.notes->viewport()->height() - 2);
        QDragEnterEvent enter(end, Qt::CopyAction, arriving, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.notes->viewport(), &enter);
        QDropEvent drop(end, Qt::CopyAction, arriving, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.notes->viewport(), &drop);
        delete arriving;
    }
    // Traced: CR LF becomes one line feed, the NUL between m2 and m3 goes, U+0001 goes while the
    // tab stays, the paragraph separator becomes a line feed, and the final DEL goes. All of it
    // follows "A classic.".
    const QString shown = QStringLiteral("A classic.m1\nm2m3\tm4\nm5");
    QCOMPARE(f.notes->Text(), shown);
    f.notes->UpdateData();
    QCOMPARE(f.notes->Field()->AsString(), shown);

    // Data with only an image and no text; the clipboard owns it. Pasting it must leave the memo
    // as it was.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    QTest::keyClick(f.notes, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.notes->Text(), shown);
}

// A value that another program stored with a line break is shown whole and stays whole when
// text is typed after it.
void TestDBControls::storedTextStaysAsItWas() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Edit();
    // Set through the field, as another program's stored value would arrive, bypassing the
    // one-line rule for typed text.
    f.query->FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Ab\ncd"));
    QCOMPARE(f.title->Text(), QStringLiteral("Ab\ncd"));
    f.title->setFocus();
    QTest::keyClick(f.title, Qt::Key_End);
    QTest::keyClicks(f.title, QStringLiteral("ef"));
    QCOMPARE(f.title->Text(), QStringLiteral("Ab\ncdef"));
    // Pasted into the middle, only the line that arrives is cut.
    f.title->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    QTest::keyClick(f.title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.title->Text(), QStringLiteral("Axb\ncdef"));
    // Cancel discards the changed value, which was never posted.
    f.query->Cancel();
}

// A new record has a null Lent, shown as gray. Space then cycles only between checked and
// unchecked and never returns to gray. After the fourth press the box is unchecked, so the field
// holds False, not null.
void TestDBControls::checkBoxGrayedUntilClickedInEditState() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Insert();
    QCOMPARE(f.lent->checkState(), Qt::PartiallyChecked);
    f.lent->setFocus();
    QTest::keyClick(f.lent, Qt::Key_Space);
    QCOMPARE(f.lent->checkState(), Qt::Checked);
    QTest::keyClick(f.lent, Qt::Key_Space);
    QCOMPARE(f.lent->checkState(), Qt::Unchecked);
    QTest::keyClick(f.lent, Qt::Key_Space);
    QCOMPARE(f.lent->checkState(), Qt::Checked);
    QTest::keyClick(f.lent, Qt::Key_Space);
    f.lent->UpdateData();
    QCOMPARE(f.value("Lent"), QStringLiteral("False"));
    QVERIFY(!f.query->FieldByName(QStringLiteral("Lent")).IsNull());
}

// No window is shown here; values set from code must still not count as the user's edits.
void TestDBControls::loadedValuesAreNotUserEdits() {
    Fixture f;
    f.query->Edit();
    // The items do not contain "DVD", and the combo still shows the stored text.
    f.format->Items().AddStrings(TStrings({"LP", "CD"}));
    f.query->FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Zulu"));
    QCOMPARE(f.title->Text(), QStringLiteral("Zulu"));
    QCOMPARE(f.format->Text(), QStringLiteral("DVD"));
    for (TDBControl* control :
         std::initializer_list<TDBControl*>{f.title, f.format, f.lent, f.notes})
        QVERIFY2(!control->Modified(), qPrintable(control->Widget()->objectName()));
    // So a later program change to the field is not overwritten from the control.
    f.query->FieldByName(QStringLiteral("Format")).SetAsString(QStringLiteral("VHS"));
    // Format is not Modified, so UpdateData writes nothing and the value set from code, "VHS",
    // survives.
    f.format->UpdateData();
    QCOMPARE(f.value("Format"), QStringLiteral("VHS"));
}

// Cancel must also clear the Modified flag and make the edit read-only again, as in browse state.
void TestDBControls::cancelShowsTheRecordAgain() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Edit();
    f.title->setFocus();
    QTest::keyClicks(f.title, QStringLiteral("xx"));
    QVERIFY(f.title->Modified());
    f.query->Cancel();
    QCOMPARE(f.title->Text(), QStringLiteral("Alien"));
    QVERIFY(!f.title->Modified());
    QVERIFY(f.title->isReadOnly());
}

// A control bound while its record cannot be read shows nothing of it, and once the record can
// be read takes the user's typing as changes again.
void TestDBControls::unreadableFieldLeavesTypingTracked() {
    // The record is moved while the controls are disabled, so the controls read it only when they
    // are enabled again.
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->DisableControls();
    f.query->Next(); // read once the controls are enabled
    {
        // The failure object lives only within this block, so the later reads work again.
        const DiskFailure failure(DiskFault::IoError, 1);
        // Binding tries to read the field and fails with the engine error. The control must not be
        // left treating its own text as unchanged.
        QVERIFY_THROWS_EXCEPTION(EDBEngineError, f.title->SetDataField(QStringLiteral("Title")));
    }
    f.query->EnableControls();
    QCOMPARE(f.title->Text(), QStringLiteral("Brazil"));
    f.query->Edit();
    f.title->setFocus();
    // The typed "xx" goes in before "Brazil", which gives the posted "xxBrazil".
    QTest::keyClicks(f.title, QStringLiteral("xx"));
    QVERIFY(f.title->Modified());
    f.query->Post();
    QCOMPARE(f.value("Title"), QStringLiteral("xxBrazil"));
}

// The items are kept sorted as they are added. The lookup ignores case: "cd" finds "CD" at index
// 3. Clearing the items leaves the text and the Modified flag untouched.
void TestDBControls::comboItemsSortedAndClearKeepsText() {
    Fixture f;
    f.query->Edit();
    f.format->Items().AddStrings(TStrings({"VHS", "dvd-r", "Blu-ray", "CD", "blu-ray"}));
    f.format->Items().Add(QStringLiteral("Amiga"));
    QCOMPARE(f.format->Items().ToStringList(),
             QStringList({"Amiga", "Blu-ray", "blu-ray", "CD", "dvd-r", "VHS"}));
    QCOMPARE(f.format->Text(), QStringLiteral("DVD"));
    QCOMPARE(f.format->Items().IndexOf(QStringLiteral("cd")), 3);
    f.format->Items().Clear();
    QCOMPARE(f.format->Items().Count(), 0);
    QCOMPARE(f.format->Text(), QStringLiteral("DVD"));
    QVERIFY(!f.format->Modified());
}

void TestDBControls::comboItemsInTheUsersAlphabet_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("de_DE umlauts")
        << "de_DE" << QStringList{"Zeta", "Über", "Ärger", "zebra", "Apfel", "Ofen", "Öl"}
        << QStringList{"Apfel", "Ärger", "Ofen", "Öl", "Über", "zebra", "Zeta"};
    QTest::newRow("tr_TR dotted and dotless i")
        << "tr_TR" << QStringList{"Jale", "İzmir", "ılık", "incir", "Irmak", "Hasan"}
        << QStringList{"Hasan", "ılık", "Irmak", "incir", "İzmir", "Jale"};
    QTest::newRow("en_GB accents") << "en_GB" << QStringList{"Zoë", "Émile", "eagle", "Eve"}
                                   << QStringList{"eagle", "Émile", "Eve", "Zoë"};
    // Case decides only between items that are otherwise equal; in these rows the capitalised item
    // comes first.
    QTest::newRow("de_DE letter case only between equal items")
        << "de_DE" << QStringList{"dvd", "Blu-ray", "DVD", "blu-ray"}
        << QStringList{"Blu-ray", "blu-ray", "DVD", "dvd"};
    QTest::newRow("C by character codes") << "C" << QStringList{"Zeta", "Ärger", "apfel", "Über"}
                                          << QStringList{"apfel", "Zeta", "Ärger", "Über"};
}

// Filled item by item, all at once, or sorted afterwards: the same order.
void TestDBControls::comboItemsInTheUsersAlphabet() {
    QFETCH(QString, locale);
    QFETCH(QStringList, items);
    // The guard resets the default locale to C even when a QTEST fails and returns early.
    QLocale::setDefault(QLocale(locale));
    const auto backToC = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    // Combos without a parent or data source are enough here, since only the items are checked.
    TDBComboBox oneByOne(QStringLiteral("OneByOne"), nullptr);
    oneByOne.SetSorted(true);
    for (const QString& item : items)
        oneByOne.Items().Add(item);
    QTEST(oneByOne.Items().ToStringList(), "sorted");
    TDBComboBox allAtOnce(QStringLiteral("AllAtOnce"), nullptr);
    allAtOnce.SetSorted(true);
    allAtOnce.Items().AddStrings(TStrings(items));
    QTEST(allAtOnce.Items().ToStringList(), "sorted");
    TDBComboBox sortedLater(QStringLiteral("SortedLater"), nullptr);
    sortedLater.Items().AddStrings(TStrings(items));
    // Unsorted, the items keep their insertion order until SetSorted(true) sorts the ones already
    // there.
    QCOMPARE(sortedLater.Items().ToStringList(), items);
    sortedLater.SetSorted(true);
    QTEST(sortedLater.Items().ToStringList(), "sorted");
}

void TestDBControls::comboKeepsTextAsTyped() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.format->Items().AddStrings(TStrings({"VHS", "DVD"}));
    f.query->Edit();
    // Stores lowercase "dvd", which differs from the item "DVD" only in case, and posts it, so the
    // query is in browse state again.
    f.query->FieldByName(QStringLiteral("Format")).SetAsString(QStringLiteral("dvd"));
    f.query->Post();

    // Outside edit state neither Return nor leaving turns the text into the item "DVD".
    f.format->setFocus();
    QTest::keyClick(f.format, Qt::Key_Return);
    f.title->setFocus();
    QCOMPARE(f.format->Text(), QStringLiteral("dvd"));

    // Typed text is neither completed from the items nor matched to one without regard to case.
    f.query->Edit();
    // Each pair is what is typed and what must be stored: "v" is not completed to "VHS", and "vhs"
    // is not replaced by "VHS".
    const QList<std::pair<QString, QString>> typed = {{"v", "v"}, {"DVD", "DVD"}, {"vhs", "vhs"}};
    for (const auto& [keys, stored] : typed) {
        f.format->setFocus();
        f.format->lineEdit()->selectAll();
        QTest::keyClicks(f.format, keys);
        QCOMPARE(f.format->Text(), stored);
        // Leaving the combo in edit state writes its text to the field.
        f.title->setFocus();
        QCOMPARE(f.value("Format"), stored);
    }
    // Choosing from the list still works.
    f.format->setFocus();
    // Selecting the item's index in the list is what stores "VHS" here.
    f.format->setCurrentIndex(f.format->Items().IndexOf(QStringLiteral("VHS")));
    f.title->setFocus();
    QCOMPARE(f.value("Format"), QStringLiteral("VHS"));
    f.query->Cancel();
}

void TestDBControls::wheelChangesOnlyTheFocusedBox() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.format->Items().AddStrings(TStrings({"DVD", "VHS"}));
    f.query->Edit();
    f.title->setFocus();
    // One notch downward, an angle of -120, is sent to the combo without moving the focus.
    const auto turnWheel = [&f] {
        const QPointF inside(5, 5);
        QWheelEvent wheel(inside, f.format->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.format, &wheel);
    };

    // Over a box without the focus the wheel changes nothing and does not enter the box.
    turnWheel();
    QCOMPARE(f.format->Text(), QStringLiteral("DVD"));
    QVERIFY(f.title->hasFocus());

    // The box that has the focus takes the wheel in edit state.
    f.format->setFocus();
    turnWheel();
    // In edit state, with the items sorted, the notch moves from "DVD" to the next item, "VHS".
    QCOMPARE(f.format->Text(), QStringLiteral("VHS"));
    f.query->Cancel();
}

void TestDBControls::memoTakesMoreThanItsRecordSize() {
    // The table keeps 240 characters of a memo in the record and the rest beside it: the memo
    // limits nothing and the whole text is kept.
    Fixture f;
    QVERIFY(f.showAndActivate());
    // The record holds 240 characters of the memo, and the 300 typed below exceed that.
    QCOMPARE(f.notes->Field()->Size(), 240);
    f.query->Edit();
    f.notes->setFocus();
    f.notes->selectAll();
    // Selecting all first means the 300 characters replace the old note.
    const QString text = QString(300, QLatin1Char('n'));
    QTest::keyClicks(f.notes, text);
    QCOMPARE(f.notes->Text(), text);
    f.query->Post();
    f.query->Close();
    f.query->Open();
    QCOMPARE(f.value("Notes"), text);
}

// Name is required and left empty, so Post fails. The query then makes "Loans" active and puts the
// focus in Name, stays in insert state, and leaves the typed Title as it was.
void TestDBControls::failedPostFocusesFieldOnItsSheet() {
    Fixture f;
    QVERIFY(f.showAndActivate());
    f.query->Insert();
    f.title->setFocus();
    QTest::keyClicks(f.title, QStringLiteral("Heat"));
    QCOMPARE(f.pages->ActivePage()->objectName(), QStringLiteral("TabMain"));
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, f.query->Post());
    QCOMPARE(f.pages->ActivePage()->objectName(), QStringLiteral("TabLoans"));
    QCOMPARE(QApplication::focusWidget(), f.name);
    QCOMPARE(f.query->State(), TDataSetState::dsInsert);
    QCOMPARE(f.title->Text(), QStringLiteral("Heat"));
}

// The macro creates the application and runs every private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDBControls)
#include "tst_dbcontrols.moc"
