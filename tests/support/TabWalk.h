// Tab pressed where the keyboard focus is, as a keyboard user does, for the tests of the
// keyboard order. Header only: the forms layer is linked by the tests that use it.
#pragma once

#include "TWinControl.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ykew::fixture {

// The name of the control that holds the keyboard focus (the control around the focused widget);
// "none" when no control does.
inline QString FocusedControlName() {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget())
        if (dynamic_cast<TWinControl*>(widget) != nullptr)
            return widget->objectName();
    return QStringLiteral("none");
}

// Presses Tab `presses` times (Shift+Tab with Qt::ShiftModifier) on the focused widget; returns
// the controls that held the focus, the one before the first press included.
inline QStringList TabWalk(int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList names{FocusedControlName()};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        names.append(FocusedControlName());
    }
    return names;
}

} // namespace ykew::fixture
