// The highest auto-increment numbers a connection knows, and the rules that keep them true.
#include "HighestNumbers.h"

#include "DatabaseError.h"
#include "ParadoxTypes.h"
#include "SqliteConnection.h"

#include <limits>
#include <sqlite3.h>

namespace ykew {

qint64 HighestNumbers::Next(SqliteConnection& connection, const QString& table,
                            const QString& column) {
    const std::pair key{table, column};
    auto found = known_.find(key);
    if (found == known_.end()) {
        // Other tools store text such as 'n/a' or '' here, which MAX would rank above every
        // number. The column's integer affinity stores any text that reads as a whole number
        // ('150') as that number, so the integers are all the whole numbers there are.
        sqlite3_stmt* statement = connection.Prepare(
            QStringLiteral("SELECT COALESCE(MAX(%1),0) FROM %2 WHERE typeof(%1)='integer'")
                .arg(QuoteIdentifier(column), QuoteIdentifier(table)));
        StatementReset reset(statement);
        if (sqlite3_step(statement) != SQLITE_ROW)
            connection.Fail();
        found = known_.emplace(key, sqlite3_column_int64(statement, 0)).first;
    }
    if (found->second == std::numeric_limits<qint64>::max())
        throw EDBEngineError(QStringLiteral("No number is left for field '%1' after %2")
                                 .arg(column)
                                 .arg(found->second));
    return found->second + 1;
}

void HighestNumbers::Stored(const QString& table, const QString& column, qint64 number) {
    const auto found = known_.find({table, column});
    if (found != known_.end() && number > found->second)
        found->second = number;
}

void HighestNumbers::Removed(const QString& table, const QString& column, const QVariant& number) {
    // Without the record that held the highest, the highest must be looked for again.
    const auto found = known_.find({table, column});
    if (found != known_.end() && (number.isNull() || number.toLongLong() >= found->second))
        known_.erase(found);
}

void HighestNumbers::Rewritten(const QString& table, const QString& column) {
    known_.erase({table, column});
}

} // namespace ykew
