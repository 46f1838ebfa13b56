// A temporary database for a test: a directory under the alias "YKEW", its own alias
// configuration file and session, and queries on its tables.
#pragma once

#include "TQuery.h"
#include "TSession.h"
#include "TableFixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace ykew::fixture {

class DatabaseFixture {
public:
    // Points XDG_CONFIG_HOME into the temporary directory too, so that nothing of the user's
    // own configuration is read or written.
    DatabaseFixture();

    bool isValid() const { return temp_.isValid(); }
    // The alias directory, with a trailing "/".
    QString dir() const;
    QString configFile() const { return configFile_; }
    TSession& session() { return *session_; }

    // A closed query on the alias with the statement as its one line.
    std::unique_ptr<TQuery> query(const QString& sql, bool requestLive = true);

    // The field's text in every record of the open set, from the first on; the set is left on
    // its first record.
    static QStringList walk(TQuery& query, const QString& fieldName);

    // The number of records in a table, counted by SQLite itself.
    int tableCount(const QString& tableName) const;

    // The text of the database error the action raises; empty when it raises none.
    static QString errorOf(const std::function<void()>& action);

private:
    QTemporaryDir temp_;
    QString configFile_;
    std::unique_ptr<TSession> session_;
};

} // namespace ykew::fixture
