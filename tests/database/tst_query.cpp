// The query on a table file: the statements it runs, the live rule, searches with LIKE,
// field binding, read-only, missing and replaced table files.
#include "DatabaseError.h"
#include "DatabaseFixture.h"
#include "TDataLink.h"
#include "TDataSource.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>

// After the data set's header on purpose: the C library's EOF macro must not come back.
#include <cstdio>
#include <stdio.h>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// This runs the action and returns the message of any EDatabaseError it throws, or an empty string
// if nothing is thrown. Tests therefore compare against an empty QString to mean success.
// Exceptions of other types pass through.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDatabaseError& error) {
        return error.Message();
    }
    return QString();
}

// The five rows feed the expectations below. "Ford" and "ford" differ only in case, and quotes
// appear in titles and a director. One title holds a percent sign, one date is 2024-02-29, and two
// rows have NULL dates. Only the third row has a NULL Lent, so "%%" on Lent matches four rows.
void MakeRux(DatabaseFixture& db) {
    createTable(db.dir(), "rux", sampleColumns(),
                {{"Fort Apache", "Ford", true, QDate(2024, 1, 5), 1},
                 {"the searchers", "ford", false, QDate(2023, 11, 20), 2},
                 {"Rock'n'Roll High", "O'Brien", QVariant(), QVariant(), 3},
                 {"100% Pure", "Ray", false, QDate(2024, 2, 29), 4},
                 {"Rock'n'Roll Low", "O'Brien", true, QVariant(), 5}});
}

// Runs SQL on the table file through a connection of its own, as another program would.
void RunAsAnotherProgram(const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    // The file is opened read-write without the create flag, so a missing file makes the open fail
    // instead of leaving a new empty database behind.
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // When the statement succeeds SQLite sets no error text and the pointer stays null, hence the
    // fallback. The message is copied before sqlite3_free releases the buffer SQLite allocated.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}

// The file's size and modification time.
struct FileStamp {
    off_t size = 0;
    timespec modified{};
};

FileStamp StampOf(const QString& file) {
    // The result of stat is not checked. On failure the zero-initialised struct gives a size of 0
    // and a zero time.
    struct stat info {};
    ::stat(QFile::encodeName(file).constData(), &info);
    // st_mtim carries nanoseconds, so the time restored later equals the saved one exactly.
    return {info.st_size, info.st_mtim};
}

// Puts the modification time back, so that only SQLite itself can tell the file was written.
void RestoreModified(const QString& file, const FileStamp& stamp) {
    // The first entry is the access time, which UTIME_OMIT leaves as it is. The second puts back
    // the saved modification time. With AT_FDCWD a relative path is taken from the current
    // directory.
    const timespec times[2] = {{0, UTIME_OMIT}, stamp.modified};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// Counts what a data control is told.
class CountingLink : public TDataLink {
public:
    void ActiveChanged() override { ++active; }
    void RecordChanged(TField*) override { ++record; }
    int active = 0;
    int record = 0;
};

} // namespace

class TestQuery : public QObject {
    Q_OBJECT

private slots:
    // With US English, dates show as month/day/year, so 2024-01-05 shows as "1/5/2024", and
    // logicals show as "True" and "False". like_data is written against these forms.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void statements_data();
    void statements();
    void unsupportedStatements_data();
    void unsupportedStatements();
    void malformedConditionGivesSqliteMessage();
    void reselectFindsQuotedValues();
    void like_data();
    void like();
    void dateLikeAsItLooks_data();
    void dateLikeAsItLooks();
    void fieldBinding_data();
    void fieldBinding();
    void readOnlyTable();
    void missingTableOrDirectory();
    void reopenSeesReplacedFile_data();
    void reopenSeesReplacedFile();
    void reopenOfUnchangedFileKeepsTheSet();
    void reopenSeesWrites_data();
    void reopenSeesWrites();
};

// Each row holds the SQL lines, whether a live result is asked for, the expected record count and
// whether the set can be changed. Lent = 1 matches Fort Apache and Rock'n'Roll Low, giving 2.
// Director = 'Ford' matches only Fort Apache, because "ford" differs in case.
void TestQuery::statements_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("requestLive");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("canModify");
    QTest::newRow("browse with ;") << QStringList{"select * from rux;"} << true << 5 << true;
    QTest::newRow("browse") << QStringList{"select * from rux"} << true << 5 << true;
    QTest::newRow("keywords in any case")
        << QStringList{"SELECT * FROM RUX WHERE Lent = 1"} << true << 2 << true;
    QTest::newRow("lines joined by blanks")
        << QStringList{"select *", "from rux", "where", "Director = 'Ford';"} << true << 1 << true;
    QTest::newRow("not live when not asked")
        << QStringList{"select * from rux"} << false << 5 << false;
    QTest::newRow("named columns are read only")
        << QStringList{"select Title, Director from rux"} << true << 5 << false;
    QTest::newRow("no match") << QStringList{"select * from rux where Title = 'none'"} << true << 0
                              << true;
}

