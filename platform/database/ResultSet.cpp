// The open result of a query over one table file.
#include "ResultSet.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"

#include <QDir>
#include <sqlite3.h>
#include <string_view>

namespace ykew {

namespace {

// Each row of table_info holds the column's name in field 1 and its declared type in field 2, in
// table order. Any step result other than a row or the end goes to Fail.
std::vector<ResultColumn> TableColumns(SqliteConnection& connection, const QString& table) {
    sqlite3_stmt* statement =
        connection.Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)));
    StatementReset reset(statement);
    std::vector<ResultColumn> columns;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        columns.push_back({text(1), ParseDeclaredType(text(2))});
    }
    if (rc != SQLITE_DONE)
        connection.Fail();
    return columns;
}

// This is for statements that give no rows; a row or an error both go to Fail.
void StepToEnd(SqliteConnection& connection, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        connection.Fail();
}

// Folds a stored value's bytes into a record's digest.
quint64 Digested(quint64 digest, const void* bytes, size_t size) {
    // XOR with the running digest, then a multiply and the added size, make the result depend on
    // the order of the values, so two values swapped between columns give another digest. Equal
    // digests are taken as an unchanged record.
    const size_t hash =
        std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(bytes), size));
    return (digest ^ hash) * 0x9E3779B97F4A7C15ULL + size;
}

// Kept and CommittedByOthers give an empty cause. Emptied and Overwritten share one wording.
QString FileCause(FileChange change, const QString& file) {
    switch (change) {
    case FileChange::Deleted:
        return QStringLiteral("the table file '%1' has been deleted").arg(file);
    case FileChange::Replaced:
        return QStringLiteral("the table file '%1' has been replaced by another file").arg(file);
    case FileChange::Emptied:
    case FileChange::Overwritten:
        return QStringLiteral("the table file '%1' has been overwritten by another program")
            .arg(file);
    case FileChange::Kept:
    case FileChange::CommittedByOthers:
        break;
    }
    return {};
}

} // namespace

