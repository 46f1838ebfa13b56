// The form: one top-level window of the program with its client area, menu, border style and
// position, its creation and show handlers, and modal showing.
#pragma once

#include "TEvents.h"

#include <QColor>
#include <QWidget>

class QEventLoop;
class QVBoxLayout;

namespace ykew {

class TApplication;
class TMainMenu;

enum class TFormBorderStyle { bsSizeable, bsSingle, bsDialog, bsNone };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = int;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public QWidget {
    Q_OBJECT
public:
    // `name` is the form's component name, which also names the window for assistive tools
    // until a caption is set.
    TForm(TApplication& application, const QString& name);
    ~TForm() override;

    TApplication& Owner() const { return application_; }

    // The client area: parent of every component of the form, below the menu bar.
    QWidget* Client() const { return client_; }
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position) { position_ = position; }
    TPosition Position() const { return position_; }
    void SetColor(const QColor& color);
    void SetMenu(TMainMenu* menu);
    TMainMenu* Menu() const { return menu_; }

    // Visible and in front; runs the show handler when the form was hidden.
    void Show();
    // Paints the form now, without waiting for the message loop.
    void Refresh();
    // Shows the form modally and returns when it is closed; the result is ModalResult().
    int ShowModal();
    bool Modal() const { return modalLoop_ != nullptr; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Hides the form; a modal form ends its modal showing, the main form ends the program.
    void Close() { close(); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    // Keys that reach the form itself, none that a focused control takes.
    TKeyEvent OnKeyDown;

    // Showing lays the form out first, so that it keeps its fixed size whatever its show handler
    // does.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab follow the controls' TabOrder.
    bool focusNextPrevChild(bool next) override;

private:
    void ApplyWindowFlags();
    // A letter typed to the form itself clicks the speed button whose caption marks it with "&".
    bool ClickAccelerator(const QString& typed);
    void CenterOnScreen();

    TApplication& application_;
    QVBoxLayout* layout_;
    QWidget* client_;
    TMainMenu* menu_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = TPosition::poDesigned;
    QEventLoop* modalLoop_ = nullptr;
    int modalResult_ = mrNone;
};

} // namespace ykew
