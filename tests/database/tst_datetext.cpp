// Dates typed into a date field in the user's locale: the forms people write, what is stored,
// what is refused, and that every date as shown can be typed back.
#include "DatabaseError.h"
#include "DatabaseFixture.h"
#include "OtherProgram.h"

#include <QDate>
#include <QLocale>
#include <QTest>

using namespace ykew;
using namespace ykew::fixture;

namespace {

// The right-to-left mark, put after the day and the month digits in the "with its marks" row to
// copy how text in this locale can carry it.
const QString Rlm = QStringLiteral("\u200f");

// Every stored value of the one record.
QString StoredRecord(const DatabaseFixture& db) {
    // The table file is read through a separate OtherProgram connection, so the result shows what
    // reached the file. SQLite's quote() turns each column into an SQL literal, with text in
    // single quotes and NULL as NULL. All five are joined into one string, so one comparison
    // covers the whole record.
    OtherProgram other(db.dir() + QStringLiteral("rux.db"));
    return other
        .value(QStringLiteral("SELECT quote(Title) || quote(Director) || quote(Lent) || "
                              "quote(Date) || quote(Tracks) FROM rux"))
        .toString();
}

// This gives the Date column as raw text. typedDateIsStored compares it with ISO strings such as
// "2020-02-01".
QString StoredDate(const DatabaseFixture& db) {
    OtherProgram other(db.dir() + QStringLiteral("rux.db"));
    return other.value(QStringLiteral("SELECT Date FROM rux")).toString();
}

// The text with the locale's own digits as ASCII digits.
QString AsciiDigits(const QString& text, const QLocale& locale) {
    // zeroDigit() returns a string, and outside the BMP that string is a surrogate pair, so its
    // first UCS-4 code point is taken. value(0) gives 0 when the string is empty. In the C locale
    // the zero is '0', so the mapping below changes nothing.
    const char32_t zero = locale.zeroDigit().toUcs4().value(0);
    QString result;
    // Iterating over UCS-4 code points keeps a digit outside the BMP from being split into two
    // surrogates.
    for (const char32_t c : text.toUcs4()) {
        // The locale's digits are taken as the ten code points from zero upward, so a code point
        // of zero + 2 becomes '2'. Anything else, including separators and direction marks, is
        // copied unchanged.
        if (c >= zero && c <= zero + 9)
            result += QChar(char16_t(u'0' + (c - zero)));
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

// The one record (Alien, 25 May 1979) in edit state.
std::unique_ptr<TQuery> EditRecord(DatabaseFixture& db) {
    // The record is Alien, Scott, true, 1979-05-25, 7. typedDateIsStored looks for that date as
    // the literal '1979-05-25' in the quoted record and replaces it.
    createTable(db.dir(), QStringLiteral("rux"), sampleColumns(),
                {{QStringLiteral("Alien"), QStringLiteral("Scott"), true, QDate(1979, 5, 25), 7}});
    auto query = db.query(QStringLiteral("select * from rux"));
    query->Open();
    // Edit state is needed before the callers can set the Date field. Nothing is written to the
    // file until Post.
    query->Edit();
    return query;
}

// A two-digit year as typed in `locale`'s own order for 1 February.
QString FirstFebruary(const QString& locale, int twoDigitYear) {
    // The year is padded to two digits. If this year ended in 95, 20 years ahead gives (95 + 20) %
    // 100 = 15, written "15".
    const QString year = QStringLiteral("%1").arg(twoDigitYear, 2, 10, QLatin1Char('0'));
    // German order is day.month.year, Japanese is year/month/day, and every other locale gets the
    // C form: day, abbreviated month name, year.
    if (locale == QLatin1String("de_DE"))
        return QStringLiteral("1.2.") + year;
    if (locale == QLatin1String("ja_JP"))
        return year + QStringLiteral("/2/1");
    return QStringLiteral("1 Feb ") + year;
}

} // namespace

class TestDateText : public QObject {
    Q_OBJECT

private slots:
    // The C locale is set back as the default for whatever runs after this class. Each test sets
    // its own default before it builds its fixture.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void typedDateIsStored_data();
    void typedDateIsStored();
    void centuryRule_data();
    void centuryRule();
    void invalidDateLeavesTableAlone_data();
    void invalidDateLeavesTableAlone();
    void shownDateTypesBack();
    void valueGivenAsText();
};

// Each row holds a locale, the text as typed and the ISO text expected in the file. The rows cover
// unpadded, padded and two-digit-year forms for each locale.
void TestDateText::typedDateIsStored_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString feb1 = QStringLiteral("2020-02-01");
    QTest::newRow("de_DE one digit") << "de_DE"
                                     << "1.2.2020" << feb1;
    QTest::newRow("de_DE padded") << "de_DE"
                                  << "01.02.2020" << feb1;
    QTest::newRow("de_DE two-digit year") << "de_DE"
                                          << "01.02.99"
                                          << "1999-02-01";
    // This entry is accepted only because 00 is read as 2000, a leap year. Read as 1900, which is
    // not a leap year, 29 February would be refused.
    QTest::newRow("de_DE 29 February 00") << "de_DE"
                                          << "29.2.00"
                                          << "2000-02-29";
    // ISO text is accepted even in a locale whose own order is day.month.year. The next row shows
    // that blanks around the text are dropped.
    QTest::newRow("de_DE iso") << "de_DE"
                               << "2020-02-01" << feb1;
    QTest::newRow("de_DE blanks around") << "de_DE"
                                         << " 1.2.2020 " << feb1;
    QTest::newRow("en_GB one digit") << "en_GB"
                                     << "1/2/2020" << feb1;
    QTest::newRow("en_GB padded") << "en_GB"
                                  << "01/02/2020" << feb1;
    QTest::newRow("en_GB two-digit year") << "en_GB"
                                          << "1/2/99"
                                          << "1999-02-01";
    QTest::newRow("en_US one digit") << "en_US"
                                     << "2/1/2020" << feb1;
    QTest::newRow("en_US two-digit year") << "en_US"
                                          << "02/01/99"
                                          << "1999-02-01";
    QTest::newRow("tr_TR one digit") << "tr_TR"
                                     << "1.2.2020" << feb1;
    QTest::newRow("tr_TR two-digit year") << "tr_TR"
                                          << "01.02.99"
                                          << "1999-02-01";
    QTest::newRow("ja_JP one digit") << "ja_JP"
                                     << "2020/2/1" << feb1;
    QTest::newRow("ja_JP two-digit year") << "ja_JP"
                                          << "99/2/1"
                                          << "1999-02-01";
    // The C locale expects a month name. The next row shows that the name is matched without
    // regard to case ("feb").
    QTest::newRow("C") << "C"
                       << "1 Feb 2020" << feb1;
    QTest::newRow("C two-digit year") << "C"
                                      << "01 feb 99"
                                      << "1999-02-01";
    // The Arabic rows cover four forms: the locale's own digits, the same digits with
    // right-to-left marks, plain ASCII digits, and a two-digit year in the locale's digits.
    QTest::newRow("ar_EG as it looks") << "ar_EG" << QStringLiteral("١/٢/٢٠٢٠") << feb1;
    QTest::newRow("ar_EG with its marks")
        << "ar_EG" << QStringLiteral("١%1/٢%1/٢٠٢٠").arg(Rlm) << feb1;
    QTest::newRow("ar_EG ascii digits") << "ar_EG"
                                        << "1/2/2020" << feb1;
    QTest::newRow("ar_EG two-digit year") << "ar_EG" << QStringLiteral("١/٢/٩٩") << "1999-02-01";
}

// The date reaches the table as the same ISO text as its padded form, and the other values of
// the record stay as they were.
void TestDateText::typedDateIsStored() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The default locale is set before the fixture and the record are made, so the field parses
    // the typed text in that locale.
    QLocale::setDefault(QLocale(locale));
    DatabaseFixture db;
    auto query = EditRecord(db);
    // This snapshot is taken after the record is in edit state but before the Date field is set,
    // so it holds the original values.
    const QString before = StoredRecord(db);
    // An empty message means SetAsString threw nothing.
    QCOMPARE(DatabaseFixture::errorOf(
                 [&] { query->FieldByName(QStringLiteral("Date")).SetAsString(typed); }),
             QString());
    query->Post();
    QCOMPARE(StoredDate(db), stored);
    // The expected record is the snapshot with only the date literal swapped. Any other column
    // that changed on Post would make the comparison fail.
    QString expected = before;
    expected.replace(QStringLiteral("'1979-05-25'"),
                     QLatin1Char('\'') + stored + QLatin1Char('\''));
    QCOMPARE(StoredRecord(db), expected);
}