// The rowids matching the condition are read once, here, and later moves fetch records by them.
// Named columns are matched without regard to case, and an unknown name throws before anything is
// prepared.
ResultSet::ResultSet(std::shared_ptr<SqliteConnection> connection, const SelectStatement& statement,
                     bool live)
    : connection_(std::move(connection)), table_(statement.table), live_(live),
      statement_(statement) {
    const std::vector<ResultColumn> tableColumns = TableColumns(*connection_, table_);
    if (statement.allColumns) {
        columns_ = tableColumns;
    } else {
        for (const QString& name : statement.columns) {
            auto found = std::find_if(tableColumns.begin(), tableColumns.end(), [&](auto& c) {
                return c.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (found == tableColumns.end())
                throw EDBEngineError(
                    QStringLiteral("Column '%1' not found in table '%2'").arg(name, table_));
            columns_.push_back(*found);
        }
    }

    QStringList names;
    for (const ResultColumn& column : columns_)
        names.append(QuoteIdentifier(column.name));
    const QString fetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                 .arg(names.join(QLatin1Char(',')), QuoteIdentifier(table_));
    // Prepared once: a record is fetched at every move.
    fetchStatement_ = connection_->Prepare(fetchSql);

    // The kind lookup for the condition covers every column of the table, not only the selected
    // ones, so LIKE on an unselected LOGICAL or DATE column is still run against its shown text.
    QString select = QStringLiteral("SELECT rowid FROM %1").arg(QuoteIdentifier(table_));
    if (!statement.condition.isEmpty()) {
        const QString condition =
            RewriteLikeOnShownText(statement.condition, [&](const QString& name) {
                for (const ResultColumn& column : tableColumns)
                    if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                        return column.type.kind;
                return ColumnKind::Other;
            });
        select += QStringLiteral(" WHERE ") + condition;
    }
    // The condition is spliced into the statement text; sqlite3_stmt_readonly refuses it when
    // SQLite reports that it would write, before any row is stepped.
    const SqliteConnection::StatementPtr rows = connection_->PrepareOnce(select);
    if (!sqlite3_stmt_readonly(rows.get()))
        throw EDBEngineError(QStringLiteral("The statement would change the table"));
    // The count is taken before the rows are read, and SameResultAs compares it to decide whether
    // these rowids still hold.
    readChanges_ = connection_->ChangesSeen();
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        rowIds_.push_back(sqlite3_column_int64(rows.get(), 0));
    if (rc != SQLITE_DONE)
        connection_->Fail();
}

// Reuse needs the same connection object, the same live flag, an equal statement and no change
// seen by the connection since the rows were read.
bool ResultSet::SameResultAs(const SqliteConnection& connection, const SelectStatement& statement,
                             bool live) const {
    return &connection == connection_.get() && live == live_ && statement == statement_ &&
           connection.ChangesSeen() == readChanges_;
}

ResultSet::~ResultSet() = default;

// A write transaction on the table file the set was opened on, or a refusal saying what became
// of that file. Rolls back unless committed.
class ResultSet::WriteTransaction {
public:
    // BeginWrite reports what became of the file, and any answer other than Kept throws through
    // Refuse with the cause in words.
    WriteTransaction(const ResultSet& set, Write write) : connection_(*set.connection_) {
        const FileChange change = connection_.BeginWrite();
        if (change != FileChange::Kept)
            set.Refuse(write, FileCause(change, QDir::toNativeSeparators(connection_.FilePath())));
    }
    // An exception thrown between the start and Commit unwinds through here and rolls the write
    // back.
    ~WriteTransaction() {
        if (!committed_)
            connection_.RollbackWrite();
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit() {
        connection_.CommitWrite();
        committed_ = true;
    }

private:
    SqliteConnection& connection_;
    bool committed_ = false;
};

// Returns nullopt when no row has this rowid. Besides the values it builds a digest of every
// fetched column; a NULL adds only its type.
std::optional<ResultSet::StoredRecord> ResultSet::ReadStored(qint64 rowId) const {
    sqlite3_stmt* statement = fetchStatement_;
    StatementReset reset(statement);
    sqlite3_bind_int64(statement, 1, rowId);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        connection_->Fail();
    StoredRecord record{0, std::vector<QVariant>(columns_.size())};
    quint64 digest = 0;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const int column = static_cast<int>(i);
        // Each value digested in its own storage class first: a conversion would change its
        // type, and "7" would pass for 7.
        const int type = sqlite3_column_type(statement, column);
        // The storage class is mixed in first, so INTEGER 7 and TEXT "7" give different digests.
        digest = Digested(digest, &type, sizeof type);
        switch (type) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 integer = sqlite3_column_int64(statement, column);
            digest = Digested(digest, &integer, sizeof integer);
            break;
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(statement, column);
            digest = Digested(digest, &real, sizeof real);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* bytes = sqlite3_column_blob(statement, column);
            const int size = sqlite3_column_bytes(statement, column);
            digest = Digested(digest, bytes, static_cast<size_t>(size));
            break;
        }
        default:
            break;
        }
        record.values[i] = ReadColumn(statement, column, columns_[i].type.kind);
    }
    record.digest = digest;
    return record;
}

// Each fetch replaces lastRead_, so only the most recently fetched record is checked against its
// digest when it is written.
std::vector<QVariant> ResultSet::Fetch(qsizetype position) const {
    const qint64 rowId = rowIds_.at(static_cast<size_t>(position));
    return Remember(rowId, ReadStored(rowId));
}

// A record that was missing is remembered with no digest and handed out as a row of nulls.
std::vector<QVariant> ResultSet::Remember(qint64 rowId, std::optional<StoredRecord> stored) const {
    lastRead_ = ReadRecord{rowId, stored ? std::optional(stored->digest) : std::nullopt};
    return stored ? std::move(stored->values) : std::vector<QVariant>(columns_.size());
}

