// Test fixtures: table files and alias configurations in temporary directories.
#include "TableFixture.h"

#include "FileAccess.h"
#include "ParadoxTypes.h"
#include "SqliteHelpers.h"
#include "Utf8KeepingBytes.h"
#include "WholeFileWrite.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew::fixture {

// Any SQLite code other than SQLITE_OK, SQLITE_DONE and SQLITE_ROW records a test failure. The
// failure carries `what` and the last error text of `db`. The throw follows because qFail alone
// returns to the caller, which would then run its remaining steps.
void checkSqlite(sqlite3* db, int rc, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return;
    const QString message =
        QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    throw std::runtime_error(message.toStdString());
}

// Branch order matters. An invalid QVariant binds NULL before its type is looked at. Bool is
// tested before the integers, so true binds 1. Types not listed, such as unsigned or double, reach
// the last branch and are stored as their QVariant text.
void bindVariant(sqlite3_stmt* statement, int parameter, const QVariant& value) {
    if (value.isNull()) {
        sqlite3_bind_null(statement, parameter);
    } else if (value.typeId() == QMetaType::Bool) {
        sqlite3_bind_int(statement, parameter, value.toBool() ? 1 : 0);
    } else if (value.typeId() == QMetaType::QDate) {
        // QDate(2001, 2, 3) binds "2001-02-03". SQLITE_TRANSIENT makes SQLite copy the bytes,
        // which is needed because `iso` dies at the end of this branch.
        const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(statement, parameter, iso.constData(), -1, SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(statement, parameter, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, parameter, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
}

Column Column::Alpha(const QString& name, int size) {
    return {name, DeclaredTypeName(ColumnKind::Alpha, size)};
}
Column Column::Logical(const QString& name) {
    return {name, DeclaredTypeName(ColumnKind::Logical, 0)};
}
Column Column::Date(const QString& name) {
    return {name, DeclaredTypeName(ColumnKind::Date, 0)};
}
Column Column::AutoInc(const QString& name) {
    return {name, DeclaredTypeName(ColumnKind::AutoInc, 0)};
}
Column Column::Memo(const QString& name, int size) {
    return {name, DeclaredTypeName(ColumnKind::Memo, size)};
}

void createTable(const QString& dir, const QString& tableName, const QList<Column>& columns,
                 const QList<QVariantList>& rows) {
    // Folders are named as the file system holds them (Utf8KeepingBytes.h).
    if (KindOfPath(dir) == PathKind::Missing)
        QDir().mkpath(dir);
    // A separator is added only when `dir` lacks one, so "/tmp/a" and "/tmp/a/" with table "FILMS"
    // both give "/tmp/a/FILMS.db".
    const QString path = (dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/')) +
                         tableName + QStringLiteral(".db");
    // An earlier file of that name is deleted, so the table is always created afresh.
    const QByteArray name = EncodeUtf8KeepingBytes(path);
    ::unlink(name.constData());
    sqlite3* db = nullptr;
    // SQLite hands back a handle even when opening fails. Closer is therefore set up before the
    // check and closes the handle on every exit, the throw included.
    const int rc =
        sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    struct Closer {
        sqlite3* db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};
    checkSqlite(db, rc, "open");

    QStringList definitions;
    QStringList marks;
    // Each column adds one "name TYPE" definition and one "?" placeholder, so the INSERT binds
    // exactly one value per column.
    for (const Column& column : columns) {
        definitions.append(QuoteIdentifier(column.name) + QLatin1Char(' ') + column.type);
        marks.append(QStringLiteral("?"));
    }
    const QByteArray create =
        QStringLiteral("CREATE TABLE %1 (%2)")
            .arg(QuoteIdentifier(tableName), definitions.join(QStringLiteral(", ")))
            .toUtf8();
    checkSqlite(db, sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr), "create");
    // All rows go in one transaction. A failure throws before COMMIT, so none of them are
    // committed.
    checkSqlite(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
    const QByteArray insert = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                  .arg(QuoteIdentifier(tableName), marks.join(QLatin1Char(',')))
                                  .toUtf8();
    sqlite3_stmt* statement = nullptr;
    checkSqlite(db, sqlite3_prepare_v2(db, insert.constData(), -1, &statement, nullptr), "prepare");
    // Every column is bound for each row. A short row gets NULL in its missing trailing columns,
    // and values past the last column are ignored. The reset lets the one prepared statement serve
    // the next row.
    for (const QVariantList& row : rows) {
        for (int i = 0; i < columns.size(); ++i)
            bindVariant(statement, i + 1, i < row.size() ? row.at(i) : QVariant());
        const int step = sqlite3_step(statement);
        sqlite3_reset(statement);
        // The statement is finalized here because Closer only closes the connection.
        if (step != SQLITE_DONE) {
            sqlite3_finalize(statement);
            checkSqlite(db, step, "insert");
        }
    }
    sqlite3_finalize(statement);
    checkSqlite(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
}

QByteArray fileBytes(const QString& path) {
    QFile file;
    QString error;
    return OpenForReading(file, path, error) ? file.readAll() : QByteArray();
}

// lstat does not follow links, so a symbolic link is unlinked itself and its target is kept. A
// path that does not exist returns quietly.
void removeTree(const QString& path) {
    const QByteArray name = EncodeUtf8KeepingBytes(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(name.constData());
        return;
    }
    ::chmod(name.constData(), 0700);
    for (const QString& entry : EntryNames(path))
        removeTree(path + QLatin1Char('/') + entry);
    ::rmdir(name.constData());
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    if (const std::optional<FileWriteFailure> failure = ReplaceFileWhole(path, bytes)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot write %1: %2").arg(path, failure->reason)),
                     __FILE__, __LINE__);
        throw std::runtime_error("cannot write a file");
    }
}

// Only the environment changes; no folder or file is created. "/tmp/h" gives
// "/tmp/h/ykew/aliases.cfg".
QString useConfigHome(const QString& configHome) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    return configHome + QStringLiteral("/ykew/aliases.cfg");
}

void writeAliasConfig(const QString& configFile, const QString& alias, const QString& path,
                      const QString& driver) {
    // The parent folders are made, then the file is truncated so it holds just this one alias
    // section.
    QDir().mkpath(QFileInfo(configFile).absolutePath());
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTest::qFail("cannot write the alias configuration", __FILE__, __LINE__);
        throw std::runtime_error("cannot write the alias configuration");
    }
    file.write(QStringLiteral("; test configuration\n[%1]\nPATH=%2\nDEFAULT DRIVER=%3\n")
                   .arg(alias, path, driver)
                   .toUtf8());
}

QList<Column> sampleColumns() {
    return {Column::Alpha(QStringLiteral("Title"), 40),
            Column::Alpha(QStringLiteral("Director"), 40), Column::Logical(QStringLiteral("Lent")),
            Column::Date(QStringLiteral("Date")), Column::AutoInc(QStringLiteral("Tracks"))};
}

// {"A", "B"} gives {"A", "Dir A", false, NULL, 1} and {"B", "Dir B", false, NULL, 2}.
QList<QVariantList> sampleRows(const QStringList& titles) {
    QList<QVariantList> rows;
    qlonglong track = 1;
    for (const QString& title : titles)
        rows.append({title, QStringLiteral("Dir ") + title, false, QVariant(), track++});
    return rows;
}

} // namespace ykew::fixture
