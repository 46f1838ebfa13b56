// The about dialog: the product family, the edition's title and version.
#pragma once

#include "MainWinState.h"
#include "TEditionDefinition.h"
#include "TForm.h"

namespace ykew {

class TImage;
class TLabel;
class TSpeedButton;

class TAboutDialog : public TForm {
    Q_OBJECT
public:
    TAboutDialog(TApplication& application, const TEditionDefinition& edition, MainWinState& state);

    TImage* AboutIco() const { return aboutIco_; }
    TLabel* LabProd_1() const { return labProd1_; }
    TLabel* LabProd_2() const { return labProd2_; }
    TSpeedButton* CloseBut() const { return closeBut_; }

    void FormCreate();
    void CloseButClick();
    void FormKeyDown(int& Key, TShiftState Shift);

private:
    // Shared with the main window and read only in FormCreate for the product title, so it must
    // outlive the dialog.
    MainWinState& state_;
    // The four component pointers are set once by the constructor, as children of the client area,
    // and the accessors above return them.
    TImage* aboutIco_;
    TLabel* labProd1_;
    TLabel* labProd2_;
    TSpeedButton* closeBut_;
};

} // namespace ykew
