// Text that keeps the bytes it was read from: every byte sequence comes back unchanged, UTF-8
// reads as its characters, and a person sees U+FFFD where a name cannot be read.
#include "Utf8KeepingBytes.h"

#include <QTest>

using namespace ykew;

namespace {

// Builds the text one QChar per code unit, with no decoding, so rows can give unpaired surrogates
// exactly as the decoder must produce them.
QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (char16_t unit : list)
        text += QChar(unit);
    return text;
}

} // namespace

// Checks both directions of the byte-keeping conversion and the separate view meant for display.
class TestUtf8KeepingBytes : public QObject {
    Q_OBJECT

private slots:
    void bytesComeBack_data();
    void bytesComeBack();
    void everyPairOfBytesComesBack();
    void readableText_data();
    void readableText();
};

// Each row pairs bytes with the exact text the decoder must give; wherever the bytes are not valid
// UTF-8, each byte b is expected as the lone unit 0xDC00 + b, so byte 0xE9 becomes 0xDCE9.
void TestUtf8KeepingBytes::bytesComeBack_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("/opt/yrux/") << QStringLiteral("/opt/yrux/");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x8e\xac")
                           << QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x8e\xac");
    QTest::newRow("Latin-1 letter")
        << QByteArray("caf\xe9") << QStringLiteral("caf") + QChar(0xDCE9);
    QTest::newRow("stray bytes") << QByteArray("\xff\xfe\x80") << units({0xDCFF, 0xDCFE, 0xDC80});
    QTest::newRow("cut sequence") << QByteArray("euro\xe2\x82")
                                  << QStringLiteral("euro") + QChar(0xDCE2) + QChar(0xDC82);
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << units({0xDCED, 0xDCA0, 0xDC80});
    QTest::newRow("overlong slash")
        << QByteArray("a\xc0\xaf") << QStringLiteral("a") + QChar(0xDCC0) + QChar(0xDCAF);
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << units({0xDCF4, 0xDC90, 0xDC80, 0xDC80});
    // U+10080's second half lies among the surrogates that stand for bytes; it is a character.
    QTest::newRow("character whose half looks like a byte")
        << QByteArray("\xf0\x90\x82\x80") << units({0xD800, 0xDC80});
    // The encoder must write 0xDC80 back as part of the character after 0xD800, yet 0xDCE9 as the
    // single byte 0xE9, so it has to tell a pair's second half from a byte unit by what comes
    // before it.
    QTest::newRow("byte after such a character")
        << QByteArray("\xf0\x90\x82\x80\xe9") << units({0xD800, 0xDC80, 0xDCE9});
}

// Both directions use the same row, so these inputs must map one to one.
void TestUtf8KeepingBytes::bytesComeBack() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeUtf8KeepingBytes(bytes), text);
    QCOMPARE(EncodeUtf8KeepingBytes(text), bytes);
}

// All 65,536 pairs, each placed after an ASCII letter and before a byte that cannot start valid
// UTF-8 on its own, so pairs that begin, cut or follow sequences are all tried; only the round
// trip is checked, not the decoded text.
void TestUtf8KeepingBytes::everyPairOfBytesComesBack() {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const QByteArray bytes = QByteArray("x") + char(first) + char(second) + "\xe9";
            QCOMPARE(EncodeUtf8KeepingBytes(DecodeUtf8KeepingBytes(bytes)), bytes);
        }
    }
}

// Rows expect one U+FFFD for each byte unit and for each line break or carriage return, while a
// character beyond the BMP stays whole.
void TestUtf8KeepingBytes::readableText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readable");
    const QChar unreadable = QChar::ReplacementCharacter;
    QTest::newRow("plain") << QStringLiteral("/tmp/yrux/") << QStringLiteral("/tmp/yrux/");
    QTest::newRow("byte not UTF-8")
        << DecodeUtf8KeepingBytes("caf\xe9/") << QStringLiteral("caf") + unreadable + u'/';
    QTest::newRow("line break") << QStringLiteral("new\nfolder\r")
                                << QStringLiteral("new") + unreadable + QStringLiteral("folder") +
                                       unreadable;
    QTest::newRow("character beyond the BMP")
        << QString::fromUtf8("\xf0\x9f\x8e\xac") << QString::fromUtf8("\xf0\x9f\x8e\xac");
}

void TestUtf8KeepingBytes::readableText() {
    QFETCH(QString, text);
    QFETCH(QString, readable);
    QCOMPARE(ReadableText(text), readable);
}

QTEST_GUILESS_MAIN(TestUtf8KeepingBytes)
#include "tst_utf8keepingbytes.moc"
