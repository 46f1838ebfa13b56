// The desktop's alert sound, played for the program's status messages.
#pragma once

#include <functional>

namespace ykew {

constexpr unsigned MB_ICONEXCLAMATION = 0x30;

// Plays the alert sound; `type` names the kind of alert and is accepted for the callers' sake,
// the desktop has one sound. Failures are not reported.
void MessageBeep(unsigned type);

// Sends the beeps to `sink` instead of the speaker (an empty function restores the speaker).
// Returns the sink in use before, so a test can put it back.
std::function<void()> SetBeepSink(std::function<void()> sink);

} // namespace ykew
