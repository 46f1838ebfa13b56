// A temporary database for a test.
#include "DatabaseFixture.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace ykew::fixture {

DatabaseFixture::DatabaseFixture() {
    const QString data = temp_.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    configFile_ = useConfigHome(temp_.filePath(QStringLiteral("config")));
    // The alias names the data directory with a trailing slash, the same text dir() returns, so
    // tables reached through the alias and files found through dir() are the same files.
    writeAliasConfig(configFile_, QStringLiteral("YKEW"), data + QLatin1Char('/'));
    session_ = std::make_unique<TSession>(configFile_);
}

QString DatabaseFixture::dir() const {
    return temp_.filePath(QStringLiteral("data")) + QLatin1Char('/');
}

std::unique_ptr<TQuery> DatabaseFixture::query(const QString& sql, bool requestLive) {
    auto query = std::make_unique<TQuery>(QStringLiteral("MainQuery"), *session_);
    query->SetDatabaseName(QStringLiteral("YKEW"));
    query->SetRequestLive(requestLive);
    query->SQL().Add(sql);
    return query;
}

QStringList DatabaseFixture::walk(TQuery& query, const QString& fieldName) {
    QStringList values;
    // First runs before the loop so records before the current position are not skipped; on an
    // empty set EOF holds at once and the list stays empty.
    query.First();
    while (!query.EOF()) {
        values.append(query.FieldByName(fieldName).AsString());
        query.Next();
    }
    query.First();
    return values;
}

int DatabaseFixture::tableCount(const QString& tableName) const {
    sqlite3* db = nullptr;
    // The table name is both the file name and the SQL table name: table rux is counted in rux.db
    // in the alias directory.
    const QByteArray path = QFile::encodeName(dir() + tableName + QStringLiteral(".db"));
    // -1 stays when the file does not open read-only (it is never created here), the statement
    // fails or it yields no row.
    int count = -1;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql =
            QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tableName).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    // Closed even when the open failed, since SQLite may hand back a handle then; closing a null
    // handle does nothing.
    sqlite3_close(db);
    return count;
}

QString DatabaseFixture::errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDatabaseError& error) {
        return error.Message();
    }
    return QString();
}

} // namespace ykew::fixture
