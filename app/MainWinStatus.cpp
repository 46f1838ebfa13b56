// Status messages in the first panel of the status bar, and the status bar's own clicks.
#include "Beep.h"
#include "MainWin.h"
#include "TComCtrls.h"

namespace ykew {

namespace {
QString MessageText(int code) {
    switch (code) {
    case 2:
        return QStringLiteral("Field not searchable.");
    case 4:
        return QStringLiteral("Already at the begining.");
    case 5:
        return QStringLiteral("No previous record.");
    case 6:
        return QStringLiteral("Already at the end.");
    case 7:
        return QStringLiteral("No next record.");
    case 8:
        return QStringLiteral("Undo or save the current record first.");
    case 9:
        return QStringLiteral("To delete, first go to edit record.");
    case 10:
        return QStringLiteral("Add or edit the current record first.");
    case 13:
        return QStringLiteral("Field not copiable.");
    case 14:
        return QStringLiteral("Invalid selection.");
    case 15:
        return QStringLiteral("Select a destination first.");
    case 16:
        return QStringLiteral("Record duplicated.");
    case 17:
        return QStringLiteral("No web browser configured.");
    default:
        return QStringLiteral(" Unknow error occurred.");
    }
}
} // namespace

void TMainWindow::ShowErr(int code) {
    StatusBar()->Panels()[0].SetText(MessageText(code));
    // On the screen before the calling handler goes on, and before any message box after it.
    StatusBar()->Refresh();
    if (State().SoundFlag)
        MessageBeep(MB_ICONEXCLAMATION);
}

void TMainWindow::StatusBarClick() {
    StatusBar()->Panels()[0].SetText(
        QStringLiteral("Smile, clicking here is good for nothing...!"));
}

void TMainWindow::StatusBarDblClick() {
    StatusBar()->Panels()[0].SetText(QString());
}

} // namespace ykew
