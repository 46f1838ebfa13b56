// The splash window shown while the program starts: the picture on black, framed, on top.
#pragma once

#include "TForm.h"

namespace ykew {

class TBevel;
class TImage;
class TPanel;

class TWaitDialog : public TForm {
    Q_OBJECT
public:
    // Its description marks it visible: making it shows it.
    explicit TWaitDialog(TApplication& application);

    TPanel* Panel() const { return panel_; }
    TImage* Image() const { return image_; }
    TBevel* Bevel() const { return bevel_; }
    // Whether the picture has been painted on the screen.
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPanel* panel_;
    TImage* image_;
    TBevel* bevel_;
    bool painted_ = false;
};

} // namespace ykew