// A two-digit year is the one from 79 years before this year to 20 years after it, in every
// locale.
void TestDateText::centuryRule_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // The rows depend on the current year. The window runs from thisYear - 79 to thisYear + 20,
    // which is 100 years, so every two-digit year maps to exactly one of them.
    const int thisYear = QDate::currentDate().year();
    for (const QString& locale :
         {QStringLiteral("de_DE"), QStringLiteral("ja_JP"), QStringLiteral("C")}) {
        // The locale is put in front of each row name so the names stay unique across the loop.
        const QString name = locale + QLatin1Char(' ');
        QTest::newRow(qPrintable(name + QStringLiteral("20 years ahead")))
            << locale << FirstFebruary(locale, (thisYear + 20) % 100) << QDate(thisYear + 20, 2, 1);
        QTest::newRow(qPrintable(name + QStringLiteral("79 years back")))
            << locale << FirstFebruary(locale, (thisYear + 21) % 100) << QDate(thisYear - 79, 2, 1);
        QTest::newRow(qPrintable(name + QStringLiteral("this year")))
            << locale << FirstFebruary(locale, thisYear % 100) << QDate(thisYear, 2, 1);
    }
}

void TestDateText::centuryRule() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(locale));
    DatabaseFixture db;
    auto query = EditRecord(db);
    TField& field = query->FieldByName(QStringLiteral("Date"));
    QCOMPARE(DatabaseFixture::errorOf([&] { field.SetAsString(typed); }), QString());
    // Only the field's value in memory is checked; nothing is posted.
    QTEST(field.Value().toDate(), "date");
}

