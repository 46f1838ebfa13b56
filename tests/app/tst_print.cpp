// Print Record across the five editions: the page's layout in device units at two resolutions,
// each row's caption beside its own field's value, the heading's font from one page to the
// next, printing while editing, an empty set, a closed query, the printer's refusals and a job
// that the printer queue refuses.
#include "GOXEdition.h"
#include "JUPEdition.h"
#include "MainWin.h"
#include "RUXEdition.h"
#include "RecordingPage.h"
#include "RecordingQueue.h"
#include "TButtons.h"
#include "TComCtrls.h"
#include "TDBControl.h"
#include "TField.h"
#include "TMenus.h"
#include "TPrinter.h"
#include "TQuery.h"
#include "TStdCtrls.h"
#include "VEFEdition.h"
#include "ZITEdition.h"
#include "app/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using namespace ykew;
using namespace ykew::fixture;

namespace {

const QDate sampleDate(2001, 2, 3);
const QString sampleMemo = QStringLiteral("first line\nsecond line");

// One line of the page: where its text starts and what it says.
struct Line {
    int x = 0;
    int top = 0;
    QString text;
    int pointSize = 0;
};

// The page as lines: pieces drawn on one baseline from one starting column join up again.
QList<Line> linesOf(RecordingPage& page) {
    std::map<std::pair<qreal, qreal>, Line> byStart; // (baseline, first x) -> line
    QList<std::pair<qreal, qreal>> order;
    for (const DrawnText& drawn : page.texts()) {
        // A line continued past its first piece belongs to the piece left of it on its baseline.
        std::pair<qreal, qreal> key{drawn.baseline.y(), drawn.baseline.x()};
        for (const auto& start : order)
            if (start.first == drawn.baseline.y() && start.second < drawn.baseline.x() &&
                (drawn.baseline.x() < 560 || start.second >= 560))
                key = start;
        auto found = byStart.find(key);
        if (found == byStart.end()) {
            const qreal top = drawn.baseline.y() - QFontMetricsF(drawn.font, &page).ascent();
            byStart[key] =
                Line{qRound(drawn.baseline.x()), qRound(top), drawn.text, drawn.font.pointSize()};
            order << key;
        } else {
            found->second.text += drawn.text;
        }
    }
    QList<Line> lines;
    for (const auto& key : order)
        lines << byStart[key];
    return lines;
}

// The text that starts at (x, top); empty when nothing is drawn there.
QString textAt(const QList<Line>& lines, int x, int top) {
    for (const Line& line : lines)
        if (line.x == x && line.top == top)
            return line.text;
    return {};
}

// Every line stands at the heading's place or in a row's caption or value column.
bool onlyHeadingAndRows(const QList<Line>& lines, int step) {
    for (const Line& line : lines) {
        const bool heading = line.x == 100 && line.top == 80;
        const int n = (line.top - 80) / step;
        const bool row =
            (line.x == 160 || line.x == 560) && n >= 1 && n <= 12 && line.top == 80 + n * step;
        if (!heading && !row)
            return false;
    }
    return true;
}

QString officePrinter() {
    return QStringLiteral("Office");
}

// A record with every field filled; its logical fields all `flag`.
QVariantMap fullRecord(const TEditionDefinition& edition, bool flag) {
    QVariantMap row;
    for (const EditionField& field : edition.EditionFields) {
        switch (field.kind) {
        case FieldKind::String:
            row[field.name] = QStringLiteral("%1 text").arg(field.name).left(field.size);
            break;
        case FieldKind::Boolean:
            row[field.name] = flag;
            break;
        case FieldKind::Date:
            row[field.name] = sampleDate;
            break;
        case FieldKind::Memo:
            row[field.name] = sampleMemo;
            break;
        case FieldKind::AutoInc:
            break;
        }
    }
    return row;
}

const EditionField& fieldOf(const TEditionDefinition& edition, const QString& name) {
    for (const EditionField& field : edition.EditionFields)
        if (field.name == name)
            return field;
    qFatal("no field %s", qPrintable(name));
}

// What row `number` shows beside its caption for a record made by fullRecord.
QString expectedValue(const TEditionDefinition& edition, int number, bool flag) {
    const EditionField& field = fieldOf(edition, edition.EditionControls.at(number - 1).dataField);
    switch (field.kind) {
    case FieldKind::String:
        return QStringLiteral("%1 text").arg(field.name).left(field.size);
    case FieldKind::Boolean:
        return flag ? QStringLiteral("True") : QStringLiteral("False");
    case FieldKind::Date:
        return QStringLiteral("2/3/2001"); // the test's locale is American English
    case FieldKind::Memo:
        return QStringLiteral("first line second line");
    case FieldKind::AutoInc:
        return QStringLiteral("1");
    }
    return {};
}

// The caption of row `number`: its label's, unless that label already named the row before.
QString expectedCaption(const TMainWindow& w, int number) {
    const QList<EditionControl>& controls = w.Edition().EditionControls;
    const QString label = controls.at(number - 1).label;
    if (number > 1 && controls.at(number - 2).label == label)
        return {};
    return w.Label(label)->Caption();
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void headingFontFromOnePageToTheNext();
    void rowsPairCaptionsWithTheirFields_data();
    void rowsPairCaptionsWithTheirFields();
    void zitSharesOneLabelForTwoChecks();
    void emptyFieldsAndEmptySet_data();
    void emptyFieldsAndEmptySet();
    void dateFollowsTheLocale();
    void printWhileEditing();
    void toPdf();
    void noDefaultPrinter();
    void failureMidPageLeavesThePrinterReady();
    void refusedJobIsReported();

private:
    // Starts `edition` over `rows`, with the browse set open and the captions stored.
    TMainWindow& start(const TEditionDefinition& edition, const QList<QVariantMap>& rows);
    QList<Line> print(TMainWindow& w, int dpi);

    std::unique_ptr<AppFixture> fixture_;
};

void TestPrint::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProcessConfigHome();
}

