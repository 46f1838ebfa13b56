// Copy To Clipboard and Paste From Clipboard: plain text between the clipboard and the data
// control last entered.
#include "MainWin.h"
#include "TClipboard.h"
#include "TDBCheckBox.h"
#include "TDBComboBox.h"
#include "TDBEdit.h"

namespace ykew {

void TMainWindow::CopyToClipClick() {
    TDBControl* control = State().LastControl;
    if (control == nullptr) {
        ShowErr(14);
        return;
    }
    if (auto* edit = dynamic_cast<TDBEdit*>(control)) {
        edit->CopyToClipboard();
    } else if (auto* memo = dynamic_cast<TDBMemo*>(control)) {
        memo->CopyToClipboard();
    } else if (auto* list = dynamic_cast<TDBComboBox*>(control)) {
        // Unlike the edit boxes, an empty selection still replaces the clipboard.
        Clipboard().SetAsText(list->SelText());
    } else if (dynamic_cast<TDBCheckBox*>(control) != nullptr) {
        ShowErr(13);
    }
}

void TMainWindow::PasteFromClipClick() {
    TDBControl* control = State().LastControl;
    if (control == nullptr) {
        ShowErr(15);
        return;
    }
    // Outside edit or insert state the controls themselves refuse the text, without a message.
    if (auto* edit = dynamic_cast<TDBEdit*>(control)) {
        edit->PasteFromClipboard();
    } else if (auto* memo = dynamic_cast<TDBMemo*>(control)) {
        memo->PasteFromClipboard();
    } else if (auto* list = dynamic_cast<TDBComboBox*>(control)) {
        if (Clipboard().HasFormat(CF_TEXT))
            list->SetSelText(Clipboard().AsText());
    } else if (dynamic_cast<TDBCheckBox*>(control) != nullptr) {
        ShowErr(13);
    }
}

} // namespace ykew
