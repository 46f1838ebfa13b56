// The highest number in each auto-increment column of a table file, as far as one connection
// knows it. A new record takes one more; looking for it walks the whole table, so it is kept
// for as long as this connection alone changes the file.
#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <utility>

namespace ykew {

class SqliteConnection;

class HighestNumbers {
public:
    // The number for a new record: one above the highest whole number stored in the column,
    // whatever else the column holds (1 when it holds none), looked for when not known. Call it
    // inside the write transaction that stores it. Raises when no number is left above it.
    qint64 Next(SqliteConnection& connection, const QString& table, const QString& column);
    // This connection committed a new record holding `number`, as Next gave it.
    void Stored(const QString& table, const QString& column, qint64 number);
    // This connection committed the removal of a record holding `number` as read.
    void Removed(const QString& table, const QString& column, const QVariant& number);
    // This connection committed another value into the column of a stored record.
    void Rewritten(const QString& table, const QString& column);
    // Another program changed the file: nothing known holds.
    void ForgetAll() { known_.clear(); }

private:
    std::map<std::pair<QString, QString>, qint64> known_;
};

} // namespace ykew
