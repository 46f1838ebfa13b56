// The alert sound goes to the installed sink once per call, or to the desktop without one.
#include "Beep.h"

#include <QtTest>

using namespace ykew;

class TestBeep : public QObject {
    Q_OBJECT

private slots:
    void everyCallReachesTheSink();
    void setBeepSinkReturnsThePreviousSink();
    void withoutSinkTheDesktopIsAsked();
};

void TestBeep::everyCallReachesTheSink() {
    int beeps = 0;
    const auto previous = SetBeepSink([&beeps] { ++beeps; });
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(0);
    SetBeepSink(previous);
    QCOMPARE(beeps, 3);
}

void TestBeep::setBeepSinkReturnsThePreviousSink() {
    int first = 0;
    int second = 0;
    SetBeepSink([&first] { ++first; });
    const auto replaced = SetBeepSink([&second] { ++second; });
    MessageBeep(MB_ICONEXCLAMATION);
    SetBeepSink(replaced);
    MessageBeep(MB_ICONEXCLAMATION);
    const auto last = SetBeepSink({});
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    QVERIFY(static_cast<bool>(last));
}

void TestBeep::withoutSinkTheDesktopIsAsked() {
    SetBeepSink({});
    // The offscreen desktop has no speaker; the call must simply return.
    MessageBeep(MB_ICONEXCLAMATION);
    QVERIFY(!SetBeepSink({}));
}

QTEST_MAIN(TestBeep)
#include "tst_beep.moc"