void ResultSet::RefuseGone(Write write) const {
    Refuse(write, QStringLiteral("another program has deleted it from the table file '%1'")
                      .arg(QDir::toNativeSeparators(connection_->FilePath())));
}

void ResultSet::Refuse(Write write, const QString& cause) const {
    throw EDBEngineError(
        QStringLiteral("The record was not %1: %2. Undo the changes and reset the data set.")
            .arg(write == Write::Save ? QStringLiteral("saved") : QStringLiteral("deleted"),
                 cause));
}

// The digest is compared only when the last record read is this one. If it was read as missing,
// its empty digest differs from any stored one, so a record that has appeared since is refused as
// well.
ResultSet::StoredRecord ResultSet::CheckAsRead(qsizetype position, Write write) const {
    const qint64 rowId = rowIds_.at(static_cast<size_t>(position));
    std::optional<StoredRecord> stored = ReadStored(rowId);
    if (!stored)
        RefuseGone(write);
    // Every column is compared, not only those being written: a record that is no longer what
    // the user saw (another program's edit, or another file's record under the same rowid) is
    // not ours to change.
    if (lastRead_ && lastRead_->rowId == rowId && lastRead_->digest != stored->digest)
        Refuse(write,
               QStringLiteral("another program has changed it in the table file '%1' since it "
                              "was read")
                   .arg(QDir::toNativeSeparators(connection_->FilePath())));
    return std::move(*stored);
}

// The order of steps is: open the transaction, check the record against what was read, update,
// require exactly one changed row, read the record back, commit, then update the known highest
// numbers and lastRead_.
std::vector<QVariant> ResultSet::Update(qsizetype position,
                                        const std::vector<std::pair<int, QVariant>>& values) {
    WriteTransaction transaction(*this, Write::Save);
    CheckAsRead(position, Write::Save);
    QStringList assignments;
    for (const auto& [column, value] : values)
        assignments.append(QuoteIdentifier(columns_[static_cast<size_t>(column)].name) +
                           QStringLiteral("=?"));
    sqlite3_stmt* statement =
        connection_->Prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                 .arg(QuoteIdentifier(table_), assignments.join(QLatin1Char(','))));
    {
        StatementReset reset(statement);
        int parameter = 1;
        for (const auto& [column, value] : values)
            BindValue(statement, parameter++, value,
                      columns_[static_cast<size_t>(column)].type.kind);
        sqlite3_bind_int64(statement, parameter, rowIds_.at(static_cast<size_t>(position)));
        StepToEnd(*connection_, statement);
    }
    // RefuseGone throws, and the transaction's destructor rolls the update back.
    if (sqlite3_changes(connection_->Handle()) != 1)
        RefuseGone(Write::Save);
    const qint64 rowId = rowIds_.at(static_cast<size_t>(position));
    // The record is read back inside the transaction, so the remembered digest is that of the
    // committed values and not of a later write by another program.
    std::optional<StoredRecord> written = ReadStored(rowId);
    transaction.Commit();
    // The known highest numbers are touched only after the commit, so a rolled-back write leaves
    // them as they were. A new value written into an auto-increment column makes the highest be
    // looked for again.
    for (const auto& entry : values) {
        const ResultColumn& column = columns_[static_cast<size_t>(entry.first)];
        if (column.type.kind == ColumnKind::AutoInc)
            connection_->Highest().Rewritten(table_, column.name);
    }
    return Remember(rowId, std::move(written));
}

