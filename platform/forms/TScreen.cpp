// The screen cursor over Qt's application override cursor.
#include "TScreen.h"

#include <QCursor>
#include <QGuiApplication>

namespace ykew {

namespace {
// Only crHourGlass maps to the wait cursor; every other value gives the arrow.
QCursor qtCursor(TCursor cursor) {
    switch (cursor) {
    case TCursor::crHourGlass:
        return QCursor(Qt::WaitCursor);
    case TCursor::crArrow:
    case TCursor::crDefault:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}
} // namespace

TScreen::~TScreen() {
    // The static screen object can outlive the application object, so the cursor is restored only
    // while one exists.
    if (overridden_ && QGuiApplication::instance() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void TScreen::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    // At most one override is kept on Qt's cursor stack: the first non-default cursor pushes it,
    // later ones change it, and crDefault pops it. For example, crHourGlass, then crArrow, then
    // crDefault leaves the stack as it was found.
    if (cursor == TCursor::crDefault) {
        if (overridden_)
            QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
    } else if (overridden_) {
        QGuiApplication::changeOverrideCursor(qtCursor(cursor));
    } else {
        QGuiApplication::setOverrideCursor(qtCursor(cursor));
        overridden_ = true;
    }
}

TScreen& Screen() {
    static TScreen screen;
    return screen;
}

} // namespace ykew
