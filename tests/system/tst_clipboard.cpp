// Plain-text clipboard: what goes on it, what is read back, and what replaces what.
#include "TClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtTest>

using namespace ykew;

// init runs before every test function, so each test starts from a cleared clipboard.
class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void textRoundTrip_data();
    void textRoundTrip();
    void otherProgramsSeeTheText();
    void setAsTextReplacesEveryFormat();
    void pictureIsNotText();
    void emptyClipboardHoldsNoText();
    void clipboardObjectIsShared();
};

// The rows cover the empty string, quote and wildcard characters, non-ASCII letters, a line break
// and a 5000-character text.
void TestClipboard::textRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("Halvorine");
    QTest::newRow("empty") << QString();
    QTest::newRow("quotes and wildcards") << QStringLiteral("Rock'n'Roll 100% _x_");
    QTest::newRow("accents") << QStringLiteral("Gr\u00f6\u00dfe \u2013 caf\u00e9");
    QTest::newRow("two lines") << QStringLiteral("first line\nsecond line");
    QTest::newRow("long") << QString(5000, QLatin1Char('x'));
}

void TestClipboard::textRoundTrip() {
    QFETCH(QString, text);
    // Another text is placed first, so reading back `text` proves it replaced the earlier one,
    // even for the empty row.
    Clipboard().SetAsText(QStringLiteral("something before"));
    Clipboard().SetAsText(text);
    QVERIFY(Clipboard().HasFormat(CF_TEXT));
    QCOMPARE(Clipboard().AsText(), text);
}

// Checks both directions through Qt's own clipboard: text set here is read there, and text set
// there is read here.
void TestClipboard::otherProgramsSeeTheText() {
    Clipboard().SetAsText(QStringLiteral("Title"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Title"));
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    QCOMPARE(Clipboard().AsText(), QStringLiteral("from elsewhere"));
}

// After an HTML and image payload, setting empty text leaves exactly one format, text/plain.
// CF_TEXT is still reported although the text is empty.
void TestClipboard::setAsTextReplacesEveryFormat() {
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>bold</b>"));
    rich->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(rich);
    QVERIFY(Clipboard().HasFormat(CF_BITMAP));

    Clipboard().SetAsText(QString());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QVERIFY(!Clipboard().HasFormat(CF_BITMAP));
    QVERIFY(Clipboard().HasFormat(CF_TEXT));
    QCOMPARE(Clipboard().AsText(), QString());
}

// A picture alone reports CF_BITMAP but not CF_TEXT, and AsText gives an empty string.
void TestClipboard::pictureIsNotText() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QVERIFY(Clipboard().HasFormat(CF_BITMAP));
    QVERIFY(!Clipboard().HasFormat(CF_TEXT));
    QCOMPARE(Clipboard().AsText(), QString());
}

void TestClipboard::emptyClipboardHoldsNoText() {
    Clipboard().SetAsText(QStringLiteral("gone soon"));
    Clipboard().Clear();
    QVERIFY(!Clipboard().HasFormat(CF_TEXT));
    QCOMPARE(Clipboard().AsText(), QString());
    // A format number the clipboard does not know reports false.
    QVERIFY(!Clipboard().HasFormat(12345));
}

// Each call returns the same object.
void TestClipboard::clipboardObjectIsShared() {
    QCOMPARE(&Clipboard(), &Clipboard());
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
