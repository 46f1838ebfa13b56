// The directory of the running program file, where the files that come with it lie.
#pragma once

#include <QString>

namespace ykew {

// The directory with its trailing '/', its name as the file system holds it
// (Utf8KeepingBytes.h), worked out afresh from the program file's path at each call.
QString ProgramFileDir();

// Tests run from the build tree, so they name the directory that stands for the program's own;
// an empty text returns to the real one.
void SetProgramFileDirForTesting(const QString& directory);

} // namespace ykew
