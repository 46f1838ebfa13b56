// The query dialog: asks for the pattern that Find Record searches the current field for.
#pragma once

#include "MainWinState.h"
#include "TEditionDefinition.h"
#include "TForm.h"

namespace ykew {

class TEdit;
class TLabel;
class TSpeedButton;

// Its handlers store the typed pattern or a cancel flag in the shared state, for the main window's
// Find Record to read once the modal dialog closes.
class TQueryDialog : public TForm {
    Q_OBJECT
public:
    // `state` must live as long as the dialog: the handlers write into it through a reference.
    TQueryDialog(TApplication& application, const TEditionDefinition& edition, MainWinState& state);

    // The dialog's controls, made by the constructor.
    TLabel* QueryLabel() const { return queryLabel_; }
    TLabel* SearchOnLabel() const { return searchOnLabel_; }
    TLabel* FieldNameLabel() const { return fieldNameLabel_; }
    TLabel* PatternLabel() const { return patternLabel_; }
    TSpeedButton* CancelBut() const { return cancelBut_; }
    TSpeedButton* ExecuteBut() const { return executeBut_; }
    TEdit* QueryEd() const { return queryEd_; }

    // The handlers the constructor connects to the form's events and to the buttons and edit.
    void FormCreate();
    void FormShow();
    void ExeButClick();
    void CancelButClick();
    void FormKeyDown(int& Key, TShiftState Shift);
    void QueryEdKeyDown(int& Key, TShiftState Shift);

private:
    // Shared with the main window; never reseated.
    MainWinState& state_;
    TLabel* queryLabel_;
    TLabel* searchOnLabel_;
    TLabel* fieldNameLabel_;
    TLabel* patternLabel_;
    TSpeedButton* cancelBut_;
    TSpeedButton* executeBut_;
    TEdit* queryEd_;
};

} // namespace ykew
