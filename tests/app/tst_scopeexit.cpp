// The guard of the handlers' protected blocks: its action runs however the scope ends, and a
// failure inside the scope is the one that reaches the caller, as the application object must
// show it.
#include "ScopeExit.h"

#include <QTest>
#include <stdexcept>

using namespace ykew;

class TestScopeExit : public QObject {
    Q_OBJECT
private slots:
    void runsOnNormalExit();
    void runsWhenTheScopeFails();
    void failureInsideWinsOverCleanupFailure();
    void cleanupFailureAfterNormalExitIsRaised();
    void nestedGuardsRunInnerFirst();
};

void TestScopeExit::runsOnNormalExit() {
    int runs = 0;
    {
        const ScopeExit guard([&] { ++runs; });
        QCOMPARE(runs, 0);
    }
    QCOMPARE(runs, 1);
}

// As in the show handler's walk: the clean-up runs, and the walk's error still comes out.
void TestScopeExit::runsWhenTheScopeFails() {
    int runs = 0;
    int steps = 0;
    try {
        const ScopeExit guard([&] { ++runs; });
        ++steps;
        throw std::runtime_error("walk failed");
        ++steps; // not reached
    } catch (const std::runtime_error& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("walk failed"));
    }
    QCOMPARE(runs, 1);
    QCOMPARE(steps, 1);
}

// A second failure while cleaning up after the first is dropped: raising it would end the
// program, and the first is what went wrong.
void TestScopeExit::failureInsideWinsOverCleanupFailure() {
    bool cleanupStarted = false;
    try {
        const ScopeExit guard([&] {
            cleanupStarted = true;
            throw std::logic_error("cleanup failed");
        });
        throw std::runtime_error("first");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("first"));
    } catch (...) {
        QFAIL("the clean-up's failure replaced the first one");
    }
    QVERIFY(cleanupStarted);
}

// Without an earlier failure the clean-up's own failure is reported like any other.
void TestScopeExit::cleanupFailureAfterNormalExitIsRaised() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, [] {
        const ScopeExit guard([] { throw std::logic_error("cleanup failed"); });
    }());
}

// Guards end in the reverse order of their making, also when the scope fails.
void TestScopeExit::nestedGuardsRunInnerFirst() {
    QList<int> order;
    try {
        const ScopeExit outer([&] { order.append(1); });
        const ScopeExit inner([&] { order.append(2); });
        throw std::runtime_error("fail");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(order, (QList<int>{2, 1}));
}

QTEST_GUILESS_MAIN(TestScopeExit)
#include "tst_scopeexit.moc"
