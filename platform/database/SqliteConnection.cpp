// One open SQLite table file with its prepared statements kept for reuse, and what it knows of
// the file.
#include "SqliteConnection.h"

#include "DatabaseError.h"
#include "ParadoxTypes.h"
#include "Utf8KeepingBytes.h"

#include <QDir>
#include <sqlite3.h>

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
    : filePath_(filePath), readOnly_(readOnly) {
    if (FileSnapshot::OnDisk(filePath, std::nullopt).size == 0)
        throw EmptyFileError(filePath);
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    const QByteArray path = EncodeUtf8KeepingBytes(filePath);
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
    snapshot_ = Snapshot();
}

SqliteConnection::~SqliteConnection() {
    for (sqlite3_stmt* statement : std::as_const(statements_))
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

bool SqliteConnection::IsReadOnly() const {
    return readOnly_ || sqlite3_db_readonly(db_, "main") == 1;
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
    if (FileSnapshot::OnDisk(filePath_, std::nullopt).size == 0)
        throw EmptyFileError(filePath_);
    const QString message = FailureText(sqlite3_extended_errcode(db_), filePath_,
                                        QString::fromUtf8(sqlite3_errmsg(db_)));
    throw EDBEngineError(context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

std::optional<qint64> SqliteConnection::DataVersion() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<qint64> version;
    if (sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

FileChange SqliteConnection::CheckFile() {
    const FileSnapshot now = Snapshot();
    const FileChange change = Compare(snapshot_, now);
    if (change == FileChange::Kept || IsGone(change))
        return change;
    DropCaches();
    TakeIn(now);
    return change;
}

void SqliteConnection::TakeIn(const FileSnapshot& now) {
    highest_.ForgetAll();
    snapshot_ = now;
    ++changesSeen_;
}

void SqliteConnection::DropCaches() {
    // SQLite drops its pages itself when another connection's commit changed the file's header;
    // a file written outside SQLite can keep the header and change any other page. Statements
    // are reset after each use and hold no page, so every page goes.
    sqlite3_db_release_memory(db_);
    // The schema too: a file written over this one may lay its tables out differently.
    Execute("PRAGMA writable_schema=RESET");
}

FileChange SqliteConnection::BeginWrite() {
    // Cached pages can only be dropped outside a transaction, so the file is looked at before
    // one begins, and again once other writers are held off.
    const FileChange before = CheckFile();
    if (IsGone(before))
        return before;
    Execute("BEGIN IMMEDIATE");
    const FileSnapshot now = Snapshot();
    const FileChange held = Compare(snapshot_, now);
    if (held == FileChange::Kept)
        return held;
    if (held == FileChange::CommittedByOthers) {
        // SQLite has dropped its pages on seeing the commit.
        TakeIn(now);
        return FileChange::Kept;
    }
    RollbackWrite();
    return held;
}

void SqliteConnection::CommitWrite() {
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db_);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        RollbackWrite();
        throw EDBEngineError(FailureText(code, filePath_, message));
    }
    // Its own commits leave SQLite's count of other connections' commits as it was.
    snapshot_ = FileSnapshot::OnDisk(filePath_, snapshot_.dataVersion);
    ++changesSeen_;
}

void SqliteConnection::RollbackWrite() noexcept {
    // A record's write is far too small to have had pages written out early, so the file is
    // left as it was and the snapshot still holds.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

StatementReset::~StatementReset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

} // namespace ykew
