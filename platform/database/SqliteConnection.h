// One open SQLite table file with its prepared statements kept for reuse, and what it knows of
// the file between its own writes.
#pragma once

#include "HighestNumbers.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ykew {

class SqliteConnection {
public:
    // Opens an existing file; never creates one. Raises EDBEngineError on failure, also for an
    // empty (0-byte) file, which holds no table.
    SqliteConnection(const QString& filePath, bool readOnly);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    const QString& FilePath() const { return filePath_; }
    bool OpenedReadOnly() const { return readOnly_; }
    // SQLite's own view: also true when it fell back to read-only access.
    bool IsReadOnly() const;
    // Whether the path now names another file than the one opened (replaced, removed) or the
    // file was written since this connection last saw it settled: opened, or after its own
    // write. Its own writes alone keep the connection, and what it knows of the table.
    bool FileChanged() const;
    sqlite3* Handle() const { return db_; }

    // A prepared statement for the text, made once and reset by each caller before use.
    // Raises EDBEngineError with SQLite's message when the text does not compile, or when it
    // holds more than one statement.
    sqlite3_stmt* Prepare(const QString& sql);
    // The same for a statement used once (a search): not kept.
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, Finalizer>;
    StatementPtr PrepareOnce(const QString& sql);

    // Runs a statement without results (BEGIN, COMMIT, ...).
    void Execute(const char* sql);

    // SQLite's last error as an engine error, after `context` when one is given. Failures of the
    // file itself (damaged, not a table file, locked, unreadable, moved, a journal that cannot be
    // rolled back, emptied) name the file.
    [[noreturn]] void Fail(const QString& context = {}) const;

    // SQLite's count of commits to the file by other connections: it changes whenever another
    // connection commits, and this connection's own commits leave it as it is. Nothing when it
    // cannot be read.
    std::optional<qint64> DataVersion();

    // --- writing ---
    // What became of the table file since this connection last wrote it, or opened it.
    enum class FileFate {
        Kept,     // as SQLite left it; commits of other connections included
        Deleted,  // no file at the path any more
        Replaced, // another file at the path
        // Written in place by something other than SQLite (a file copied over it): the pages
        // this connection holds may no longer match the file.
        Overwritten,
    };
    // Starts a write transaction (BEGIN IMMEDIATE) when the file is still the one this
    // connection knows; on any other fate no transaction is started.
    FileFate BeginWrite();
    // Ends the write transaction. A commit that fails is rolled back and raised.
    void CommitWrite();
    void RollbackWrite() noexcept;

    // The highest auto-increment numbers, forgotten whenever another connection commits.
    HighestNumbers& Highest() { return highest_; }

private:
    sqlite3_stmt* Compile(const std::string& text, unsigned flags);
    std::optional<QByteArray> FirstValue(const char* sql);
    bool InWalMode();

    struct FileIdentity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = -1;
        long long modifiedNs = -1;
        bool operator==(const FileIdentity&) const = default;
        bool SameFile(const FileIdentity& other) const {
            return device == other.device && inode == other.inode;
        }
    };
    static FileIdentity IdentityOf(const QString& filePath);

    QString filePath_;
    bool readOnly_;
    FileIdentity identity_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> statements_;
    // The file as this connection last saw it settled (opened, or after its own write), and
    // SQLite's count of other connections' commits then: the file changing while the count
    // stays is a write that SQLite did not see.
    FileIdentity settled_;
    std::optional<qint64> settledVersion_;
    HighestNumbers highest_;
};

// Resets a cached statement and clears its bindings when the scope ends.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementReset();
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement_;
};

} // namespace ykew
