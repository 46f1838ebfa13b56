// The panel, the bevel and the picture.
#include "TExtCtrls.h"

#include "TGraphics.h"

#include <QPainter>

namespace ykew {

TPanel::TPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    // The bevel goes through the setter so that the default bevel's frame style is applied, not
    // just stored.
    SetBevelOuter(TPanelBevel::bvRaised);
    // A panel is opaque in the face colour of buttons, whatever colour its form has.
    SetColor(palette().color(QPalette::Button));
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    bevel_ = bevel;
    switch (bevel) {
    case TPanelBevel::bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case TPanelBevel::bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TPanelBevel::bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    // The line width is 1 in every case; with NoFrame nothing is drawn.
    setLineWidth(1);
}

void TPanel::SetColor(const QColor& color) {
    SetBackgroundColor(this, color);
}

TBevel::TBevel(const QString& name, TBevelShape shape, QWidget* parent)
    : QWidget(parent), shape_(shape) {
    setObjectName(name);
    // Clicks and hovers pass through to whatever lies beneath the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // right and bottom are the last pixel column and row: for a 100 by 50 bevel they are 99 and
    // 49.
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (shape_) {
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame:
        painter.setPen(shadow);
        // An outlined rectangle covers one pixel more than its width and height, so this dark box
        // spans columns 0 to right-1 and rows 0 to bottom-1. That leaves the last column and row
        // free for the frame's light edge.
        painter.drawRect(0, 0, right - 1, bottom - 1);
        if (shape_ == TBevelShape::bsFrame) {
            painter.setPen(light);
            // These light lines run just inside the dark box and along the outer right and bottom
            // edges.
            painter.drawLine(1, 1, right - 2, 1);
            painter.drawLine(1, 1, 1, bottom - 2);
            painter.drawLine(0, bottom, right, bottom);
            painter.drawLine(right, 0, right, bottom);
        }
        break;
    case TBevelShape::bsTopLine:
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(light);
        painter.drawLine(0, 1, right, 1);
        break;
    case TBevelShape::bsBottomLine:
        painter.setPen(shadow);
        // The dark line sits one row above the light one, so both fit in the bottom two rows.
        painter.drawLine(0, bottom - 1, right, bottom - 1);
        painter.setPen(light);
        painter.drawLine(0, bottom, right, bottom);
        break;
    }
}

TImage::TImage(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    // A null picture leaves the size as it was, even with AutoSize on.
    if (autoSize_ && !picture.isNull())
        resize(picture.size());
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // Turning AutoSize on resizes to the current picture at once; turning it off keeps the present
    // size.
    if (autoSize_ && !pixmap().isNull())
        resize(pixmap().size());
}

} // namespace ykew
