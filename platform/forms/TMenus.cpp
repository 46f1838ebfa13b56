// Menu items over QAction and QMenu.
#include "TMenus.h"

#include "TWinControl.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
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

// A drop-down menu whose letters choose as desktop menus do: a letter that one enabled item
// carries chooses that item; a letter that several carry moves between them, one press each.
// Disabled items are passed over (Qt would stop on a disabled item that comes first).
class DropDownMenu : public QMenu {
public:
    explicit DropDownMenu(const QString& title) : QMenu(title) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!ChooseByLetter(*event))
            QMenu::keyPressEvent(event);
    }

private:
    bool ChooseByLetter(const QKeyEvent& event) {
        const Qt::KeyboardModifiers modifiers =
            event.modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
        if (modifiers != Qt::NoModifier || event.text().size() != 1 || event.text().at(0).isSpace())
            return false;
        const auto typed = static_cast<Qt::Key>(event.text().at(0).toUpper().unicode());
        QList<QAction*> candidates;
        bool carried = false;
        for (QAction* action : actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            if (mnemonic.isEmpty() || mnemonic[0].key() != typed)
                continue;
            carried = true;
            if (action->isEnabled())
                candidates.append(action);
        }
        // A letter no item carries goes on to the menu bar, as Qt does; one that only disabled
        // items carry does nothing.
        if (!carried)
            return false;
        if (candidates.isEmpty())
            return true;
        const qsizetype current = candidates.indexOf(activeAction());
        setActiveAction(candidates.at((current + 1) % candidates.size()));
        if (candidates.size() == 1) {
            // Chosen the way Enter chooses the highlighted item: the menus close, then it runs.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QMenu::keyPressEvent(&enter);
        }
        return true;
    }
};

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
    menu_ = new DropDownMenu(action_->text());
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
