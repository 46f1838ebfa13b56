// The data set's record operations on a real table: the BOF/EOF rules, insert position, post,
// cancel, delete and the field values.
#include "DatabaseError.h"
#include "DatabaseFixture.h"

#include <QDate>
#include <QLocale>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// Creates table "rux" with the sample columns and one row per title, then opens "select * from
// rux" on it. The flag rows expect the records to come back in the order the titles were given.
std::unique_ptr<TQuery> OpenSample(DatabaseFixture& db, const QStringList& titles) {
    createTable(db.dir(), QStringLiteral("rux"), sampleColumns(), sampleRows(titles));
    auto query = db.query(QStringLiteral("select * from rux"));
    query->Open();
    return query;
}

// The flag rows expect an empty string here when the set has no records.
QString Current(TQuery& query) {
    return query.FieldByName(QStringLiteral("Title")).AsString();
}

} // namespace

class TestDataSet : public QObject {
    Q_OBJECT

private slots:
    // Set once for the whole test case; the asString rows expect US month/day/year text such as
    // "7/14/2023".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void flags_data();
    void flags();
    void closedSetHasBothFlags();
    void insertGoesInFrontOfCurrentRecord();
    void cancelOfInsertRestoresPreviousRecord();
    void deleteMakesNeighbourCurrent();
    void editOnEmptySetInserts();
    void moveWhileEditingPostsFirst();
    void autoIncrementFilledOnInsert();
    void engineRefusalKeepsTheRecord();
    void closedAndBrowseRefusals();
    void asString_data();
    void asString();
    void stringFieldKeepsSize();
    void invalidTextRaises();
};

// Operations: N Next, P Prior, F First, L Last, I Insert, E Edit, S Post, C Cancel, D Delete.
void TestDataSet::flags_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("operations");
    QTest::addColumn<bool>("bof");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<QString>("current");

    const QStringList abc{"A", "B", "C"};
    // On opening, the first record is current and BOF is already set.
    QTest::newRow("open") << abc << "" << true << false << "A";
    QTest::newRow("next") << abc << "N" << false << false << "B";
    QTest::newRow("next to last") << abc << "NN" << false << false << "C";
    // Worked case: the first N moves to B, the second to C, and the third finds no later record,
    // so EOF is set and C stays current.
    QTest::newRow("next past last") << abc << "NNN" << false << true << "C";
    QTest::newRow("next while eof") << abc << "NNNN" << false << true << "C";
    // Prior from EOF moves back one record, to B, and clears EOF.
    QTest::newRow("prior from eof moves") << abc << "NNNP" << false << false << "B";
    QTest::newRow("prior at open does nothing") << abc << "P" << true << false << "A";
    QTest::newRow("prior back to first") << abc << "NP" << false << false << "A";
    // In NPP, the first P reaches A with BOF still clear; only the second P, which finds no
    // earlier record, sets BOF.
    QTest::newRow("second prior sets bof") << abc << "NPP" << true << false << "A";
    QTest::newRow("first after prior") << abc << "NPF" << true << false << "A";
    // Last sets EOF at once, without a further Next; in the same way, First sets BOF.
    QTest::newRow("last") << abc << "L" << false << true << "C";
    QTest::newRow("next after last") << abc << "LN" << false << true << "C";
    QTest::newRow("prior after last") << abc << "LP" << false << false << "B";
    QTest::newRow("first after last") << abc << "LF" << true << false << "A";
    QTest::newRow("last after next to last") << abc << "NNL" << false << true << "C";
    // Post and Cancel both leave the flags clear, even after Last had set EOF.
    QTest::newRow("post clears flags") << abc << "LES" << false << false << "C";
    QTest::newRow("cancel edit clears flags") << abc << "ESC" << false << false << "A";
    QTest::newRow("cancel insert clears flags") << abc << "IC" << false << false << "A";
    // Delete on a record being edited removes it. The next record becomes current (A gives B, B
    // gives C), or the one before when the last record goes (C gives B).
    QTest::newRow("delete first") << abc << "ED" << false << false << "B";
    QTest::newRow("delete last") << abc << "LED" << false << false << "B";
    QTest::newRow("delete middle") << abc << "NED" << false << false << "C";

    const QStringList one{"A"};
    QTest::newRow("one: open") << one << "" << true << false << "A";
    // With one record, Next finds nothing, so only EOF is set and A stays current.
    QTest::newRow("one: next") << one << "N" << false << true << "A";
    QTest::newRow("one: next prior") << one << "NP" << true << false << "A";
    QTest::newRow("one: last first") << one << "LF" << true << false << "A";
    // Deleting the only record sets both flags and leaves no title to read.
    QTest::newRow("one: delete empties") << one << "ED" << true << true << "";

    const QStringList none;
    // An empty set has both flags from the start, and moves or a cancelled insert leave them that
    // way.
    QTest::newRow("empty: open") << none << "" << true << true << "";
    QTest::newRow("empty: moves") << none << "NPFLN" << true << true << "";
    QTest::newRow("empty: insert cancel") << none << "IC" << true << true << "";
}