// Each row is text the locale cannot read as a date: an impossible day, words, a three-digit year,
// the wrong order of parts, a month 13, or digits where the C locale wants a month name.
void TestDateText::invalidDateLeavesTableAlone_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::newRow("de_DE 31 February") << "de_DE"
                                       << "31.02.2020";
    QTest::newRow("de_DE words") << "de_DE"
                                 << "next Monday";
    QTest::newRow("de_DE three-digit year") << "de_DE"
                                            << "1.2.202";
    QTest::newRow("de_DE other order") << "de_DE"
                                       << "2020.2.1";
    QTest::newRow("en_GB month 13") << "en_GB"
                                    << "1/13/2020";
    QTest::newRow("ar_EG 31 February") << "ar_EG" << QStringLiteral("٣١/٢/٢٠٢٠");
    QTest::newRow("C digits only") << "C"
                                   << "1.2.2020";
}

void TestDateText::invalidDateLeavesTableAlone() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(locale));
    DatabaseFixture db;
    auto query = EditRecord(db);
    const QString before = StoredRecord(db);
    // The message must quote the typed text exactly, blanks and foreign digits included.
    QCOMPARE(DatabaseFixture::errorOf(
                 [&] { query->FieldByName(QStringLiteral("Date")).SetAsString(typed); }),
             QStringLiteral("'%1' is not a valid date").arg(typed));
    // Post runs anyway. The record read from the file must still equal the snapshot, so a refused
    // text leaves no trace in the table.
    query->Post();
    QCOMPARE(StoredRecord(db), before);
}

// In every locale Qt knows, the text a date field shows, and the same text in ASCII digits
// without direction marks, give back the date.
void TestDateText::shownDateTypesBack() {
    // One field is reused for every locale and date. Only the default locale changes between
    // rounds.
    DatabaseFixture db;
    auto query = EditRecord(db);
    TField& field = query->FieldByName(QStringLiteral("Date"));
    // 12/31 tells day order from month order, 2024-02-29 is a leap day, and 10/09 mixes one and
    // two digits. 1900 lies before the two-digit window checked by centuryRule, so it comes back
    // only if the shown text carries its century.
    const QList<QDate> dates{QDate(2020, 2, 1), QDate(1999, 12, 31), QDate(2024, 2, 29),
                             QDate(1900, 10, 9)};
    QStringList failures;
    // These are all the locales Qt has data for.
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        // Setting the default changes both how the field shows a date and how it reads typed text.
        QLocale::setDefault(locale);
        for (const QDate& date : dates) {
            field.SetValue(date);
            const QString shown = field.AsString();
            // The plain form is the shown text with ASCII digits, and with the right-to-left,
            // left-to-right and Arabic letter marks removed.
            QString plain = AsciiDigits(shown, locale);
            plain.removeIf([](QChar c) {
                return c == QChar(0x200F) || c == QChar(0x200E) || c == QChar(0x061C);
            });
            for (const QString& typed : {shown, plain}) {
                QString error = DatabaseFixture::errorOf([&] { field.SetAsString(typed); });
                // If no error is thrown but the wrong date results, that date in ISO form is
                // recorded as the failure.
                if (error.isEmpty() && field.Value().toDate() != date)
                    error = field.Value().toDate().toString(Qt::ISODate);
                if (!error.isEmpty())
                    failures.append(QStringLiteral("%1 '%2': %3").arg(locale.name(), typed, error));
            }
        }
    }
    // All failures are gathered so one run reports every locale that fails, but only the first ten
    // are printed.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
}

// A date given to a field as a text value is read as typed text is.
void TestDateText::valueGivenAsText() {
    // German order is used here so that "1.2.2020" can only mean 1 February.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    DatabaseFixture db;
    auto query = EditRecord(db);
    TField& field = query->FieldByName(QStringLiteral("Date"));
    // SetValue with a QString is parsed the way typed text is, not stored as it stands.
    QCOMPARE(DatabaseFixture::errorOf([&] { field.SetValue(QStringLiteral("1.2.2020")); }),
             QString());
    QCOMPARE(field.Value().toDate(), QDate(2020, 2, 1));
    // ISO text is also accepted through SetValue.
    field.SetValue(QStringLiteral("2021-03-04"));
    QCOMPARE(field.Value().toDate(), QDate(2021, 3, 4));
    // A refused value gives the same message as SetAsString does.
    QCOMPARE(DatabaseFixture::errorOf([&] { field.SetValue(QStringLiteral("31.02.2020")); }),
             QStringLiteral("'31.02.2020' is not a valid date"));
}

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_datetext.moc"
