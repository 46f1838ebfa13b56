// A query on the database of an alias. The engine's rule for live result sets: a statement that
// selects every column ("select * from <table>") of one table, with or without a where clause
// and with or without a closing ";", gives a live set when RequestLive is on and the table can
// be written; every other statement gives a read-only set.
#pragma once

#include "TDataSet.h"
#include "TStrings.h"

#include <memory>

namespace ykew {

class TSession;
class SqliteConnection;

class TQuery : public TDataSet {
public:
    // A query named `name` whose alias is looked up in `session`.
    explicit TQuery(QString name, TSession& session);
    ~TQuery() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& alias) { databaseName_ = alias; }

    bool RequestLive() const { return requestLive_; }
    void SetRequestLive(bool live) { requestLive_ = live; }

    // The statement text, a list of lines joined by blanks when the query opens.
    TStrings& SQL() { return sql_; }
    const TStrings& SQL() const { return sql_; }

protected:
    std::unique_ptr<ResultSet> OpenCursor() override;
    // Kept so that reopening the same statement on an unchanged file (start-up opens the table
    // twice, Reset Data Set reopens it) does not read a large table again.
    void CursorClosed(std::unique_ptr<ResultSet> cursor) override;

private:
    TSession& session_;
    QString databaseName_;
    bool requestLive_ = false;
    TStrings sql_;
    // Kept from one opening to the next while the path holds the file it opened: a change made
    // in that file is taken in by the connection itself (CheckFile).
    std::shared_ptr<SqliteConnection> connection_;
    std::unique_ptr<ResultSet> closedCursor_;
};

} // namespace ykew
