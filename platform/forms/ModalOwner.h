// The window that a message box or modal form belongs to while it is shown: the box is tied to it
// (transient for it, so that it opens over it and stays with it), and once the box is closed that
// window is active again with the keyboard at the control that had it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ykew {

class ModalOwner {
public:
    // The active window, else the main form when it is shown; never `box` itself. Without either
    // (the program has no window up yet) the box belongs to none.
    explicit ModalOwner(const QWidget* box);

    // Ties the top-level `box` to the owner.
    void Adopt(QWidget& box) const;
    // Activates the owner again and gives the keyboard to the control that had it.
    void GiveBack() const;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace ykew
