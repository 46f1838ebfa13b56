// Raw SQLite for the fixtures that make or change table files behind the code under test.
#pragma once

#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace ykew::fixture {

// Fails the running test (and throws) unless `rc` is a success of SQLite.
void checkSqlite(sqlite3* db, int rc, const char* what);
// Binds a fixture value: null, bool (0/1), QDate (yyyy-MM-dd), an integer, or text.
void bindVariant(sqlite3_stmt* statement, int parameter, const QVariant& value);

} // namespace ykew::fixture
