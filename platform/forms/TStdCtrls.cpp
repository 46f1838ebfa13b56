// The label and the plain edit box.
#include "TStdCtrls.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace ykew {

TLabel::TLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
}

TEdit::TEdit(const QString& name, QWidget* parent) : QLineEdit(parent), TWinControl(this) {
    setObjectName(name);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    QPointer<TEdit> self(this);
    if (OnKeyDown) {
        int key = VirtualKeyOf(*event);
        const TShiftState shift = event->modifiers();
        DispatchEvent([&] { OnKeyDown(key, shift); });
    }
    if (self.isNull())
        return;
    QLineEdit::keyPressEvent(event);
    event->accept();
}

QString CaptionOf(const QWidget* control) {
    if (control == nullptr)
        return {};
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return control->windowTitle();
}

} // namespace ykew
