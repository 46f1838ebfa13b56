// Containers and decorations: the panel, the bevel line or frame, and the picture.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>

namespace ykew {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// A plain container with an optional raised or lowered edge.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(const QString& name, QWidget* parent);

    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelOuter() const { return bevel_; }
    void SetColor(const QColor& color);

private:
    TPanelBevel bevel_ = TPanelBevel::bvRaised;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine };

// A lowered line or frame drawn over its rectangle; it takes no input.
class TBevel : public QWidget {
    Q_OBJECT
public:
    TBevel(const QString& name, TBevelShape shape, QWidget* parent);

    TBevelShape Shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_;
};

// A picture; with AutoSize it takes the picture's size.
class TImage : public QLabel {
    Q_OBJECT
public:
    TImage(const QString& name, QWidget* parent);

    void SetPicture(const QPixmap& picture);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

private:
    bool autoSize_ = false;
};

} // namespace ykew
