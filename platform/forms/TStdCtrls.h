// The standard controls: the label and the plain edit box.
#pragma once

#include "TEvents.h"
#include "TWinControl.h"

#include <QLabel>
#include <QLineEdit>

namespace ykew {

// A caption on a form; transparent, sized to its caption unless AutoSize is turned off.
// A label of fixed size shows its whole caption: where the face that stands in for the form's
// font is too wide for it, the label narrows the face until the caption fits.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& name, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);
    // The control the label names: assistive tools read the caption as that control's name.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control) { setBuddy(control); }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the caption, drawn in `font`, fits the label's rectangle.
    bool CaptionFits(const QFont& font) const;
    void FitCaption();

    bool autoSize_ = true;
    QFont formFont_; // the font the form gives the label, before any narrowing
    bool fitting_ = false;
};

// A single-line edit box that is not bound to a field.
class TEdit : public QLineEdit, public TWinControl {
    Q_OBJECT
public:
    TEdit(const QString& name, QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    // Every key typed into the box; the form's own key handler never sees them.
    TKeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The caption a control shows: a label's caption, a button's or check box's text, or the title
// of a window.
QString CaptionOf(const QWidget* control);

} // namespace ykew
