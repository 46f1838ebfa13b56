// Focus tracking for the enter events: one watcher of the application's focus changes remembers,
// per window, the widget that held the focus last, so that a window that is deactivated and
// activated again, or a menu that borrows the keyboard, raises no enter event.
#include "TWinControl.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace ykew {

namespace {

class FocusWatcher : public QObject {
public:
    explicit FocusWatcher(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::focusChanged);
    }

    static FocusWatcher* ensure() {
        static QPointer<FocusWatcher> watcher;
        if (watcher.isNull() && qApp != nullptr)
            watcher = new FocusWatcher(qApp);
        return watcher.data();
    }

    QWidget* lastFocusIn(QWidget* window) const { return lastFocus_.value(window).data(); }

private:
    static bool isMenu(const QWidget* widget) {
        return qobject_cast<const QMenuBar*>(widget) != nullptr ||
               qobject_cast<const QMenu*>(widget) != nullptr;
    }

    void focusChanged(QWidget*, QWidget* now) {
        if (now == nullptr || isMenu(now))
            return;
        QWidget* window = now->window();
        QPointer<QWidget>& remembered = lastFocus_[window];
        QWidget* previous = remembered.data();
        if (previous == now)
            return;
        remembered = now;

        QList<TWinControl*> entered;
        for (QWidget* widget = now; widget != nullptr; widget = widget->parentWidget()) {
            auto* control = dynamic_cast<TWinControl*>(widget);
            const bool containsPrevious =
                previous != nullptr && (widget == previous || widget->isAncestorOf(previous));
            if (containsPrevious)
                break;
            if (control != nullptr && control->OnEnter)
                entered.prepend(control);
            if (widget->isWindow())
                break;
        }
        // A handler may close the window or move the focus: guard each control.
        QList<QPointer<QWidget>> guards;
        for (TWinControl* control : entered)
            guards.append(control->Widget());
        for (int i = 0; i < entered.size(); ++i)
            if (!guards.at(i).isNull())
                DispatchEvent(entered.at(i)->OnEnter);
    }

    QHash<QWidget*, QPointer<QWidget>> lastFocus_;
};

// The controls inside `parent`, in keyboard order. Widgets that are not controls (sheets,
// panels, the form's client area) are passed through: their controls take their place.
void CollectTabOrder(QWidget* parent, QList<TWinControl*>& order) {
    QList<QWidget*> children;
    for (QObject* child : parent->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isWindow())
            children.append(widget);
    auto rank = [](QWidget* widget) {
        const auto* control = dynamic_cast<const TWinControl*>(widget);
        return control != nullptr && control->TabOrder() >= 0 ? control->TabOrder() : INT_MAX;
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    for (QWidget* child : children) {
        if (auto* control = dynamic_cast<TWinControl*>(child))
            order.append(control);
        CollectTabOrder(child, order);
    }
}

bool IsTabStop(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

QWidget* NextTabStop(QWidget* window, QWidget* current, bool forward) {
    QList<TWinControl*> order;
    CollectTabOrder(window, order);
    // The innermost control holding `current`.
    qsizetype at = -1;
    for (QWidget* widget = current; widget != nullptr && at < 0 && widget != window;
         widget = widget->parentWidget())
        for (qsizetype i = 0; i < order.size(); ++i)
            if (order.at(i)->Widget() == widget)
                at = i;
    const qsizetype count = order.size();
    for (qsizetype step = 1; step <= count; ++step) {
        qsizetype index = at < 0 ? (forward ? step - 1 : count - step)
                                 : (at + (forward ? step : count - step)) % count;
        if (IsTabStop(order.at(index)->Widget()))
            return order.at(index)->Widget();
    }
    return nullptr;
}

QWidget* LastFocusedIn(QWidget* window) {
    FocusWatcher* watcher = FocusWatcher::ensure();
    return watcher != nullptr && window != nullptr ? watcher->lastFocusIn(window) : nullptr;
}

TWinControl::TWinControl(QWidget* widget) : widget_(widget) {
    FocusWatcher::ensure();
}

TWinControl::~TWinControl() = default;

bool TWinControl::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
}

void TWinControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

} // namespace ykew