void TestQuery::statements() {
    QFETCH(QStringList, lines);
    QFETCH(bool, requestLive);
    DatabaseFixture db;
    MakeRux(db);
    // The query is built directly rather than through db.query, so the test can set the database
    // name and the live request itself.
    TQuery query("MainQuery", db.session());
    query.SetDatabaseName("ykew"); // alias names ignore case
    query.SetRequestLive(requestLive);
    // Each line is added on its own. The "lines joined by blanks" row shows that a statement split
    // over lines still parses.
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    QVERIFY(query.Active());
    QTEST(query.RecordCount(), "count");
    QTEST(query.CanModify(), "canModify");
    // Walking the set must visit exactly RecordCount records.
    QCOMPARE(DatabaseFixture::walk(query, "Title").size(), query.RecordCount());
    // A set that cannot be changed refuses both Insert and Edit with the same message, and its
    // state stays dsBrowse.
    if (!query.CanModify()) {
        QCOMPARE(ErrorOf([&] { query.Insert(); }), QString("Cannot modify a read-only dataset"));
        QCOMPARE(ErrorOf([&] { query.Edit(); }), QString("Cannot modify a read-only dataset"));
        QCOMPARE(query.State(), TDataSetState::dsBrowse);
    }
}

// Only a single complete SELECT is accepted. Writes, a second statement, an unfinished FROM or
// WHERE, and empty text are all refused when the query is opened.
void TestQuery::unsupportedStatements_data() {
    QTest::addColumn<QString>("sql");
    QTest::newRow("delete") << "delete from rux";
    QTest::newRow("update") << "update rux set Title = 'x'";
    QTest::newRow("two statements") << "select * from rux where 1=1; delete from rux";
    QTest::newRow("no table") << "select * from";
    QTest::newRow("empty where") << "select * from rux where";
    QTest::newRow("empty") << "";
}

void TestQuery::unsupportedStatements() {
    QFETCH(QString, sql);
    DatabaseFixture db;
    MakeRux(db);
    auto query = db.query(sql);
    QVERIFY_THROWS_EXCEPTION(EDBEngineError, query->Open());
    QVERIFY(!query->Active());
    // After the failed open, both BOF and EOF report true.
    QVERIFY(query->BOF() && query->EOF());
    // All five rows remain, so the DELETE after the semicolon in the two-statement row never ran.
    QCOMPARE(db.tableCount("rux"), 5);
}

void TestQuery::malformedConditionGivesSqliteMessage() {
    DatabaseFixture db;
    MakeRux(db);
    // A search statement cut inside its pattern leaves the literal open.
    auto query = db.query("Select * from rux where Title like '%Rock''n");
    // The message expected is SQLite's own tokenizer text, passed through the thrown error.
    const QString message = ErrorOf([&] { query->Open(); });
    QVERIFY2(message.contains("unrecognized token"), qPrintable(message));
    QVERIFY(!query->Active());
}

