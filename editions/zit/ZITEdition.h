// The contacts edition (program yZIT).
#pragma once

#include "TEditionDefinition.h"

namespace ykew {

const TEditionDefinition& ZITEdition();

} // namespace ykew
