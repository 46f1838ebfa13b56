// The program's start-up: the splash, the application object, the three forms in their order,
// the pause with the splash on the screen, and the message loop.
#pragma once

#include "AboutDlg.h"
#include "MainWin.h"
#include "MainWinState.h"
#include "QueryDlg.h"
#include "TApplication.h"
#include "TEditionDefinition.h"
#include "WaitWin.h"

#include <QString>
#include <QThread>
#include <functional>
#include <memory>

namespace ykew {

struct StartupOptions {
    // How long the splash stays up after the forms exist.
    int SplashPauseMs = 3000;
    // Told the name of each step just after it: "WaitDialog", "Initialize", "Title",
    // "MainWindow", "AboutDialog", "QueryDialog", "Pause", "WaitDialogFreed", "Run".
    std::function<void(const QString& step)> Trace;
    // When set, failures are shown through it instead of a message box.
    TApplication::MessageShower MessageShower;
};

// The entry of each of the five programs; makes the Qt application when there is none yet.
// Ends with exit code 0, also after failures reported during start-up; 1 only when a form
// could not be constructed at all.
int ProgramMain(const TEditionDefinition& edition, int argc, char** argv);

// The program's window icon and resources; done before the splash shows.
void PrepareProgram(const TEditionDefinition& edition);

// Start-up with a main window of class MainForm (TMainWindow, or a class made from it).
template <class MainForm = TMainWindow>
int RunProgram(const TEditionDefinition& edition, const StartupOptions& options = {}) {
    auto trace = [&options](const char* step) {
        if (options.Trace)
            options.Trace(QString::fromLatin1(step));
    };
    PrepareProgram(edition);
    MainWinState State;
    TApplication Application;
    if (options.MessageShower)
        Application.SetMessageShower(options.MessageShower);

    auto WaitDialog = std::make_unique<TWaitDialog>(Application);
    WaitDialog->Show();
    WaitDialog->Refresh();
    trace("WaitDialog");

    Application.Initialize();
    trace("Initialize");
    Application.SetTitle(edition.ApplicationTitle);
    Application.SetHelpFile(QStringLiteral("yKEW.hlp"));
    trace("Title");

    // A failure inside a creation handler is reported by the form's construction and start-up
    // goes on; one that escapes a form's construction itself is reported here as a last resort,
    // and the program ends.
    const bool ranToTheEnd = Application.HandleEvent([&] {
        Application.CreateFormAs<MainForm>(State.MainWindow, edition, State);
        trace("MainWindow");
        Application.CreateForm(State.AboutDialog, edition, State);
        trace("AboutDialog");
        Application.CreateForm(State.QueryDialog, edition, State);
        trace("QueryDialog");

        QThread::msleep(static_cast<unsigned long>(qMax(0, options.SplashPauseMs)));
        trace("Pause");
        WaitDialog.reset();
        trace("WaitDialogFreed");

        Application.Run();
        trace("Run");
    });
    return ranToTheEnd ? 0 : 1;
}

} // namespace ykew