// Values given for auto-increment columns are dropped. Each selected AUTOINC column gets Next
// inside the transaction instead; a known highest of 41 binds 42.
std::vector<QVariant> ResultSet::Insert(qsizetype position,
                                        const std::vector<std::pair<int, QVariant>>& values) {
    std::vector<std::pair<int, QVariant>> bound;
    for (const auto& [column, value] : values) {
        if (columns_[static_cast<size_t>(column)].type.kind == ColumnKind::AutoInc)
            continue;
        bound.emplace_back(column, value);
    }

    WriteTransaction transaction(*this, Write::Save);
    std::vector<std::pair<int, qint64>> numbers;
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].type.kind != ColumnKind::AutoInc)
            continue;
        const int column = static_cast<int>(i);
        numbers.emplace_back(column,
                             connection_->Highest().Next(*connection_, table_, columns_[i].name));
        bound.emplace_back(column, static_cast<qlonglong>(numbers.back().second));
    }
    QStringList names;
    QStringList marks;
    for (const auto& entry : bound) {
        names.append(QuoteIdentifier(columns_[static_cast<size_t>(entry.first)].name));
        marks.append(QStringLiteral("?"));
    }
    // With nothing to bind, the record is inserted with the table's default values.
    const QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table_))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QuoteIdentifier(table_), names.join(QLatin1Char(',')),
                       marks.join(QLatin1Char(',')));
    sqlite3_stmt* statement = connection_->Prepare(sql);
    {
        StatementReset reset(statement);
        int parameter = 1;
        for (const auto& [column, value] : bound)
            BindValue(statement, parameter++, value,
                      columns_[static_cast<size_t>(column)].type.kind);
        StepToEnd(*connection_, statement);
    }
    // This is the rowid of this handle's own insert, read before the commit and before any other
    // statement runs on the handle.
    const qint64 rowId = sqlite3_last_insert_rowid(connection_->Handle());
    std::optional<StoredRecord> written = ReadStored(rowId);
    transaction.Commit();
    // Only after the commit does the known highest take the new numbers, so a failed insert does
    // not use up a number.
    for (const auto& [column, number] : numbers)
        connection_->Highest().Stored(table_, columns_[static_cast<size_t>(column)].name, number);
    // The new rowid goes in at the given position, so a position equal to Count() appends it.
    rowIds_.insert(rowIds_.begin() + position, rowId);
    return Remember(rowId, std::move(written));
}

// Returns the record that takes the removed one's place in view: the next one, or the previous one
// when the last was removed, or nullopt when none is left. With 3 records and position 2, the next
// is 1; with 1 record and position 0 it is -1.
std::optional<std::vector<QVariant>> ResultSet::Remove(qsizetype position) {
    WriteTransaction transaction(*this, Write::Delete);
    const StoredRecord stored = CheckAsRead(position, Write::Delete);
    sqlite3_stmt* statement = connection_->Prepare(
        QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(QuoteIdentifier(table_)));
    {
        StatementReset reset(statement);
        sqlite3_bind_int64(statement, 1, rowIds_.at(static_cast<size_t>(position)));
        StepToEnd(*connection_, statement);
    }
    if (sqlite3_changes(connection_->Handle()) != 1)
        RefuseGone(Write::Delete);
    // The neighbour is chosen and read from rowIds_ before the erase, while the old indices still
    // hold.
    const qsizetype following = position + 1 < Count() ? position + 1 : position - 1;
    const qint64 followingRowId = following >= 0 ? rowIds_.at(static_cast<size_t>(following)) : 0;
    std::optional<StoredRecord> followingRecord;
    if (following >= 0)
        followingRecord = ReadStored(followingRowId);
    transaction.Commit();
    // The removed record's values as stored let the known highest be forgotten when that record
    // held it or held NULL.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].type.kind == ColumnKind::AutoInc)
            connection_->Highest().Removed(table_, columns_[i].name, stored.values[i]);
    // After the erase the next record moves into the removed one's position, which is why the
    // result is that record.
    rowIds_.erase(rowIds_.begin() + position);
    if (following < 0) {
        lastRead_.reset();
        return std::nullopt;
    }
    return Remember(followingRowId, std::move(followingRecord));
}

} // namespace ykew
