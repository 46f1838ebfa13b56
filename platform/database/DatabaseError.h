// Errors of the database engine and of the data-access layer. Their text is what the
// application object shows in its message box, so it must be complete and readable.
#pragma once

#include "Exception.h"

namespace ykew {

// A failure of the data-access layer ("Field 'Title' not found", "Cannot modify a read-only
// dataset", "Field 'Name' must have a value").
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A failure inside the engine itself: configuration file, table files, SQL.
class EDBEngineError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

} // namespace ykew
