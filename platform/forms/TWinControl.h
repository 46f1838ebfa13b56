// What every control that can hold the keyboard focus adds to its widget: the enter event,
// raised when the focus arrives at the control from a widget outside it, and its place in the
// keyboard order of its form.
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

    // Place in the keyboard order among the controls of the same parent, from 0. A control without
    // one (-1) comes after those that have one, in the order the controls were made.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // Raised when the focus moves into this control (or into a widget inside it) from a widget
    // that it does not contain; containers first, outermost first. Menus and the window's own
    // activation changes are not moves of the focus.
    TNotifyEvent OnEnter;

protected:
    explicit TWinControl(QWidget* widget);

private:
    QWidget* widget_;
    int tabOrder_ = -1;
};

// The widget of `window` that held the keyboard focus last, menus aside; nullptr when none.
QWidget* LastFocusedIn(QWidget* window);

// The control that Tab (`forward`) or Shift+Tab reaches next from `current` in `window`: the
// controls taken parent by parent in their TabOrder, each followed by the controls inside it,
// only those that are visible, enabled and take the focus by Tab. `current` may be a widget
// inside a control, or nullptr for the first (last) control. `window` may also be a container
// such as a tab sheet, whose controls are then walked alone. Returns nullptr when it holds no
// such control.
QWidget* NextTabStop(QWidget* window, QWidget* current, bool forward);

} // namespace ykew