void TestPrint::init() {
    Printer().SetDefaultPrinterLookup(officePrinter);
}

void TestPrint::cleanup() {
    fixture_.reset();
    Printer().Abort();
    Printer().SetOutputDevice(nullptr);
    Printer().SetOutputFile(QString(), 0);
    Printer().SetDefaultPrinterLookup({});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TMainWindow& TestPrint::start(const TEditionDefinition& edition, const QList<QVariantMap>& rows) {
    fixture_ = std::make_unique<AppFixture>(edition);
    fixture_->ClearUserSettings();
    fixture_->WriteTable(rows);
    fixture_->WriteDataFile(QString());
    TMainWindow& w = fixture_->Start();
    EnsureBrowseSetOpen(w);
    return w;
}

QList<Line> TestPrint::print(TMainWindow& w, int dpi) {
    RecordingPage page(dpi);
    Printer().SetOutputDevice(&page);
    QTest::mouseClick(w.SpeedButton(15), Qt::LeftButton);
    Printer().SetOutputDevice(nullptr);
    return linesOf(page);
}

void TestPrint::headingFontFromOnePageToTheNext() {
    TMainWindow& w = start(RUXEdition(), {fullRecord(RUXEdition(), true)});
    // As a fresh program's printer has it.
    Printer().Canvas().Font().SetSize(8);
    const QList<Line> first = print(w, 300);
    RecordingPage page(300);
    Printer().SetOutputDevice(&page);
    w.MenuItem(QStringLiteral("PrintRecord1"))->Action()->trigger();
    Printer().SetOutputDevice(nullptr);
    const QList<Line> second = linesOf(page);

    QCOMPARE(first.value(0).text, QStringLiteral("RUX Record"));
    QCOMPARE(first.value(0).pointSize, 8);
    QCOMPARE(second.value(0).text, QStringLiteral("RUX Record"));
    QCOMPARE(second.value(0).pointSize, 10);
    QCOMPARE(first.value(1).pointSize, 10);
    // The heading's top stays at 80 whatever its size.
    QCOMPARE(first.value(0).top, 80);
    QCOMPARE(second.value(0).top, 80);
    QVERIFY(fixture_->ShownErrors().isEmpty());
}

void TestPrint::rowsPairCaptionsWithTheirFields_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("flag");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::addRow("%s 300 dpi", code.constData()) << edition << 300 << true;
        QTest::addRow("%s 600 dpi", code.constData()) << edition << 600 << false;
    }
}

