// The registry layer's error. Its text is what the application object shows in its message
// box, so it is complete and readable on its own.
#pragma once

#include "Exception.h"

namespace ykew {

// A failure of the registry ("Invalid data type for 'Sound'", "Failed to create key Settings",
// "Failed to set data for 'Sound'", or a registry file that cannot be read).
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

} // namespace ykew
