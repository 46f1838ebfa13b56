// The video edition (program yRUX).
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

const TEditionDefinition& RUXEdition();

} // namespace ykew