void TestDataSet::flags() {
    QFETCH(QStringList, titles);
    QFETCH(QString, operations);
    DatabaseFixture db;
    auto query = OpenSample(db, titles);
    // Letters outside the listed operations match no case and are skipped.
    for (const QChar op : operations) {
        switch (op.toLatin1()) {
        case 'N':
            query->Next();
            break;
        case 'P':
            query->Prior();
            break;
        case 'F':
            query->First();
            break;
        case 'L':
            query->Last();
            break;
        case 'I':
            query->Insert();
            break;
        case 'E':
            query->Edit();
            break;
        case 'S':
            query->Post();
            break;
        case 'C':
            query->Cancel();
            break;
        case 'D':
            query->Delete();
            break;
        }
    }
    QTEST(query->BOF(), "bof");
    QTEST(query->EOF(), "eof");
    QTEST(Current(*query), "current");
    // Every row must end in browse, so each sequence finishes with no pending edit or insert.
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
}

// Closing sets both flags, reports the set as empty and refuses changes. Reading Title on the
// closed set gives an empty string rather than the last value.
void TestDataSet::closedSetHasBothFlags() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B"});
    query->Next();
    query->Close();
    QVERIFY(query->BOF() && query->EOF());
    QVERIFY(query->IsEmpty());
    QVERIFY(!query->CanModify());
    QCOMPARE(Current(*query), QString());
}

// With B current, Insert opens a blank record in front of B. Once posted it is current, and the
// order is A X B C. tableCount confirms that the row reached the stored table.
void TestDataSet::insertGoesInFrontOfCurrentRecord() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B", "C"});
    query->Next();
    query->Insert();
    QCOMPARE(query->State(), TDataSetState::dsInsert);
    QCOMPARE(Current(*query), QString());
    query->FieldByName("Title").SetAsString("X");
    query->Post();
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    QCOMPARE(Current(*query), QString("X"));
    QCOMPARE(query->RecordCount(), 4);
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), QStringList({"A", "X", "B", "C"}));
    QCOMPARE(db.tableCount("rux"), 4);
}

void TestDataSet::cancelOfInsertRestoresPreviousRecord() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B", "C"});
    query->Next();
    query->Insert();
    query->FieldByName("Title").SetAsString("X");
    // Cancelling an insert makes current again the record that was current before it, B, and
    // leaves both counts at 3.
    query->Cancel();
    QCOMPARE(Current(*query), QString("B"));
    QCOMPARE(query->RecordCount(), 3);
    QCOMPARE(db.tableCount("rux"), 3);
    query->Edit();
    query->FieldByName("Title").SetAsString("Y");
    // Cancelling an edit drops the typed "Y", so B is read back.
    query->Cancel();
    QCOMPARE(Current(*query), QString("B"));
}

void TestDataSet::deleteMakesNeighbourCurrent() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B", "C"});
    query->Last();
    query->Edit();
    query->FieldByName("Title").SetAsString("typed, then dropped");
    // Deleting while editing drops the typed text with the record; no post happens first.
    query->Delete();
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    QCOMPARE(Current(*query), QString("B"));
    query->First();
    query->Delete();
    // After First, deleting A makes B current, since B follows it.
    QCOMPARE(Current(*query), QString("B"));
    QCOMPARE(db.tableCount("rux"), 1);
    // A second query opened afresh reads only B, so both deletes reached the table and the dropped
    // edit was never stored.
    auto again = db.query("select * from rux");
    again->Open();
    QCOMPARE(DatabaseFixture::walk(*again, "Title"), QStringList({"B"}));
}

