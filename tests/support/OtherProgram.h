// Another program on a table file: a SQLite connection of its own that changes the table while
// the code under test has it open, as a second copy of the program or the sqlite3 tool does.
#pragma once

#include <QString>
#include <QVariant>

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

} // namespace ykew::fixture
