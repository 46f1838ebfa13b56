// The main menu and its items. A menu never keeps the keyboard focus: when a command runs, the
// control that had the focus before the menu opened has it again.
#pragma once

#include "TEvents.h"

#include <QList>
#include <QMenuBar>
#include <QObject>

class QAction;
class QMenu;

namespace ykew {

class TMenuItem : public QObject {
    Q_OBJECT
public:
    // A caption of "-" makes a separator.
    TMenuItem(const QString& name, const QString& caption, QObject* parent);
    ~TMenuItem() override;

    QString Name() const { return objectName(); }
    QString Caption() const;
    bool IsSeparator() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Appends an item to this item's drop-down menu, making the menu on first use.
    TMenuItem* Add(const QString& name, const QString& caption);
    TMenuItem* AddSeparator() { return Add(QString(), QStringLiteral("-")); }
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index); }
    // This item or one below it with the given name; nullptr when none.
    TMenuItem* Find(const QString& name);

    QAction* Action() const { return action_; }
    QMenu* SubMenu() const { return menu_; }

    // What choosing the item does: its handler, through the dispatcher; nothing when disabled.
    void Click();

    TNotifyEvent OnClick;

private:
    friend class TMainMenu;
    void EnsureMenu();

    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QList<TMenuItem*> items_;
};

class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    TMainMenu(const QString& name, QWidget* parent);

    // Appends a menu to the bar.
    TMenuItem* Add(const QString& name, const QString& caption);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(index); }
    TMenuItem* Find(const QString& name) const;

private:
    QList<TMenuItem*> items_;
};

} // namespace ykew
