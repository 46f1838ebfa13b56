// An accessibility factory for forms and status bars.
#include "AccessibleRoles.h"

#include "TComCtrls.h"
#include "TForm.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ykew {

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // Read at each query: the border style may change after the form is made.
    QAccessible::Role role() const override {
        return static_cast<const TForm*>(widget())->BorderStyle() == TFormBorderStyle::bsDialog
                   ? QAccessible::Dialog
                   : QAccessible::Window;
    }
};

QAccessibleInterface* makeAccessible(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm*>(object))
        return new FormAccessible(form);
    if (auto* bar = qobject_cast<TStatusBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void EnsureAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ykew
