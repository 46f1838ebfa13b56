// The label and the plain edit box.
#include "TStdCtrls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>

namespace ykew {

namespace {
// The narrowest face a label takes, in percent of the font's normal width.
constexpr int NarrowestStretch = 50;
} // namespace

// formFont_ starts as the font the label has when it is made; later outside font changes replace
// it in changeEvent, while narrowing never does.
TLabel::TLabel(const QString& name, QWidget* parent) : QLabel(parent), formFont_(font()) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const QString& caption) {
    // The label is resized before FitCaption so that the fit is measured against the rectangle the
    // new caption will actually have.
    setText(caption);
    if (autoSize_)
        adjustSize();
    FitCaption();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_)
        adjustSize();
    FitCaption();
}

void TLabel::SetWordWrap(bool wordWrap) {
    setWordWrap(wordWrap);
    FitCaption();
}

// The height is left unbounded so that a wrapped caption reports the full height it needs. With a
// buddy, the mnemonic flag keeps a single "&" from being counted as a drawn character.
bool TLabel::CaptionFits(const QFont& font) const {
    const QRect room = contentsRect();
    int flags = static_cast<int>(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (buddy() != nullptr)
        flags |= Qt::TextShowMnemonic;
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(room.topLeft(), QSize(room.width(), QWIDGETSIZE_MAX)), flags, text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // FitCaption's own setFont raises FontChange too. Without the fitting_ check, formFont_ would
    // take the narrowed face, and each later fit would narrow it further.
    if (event->type() == QEvent::FontChange && !fitting_) {
        formFont_ = font();
        FitCaption();
    }
}

void TLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitCaption();
}

void TLabel::FitCaption() {
    if (fitting_)
        return;
    QFont fitted = formFont_;
    // The unchanged face is tried first, then stretches 95, 90, … down to 50, and the loop stops
    // at the first one that fits. If none fits, the face ends at 50 without that stretch being
    // checked. With AutoSize on, fitted stays formFont_, which undoes any earlier narrowing.
    if (!autoSize_) {
        // The face keeps its height, so the lines keep their places in the rectangle.
        for (int stretch = 95; stretch >= NarrowestStretch && !CaptionFits(fitted); stretch -= 5)
            fitted.setStretch(stretch);
    }
    // Skipping an unchanged font avoids a needless FontChange and relayout, since every resize
    // calls this.
    if (fitted == font())
        return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

TEdit::TEdit(const QString& name, QWidget* parent) : QLineEdit(parent), TWinControl(this) {
    setObjectName(name);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // An OnKeyDown handler may delete the box; the guard then keeps the destroyed widget from
    // being touched.
    QPointer<TEdit> self(this);
    if (OnKeyDown) {
        int key = VirtualKeyOf(*event);
        const TShiftState shift = event->modifiers();
        DispatchEvent([&] { OnKeyDown(key, shift); });
    }
    if (self.isNull())
        return;
    QLineEdit::keyPressEvent(event);
    // Accepting even keys that QLineEdit ignores stops them from propagating to the parent form.
    event->accept();
}

QString CaptionOf(const QWidget* control) {
    if (control == nullptr)
        return {};
    // A label is checked first; QAbstractButton covers push buttons, check boxes and radio buttons
    // alike.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return control->windowTitle();
}

} // namespace ykew
