// The about dialog's form and handlers.
#include "AboutDlg.h"

#include "AppResources.h"
#include "HourGlassCursor.h"
#include "TButtons.h"
#include "TExtCtrls.h"
#include "TGraphics.h"
#include "TStdCtrls.h"

#include <QIcon>

namespace ykew {

// The layout is fixed. The caption starts as the edition's product code, and FormCreate later
// replaces it and fills the second label from the state's product title. The state is held by
// reference, so it must outlive the dialog.
TAboutDialog::TAboutDialog(TApplication& application, const TEditionDefinition& edition,
                           MainWinState& state)
    : TForm(application, QStringLiteral("AboutDialog")), state_(state) {
    InitAppResources();
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(421, 328);
    SetCaption(QStringLiteral("About ") + edition.ProductCode);
    QIcon icon;
    // AboutIcon Small adds only IconSmall, Large adds only IconLarge, and any other value adds
    // both files to the window icon.
    if (edition.AboutIcon != AboutWindowIcon::Small)
        icon.addFile(edition.IconLarge);
    if (edition.AboutIcon != AboutWindowIcon::Large)
        icon.addFile(edition.IconSmall);
    setWindowIcon(icon);

    aboutIco_ = new TImage(QStringLiteral("AboutIco"), Client());
    aboutIco_->move(26, 20);
    aboutIco_->SetAutoSize(true);
    // The picture is always the large icon, whatever AboutIcon says.
    aboutIco_->SetPicture(QPixmap(edition.IconLarge));

    labProd1_ = new TLabel(QStringLiteral("LabProd_1"), Client());
    labProd1_->setFont(MakeFont(QStringLiteral("Arial"), 19, true));
    SetFontColor(labProd1_, clBlack);
    labProd1_->move(88, 24);
    labProd1_->SetCaption(QStringLiteral("yKEW for Windows"));

    labProd2_ = new TLabel(QStringLiteral("LabProd_2"), Client());
    labProd2_->setFont(MakeFont(QStringLiteral("Arial"), 16, true));
    SetFontColor(labProd2_, clMaroon);
    labProd2_->move(90, 48);
    // Left empty here; FormCreate fills it from state_.ProductTitle.
    labProd2_->SetCaption(QString());

    auto* bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevelShape::bsBottomLine, Client());
    bevel1->setGeometry(90, 98, 319, 2);
    auto* bevel2 = new TBevel(QStringLiteral("Bevel2"), TBevelShape::bsBottomLine, Client());
    bevel2->setGeometry(90, 204, 319, 2);

    closeBut_ = new TSpeedButton(QStringLiteral("CloseBut"), Client());
    closeBut_->setGeometry(170, 286, 99, 25);
    closeBut_->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11, true));
    closeBut_->SetCaption(QStringLiteral("&Close"));
    closeBut_->OnClick = [this] { CloseButClick(); };

    OnCreate = [this] { FormCreate(); };
    OnKeyDown = [this](int& key, TShiftState shift) { FormKeyDown(key, shift); };
}

// Reads state_.ProductTitle when the create event fires, so it shows whatever title the state
// holds at that moment; the hourglass is cleared when the function returns.
void TAboutDialog::FormCreate() {
    const HourGlassCursor hourGlass;
    SetCaption(QStringLiteral("About ") + state_.ProductTitle);
    labProd2_->SetCaption(state_.ProductTitle);
}

void TAboutDialog::CloseButClick() {
    Close();
}

// Only the Enter key closes the dialog; Key is left unchanged and Shift is ignored.
void TAboutDialog::FormKeyDown(int& Key, TShiftState) {
    if (Key == VK_RETURN)
        CloseButClick();
}

} // namespace ykew
