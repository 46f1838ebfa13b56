// The column kinds of the "PARADOX" driver: how a table file declares them, how their values are
// stored in SQLite and how they read as text.
#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace ykew {

enum class ColumnKind { Alpha, Logical, Date, AutoInc, Memo, Other };

struct ColumnType {
    ColumnKind kind = ColumnKind::Other;
    int size = 0; // characters of an ALPHA column, record part of a MEMO; 0 otherwise
};

// Reads a declared column type: "ALPHA(40)", "LOGICAL", "DATE", "AUTOINC", "MEMO(240)". A word
// between the kind and the size is allowed ("ALPHA TEXT(40)"); anything else is Other.
ColumnType ParseDeclaredType(const QString& declared);

// The declared type that new tables should use. Text columns carry "TEXT" so that SQLite keeps
// what was written ("007", "1.50") instead of turning number-like text into numbers.
QString DeclaredTypeName(ColumnKind kind, int size);

// A stored value as the data set hands it out: QString, bool, QDate, qlonglong or null.
QVariant ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind);
// Binds a data set value (null, QString, bool, QDate, integer) in its stored form.
void BindValue(sqlite3_stmt* statement, int parameter, const QVariant& value, ColumnKind kind);

// The text a field shows for a value: "True"/"False", the locale's short date, digits, text.
QString DisplayText(const QVariant& value, ColumnKind kind);

// Registers ykew_display(value, kind) on a connection: the display text of a stored LOGICAL
// ('L') or DATE ('D') value, NULL for NULL. LIKE on such columns is run against it. And
// ykew_unmarked(text): the text without direction marks, NULL for NULL.
void RegisterDisplayFunction(sqlite3* db);

// "name" with embedded quotes doubled, for identifiers put into statement text.
QString QuoteIdentifier(const QString& name);

} // namespace ykew