void TestPrint::rowsPairCaptionsWithTheirFields() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(int, dpi);
    QFETCH(bool, flag);
    TMainWindow& w = start(*edition, {fullRecord(*edition, flag)});
    const QString info = w.StatusBar()->Panels()[0].Text();
    const QString counter = w.StatusBar()->Panels()[1].Text();
    const TDataSetState state = w.MainQuery().State();

    const QList<Line> lines = print(w, dpi);

    QCOMPARE(lines.value(0).text, edition->PrintHeading);
    QCOMPARE(lines.value(0).x, 100);
    QCOMPARE(lines.value(0).top, 80);
    const int step = dpi == 300 ? 72 : 113;
    QVERIFY(onlyHeadingAndRows(lines, step));
    for (int n = 1; n <= 12; ++n) {
        const int y = 80 + n * step;
        QCOMPARE(textAt(lines, 160, y), expectedCaption(w, n));
        QCOMPARE(textAt(lines, 560, y), expectedValue(*edition, n, flag));
    }
    QCOMPARE(80 + 12 * step, dpi == 300 ? 944 : 1436);
    for (const Line& line : lines.mid(1))
        QCOMPARE(line.pointSize, 10);

    // A field no control shows never reaches the page.
    for (const EditionField& field : edition->EditionFields) {
        const bool shown =
            std::any_of(edition->EditionControls.begin(), edition->EditionControls.end(),
                        [&](const EditionControl& c) { return c.dataField == field.name; });
        if (!shown && field.kind == FieldKind::String)
            for (const Line& line : lines)
                QVERIFY2(!line.text.contains(field.name), qPrintable(field.name));
    }
    // Nothing else changes.
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), info);
    QCOMPARE(w.StatusBar()->Panels()[1].Text(), counter);
    QCOMPARE(w.MainQuery().State(), state);
    QVERIFY(!Printer().Printing());
    QVERIFY(fixture_->ShownErrors().isEmpty());
}

void TestPrint::zitSharesOneLabelForTwoChecks() {
    QVariantMap row = fullRecord(ZITEdition(), true);
    row[QStringLiteral("Business")] = false;
    TMainWindow& w = start(ZITEdition(), {row});
    QCOMPARE(w.State().LabelCaptions[6], QString());
    const QList<Line> lines = print(w, 300);
    const int row6 = 80 + 6 * 72;
    const int row7 = 80 + 7 * 72;
    QCOMPARE(textAt(lines, 160, row6), QStringLiteral("Type :"));
    QCOMPARE(textAt(lines, 560, row6), QStringLiteral("True"));
    QCOMPARE(textAt(lines, 160, row7), QString());
    QCOMPARE(textAt(lines, 560, row7), QStringLiteral("False"));
}

void TestPrint::emptyFieldsAndEmptySet_data() {
    QTest::addColumn<const TEditionDefinition*>("edition");
    QTest::addColumn<QString>("kind");
    for (const TEditionDefinition* edition : AllEditions()) {
        const QByteArray code = edition->ProductCode.toLatin1();
        QTest::addRow("%s empty record", code.constData()) << edition << QStringLiteral("record");
        QTest::addRow("%s empty set", code.constData()) << edition << QStringLiteral("set");
    }
    // A query whose table failed to open at start prints the same page.
    QTest::newRow("GOX closed query") << &GOXEdition() << QStringLiteral("closed");
}

// Empty fields, a set with no record and a closed query print the heading and captions only.
void TestPrint::emptyFieldsAndEmptySet() {
    QFETCH(const TEditionDefinition*, edition);
    QFETCH(QString, kind);
    QList<QVariantMap> rows;
    if (kind == QLatin1String("record"))
        rows << QVariantMap();
    else if (kind == QLatin1String("closed"))
        rows << fullRecord(*edition, true);
    TMainWindow& w = start(*edition, rows);
    if (kind == QLatin1String("closed"))
        w.MainQuery().Close();
    QCOMPARE(w.MainQuery().IsEmpty(), kind != QLatin1String("record"));

    const QList<Line> lines = print(w, 600);
    QCOMPARE(lines.value(0).text, edition->PrintHeading);
    QVERIFY(onlyHeadingAndRows(lines, 113));
    for (int n = 1; n <= 12; ++n) {
        const int y = 80 + n * 113;
        QCOMPARE(textAt(lines, 160, y), expectedCaption(w, n));
        // An auto-increment number is the one value an empty record still has.
        if (fieldOf(*edition, w.DBEdit(n)->DataField()).kind != FieldKind::AutoInc ||
            kind != QLatin1String("record"))
            QCOMPARE(textAt(lines, 560, y), QString());
    }
    QVERIFY(fixture_->ShownErrors().isEmpty());
}

