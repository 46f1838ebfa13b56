// The application object: title and help file, the program's forms (owned here), the message
// loop, and the one place where a failure inside any event handler is caught and reported.
#pragma once

#include "TEvents.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace ykew {

class TForm;

class TApplication {
public:
    // Shows a failure to the user; replaceable so that tests see it without a blocking box.
    using MessageShower = std::function<void(const QString& caption, const QString& text)>;

    // Needs a QApplication to exist already. Becomes the process's current application object.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    const QString& HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& helpFile) { helpFile_ = helpFile; }
    // Hands HelpFile() to the help engine (HelpEngine.h) with the main form as owner; the
    // engine reports a file it cannot read in its own window. False for an unknown command.
    bool HelpCommand(unsigned command, quintptr data);

    // Makes a form owned by the application: the constructor gets the application and `args`;
    // `reference` is set before the form's creation handler runs. A constructor that fails leaves
    // `reference` cleared and lets the failure pass on. The first form made becomes the main form.
    template <class T, class... Args> void CreateForm(T*& reference, Args&&... args) {
        CreateFormAs<T>(reference, std::forward<Args>(args)...);
    }
    // The same with a form of class T stored in a reference to its base class R.
    template <class T, class R, class... Args> void CreateFormAs(R*& reference, Args&&... args);

    TForm* MainForm() const { return mainForm_; }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms_; }

    // Shows the main form (its show handler runs) and processes events until the main form
    // closes or Terminate is called. Returns at once when there is no main form.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    bool Running() const { return loop_ != nullptr; }

    // Runs an event handler; a failure is shown in a message box captioned with Title() and the
    // program goes on. Returns true when the handler finished without a failure.
    bool HandleEvent(const std::function<void()>& handler);
    // Shows a failure's text the way HandleEvent does.
    void ShowException(const QString& message);

    void SetMessageShower(MessageShower shower) { shower_ = std::move(shower); }
    // The texts of every failure shown so far, oldest first.
    const QStringList& ShownErrors() const { return shownErrors_; }

private:
    void Adopt(std::unique_ptr<TForm> form);
    void RunCreateHandler(TForm& form);

    QString title_;
    QString helpFile_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    QEventLoop* loop_ = nullptr;
    MessageShower shower_;
    QStringList shownErrors_;
};

// The current application object, or nullptr when none exists.
TApplication* Application();

template <class T, class R, class... Args>
void TApplication::CreateFormAs(R*& reference, Args&&... args) {
    reference = nullptr;
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* made = form.get();
    Adopt(std::move(form));
    reference = made;
    RunCreateHandler(*made);
    if (mainForm_ == nullptr)
        mainForm_ = made;
}

} // namespace ykew
