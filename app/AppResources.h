// Makes the program's pictures (splash, icons, glyphs) reachable as resources; they are linked
// from a static library, where nothing else would pull them in.
#pragma once

namespace ykew {

void InitAppResources();

} // namespace ykew
