// The main window's commands when the database engine fails under them, in every edition: a lock
// held by another program for a moment, and each command meeting each kind of disk failure at
// each of its engine calls in turn. After every failure the message names the table file, the
// controls show the record at the set's position, Edit + Save stores every typed field in that
// record, no control stops marking the user's edits, and once the failure is gone the command
// works.
#include "Beep.h"
#include "FailingDisk.h"
#include "FindRecordDriver.h"
#include "OtherProgram.h"
#include "RecordCommandsFixture.h"
#include "RecordingPage.h"
#include "TClipboard.h"
#include "TDBCheckBox.h"
#include "TDataSource.h"
#include "TPrinter.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace ykew;
using namespace ykew::fixture;

Q_DECLARE_METATYPE(ykew::fixture::DiskFault)

namespace {

// The edition's program over Alpha, Bravo and Charlie, started and silent.
struct Program {
    AppFixture fixture;
    TMainWindow* window = nullptr;
    RecordingPage page{300};

    explicit Program(const TEditionDefinition& edition) : fixture(edition) {
        fixture.WriteTable(threeRecords(edition));
        window = &start(fixture);
    }
    ~Program() { Printer().SetOutputDevice(nullptr); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    const TEditionDefinition& edition() const { return fixture.Edition(); }
    int errorCount() const { return static_cast<int>(fixture.ShownErrors().size()); }
    TDataSetState state() const { return window->MainDataSource().State(); }
};

// What the twelve data controls show: a check box, its state.
QStringList screen(const TMainWindow& window) {
    QStringList texts;
    for (int number = 1; number <= 12; ++number) {
        if (const auto* box = window.DBEditAs<TDBCheckBox>(number))
            texts << QString::number(box->checkState());
        else
            texts << window.DBEdit(number)->Text();
    }
    return texts;
}

bool isCheckBox(const TEditionDefinition& edition, int number) {
    return edition.EditionControls.at(number - 1).controlClass == ControlClass::TDBCheckBox;
}

const EditionField& fieldNamed(const TEditionDefinition& edition, const QString& name) {
    for (const EditionField& field : edition.EditionFields)
        if (field.name == name)
            return field;
    qFatal("no field %s", qPrintable(name));
}

// The field of every control that takes typed text: edit boxes, lists and memos of text fields.
QList<EditionField> typedFields(const TEditionDefinition& edition) {
    QList<EditionField> fields;
    for (const EditionControl& control : edition.EditionControls) {
        const EditionField& field = fieldNamed(edition, control.dataField);
        if (control.controlClass != ControlClass::TDBCheckBox &&
            (field.kind == FieldKind::String || field.kind == FieldKind::Memo))
            fields << field;
    }
    return fields;
}

// Edit Record (unless a record is being edited already), a text typed into every control that
// takes text, Save Record: the record the controls showed, and no other, holds every typed text,
// and the controls show it.
void checkEditAndSave(Program& program) {
    TMainWindow& window = *program.window;
    const TEditionDefinition& edition = program.edition();
    const int errors = program.errorCount();
    const QList<QVariantMap> before = storedRecords(edition);
    const bool browsing = !window.IsEditing();
    const QStringList shownBefore = screen(window);
    if (browsing)
        command(window, "Edit");
    QCOMPARE(program.fixture.ShownErrors().mid(errors), QStringList());
    const bool inserting = program.state() == TDataSetState::dsInsert;
    // What Edit shows is what the save will compare and change.
    const QStringList shownAtEdit = screen(window);
    if (browsing)
        QCOMPARE(shownAtEdit, shownBefore);
    // New texts at every round, so that each save changes what it saves into.
    static int round = 0;
    ++round;
    QVariantMap typed;
    for (const EditionField& field : typedFields(edition)) {
        const QString text = QStringLiteral("%1 %2").arg(round).arg(field.name).left(field.size);
        typeInto(window, field.name, text);
        typed.insert(field.name, text);
    }
    command(window, "Save");
    QCOMPARE(program.fixture.ShownErrors().mid(errors), QStringList());
    QCOMPARE(program.state(), TDataSetState::dsBrowse);

    const QList<QVariantMap> after = storedRecords(edition);
    QList<QVariantMap> changedBefore;
    QList<QVariantMap> changedAfter;
    for (const QVariantMap& record : after)
        if (!before.contains(record))
            changedAfter << record;
    for (const QVariantMap& record : before)
        if (!after.contains(record))
            changedBefore << record;
    QCOMPARE(after.size(), before.size() + (inserting ? 1 : 0));
    QCOMPARE(changedAfter.size(), 1);
    QCOMPARE(changedBefore.size(), inserting ? 0 : 1);
    for (auto entry = typed.cbegin(); entry != typed.cend(); ++entry)
        QCOMPARE(changedAfter[0].value(entry.key()).toString(), entry.value().toString());
    if (browsing && !inserting) {
        // The record changed is the one the controls showed when the edit began.
        for (int number = 1; number <= 12; ++number)
            if (!isCheckBox(edition, number))
                QCOMPARE(changedBefore[0].value(ShownField(edition, number)).toString(),
                         shownAtEdit[number - 1]);
    }
    for (int number = 1; number <= 12; ++number) {
        const QString field = ShownField(edition, number);
        if (typed.contains(field))
            QCOMPARE(window.DBEdit(number)->Text(), typed.value(field).toString());
    }
}

// One command of the fault table: the steps that lead to it, the command, what it leaves when it
// works (given what the controls showed before it) and, for a command that does its work also
// when the engine fails under it, what it leaves then; any other command changes nothing.
struct Command {
    QString name;
    std::function<void(Program&)> setup;
    std::function<void(Program&)> run;
    std::function<void(Program&, const QStringList& shownBefore)> checkDone;
    std::function<void(Program&)> checkDoneDespiteFailure = {};
};

void shows(Program& program, const QString& first, TDataSetState state) {
    QCOMPARE(shown(*program.window), first);
    QCOMPARE(program.state(), state);
}

const QList<Command>& commands() {
    using S = TDataSetState;
    const auto next = [](Program& p) { command(*p.window, "Next"); };
    const auto editBravo = [](Program& p) {
        command(*p.window, "Next");
        command(*p.window, "Edit");
    };
    const auto editBravoTyped = [](Program& p) {
        command(*p.window, "Next");
        command(*p.window, "Edit");
        typeInto(*p.window, ShownField(p.edition(), 1), "Typed");
    };
    const auto run = [](const char* name) {
        return [name](Program& p) { command(*p.window, name); };
    };
    const auto leaves = [](const char* first, S state) {
        return [first, state](Program& p, const QStringList&) { shows(p, first, state); };
    };
    static const QList<Command> table = {
        {"First", next, run("First"), leaves("Alpha", S::dsBrowse)},
        {"Prior", next, run("Prev"), leaves("Alpha", S::dsBrowse)},
        {"Next", [](Program&) {}, run("Next"), leaves("Bravo", S::dsBrowse)},
        {"Last", [](Program&) {}, run("Last"), leaves("Charlie", S::dsBrowse)},
        {"Add", next, run("Add"), leaves("", S::dsInsert)},
        {"Edit", next, run("Edit"),
         [](Program& p, const QStringList& shownBefore) {
             QCOMPARE(p.state(), S::dsEdit);
             QCOMPARE(screen(*p.window), shownBefore);
         }},
        {"Save", editBravoTyped, run("Save"),
         [](Program& p, const QStringList&) {
             shows(p, "Typed", S::dsBrowse);
             QCOMPARE(stored(p.edition(), ShownField(p.edition(), 1)),
                      QStringList({"Alpha", "Typed", "Charlie"}));
         }},
        {"Save new",
         [](Program& p) {
             command(*p.window, "Next");
             command(*p.window, "Add");
             const QVariantMap required = RequiredFieldsFilled(p.edition());
             for (auto field = required.cbegin(); field != required.cend(); ++field)
                 typeInto(*p.window, field.key(), field.value().toString());
             typeInto(*p.window, ShownField(p.edition(), 1), "Typed");
         },
         run("Save"),
         [](Program& p, const QStringList&) {
             shows(p, "Typed", S::dsBrowse);
             QCOMPARE(stored(p.edition(), ShownField(p.edition(), 1)),
                      QStringList({"Alpha", "Bravo", "Charlie", "Typed"}));
         }},
        // Undo ends the edit whatever happens: the record as read at Edit stays shown.
        {"Undo", editBravoTyped, run("Undo"), leaves("Bravo", S::dsBrowse),
         [](Program& p) { shows(p, "Bravo", S::dsBrowse); }},
        {"Delete", editBravo, run("Delete"),
         [](Program& p, const QStringList&) {
             shows(p, "Charlie", S::dsBrowse);
             QCOMPARE(stored(p.edition(), ShownField(p.edition(), 1)),
                      QStringList({"Alpha", "Charlie"}));
         }},
        {"Find", [](Program&) {},
         [](Program& p) {
             EnterControl(*p.window, 1);
             QVERIFY(FindRecord(*p.window, TypeAndPress("Charlie")));
         },
         [](Program& p, const QStringList&) {
             shows(p, "Charlie", S::dsBrowse);
             QCOMPARE(PanelText(*p.window, 1), QString(" rec. 1 of 3"));
         }},
        {"Reset", run("Last"), run("Reset"), leaves("Alpha", S::dsBrowse)},
        {"Duplicate", next, run("Duplicate"),
         [](Program& p, const QStringList&) { QCOMPARE(p.state(), S::dsInsert); }},
        {"Copy",
         [](Program& p) {
             command(*p.window, "Next");
             EnterControl(*p.window, 1);
             p.window->DBEditAs<QLineEdit>(1)->selectAll();
         },
         run("Copy"),
         [](Program& p, const QStringList&) { QCOMPARE(Clipboard().AsText(), shown(*p.window)); }},
        {"Paste",
         [](Program& p) {
             command(*p.window, "Next");
             command(*p.window, "Edit");
             Clipboard().SetAsText("Pasted");
             EnterControl(*p.window, 1);
             p.window->DBEditAs<QLineEdit>(1)->selectAll();
         },
         run("Paste"), leaves("Pasted", S::dsEdit)},
        {"Print",
         [](Program& p) {
             command(*p.window, "Next");
             Printer().SetOutputDevice(&p.page);
         },
         run("Print"),
         [](Program& p, const QStringList&) {
             QStringList texts;
             for (const DrawnText& drawn : p.page.texts())
                 texts << drawn.text;
             QVERIFY2(texts.contains(shown(*p.window)), qPrintable(texts.join('|')));
         }},
    };
    return table;
}

// After a failed command: the one message names the table file, and nothing changed, or the set
// is closed (a reopen that failed leaves it so) and the controls are empty, or the command did
// what it does despite the failure.
void checkRefused(Program& program, const Command& command, int errorsBefore,
                  const QStringList& shownBefore, TDataSetState stateBefore) {
    const QStringList errors = program.fixture.ShownErrors().mid(errorsBefore);
    QCOMPARE(errors.size(), 1);
    const QString file = QDir::toNativeSeparators(tableFile(program.fixture));
    QVERIFY2(errors[0].contains(file), qPrintable(errors[0]));
    if (command.checkDoneDespiteFailure) {
        command.checkDoneDespiteFailure(program);
        return;
    }
    if (program.state() == TDataSetState::dsInactive) {
        for (int number = 1; number <= 12; ++number)
            if (!isCheckBox(program.edition(), number))
                QCOMPARE(program.window->DBEdit(number)->Text(), QString());
        return;
    }
    QCOMPARE(program.state(), stateBefore);
    QCOMPARE(screen(*program.window), shownBefore);
}

// Runs `command` again with the disk whole: no message, and it does what it does.
void checkWorksAgain(Program& program, const Command& command) {
    const int errors = program.errorCount();
    const QStringList shownBefore = screen(*program.window);
    command.run(program);
    QCOMPARE(program.fixture.ShownErrors().mid(errors), QStringList());
    command.checkDone(program, shownBefore);
}

// Another program commits a change that leaves every record as it was: every connection drops
// what it has read of the file, pages damaged in reading included.
void otherProgramWrites(const Program& program) {
    static int version = 0;
    OtherProgram(tableFile(program.fixture))
        .exec(QStringLiteral("PRAGMA user_version = %1").arg(++version));
}

} // namespace

class TestEngineFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void editAfterAMoveRefusedByALock_data() { AddEditionRows(); }
    void editAfterAMoveRefusedByALock();
    void everyCommandSurvivesEveryFailure_data();
    void everyCommandSurvivesEveryFailure();
};

