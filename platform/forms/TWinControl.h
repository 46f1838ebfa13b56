// What every control that can hold the keyboard focus adds to its widget: the enter event,
// raised when the focus arrives at the control from a widget outside it.
#pragma once

#include "TEvents.h"

class QWidget;

namespace ykew {

class TWinControl {
public:
    virtual ~TWinControl();
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    QWidget* Widget() const { return widget_; }
    bool Focused() const;
    void SetFocus();

    // Raised when the focus moves into this control (or into a widget inside it) from a widget
    // that it does not contain; containers first, outermost first. Menus and the window's own
    // activation changes are not moves of the focus.
    TNotifyEvent OnEnter;

protected:
    explicit TWinControl(QWidget* widget);

private:
    QWidget* widget_;
};

// The widget of `window` that held the keyboard focus last, menus aside; nullptr when none.
QWidget* LastFocusedIn(QWidget* window);

} // namespace ykew
