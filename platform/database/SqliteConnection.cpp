// One open SQLite table file with its prepared statements kept for reuse.
#include "SqliteConnection.h"

#include "DatabaseError.h"
#include "ParadoxTypes.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <sys/stat.h>

namespace ykew {

namespace {

// SQLite's own texts say what went wrong but not with which file; failures of the file itself
// are told with its name, and the cause in words a user can act on.
QString FailureText(int code, const QString& filePath, const QString& sqliteMessage) {
    const QString file = QDir::toNativeSeparators(filePath);
    switch (code) {
    case SQLITE_READONLY_ROLLBACK:
        return QStringLiteral("The table file '%1' cannot be read: another program left an "
                              "unfinished change to it in '%1-journal', which cannot be rolled "
                              "back while the table file is read-only")
            .arg(file);
    case SQLITE_READONLY_RECOVERY:
        return QStringLiteral("The table file '%1' cannot be read: another program left "
                              "unfinished changes to it in '%1-wal', which cannot be recovered "
                              "while the table file is read-only")
            .arg(file);
    case SQLITE_READONLY_DBMOVED:
        return QStringLiteral(
                   "The table file '%1' has been deleted or replaced by another file since it "
                   "was opened")
            .arg(file);
    default:
        break;
    }
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return QStringLiteral("The table file '%1' is damaged (%2)").arg(file, sqliteMessage);
    case SQLITE_NOTADB:
        return QStringLiteral("The file '%1' is not a table file (%2)").arg(file, sqliteMessage);
    case SQLITE_IOERR:
        return QStringLiteral("The table file '%1' cannot be read or written (%2)")
            .arg(file, sqliteMessage);
    case SQLITE_CANTOPEN:
        return QStringLiteral("The table file '%1' cannot be opened (%2)").arg(file, sqliteMessage);
    case SQLITE_FULL:
        return QStringLiteral("The table file '%1' cannot be written: the disk is full").arg(file);
    case SQLITE_BUSY:
        return QStringLiteral("The table file '%1' is locked by another program (%2)")
            .arg(file, sqliteMessage);
    case SQLITE_READONLY:
        return QStringLiteral("The table file '%1' cannot be written (%2)")
            .arg(file, sqliteMessage);
    default:
        break;
    }
    return sqliteMessage;
}

// SQLite takes an empty file for an empty database, so the table would only be reported
// missing; the file is what is wrong.
EDBEngineError EmptyFileError(const QString& filePath) {
    return EDBEngineError(QStringLiteral("Cannot open table file '%1': the file is empty (0 bytes)")
                              .arg(QDir::toNativeSeparators(filePath)));
}

} // namespace

SqliteConnection::SqliteConnection(const QString& filePath, bool readOnly)
    : filePath_(filePath), readOnly_(readOnly), identity_(IdentityOf(filePath)) {
    if (identity_.size == 0)
        throw EmptyFileError(filePath);
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    const QByteArray path = filePath.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db_, flags, nullptr) != SQLITE_OK) {
        const QString message =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDBEngineError(
            QStringLiteral("Cannot open table file '%1': %2").arg(filePath, message));
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Searches tell upper from lower case; "%" and "_" keep their meaning.
    sqlite3_exec(db_, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr);
    RegisterDisplayFunction(db_);
    // Read before the file's state is taken: reading may roll back a journal left behind.
    // A file that cannot be read is reported by the first statement that reads it.
    settledVersion_ = DataVersion();
    settled_ = IdentityOf(filePath_);
}