void TestQuery::reselectFindsQuotedValues() {
    DatabaseFixture db;
    MakeRux(db);
    // Doubled quotes inside the literals stand for single quotes, so the condition matches
    // Rock'n'Roll High by O'Brien.
    auto query =
        db.query("select * from rux where Director = 'O''Brien' and Title = 'Rock''n''Roll High'");
    query->Open();
    QCOMPARE(query->RecordCount(), 1);
    QCOMPARE(query->FieldByName("Title").AsString(), QString("Rock'n'Roll High"));
    // The condition with quoted literals does not stop the set from being changed.
    QVERIFY(query->CanModify());
    query->Edit();
    query->FieldByName("Title").SetAsString("Rock'n'Roll Higher");
    query->Post();
    // The edited record stays in the set although it no longer matches.
    QCOMPARE(query->RecordCount(), 1);
    QCOMPARE(query->FieldByName("Title").AsString(), QString("Rock'n'Roll Higher"));
}

// Each row holds the column, the pattern put between quotes in the LIKE, and the titles expected
// in table order. Matching keeps case apart, and logicals and dates are matched against their
// shown text. So "%true%" finds nothing, "%1/5/2024%" finds 2024-01-05, and the ISO form
// "%2024-01%" finds nothing. Rows with a NULL value are never matched.
void TestQuery::like_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("case kept apart") << "Director"
                                     << "%ford%" << QStringList{"the searchers"};
    QTest::newRow("capital") << "Director"
                             << "%Ford%" << QStringList{"Fort Apache"};
    QTest::newRow("empty pattern skips nulls")
        << "Lent"
        << "%%" << QStringList{"Fort Apache", "the searchers", "100% Pure", "Rock'n'Roll Low"};
    QTest::newRow("underscore") << "Title"
                                << "%Fo_t%" << QStringList{"Fort Apache"};
    QTest::newRow("percent in pattern") << "Title"
                                        << "%0%P%" << QStringList{"100% Pure"};
    QTest::newRow("quotes doubled")
        << "Title"
        << "%Rock''n''Roll%" << QStringList{"Rock'n'Roll High", "Rock'n'Roll Low"};
    QTest::newRow("logical as shown") << "Lent"
                                      << "%True%" << QStringList{"Fort Apache", "Rock'n'Roll Low"};
    QTest::newRow("logical lower case") << "Lent"
                                        << "%true%" << QStringList{};
    QTest::newRow("logical false") << "Lent"
                                   << "%Fal%" << QStringList{"the searchers", "100% Pure"};
    QTest::newRow("date as shown") << "Date"
                                   << "%1/5/2024%" << QStringList{"Fort Apache"};
    QTest::newRow("date year") << "Date"
                               << "%/2024%" << QStringList{"Fort Apache", "100% Pure"};
    QTest::newRow("date not iso") << "Date"
                                  << "%2024-01%" << QStringList{};
}

void TestQuery::like() {
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    DatabaseFixture db;
    MakeRux(db);
    // The two-argument arg() fills %1 and %2 in one pass and does not rescan what it inserts. The
    // pattern's own percent signs, as in "%1/5/2024%", therefore stay literal.
    auto query = db.query(QString("Select * from rux where %1 like '%2'").arg(field, pattern));
    query->Open();
    QTEST(DatabaseFixture::walk(*query, "Title"), "titles");
}

// In Arabic the shown date carries invisible right-to-left marks: a pattern typed as the date
// looks finds it, with or without the marks, and so does one that takes a mark for any
// character; NOT LIKE, ESCAPE and the conditions around keep their meaning.
void TestQuery::dateLikeAsItLooks_data() {
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("titles");
    // The mark is the same right-to-left mark the shown Arabic date carries after its day and
    // month digits.
    const QString rlm = QStringLiteral("\u200f");
    QTest::newRow("as it looks") << QStringLiteral("Date like '%٥/١/٢٠٢٤%'")
                                 << QStringList{"Fort Apache"};
    QTest::newRow("with its marks")
        << QStringLiteral("Date like '%٥%1/١%1/٢٠٢٤%'").arg(rlm) << QStringList{"Fort Apache"};
    QTest::newRow("with some marks")
        << QStringLiteral("Date like '%٥%1/١/٢٠٢٤%'").arg(rlm) << QStringList{"Fort Apache"};
    // Here the underscore stands for the invisible mark between the day digit and the slash.
    QTest::newRow("underscore for a mark")
        << QStringLiteral("Date like '%٥_/%'") << QStringList{"Fort Apache"};
    QTest::newRow("year") << QStringLiteral("Date like '%/٢٠٢٤%'")
                          << QStringList{"Fort Apache", "100% Pure"};
    // The two records with NULL dates appear in neither the LIKE list nor the NOT LIKE list.
    QTest::newRow("not like") << QStringLiteral("Date not like '%٥/١/٢٠٢٤%'")
                              << QStringList{"the searchers", "100% Pure"};
    // A pattern with no wildcards must match the whole shown text, marks and all. The OR on Title
    // still applies and adds nothing.
    QTest::newRow("escape") << QStringLiteral("Date like '٥/١/٢٠٢٤' escape '!' or Title = 'x'")
                            << QStringList{"Fort Apache"};
    // A column qualified with its table inside parentheses still gets the date treatment, and the
    // AND narrows the result to Lent = 1.
    QTest::newRow("with another condition")
        << QStringLiteral("(rux.Date like '%/١/%') and Lent = 1") << QStringList{"Fort Apache"};
    // The shown text uses the locale's digits, so a year in ASCII digits matches no record.
    QTest::newRow("ascii digits") << QStringLiteral("Date like '%2024%'") << QStringList{};
}

