// Menu items over QAction and QMenu.
#include "TMenus.h"

#include "TWinControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace ykew {

namespace {
// Qt's menu bar takes the keyboard focus while it is worked from the keyboard, and gives it back
// only after the command; the command must find the focus where the user left it.
void returnFocusFromMenu() {
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QMenuBar*>(focus) == nullptr && qobject_cast<QMenu*>(focus) == nullptr)
        return;
    if (QWidget* last = LastFocusedIn(focus->window()))
        last->setFocus(Qt::MenuBarFocusReason);
}
} // namespace

TMenuItem::TMenuItem(const QString& name, const QString& caption, QObject* parent)
    : QObject(parent), action_(new QAction(this)) {
    setObjectName(name);
    action_->setObjectName(name);
    // A separator is a plain line: some styles draw a separator's text as a section heading.
    if (caption == QLatin1String("-"))
        action_->setSeparator(true);
    else
        action_->setText(caption);
    connect(action_, &QAction::triggered, this, [this] {
        returnFocusFromMenu();
        Click();
    });
}

// The drop-down menu is a window of its own, so it is not a child of the item.
TMenuItem::~TMenuItem() {
    delete menu_;
}

QString TMenuItem::Caption() const {
    return IsSeparator() ? QStringLiteral("-") : action_->text();
}

bool TMenuItem::IsSeparator() const {
    return action_->isSeparator();
}

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}

void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

void TMenuItem::EnsureMenu() {
    if (menu_ != nullptr)
        return;
    menu_ = new QMenu(action_->text());
    menu_->setObjectName(objectName() + QStringLiteral("Menu"));
    action_->setMenu(menu_);
}

TMenuItem* TMenuItem::Add(const QString& name, const QString& caption) {
    EnsureMenu();
    auto* item = new TMenuItem(name, caption, this);
    menu_->addAction(item->Action());
    items_.append(item);
    return item;
}

TMenuItem* TMenuItem::Find(const QString& name) {
    if (!name.isEmpty() && objectName() == name)
        return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->Find(name))
            return found;
    return nullptr;
}

void TMenuItem::Click() {
    if (action_->isEnabled() && !action_->isSeparator() && OnClick)
        DispatchEvent(OnClick);
}

TMainMenu::TMainMenu(const QString& name, QWidget* parent) : QMenuBar(parent) {
    setObjectName(name);
    // The menu belongs inside the window, where the form's sizes count it.
    setNativeMenuBar(false);
}

TMenuItem* TMainMenu::Add(const QString& name, const QString& caption) {
    auto* item = new TMenuItem(name, caption, this);
    // The drop-down menu is made at once so the bar shows the item as a menu.
    item->EnsureMenu();
    addAction(item->Action());
    items_.append(item);
    return item;
}

TMenuItem* TMainMenu::Find(const QString& name) const {
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->Find(name))
            return found;
    return nullptr;
}

} // namespace ykew