void TestPrint::dateFollowsTheLocale() {
    TMainWindow& w = start(RUXEdition(), {fullRecord(RUXEdition(), true)});
    int dateRow = 0;
    for (int n = 1; n <= 12; ++n)
        if (fieldOf(RUXEdition(), w.DBEdit(n)->DataField()).kind == FieldKind::Date)
            dateRow = n;
    QVERIFY(dateRow > 0);
    const int y = 80 + dateRow * 72;
    QCOMPARE(textAt(print(w, 300), 560, y), QStringLiteral("2/3/2001"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(textAt(print(w, 300), 560, y), QStringLiteral("03.02.2001"));
}

// The fields' values print; text still being typed does not, and the edit goes on.
void TestPrint::printWhileEditing() {
    TMainWindow& w = start(RUXEdition(), {fullRecord(RUXEdition(), true)});
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.MainQuery().Edit();
    TDBControl* first = w.DBEdit(1);
    TDBControl* second = w.DBEdit(2);
    second->SetFocus();
    QTest::keyClick(second->Widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(second->Widget(), QStringLiteral("Left behind"));
    first->SetFocus(); // leaving the second control writes its text into the field
    QTest::keyClick(first->Widget(), Qt::Key_End);
    QTest::keyClicks(first->Widget(), QStringLiteral(" typing"));

    const QList<Line> lines = print(w, 300);
    QCOMPARE(textAt(lines, 560, 152), expectedValue(RUXEdition(), 1, true));
    QCOMPARE(textAt(lines, 560, 224), QStringLiteral("Left behind"));
    QVERIFY(w.IsEditing());
    QCOMPARE(first->Text(), expectedValue(RUXEdition(), 1, true) + QStringLiteral(" typing"));
    QCOMPARE(QApplication::focusWidget(), first->Widget());
    QVERIFY(fixture_->ShownErrors().isEmpty());
    w.MainQuery().Cancel();
}

void TestPrint::toPdf() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.pdf"));
    TMainWindow& w = start(JUPEdition(), {fullRecord(JUPEdition(), true)});
    Printer().SetOutputFile(path, 600);
    QTest::mouseClick(w.SpeedButton(15), Qt::LeftButton);
    Printer().SetOutputFile(QString(), 0);
    QVERIFY(fixture_->ShownErrors().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
}

void TestPrint::noDefaultPrinter() {
    TMainWindow& w = start(VEFEdition(), {fullRecord(VEFEdition(), true)});
    Printer().SetDefaultPrinterLookup([] { return QString(); });
    QVERIFY(print(w, 300).isEmpty());
    QCOMPARE(fixture_->ShownErrors(),
             QStringList{QStringLiteral("There is no default printer currently selected")});
    QVERIFY(!Printer().Printing());

    Printer().SetDefaultPrinterLookup(officePrinter);
    QCOMPARE(print(w, 300).value(0).text, QStringLiteral("VEF Record"));
    QCOMPARE(fixture_->ShownErrors().size(), 1);
}

// A failure after the page has begun drops the page and lets the next print through.
void TestPrint::failureMidPageLeavesThePrinterReady() {
    TMainWindow& w = start(RUXEdition(), {fullRecord(RUXEdition(), true)});
    const QString field = w.DBEdit(3)->DataField();
    w.DBEdit(3)->SetDataField(QStringLiteral("Missing"));
    QVERIFY(print(w, 300).isEmpty());
    QCOMPARE(fixture_->ShownErrors(), QStringList{QStringLiteral("Field 'Missing' not found")});
    QVERIFY(!Printer().Printing());

    w.DBEdit(3)->SetDataField(field);
    const QList<Line> lines = print(w, 300);
    QCOMPARE(textAt(lines, 560, 80 + 3 * 72), expectedValue(RUXEdition(), 3, true));
    QCOMPARE(fixture_->ShownErrors().size(), 1);
}

// A queue that does not accept jobs: the user is told which printer refused the page and why.
void TestPrint::refusedJobIsReported() {
    TMainWindow& w = start(ZITEdition(), {fullRecord(ZITEdition(), true)});
    const QString info = w.StatusBar()->Panels()[0].Text();
    const QString counter = w.StatusBar()->Panels()[1].Text();
    RecordingQueue queue(Printer());
    queue.Answer(QStringLiteral("Destination \"Office\" is not accepting jobs."));
    QTest::mouseClick(w.SpeedButton(15), Qt::LeftButton);
    QCOMPARE(queue.Jobs().size(), 1);
    QCOMPARE(fixture_->ShownErrors(),
             QStringList{QStringLiteral("The printer Office did not accept the print job: "
                                        "Destination \"Office\" is not accepting jobs.")});
    QVERIFY(!Printer().Printing());
    QCOMPARE(w.StatusBar()->Panels()[0].Text(), info);
    QCOMPARE(w.StatusBar()->Panels()[1].Text(), counter);

    // Accepting jobs again, the queue takes the next page and nothing more is shown.
    queue.Answer(QString());
    w.MenuItem(QStringLiteral("PrintRecord1"))->Action()->trigger();
    QCOMPARE(queue.Jobs().size(), 2);
    QCOMPARE(fixture_->ShownErrors().size(), 1);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
