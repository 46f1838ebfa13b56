// Event types of the class-library layer and the one entry through which every event handler runs:
// handlers are plain callables bound by the form that owns the component.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QKeyEvent;

namespace ykew {

using TNotifyEvent = std::function<void()>;

// Key codes as the handlers compare them: the virtual-key numbers of the keys they test.
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;

using TShiftState = Qt::KeyboardModifiers;
// Key is passed by reference, as handlers may change or clear it.
using TKeyEvent = std::function<void(int& Key, TShiftState Shift)>;

// The key of a key event as a virtual-key number: Return and Enter are VK_RETURN, Escape is
// VK_ESCAPE, letters and digits are their upper-case character codes, other keys keep Qt's code.
int VirtualKeyOf(const QKeyEvent& event);

// Runs an event handler through the application object's dispatcher, so that a failure is
// reported and never leaves the slot. Returns true when the handler finished without a failure.
bool DispatchEvent(const std::function<void()>& handler);

} // namespace ykew
