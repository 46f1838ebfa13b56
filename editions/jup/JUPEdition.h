// The software edition (program yJUP).
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

const TEditionDefinition& JUPEdition();

} // namespace ykew
