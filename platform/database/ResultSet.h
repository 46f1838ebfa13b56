// The open result of a query: the rowids of its records in order, and the record operations on
// its table. A record's values are fetched only when they are read, so that a set of a million
// records holds one 8-byte rowid per record.
#pragma once

#include "ParadoxTypes.h"
#include "SelectStatement.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace ykew {

class SqliteConnection;

struct ResultColumn {
    QString name;
    ColumnType type;
};

class ResultSet {
public:
    // Runs the statement on the table (whose existence the caller has checked). `live`: whether
    // the records may be changed through this set.
    ResultSet(std::shared_ptr<SqliteConnection> connection, const SelectStatement& statement,
              bool live);
    ~ResultSet();
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;

    const std::vector<ResultColumn>& Columns() const { return columns_; }
    bool Live() const { return live_; }

    qsizetype Count() const { return static_cast<qsizetype>(rowIds_.size()); }
    // The values of the record at `position`, one per column; all null for a record that has
    // gone from the table since the set was opened.
    std::vector<QVariant> Fetch(qsizetype position) const;

    // Writes the given columns of the record at `position`.
    void Update(qsizetype position, const std::vector<std::pair<int, QVariant>>& values);
    // Adds a record to the table (auto-increment columns numbered by the engine) and puts it
    // into the set at `position`.
    void Insert(qsizetype position, const std::vector<std::pair<int, QVariant>>& values);
    // Removes the record from the table and from the set.
    void Remove(qsizetype position);

private:
    std::shared_ptr<SqliteConnection> connection_;
    QString table_;
    bool live_;
    std::vector<ResultColumn> columns_;
    std::vector<qint64> rowIds_;
    QString fetchSql_;
};

} // namespace ykew