void TestDataSet::editOnEmptySetInserts() {
    DatabaseFixture db;
    auto query = OpenSample(db, {});
    QVERIFY(query->IsEmpty());
    // Edit on an empty set switches to insert instead of failing. The pending record already makes
    // IsEmpty false.
    query->Edit();
    QCOMPARE(query->State(), TDataSetState::dsInsert);
    QVERIFY(!query->IsEmpty());
    query->FieldByName("Title").SetAsString("First");
    query->Post();
    QCOMPARE(query->RecordCount(), 1);
    QVERIFY(!query->BOF() && !query->EOF());
    QCOMPARE(Current(*query), QString("First"));
}

void TestDataSet::moveWhileEditingPostsFirst() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B"});
    query->Edit();
    query->FieldByName("Title").SetAsString("Z");
    // Moving while in edit posts the typed "Z" first, then moves to B in browse.
    query->Next();
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    QCOMPARE(Current(*query), QString("B"));
    // A fresh query reads Z as the first title, so the post reached the table.
    auto again = db.query("select * from rux");
    again->Open();
    QCOMPARE(Current(*again), QString("Z"));
}

void TestDataSet::autoIncrementFilledOnInsert() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A", "B"});
    query->Insert();
    // The auto-increment field stays null until the insert is posted.
    QVERIFY(query->FieldByName("Tracks").IsNull());
    query->FieldByName("Title").SetAsString("C");
    query->Post();
    // With the two sample rows, the first posted insert gets 3 and the second gets 4. The value
    // comes back as a qlonglong, and the second insert posts even without a Title.
    QCOMPARE(query->FieldByName("Tracks").AsString(), QString("3"));
    query->Insert();
    query->Post();
    QCOMPARE(query->FieldByName("Tracks").Value(), QVariant(qlonglong(4)));
    query->Edit();
    // Writing the auto-increment field is refused with EDatabaseError even in edit mode.
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, query->FieldByName("Tracks").SetAsString("9"));
}

void TestDataSet::engineRefusalKeepsTheRecord() {
    DatabaseFixture db;
    // Title is UNIQUE, so a duplicate title is refused by the engine at Post time rather than by
    // the data set.
    createTable(db.dir(), "rux",
                {{"Title", "ALPHA TEXT(40) UNIQUE"}, Column::Alpha("Director", 40)},
                {{"A", "Ann"}, {"B", "Bob"}});
    auto query = db.query("select * from rux");
    query->Open();
    query->Next();

    query->Insert();
    query->FieldByName("Title").SetAsString("A");
    query->FieldByName("Director").SetAsString("Typed");
    // Inserting a second "A" fails with EDBEngineError. The record stays in insert with its typed
    // Director, and neither the set nor the table gains a row.
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, query->Post());
    QCOMPARE(query->State(), TDataSetState::dsInsert);
    QCOMPARE(query->FieldByName("Director").AsString(), QString("Typed"));
    QCOMPARE(query->RecordCount(), 2);
    QCOMPARE(db.tableCount("rux"), 2);
    // Corrected, the same record goes in where it was inserted.
    query->FieldByName("Title").SetAsString("C");
    query->Post();
    // The corrected record lands where it was inserted, in front of B, which was current before
    // the Insert.
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), QStringList({"A", "C", "B"}));

    query->Edit();
    query->FieldByName("Title").SetAsString("B");
    // Changing the title to B clashes with the existing B, so the record stays in edit showing the
    // refused value.
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, query->Post());
    QCOMPARE(query->State(), TDataSetState::dsEdit);
    QCOMPARE(Current(*query), QString("B"));
    query->Cancel();
    // The expected A shows that the record edited after walk was A, and that Cancel dropped the
    // refused B, leaving 3 rows.
    QCOMPARE(Current(*query), QString("A"));
    QCOMPARE(db.tableCount("rux"), 3);
}

void TestDataSet::closedAndBrowseRefusals() {
    DatabaseFixture db;
    createTable(db.dir(), "rux", sampleColumns(), sampleRows({"A"}));
    auto query = db.query("select * from rux");
    // Returns the message of any EDatabaseError, or an empty string when nothing was thrown, so a
    // missing refusal shows up as a mismatch.
    const auto message = [](auto&& action) {
        try {
            action();
        } catch (const EDatabaseError& error) {
            return error.Message();
        }
        return QString();
    };
    QCOMPARE(message([&] { query->Insert(); }),
             QString("Cannot perform this operation on a closed dataset"));
    QCOMPARE(message([&] { query->Edit(); }),
             QString("Cannot perform this operation on a closed dataset"));
    // On a closed set, Post and Cancel do nothing and raise nothing; an exception here would fail
    // the test.
    query->Post();
    query->Cancel();
    query->Open();
    // In browse, a field refuses a new value instead of starting an edit.
    QCOMPARE(message([&] { query->FieldByName("Title").SetAsString("x"); }),
             QString("Dataset not in edit or insert mode"));
    QCOMPARE(message([&] { query->FieldByName("Nothing"); }), QString("Field 'Nothing' not found"));
    // Post in browse has nothing to post and leaves the state unchanged.
    query->Post();
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
}

