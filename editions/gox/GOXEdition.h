// The printed-media edition, books and magazines (program yGOX).
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

const TEditionDefinition& GOXEdition();

} // namespace ykew
