// The splash window's form.
#include "WaitWin.h"

#include "AppResources.h"
#include "TExtCtrls.h"

#include <QEvent>
#include <QPixmap>

namespace ykew {

TWaitDialog::TWaitDialog(TApplication& application)
    : TForm(application, QStringLiteral("WaitDialog")) {
    InitAppResources();
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetColor(Qt::black);
    SetClientSize(441, 268);
    SetCaption(QStringLiteral("WaitDialog"));
    // A splash screen to the window system: it gets no task-bar entry of its own while the
    // program starts.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::SplashScreen);

    panel_ = new TPanel(QStringLiteral("Panel"), Client());
    panel_->setGeometry(0, 0, 441, 268);
    image_ = new TImage(QStringLiteral("Image"), panel_);
    image_->move(3, 3);
    image_->SetAutoSize(true);
    image_->SetPicture(QPixmap(QStringLiteral(":/ykew/splash/splash.png")));
    image_->installEventFilter(this);
    bevel_ = new TBevel(QStringLiteral("Bevel"), TBevelShape::bsFrame, panel_);
    bevel_->setGeometry(3, 3, 435, 262);

    show();
}

bool TWaitDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image_ && event->type() == QEvent::Paint)
        painted_ = true;
    return TForm::eventFilter(watched, event);
}

} // namespace ykew