void TestEngineFaults::initTestCase() {
    ProcessConfigHome();
    SetBeepSink([] {});
    FailingDisk::Instance();
    Printer().SetDefaultPrinterLookup([] { return QStringLiteral("Office"); });
}

void TestEngineFaults::cleanup() {
    FailingDisk::Instance().Heal();
    Printer().Abort();
    Printer().SetOutputDevice(nullptr);
    AppFixture(*AllEditions().first()).ClearUserSettings();
}

// Another program holds the table while Next Record reads: the move is refused with the lock's
// message and the first record stays on screen; once the lock ends, Edit and Save store both
// typed fields in that record.
void TestEngineFaults::editAfterAMoveRefusedByALock() {
    QFETCH(const TEditionDefinition*, edition);
    Program program(*edition);
    TMainWindow& window = *program.window;
    const QString file = tableFile(program.fixture);
    {
        OtherProgram other(file);
        other.exec("BEGIN EXCLUSIVE");
        command(window, "Next");
        other.exec("COMMIT");
    }
    QCOMPARE(program.fixture.ShownErrors(),
             QStringList(QStringLiteral("The table file '%1' is locked by another program "
                                        "(database is locked)")
                             .arg(QDir::toNativeSeparators(file))));
    QCOMPARE(shown(window), QString("Alpha"));

    command(window, "Edit");
    typeInto(window, ShownField(*edition, 1), "Typed 1");
    typeInto(window, ShownField(*edition, 2), "Typed 2");
    command(window, "Save");

    QCOMPARE(program.errorCount(), 1);
    QCOMPARE(stored(*edition, ShownField(*edition, 1)),
             QStringList({"Typed 1", "Bravo", "Charlie"}));
    QCOMPARE(stored(*edition, ShownField(*edition, 2)), QStringList({"Typed 2", "Two", "Three"}));
    command(window, "Next");
    QCOMPARE(shown(window), QString("Bravo"));
    checkEditAndSave(program);
}

