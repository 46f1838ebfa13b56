// The page control with its tab sheets, and the status bar with its panels.
#pragma once

#include "TEvents.h"
#include "TWinControl.h"

#include <QLabel>
#include <QList>
#include <QTabWidget>
#include <QWidget>

namespace ykew {

class TPageControl;

// One page of a page control; its controls are placed on it in sheet coordinates.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(const QString& name, TPageControl* pageControl);

    TPageControl* PageControl() const { return pageControl_; }
    QString Caption() const;
    int PageIndex() const;

private:
    TPageControl* pageControl_;
};

class TPageControl : public QTabWidget, public TWinControl {
    Q_OBJECT
public:
    TPageControl(const QString& name, QWidget* parent);

    // Appends a sheet; the first one added is the active page.
    TTabSheet* AddSheet(const QString& name, const QString& caption);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(index); }
    TTabSheet* FindSheet(const QString& name) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* sheet);
    // Shows the next sheet (`goForward`) or the one before, going round. When the focus was on
    // the sheet shown before, it moves to the new sheet's first control in the keyboard order,
    // as Tab would reach it; a control that keeps the focus (its value refused) keeps its sheet.
    void SelectNextPage(bool goForward);

protected:
    // Ctrl+Tab and Ctrl+Shift+Tab select the next and the previous sheet.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<TTabSheet*> pages_;
};

class TStatusBar;

// One panel of a status bar: a label of its own, so that assistive tools read its text.
class TStatusPanel {
public:
    QString Text() const { return label_->text(); }
    void SetText(const QString& text);
    int Width() const { return width_; }
    void SetWidth(int width);
    QLabel* Label() const { return label_; }

private:
    friend class TStatusBar;
    TStatusPanel(TStatusBar& bar, QLabel* label, int width)
        : bar_(bar), label_(label), width_(width) {}
    TStatusBar& bar_;
    QLabel* label_;
    int width_;
};

class TStatusPanels {
public:
    int Count() const { return static_cast<int>(panels_.size()); }
    TStatusPanel& operator[](int index) const { return *panels_.at(index); }
    TStatusPanel& Items(int index) const { return *panels_.at(index); }

private:
    friend class TStatusBar;
    QList<TStatusPanel*> panels_;
};

// A row of panels along the bottom of a form; the last panel fills what the others leave. When
// the last panel's text would not fit there (a record counter of a million records), the panel
// before it gives up room, down to what its own text needs: a number cut short would be misread.
// A click or double click anywhere on the bar raises its events.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    TStatusBar(const QString& name, QWidget* parent);
    ~TStatusBar() override;

    TStatusPanel& AddPanel(const QString& name, int width, const QString& text = {});
    TStatusPanels& Panels() { return panels_; }
    const TStatusPanels& Panels() const { return panels_; }

    // Repaints the bar now rather than when the message loop next gets to it.
    void Refresh();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TStatusPanel;
    void LayoutPanels();

    TStatusPanels panels_;
    bool pressed_ = false;
};

} // namespace ykew
