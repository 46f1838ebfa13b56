// A query: finds its table file through the alias, decides whether the result is live, and
// opens the result set.
#include "TQuery.h"

#include "DatabaseError.h"
#include "FileAccess.h"
#include "ResultSet.h"
#include "SelectStatement.h"
#include "SqliteConnection.h"
#include "TSession.h"
#include "Utf8KeepingBytes.h"

#include <QDir>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ykew {

namespace {

// The table file "<table>.db" of the directory; a file whose name differs only in letter case
// counts, as table names never told case apart. Empty when there is none.
QString TableFilePath(const QString& directory, const QString& table) {
    const QString inDirectory =
        directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    const QString fileName = table + QStringLiteral(".db");
    if (KindOfPath(inDirectory + fileName) == PathKind::File)
        return inDirectory + fileName;
    for (const QString& entry : EntryNames(directory))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0 &&
            KindOfPath(inDirectory + entry) == PathKind::File)
            return inDirectory + entry;
    return {};
}

bool HasWriteBit(const QString& path) {
    struct stat info {};
    if (::stat(EncodeUtf8KeepingBytes(path).constData(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Decided by the permission bits themselves as well as by access(), so that a file nobody may
// write stays read-only also for a user whom the system lets write anything.
bool TableWritable(const QString& filePath, const QString& directory) {
    const QByteArray file = EncodeUtf8KeepingBytes(filePath);
    const QByteArray dir = EncodeUtf8KeepingBytes(directory);
    return HasWriteBit(filePath) && HasWriteBit(directory) &&
           ::access(file.constData(), W_OK) == 0 && ::access(dir.constData(), W_OK) == 0;
}

// The table's name as the file stores it; empty when the file holds no such table.
QString StoredTableName(SqliteConnection& connection, const QString& table) {
    sqlite3_stmt* lookup = connection.Prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    StatementReset reset(lookup);
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(lookup, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_DONE)
        return {};
    if (rc != SQLITE_ROW)
        connection.Fail();
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0)));
}

} // namespace

TQuery::TQuery(QString name, TSession& session) : TDataSet(std::move(name)), session_(session) {}

TQuery::~TQuery() = default;

std::unique_ptr<ResultSet> TQuery::OpenCursor() {
    SelectStatement statement = SelectStatement::Parse(sql_.lines().join(QLatin1Char(' ')));
    if (databaseName_.isEmpty())
        throw EDBEngineError(QStringLiteral("Query '%1' names no database").arg(Name()));
    const QString directory = session_.AliasPath(databaseName_);
    if (KindOfPath(directory) != PathKind::Directory)
        throw EDBEngineError(
            QStringLiteral("Table '%1' cannot be opened: the directory '%2' does not exist")
                .arg(statement.table, QDir::toNativeSeparators(directory)));
    const QString filePath = TableFilePath(directory, statement.table);
    const QString missing = QStringLiteral("Table '%1' does not exist in the directory '%2'")
                                .arg(statement.table, QDir::toNativeSeparators(directory));
    if (filePath.isEmpty())
        throw EDBEngineError(missing);

    const bool readOnly = !TableWritable(filePath, directory);
    // A file gone from the path (replaced by a restored copy or another program's new table,
    // emptied) must be opened afresh: a connection kept open would go on reading the old one.
    // A file changed in place is taken in by the connection itself.
    if (!connection_ || connection_->FilePath() != filePath ||
        connection_->OpenedReadOnly() != readOnly || IsGone(connection_->CheckFile()))
        connection_ = std::make_shared<SqliteConnection>(filePath, readOnly);

    QString table;
    try {
        table = StoredTableName(*connection_, statement.table);
    } catch (const EDBEngineError& error) {
        throw EDBEngineError(
            QStringLiteral("Table '%1' in the directory '%2' cannot be opened: %3")
                .arg(statement.table, QDir::toNativeSeparators(directory), error.Message()));
    }
    if (table.isEmpty())
        throw EDBEngineError(missing);
    statement.table = table;

    // The engine's live rule: every column of one table, a writable table, and a live result
    // asked for.
    const bool live = requestLive_ && statement.allColumns && !connection_->IsReadOnly();
    std::unique_ptr<ResultSet> closed = std::move(closedCursor_);
    if (closed && closed->SameResultAs(*connection_, statement, live))
        return closed;
    // The old set goes before the new one is read, so that two are never held at once.
    closed.reset();
    return std::make_unique<ResultSet>(connection_, statement, live);
}

void TQuery::CursorClosed(std::unique_ptr<ResultSet> cursor) {
    closedCursor_ = std::move(cursor);
}

} // namespace ykew
