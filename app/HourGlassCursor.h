// The hourglass for the life of the guard; the default cursor comes back however the work ends.
#pragma once

#include "TScreen.h"

namespace ykew {

class HourGlassCursor {
public:
    HourGlassCursor() { Screen().SetCursor(TCursor::crHourGlass); }
    ~HourGlassCursor() { Screen().SetCursor(TCursor::crDefault); }
    HourGlassCursor(const HourGlassCursor&) = delete;
    HourGlassCursor& operator=(const HourGlassCursor&) = delete;
};

} // namespace ykew