SqliteConnection::~SqliteConnection() {
    for (sqlite3_stmt* statement : std::as_const(statements_))
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

bool SqliteConnection::IsReadOnly() const {
    return readOnly_ || sqlite3_db_readonly(db_, "main") == 1;
}

bool SqliteConnection::FileChanged() const {
    const FileIdentity now = IdentityOf(filePath_);
    return !now.SameFile(identity_) || now != settled_;
}

SqliteConnection::FileIdentity SqliteConnection::IdentityOf(const QString& filePath) {
    struct stat info {};
    if (::stat(QFile::encodeName(filePath).constData(), &info) != 0)
        return {};
    return {static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

sqlite3_stmt* SqliteConnection::Prepare(const QString& sql) {
    // Looked up by the text as given: the records' fetch runs at every move, and converting its
    // text first would cost more than the lookup.
    if (const auto found = statements_.constFind(sql); found != statements_.constEnd())
        return *found;
    sqlite3_stmt* statement = Compile(sql.toStdString(), SQLITE_PREPARE_PERSISTENT);
    statements_.insert(sql, statement);
    return statement;
}

SqliteConnection::StatementPtr SqliteConnection::PrepareOnce(const QString& sql) {
    return StatementPtr(Compile(sql.toStdString(), 0));
}

void SqliteConnection::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* SqliteConnection::Compile(const std::string& text, unsigned flags) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), flags, &statement,
                           &tail) != SQLITE_OK)
        Fail();
    if (!statement)
        throw EDBEngineError(QStringLiteral("Empty SQL statement"));
    for (; tail && *tail; ++tail) {
        if (!QChar::isSpace(static_cast<uchar>(*tail))) {
            sqlite3_finalize(statement);
            throw EDBEngineError(QStringLiteral("Only one SQL statement can be run at a time"));
        }
    }
    return statement;
}

void SqliteConnection::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

void SqliteConnection::Fail(const QString& context) const {
    // Emptied while open, the file reads as a database without tables.
    if (IdentityOf(filePath_).size == 0)
        throw EmptyFileError(filePath_);
    const QString message = FailureText(sqlite3_extended_errcode(db_), filePath_,
                                        QString::fromUtf8(sqlite3_errmsg(db_)));
    throw EDBEngineError(context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

// The first value of a statement's first row, as text; nothing when it fails. Never raises, so
// that it can be used inside a transaction that must be ended whatever happens.
std::optional<QByteArray> SqliteConnection::FirstValue(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<QByteArray> value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

std::optional<qint64> SqliteConnection::DataVersion() {
    const std::optional<QByteArray> version = FirstValue("PRAGMA data_version");
    if (!version)
        return std::nullopt;
    return version->toLongLong();
}

bool SqliteConnection::InWalMode() {
    return FirstValue("PRAGMA journal_mode").value_or(QByteArray()).toLower() == "wal";
}

SqliteConnection::FileFate SqliteConnection::BeginWrite() {
    const FileIdentity before = IdentityOf(filePath_);
    if (before.size < 0)
        return FileFate::Deleted;
    if (!before.SameFile(identity_))
        return FileFate::Replaced;
    Execute("BEGIN IMMEDIATE");
    // Other writers wait for this transaction now, so the file's state below is stable against
    // them; a program copying a file over it is not held up by any lock.
    const std::optional<qint64> version = DataVersion();
    const FileIdentity now = IdentityOf(filePath_);
    const bool sameVersion = version && settledVersion_ && *version == *settledVersion_;
    // In WAL mode the table file changes without commits (checkpoints); SQLite's own index of
    // the log sees writes there.
    if (now.size == 0 || (sameVersion && now != settled_ && !InWalMode())) {
        RollbackWrite();
        return FileFate::Overwritten;
    }
    if (!sameVersion)
        highest_.ForgetAll();
    settledVersion_ = version;
    settled_ = now;
    return FileFate::Kept;
}

void SqliteConnection::CommitWrite() {
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        RollbackWrite();
        throw EDBEngineError(FailureText(code, filePath_, message));
    }
    settled_ = IdentityOf(filePath_);
}

void SqliteConnection::RollbackWrite() noexcept {
    // A record's write is far too small to have had pages written out early, so the file is
    // left as it was and the state it was settled in still holds.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

StatementReset::~StatementReset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

} // namespace ykew
