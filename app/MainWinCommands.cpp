// The data file, notices, help and web commands: they hand a file or an address to another
// program and never wait for it; only Reload Lists changes anything in the program.
#include "HelpEngine.h"
#include "HourGlassCursor.h"
#include "MainWin.h"
#include "ProgramDir.h"
#include "ShellExecute.h"
#include "TApplication.h"
#include "WebSite.h"

namespace ykew {

namespace {

const QString NoticesFile = QStringLiteral("instruct.txt");

// The editor finds the file through its working directory, so only the bare name is passed.
void OpenInNotepad(TMainWindow* owner, const QString& fileName) {
    ShellExecute(owner, QStringLiteral("open"), QStringLiteral("notepad.exe"), fileName,
                 ProgramDir(), SW_SHOWNORMAL);
}

void OpenWebPage(TMainWindow* owner, const QString& path) {
    if (!owner->BrowserFound) {
        owner->ShowErr(17);
        return;
    }
    ShellExecute(owner, QStringLiteral("open"), WebSiteRoot() + path, QString(), QString(),
                 SW_SHOWNORMAL);
}

} // namespace

void TMainWindow::EditLists1Click() {
    OpenInNotepad(this, Edition().DataFile);
}

void TMainWindow::ReloadLists1Click() {
    const HourGlassCursor hourGlass;
    LoadValueLists(true);
}

void TMainWindow::HelpTopics1Click() {
    Owner().HelpCommand(HELP_FINDER, 0);
}

void TMainWindow::ReadNotices1Click() {
    OpenInNotepad(this, NoticesFile);
}

void TMainWindow::HomePage1Click() {
    OpenWebPage(this, QStringLiteral("/"));
}

void TMainWindow::Newsletter1Click() {
    OpenWebPage(this, QStringLiteral("/newsletter.html"));
}

void TMainWindow::FAQ1Click() {
    OpenWebPage(this, QStringLiteral("/faqs/kew.txt"));
}

void TMainWindow::Support1Click() {
    OpenWebPage(this, QStringLiteral("/support.html"));
}

} // namespace ykew
