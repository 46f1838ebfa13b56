// The program's directory, where its table, data file, notices and help file lie.
#pragma once

#include <QString>

namespace ykew {

// The directory of the running program with its trailing directory separator, worked out afresh
// from the program file's path at each call.
QString ProgramDir();

// Tests run from the build tree, so they name the directory that stands for the program's own;
// an empty text returns to the real one.
void SetProgramDirForTesting(const QString& directory);

} // namespace ykew
