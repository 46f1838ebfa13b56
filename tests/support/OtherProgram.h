// Another program on a table file: a SQLite connection of its own that changes the table while
// the code under test has it open, as a second copy of the program or the sqlite3 tool does.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace ykew::fixture {

class OtherProgram {
public:
    explicit OtherProgram(const QString& filePath);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs one statement with its parameters bound in order, committed at once. Fails the test
    // when SQLite refuses.
    void exec(const QString& sql, const QVariantList& parameters = {});
    // The first column of the statement's first row; null when there is none.
    QVariant value(const QString& sql, const QVariantList& parameters = {});

private:
    sqlite3* db_ = nullptr;
};

// Writes the bytes of `source` over `target` in place, as `cat source > target` does: the path
// keeps its file (the same inode), which now holds another table file.
void overwriteInPlace(const QString& target, const QString& source);

// File times follow a coarse clock: waits until a write would stamp the file with a later time
// than it has, so that a write in place can be told from none.
void waitForNewFileTime(const QString& path);

// Moves the file's modification time on, as `touch` does; its bytes stay as they are.
void touchFile(const QString& path);

// On the table rux of the sample columns, another program begins a change too large for its
// page cache, so that SQLite writes part of it into the table file before the change ends, and
// rolls it back: the file holds again exactly what it held. `whileUnfinished` runs while the
// change is half written.
void rolledBackChange(const QString& filePath, const std::function<void()>& whileUnfinished = {});

// Leaves the file as a program that stopped in the middle of a large change leaves it: part of
// the change written into it, and beside it the journal that undoes it. Whoever reads the file
// next rolls the change back.
void leaveUnfinishedChange(const QString& filePath);

} // namespace ykew::fixture
