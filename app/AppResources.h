// Makes the program's pictures (splash, icons, glyphs) reachable as resources; they are linked
// from a static library, where nothing else would pull them in.
#pragma once

#include "TEditionDefinition.h"

#include <QIcon>

namespace ykew {

void InitAppResources();

// The program icon with both of its images, for the program and its main window.
QIcon ProgramIcon(const TEditionDefinition& edition);

} // namespace ykew
