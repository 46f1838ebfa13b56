// The query on a table file: the statements it runs, the live rule, searches with LIKE,
// field binding, read-only, missing and replaced table files.
#include "DatabaseError.h"
#include "DatabaseFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <functional>

// After the data set's header on purpose: the C library's EOF macro must not come back.
#include <cstdio>
#include <stdio.h>

using namespace ykew;
using namespace ykew::fixture;

namespace {

QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDatabaseError& error) {
        return error.Message();
    }
    return QString();
}

void MakeRux(DatabaseFixture& db) {
    createTable(db.dir(), "rux", sampleColumns(),
                {{"Fort Apache", "Ford", true, QDate(2024, 1, 5), 1},
                 {"the searchers", "ford", false, QDate(2023, 11, 20), 2},
                 {"Rock'n'Roll High", "O'Brien", QVariant(), QVariant(), 3},
                 {"100% Pure", "Ray", false, QDate(2024, 2, 29), 4},
                 {"Rock'n'Roll Low", "O'Brien", true, QVariant(), 5}});
}

} // namespace

class TestQuery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void statements_data();
    void statements();
    void unsupportedStatements_data();
    void unsupportedStatements();
    void malformedConditionGivesSqliteMessage();
    void reselectFindsQuotedValues();
    void like_data();
    void like();
    void fieldBinding_data();
    void fieldBinding();
    void readOnlyTable();
    void missingTableOrDirectory();
    void reopenSeesReplacedFile_data();
    void reopenSeesReplacedFile();
};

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
    TQuery query("MainQuery", db.session());
    query.SetDatabaseName("ykew"); // alias names ignore case
    query.SetRequestLive(requestLive);
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    QVERIFY(query.Active());
    QTEST(query.RecordCount(), "count");
    QTEST(query.CanModify(), "canModify");
    QCOMPARE(DatabaseFixture::walk(query, "Title").size(), query.RecordCount());
    if (!query.CanModify()) {
        QCOMPARE(ErrorOf([&] { query.Insert(); }), QString("Cannot modify a read-only dataset"));
        QCOMPARE(ErrorOf([&] { query.Edit(); }), QString("Cannot modify a read-only dataset"));
        QCOMPARE(query.State(), TDataSetState::dsBrowse);
    }
}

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
    QVERIFY(query->BOF() && query->EOF());
    QCOMPARE(db.tableCount("rux"), 5);
}

void TestQuery::malformedConditionGivesSqliteMessage() {
    DatabaseFixture db;
    MakeRux(db);
    // A search statement cut inside its pattern leaves the literal open.
    auto query = db.query("Select * from rux where Title like '%Rock''n");
    const QString message = ErrorOf([&] { query->Open(); });
    QVERIFY2(message.contains("unrecognized token"), qPrintable(message));
    QVERIFY(!query->Active());
}

void TestQuery::reselectFindsQuotedValues() {
    DatabaseFixture db;
    MakeRux(db);
    auto query =
        db.query("select * from rux where Director = 'O''Brien' and Title = 'Rock''n''Roll High'");
    query->Open();
    QCOMPARE(query->RecordCount(), 1);
    QCOMPARE(query->FieldByName("Title").AsString(), QString("Rock'n'Roll High"));
    QVERIFY(query->CanModify());
    query->Edit();
    query->FieldByName("Title").SetAsString("Rock'n'Roll Higher");
    query->Post();
    // The edited record stays in the set although it no longer matches.
    QCOMPARE(query->RecordCount(), 1);
    QCOMPARE(query->FieldByName("Title").AsString(), QString("Rock'n'Roll Higher"));
}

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
    auto query = db.query(QString("Select * from rux where %1 like '%2'").arg(field, pattern));
    query->Open();
    QTEST(DatabaseFixture::walk(*query, "Title"), "titles");
}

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
    QCOMPARE(query->FieldCount(), 1);
}

void TestQuery::readOnlyTable() {
    DatabaseFixture db;
    MakeRux(db);
    const QString file = db.dir() + "rux.db";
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
    query->Close();
    query->Open();
    QVERIFY(query->CanModify());
}

void TestQuery::missingTableOrDirectory() {
    DatabaseFixture db;
    MakeRux(db);
    auto missingTable = db.query("select * from vef");
    QString message = ErrorOf([&] { missingTable->Open(); });
    QVERIFY2(message.contains("vef") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    // A table file without the table of its name.
    createTable(db.dir(), "gox", {Column::Alpha("Author", 40)}, {});
    QFile::rename(db.dir() + "gox.db", db.dir() + "jup.db");
    auto wrongFile = db.query("select * from jup");
    message = ErrorOf([&] { wrongFile->Open(); });
    QVERIFY2(message.contains("jup") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    // A file that is no table file at all.
    QFile garbage(db.dir() + "zit.db");
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    auto notATable = db.query("select * from zit");
    message = ErrorOf([&] { notATable->Open(); });
    QVERIFY2(message.contains("zit") && message.contains(QDir::toNativeSeparators(db.dir())),
             qPrintable(message));

    TStrings params;
    params.Add("PATH=" + db.dir() + "gone/");
    params.Add("DEFAULT DRIVER=PARADOX");
    db.session().ModifyAlias("YKEW", params);
    auto missingDir = db.query("select * from rux");
    message = ErrorOf([&] { missingDir->Open(); });
    QVERIFY2(message.contains("rux") && message.contains("gone"), qPrintable(message));
    QVERIFY(!missingDir->Active());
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
    if (renamedOver) {
        createTable(db.dir() + "new", "rux", sampleColumns(), rows);
        QVERIFY(std::rename(QFile::encodeName(db.dir() + "new/rux.db").constData(),
                            QFile::encodeName(db.dir() + "rux.db").constData()) == 0);
    } else {
        createTable(db.dir(), "rux", sampleColumns(), rows);
    }

    query->Open();
    QCOMPARE(DatabaseFixture::walk(*query, "Title"), QStringList({"New One", "New Two"}));
    // What is written goes into the new file too.
    query->Insert();
    query->FieldByName("Title").SetAsString("New Three");
    query->Post();
    QCOMPARE(db.tableCount("rux"), 3);
}

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