void TestEngineFaults::everyCommandSurvivesEveryFailure_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<DiskFault>("fault");
    QTest::addColumn<bool>("otherWrote");
    for (const TEditionDefinition* edition : AllEditions())
        for (const Command& command : commands())
            for (DiskFault fault :
                 {DiskFault::Busy, DiskFault::IoError, DiskFault::DamagedPage, DiskFault::Full})
                for (bool otherWrote : {false, true})
                    // Pages are read only when the file is read afresh, which takes the same
                    // paths in every edition: two of them.
                    if (otherWrote ? edition->ProductCode == "RUX" || edition->ProductCode == "ZIT"
                                   : fault != DiskFault::DamagedPage)
                        QTest::addRow("%s %s %s%s", qPrintable(edition->ProductCode),
                                      qPrintable(command.name), qPrintable(DiskFaultName(fault)),
                                      otherWrote ? ", after another program's write" : "")
                            << edition << command.name << fault << otherWrote;
}

// Each engine call of the command fails in turn (that call and every later one of its kind),
// on a program started afresh, until the command runs through without meeting the failure.
void TestEngineFaults::everyCommandSurvivesEveryFailure() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, name);
    QFETCH(DiskFault, fault);
    QFETCH(bool, otherWrote);
    const Command& command =
        *std::find_if(commands().begin(), commands().end(),
                      [&](const Command& entry) { return entry.name == name; });
    for (int nth = 1;; ++nth) {
        QVERIFY2(nth < 1000, "the command never runs through");
        Program program(*edition);
        command.setup(program);
        // Then the command reads the file afresh, not from what the connection holds.
        if (otherWrote)
            otherProgramWrites(program);
        const int errorsBefore = program.errorCount();
        const QStringList shownBefore = screen(*program.window);
        const TDataSetState stateBefore = program.state();
        bool failed = false;
        {
            const DiskFailure failure(fault, nth);
            command.run(program);
            failed = FailingDisk::Instance().Failed();
        }
        const auto atCall = [&] {
            if (QTest::currentTestFailed())
                qWarning("  ... with the failure from engine call %d on", nth);
            return QTest::currentTestFailed();
        };
        if (failed && fault == DiskFault::DamagedPage)
            otherProgramWrites(program);
        if (failed && program.errorCount() > errorsBefore) {
            checkRefused(program, command, errorsBefore, shownBefore, stateBefore);
            if (atCall())
                return;
            // A refused save or delete keeps the record in edit state: it is saved after
            // the command has worked.
            if (!program.window->IsEditing()) {
                checkEditAndSave(program);
                if (atCall())
                    return;
            }
            // A command that did its work despite the failure has nothing left to do again.
            if (!command.checkDoneDespiteFailure) {
                checkWorksAgain(program, command);
                if (atCall())
                    return;
            }
        } else {
            command.checkDone(program, shownBefore);
            if (atCall())
                return;
        }
        checkEditAndSave(program);
        if (atCall() || !failed)
            return;
    }
}

QTEST_MAIN(TestEngineFaults)
#include "tst_enginefaults.moc"
