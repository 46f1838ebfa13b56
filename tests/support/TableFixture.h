// Test fixtures: table files of the "PARADOX" driver made from a column list and rows, and an
// alias configuration pointing at them, all inside temporary directories.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace ykew::fixture {

// One column: its name and declared type ("ALPHA(40)", "LOGICAL", ...).
struct Column {
    QString name;
    QString type;

    // Canonical declared types, as new tables should carry them.
    static Column Alpha(const QString& name, int size);
    static Column Logical(const QString& name);
    static Column Date(const QString& name);
    static Column AutoInc(const QString& name);
    static Column Memo(const QString& name, int size = 240);
};

// Makes `dir`/`tableName`.db holding one table `tableName` with the columns and rows. Row
// values: QString, bool (stored 0/1), QDate (stored yyyy-MM-dd), integers, or null (NULL).
// Fails the running test (and throws) when SQLite refuses.
void createTable(const QString& dir, const QString& tableName, const QList<Column>& columns,
                 const QList<QVariantList>& rows);

// The bytes of a file; empty when it cannot be read. Paths here and below are named as the file
// system holds them (Utf8KeepingBytes.h).
QByteArray fileBytes(const QString& path);
// Writes the file whole; fails the running test (and throws) when it cannot.
void writeFileBytes(const QString& path, const QByteArray& bytes);
// Removes the file or the folder with all it holds. QTemporaryDir cannot remove a name that is
// not UTF-8, so a test that makes one removes it with this.
void removeTree(const QString& path);

// Points XDG_CONFIG_HOME at `configHome`, so that the default session and every other per-user
// file of the code under test live there. Returns the alias configuration file's path.
QString useConfigHome(const QString& configHome);

// Writes an alias configuration file holding one standard alias.
void writeAliasConfig(const QString& configFile, const QString& alias, const QString& path,
                      const QString& driver = QStringLiteral("PARADOX"));

// The five columns that most database tests use: Title ALPHA(40), Director ALPHA(40),
// Lent LOGICAL, Date DATE, Tracks AUTOINC.
QList<Column> sampleColumns();
// Rows for those columns: each title with Director "Dir <title>", Lent false, no Date, and
// Tracks numbered 1, 2, ...
QList<QVariantList> sampleRows(const QStringList& titles);

} // namespace ykew::fixture
