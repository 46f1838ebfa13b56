// Another program changing a table file behind the code under test.
#include "OtherProgram.h"

#include "SqliteHelpers.h"

#include <QFile>
#include <QTest>
#include <sqlite3.h>

namespace ykew::fixture {

OtherProgram::OtherProgram(const QString& filePath) {
    checkSqlite(db_,
                sqlite3_open_v2(QFile::encodeName(filePath).constData(), &db_,
                                SQLITE_OPEN_READWRITE, nullptr),
                "open");
    sqlite3_busy_timeout(db_, 2000);
}

OtherProgram::~OtherProgram() {
    sqlite3_close(db_);
}

void OtherProgram::exec(const QString& sql, const QVariantList& parameters) {
    value(sql, parameters);
}

QVariant OtherProgram::value(const QString& sql, const QVariantList& parameters) {
    sqlite3_stmt* statement = nullptr;
    checkSqlite(db_, sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr),
                "prepare");
    for (int i = 0; i < parameters.size(); ++i)
        bindVariant(statement, i + 1, parameters.at(i));
    const int rc = sqlite3_step(statement);
    QVariant result;
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            result = static_cast<qlonglong>(sqlite3_column_int64(statement, 0));
            break;
        default:
            result =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            break;
        }
    }
    sqlite3_finalize(statement);
    checkSqlite(db_, rc, "step");
    return result;
}

void overwriteInPlace(const QString& target, const QString& source) {
    QFile from(source);
    QFile to(target);
    QVERIFY2(from.open(QIODevice::ReadOnly), qPrintable(source));
    QVERIFY2(to.open(QIODevice::ReadWrite | QIODevice::Truncate), qPrintable(target));
    QVERIFY(to.write(from.readAll()) == from.size());
}

} // namespace ykew::fixture
