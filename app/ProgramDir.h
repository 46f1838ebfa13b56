// The program's directory, where its table, data file, notices and help file lie.
#pragma once

#include <QString>

namespace ykew {

// The directory of the running program with its trailing directory separator, worked out afresh
// from the program file's path at each call; its name is the file system's, bytes that are not
// UTF-8 included (ProgramFileDir).
QString ProgramDir();

} // namespace ykew
