// The speed button: a button that never takes the keyboard focus, so that a click leaves the
// focus, and the selection, in the control the user was working in.
#pragma once

#include "TEvents.h"

#include <QToolButton>

namespace ykew {

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& name, QWidget* parent);

    // The picture on the button, from a resource path; the caption shows when there is none.
    void SetGlyph(const QString& resourcePath);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    // The hint shows as the button's tool tip.
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint);
    void SetFlat(bool flat) { setAutoRaise(flat); }

    // What a click on the button does, through the application's dispatcher.
    void Click();

    TNotifyEvent OnClick;
};

} // namespace ykew
