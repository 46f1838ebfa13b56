// The form over a top-level QWidget whose layout holds the menu bar and the fixed client area.
#include "TForm.h"

#include "AccessibleRoles.h"
#include "ModalOwner.h"
#include "TApplication.h"
#include "TButtons.h"
#include "TGraphics.h"
#include "TMenus.h"
#include "TWinControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace ykew {

// The form's name is the window title until SetCaption is called. The client area fills a
// margin-less layout, above which SetMenu later puts the menu bar.
TForm::TForm(TApplication& application, const QString& name)
    : QWidget(nullptr), application_(application), layout_(new QVBoxLayout(this)),
      client_(new QWidget(this)) {
    EnsureAccessibleRoles();
    setObjectName(name);
    setWindowTitle(name);
    client_->setObjectName(QStringLiteral("Client"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    ApplyWindowFlags();
}

TForm::~TForm() {
    // A form destroyed while its ShowModal loop runs tells that loop to quit.
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void TForm::SetClientSize(int width, int height) {
    client_->setFixedSize(width, height);
}
int TForm::ClientWidth() const {
    return client_->width();
}
int TForm::ClientHeight() const {
    return client_->height();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    ApplyWindowFlags();
}

// The flags are rebuilt from all three settings each time, so the setters may be called in any
// order. Qt hides a visible widget whose flags change.
void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case TFormBorderStyle::bsNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case TFormBorderStyle::bsDialog:
        // A dialog border ignores the border icons: it always has the title, the system menu and
        // the close button.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsSizeable:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        // Maximize needs both the icon and a sizeable border, so bsSingle with all icons gets only
        // close and minimize.
        if ((borderIcons_ & biMaximize) && borderStyle_ == TFormBorderStyle::bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    if (formStyle_ == TFormStyle::fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    // Every style except bsSizeable fixes the window at the layout's size hint, which is the
    // client plus the menu.
    layout_->setSizeConstraint(borderStyle_ == TFormBorderStyle::bsSizeable
                                   ? QLayout::SetDefaultConstraint
                                   : QLayout::SetFixedSize);
}

void TForm::SetColor(const QColor& color) {
    SetBackgroundColor(client_, color);
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    layout_->setMenuBar(menu);
}

void TForm::Show() {
    show();
    raise();
    activateWindow();
}

void TForm::setVisible(bool visible) {
    // Laid out before Qt makes the window system's window and before the show handler runs: a
    // handler that shows a message box runs a nested event loop, in which the window system
    // would otherwise size the form from the default size its window was made with.
    if (visible && isHidden()) {
        ensurePolished();
        layout_->activate();
        if (QWindow* window = windowHandle(); window != nullptr && window->size() != size())
            window->resize(size());
    }
    QWidget::setVisible(visible);
}

void TForm::Refresh() {
    if (!isVisible())
        return;
    // Before the message loop runs, the window system has to map the window before it can be
    // painted; give it a moment, no more.
    QElapsedTimer timer;
    timer.start();
    do {
        // User input stays queued, so no click or key handler runs in the middle of a refresh. The
        // wait ends once the window is exposed or after 500 ms.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } while (windowHandle() != nullptr && !windowHandle()->isExposed() && timer.elapsed() < 500);
    repaint();
}

int TForm::ShowModal() {
    // Qt does not apply a new modality to a window that is already shown, so a visible form is
    // hidden first.
    if (isVisible())
        hide();
    const ModalOwner owner(this);
    owner.Adopt(*this);
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // closeEvent and the destructor quit the loop through this pointer, and Modal() reads it.
    modalLoop_ = &loop;
    Show();
    // A show handler may already have closed the form; the loop is then skipped, since nothing
    // would be left to end it.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    owner.GiveBack();
    // A form closed without a result, for example from its title bar, returns mrCancel, which is
    // 2.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

void TForm::CenterOnScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // frameGeometry includes the title bar, and the available geometry leaves out task bars, so
    // the whole window is centred in the usable area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Only a showing by the program centres the form and runs OnShow.
    if (event->spontaneous())
        return;
    if (position_ == TPosition::poScreenCenter)
        CenterOnScreen();
    if (OnShow)
        application_.HandleEvent(OnShow);
}

void TForm::closeEvent(QCloseEvent* event) {
    // Closing is never refused. Besides hiding the form, it ends a modal showing, and closing the
    // main form ends the application.
    event->accept();
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
    if (application_.MainForm() == this)
        application_.Terminate();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        // The handler receives a local copy of the key as a virtual-key number, run through the
        // application's dispatcher.
        int key = VirtualKeyOf(*event);
        const TShiftState shift = event->modifiers();
        application_.HandleEvent([&] { OnKeyDown(key, shift); });
    }
    // Alt and Shift still count as plain, so both Alt+S and S reach the accelerator; Ctrl and Meta
    // combinations do not.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (plain && ClickAccelerator(event->text())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm::focusNextPrevChild(bool next) {
    // Qt's own focus chain is not used: QWidget::setTabOrder (Qt 6.4) cuts a chain that ends in a
    // scroll area such as a memo into two rings.
    QWidget* target = NextTabStop(this, focusWidget(), next);
    if (target == nullptr)
        return QWidget::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TForm::ClickAccelerator(const QString& typed) {
    // Only a single typed letter or digit, on a visible form, can click a button.
    if (typed.size() != 1 || !typed.at(0).isLetterOrNumber() || !isVisible())
        return false;
    for (TSpeedButton* button : findChildren<TSpeedButton*>()) {
        const QString caption = button->Caption();
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        // Only the first '&' counts. A caption without one, ending in one, or with '&&' there is
        // passed over.
        if (amp < 0 || amp + 1 >= caption.size() || caption.at(amp + 1) == QLatin1Char('&'))
            continue;
        // Both sides are compared upper-cased, so typing s clicks "&Save"; the first visible,
        // enabled match in findChildren order wins.
        if (caption.at(amp + 1).toUpper() == typed.at(0).toUpper() && button->isVisible() &&
            button->isEnabled()) {
            button->Click();
            return true;
        }
    }
    return false;
}

} // namespace ykew
