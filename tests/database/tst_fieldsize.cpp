// The width of a string field counts characters: a character outside the BMP (an emoji) counts
// once, and a cut never splits what a reader sees as one character (an emoji, a letter with its
// accent, a joined emoji sequence, a flag), in the set and in the table.
#include "DatabaseFixture.h"

#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

class TestFieldSize : public QObject {
    Q_OBJECT

private slots:
    void stringFieldCutsWholeCharacters_data();
    void stringFieldCutsWholeCharacters();
};

void TestFieldSize::stringFieldCutsWholeCharacters_data() {
    const QString clapper = QStringLiteral("\U0001F3AC");
    const QString nine(9, QLatin1Char('A'));
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("emoji as the last character fits") << nine + clapper << nine + clapper;
    QTest::newRow("past the width after the emoji") << nine + clapper + "B" << nine + clapper;
    QTest::newRow("emoji past the width") << nine + "A" + clapper << nine + "A";
    QTest::newRow("emoji only") << clapper.repeated(12) << clapper.repeated(10);
    QTest::newRow("plain text") << QStringLiteral("Blu-ray 3D Ultra")
                                << QStringLiteral("Blu-ray 3D");

    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString eight(8, QLatin1Char('A'));
    QTest::newRow("accent past the width") << nine + accented << nine;
    QTest::newRow("accented letter fits") << eight + accented << eight + accented;
    QTest::newRow("joined emoji past the width") << eight + family << eight;
    QTest::newRow("joined emoji fits") << "AAAAA" + family << "AAAAA" + family;
    QTest::newRow("flag past the width") << nine + flag << nine;
    QTest::newRow("accents stacked past the width")
        << "AAAAAAA" + accented + QStringLiteral("\u0323\u0304") << QStringLiteral("AAAAAAA");
}

void TestFieldSize::stringFieldCutsWholeCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    DatabaseFixture db;
    createTable(db.dir(), "rux", {Column::Alpha("Format", 10)}, {{"DVD"}});
    auto query = db.query("select * from rux");
    query->AddField(std::make_unique<TStringField>("Format", 10));
    query->Open();
    query->Edit();
    query->FieldByName("Format").SetAsString(typed);
    QCOMPARE(query->FieldByName("Format").AsString(), kept);
    query->Post();

    auto stored = db.query("select * from rux");
    stored->Open();
    QCOMPARE(DatabaseFixture::walk(*stored, "Format"), QStringList{kept});
}

QTEST_GUILESS_MAIN(TestFieldSize)
#include "tst_fieldsize.moc"