void TestQuery::dateLikeAsItLooks() {
    QFETCH(QString, condition);
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    // The guard puts US English back even when a QTEST failure returns early. The tests after this
    // one rely on the default that initTestCase set.
    const auto english =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    DatabaseFixture db;
    MakeRux(db);
    auto query = db.query(QStringLiteral("Select * from rux where ") + condition);
    query->Open();
    QTEST(DatabaseFixture::walk(*query, "Title"), "titles");
}

// In fieldKind, "S" followed by a number is a string field of that width, "B" a boolean, "D" a
// date, and anything else an auto-increment field. Title binds at width 40 but not at 20, and the
// column name matches without regard to case.
void TestQuery::fieldBinding_data() {
    QTest::addColumn<QString>("fieldKind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("fits") << "S40"
                          << "Title"
                          << "";
    QTest::newRow("name in other case") << "S40"
                                        << "title"
                                        << "";
    QTest::newRow("missing column") << "S40"
                                    << "Publisher"
                                    << "Field 'Publisher' not found";
    QTest::newRow("other size") << "S20"
                                << "Title"
                                << "Field 'Title' is not of the expected type";
    QTest::newRow("other kind") << "B"
                                << "Title"
                                << "Field 'Title' is not of the expected type";
    QTest::newRow("date on logical") << "D"
                                     << "Lent"
                                     << "Field 'Lent' is not of the expected type";
    QTest::newRow("auto increment") << "A"
                                    << "Tracks"
                                    << "";
}

void TestQuery::fieldBinding() {
    QFETCH(QString, fieldKind);
    QFETCH(QString, name);
    QFETCH(QString, error);
    DatabaseFixture db;
    MakeRux(db);
    auto query = db.query("select * from rux");
    // mid(1).toInt() reads the width, so "S40" gives 40.
    if (fieldKind.startsWith('S'))
        query->AddField(std::make_unique<TStringField>(name, fieldKind.mid(1).toInt()));
    else if (fieldKind == "B")
        query->AddField(std::make_unique<TBooleanField>(name));
    else if (fieldKind == "D")
        query->AddField(std::make_unique<TDateField>(name));
    else
        query->AddField(std::make_unique<TAutoIncField>(name));
    QCOMPARE(ErrorOf([&] { query->Open(); }), error);
    QCOMPARE(query->Active(), error.isEmpty());
    // Either way the query holds only the one field the test added; no field is made for the other
    // columns.
    QCOMPARE(query->FieldCount(), 1);
}

void TestQuery::readOnlyTable() {
    DatabaseFixture db;
    MakeRux(db);
    const QString file = db.dir() + "rux.db";
    // With every write permission removed, the file can still be opened and read, but the set
    // reports that it cannot be changed.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    auto query = db.query("select * from rux");
    query->Open();
    QCOMPARE(query->RecordCount(), 5);
    QVERIFY(!query->CanModify());
    QCOMPARE(ErrorOf([&] { query->Insert(); }), QString("Cannot modify a read-only dataset"));
    QCOMPARE(ErrorOf([&] { query->Edit(); }), QString("Cannot modify a read-only dataset"));
    QCOMPARE(query->State(), TDataSetState::dsBrowse);

    // Writable again: the next opening of the same query may change it.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // Whether the file is writable is judged again at each opening, so the same query becomes
    // changeable after Close and Open.
    query->Close();
    query->Open();
    QVERIFY(query->CanModify());
}

void TestQuery::missingTableOrDirectory() {
    DatabaseFixture db;
    MakeRux(db);
    auto missingTable = db.query("select * from vef");
    // Each failure message must name both the table and the directory, the directory in native
    // separators.
    QString message = ErrorOf([&] { missingTable->Open(); });
    QVERIFY2(message.contains("vef") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    // A table file without the table of its name.
    createTable(db.dir(), "gox", {Column::Alpha("Author", 40)}, {});
    // After the rename, jup.db exists but holds the table gox, not jup.
    QFile::rename(db.dir() + "gox.db", db.dir() + "jup.db");
    auto wrongFile = db.query("select * from jup");
    message = ErrorOf([&] { wrongFile->Open(); });
    QVERIFY2(message.contains("jup") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    // A file that is no table file at all.
    QFile garbage(db.dir() + "zit.db");
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' have no SQLite header, so the file is no table file at all.
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    auto notATable = db.query("select * from zit");
    message = ErrorOf([&] { notATable->Open(); });
    QVERIFY2(message.contains("zit") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    // The alias is pointed at a subdirectory that does not exist.
    TStrings params;
    params.Add("PATH=" + db.dir() + "gone/");
    params.Add("DEFAULT DRIVER=PARADOX");
    db.session().ModifyAlias("YKEW", params);
    auto missingDir = db.query("select * from rux");
    message = ErrorOf([&] { missingDir->Open(); });
    QVERIFY2(message.contains("rux") && message.contains("gone"), qPrintable(message));
    QVERIFY(!missingDir->Active());
    // A failed opening must not create the missing directory.
    QVERIFY(!QFileInfo::exists(db.dir() + "gone"));
}

void TestQuery::reopenSeesReplacedFile_data() {
    QTest::addColumn<bool>("renamedOver");
    QTest::newRow("removed and made again") << false;
    QTest::newRow("renamed over") << true;
}

void TestQuery::reopenSeesReplacedFile() {
    QFETCH(bool, renamedOver);
    DatabaseFixture db;
    MakeRux(db);
    auto query = db.query("select * from rux");
    query->Open();
    QCOMPARE(query->RecordCount(), 5);
    query->Close();

    const QList<QVariantList> rows{{"New One", "Nye", false, QVariant(), 1},
                                   {"New Two", "Nye", true, QVariant(), 2}};
    // The first row renames a new file over the old one. The second row makes the table again in
    // place.
    if (renamedOver) {
        createTable(db.dir() + "new", "rux", sampleColumns(), rows);
        QVERIFY(std::rename(QFile::encodeName(db.dir() + "new/rux.db").constData(),
                            QFile::encodeName(db.dir() + "rux.db").constData()) == 0);
    } else {
        createTable(db.dir(), "rux", sampleColumns(), rows);
    }

    // The reopened query reads the new file. Unlike reopenOfUnchangedFileKeepsTheSet, the set held
    // from before is not reused.
    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), QStringList({"New One", "New Two"}));
    // What is written goes into the new file too.
    query->Insert();
    query->FieldByName("Title").SetAsString("New Three");
    query->Post();
    // Two new rows plus the inserted one give 3, so the insert went into the new file and not into
    // a handle still open on the old one.
    QCOMPARE(db.tableCount("rux"), 3);
}

// Reopening the statement on a file nobody wrote to gives the same set without reading the
// table again: a condition that picks records at random picks the same ones. The data controls
// are told of the closing and the opening as ever.
void TestQuery::reopenOfUnchangedFileKeepsTheSet() {
    DatabaseFixture db;
    QList<QVariantList> rows;
    // With 200 rows, two independent random picks agree only with chance 2^-200, so the "!="
    // checks below do not pass or fail by luck.
    for (int i = 1; i <= 200; ++i)
        rows.append({QStringLiteral("Title %1").arg(i), "Ford", false, QVariant(), i});
    createTable(db.dir(), "rux", sampleColumns(), rows);
    const QString random = QStringLiteral("select * from rux where abs(random()) % 2 = 0");
    // The first text ends in a semicolon, and the text set at 907 does not. The set is kept all
    // the same, so the two count as the same statement.
    auto query = db.query(random + ";");
    TDataSource source;
    CountingLink link;
    source.AddDataLink(&link);
    source.SetDataSet(query.get());

    // What the controls are told by an opening and by a closing.
    const auto told = [&](const std::function<void()>& action) {
        const int active = link.active;
        const int record = link.record;
        action();
        return std::pair(link.active - active, link.record - record);
    };
    const auto firstOpening = told([&] { query->Open(); });
    const QStringList first = DatabaseFixture::walk(*query, "Title");
    const auto firstClosing = told([&] { query->Close(); });
    query->SQL().Clear();
    query->SQL().Add(random);
    QCOMPARE(told([&] { query->Open(); }), firstOpening);
    QCOMPARE(query->State(), TDataSetState::dsBrowse);
    // The reused set starts again at its first record.
    QVERIFY(query->BOF());
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), first);
    QCOMPARE(told([&] { query->Close(); }), firstClosing);
    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), first);

    // The same statement read afresh picks others.
    auto other = db.query(random);
    other->Open();
    QVERIFY(DatabaseFixture::walk(*other, "Title") != first);
    // So does another statement on the same query.
    query->Close();
    query->SQL().Clear();
    // The added condition does not change which rows match, but the different text makes the table
    // be read again.
    query->SQL().Add(random + " and 1 = 1");
    query->Open();
    QVERIFY(DatabaseFixture::walk(*query, "Title") != first);
}

