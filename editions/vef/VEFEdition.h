// The audio edition (program yVEF).
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

const TEditionDefinition& VEFEdition();

} // namespace ykew
