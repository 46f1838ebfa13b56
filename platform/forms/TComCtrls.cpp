// The page control, the tab sheets and the status bar.
#include "TComCtrls.h"

#include "AccessibleRoles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace ykew {

// The page control is stored apart from the parent because, once added as a tab, the sheet's
// parent widget is the tab widget's internal stack.
TTabSheet::TTabSheet(const QString& name, TPageControl* pageControl)
    : QWidget(pageControl), pageControl_(pageControl) {
    setObjectName(name);
}

QString TTabSheet::Caption() const {
    return pageControl_->tabText(PageIndex());
}

// A sheet that is not in the control gives -1.
int TTabSheet::PageIndex() const {
    return pageControl_->indexOf(const_cast<TTabSheet*>(this));
}

TPageControl::TPageControl(const QString& name, QWidget* parent)
    : QTabWidget(parent), TWinControl(this) {
    setObjectName(name);
    // A click on a tab gives the focus to the page control itself.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

// pages_ keeps the order sheets were added in, which is also the tab order, because each sheet is
// appended.
TTabSheet* TPageControl::AddSheet(const QString& name, const QString& caption) {
    auto* sheet = new TTabSheet(name, this);
    addTab(sheet, caption);
    pages_.append(sheet);
    return sheet;
}

// Names are matched exactly and case-sensitively. With duplicate names the first sheet added wins.
TTabSheet* TPageControl::FindSheet(const QString& name) const {
    for (TTabSheet* sheet : pages_)
        if (sheet->objectName() == name)
            return sheet;
    return nullptr;
}

TTabSheet* TPageControl::ActivePage() const {
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
    setCurrentWidget(sheet);
}

// Adding pageCount - 1 modulo pageCount steps back without a negative index. For example, with 4
// pages, going back from page 0 gives (0 + 3) % 4 = 3. Disabled tabs are skipped. With no pages
// the loop never runs, and page stays at currentIndex (-1).
void TPageControl::SelectNextPage(bool goForward) {
    const int pageCount = count();
    int page = currentIndex();
    for (int pass = 0; pass < pageCount; ++pass) {
        page = (page + (goForward ? 1 : pageCount - 1)) % pageCount;
        if (isTabEnabled(page))
            break;
    }
    // No other page is enabled: after pageCount passes the search is back at the current page.
    if (page == currentIndex())
        return;
    QWidget* focus = QApplication::focusWidget();
    QWidget* shown = currentWidget();
    const bool focusOnSheet = focus != nullptr && shown != nullptr && shown->isAncestorOf(focus);
    if (focusOnSheet) {
        // Left before the sheet is hidden: hiding it would hand the focus to the control of the
        // new sheet that was made first, and raise its enter event.
        focus->clearFocus();
        // The window's own record: a message box about a refused value may have left the window
        // inactive with the focus given back to the control.
        if (QWidget* kept = window()->focusWidget(); kept != nullptr && shown->isAncestorOf(kept))
            return;
    }
    setCurrentIndex(page);
    if (!focusOnSheet)
        return;
    // When the new sheet has no tab stop, the page control itself takes the focus, so the focus
    // does not leave the control.
    if (QWidget* first = NextTabStop(currentWidget(), nullptr, true))
        first->setFocus(Qt::TabFocusReason);
    else
        setFocus(Qt::TabFocusReason);
}

// Shift+Tab usually arrives as Key_Backtab, so both keys are checked, and Tab with Shift also
// counts as backward. Accepting the event keeps the key from reaching the parent.
void TPageControl::keyPressEvent(QKeyEvent* event) {
    const bool sheetKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                          (event->modifiers() & Qt::ControlModifier);
    if (!sheetKey) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    SelectNextPage(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
    event->accept();
}

// Text changes lead to a new layout because the last two panels' widths depend on their texts'
// size hints.
void TStatusPanel::SetText(const QString& text) {
    label_->setText(text);
    bar_.LayoutPanels();
}

void TStatusPanel::SetWidth(int width) {
    width_ = width;
    bar_.LayoutPanels();
}

TStatusBar::TStatusBar(const QString& name, QWidget* parent) : QWidget(parent) {
    EnsureAccessibleRoles();
    setObjectName(name);
}

// Panels are not QObjects, so the bar deletes them here; their labels are children of the bar and
// are deleted by Qt.
TStatusBar::~TStatusBar() {
    qDeleteAll(panels_.panels_);
}

TStatusPanel& TStatusBar::AddPanel(const QString& name, int width, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    // Clicks belong to the bar, whichever panel they fall on.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* panel = new TStatusPanel(*this, label, width);
    panels_.panels_.append(panel);
    LayoutPanels();
    // A child made after its parent is shown stays hidden until shown.
    label->show();
    return *panel;
}

// Example: the bar is 300 wide and the panels are 100, 80 and the last. That makes used = 180,
// leaving 120. The last text needs 150, so shortfall = 30. The middle text needs 50, so spare = 30
// and given = 30. The widths become 100, 50, 150. A negative shortfall gives nothing. Only the
// panel before the last ever gives up room. A single panel fills the bar, and the count checks
// keep widths.last() off an empty list.
void TStatusBar::LayoutPanels() {
    const int count = panels_.Count();
    QList<int> widths;
    int used = 0;
    for (int i = 0; i < count - 1; ++i) {
        widths.append(panels_[i].Width());
        used += widths.last();
    }
    if (count >= 2) {
        const int shortfall = panels_[count - 1].Label()->sizeHint().width() - (width() - used);
        const int spare = widths.last() - panels_[count - 2].Label()->sizeHint().width();
        const int given = qBound(0, shortfall, qMax(0, spare));
        widths.last() -= given;
        used -= given;
    }
    if (count >= 1)
        widths.append(qMax(0, width() - used));
    int left = 0;
    for (int i = 0; i < count; ++i) {
        panels_[i].Label()->setGeometry(left, 2, widths.at(i), qMax(0, height() - 2));
        left += widths.at(i);
    }
}

void TStatusBar::Refresh() {
    repaint();
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutPanels();
}

void TStatusBar::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

// A click needs a left press and a left release inside the bar. pressed_ is cleared on every
// release.
void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click && OnClick)
        DispatchEvent(OnClick);
}

// The base handler is not called, so pressed_ stays false after the second press. The release that
// follows therefore raises no second OnClick: a double click gives one OnClick, then OnDblClick.
void TStatusBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick)
        DispatchEvent(OnDblClick);
}

} // namespace ykew
