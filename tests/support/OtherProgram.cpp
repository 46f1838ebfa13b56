// Another program changing a table file behind the code under test.
#include "OtherProgram.h"

#include "SqliteHelpers.h"
#include "TableFixture.h"

#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace ykew::fixture {

OtherProgram::OtherProgram(const QString& filePath) {
    // Read-write without the create flag, so the file must already exist; the default file system
    // is used, which is the failing disk once that is installed.
    checkSqlite(db_,
                sqlite3_open_v2(QFile::encodeName(filePath).constData(), &db_,
                                SQLITE_OPEN_READWRITE, nullptr),
                "open");
    // Waits up to 2 seconds for a lock the code under test holds before SQLite reports busy.
    sqlite3_busy_timeout(db_, 2000);
}

OtherProgram::~OtherProgram() {
    sqlite3_close(db_);
}

void OtherProgram::exec(const QString& sql, const QVariantList& parameters) {
    // The result is dropped; a statement yielding rows is stepped only once.
    value(sql, parameters);
}

QVariant OtherProgram::value(const QString& sql, const QVariantList& parameters) {
    sqlite3_stmt* statement = nullptr;
    checkSqlite(db_, sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr),
                "prepare");
    // SQLite numbers parameters from 1.
    for (int i = 0; i < parameters.size(); ++i)
        bindVariant(statement, i + 1, parameters.at(i));
    const int rc = sqlite3_step(statement);
    QVariant result;
    if (rc == SQLITE_ROW) {
        // NULL leaves an invalid QVariant, integers become qlonglong, and reals, text and blobs
        // are all read as text.
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            result = static_cast<qlonglong>(sqlite3_column_int64(statement, 0));
            break;
        default:
            result =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            break;
        }
    }
    // Finalized before rc is checked, so the statement is released whatever the check does.
    sqlite3_finalize(statement);
    checkSqlite(db_, rc, "step");
    return result;
}

namespace {

timespec StatusChanged(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ctim;
}

bool Later(const timespec& a, const timespec& b) {
    // Seconds first, then nanoseconds: (5 s, 100 ns) is later than (5 s, 99 ns) and than (4 s,
    // 999999999 ns).
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Writes the bytes into the file in place: the path keeps its inode.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncating on open reuses the same file instead of replacing it.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void overwriteInPlace(const QString& target, const QString& source) {
    const QByteArray bytes = fileBytes(source);
    // An empty source fails the test instead of cutting the target down to nothing.
    QVERIFY2(!bytes.isEmpty(), qPrintable(source));
    WriteFile(target, bytes);
}

void waitForNewFileTime(const QString& path) {
    const timespec stamped = StatusChanged(path);
    const QString probe = path + QStringLiteral(".tick");
    // Each pass rewrites a probe beside the file until the clock has ticked past the file's time;
    // the probe is then removed.
    do {
        WriteFile(probe, {});
    } while (!Later(StatusChanged(probe), stamped));
    QFile::remove(probe);
}

void touchFile(const QString& path) {
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // UTIME_OMIT keeps the access time; the modification time moves 2 seconds on, enough for even
    // a coarse clock to show the change.
    const timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtim.tv_sec + 2, info.st_mtim.tv_nsec}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void rolledBackChange(const QString& filePath, const std::function<void()>& whileUnfinished) {
    const qint64 size = QFile(filePath).size();
    OtherProgram other(filePath);
    // Unsynced, the journal is valid as soon as it is written: a copy of it then is what a
    // stop would leave behind.
    other.exec("PRAGMA synchronous = OFF");
    // A 10-page cache cannot hold the insert, so SQLite spills pages into the file before the
    // transaction ends.
    other.exec("PRAGMA cache_size = 10");
    other.exec("BEGIN");
    // 2000 rows of 500-character text, about 1 MB, far beyond 10 pages.
    other.exec("INSERT INTO rux (Title) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
               "FROM n WHERE i < 2000) SELECT printf('%0500d', i) FROM n");
    QVERIFY2(QFile(filePath).size() > size, "the change was not written into the file");
    if (whileUnfinished)
        whileUnfinished();
    other.exec("ROLLBACK");
}

void leaveUnfinishedChange(const QString& filePath) {
    const QString journal = filePath + QStringLiteral("-journal");
    QByteArray halfWritten;
    QByteArray undo;
    rolledBackChange(filePath, [&] {
        // Both copies are taken while the change is half written, before the rollback restores the
        // file.
        halfWritten = fileBytes(filePath);
        undo = fileBytes(journal);
    });
    QVERIFY(!undo.isEmpty());
    // Writing both back after the rollback leaves the half-written file with the journal that
    // undoes it, for the next reader to roll back.
    WriteFile(filePath, halfWritten);
    WriteFile(journal, undo);
}

} // namespace ykew::fixture