void TestDataSet::asString_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("logical true") << "Lent"
                                  << "True"
                                  << "True" << QVariant(true);
    // Logical text is accepted in any case and shown as "True" or "False"; empty text gives null.
    QTest::newRow("logical any case") << "Lent"
                                      << "fALSE"
                                      << "False" << QVariant(false);
    QTest::newRow("logical empty") << "Lent"
                                   << ""
                                   << "" << QVariant();
    QTest::newRow("date four-digit year") << "Date"
                                          << "1/5/2024"
                                          << "1/5/2024" << QVariant(QDate(2024, 1, 5));
    // A two-digit year 99 is read as 1999, and ISO text is also accepted. Every date is shown back
    // in month/day/year form.
    QTest::newRow("date two-digit year") << "Date"
                                         << "12/31/99"
                                         << "12/31/1999" << QVariant(QDate(1999, 12, 31));
    QTest::newRow("date iso") << "Date"
                              << "2023-07-14"
                              << "7/14/2023" << QVariant(QDate(2023, 7, 14));
    QTest::newRow("date empty") << "Date"
                                << ""
                                << "" << QVariant();
    QTest::newRow("text") << "Title"
                          << "O'Brien"
                          << "O'Brien" << QVariant(QString("O'Brien"));
    // Text that looks like a number stays text with its leading zeros; empty text is stored as
    // null, not as an empty string.
    QTest::newRow("number-like text kept") << "Title"
                                           << "007"
                                           << "007" << QVariant(QString("007"));
    QTest::newRow("text empty is null") << "Title"
                                        << ""
                                        << "" << QVariant();
}

void TestDataSet::asString() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QVariant, value);
    DatabaseFixture db;
    auto query = OpenSample(db, {"A"});
    query->Edit();
    query->FieldByName(field).SetAsString(typed);
    query->Post();
    // Closing and reopening makes the field read back from the table rather than from the edit
    // buffer.
    query->Close();
    query->Open();
    QTEST(query->FieldByName(field).AsString(), "shown");
    QCOMPARE(query->FieldByName(field).Value(), value);
    // IsNull must agree with the expected value, so the empty-text rows are checked as null rather
    // than as empty strings.
    QCOMPARE(query->FieldByName(field).IsNull(), value.isNull());
}

void TestDataSet::stringFieldKeepsSize() {
    DatabaseFixture db;
    createTable(db.dir(), "rux", {Column::Alpha("Format", 10), Column::Memo("Notes")},
                {{"DVD", "short"}});
    auto query = db.query("select * from rux");
    // The fields are added before Open, so the data set uses these definitions: Format with size
    // 10.
    query->AddField(std::make_unique<TStringField>("Format", 10));
    query->AddField(std::make_unique<TMemoField>("Notes"));
    query->Open();
    query->Edit();
    query->FieldByName("Format").SetAsString("Blu-ray 3D Ultra");
    const QString longNote(1000, QChar('n'));
    query->FieldByName("Notes").SetAsString(longNote);
    // "Blu-ray 3D Ultra" is cut to its first 10 characters, "Blu-ray 3D". This happens when the
    // value is set, before any post, and the cut value is what gets stored.
    QCOMPARE(query->FieldByName("Format").AsString(), QString("Blu-ray 3D"));
    query->Post();
    QCOMPARE(query->FieldByName("Format").AsString(), QString("Blu-ray 3D"));
    // The memo field keeps all 1000 characters uncut.
    QCOMPARE(query->FieldByName("Notes").AsString(), longNote);
}

void TestDataSet::invalidTextRaises() {
    DatabaseFixture db;
    auto query = OpenSample(db, {"A"});
    query->Edit();
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, query->FieldByName("Lent").SetAsString("maybe"));
    QVERIFY_THROWS_EXCEPTION(EDatabaseError, query->FieldByName("Date").SetAsString("31/31/31"));
    // Date is still null after the refused text, so a failed conversion writes nothing into the
    // field.
    QVERIFY(query->FieldByName("Date").IsNull());
}

QTEST_GUILESS_MAIN(TestDataSet)
#include "tst_dataset.moc"