void TestQuery::reopenSeesWrites_data() {
    QTest::addColumn<QString>("otherProgram"); // SQL run by another program; empty: none
    QTest::addColumn<bool>("addHere");         // a record added through the query itself
    QTest::addColumn<QStringList>("expected");
    // The condition is Director = 'Ford', and expected titles come in table order. The update
    // makes 100% Pure match; after the delete nothing matches.
    QTest::newRow("another program adds")
        << "INSERT INTO rux (Title, Director, Tracks) VALUES ('Rio Grande', 'Ford', 6)" << false
        << QStringList{"Fort Apache", "Rio Grande"};
    QTest::newRow("another program changes a record")
        << "UPDATE rux SET Director = 'Ford' WHERE Title = '100% Pure'" << false
        << QStringList{"Fort Apache", "100% Pure"};
    QTest::newRow("another program deletes")
        << "DELETE FROM rux WHERE Title = 'Fort Apache'" << false << QStringList();
    QTest::newRow("added through the query")
        << QString() << true << QStringList{"Fort Apache", "Wagon Master"};
}

// Every write since the set was read makes the reopening read the table again, also when the
// file keeps its size and modification time.
void TestQuery::reopenSeesWrites() {
    QFETCH(QString, otherProgram);
    QFETCH(bool, addHere);
    QFETCH(QStringList, expected);
    DatabaseFixture db;
    MakeRux(db);
    const QString file = db.dir() + "rux.db";
    auto query = db.query("select * from rux where Director = 'Ford'");
    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), QStringList{"Fort Apache"});
    // The stamp is taken before any write, so it can be put back once every write is done.
    const FileStamp before = StampOf(file);
    if (addHere) {
        // Going to the last record first makes the new one come after Fort Apache in the walk.
        query->Last();
        query->Insert();
        query->FieldByName("Title").SetAsString("Wagon Master");
        query->FieldByName("Director").SetAsString("Ford");
        query->Post();
    }
    // The query is closed before the other program writes, so the write happens while nothing is
    // open.
    query->Close();
    if (!otherProgram.isEmpty())
        RunAsAnotherProgram(file, otherProgram);
    RestoreModified(file, before);
    // This makes sure the size did not change, so neither size nor modification time can reveal
    // the write and the reopening must find it some other way.
    QCOMPARE(StampOf(file).size, before.size);

    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), expected);
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
