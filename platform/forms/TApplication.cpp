// The application object and the event dispatcher.
#include "TApplication.h"

#include "Exception.h"
#include "HelpEngine.h"
#include "ModalOwner.h"
#include "TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <exception>

namespace ykew {

namespace {
TApplication* currentApplication = nullptr;
} // namespace

TApplication* Application() {
    return currentApplication;
}

TApplication::TApplication() {
    Q_ASSERT_X(QApplication::instance() != nullptr, "TApplication", "needs a QApplication");
    currentApplication = this;
    // The forms ask for the face they were drawn with. Where the system lacks it, a condensed face
    // stands in, narrow enough that captions and labels fit the places the forms give them; else
    // the narrowest of the faces that desktops commonly have.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

TApplication::~TApplication() {
    // Forms go in the reverse order of their making, while the application still answers them.
    while (!forms_.empty())
        forms_.pop_back();
    if (currentApplication == this)
        currentApplication = nullptr;
}

void TApplication::Initialize() {
    // The main form's closing ends the program, not the closing of whatever window is last.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

void TApplication::RunCreateHandler(TForm& form) {
    if (form.OnCreate)
        HandleEvent(form.OnCreate);
}

bool TApplication::HelpCommand(unsigned command, quintptr data) {
    return ykew::HelpCommand(helpFile_, command, data, mainForm_);
}

void TApplication::Run() {
    if (mainForm_ == nullptr || terminated_)
        return;
    mainForm_->Show();
    if (terminated_)
        return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void TApplication::Terminate() {
    terminated_ = true;
    if (loop_ != nullptr)
        loop_->quit();
}

bool TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Exception& error) {
        ShowException(error.Message());
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown exception"));
    }
    return false;
}

namespace {
// A message box wraps its text only at blanks, so a long run without one (a statement the engine
// refused, a path) would widen the box past the screen; such runs are broken for the box alone.
QString BrokenForDisplay(const QString& message) {
    constexpr int longestRun = 80;
    QString text;
    int run = 0;
    for (const QChar character : message) {
        if (character.isSpace()) {
            run = 0;
        } else if (++run > longestRun) {
            text += QLatin1Char('\n');
            run = 1;
        }
        text += character;
    }
    return text;
}
} // namespace

void TApplication::ShowException(const QString& message) {
    shownErrors_.append(message);
    if (shower_) {
        shower_(title_, message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title_, BrokenForDisplay(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The splash stays on top while the forms are made; a failure then must still be seen.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const ModalOwner owner(&box);
    owner.Adopt(box);
    box.exec();
    owner.GiveBack();
}

bool DispatchEvent(const std::function<void()>& handler) {
    if (!handler)
        return true;
    if (TApplication* application = Application())
        return application->HandleEvent(handler);
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        qWarning("Unhandled failure in an event handler: %s", error.what());
    } catch (...) {
        qWarning("Unhandled failure in an event handler");
    }
    return false;
}

int VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    default:
        return key;
    }
}

} // namespace ykew
