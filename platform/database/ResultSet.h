// The open result of a query: the rowids of its records in order, and the record operations on
// its table. A record's values are fetched only when they are read, so that a set of a million
// records holds one 8-byte rowid per record. The rowids are kept in blocks rather than one
// array, so that reading them never holds two copies of the list at once.
#pragma once

#include "ParadoxTypes.h"
#include "SelectStatement.h"

#include <QString>
#include <QVariant>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3_stmt;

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

    // Whether running the statement on the connection now would give this very set: the same
    // statement and liveness on the same connection, with no change to the file taken in since
    // the set was read. Asked after the connection's CheckFile, so that it has seen what other
    // programs did.
    bool SameResultAs(const SqliteConnection& connection, const SelectStatement& statement,
                      bool live) const;

    qsizetype Count() const { return static_cast<qsizetype>(rowIds_.size()); }
    // The values of the record at `position`, one per column; all null for a record that has
    // gone from the table since the set was opened.
    std::vector<QVariant> Fetch(qsizetype position) const;

    // The writes act only on a record that still holds, in every column, the values the set
    // read last (by Fetch), in a table file that is still the one the set was opened on; else
    // they raise an engine error saying why, and change nothing. Each reads the record that is
    // then current before it commits, and hands back its values, so that a write is either
    // done and its record read, or not done at all; that record becomes the one read last.

    // Writes the given columns (at least one) of the record at `position`; returns the record.
    std::vector<QVariant> Update(qsizetype position,
                                 const std::vector<std::pair<int, QVariant>>& values);
    // Adds a record to the table and puts it into the set at `position`; returns it.
    // Auto-increment columns take one more than the highest number stored.
    std::vector<QVariant> Insert(qsizetype position,
                                 const std::vector<std::pair<int, QVariant>>& values);
    // Removes the record from the table and from the set; returns the record that takes its
    // place: the one after it, or when it was the last, the one before it; nothing when the set
    // is then empty.
    std::optional<std::vector<QVariant>> Remove(qsizetype position);

private:
    // A record as read: a digest of every column exactly as stored (storage class and bytes),
    // which tells whether the record still holds what was read, and its values as the set hands
    // them out.
    struct StoredRecord {
        quint64 digest = 0;
        std::vector<QVariant> values;
    };
    enum class Write { Save, Delete };
    class WriteTransaction;

    // The stored record with that rowid; nothing when there is no such record.
    std::optional<StoredRecord> ReadStored(qint64 rowId) const;
    // Makes the record the one read last; returns its values, all null for a record that has
    // gone.
    std::vector<QVariant> Remember(qint64 rowId, std::optional<StoredRecord> stored) const;
    // Raises unless the record at `position` is stored as the set read it; returns it.
    StoredRecord CheckAsRead(qsizetype position, Write write) const;
    [[noreturn]] void Refuse(Write write, const QString& cause) const;
    [[noreturn]] void RefuseGone(Write write) const;

    // The record read last: the one on screen, which a write may change.
    struct ReadRecord {
        qint64 rowId = 0;
        std::optional<quint64> digest; // none when the record had gone
    };
    mutable std::optional<ReadRecord> lastRead_;
    std::shared_ptr<SqliteConnection> connection_;
    QString table_;
    bool live_;
    std::vector<ResultColumn> columns_;
    std::deque<qint64> rowIds_;
    sqlite3_stmt* fetchStatement_ = nullptr; // kept by the connection
    SelectStatement statement_;
    qint64 readChanges_ = 0; // the connection's ChangesSeen when the set was read
};

} // namespace ykew
