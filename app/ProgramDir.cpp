// The program's directory, from the path of the running program file.
#include "ProgramDir.h"

#include "ProgramFile.h"

namespace ykew {

QString ProgramDir() {
    return ProgramFileDir();
}

} // namespace ykew
