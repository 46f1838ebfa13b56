// The open result of a query over one table file.
#include "ResultSet.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace ykew {

namespace {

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

// Rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteConnection& connection) : connection_(connection) {
        connection_.Execute("BEGIN IMMEDIATE");
    }
    ~WriteTransaction() {
        if (!committed_)
            sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit() {
        connection_.Execute("COMMIT");
        committed_ = true;
    }

private:
    SqliteConnection& connection_;
    bool committed_ = false;
};

void StepToEnd(SqliteConnection& connection, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        connection.Fail();
}

} // namespace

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
    fetchSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                    .arg(names.join(QLatin1Char(',')), QuoteIdentifier(table_));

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
    const SqliteConnection::StatementPtr rows = connection_->PrepareOnce(select);
    if (!sqlite3_stmt_readonly(rows.get()))
        throw EDBEngineError(QStringLiteral("The statement would change the table"));
    // Taken before the rows: a commit between the two then only costs a needless reread.
    readVersion_ = CurrentVersion();
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        rowIds_.push_back(sqlite3_column_int64(rows.get(), 0));
    if (rc != SQLITE_DONE)
        connection_->Fail();
}

bool ResultSet::SameResultAs(const SqliteConnection& connection, const SelectStatement& statement,
                             bool live) const {
    return &connection == connection_.get() && live == live_ && statement == statement_ &&
           CurrentVersion() == readVersion_;
}

ResultSet::FileVersion ResultSet::CurrentVersion() const {
    sqlite3_stmt* pragma = connection_->Prepare(QStringLiteral("PRAGMA data_version"));
    StatementReset reset(pragma);
    if (sqlite3_step(pragma) != SQLITE_ROW)
        connection_->Fail();
    return {sqlite3_column_int64(pragma, 0), sqlite3_total_changes64(connection_->Handle())};
}

ResultSet::~ResultSet() = default;

std::vector<QVariant> ResultSet::Fetch(qsizetype position) const {
    std::vector<QVariant> values(columns_.size());
    sqlite3_stmt* statement = connection_->Prepare(fetchSql_);
    StatementReset reset(statement);
    sqlite3_bind_int64(statement, 1, rowIds_.at(static_cast<size_t>(position)));
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        for (size_t i = 0; i < columns_.size(); ++i)
            values[i] = ReadColumn(statement, static_cast<int>(i), columns_[i].type.kind);
    } else if (rc != SQLITE_DONE) {
        connection_->Fail();
    }
    return values;
}

void ResultSet::Update(qsizetype position, const std::vector<std::pair<int, QVariant>>& values) {
    if (values.empty())
        return;
    QStringList assignments;
    for (const auto& [column, value] : values)
        assignments.append(QuoteIdentifier(columns_[static_cast<size_t>(column)].name) +
                           QStringLiteral("=?"));
    sqlite3_stmt* statement =
        connection_->Prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                 .arg(QuoteIdentifier(table_), assignments.join(QLatin1Char(','))));
    StatementReset reset(statement);
    int parameter = 1;
    for (const auto& [column, value] : values)
        BindValue(statement, parameter++, value, columns_[static_cast<size_t>(column)].type.kind);
    sqlite3_bind_int64(statement, parameter, rowIds_.at(static_cast<size_t>(position)));
    StepToEnd(*connection_, statement);
}

void ResultSet::Insert(qsizetype position, const std::vector<std::pair<int, QVariant>>& values) {
    QStringList names;
    QStringList marks;
    std::vector<std::pair<int, QVariant>> bound;
    for (const auto& [column, value] : values) {
        if (columns_[static_cast<size_t>(column)].type.kind == ColumnKind::AutoInc)
            continue;
        bound.emplace_back(column, value);
    }
    std::vector<int> autoIncColumns;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].type.kind == ColumnKind::AutoInc)
            autoIncColumns.push_back(static_cast<int>(i));

    WriteTransaction transaction(*connection_);
    // Auto-increment columns take the next number after the highest one in the table.
    for (int column : autoIncColumns) {
        const QString name = QuoteIdentifier(columns_[static_cast<size_t>(column)].name);
        sqlite3_stmt* next =
            connection_->Prepare(QStringLiteral("SELECT COALESCE(MAX(%1),0)+1 FROM %2")
                                     .arg(name, QuoteIdentifier(table_)));
        StatementReset reset(next);
        if (sqlite3_step(next) != SQLITE_ROW)
            connection_->Fail();
        bound.emplace_back(column, static_cast<qlonglong>(sqlite3_column_int64(next, 0)));
    }
    for (const auto& entry : bound) {
        names.append(QuoteIdentifier(columns_[static_cast<size_t>(entry.first)].name));
        marks.append(QStringLiteral("?"));
    }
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
    const qint64 rowId = sqlite3_last_insert_rowid(connection_->Handle());
    transaction.Commit();
    rowIds_.insert(rowIds_.begin() + position, rowId);
}

void ResultSet::Remove(qsizetype position) {
    sqlite3_stmt* statement = connection_->Prepare(
        QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(QuoteIdentifier(table_)));
    {
        StatementReset reset(statement);
        sqlite3_bind_int64(statement, 1, rowIds_.at(static_cast<size_t>(position)));
        StepToEnd(*connection_, statement);
    }
    rowIds_.erase(rowIds_.begin() + position);
}

} // namespace ykew
