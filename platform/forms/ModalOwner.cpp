// The owner of a box: the active window as Qt knows it, with the application's main form for a
// box opened while a dialog has just closed and the window system has not activated the main
// form again yet.
#include "ModalOwner.h"

#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QWindow>

namespace ykew {

namespace {

bool CanOwn(const QWidget* window, const QWidget* box) {
    return window != nullptr && window != box && window->isVisible();
}

} // namespace

ModalOwner::ModalOwner(const QWidget* box) {
    QWidget* window = QApplication::activeWindow();
    if (!CanOwn(window, box)) {
        const TApplication* application = Application();
        window = application != nullptr ? application->MainForm() : nullptr;
    }
    if (!CanOwn(window, box))
        return;
    window_ = window;
    // The window's own focus child: the application's focus may already have moved to a box.
    focus_ = window->focusWidget();
}

void ModalOwner::Adopt(QWidget& box) const {
    if (window_.isNull())
        return;
    // The window system's windows must exist to be tied together.
    box.winId();
    window_->winId();
    if (QWindow* boxWindow = box.windowHandle())
        boxWindow->setTransientParent(window_->windowHandle());
}

void ModalOwner::GiveBack() const {
    if (window_.isNull() || !window_->isVisible())
        return;
    if (!focus_.isNull() && focus_->window() == window_ && focus_->isVisible() &&
        focus_->isEnabled())
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    window_->activateWindow();
}

} // namespace ykew
