// One open SQLite table file with its prepared statements kept for reuse, and what it knows of
// the file: a snapshot of it, and the highest auto-increment numbers in it.
#pragma once

#include "FileSnapshot.h"
#include "HighestNumbers.h"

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

    // --- the file as this connection knows it ---
    // What became of the file since the connection last saw it: opened it, wrote it, or found
    // it changed. A change by anything else than this connection is taken in at once: SQLite's
    // cached pages and schema are dropped, the highest numbers known forgotten, and the file as
    // it is now becomes the one known. A file that is gone (deleted, replaced, emptied) stays
    // gone: the connection can no longer be used for it.
    FileChange CheckFile();
    // Counts the changes to the file this connection has taken in, its own writes included:
    // unchanged means that the file holds what it held.
    qint64 ChangesSeen() const { return changesSeen_; }
    HighestNumbers& Highest() { return highest_; }

    // --- writing ---
    // Starts a write transaction (BEGIN IMMEDIATE) on the file as CheckFile leaves it, and
    // returns Kept; or returns why it did not: the file is gone, or another program wrote it
    // outside SQLite just as the transaction began (Overwritten).
    FileChange BeginWrite();
    // Ends the write transaction. A commit that fails is rolled back and raised.
    void CommitWrite();
    void RollbackWrite() noexcept;

private:
    sqlite3_stmt* Compile(const std::string& text, unsigned flags);
    // SQLite's count of commits to the file by other connections; nothing when it cannot be
    // read.
    std::optional<qint64> DataVersion();
    FileSnapshot Snapshot() { return FileSnapshot::OnDisk(filePath_, DataVersion()); }
    void TakeIn(const FileSnapshot& now);
    void DropCaches();

    QString filePath_;
    bool readOnly_;
    sqlite3* db_ = nullptr;
    QHash<QString, sqlite3_stmt*> statements_;
    FileSnapshot snapshot_;
    qint64 changesSeen_ = 0;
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
