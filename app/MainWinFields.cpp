// Keeping track of the field last entered: what Find Record searches and names, and the control
// the clipboard commands act on.
#include "MainWin.h"
#include "TDBControl.h"
#include "TStdCtrls.h"

namespace ykew {

void TMainWindow::DBEditEnter(int number) {
    TDBControl* control = DBEdit(number);
    if (control == nullptr || number > edition_.EditionControls.size())
        return;
    const EditionControl& definition = edition_.EditionControls.at(number - 1);
    // ZIT's check boxes have no label of their own and name themselves.
    QWidget* captionSource = definition.captionSource == definition.name
                                 ? control->Widget()
                                 : static_cast<QWidget*>(Label(definition.captionSource));
    SetCurrentField(captionSource, control, definition.notSearchable);
}

void TMainWindow::SetCurrentField(QWidget* CaptionSource, TDBControl* Control, int Searchable) {
    state_.CurrentFieldCaption = MainWinState::CurrentFieldCaptionFrom(CaptionOf(CaptionSource));
    state_.CurrentFieldName =
        Control != nullptr ? Control->DataField().left(MainWinState::MaxText) : QString();
    state_.LastControl = Control;
    state_.NotSearchable = Searchable;
}

} // namespace ykew
