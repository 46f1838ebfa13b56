// One Help Topics window per program, opened and raised by the help commands.
#include "HelpEngine.h"

#include "FileAccess.h"
#include "HelpViewer.h"
#include "ProgramFile.h"

#include <QPointer>

namespace ykew {

namespace {

QPointer<HelpViewer>& viewerSlot() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

} // namespace

QString ResolveHelpFile(const QString& helpFile) {
    if (helpFile.contains(QLatin1Char('/')))
        return AbsolutePath(helpFile);
    const QString besideProgram = ProgramFileDir() + helpFile;
    if (KindOfPath(besideProgram) == PathKind::File)
        return besideProgram;
    // A bare name is counted from the working directory.
    if (KindOfPath(helpFile) == PathKind::File)
        return AbsolutePath(helpFile);
    return besideProgram;
}

HelpViewer* HelpWindow() {
    return viewerSlot().data();
}

bool HelpCommand(const QString& helpFile, unsigned command, quintptr data, QWidget* owner) {
    Q_UNUSED(data);
    QPointer<HelpViewer>& viewer = viewerSlot();
    if (command == HELP_QUIT) {
        if (viewer)
            viewer->close();
        return true;
    }
    if (command != HELP_FINDER && command != HELP_CONTENTS)
        return false;
    const QString path = ResolveHelpFile(helpFile);
    if (!viewer) {
        viewer = new HelpViewer(owner);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A file that failed before is read again: the user may have put it in place meanwhile.
    if (viewer->FilePath() != path || !viewer->Loaded())
        viewer->OpenFile(path);
    viewer->ShowContents();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return true;
}

} // namespace ykew
