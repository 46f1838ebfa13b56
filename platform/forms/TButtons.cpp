// The speed button over a tool button.
#include "TButtons.h"

#include <QIcon>
#include <QPixmap>

namespace ykew {

// The focus policy keeps the focus in the control being worked in, and the style stays text-only
// until a glyph is set. A mouse click goes through Click, the same path a call from code takes, so
// the enabled and handler checks apply to both.
TSpeedButton::TSpeedButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

// A path that fails to load gives a null pixmap; the icon size is then left as it was. The style
// follows the caption: an empty caption shows the picture alone.
void TSpeedButton::SetGlyph(const QString& resourcePath) {
    const QPixmap glyph(resourcePath);
    setIcon(QIcon(glyph));
    if (!glyph.isNull())
        setIconSize(glyph.size());
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

// Without an icon the style stays as the constructor set it, so a caption change alone never hides
// the text.
void TSpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    if (!icon().isNull())
        setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                             : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetHint(const QString& hint) {
    setToolTip(hint);
    // A button with only a picture is named by its hint.
    setAccessibleName(text().isEmpty() ? hint : QString());
}

// A disabled button or a button with no handler does nothing.
void TSpeedButton::Click() {
    if (isEnabled() && OnClick)
        DispatchEvent(OnClick);
}

} // namespace ykew
